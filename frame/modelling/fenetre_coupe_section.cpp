// The cut window of the cross-section window.

#include "frame/modelling/fenetre_coupe_section.h"

#include "frame/modelling/fenetre_section_droite.h"

#include "model/maillage/coupe_maillage.h"
#include "model/maillage/maillage.h"

#include "foundation/menus.h"
#include "foundation/outils_graphiques.h"
#include "foundation/programme.h"
#include "foundation/textes.h"
#include "frame/modelling/commandes_ossature.h"

#include <cmath>

namespace {

// Plots a quantity of the section mesh along a cut and writes the plotted points to a text file. A
// cut arrives through Recevoir_coupe; a quantity command then reaches Tracer, which has the
// section window compute the quantity, samples it with Points_coupe_section and hands the points
// to Courbe for Dessin to draw. Lister writes out what Courbe holds, so the listing matches the
// last curve traced. The section window is only borrowed: the destructor clears its Coupe pointer,
// and only while that pointer still names this window.
class TMenu_coupe_section : public TMenu {
 public:
  TMenu_coupe_section(TWindowsObject* fenetre, HMENU grandeurs) : TMenu(fenetre, 1) {
    Ajouter_menu_fichier();
    if (grandeurs) Ajouter_sous_menu(handle, grandeurs, 577);
  }
};

// Interpolates linearly between the element's values at nodes a and b: with values 10 and 20 and t
// = 0.25, y is 12.5. The abscissa s is multiplied by 1000, so 0.02 becomes 20. Full arrays, an
// element number out of range, a failed read or a node without a position in the element drop the
// point silently.
void Ajouter_point(const TMaillage& maillage, TGrandeur_elements& E, std::int32_t element, std::int32_t a,
                   std::int32_t b, double t, double s, std::int32_t& n, TGraphique::Tableau& xs,
                   TGraphique::Tableau& ys) {
  if (n >= TGraphique::maximum_points) return;
  const TElement_maille* e =
      element >= 1 && element <= maillage.elements->nombre ? maillage.elements->Element(element) : nullptr;
  Valeurs_element v{};
  if (!e || !E.Lire(element, v)) return;
  const std::int32_t p = e->Position_noeud(a), q = e->Position_noeud(b);
  if (p < 1 || q < 1) return;
  const double x = s * 1000;
  const double y = v[p] + (v[q] - v[p]) * t;
  // A point is a repeat only if abscissa and value both agree. Two elements with different values
  // at one place keep both points, and the curve shows the jump.
  for (std::int32_t j = 0; j < n; ++j) {
    const auto k = static_cast<std::size_t>(j);
    if (std::fabs(x - xs[k]) < 1e-5 && std::fabs(y - ys[k]) < 1e-6) return;
  }
  xs[static_cast<std::size_t>(n)] = x;
  ys[static_cast<std::size_t>(n)] = y;
  ++n;
}

}  // namespace

void Points_coupe_section(const TCoupe& coupe, const TMaillage& maillage, TGrandeur_elements& E, std::int32_t& n,
                          TGraphique::Tableau& xs, TGraphique::Tableau& ys) {
  n = 0;
  for (std::int32_t i = 1; i <= coupe.nombre; ++i) {
    const TSegment_coupe& s = *coupe.Segment(i);
    Ajouter_point(maillage, E, s.element_1, s.noeud_1, s.noeud_2, s.parametre, s.abscisse, n, xs, ys);
    if (s.element_2 != 0)
      Ajouter_point(maillage, E, s.element_2, s.noeud_1, s.noeud_2, s.parametre, s.abscisse, n, xs, ys);
    // For genre 2, the value at noeud_2 (t = 1) is placed at the next segment's abscissa, so the
    // stretch over element_1 ends where the next segment starts. The last segment has no successor
    // to take an abscissa from.
    if (coupe.genre == 2 && i < coupe.nombre)
      Ajouter_point(maillage, E, s.element_1, s.noeud_1, s.noeud_2, 1, coupe.Segment(i + 1)->abscisse, n, xs, ys);
  }
}

TFenetre_coupe::TFenetre_coupe(TFenetre_section_droite* fenetre)
    : TFenetre_secondaire(fenetre, Message_numero(578), static_cast<std::int32_t>(std::lround(160 * Facteur_ecran())),
                          static_cast<std::int32_t>(std::lround(120 * Facteur_ecran()))),
      Fenetre(fenetre),
      Courbe(std::make_unique<TGraphique>()) {
  style = WS_POPUP | WS_MAXIMIZE | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
  Centrer();
  Dessin = new TDessin_graphe(this, Courbe.get());
  // The quantity pop-up goes to the menu bar, which destroys it with itself.
  std::unique_ptr<TMenu_popup> grandeurs = fenetre->Menu_grandeurs();
  HMENU h = grandeurs ? grandeurs->handle : nullptr;
  if (grandeurs) grandeurs->handle = nullptr;
  auto m = std::make_unique<TMenu_coupe_section>(this, h);
  // Read before the move: m is null once ownership has passed, and the order in which arguments
  // are evaluated is not fixed.
  const HMENU barre = m->handle;
  Attacher_menu(std::move(m), barre);
  genre = genre_coupe;
}

TFenetre_coupe::~TFenetre_coupe() {
  if (Fenetre && Fenetre->Coupe == this) Fenetre->Coupe = nullptr;
}

HICON TFenetre_coupe::Icone() const { return LoadIconA(Instance_programme(), "isoval"); }

void TFenetre_coupe::Executer_commande(TMessage_fenetre& message) {
  const std::int32_t c = Numero_commande(message);
  switch (c) {
    case cmd_fermer: Fermer(); break;
    case cmd_rapport: Lister(); break;
    case cmd_cisaillement_xz:
    case cmd_cisaillement_xy:
    case cmd_von_mises:
    case cmd_gauchissement_torsion:
    case cmd_contrainte_cisaillement:
    case cmd_diagramme_contrainte: Tracer(c); break;
    default: TFenetre_principale::Executer_commande(message); break;
  }
}

// Takes ownership of the cut and frees the previous one. Nothing is sampled until Tracer runs.
void TFenetre_coupe::Recevoir_coupe(std::unique_ptr<TCoupe> coupe) {
  Coupe = std::move(coupe);
  Courbe->Invalider();
}

void TFenetre_coupe::Tracer(std::int32_t commande) {
  if (!Coupe || !Fenetre) return;
  TGrandeur_elements& E = *Fenetre->Maillage->grandeurs;
  // The command number serves directly as the quantity code and must be set before the
  // computation. When that fails, the previous curve stays as it was.
  E.code_grandeur = commande;
  if (!Fenetre->Calculer_grandeur(E)) return;
  E.Ouvrir();
  Courbe->Initialiser();
  std::int32_t n = 0;
  TGraphique::Tableau xs{}, ys{};
  Points_coupe_section(*Coupe, *Fenetre->Maillage, E, n, xs, ys);
  E.Fermer();
  Courbe->Definir_points(n, xs, ys);
  Courbe->Titre_courbe = Couper(E.titre, 80);
  Courbe->Titre_abscisses("mm", 7, 2);
  // Any negative number of decimals goes out as 255; a plain cast to eight bits would turn -3 into
  // 253.
  Courbe->Titre_ordonnees(E.unite, static_cast<std::uint8_t>(E.largeur),
                          static_cast<std::uint8_t>(E.decimales < 0 ? 255 : E.decimales));
  if (Dessin) Dessin->Mettre_a_jour();
}

std::string TFenetre_coupe::Ecrire_liste() {
  const std::string nom = Fichier_temp_txt();
  TFichier_texte f;
  if (!f.Creer(nom)) return std::string();
  f.Ecrire_en_utf8();
  f.Ecrire_ligne();
  f.Ecrire_ligne(Message_numero(1833) + " [ mm ]  " + Courbe->Titre_courbe + " [" + Courbe->Legende_ordonnees + " ]");
  f.Ecrire_ligne();
  for (const std::string& ligne : Courbe->Lignes_valeurs()) f.Ecrire_ligne(ligne);
  // A failing close also gives the empty name, so Lister opens only a file that was closed without
  // error.
  return f.Fermer() ? nom : std::string();
}

void TFenetre_coupe::Lister() {
  const std::string nom = Ecrire_liste();
  if (!nom.empty()) Ouvrir_dans_editeur(nom);
}
