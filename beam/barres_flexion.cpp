// The beam program's bars, palettes and their pictures.

#include "beam/barres_flexion.h"

#include "beam/fenetre_poutre_flexion.h"
#include "foundation/outils_graphiques.h"
#include "foundation/textes.h"
#include "foundation/utilitaires.h"
#include "shell/icones_flexion.h"
#include "beam/commandes_flexion.h"

// ---------------------------------------------------------------- pictures

void TBitmaps_flexion::Remplir_classe(WNDCLASSA& classe) {
  // The base class fills the structure first, so the brush set below replaces its background and
  // the other fields stay as the base left them.
  TFenetre_bitmaps::Remplir_classe(classe);
  if (Outils_graphiques) {
    const std::int32_t c = Outils_graphiques->couleur_bouton;
    // The index is checked against the table before it is used, and a null brush is refused as
    // well. If a test fails, the class keeps the background chosen by the base.
    if (c >= 0 && c < nombre_couleurs && Outils_graphiques->pinceaux[c])
      classe.hbrBackground = Outils_graphiques->pinceaux[c];
  }
}

// Draws four upright stripes side by side and a diagonal across them. Stripe i runs from (1 +
// i)w/6 to (2 + i)w/6, so with w = 24 stripe 0 covers 4 to 8 and stripe 3 covers 16 to 20. The
// line comes last because the stripes would cover it.
void TBitmaps_barre_horizontale_flexion::Icone_contraintes() {
  if (!DC_memoire) return;
  const double w = Largeur_case();
  const std::int32_t couleurs[4] = {13, 10, 14, 12};
  for (int i = 0; i < 4; ++i)
    Rectangle_plein(DC_memoire, couleurs[i], couleurs[i], (1 + i) * w / 6, 0.2 * w, (2 + i) * w / 6, 0.8 * w);
  Trait(DC_memoire, 151, w / 6, 0.2 * w, 5 * w / 6, 0.8 * w);
}

// Draws the 19 cells in the order of their numbers. Those numbers are the second argument of
// Ajouter_bouton in the bar's constructor, so moving a picture here means changing it there too.
// Choisir_case has to come before the icon call, since it selects the cell to be drawn.
void TBitmaps_barre_horizontale_flexion::Dessiner_images() {
  // The first six icons take no argument and fill consecutive cells, so a table of member pointers
  // serves them: entry i goes to cell i + 1. The icons after them take arguments or belong to
  // other classes and are called one by one.
  void (TFenetre_bitmaps::*simples[6])() = {&TFenetre_bitmaps::Icone_nouveau,     &TFenetre_bitmaps::Icone_ouvrir,
                                            &TFenetre_bitmaps::Icone_enregistrer, &TFenetre_bitmaps::Icone_imprimer,
                                            &TFenetre_bitmaps::Icone_editions,    &TFenetre_bitmaps::Icone_redessiner};
  for (int i = 0; i < 6; ++i) {
    Choisir_case(i + 1);
    (this->*simples[i])();
  }
  Choisir_case(7);
  Icone_loupe(1);
  Choisir_case(8);
  Icone_loupe(4);
  Choisir_case(9);
  Icone_calcul_statique();
  Choisir_case(10);
  Icone_rotation(*this);
  Choisir_case(11);
  Icone_charges_7();
  Choisir_case(12);
  Icone_moment_flechissant();
  Choisir_case(13);
  Icone_contrainte('S');
  Choisir_case(14);
  Icone_contrainte('I');
  Choisir_case(15);
  Icone_contrainte('\0');
  Choisir_case(16);
  Icone_contraintes();
  Choisir_case(17);
  Icone_unites();
  Choisir_case(18);
  Icone_flexion_13();
  Choisir_case(19);
  Icone_valeur(*this);
}

// A wide band in colour 14 is painted first and a narrower one in colour 10 over it, from 0.22w to
// 0.28w inside 0.15w to 0.35w. The mark then stops at 0.38w, just short of the band.
void TBitmaps_barre_verticale_flexion::Icone_noeud() {
  if (!DC_memoire) return;
  const double w = Largeur_case();
  Rectangle_plein(DC_memoire, 14, 14, 0.05 * w, 0.15 * w, 0.95 * w, 0.35 * w);
  Rectangle_plein(DC_memoire, 10, 10, 0.05 * w, 0.22 * w, 0.95 * w, 0.28 * w);
  Cote_simple(DC_memoire, 151, 0.5 * w, 0.95 * w, 0.5 * w, 0.38 * w);
}

// Cells 1 to 6 follow the picture numbers that TBarre_verticale_flexion gives its buttons, so the
// two lists must change together.
void TBitmaps_barre_verticale_flexion::Dessiner_images() {
  Choisir_case(1);
  Icone_noeud();
  Choisir_case(2);
  Icone_materiaux();
  Choisir_case(3);
  Icone_bibliotheque_flexion(*this);
  Choisir_case(4);
  Icone_section_i_dissymetrique(*this);
  Choisir_case(5);
  Icone_liaisons();
  Choisir_case(6);
  Icone_charges();
}

namespace {

// Pictures of the supports palette. Button b is added with picture b, so cell b must show the
// support whose code stands at codes_liaisons[b - 1].
class TBitmaps_liaisons_flexion : public TBitmaps_flexion {
 public:
  explicit TBitmaps_liaisons_flexion(TWindowsObject* barre) : TBitmaps_flexion(barre, 11) {}
  void Dessiner_images() override {
    Choisir_case(1);
    Icone_liaisons_encastrement(*this);
    Choisir_case(2);
    Icone_liaisons_3();
    Choisir_case(3);
    Icone_liaisons_rotation(*this);
    Choisir_case(4);
    Icone_liaisons_deplacement(*this, true);
    Choisir_case(5);
    Icone_liaisons_rotation_imposee(*this);
    Choisir_case(6);
    Icone_ressort(*this, true);
    Choisir_case(7);
    Icone_ressort_rotation(*this);
    Choisir_case(8);
    // This cell draws straight on DC_memoire instead of calling an icon method, hence the test
    // here. The two bars meet at the centre of the cell, and the circle is painted last to cover
    // their joint.
    if (DC_memoire) {
      const double w = Largeur_case();
      Quadrilatere_contour(DC_memoire, 14, 14, 0.05 * w, 0.3 * w, 0.5 * w, 0.5 * w, 0.08 * w);
      Quadrilatere_contour(DC_memoire, 14, 14, 0.5 * w, 0.5 * w, 0.95 * w, 0.3 * w, 0.08 * w);
      Cercle(DC_memoire, 10, 10, 0.5 * w, 0.5 * w, 0.2 * w);
    }
    Choisir_case(9);
    Icone_bascule_2();
  }
};

// Pictures of the loads palette: cells 1 to 4 match the load buttons, and the pictures of the mode
// buttons start at cell 5.
class TBitmaps_charges_flexion : public TBitmaps_flexion {
 public:
  explicit TBitmaps_charges_flexion(TWindowsObject* barre) : TBitmaps_flexion(barre, 8) {}
  void Dessiner_images() override {
    Choisir_case(1);
    Icone_force_moment(*this);
    Choisir_case(2);
    Icone_charge_uniforme(*this, true);
    Choisir_case(3);
    Icone_charge_trapeze(*this, true);
    Choisir_case(4);
    Icone_charges_6();
    Dessiner_icones_bascule(5);
  }
};

// Pictures of the sections palette. Cell i + 1 belongs to genres_sections[i], and cell 13 to the
// help button. Hollow shapes are made by painting the full outline and then its inside in the
// colour fond, so the outer shape must come first.
class TBitmaps_sections : public TBitmaps_flexion {
 public:
  explicit TBitmaps_sections(TWindowsObject* barre) : TBitmaps_flexion(barre, 13) {}
  void Dessiner_images() override {
    if (!DC_memoire) return;
    const double w = Largeur_case();
    const double c = 0.5 * w;
    // Square centred in the cell, with d its half side as a fraction of the width: d = 0.3 and w =
    // 20 give 4 to 16.
    auto carre = [&](std::int32_t couleur, double d) {
      Rectangle_plein(DC_memoire, couleur, couleur, c - d * w, c - d * w, c + d * w, c + d * w);
    };
    // Same idea for a rectangle, with half width a and half height b.
    auto rect = [&](std::int32_t couleur, double a, double b) {
      Rectangle_plein(DC_memoire, couleur, couleur, c - a * w, c - b * w, c + a * w, c + b * w);
    };
    const std::int32_t fond = 7;
    Choisir_case(1);
    Cercle(DC_memoire, 14, 14, c, c, 0.35 * w);
    Choisir_case(2);
    Cercle(DC_memoire, 14, 14, c, c, 0.38 * w);
    Cercle(DC_memoire, fond, fond, c, c, 0.27 * w);
    Choisir_case(3);
    carre(14, 0.3);
    Choisir_case(4);
    // The two half sides differ by 0.1, which leaves a wall of 0.1w on the four sides.
    carre(14, 0.35);
    carre(fond, 0.25);
    Choisir_case(5);
    rect(14, 0.4, 0.25);
    Choisir_case(6);
    rect(14, 0.4, 0.25);
    rect(fond, 0.3, 0.15);
    Choisir_case(7);
    Icone_section_i(*this);
    Choisir_case(8);
    Icone_section_i_dissymetrique(*this);
    Choisir_case(9);
    {
      // Outline of a T, as fractions of the cell width: the flange lies between 0.76 and 0.9 and
      // the web between 0.44 and 0.56. The points go round the shape in order, as a polygon needs.
      const double xs[8] = {0.1, 0.9, 0.9, 0.56, 0.56, 0.44, 0.44, 0.1};
      const double ys[8] = {0.9, 0.9, 0.76, 0.76, 0.1, 0.1, 0.76, 0.76};
      double px[8], py[8];
      for (int i = 0; i < 8; ++i) px[i] = xs[i] * w, py[i] = ys[i] * w;
      Polygone_plein(DC_memoire, 14, 14, 8, px, py);
    }
    Choisir_case(10);
    {
      // Outline of a U, walked in the same way: the web lies between 0.1 and 0.25, and the legs
      // are 0.15 wide.
      const double xs[8] = {0.15, 0.85, 0.85, 0.7, 0.7, 0.3, 0.3, 0.15};
      const double ys[8] = {0.1, 0.1, 0.9, 0.9, 0.25, 0.25, 0.9, 0.9};
      double px[8], py[8];
      for (int i = 0; i < 8; ++i) px[i] = xs[i] * w, py[i] = ys[i] * w;
      Polygone_plein(DC_memoire, 14, 14, 8, px, py);
    }
    Choisir_case(11);
    rect(10, 0.35, 0.3);
    Choisir_case(12);
    Icone_sections_flexion(*this);
    Choisir_case(13);
    Icone_flexion_13();
  }
};

}  // namespace

// ---------------------------------------------------------------- main bars

TBarre_horizontale_flexion::TBarre_horizontale_flexion(TFenetre_poutre_flexion* f)
    : TBarre_outils_kelm(f, 1, 30), fenetre(f) {
  // The first entry spells out std::pair so that the element type of the list can be deduced; the
  // bare braces after it are converted to that type. Each pair holds a command and its picture
  // number.
  for (auto [c, i] :
       {std::pair{cmd_nouveau, 1}, {cmd_ouvrir, 2}, {cmd_enregistrer, 3}, {cmd_imprimer, 4}, {cmd_rapport, 5}})
    Ajouter_bouton(c, i);
  Ajouter_separateur();
  for (auto [c, i] : {std::pair{cmd_redessiner, 6}, {cmd_zoom_fenetre, 7}, {cmd_vue_initiale, 8}}) Ajouter_bouton(c, i);
  Ajouter_separateurs(2);
  // The last button of this group takes picture 19, because 17 and 18 belong to the units and help
  // buttons further on. The order on the bar therefore differs from the order of the cells.
  for (auto [c, i] : {std::pair{cmd_fleche, 9},
                      {cmd_rotation, 10},
                      {cmd_effort_tranchant, 11},
                      {cmd_moment_flechissant, 12},
                      {cmd_contrainte_fibre_superieure, 13},
                      {cmd_contrainte_fibre_inferieure, 14},
                      {cmd_contrainte_normale, 15},
                      {cmd_vue_contraintes, 16},
                      {cmd_valeur_en_abscisse, 19}})
    Ajouter_bouton(c, i);
  Ajouter_separateurs(2);
  Ajouter_bouton(cmd_unites, 17);
  Ajouter_separateur();
  Ajouter_bouton(cmd_aide_contextuelle, 18);
  Source_images = new TBitmaps_barre_horizontale_flexion(this);
}

// Derives the state of the buttons from the counts in the model. New, open, units and help are not
// touched, so they do not depend on the model.
void TBarre_horizontale_flexion::Actualiser() {
  const TPoutre_droite& p = *fenetre->poutre;
  const bool noeuds = p.noeuds.nombre > 0;
  for (std::int32_t c :
       {cmd_enregistrer, cmd_imprimer, cmd_rapport, cmd_redessiner, cmd_zoom_fenetre, cmd_vue_initiale})
    Activer(c, noeuds);
  // A result needs nodes, supports and sections, but no load. With two nodes, two supports and no
  // section, saving and printing are enabled while the result views stay disabled.
  const bool resultats = noeuds && p.liaisons.nombre > 0 && p.sections.nombre > 0;
  for (std::int32_t c :
       {cmd_fleche, cmd_rotation, cmd_effort_tranchant, cmd_moment_flechissant, cmd_contrainte_fibre_superieure,
        cmd_contrainte_fibre_inferieure, cmd_contrainte_normale, cmd_vue_contraintes, cmd_valeur_en_abscisse})
    Activer(c, resultats);
}

// The two numbers are those of the horizontal bar swapped, 30 and 1 instead of 1 and 30.
TBarre_verticale_flexion::TBarre_verticale_flexion(TFenetre_poutre_flexion* f)
    : TBarre_outils_kelm(f, 30, 1), fenetre(f) {
  identificateur = 103;
  for (auto [c, i] : {std::pair{cmd_noeud_en_abscisse, 1},
                      {cmd_materiau, 2},
                      {cmd_bibliotheque_materiaux, 3},
                      {cmd_sections, 4},
                      {cmd_liaisons, 5},
                      {cmd_charges, 6}})
    Ajouter_bouton(c, i);
  Source_images = new TBitmaps_barre_verticale_flexion(this);
}

// Without nodes the whole bar is disabled, the material buttons included.
void TBarre_verticale_flexion::Actualiser() {
  if (fenetre->poutre->noeuds.nombre > 0) Activer_tous();
  else Desactiver_tous();
}

// ---------------------------------------------------------------- supports palette

namespace {

// Support code of each button, at index button - 1: button 1 gives 31 and button 8 gives 50. The
// final 0 is a filler for button 9, which deletes and never looks up a code.
constexpr std::int32_t codes_liaisons[9] = {31, 2, 6, 12, 16, 22, 26, 50, 0};
// Tooltip message numbers under the same index; buttons 6 and 7 share one text.
constexpr std::int32_t bulles_liaisons[9] = {1577, 1593, 1211, 1208, 1209, 1574, 1574, 1591, 332};

}  // namespace

TMenu_liaisons_flexion::TMenu_liaisons_flexion(TFenetre_poutre_flexion* f)
    : TFenetre_outils(f, Message_numero(1588)), fenetre(f) {
  Barre = new TBarre_outils_kelm(this, 1, 18);
  for (std::int32_t b = 1; b <= 9; ++b) {
    // The gaps split the buttons into the groups 1 to 3, 4 to 5, 6 to 7, then 8 and 9 alone.
    if (b == 4 || b == 6 || b == 8 || b == 9) Barre->Ajouter_separateurs(2);
    Barre->Ajouter_bouton(b, b);
  }
  Barre->Source_images = new TBitmaps_liaisons_flexion(Barre);
}

std::string TMenu_liaisons_flexion::Texte_bulle(std::int32_t identifiant) const {
  if (identifiant >= 1 && identifiant <= 9) return Message_numero(bulles_liaisons[identifiant - 1]);
  return TFenetre_outils::Texte_bulle(identifiant);
}

// Runs one button from start to end: the results are dropped, the user picks nodes until he stops,
// then the supports are normalised and the view refreshed. The calls to the window return when the
// picking is over, so what follows them sees the changed model.
void TMenu_liaisons_flexion::Executer_commande(std::int32_t commande) {
  if (commande < 1 || commande > 9) return;
  fenetre->Effacer_resultats();
  if (commande <= 8) {
    const std::int32_t code = codes_liaisons[commande - 1];
    // Written before Ajouter_liaisons because that call holds control during the whole picking.
    fenetre->Ecrire_message(Texte_appui_elastique(Lettres_axes(12), static_cast<std::uint8_t>(code)));
    fenetre->Ajouter_liaisons(code);
  } else {
    fenetre->Supprimer_liaisons();
  }
  // Ajouter_liaisons normalises at its own end, but Supprimer_liaisons does not, so this call
  // covers deletions.
  fenetre->poutre->liaisons.Normaliser();
  fenetre->Rafraichir();
  if (fenetre->Barre_d_etat) fenetre->Barre_d_etat->Effacer();
  Activer_boutons();
}

// May be called before the bar has a window, hence the test on the handle. Deleting is enabled
// only while a support exists.
void TMenu_liaisons_flexion::Activer_boutons() {
  if (Barre && Barre->handle) Barre->Activer(9, fenetre->poutre->liaisons.nombre > 0);
}

// ---------------------------------------------------------------- loads palette

TMenu_charges_flexion::TMenu_charges_flexion(TFenetre_poutre_flexion* f)
    : TFenetre_outils(f, Message_numero(338)), fenetre(f) {
  Barre = new TBarre_outils_kelm(this, 1, 10);
  // The button number doubles as the load kind that Ajouter_charges and Supprimer_charges switch
  // on.
  for (std::int32_t b = 1; b <= 4; ++b) Barre->Ajouter_bouton(b, b);
  Barre->Ajouter_boutons_mode();
  Barre->Source_images = new TBitmaps_charges_flexion(Barre);
}

std::string TMenu_charges_flexion::Texte_bulle(std::int32_t identifiant) const {
  static constexpr std::int32_t bulles[4] = {862, 853, 854, 859};
  if (identifiant >= 1 && identifiant <= 4) return Message_numero(bulles[identifiant - 1]);
  if (identifiant == TBarre_outils_kelm::mode_3000) return Message_numero(331);
  if (identifiant == TBarre_outils_kelm::mode_3002) return Message_numero(332);
  return TFenetre_outils::Texte_bulle(identifiant);
}

// The same four buttons add or remove loads according to Mode_3002. The mode buttons have numbers
// outside 1 to 4 and are ignored here.
void TMenu_charges_flexion::Executer_commande(std::int32_t commande) {
  if (commande < 1 || commande > 4) return;
  fenetre->Effacer_resultats();
  if (Mode_3002) fenetre->Supprimer_charges(commande);
  else fenetre->Ajouter_charges(commande);
  fenetre->Document_modifie();
  if (fenetre->Barre_d_etat) fenetre->Barre_d_etat->Effacer();
  // Once Vide reports that no load is left, there is nothing more to delete, so the palette leaves
  // the deletion mode and its buttons are updated to match.
  if (fenetre->poutre->charges.Vide() && Mode_3002) {
    Mode_3002 = false;
    Actualiser_boutons_mode(true);
  }
}

// ---------------------------------------------------------------- sections palette

namespace {

// Section kind of each button, with index + 1 as its picture: kind 20 at index 10 shows picture
// 11. The number 13 is not a kind, which leaves it free for the help button.
constexpr std::int32_t genres_sections[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20, 21};

}  // namespace

TMenu_sections_flexion::TMenu_sections_flexion(TFenetre_poutre_flexion* f)
    : TFenetre_outils(f, Message_numero(341)), fenetre(f) {
  Barre = new TBarre_outils_kelm(this, 2, 8);
  for (std::int32_t i = 0; i < 12; ++i) {
    if (genres_sections[i] == 20 || genres_sections[i] == 21) Barre->Ajouter_separateur();
    // The kind itself is the button's identifier, so Executer_commande can pass it on without a
    // table.
    Barre->Ajouter_bouton(genres_sections[i], i + 1);
  }
  Barre->Ajouter_separateur();
  Barre->Ajouter_bouton(13, 13);
  Barre->Source_images = new TBitmaps_sections(Barre);
}

// Kinds 1 to 10 take the title held by TSection, while 20 and 21 have messages of their own. Other
// identifiers, 13 included, go to the base class.
std::string TMenu_sections_flexion::Texte_bulle(std::int32_t identifiant) const {
  if (identifiant >= 1 && identifiant <= 10) return Message_numero(TSection::Message_titre(identifiant));
  if (identifiant == 20) return Message_numero(1114);
  if (identifiant == 21) return Message_numero(459);
  return TFenetre_outils::Texte_bulle(identifiant);
}

void TMenu_sections_flexion::Executer_commande(std::int32_t commande) {
  // Help is handled first, since any other number is passed to Nouvelle_section as a section kind.
  if (commande == 13) {
    fenetre->Aide(Fichier_aide_programme(), 130);
    return;
  }
  fenetre->Nouvelle_section(commande);
}
