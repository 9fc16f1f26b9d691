// The cut-line window.

#include "plane/app/fenetres/fenetre_coupe.h"

#include "foundation/ligne_fichier_texte.h"
#include "foundation/menus.h"
#include "foundation/outils_graphiques.h"
#include "foundation/textes.h"
#include "foundation/unites.h"
#include "model/maillage/coupe_maillage.h"
#include "model/maillage/grandeur_elements.h"
#include "plane/engine/grandeurs_plan.h"
#include "plane/engine/resultats_nodaux.h"
#include "plane/engine/structure_plane.h"
#include "plane/app/commandes_elasticite.h"

#include <cmath>

namespace {

// The menu bar of the cut window: the file menu, then the owner's results pop-up when there is
// one.
class TMenu_coupe : public TMenu {
 public:
  TMenu_coupe(TWindowsObject* proprietaire_, HMENU resultats) : TMenu(proprietaire_, 1) {
    Ajouter_menu_fichier();
    if (resultats != nullptr) Ajouter_sous_menu(handle, resultats, 577);
  }
};

bool Code_de_grandeur(std::int32_t c) { return Commande_grandeur(c); }

}  // namespace

TFenetre_coupe_elements_finis::TFenetre_coupe_elements_finis(TWindowsObject* proprietaire, TStructure_plane* structure,
                                                             Source_coupe coupe, std::unique_ptr<TMenu> menu_resultats)
    : TFenetre_secondaire(proprietaire, Message_numero(8952), static_cast<std::int32_t>(180 * Facteur_ecran()),
                          static_cast<std::int32_t>(140 * Facteur_ecran())),
      Menu_resultats(std::move(menu_resultats)),
      Structure(structure),
      Resultats(structure->Resultats_nodaux.get()),
      Courbe(std::make_unique<TGraphique>()),
      Coupe_courante(std::move(coupe)) {
  style = WS_POPUP | WS_MAXIMIZE | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
  Centrer();
  genre = genre_coupe;
  auto m = std::make_unique<TMenu_coupe>(this, Menu_resultats ? Menu_resultats->handle : nullptr);
  const HMENU h = m->handle;
  // h is read beforehand because call arguments are evaluated in no fixed order: m->handle written
  // beside std::move(m) could be read through an emptied pointer.
  Attacher_menu(std::move(m), h);
  Dessin = new TDessin_graphe(this, Courbe.get());
}

// The results pop-up now belongs to the menu bar, which destroys it.
TFenetre_coupe_elements_finis::~TFenetre_coupe_elements_finis() = default;

HICON TFenetre_coupe_elements_finis::Icone() const { return LoadIconA(Instance_programme(), "isoval"); }

void TFenetre_coupe_elements_finis::Traiter_message(TMessage_fenetre& message) {
  if (message.Message == WM_COMMAND) {
    Executer_commande(message);
    return;
  }
  TFenetre_principale::Traiter_message(message);
}

void TFenetre_coupe_elements_finis::Executer_commande(TMessage_fenetre& message) {
  const std::int32_t c = Numero_commande(message);
  if (c == cmd_fermer) Fermer();
  else if (c == cmd_rapport) Editer_valeurs();
  else if (Code_de_grandeur(c)) Tracer_grandeur(c);
  else TFenetre_principale::Executer_commande(message);
}

// Adds the value one element gives at a point of the edge noeud_1 to noeud_2, interpolated
// linearly between its two corners: t = 0 is noeud_1, t = 1 is noeud_2. With 10 and 20 at the
// corners, t = 0.25 gives 12.5. The quantity must already be open, which Tracer_grandeur sees to.
// A full table or an element that cannot be read leaves n and the arrays as they were.
void TFenetre_coupe_elements_finis::Ajouter_point(const TSegment_coupe& s, std::int32_t element, double t,
                                                  double abscisse, std::int32_t& n, TGraphique::Tableau& xs,
                                                  TGraphique::Tableau& ys) {
  if (n >= TGraphique::maximum_points) return;
  TGrandeur_elements& E = *Structure->grandeurs;
  const TElement_maille* el = Structure->elements->Element(element);
  Valeurs_element v{};
  if (el == nullptr || !E.Lire(element, v)) return;
  const std::int32_t p = el->Position_noeud(s.noeud_1), q = el->Position_noeud(s.noeud_2);
  // A position below 1 means the node is no corner of this element, so there is nothing to
  // interpolate.
  if (p < 1 || q < 1) return;
  const double f = Unites != nullptr ? Unites->Facteur_longueur() : 1;
  const double x = static_cast<float>(abscisse / f);
  const double y = static_cast<float>(v[p] + t * (v[q] - v[p]));
  // Two elements agreeing at the same place give one point. When they differ both points stay, at
  // the same abscissa, and the curve shows the jump. The abscissa tolerance is in display units, x
  // being already divided by f.
  for (std::int32_t j = 0; j < n; ++j)
    if (std::fabs(x - xs[static_cast<std::size_t>(j)]) < 1e-5 && std::fabs(y - ys[static_cast<std::size_t>(j)]) < 1e-6)
      return;
  xs[static_cast<std::size_t>(n)] = x;
  ys[static_cast<std::size_t>(n)] = y;
  ++n;
}

// The cut and the quantity are checked before Courbe is touched, which is how a refusal keeps the
// last curve. The quantity stays open for the whole loop, since Ajouter_point reads it for each
// point.
bool TFenetre_coupe_elements_finis::Tracer_grandeur(std::int32_t code) {
  TCoupe* coupe = Coupe_courante ? Coupe_courante() : nullptr;
  if (coupe == nullptr || coupe->nombre == 0) return false;
  TGrandeur_elements& E = *Structure->grandeurs;
  E.code_grandeur = code;
  if (!Resultats->Graphe_coupe(E)) return false;
  E.Ouvrir();
  Courbe->Initialiser();
  std::int32_t n = 0;
  TGraphique::Tableau xs{}, ys{};
  Courbe->Lire_points(n, xs, ys);
  n = 0;
  for (std::int32_t i = 1; i <= coupe->nombre; ++i) {
    const TSegment_coupe& s = *coupe->Segment(i);
    Ajouter_point(s, s.element_1, s.parametre, s.abscisse, n, xs, ys);
    // element_2 is 0 where the cut has a single element at this point.
    if (s.element_2 != 0) Ajouter_point(s, s.element_2, s.parametre, s.abscisse, n, xs, ys);
    // For genre 2 the segment's far end is added too, at the abscissa where the next one starts:
    // with segments at 0 and 0.5, the first also gives a point at 0.5. The last segment has no
    // successor to take that abscissa from.
    if (coupe->genre == 2 && i < coupe->nombre)
      Ajouter_point(s, s.element_1, 1, coupe->Segment(i + 1)->abscisse, n, xs, ys);
  }
  E.Fermer();
  Courbe->Definir_points(n, xs, ys);
  Courbe->Titre_courbe = Couper(E.titre, 80);
  Courbe->Titre_abscisses(Unites != nullptr ? Unites->Nom_longueur() : "m", 10, 2);
  // Every negative number of decimals becomes 255; the cast alone would turn -1 into 255 but -2
  // into 254.
  Courbe->Titre_ordonnees(E.unite, static_cast<std::uint8_t>(E.largeur),
                          static_cast<std::uint8_t>(E.decimales < 0 ? 255 : E.decimales));
  if (Dessin != nullptr) Dessin->Mettre_a_jour();
  return true;
}

std::string TFenetre_coupe_elements_finis::Ecrire_valeurs() {
  const std::string nom = Fichier_temp_txt();
  TFichier_texte f;
  if (!f.Creer(nom)) return std::string();
  f.Ecrire_en_utf8();
  const std::string unite = Unites != nullptr ? Unites->Nom_longueur() : "m";
  f.Ecrire_ligne();
  f.Ecrire_ligne(Message_numero(1833) + " [ " + unite + " ]  " + Courbe->Titre_courbe + " [" +
                 Courbe->Legende_ordonnees + " ]");
  f.Ecrire_ligne();
  for (const std::string& ligne : Courbe->Lignes_valeurs()) f.Ecrire_ligne(ligne);
  // The name is returned only once the file has closed without error, so Editer_valeurs does not
  // open a file whose closing failed.
  return f.Fermer() ? nom : std::string();
}

void TFenetre_coupe_elements_finis::Editer_valeurs() {
  const std::string nom = Ecrire_valeurs();
  if (!nom.empty()) Ouvrir_dans_editeur(nom);
}
