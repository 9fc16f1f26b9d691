// The supports and loads palettes of the elasticity window.

#include "plane/app/fenetres/palettes_elasticite.h"

#include "foundation/dialogue_standard.h"
#include "foundation/programme.h"
#include "foundation/textes.h"
#include "foundation/unites.h"
#include "model/structure/symetries.h"
#include "plane/engine/cas_de_charges.h"
#include "plane/app/fenetres/fenetre_structure_plane.h"
#include "plane/app/fenetres/icones_plan.h"
#include "plane/engine/liaisons_elasticite.h"
#include "plane/engine/structure_plane.h"
#include "shell/barre_outils_kelm.h"
#include "shell/fenetre_bitmaps.h"
#include "shell/fenetre_dessin.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace {

// Turns the buttons of the elasticity window's two floating palettes into supports of the model
// and loads of the current case. The supports palette supplies the dialogs and support codes; its
// base class dispatches the buttons, runs the node picking and calls back through Ajouter_liaisons
// and Supprimer_liaisons. The loads palette dispatches for itself: a button number becomes a load
// kind, and Mode_3002 chooses between adding and removing. Typed values are converted from the
// user's units before they are stored. Once a load command has run, the case is saved and the
// document marked as modified.
class TBitmaps_liaisons_elasticite : public TFenetre_bitmaps {
 public:
  explicit TBitmaps_liaisons_elasticite(TWindowsObject* barre) : TFenetre_bitmaps(barre, 11) {}
  // Cells follow the button numbers, 1 to 5 for the supports. The symmetry pair starts at cell 6
  // and the toggle icons at cell 8, so another support icon shifts both starts and raises the
  // count of 11 given to the base class.
  void Dessiner_images() override {
    Choisir_case(1);
    Icone_liaisons_2();
    Choisir_case(2);
    Icone_liaisons_3();
    Choisir_case(3);
    Icone_rouleau_vertical(*this);
    Choisir_case(4);
    Icone_liaisons_4();
    Choisir_case(5);
    Icone_liaisons_5();
    Icones_paire_liaisons(*this, 6);
    Dessiner_icones_bascule(8);
  }
};

class TBitmaps_charges_elasticite : public TFenetre_bitmaps {
 public:
  explicit TBitmaps_charges_elasticite(TWindowsObject* barre) : TFenetre_bitmaps(barre, 10) {}
  // The icons must stay in the order of the genres table in Type_de_charge, or a button would show
  // the picture of another load.
  void Dessiner_images() override {
    Choisir_case(1);
    Icone_charges_2();
    Choisir_case(2);
    Icone_charge_lineique_plan(*this);
    Choisir_case(3);
    Icone_pression_plan(*this);
    Choisir_case(4);
    Icone_charges_6();
    Choisir_case(5);
    Icone_charges_7();
    Choisir_case(6);
    Icone_charges_plan_6(*this);
    Dessiner_icones_bascule(7);
  }
};

std::string Unite_entre_crochets(const std::string& nom) { return " [ " + nom + " ]"; }

}  // namespace

// Under temperature code 2, 20 becomes 293.15; under another code, or while Unites is still null,
// the value comes back unchanged.
double Temperature_en_kelvin(double t) { return Unites != nullptr && Unites->code_temperature == 2 ? t + 273.15 : t; }

// ---------------------------------------------------------------- supports

TMenu_liaisons_elasticite::TMenu_liaisons_elasticite(TFenetre_structure_plane* fenetre, TLiaisons_elasticite* liaisons)
    : TMenu_liaisons_plan(fenetre, liaisons, Message_numero(447), 5) {
  // The five support buttons match the 5 passed to the base class, which takes the next two
  // numbers, 6 and 7, for the symmetry planes. The count and the button numbers have to change
  // together.
  Barre = new TBarre_outils_kelm(this, 1, 16);
  for (std::int32_t b = 1; b <= 5; ++b) Barre->Ajouter_bouton(b, b);
  Barre->Ajouter_separateurs(2);
  Barre->Ajouter_bouton(6, 6);
  Barre->Ajouter_bouton(7, 7);
  Barre->Ajouter_boutons_mode();
  Barre->Source_images = new TBitmaps_liaisons_elasticite(Barre);
}

std::string TMenu_liaisons_elasticite::Texte_bulle(std::int32_t b) const {
  switch (b) {
    case 1: return Message_numero(1576);
    case 2: return Message_numero(1554) + " = 0";
    case 3: return Message_numero(1555) + " = 0";
    case 4: return Message_numero(1579);
    case 5: return Message_numero(1574);
    case 6: return Couper(Message_numero(1602) + " : " + Message_numero(1844), 80);
    case 7: return Couper(Message_numero(1602) + " : " + Message_numero(1843), 80);
    default: return TFenetre_outils::Texte_bulle(b);
  }
}

void TMenu_liaisons_elasticite::Activer_boutons() {
  // Nothing can be enabled before the bar has a window of its own.
  if (Barre == nullptr || Barre->handle == nullptr) return;
  const bool axi = Probleme_axisymetrique(Fenetre->Structure->Type_de_probleme);
  // Springs and the first symmetry plane are refused in axisymmetric problems; the second plane,
  // button 7, stays available.
  Barre->Activer(5, !axi);
  Barre->Activer(6, !axi);
}

// Prepares one code and one value per axis first, asking the user when the button needs it, then
// applies the same pair to every node picked.
void TMenu_liaisons_elasticite::Ajouter_liaisons(std::int32_t b) {
  TStructure_plane& s = *Fenetre->Structure;
  // Per axis: the support code and its value; code 0 leaves the axis free.
  std::int32_t codes[2] = {0, 0};
  double valeurs[2] = {0, 0};
  if (b == 2 || b == 3) {
    // Button 2 puts code 1 on the first axis, button 3 puts code 2 on the second, both with value
    // 0.
    codes[b - 2] = b - 1;
  } else if (b == 4 || b == 5) {
    const std::string axes[2] = {std::string(1, s.Nom_axe_1()), std::string(1, s.Nom_axe_2())};
    TDialogue_standard d(Fenetre, Message_numero(b == 4 ? 1592 : 1601));
    if (b == 4) {
      d.Ajouter_texte(Message_numero(1605) + Unite_entre_crochets(Unites->Nom_longueur()));
    } else {
      d.Ajouter_texte(Message_numero(1926) + " :  F = - K D    [ " + Message_numero(1118) + "  :  " +
                      Unites->Nom_force_lineique() + " ]");
    }
    // Imposed displacements may be negative; a spring stiffness starts at 0.
    for (const std::string& a : axes) d.Ajouter_reel((b == 4 ? "D" : "K") + a, 0, 12, 6, b == 4 ? -1e30 : 0, 1e30);
    d.Ajouter_texte(Message_numero(157));
    if (!d.Executer()) return;
    const double facteur = b == 4 ? Unites->Facteur_longueur() : Unites->Facteur_force_lineique();
    for (int a = 0; a < 2; ++a) {
      // The text line added first counts as field 1, so the two values are fields 2 and 3.
      const double v = d.Lire_reel(2 + a);
      // The test is on the typed value, before conversion. A zero leaves its axis free, so a
      // displacement blocked at 0 comes from buttons 2 and 3 instead. Typing 0 and 5 for springs
      // gives codes 0 and 22.
      if (std::fabs(v) > 1e-10) {
        codes[a] = (b == 4 ? 11 : 21) + a;
        valeurs[a] = v * facteur;
      }
    }
    // Nothing to give to a node.
    if (codes[0] == 0 && codes[1] == 0) return;
  }
  const bool cree = Poser_aux_noeuds([&](std::int32_t n) {
    // The pin is a single support of code 30, not one support per axis.
    if (b == 1) return Ajouter_liaison(n, 30, 0);
    bool pris = false;
    for (int a = 0; a < 2; ++a)
      if (codes[a] != 0) pris = Ajouter_liaison(n, codes[a], valeurs[a]) || pris;
    return pris;
  });
  // No node picked, or no support taken by the list: the document stays unmodified.
  if (!cree) return;
  Liaisons->Regrouper();
  Fenetre->Dessin->Rafraichir();
  Fenetre->Actualiser_etat();
  Fenetre->Document_modifie();
}

// Regrouping and redrawing happen in any case, but the document is marked only when a support
// really went.
void TMenu_liaisons_elasticite::Supprimer_liaisons() {
  const bool change = Retirer_aux_noeuds();
  Liaisons->Regrouper();
  Fenetre->Dessin->Rafraichir();
  Fenetre->Actualiser_etat();
  if (change) Fenetre->Document_modifie();
}

// ---------------------------------------------------------------- loads

TMenu_charges_elasticite::TMenu_charges_elasticite(TFenetre_structure_plane* fenetre, TCas_de_charges_elasticite* cas)
    : TFenetre_outils(fenetre, std::string()), Fenetre(fenetre), Cas(cas) {
  Barre = new TBarre_outils_kelm(this, 1, 10);
  for (std::int32_t b = 1; b <= 6; ++b) Barre->Ajouter_bouton(b, b);
  Barre->Ajouter_boutons_mode();
  Barre->Source_images = new TBitmaps_charges_elasticite(Barre);
  // Borrowed from the window's smart pointer: the case does not own the structure, and would have
  // to be pointed again at one that replaced it.
  Cas->structure = Fenetre->Structure.get();
}

// The constructor leaves the caption empty, so this has to run to give one. Without a window only
// titre is set.
void TMenu_charges_elasticite::Afficher_cas() {
  const std::string t = Message_numero(904) + Entier_en_texte(Cas->numero, 3);
  titre = t;
  if (handle != nullptr) Ecrire_titre(t);
}

bool TMenu_charges_elasticite::Axisymetrique() const { return Fenetre->Structure->Type_de_probleme == 3; }

// The position in the table is the button number less one: button 3 gives C::pression. The 0 for
// other numbers is what Executer_commande and Texte_bulle test to leave them alone.
std::int32_t TMenu_charges_elasticite::Type_de_charge(std::int32_t b) {
  using C = TCharge_elasticite;
  constexpr std::int32_t genres[6] = {C::nodale, C::lineique, C::pression, C::poids, C::thermique, C::inertie};
  return b >= 1 && b <= 6 ? genres[b - 1] : 0;
}

std::string TMenu_charges_elasticite::Texte_type(std::int32_t genre) const {
  using C = TCharge_elasticite;
  switch (genre) {
    case C::nodale: return Message_numero(Axisymetrique() ? 867 : 851);
    case C::lineique: return Message_numero(Axisymetrique() ? 869 : 870);
    case C::pression: return Message_numero(871);
    case C::poids: return Message_numero(859);
    case C::thermique: return Message_numero(861);
    case C::inertie: return Message_numero(874);
    default: return std::string();
  }
}

std::string TMenu_charges_elasticite::Texte_bulle(std::int32_t b) const {
  if (const std::int32_t g = Type_de_charge(b)) return Couper(Texte_type(g), 80);
  return TFenetre_outils::Texte_bulle(b);
}

void TMenu_charges_elasticite::Activer_boutons() {
  if (Barre != nullptr && Barre->handle != nullptr)
    Barre->Activer(6, Probleme_axisymetrique(Fenetre->Structure->Type_de_probleme));
}

// Weight, temperature and rotation are set once for the whole case, while the other kinds loop on
// picked nodes or limits.
void TMenu_charges_elasticite::Executer_commande(std::int32_t b) {
  using C = TCharge_elasticite;
  const std::int32_t genre = Type_de_charge(b);
  if (genre == 0) return;
  Fenetre->Ecrire_message(Texte_type(genre));
  if (!Mode_3002) {
    switch (genre) {
      case C::nodale: Ajouter_nodales(); break;
      case C::lineique: Ajouter_lineiques(); break;
      case C::pression: Ajouter_pressions(); break;
      case C::poids: Cas->Fixer_poids(1.0); break;
      case C::thermique: Ajouter_thermique(); break;
      // Only C::inertie can arrive here, since genre 0 has already returned.
      default: Ajouter_rotation(); break;
    }
  } else {
    switch (genre) {
      case C::nodale: Supprimer_nodales(); break;
      case C::lineique:
      case C::pression: Supprimer_sur_limite(genre); break;
      case C::poids: Cas->Supprimer_poids(); break;
      case C::thermique: Cas->Supprimer_thermique(); break;
      default: Cas->Supprimer_inertie(); break;
    }
  }
  Cas->Sauver();
  Fenetre->Document_modifie();
}

namespace {

// The two-component dialog of the nodal forces and line loads; false when
// cancelled.
bool Demander_composantes(TFenetre_structure_plane& f, const std::string& titre, double facteur, double& vx,
                          double& vy) {
  const TStructure_plane& s = *f.Structure;
  TDialogue_standard d(&f, Couper(titre, 40));
  // There is no text line in this dialog, so the components are fields 1 and 2.
  d.Ajouter_reel(Message_formate(875, std::string(1, s.Nom_axe_1())), 0, 12, -1, -1e30, 1e30);
  d.Ajouter_reel(Message_formate(875, std::string(1, s.Nom_axe_2())), 0, 12, -1, -1e30, 1e30);
  if (!d.Executer()) return false;
  // The outputs are written only after OK; a cancelled dialog leaves the caller's values as they
  // were.
  vx = d.Lire_reel(1) * facteur;
  vy = d.Lire_reel(2) * facteur;
  return true;
}

}  // namespace

// One pair of components is asked for, then given to each node picked until the picking returns a
// number below 1. In axisymmetric problems the force is entered per unit of length, which changes
// both the unit shown and the factor.
void TMenu_charges_elasticite::Ajouter_nodales() {
  const bool axi = Axisymetrique();
  const std::string titre =
      Message_numero(axi ? 867 : 851) + Unite_entre_crochets(axi ? Unites->Nom_force_lineique() : Unites->Nom_force());
  double fx = 0, fy = 0;
  if (!Demander_composantes(*Fenetre, titre, axi ? Unites->Facteur_force_lineique() : Unites->Facteur_force(), fx, fy))
    return;
  // Both components are added in absolute value, so that 5 and -5 do not cancel out and pass for
  // an empty load.
  if (std::fabs(fx) + std::fabs(fy) <= 1e-6) return;
  const TStructure_plane& s = *Fenetre->Structure;
  Fenetre->Invite = Message_numero(702);
  for (;;) {
    const std::int32_t n = s.noeuds->Designer(*Fenetre);
    if (n < 1) break;
    if (Cas->Ajouter(TCharge_elasticite::Create_nodale(n, fx, fy)) > 0) Cas->Dessiner(*Fenetre->Dessin, nullptr);
  }
}

void TMenu_charges_elasticite::Ajouter_lineiques() {
  const bool axi = Axisymetrique();
  const std::string titre = Message_numero(axi ? 869 : 870) +
                            Unite_entre_crochets(axi ? Unites->Nom_contrainte() : Unites->Nom_force_lineique());
  double qx = 0, qy = 0;
  if (!Demander_composantes(*Fenetre, titre, axi ? Unites->Facteur_contrainte() : Unites->Facteur_force_lineique(), qx,
                            qy))
    return;
  if (std::fabs(qx) + std::fabs(qy) <= 1e-6) return;
  const TStructure_plane& s = *Fenetre->Structure;
  // A side spans two nodes in a mesh of degree 1 and three otherwise, and consecutive sides share
  // their end node.
  const std::size_t pas = s.degre == 1 ? 1 : 2;
  Fenetre->Invite = Message_numero(719);
  for (;;) {
    std::unique_ptr<TEntiers> l = s.limites_des_zones->Designer_limite(*Fenetre);
    if (!l || Erreur_globale) break;
    const std::size_t n = static_cast<std::size_t>(l->nombre);
    // With 5 nodes and a step of 2, i takes 1 then 3, giving sides 1-2-3 and 3-4-5; at i = 5 no
    // full side is left. A chain too short for one side adds nothing.
    for (std::size_t i = 1; i + pas <= n; i += pas) {
      const std::int32_t c = pas == 2 ? l->Valeur(static_cast<std::int32_t>(i + 2)) : 0;
      const std::int32_t a = l->Valeur(static_cast<std::int32_t>(i)), m = l->Valeur(static_cast<std::int32_t>(i + 1));
      Cas->Ajouter(TCharge_elasticite::Create_lineique(a, m, c, qx, qy));
    }
    Cas->Dessiner(*Fenetre->Dessin, nullptr);
  }
}

void TMenu_charges_elasticite::Ajouter_pressions() {
  TDialogue_standard d(Fenetre, std::string());
  if (!d.Demander_reel(Message_numero(871) + Unite_entre_crochets(Unites->Nom_contrainte()), 0, -1e30, 1e30)) return;
  const double p = d.Reel() * Unites->Facteur_contrainte();
  if (std::fabs(p) <= 1e-6) return;
  const TStructure_plane& s = *Fenetre->Structure;
  const std::size_t pas = s.degre == 1 ? 1 : 2;
  Fenetre->Invite = Message_numero(719);
  for (;;) {
    // Unlike a line load, given by its components on the axes, a pressure is a single number whose
    // sense depends on the side, hence the oriented picking.
    std::unique_ptr<TEntiers> l = s.limites_des_zones->Designer_limite_orientee(*Fenetre);
    if (!l || Erreur_globale) break;
    const std::size_t n = static_cast<std::size_t>(l->nombre);
    for (std::size_t i = 1; i + pas <= n; i += pas) {
      const std::int32_t c = pas == 2 ? l->Valeur(static_cast<std::int32_t>(i + 2)) : 0;
      const std::int32_t a = l->Valeur(static_cast<std::int32_t>(i)), m = l->Valeur(static_cast<std::int32_t>(i + 1));
      Cas->Ajouter(TCharge_elasticite::Create_pression(a, m, c, p));
    }
    Cas->Dessiner(*Fenetre->Dessin, nullptr);
  }
}

void TMenu_charges_elasticite::Ajouter_thermique() {
  TDialogue_standard d(Fenetre, std::string());
  // The bound stays -274 whatever the unit.
  if (!d.Demander_reel(Message_numero(1381) + Unite_entre_crochets(Unites->Nom_temperature()), 0, -274, 1e30)) return;
  // Converted here, so the case holds kelvins whatever unit the dialog showed.
  Cas->Fixer_thermique(Temperature_en_kelvin(d.Reel()));
}

void TMenu_charges_elasticite::Ajouter_rotation() {
  TDialogue_standard d(Fenetre, Message_numero(874));
  if (!d.Demander_reel(Message_numero(877), 0, 1e-10, 1e30)) return;
  // Revolutions per minute to radians per second: 3000 becomes about 314.16. The lower bound of
  // the dialog keeps out zero and negative speeds.
  Cas->Fixer_inertie(d.Reel() * std::numbers::pi / 30);
}

// Goes on asking for nodes until no nodal load is left or the user stops.
void TMenu_charges_elasticite::Supprimer_nodales() {
  const TStructure_plane& s = *Fenetre->Structure;
  TFenetre_dessin& dessin = *Fenetre->Dessin;
  while (Cas->Nombre_du_type(TCharge_elasticite::nodale) > 0) {
    Fenetre->Invite = Message_numero(707);
    const std::int32_t n = s.noeuds->Designer(*Fenetre);
    if (n < 1 || Erreur_globale) break;
    bool present = false;
    // A node without a nodal load is passed over before anything is erased, which spares a redraw
    // of the whole case.
    for (std::int32_t i = 1; i <= Cas->nombre && !present; ++i)
      present = Cas->Charge(i)->genre == TCharge_elasticite::nodale && Cas->Charge(i)->noeud_1 == n;
    if (!present) continue;
    // The drawing is erased while the list still holds the loads to wipe out; after the removal,
    // only the remaining ones are drawn again.
    Cas->Effacer(dessin);
    Cas->Supprimer_au_noeud(n);
    Cas->Dessiner(dessin, nullptr);
  }
}

void TMenu_charges_elasticite::Supprimer_sur_limite(std::int32_t genre) {
  const TStructure_plane& s = *Fenetre->Structure;
  TFenetre_dessin& dessin = *Fenetre->Dessin;
  while (Cas->Nombre_du_type(genre) > 0) {
    Fenetre->Invite = Message_numero(721);
    // Each kind is picked the way it was added: plain limits for line loads, oriented ones for
    // pressures.
    std::unique_ptr<TEntiers> l = genre == TCharge_elasticite::lineique
                                      ? s.limites_des_zones->Designer_limite(*Fenetre)
                                      : s.limites_des_zones->Designer_limite_orientee(*Fenetre);
    if (!l || Erreur_globale) break;
    std::vector<std::int32_t> noeuds;
    for (std::int32_t i = 1; i <= l->nombre; ++i) noeuds.push_back(l->Valeur(i));
    const std::int32_t avant = Cas->nombre;
    Cas->Effacer(dessin);
    Cas->Supprimer_sur_limite(noeuds, genre);
    if (Cas->nombre != avant || avant > 0) Cas->Dessiner(dessin, nullptr);
  }
}
