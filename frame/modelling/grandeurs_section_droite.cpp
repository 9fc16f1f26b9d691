// The stress quantities of the cross-section window: their values at the
// mesh nodes, the element value store they fill, the pop-up that offers
// them, the commands and their states.

#include "frame/modelling/fenetre_section_droite.h"

#include "frame/modelling/dessin_section_droite.h"
#include "frame/modelling/editions_section_droite.h"
#include "frame/modelling/fenetre_coupe_section.h"
#include "frame/modelling/fenetre_ossature_principale.h"

#include "model/maillage/coupe_maillage.h"
#include "model/maillage/maillage.h"
#include "model/sections/maillage_frontiere.h"
#include "model/ossature/sections_poutres.h"

#include "foundation/application.h"
#include "foundation/textes.h"
#include "foundation/unites.h"
#include "kernel/chemins.h"
#include "frame/modelling/commandes_ossature.h"

#include <cmath>
#include <cstdio>

// Follows from the quarter turn (u, v) = (-z, y): a unit TY is a unit force along v, so it takes
// the record's second-force values unchanged. A unit TZ is a force along -u, so it takes the
// first-force values with the sign reversed. The old values are copied first because the entries
// swap places. The components themselves stay along u and v, and Valeur_grandeur_section turns
// those.
void Tourner_resultats_nodaux(Resultats_nodaux_section& r) {
  const double t1 = r[1], t2 = r[2], t5 = r[5], t6 = r[6], t7 = r[7], t8 = r[8];
  r[1] = t2;
  r[2] = -t1;
  r[5] = t7;
  r[7] = -t5;
  r[6] = t8;
  r[8] = -t6;
}

// Expects r already turned by Tourner_resultats_nodaux. The result is linear in the forces for the
// normal stress, the shear components and the warping, but not for the magnitude and von Mises. An
// unknown command gives 0.
double Valeur_grandeur_section(std::int32_t commande, const TEfforts_section& f, double A, double I1, double I2,
                               double u, double v, const Resultats_nodaux_section& r) {
  // A zero area or inertia drops its own term instead of dividing by zero. Since u = -z, the MFY
  // term grows with +z. Example: N = 100000 and A = 0.01 give 1e7; MFZ = 2000, v = 0.1 and I2 =
  // 2e-5 take away 1e7, so sigma is 0 at that point.
  const double sigma = (A != 0 ? f.N / A : 0) - (I1 != 0 ? f.MFY * u / I1 : 0) - (I2 != 0 ? f.MFZ * v / I2 : 0);
  // Shear along u: each force multiplies its unit result. The next line does the same along v.
  const double t1 = f.TY * r[5] + f.TZ * r[7] + f.MT * r[3];
  const double t2 = f.TY * r[6] + f.TZ * r[8] + f.MT * r[4];
  switch (commande) {
    case cmd_diagramme_contrainte: return sigma;
    case cmd_cisaillement_xy: return t2;
    // The z axis points along -u, hence the sign; y is v, so the XY component above keeps its own.
    case cmd_cisaillement_xz: return -t1;
    case cmd_contrainte_cisaillement: return std::sqrt(t1 * t1 + t2 * t2);
    // Example: sigma = 10, t1 = 0 and t2 = 10 give the square root of 100 + 300, that is 20.
    case cmd_von_mises: return std::sqrt(sigma * sigma + 3 * (t1 * t1 + t2 * t2));
    case cmd_gauchissement_torsion: return f.MT * r[0];
    // Adds the warping of the two shear forces to the torsion part, which the case above returns
    // alone.
    case cmd_gauchissement: return f.MT * r[0] + f.TY * r[1] + f.TZ * r[2];
    default: return 0;
  }
}

namespace {

struct Description_grandeur {
  std::int32_t commande;
  std::int32_t message;  // 0: the symbol below
  const char* texte;
};

// A non-zero message number wins over the text, so a row needs one or the other. A quantity added
// to Valeur_grandeur_section needs a row here too, or its title stays empty.
constexpr Description_grandeur descriptions[] = {{560, 960, ""},  {364, 0, "SIGMA XY"}, {361, 0, "SIGMA XZ"},
                                                 {395, 1446, ""}, {367, 1633, ""},      {385, 8916, ""},
                                                 {628, 8917, ""}};

std::string Nom_grandeur(std::int32_t commande) {
  for (const auto& d : descriptions)
    if (d.commande == commande) return d.message != 0 ? Message_numero(d.message) : std::string(d.texte);
  return std::string();
}

}  // namespace

// The quantity to compute comes in through E.code_grandeur. E then receives the title, unit,
// extremes and one value record per element, between Ouvrir and Fermer. Without elements or a
// section it returns false and leaves E untouched; a result file that can't be opened gives a
// warning and still returns true, with no element written.
bool TFenetre_section_droite::Calculer_grandeur(TGrandeur_elements& E) {
  if (Maillage->elements->nombre == 0 || !Section) return false;
  const std::int32_t q = E.code_grandeur;
  const bool gauchissement = q == 385 || q == 628;
  // Stresses are divided by this factor before they are stored, so the extremes are in the
  // displayed unit as well. Without a unit system they stay in Pa.
  const double s = Unites ? Unites->Facteur_contrainte() : 1.0;
  E.titre = Nom_grandeur(q);
  E.largeur = 10;
  if (gauchissement) {
    E.unite = "M2";
    E.decimales = -1;
  } else {
    E.unite = Unites ? Unites->Nom_contrainte() : "Pa";
    const std::int32_t c = Unites ? Unites->code_contrainte : 1;
    E.decimales = (c >= 3 && c <= 5) ? 2 : -1;
  }
  // The bounds start crossed over, so that the first value between them replaces both.
  E.maximum = -1e10;
  E.minimum = 1e10;
  E.Ouvrir();
  std::FILE* f = nullptr;
  // The normal stress needs the forces and the section constants but no nodal record, so it can be
  // drawn without the result file.
  if (q != 560) {
    f = kelm_plateforme::Ouvrir_flux(Fichier_resultats_nodaux, "rb");
    if (!f) {
      Avertir(Message_numero(251));
      E.Fermer();
      E.maximum_absolu = std::fmax(std::fabs(E.minimum), std::fabs(E.maximum));
      return true;
    }
  }
  bool lecture = true;
  for (std::int32_t i = 1; i <= Maillage->elements->nombre && lecture; ++i) {
    const TElement_maille* e = Maillage->elements->Element(i);
    Valeurs_nodales xn{}, yn{};
    e->Coordonnees(xn, yn);
    Valeurs_element v{};
    const std::int32_t n = e->Nombre_de_noeuds();
    for (std::int32_t k = 1; k <= n && lecture; ++k) {
      // Stays all zero for the normal stress, whose formula does not read it.
      Resultats_nodaux_section r{};
      if (f) {
        // Records follow the node numbers, which start at 1, with nine doubles each. With 8-byte
        // doubles a record takes 72 bytes, so node 3 starts at byte 144.
        const long position = static_cast<long>(e->noeuds[k - 1] - 1) * static_cast<long>(sizeof r);
        if (std::fseek(f, position, SEEK_SET) != 0 || std::fread(r, sizeof r, 1, f) != 1) {
          Avertir(Entier_en_texte_court(e->noeuds[k - 1] - 1));
          // Ends both loops. The element being filled is not written, while those before it stay
          // in the store.
          lecture = false;
          break;
        }
        // Must come before the evaluation, which multiplies by TY and TZ in the section's own
        // axes.
        Tourner_resultats_nodaux(r);
      }
      double x = Valeur_grandeur_section(q, Efforts, Section->aire, Section->I1, Section->I2, xn[k - 1], yn[k - 1], r);
      // Warping is not a stress, so the stress unit does not apply to it.
      if (!gauchissement) x /= s;
      // The element values count from 1, whereas xn, yn and noeuds count from 0.
      v[k] = x;
      if (x > E.maximum) E.maximum = x;
      if (x < E.minimum) E.minimum = x;
    }
    if (lecture) E.Ecrire(v);
  }
  if (f) std::fclose(f);
  E.Fermer();
  E.maximum_absolu = std::fmax(std::fabs(E.minimum), std::fabs(E.maximum));
  // A range narrower than 1, such as 12.3 to 12.9, gives up the two decimals chosen above.
  if (std::fabs(E.maximum - E.minimum) < 1) E.decimales = -1;
  return true;
}

std::unique_ptr<TMenu_popup> TFenetre_section_droite::Menu_grandeurs() {
  if (Maillage->elements->nombre == 0) return nullptr;
  auto m = std::make_unique<TMenu_popup>(this);
  TMenu::Ajouter_message(m->handle, cmd_diagramme_contrainte, 469);
  TMenu::Ajouter_separateur(m->handle);
  for (auto [c, n] : {std::pair{cmd_gauchissement_torsion, 561},
                      {cmd_cisaillement_xy, 565},
                      {cmd_cisaillement_xz, 566},
                      {cmd_contrainte_cisaillement, 1446},
                      {cmd_von_mises, 470}})
    TMenu::Ajouter_message(m->handle, c, n);
  // Tested against sums of absolute values, so that opposite forces can't cancel out and grey an
  // entry that has something to show.
  const double eps = 1e-6;
  const TEfforts_section& f = Efforts;
  const bool sans_flexion = std::fabs(f.N) + std::fabs(f.MFY) + std::fabs(f.MFZ) <= eps;
  // The shear quantities need both a shear force or torque and the nodal results; either one
  // missing greys them.
  const bool sans_cisaillement =
      std::fabs(f.TY) + std::fabs(f.TZ) + std::fabs(f.MT) <= eps || !Resultats_nodaux_presents();
  if (sans_flexion) m->Griser(cmd_diagramme_contrainte);
  if (sans_cisaillement)
    for (std::int32_t c : {cmd_gauchissement, cmd_cisaillement_xy, cmd_cisaillement_xz, cmd_contrainte_cisaillement})
      m->Griser(c);
  // Von Mises combines both families, so it stays open as long as one of them is available.
  if (sans_flexion && sans_cisaillement) m->Griser(cmd_von_mises);
  if (std::fabs(f.MT) <= eps) m->Griser(cmd_gauchissement_torsion);
  return m;
}

// Only prepares the choice: the representation is kept here until a quantity's command reaches
// Afficher_grandeur, which hands it to the drawing. The old quantity code is cleared first, so
// none is selected while the menu is up.
void TFenetre_section_droite::Choisir_grandeur(std::int32_t representation) {
  Masquer_enfants();
  Maillage->grandeurs->code_grandeur = 0;
  representation_courante = representation;
  if (auto m = Menu_grandeurs()) m->Montrer();
}

void TFenetre_section_droite::Afficher_grandeur(std::int32_t commande) {
  // Set before the call because Calculer_grandeur reads its quantity from the store.
  Maillage->grandeurs->code_grandeur = commande;
  if (!Calculer_grandeur(*Maillage->grandeurs)) return;
  if (Dessin_section) {
    Dessin_section->Representation = representation_courante;
    Dessin_section->Changer_mode(0);
  }
  Choisir_mode(20);
}

// ---------------------------------------------------------------- commands

void TFenetre_section_droite::Executer_commande(TMessage_fenetre& message) {
  const std::int32_t c = Numero_commande(message);
  switch (c) {
    case cmd_aide_contextuelle: Aide_contextuelle(); break;
    case cmd_aide_elasticite: Aide(Fichier_aide_elasticite(), 10); break;
    case cmd_palette_resultats:
      if (Outils_resultats) Outils_resultats->Montrer_et_activer();
      break;
    case cmd_fermer: Fermer(); break;
    case cmd_vue_geometrie: Choisir_mode(mode_geometrie); break;
    case cmd_recalculer_section:
      // The section window runs its whole calculation again, while the beam window goes through
      // the update of its section.
      if (etat == etat_section) Calculer();
      else Actualiser_section();
      break;
    case cmd_isovaleurs:
    case cmd_valeurs_en_traits: Choisir_grandeur(c); break;
    case cmd_cisaillement_xz:
    case cmd_cisaillement_xy:
    case cmd_von_mises:
    case cmd_gauchissement_torsion:
    case cmd_contrainte_cisaillement:
    case cmd_diagramme_contrainte:
    case cmd_gauchissement: Afficher_grandeur(c); break;
    case cmd_vue_noeuds_contour: Choisir_mode(mode_contour_noeuds); break;
    case cmd_mailler_section: Mailler(); break;
    case cmd_parametres_maillage: Dialogue_maillage(); break;
    case cmd_section_tri3:
    case cmd_section_tri6:
      // The element type is a mesher setting, so a change takes effect through the same
      // recalculation as the command above.
      Parametres->type_element = c == cmd_section_tri3 ? 10 : 11;
      if (etat == etat_section) Calculer();
      else Actualiser_section();
      break;
    case cmd_rapport_section:
    case cmd_rapport_maillage_section: break;
    case cmd_rapport_contour:
    case cmd_rapport_caracteristiques: {
      TEditions_section_droite editions(this);
      if (c == cmd_rapport_caracteristiques) editions.Editer_caracteristiques();
      else editions.Editer_geometrie();
      break;
    }
    case cmd_vue_contrainte_tangentielle: Choisir_mode(mode_vecteurs_cisaillement); break;
    case cmd_vue_caracteristiques_section: Choisir_mode(mode_axes_section); break;
    case cmd_abscisse_section: Dialogue_abscisse(); break;
    case cmd_contrainte_en_perspective: Choisir_mode(mode_contrainte_en_perspective); break;
    case cmd_courbe_points_marques:
    case cmd_courbe_valeurs: Ouvrir_coupe(c); break;
    default: TFenetre_principale::Executer_commande(message); break;
  }
}

void TFenetre_section_droite::Actualiser_commandes() {
  auto* m = dynamic_cast<TMenu*>(menu.get());
  if (!m) return;
  const bool elements = Maillage && Maillage->elements->nombre > 0;
  m->Activer(cmd_vue_noeuds_contour, Frontiere && Frontiere->noeuds->nombre > 0);
  // These views and curves all read the mesh, so they follow its element count.
  for (std::int32_t c : {cmd_vue_elements, cmd_vue_elements_reduits, cmd_vue_contours_elements,
                         cmd_vue_elements_remplis, cmd_vue_carte_qualite, cmd_contrainte_en_perspective, cmd_isovaleurs,
                         cmd_valeurs_en_traits, cmd_courbe_points_marques, cmd_courbe_valeurs})
    m->Activer(c, elements);
  // The first element stands for the whole mesh. The test on elements comes first, so Element(1)
  // is not asked of an empty mesh.
  const bool tri6 = elements && Maillage->elements->Element(1)->type_element == 11;
  m->Activer(cmd_vue_carte_jacobiens, tri6);
  m->Activer(cmd_vue_carte_noeuds_milieux, tri6);
  m->Activer(cmd_vue_contrainte_tangentielle, elements && Resultats_nodaux_presents());
  const TSection_poutre* s = Section_modele();
  // An abscissa matters along a beam, or for a section that varies; the model may have no record
  // of the section, hence the test on s.
  const bool abscisse = etat == etat_poutre || (s && s->Type_section == TSection_poutre::variable);
  m->Activer(cmd_abscisse_section, abscisse);
  if (!abscisse && !elements && Dessin && Dessin->Mode == 0) Dessin->Changer_mode(65);
  if (Outils_resultats && Outils_resultats->Barre && Outils_resultats->Barre->handle) {
    for (std::int32_t c : {cmd_isovaleurs, cmd_valeurs_en_traits, cmd_courbe_points_marques, cmd_courbe_valeurs})
      Outils_resultats->Barre->Activer(c, elements);
    Outils_resultats->Barre->Activer(cmd_vue_contrainte_tangentielle, elements && Resultats_nodaux_presents());
  }
  if (Porte_barres) Porte_barres->Actualiser();
}

// ---------------------------------------------------------------- cut

void TFenetre_section_droite::Ouvrir_coupe(std::int32_t commande) {
  if (!Application_courante) return;
  if (TWindowsObject* ancienne = Application_courante->Fenetre_de_type(TFenetre_coupe::genre_coupe)) ancienne->Fermer();
  // The old cut window may still be there after Fermer, and then no second one is created.
  if (Application_courante->Fenetre_de_type(TFenetre_coupe::genre_coupe)) return;
  auto* fenetre = new TFenetre_coupe(this);
  Coupe = fenetre;
  if (!Application_courante->Creer_fenetre(fenetre)) return;
  std::unique_ptr<TCoupe> coupe =
      commande == cmd_courbe_valeurs ? Maillage->Coupe_contour(*this) : Maillage->Coupe_droite(*this);
  // Read before the cut is moved into its window, after which coupe is empty. A missing cut counts
  // as one without points and returns the view to mode 0.
  const std::int32_t n = coupe ? coupe->nombre : 0;
  if (n > 0) {
    if (Barre_d_etat) Barre_d_etat->Ecrire_premiere(Message_formate(8915, Entier_en_texte_court(n)));
    Choisir_mode(25);
    fenetre->Recevoir_coupe(std::move(coupe));
    fenetre->Montrer_et_activer();
  } else {
    Choisir_mode(0);
  }
}
