// The supports and loads palettes of the plate window.

#include "plane/app/fenetres/palettes_plaque.h"

#include "foundation/dialogue_standard.h"
#include "foundation/programme.h"
#include "foundation/textes.h"
#include "foundation/unites.h"
#include "model/structure/symetries.h"
#include "plane/engine/charges_plaque.h"
#include "plane/app/fenetres/fenetre_structure_plane.h"
#include "plane/app/fenetres/icones_plan.h"
#include "plane/engine/liaisons_plaque.h"
#include "plane/engine/structure_plane.h"
#include "shell/barre_outils_kelm.h"
#include "shell/fenetre_bitmaps.h"
#include "shell/fenetre_dessin.h"
#include "shell/icones_flexion.h"

#include <cmath>
#include <memory>

namespace {

// Drives the plate window's two palettes, one for supports and one for loads. Supports are
// described by six one-letter codes and six values, which the dialogs fill and Creer_liaisons
// turns into numbered supports at each node picked through the base class. A load button gives a
// kind, then usually a dialog, a converted value and a picking loop that adds to the current case
// and draws what the case accepted. In Mode_3002 the same kinds lead to removal. Each load command
// ends by calling Ranger_cas, marking the document and refreshing the view.
class TBitmaps_liaisons_plaque : public TFenetre_bitmaps {
 public:
  explicit TBitmaps_liaisons_plaque(TWindowsObject* barre) : TFenetre_bitmaps(barre, 10) {}
  // Four support icons, then the symmetry pair from cell 5 and the toggle icons from cell 7, in
  // step with the button numbers set in the palette's constructor.
  void Dessiner_images() override {
    Choisir_case(1);
    Icone_liaisons_1();
    Choisir_case(2);
    Icone_liaisons_3();
    Choisir_case(3);
    Icone_liaisons_4();
    Choisir_case(4);
    Icone_ressort_plaque(*this);
    Icones_paire_liaisons(*this, 5);
    Dessiner_icones_bascule(7);
  }
};

class TBitmaps_charges_plaque : public TFenetre_bitmaps {
 public:
  explicit TBitmaps_charges_plaque(TWindowsObject* barre) : TFenetre_bitmaps(barre, 10) {}
  // Same order as the genres table of Type_de_charge. The letters E, D and P tell apart the three
  // surface loads: element, zone and whole plate.
  void Dessiner_images() override {
    Choisir_case(1);
    Icone_force_moment(*this);
    Choisir_case(2);
    Icone_charge_lineique_plaque(*this);
    Choisir_case(3);
    Icone_charge_surfacique(*this, "E");
    Choisir_case(4);
    Icone_charge_surfacique(*this, "D");
    Choisir_case(5);
    Icone_charge_surfacique(*this, "P");
    Choisir_case(6);
    Icone_charges_6();
    Dessiner_icones_bascule(7);
  }
};

std::string Crochets(const std::string& nom) { return " [ " + nom + " ]"; }

// The sides along a zone limit's chain: pairs of consecutive nodes of a
// linear mesh, triples of a quadratic one.
template <class F>
void Pour_chaque_cote(const TEntiers& chaine, bool quadratique, F&& f) {
  // The step is one node less than a side holds, so neighbouring sides share an end. A chain of 5
  // nodes gives four pairs when linear and two triples, 1-2-3 and 3-4-5, when quadratic. The third
  // argument is 0 for a linear mesh.
  const std::int32_t pas = quadratique ? 2 : 1;
  for (std::int32_t i = 1; i + pas <= chaine.nombre; i += pas)
    f(chaine.Valeur(i), chaine.Valeur(i + 1), quadratique ? chaine.Valeur(i + 2) : 0);
}

}  // namespace

// ---------------------------------------------------------------- supports

TMenu_liaisons_plaque::TMenu_liaisons_plaque(TFenetre_structure_plane* fenetre, TLiaisons_plaque* liaisons)
    : TMenu_liaisons_plan(fenetre, liaisons, Message_numero(339), 4) {
  // Buttons 1 to 4 are the supports counted by the 4 passed to the base class; 5 and 6 must follow
  // directly, since the base class takes them for the symmetry planes.
  Barre = new TBarre_outils_kelm(this, 1, 13);
  Barre->Ajouter_bouton(1, 1);
  Barre->Ajouter_bouton(2, 2);
  Barre->Ajouter_separateur();
  Barre->Ajouter_bouton(3, 3);
  Barre->Ajouter_separateur();
  Barre->Ajouter_bouton(4, 4);
  Barre->Ajouter_separateur();
  Barre->Ajouter_bouton(5, 5);
  Barre->Ajouter_bouton(6, 6);
  Barre->Ajouter_boutons_mode();
  Barre->Source_images = new TBitmaps_liaisons_plaque(Barre);
}

std::string TMenu_liaisons_plaque::Texte_bulle(std::int32_t b) const {
  switch (b) {
    case 1: return Message_numero(1577);
    case 2: return Message_numero(1598);
    case 3: return Message_numero(1596);
    case 4: return Message_numero(1601);
    case 5: return Couper(Message_numero(1585) + " : x = A", 80);
    case 6: return Couper(Message_numero(1585) + " : y = A", 80);
    default: return TFenetre_outils::Texte_bulle(b);
  }
}

// Fills one code and one value per degree of freedom, then applies them to all the picked nodes.
// 'L' makes no support, 'S' blocks the degree, 'I' imposes a value and 'E' is a spring. Only the
// third to fifth entries, Dz, Rotx and Roty, are ever changed here.
void TMenu_liaisons_plaque::Ajouter_liaisons(std::int32_t b) {
  char codes[6] = {'L', 'L', 'L', 'L', 'L', 'L'};
  double valeurs[6] = {};
  if (b == 2) {
    TDialogue_standard d(Fenetre, Message_numero(1598));
    d.Ajouter_texte(Message_numero(1603));
    d.Ajouter_case("  Dz = 0", false);
    d.Ajouter_texte(Message_numero(1604));
    d.Ajouter_case("  Rotx = 0", false);
    d.Ajouter_case("  Roty = 0", false);
    if (!d.Executer()) return;
    // Text lines are counted as fields too: 1 and 3 are texts, so the boxes are 2, 4 and 5. Adding
    // a line to the dialog shifts these numbers.
    const std::int32_t champs[3] = {2, 4, 5};
    for (int k = 0; k < 3; ++k)
      if (d.Lire_case(champs[k])) codes[2 + k] = 'S';
  } else if (b == 3 || b == 4) {
    const bool impose = b == 3;
    TDialogue_standard d(Fenetre, Message_numero(impose ? 1587 : 1597));
    // Stiffnesses cannot be negative, imposed displacements and rotations can.
    const double minimum = impose ? -1e30 : 0;
    if (impose) d.Ajouter_texte(Message_numero(1579) + Crochets(Unites->Nom_longueur()));
    else d.Ajouter_texte(Message_numero(1658) + " : F = - K D   [ " + Unites->Nom_force_lineique() + " ]");
    d.Ajouter_reel(impose ? "Dz" : "Kz", 0, 12, -1, minimum, 1e30);
    if (impose) d.Ajouter_texte(Message_numero(1580) + Crochets(Unites->Nom_angle()));
    else
      d.Ajouter_texte(Message_numero(5640) + " : M = - K Rot   [ " + Unites->Nom_moment() + "/" + Unites->Nom_angle() +
                      " ]");
    d.Ajouter_reel(impose ? "Rotx" : "Kx", 0, 12, -1, minimum, 1e30);
    d.Ajouter_reel(impose ? "Roty" : "Ky", 0, 12, -1, minimum, 1e30);
    d.Ajouter_texte(Message_numero(157));
    if (!d.Executer()) return;
    // A rotational stiffness is a moment per angle, so its factor is the quotient of the two unit
    // factors.
    const double facteurs[3] = {impose ? Unites->Facteur_longueur() : Unites->Facteur_force_lineique(),
                                impose ? Unites->Facteur_angle() : Unites->Facteur_moment() / Unites->Facteur_angle(),
                                impose ? Unites->Facteur_angle() : Unites->Facteur_moment() / Unites->Facteur_angle()};
    // Same layout as the dialog of the boxes: the second text line, before the rotations, is field
    // 3.
    const std::int32_t champs[3] = {2, 4, 5};
    for (int k = 0; k < 3; ++k) {
      const double v = d.Lire_reel(champs[k]);
      // A value typed as zero leaves its degree at 'L'; blocking at zero is the work of button 2.
      if (std::fabs(v) > 1e-10) {
        codes[2 + k] = impose ? 'I' : 'E';
        valeurs[2 + k] = v * facteurs[k];
      }
    }
  }
  // Button 1 comes here with its codes untouched, because Creer_liaisons recognises it by its
  // number.
  const bool change = Poser_aux_noeuds([&](std::int32_t n) { return Creer_liaisons(n, b, codes, valeurs); });
  if (!change) return;
  Liaisons->Regrouper();
  Fenetre->Dessin->Rafraichir();
  Fenetre->Document_modifie();
}

// Gives one node its supports and tells whether the list took at least one of them.
bool TMenu_liaisons_plaque::Creer_liaisons(std::int32_t noeud, std::int32_t b, const char (&codes)[6],
                                           const double (&valeurs)[6]) {
  // A clamped node is one support of its own kind, not a set of blocked degrees.
  if (b == 1) return Ajouter_liaison(noeud, TLiaisons_plaque::encastrement, 0);
  bool pris = false;
  // The support number is the degree, plus 10 when imposed and 20 for a spring: Rotx, degree 4,
  // gives 4, 14 or 24. Each call stands before || so that an earlier success does not skip it.
  for (std::int32_t d = 1; d <= 6; ++d) {
    const char c = codes[d - 1];
    if (c == 'S') pris = Ajouter_liaison(noeud, d, 0) || pris;
    if (c == 'I') pris = Ajouter_liaison(noeud, 10 + d, valeurs[d - 1]) || pris;
    if (c == 'E') pris = Ajouter_liaison(noeud, 20 + d, valeurs[d - 1]) || pris;
  }
  return pris;
}

// The view is refreshed even when no support went, but only a real removal marks the document.
void TMenu_liaisons_plaque::Supprimer_liaisons() {
  if (Retirer_aux_noeuds()) Fenetre->Document_modifie();
  Fenetre->Dessin->Rafraichir();
}

// ---------------------------------------------------------------- loads

TMenu_charges_plaque::TMenu_charges_plaque(TFenetre_structure_plane* fenetre, TCas_de_charges_plaque* cas)
    : TFenetre_outils(fenetre, std::string()), Fenetre(fenetre), Cas(cas) {
  Barre = new TBarre_outils_kelm(this, 1, 10);
  for (std::int32_t b = 1; b <= 6; ++b) Barre->Ajouter_bouton(b, b);
  Barre->Ajouter_boutons_mode();
  Barre->Source_images = new TBitmaps_charges_plaque(Barre);
}

// Called to name the case in the caption, which the constructor leaves empty; before the window
// exists only titre changes.
void TMenu_charges_plaque::Afficher_cas() {
  const std::string t = Message_numero(904) + Entier_en_texte(Cas->numero, 3);
  titre = t;
  if (handle != nullptr) Ecrire_titre(t);
}

// Button 4 gives C::zone, the fourth entry. Buttons outside 1 to 6 give 0, which the callers take
// as not a load button.
std::int32_t TMenu_charges_plaque::Type_de_charge(std::int32_t b) {
  using C = TCharge_plaque;
  constexpr std::int32_t genres[6] = {C::nodale, C::lineique, C::element, C::zone, C::plaque, C::poids};
  return b >= 1 && b <= 6 ? genres[b - 1] : 0;
}

std::string TMenu_charges_plaque::Texte_type(std::int32_t genre) {
  using C = TCharge_plaque;
  std::string t;
  switch (genre) {
    case C::nodale: t = Message_numero(851) + " [ Fz Mx My ]"; break;
    case C::lineique: t = Message_numero(870) + " [ fz mx my ]"; break;
    case C::element: t = Message_numero(864) + " [ fz ]"; break;
    case C::zone: t = Message_numero(865) + " [ fz ]"; break;
    case C::plaque: t = Message_numero(866) + " [ fz ]"; break;
    case C::poids: t = Message_numero(859); break;
    default: break;
  }
  // An unknown kind leaves the text empty.
  return Couper(t, 50);
}

std::string TMenu_charges_plaque::Texte_bulle(std::int32_t b) const {
  if (const std::int32_t g = Type_de_charge(b)) return Texte_type(g);
  return TFenetre_outils::Texte_bulle(b);
}

// The weight is a mere flag of the case, switched on or off without a dialog; the other kinds are
// loads held in its list.
void TMenu_charges_plaque::Executer_commande(std::int32_t b) {
  using C = TCharge_plaque;
  const std::int32_t genre = Type_de_charge(b);
  if (genre == 0) return;
  if (Mode_3002) {
    if (genre == C::poids) Cas->poids = false;
    else Supprimer_charges(genre);
  } else if (genre == C::poids) {
    Cas->poids = true;
  } else if (genre == C::nodale) {
    Ajouter_nodales();
  } else if (genre == C::lineique) {
    Ajouter_lineiques();
  } else {
    // Only the element, zone and whole plate kinds are left at this point.
    Ajouter_surfaciques(genre);
  }
  Cas->Ranger_cas();
  Fenetre->Document_modifie();
  Fenetre->Dessin->Rafraichir();
}

void TMenu_charges_plaque::Ajouter_nodales() {
  TDialogue_standard d(Fenetre, Message_numero(851));
  d.Ajouter_reel("Fz" + Crochets(Unites->Nom_force()), 0, 12, -1, -1e30, 1e30);
  d.Ajouter_reel("Mx" + Crochets(Unites->Nom_moment()), 0, 12, -1, -1e30, 1e30);
  d.Ajouter_reel("My" + Crochets(Unites->Nom_moment()), 0, 12, -1, -1e30, 1e30);
  if (!d.Executer()) return;
  // Converted once before the picking, so that every node receives the same stored values.
  const double v[3] = {d.Lire_reel(1) * Unites->Facteur_force(), d.Lire_reel(2) * Unites->Facteur_moment(),
                       d.Lire_reel(3) * Unites->Facteur_moment()};
  // The load is dropped only when all three components are negligible; a moment alone is enough to
  // keep it.
  if (std::fabs(v[0]) <= 1e-6 && std::fabs(v[1]) <= 1e-6 && std::fabs(v[2]) <= 1e-6) return;
  const TStructure_plane& s = *Fenetre->Structure;
  Fenetre->Invite = Message_numero(702);
  for (;;) {
    const std::int32_t n = s.noeuds->Designer(*Fenetre);
    if (n < 1) break;
    auto* c = TCharge_plaque::Create_nodale(n, v[0], v[1], v[2]);
    // Only the new load is drawn, and c is used again only if the case took it.
    if (Cas->Ajouter(c) > 0) c->Dessiner(s, *Fenetre->Dessin, nullptr);
  }
}

void TMenu_charges_plaque::Ajouter_lineiques() {
  TDialogue_standard d(Fenetre, Message_numero(870));
  d.Ajouter_reel("fz" + Crochets(Unites->Nom_force_lineique()), 0, 12, -1, -1e30, 1e30);
  d.Ajouter_reel("mx" + Crochets(Unites->Nom_force_bis()), 0, 12, -1, -1e30, 1e30);
  d.Ajouter_reel("my" + Crochets(Unites->Nom_force_bis()), 0, 12, -1, -1e30, 1e30);
  if (!d.Executer()) return;
  const double v[3] = {d.Lire_reel(1) * Unites->Facteur_force_lineique(), d.Lire_reel(2) * Unites->Facteur_force_bis(),
                       d.Lire_reel(3) * Unites->Facteur_force_bis()};
  if (std::fabs(v[0]) <= 1e-6 && std::fabs(v[1]) <= 1e-6 && std::fabs(v[2]) <= 1e-6) return;
  const TStructure_plane& s = *Fenetre->Structure;
  Fenetre->Invite = Message_numero(719);
  for (;;) {
    std::unique_ptr<TEntiers> chaine = s.limites_des_zones->Designer_limite(*Fenetre);
    if (!chaine || Erreur_globale) break;
    // Each side of the picked limit becomes a load of its own, with the same three components.
    Pour_chaque_cote(*chaine, s.degre != 1, [&](std::int32_t a, std::int32_t b, std::int32_t c) {
      auto* l = TCharge_plaque::Create_lineique(a, b, c, v[0], v[1], v[2]);
      if (Cas->Ajouter(l) > 0) l->Dessiner(s, *Fenetre->Dessin, nullptr);
    });
  }
}

void TMenu_charges_plaque::Ajouter_surfaciques(std::int32_t genre) {
  TDialogue_standard d(Fenetre, Message_numero(869));
  if (!d.Demander_reel("pz" + Crochets(Unites->Nom_contrainte()), 0, -1e30, 1e30)) return;
  const double p = d.Reel() * Unites->Facteur_contrainte();
  if (std::fabs(p) <= 1e-10) return;
  const TStructure_plane& s = *Fenetre->Structure;
  TFenetre_dessin& dessin = *Fenetre->Dessin;
  // A load on the whole plate needs no picking: its target is 0 and it is added once.
  if (genre == TCharge_plaque::plaque) {
    auto* c = TCharge_plaque::Create_surfacique(genre, p, 0);
    if (Cas->Ajouter(c) > 0) c->Dessiner(s, dessin, nullptr);
    return;
  }
  // The user points at elements for both remaining kinds, so their numbers are shown first.
  s.elements->Afficher_numeros(dessin);
  Fenetre->Invite = Message_numero(genre == TCharge_plaque::zone ? 722 : 708);
  for (;;) {
    const std::int32_t e = s.elements->Designer_element(*Fenetre);
    if (e < 1) break;
    // A zone is designated by any element in it: picking element 12 of zone 3 stores 3 for a zone
    // load and 12 for an element load.
    const std::int32_t cible = genre == TCharge_plaque::zone ? s.elements->Element(e)->zone : e;
    auto* c = TCharge_plaque::Create_surfacique(genre, p, cible);
    if (Cas->Ajouter(c) > 0) c->Dessiner(s, dessin, nullptr);
  }
}

// Asks for targets again and again while loads of the kind remain, and removes those that match
// each answer.
void TMenu_charges_plaque::Supprimer_charges(std::int32_t genre) {
  using C = TCharge_plaque;
  const TStructure_plane& s = *Fenetre->Structure;
  TFenetre_dessin& dessin = *Fenetre->Dessin;
  // Erases and deletes, from the last, every load of the kind that passes.
  auto enlever = [&](auto&& choisie) {
    // Going down keeps the indices still to visit valid when a load is taken out of the list.
    for (std::int32_t i = Cas->nombre; i >= 1; --i) {
      const C& c = *Cas->Charge(i);
      if (c.genre != genre || !choisie(c)) continue;
      // Erasing comes first, since c refers to the load that the next call removes.
      c.Effacer(s, dessin);
      Cas->Supprimer(i);
    }
  };
  // Whole plate loads have no target to pick, so they all go at once.
  if (genre == C::plaque) {
    enlever([](const C&) { return true; });
    return;
  }
  while (Cas->Nombre_du_type(genre) > 0) {
    if (genre == C::zone || genre == C::element) {
      s.elements->Afficher_numeros(dessin);
      Fenetre->Invite = Message_numero(genre == C::zone ? 722 : 709);
      const std::int32_t e = s.elements->Designer_element(*Fenetre);
      if (e < 1) break;
      // The target is worked out as in Ajouter_surfaciques, so that it compares with the stored
      // cible.
      const std::int32_t cible = genre == C::zone ? s.elements->Element(e)->zone : e;
      enlever([&](const C& c) { return c.cible == cible; });
    } else if (genre == C::nodale) {
      Fenetre->Invite = Message_numero(707);
      const std::int32_t n = s.noeuds->Designer(*Fenetre);
      if (n < 1) break;
      enlever([&](const C& c) { return c.cible == n; });
    } else {
      Fenetre->Invite = Message_numero(721);
      std::unique_ptr<TEntiers> chaine = s.limites_des_zones->Designer_limite(*Fenetre);
      if (!chaine || Erreur_globale) break;
      Pour_chaque_cote(*chaine, s.degre != 1, [&](std::int32_t a, std::int32_t b, std::int32_t) {
        // A line load is recognised by its first two nodes in chain order; the third node of a
        // quadratic side is not compared.
        enlever([&](const C& c) { return c.cible == a && c.noeud_2 == b; });
      });
    }
  }
}
