// The menu of the geometry editor in its five states with its enabling
// rules, the two toolbars and their pictures, the element-count field and
// the status bar.

#include "plane/modeller/fenetre_dao.h"

#include "plane/modeller/courbes.h"
#include "plane/modeller/geometrie.h"

#include "foundation/outils_graphiques.h"
#include "foundation/textes.h"
#include "foundation/unites.h"
#include "foundation/validateurs.h"
#include "model/maillage/elements_maillage.h"
#include "model/maillage/maillage.h"
#include "model/maillage/noeuds_maillage.h"
#include "plane/modeller/commandes_dao.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

// ---------------------------------------------------------------- menu

TMenu_geometrie::TMenu_geometrie(TFenetre_dao* fenetre_) : TMenu(fenetre_, vide), fenetre(fenetre_) {
  // Changer does nothing when the state stays the same, so the first menu, for the empty state,
  // has to be built here.
  Construire(vide);
}

namespace {

void Ajouter_importation(HMENU menu) {
  HMENU importation = CreatePopupMenu();
  TMenu::Ajouter(importation, cmd_dao_importer_iges, "IGES");
  TMenu::Ajouter(importation, cmd_dao_importer_iges_unix, "IGES (UNIX)");
  TMenu::Ajouter(importation, cmd_dao_importer_dxf, "DXF (AUTOCAD)");
  TMenu::Ajouter_sous_menu(menu, importation, 412);
}

// Each pair is a command and the number of its message; a command of 0 stands for a separator, so
// {0, 0} draws a line.
void Ajouter_liste(HMENU menu, std::initializer_list<std::pair<std::int32_t, std::int32_t>> items) {
  for (auto [c, n] : items) {
    if (c == 0) TMenu::Ajouter_separateur(menu);
    else TMenu::Ajouter_message(menu, c, n);
  }
}

}  // namespace

// The file menu without saving, printing or exporting, shared by the empty state and the
// construction state.
void TMenu_geometrie::Menu_fichier_court() {
  HMENU fichier = CreatePopupMenu();
  Ajouter_liste(fichier, {{cmd_nouveau, 363}, {cmd_ouvrir, 410}, {cmd_dao_bibliotheque_formes, 411}});
  Ajouter_importation(fichier);
  Ajouter_separateur(fichier);
  Ajouter_message(fichier, cmd_fermer, 336);
  Ajouter_sous_menu(handle, fichier, 409);
}

void TMenu_geometrie::Menu_aide(bool maillage) {
  HMENU aide = CreatePopupMenu();
  Ajouter(aide, cmd_aide_contextuelle, Texte(452) + "\tF1");
  Ajouter_separateur(aide);
  // The choice between the last two lists reads etat, not the argument given to Construire, so
  // etat must already hold the state being built when this runs.
  if (maillage)
    Ajouter_liste(aide, {{cmd_aide_elasticite, 453}, {cmd_informations_systeme, 454}, {cmd_dao_limites, 456}});
  else if (etat == vide) Ajouter_liste(aide, {{cmd_dao_parametres_affichage, 542}, {cmd_dao_limites, 456}});
  else
    Ajouter_liste(aide, {{cmd_dao_parametres_affichage, 542}, {cmd_informations_systeme, 454}, {cmd_dao_limites, 456}});
  Ajouter_sous_menu(handle, aide, maillage ? 452 : 458);
}

void TMenu_geometrie::Menu_construction() {
  Menu_fichier_court();
  Ajouter_liste(
      handle, {{cmd_dao_droite_horizontale, 543}, {cmd_dao_droite_verticale, 544}, {cmd_dao_supprimer_segments, 545}});
  HMENU trait = CreatePopupMenu();
  // Here 429 is a command number, the first of its pair, and Actualiser enables it by the same
  // number. In Menu_maillage the 429 beside cmd_dao_chercher_noeud is a message number and has
  // nothing to do with it.
  Ajouter_liste(trait, {{cmd_dao_style_trait, 532}, {429, 533}});
  Ajouter_sous_menu(handle, trait, 546);
  Ajouter_liste(handle, {{cmd_dao_construction, 528}, {cmd_dao_decouper_vue, 547}});
}

void TMenu_geometrie::Menu_edition() {
  HMENU fichier = CreatePopupMenu();
  Ajouter_liste(fichier, {{cmd_nouveau, 363}, {cmd_ouvrir, 410}, {cmd_dao_bibliotheque_formes, 411}});
  Ajouter_importation(fichier);
  Ajouter_liste(fichier, {{0, 0}, {cmd_enregistrer, 413}, {0, 0}, {cmd_imprimer, 416}, {0, 0}});
  Ajouter_exportation(fichier);
  Ajouter_liste(fichier, {{cmd_afficher_emf, 324}, {0, 0}, {cmd_fermer, 336}});
  // The file menu must be attached first: Actualiser greys it by its position, 0, because a
  // submenu has no command number to go by.
  Ajouter_sous_menu(handle, fichier, 409);

  HMENU vue = CreatePopupMenu();
  Ajouter_touches(vue, false);
  Ajouter_liste(vue, {{0, 0}, {cmd_dao_dessiner_points, 345}, {cmd_dao_sens_frontieres, 527}});
  Ajouter_sous_menu(handle, vue, 420);

  HMENU dessin = CreatePopupMenu();
  Ajouter_liste(dessin, {{cmd_dao_construction, 528},
                         {cmd_dao_accrochage, 529},
                         {cmd_dao_mesurer, 530},
                         {cmd_dao_vue_rectangle, 531},
                         {cmd_dao_style_trait, 532},
                         {429, 533},
                         {0, 0},
                         {cmd_dao_reconstruire, 534},
                         {0, 0},
                         {cmd_dao_palette_points, 345},
                         {cmd_dao_palette_segments, 346},
                         {cmd_dao_palette_droites, 349},
                         {cmd_dao_palette_arcs, 347},
                         {cmd_dao_palette_cercles, 348},
                         {cmd_dao_palette_raccordements, 350},
                         {cmd_dao_transformations, 360},
                         {cmd_dao_points_a_mailler, 535},
                         {0, 0},
                         {427, 536},
                         {428, 537},
                         {cmd_dao_retirer_points_a_mailler, 538}});
  Ajouter_sous_menu(handle, dessin, 438);
  Ajouter_liste(handle, {{cmd_dao_proprietes_surface, 539},
                         {cmd_dao_maillage_libre, 540},
                         {cmd_dao_maillage_blocs, 541},
                         {cmd_unites, 214}});
  Menu_aide(false);
}

// Serves both meshing states, which differ only in the entry between the view menu and the return
// to the geometry. File and view have to stay at positions 0 and 1, which Actualiser addresses by
// number.
void TMenu_geometrie::Menu_maillage() {
  HMENU fichier = CreatePopupMenu();
  Ajouter_liste(fichier, {{cmd_nouveau, 363}, {cmd_ouvrir, 410}, {cmd_dao_bibliotheque_formes, 411}});
  Ajouter_importation(fichier);
  Ajouter_liste(fichier,
                {{0, 0}, {cmd_enregistrer, 413}, {cmd_dao_exporter_femap, 323}, {0, 0}, {cmd_imprimer, 416}, {0, 0}});
  Ajouter_exportation(fichier);
  Ajouter_liste(fichier, {{0, 0},
                          {cmd_dao_vers_elasticite, 548},
                          {cmd_dao_vers_section, 549},
                          {cmd_dao_vers_plaque, 550},
                          {0, 0},
                          {cmd_fermer, 336}});
  Ajouter_sous_menu(handle, fichier, 409);

  HMENU vue = CreatePopupMenu();
  Ajouter_touches(vue, false);
  Ajouter_liste(vue, {{0, 0},
                      {cmd_dao_vue_limites_zones, 558},
                      {cmd_dao_vue_noeuds_contour, 495},
                      {0, 0},
                      {cmd_vue_elements, 432},
                      {cmd_vue_elements_reduits, 496},
                      {cmd_vue_contours_elements, 497},
                      {cmd_vue_elements_remplis, 498},
                      {0, 0},
                      {cmd_vue_carte_qualite, 499},
                      {cmd_vue_carte_jacobiens, 500},
                      {cmd_vue_carte_noeuds_milieux, 501},
                      {0, 0},
                      {cmd_vue_tous_numeros, 428},
                      {cmd_dao_chercher_noeud, 429},
                      {cmd_vue_numeros_noeuds, 354},
                      {cmd_dao_chercher_element, 551},
                      {cmd_vue_numeros_elements, 552}});
  Ajouter_sous_menu(handle, vue, 420);
  // Free meshing gets a submenu with its parameters, size coefficient and statistics; block
  // meshing gets a single command directly on the bar. This too depends on etat being up to date.
  if (etat == maillage_libre) {
    HMENU maillage = CreatePopupMenu();
    Ajouter_liste(maillage, {{cmd_dao_parametres_maillage, 440},
                             {cmd_dao_coefficient_taille, 560},
                             {0, 0},
                             {cmd_dao_statistiques_maillage, 1781}});
    Ajouter_sous_menu(handle, maillage, 438);
  } else {
    Ajouter_message(handle, cmd_dao_palette_blocs, 1774);
  }
  Ajouter_message(handle, cmd_dao_retour_geometrie, 5601);
  Menu_aide(true);
}

// Appends to the menu in handle without emptying it, so it must be called on a fresh menu. Any
// state not listed gets the menu of the empty state.
void TMenu_geometrie::Construire(std::int32_t s) {
  switch (s) {
    case edition: Menu_edition(); break;
    case maillage_libre:
    case maillage_blocs: Menu_maillage(); break;
    case construction: Menu_construction(); break;
    default:
      Menu_fichier_court();
      Ajouter_message(handle, cmd_unites, 214);
      Menu_aide(false);
      break;
  }
}

void TMenu_geometrie::Changer(std::int32_t nouvel_etat) {
  if (nouvel_etat == etat) return;
  // The base class changes state first, then the window takes over the menu's handle. The entries
  // are added before Attacher, and enabling comes last because it acts on entries that must
  // already exist.
  TMenu::Changer(nouvel_etat);
  fenetre->handle_menu = handle;
  Construire(nouvel_etat);
  Attacher();
  fenetre->Actualiser_commandes();
  // The element-count field is shown in this state only, so the focus is moved once the commands
  // have been brought up to date. The field may not exist yet, hence both tests.
  if (nouvel_etat == maillage_libre && fenetre->Edit_maillage && fenetre->Edit_maillage->handle)
    SetFocus(fenetre->Edit_maillage->handle);
}

void TMenu_geometrie::Actualiser() {
  TMenu::Actualiser();
  const TGeometrie& g = *fenetre->Geometrie;
  const TMaillage& m = *fenetre->Maillage;
  const std::int32_t points = g.points->nombre, courbes = g.courbes->nombre;
  if (etat == edition) {
    Activer(cmd_dao_supprimer_segments_designes, g.courbes->Nombre_segments() > 0);
    Activer(cmd_dao_supprimer_arcs, g.courbes->Nombre_arcs() > 0);
    // Addressed by position: entry 0 is the file menu in this state. Putting another menu before
    // it would grey the wrong one.
    EnableMenuItem(handle, 0, MF_BYPOSITION | (points > 0 ? MF_ENABLED : MF_GRAYED));
    for (std::int32_t c : {cmd_dao_construction, cmd_dao_vue_rectangle, cmd_dao_mesurer, cmd_dao_dessiner_points,
                           cmd_dao_reconstruire, cmd_dao_points_a_mailler})
      Activer(c, points > 0);
    Cocher(cmd_dao_accrochage, g.legende);
    Activer(cmd_dao_retirer_points_a_mailler, g.points->Nombre_noeuds_isoles() > 0);
    // These need at least one curve; a drawing made of points alone leaves them grey.
    for (std::int32_t c : {cmd_enregistrer, cmd_dao_transformations, cmd_dao_maillage_libre, cmd_dao_proprietes_surface,
                           cmd_dao_sens_frontieres, 429, cmd_imprimer, cmd_exporter_hpgl, cmd_exporter_hpgl2,
                           cmd_exporter_wmf, cmd_exporter_postscript})
      Activer(c, courbes > 0);
    // A fillet joins two curves and a block mesh asks for three: with exactly two curves the first
    // command is enabled and the second stays grey.
    Activer(cmd_dao_palette_raccordements, courbes >= 2);
    Activer(cmd_dao_maillage_blocs, courbes >= 3);
  } else if (etat == maillage_libre || etat == maillage_blocs) {
    const std::int32_t n = m.elements->nombre;
    for (std::int32_t c :
         {cmd_vue_elements, cmd_vue_contours_elements, cmd_vue_elements_reduits, cmd_vue_elements_remplis,
          cmd_dao_chercher_element, cmd_vue_numeros_elements, cmd_vue_tous_numeros, cmd_dao_chercher_noeud,
          cmd_vue_numeros_noeuds, cmd_vue_carte_qualite, cmd_vue_carte_jacobiens, cmd_vue_carte_noeuds_milieux,
          cmd_dao_vers_plaque, cmd_dao_statistiques_maillage, cmd_dao_vers_elasticite, cmd_dao_vers_section})
      Activer(c, n > 0);
    // Narrows two commands that the loop above has just enabled, so it must follow that loop. The
    // type is read from the first element and taken for the whole mesh: type 11 gives the map of
    // mid-side nodes but not the passage to a plate, type 10 the reverse.
    if (n > 0) {
      const std::int32_t type = m.elements->Element(1)->type_element;
      Activer(cmd_vue_carte_noeuds_milieux, type == 11 || type == 13 || type == 14);
      Activer(cmd_dao_vers_plaque, type == 10 || type == 12);
    }
    for (std::int32_t c : {cmd_enregistrer, cmd_imprimer}) Activer(c, courbes > 0);
    // Positions 0 and 1 are the file and view menus, as Menu_maillage attaches them.
    for (UINT p : {0u, 1u}) EnableMenuItem(handle, p, MF_BYPOSITION | (courbes > 0 ? MF_ENABLED : MF_GRAYED));
  } else if (etat == construction) {
    // The construction state takes no account of points: both commands act on curves.
    for (std::int32_t c : {cmd_dao_supprimer_segments, 429}) Activer(c, courbes > 0);
  }
}

// ---------------------------------------------------------------- toolbars

TBarre_horizontale_dao::TBarre_horizontale_dao(TFenetre_dao* fenetre_)
    : TBarre_outils_kelm(fenetre_, 1, 30), fenetre(fenetre_) {
  // The second number of each button is the cell that Dessiner_images draws its picture in. Order
  // on the bar and order of the cells are independent: the units button comes before help but uses
  // cell 16 against 15.
  Source_images = new TBitmaps_barre_horizontale_dao(this);
  for (auto [c, i] :
       {std::pair{cmd_nouveau, 1}, {cmd_ouvrir, 2}, {cmd_enregistrer, 3}, {cmd_imprimer, 4}, {cmd_rapport, 5}})
    Ajouter_bouton(c, i);
  Ajouter_separateur();
  for (auto [c, i] : {std::pair{cmd_redessiner, 6},
                      {cmd_zoom_fenetre, 7},
                      {cmd_zoom_avant, 8},
                      {cmd_zoom_arriere, 9},
                      {cmd_vue_initiale, 10}})
    Ajouter_bouton(c, i);
  Ajouter_separateur();
  Ajouter_bouton(cmd_unites, 16);
  Ajouter_separateur();
  Ajouter_bouton(cmd_aide_contextuelle, 15);
  Ajouter_separateur();
  Ajouter_bouton(cmd_dao_coefficient_taille, 11);
  Ajouter_separateur();
  for (auto [c, i] :
       {std::pair{cmd_dao_mailler_tri3, 12}, {cmd_dao_mailler_tri6_deplaces, 13}, {cmd_dao_mailler_tri6, 14}})
    Ajouter_bouton(c, i);
  // Room for the element-count label and field under each other.
  const std::int32_t h =
      3 * (Outils_graphiques ? Outils_graphiques->hauteur_caractere_interface : ::Hauteur_caractere());
  // Only raises the height, so a bar that is already taller for its buttons keeps its own.
  if (hauteur_barre < h) hauteur_barre = h;
}

// The label has only the room between the last button and the bar's end on
// a narrow screen: no brackets, a narrow gap, and a box as wide as its text.
std::string TBarre_horizontale_dao::Texte_libelle() { return Couper(Message_numero(792) + " 1..3000", 30); }

// Both rectangles hang on the right edge of the button of command 480. Without a window or that
// button there is nothing to measure from; the result is then false and the rectangles are left
// untouched.
bool TBarre_horizontale_dao::Places_champs(RECT& libelle, RECT& champ) {
  RECT r{};
  if (!handle || !Rectangle_commande(480, r)) return false;
  const std::int32_t ch = Hauteur_caractere(), cw = Largeur_caractere();
  libelle = RECT{r.right + 2, r.top, r.right + 2 + Largeur_texte_controle(Texte_libelle()) + 2, r.top + ch + 2};
  // With a button ending at x = 500, top 2, and characters 16 high and 8 wide, the label runs from
  // 2 to 20 and the field from 22 to 42, between x = 502 and 566.
  champ = RECT{r.right + 2, r.top + ch + 4, r.right + 2 + 8 * cw, r.top + 2 * ch + 8};
  return true;
}

void TBarre_horizontale_dao::Ajuster(std::int32_t largeur_max, std::int32_t hauteur_max, std::int32_t plafond) {
  // The width kept free covers the wider of the label and the field, with their gap of 2 from the
  // button. For a text of 90 and characters of 8, it is max(94, 66) = 94.
  const std::int32_t place = std::max(Largeur_texte_controle(Texte_libelle()) + 4, 8 * Largeur_caractere() + 2);
  // The buttons get what remains: 600 less 94 is 506. A limit of zero or less is passed on as 0,
  // and a positive limit too small for the fields becomes 1, so that it is not confused with that
  // case.
  TBarre_outils_kelm::Ajuster(largeur_max > 0 ? std::max(1, largeur_max - place) : 0, hauteur_max, plafond);
  RECT l{}, c{};
  // The places are asked for only after the base class has laid out the buttons, since they follow
  // from a button's position.
  if (!Places_champs(l, c)) return;
  // The bar as high as the label and the field under it.
  hauteur_barre = std::max(hauteur_barre, static_cast<std::int32_t>(c.bottom) + 2);
  for (auto [w, r] : {std::pair<TWindowsObject*, RECT>{fenetre->Libelle_maillage, l}, {fenetre->Edit_maillage, c}})
    if (w && w->handle) MoveWindow(w->handle, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
}

// Follows the state of the menu. New, open, units and help are not touched here, so they stay as
// they are in every state.
void TBarre_horizontale_dao::Actualiser() {
  const std::int32_t etat = fenetre->Etat_menu();
  for (std::int32_t c : {cmd_enregistrer, cmd_imprimer, cmd_rapport, cmd_redessiner, cmd_zoom_fenetre, cmd_zoom_avant,
                         cmd_zoom_arriere, cmd_vue_initiale, 176})
    Activer(c, etat != TMenu_geometrie::vide);
  const bool libre = etat == TMenu_geometrie::maillage_libre;
  for (std::int32_t c :
       {cmd_dao_coefficient_taille, cmd_dao_mailler_tri3, cmd_dao_mailler_tri6_deplaces, cmd_dao_mailler_tri6})
    Activer(c, libre);
  // The label and the field are hidden outside free meshing instead of being greyed. Either may be
  // missing or not yet created.
  for (TWindowsObject* w :
       {static_cast<TWindowsObject*>(fenetre->Libelle_maillage), static_cast<TWindowsObject*>(fenetre->Edit_maillage)})
    if (w && w->handle) w->Montrer(libre ? SW_SHOW : SW_HIDE);
}

TBarre_verticale_dao::TBarre_verticale_dao(TFenetre_dao* fenetre_)
    : TBarre_outils_kelm(fenetre_, 30, 1), fenetre(fenetre_) {
  Source_images = new TBitmaps_barre_verticale_dao(this);
  // Relies on the command numbers from the point palette to the deletion of arcs being consecutive
  // and in the order of the pictures: the first gets cell 1, the next cell 2. Cells 9 to 12 are
  // given out by hand below, so a command inserted in this range shifts the pictures.
  for (std::int32_t c = cmd_dao_palette_points; c <= cmd_dao_supprimer_arcs; ++c)
    Ajouter_bouton(c, c - cmd_dao_palette_points + 1);
  for (auto [c, i] : {std::pair{cmd_dao_palette_styles, 11},
                      {cmd_dao_basculer_contour, 12},
                      {cmd_dao_points_a_mailler, 9},
                      {cmd_dao_retirer_points_a_mailler, 10}})
    Ajouter_bouton(c, i);
}

void TBarre_verticale_dao::Actualiser() {
  const std::int32_t etat = fenetre->Etat_menu();
  // In the construction state the buttons are left exactly as they were; in the other states
  // except editing they are all disabled.
  if (etat == TMenu_geometrie::construction) return;
  if (etat != TMenu_geometrie::edition) {
    Desactiver_tous();
    return;
  }
  const TGeometrie& g = *fenetre->Geometrie;
  // Everything is enabled first and the exceptions are taken back after it; the other way round,
  // the exceptions would be lost.
  Activer_tous();
  for (std::int32_t c : {cmd_dao_palette_raccordements, cmd_dao_palette_styles, cmd_dao_basculer_contour})
    Activer(c, g.courbes->nombre >= 2);
  Activer(cmd_dao_supprimer_segments_designes, g.courbes->Nombre_segments() > 0);
  Activer(cmd_dao_supprimer_arcs, g.courbes->Nombre_arcs() > 0);
  Activer(cmd_dao_points_a_mailler, g.points->nombre > 0);
  Activer(cmd_dao_retirer_points_a_mailler, g.points->Nombre_noeuds_isoles() > 0);
}

// Choisir_case selects the cell that the drawing calls after it fill, and its number is the one
// given to Ajouter_bouton. Sizes are fractions of the cell width w, so the pictures follow the
// size of the buttons.
void TBitmaps_barre_horizontale_dao::Dessiner_images() {
  if (!handle || !DC_memoire) return;
  const double w = Largeur_case();
  Choisir_case(1);
  Icone_nouveau();
  Choisir_case(2);
  Icone_ouvrir();
  Choisir_case(3);
  Icone_enregistrer();
  Choisir_case(4);
  Icone_imprimer();
  Choisir_case(5);
  Icone_editions();
  Choisir_case(6);
  Icone_redessiner();
  // The four magnifier pictures fill cells 7 to 10, in the order in which the constructor lists
  // the zoom commands and the initial view.
  for (std::int32_t k = 1; k <= 4; ++k) {
    Choisir_case(6 + k);
    Icone_loupe(k);
  }
  // A point with its mesh-size circle.
  Choisir_case(11);
  Cercle(DC_memoire, 14, 151, 0.5 * w, 0.5 * w, 0.3 * w);
  Carre_plein(DC_memoire, 12, 12, 0.5 * w, 0.5 * w, 0.08 * w);
  // The element shapes: a triangle, with mid-side nodes, moved ones.
  for (std::int32_t k = 0; k < 3; ++k) {
    Choisir_case(12 + k);
    Triangle_plein(DC_memoire, 14, 151, 0.15 * w, 0.2 * w, 0.85 * w, 0.2 * w, 0.5 * w, 0.85 * w);
    if (k == 0) continue;
    const double d = k == 2 ? 0.06 * w : 0;
    // Midpoints of the triangle's sides: the right one lies at ((0.85 + 0.5) / 2, (0.2 + 0.85) /
    // 2) = (0.675, 0.525), and the left one mirrors it about 0.5. The shift d is zero for the
    // second picture.
    for (auto [x, y] : {std::pair{0.5 * w, 0.2 * w + d}, {0.675 * w + d, 0.525 * w}, {0.325 * w - d, 0.525 * w}})
      Carre_plein(DC_memoire, 12, 12, x, y, 0.05 * w);
  }
  Choisir_case(15);
  Icone_aide();
  Choisir_case(16);
  Icone_unites();
}

void TBitmaps_barre_verticale_dao::Dessiner_images() {
  if (!handle || !DC_memoire) return;
  const double w = Largeur_case();
  // Takes its position as fractions of the cell, unlike the other drawing calls here, which expect
  // them already multiplied by w.
  auto marque = [&](double x, double y) { Carre_plein(DC_memoire, 12, 12, x * w, y * w, 0.05 * w); };
  // Cells 1 to 8 must keep the order of the consecutive commands in the constructor, which derives
  // the cell from the command number.
  Choisir_case(1);
  for (auto [x, y] : {std::pair{0.25, 0.3}, {0.7, 0.25}, {0.45, 0.7}}) marque(x, y);
  Choisir_case(2);
  Segment(DC_memoire, 144, 0.2 * w, 0.2 * w, 0.8 * w, 0.8 * w);
  marque(0.2, 0.2);
  marque(0.8, 0.8);
  Choisir_case(3);
  Segment(DC_memoire, 144, 0.05 * w, 0.3 * w, 0.95 * w, 0.7 * w);
  Choisir_case(4);
  Fleche(DC_memoire, 144, 0.5 * w, 0.3 * w, 0.85 * w, 0.3 * w, 0.15 * w, 0.3 * w);
  Choisir_case(5);
  Fleche_angle(DC_memoire, 144, 0.5 * w, 0.5 * w, 0.35 * w);
  Choisir_case(6);
  Segment(DC_memoire, 144, 0.15 * w, 0.15 * w, 0.15 * w, 0.5 * w);
  Segment(DC_memoire, 144, 0.5 * w, 0.85 * w, 0.85 * w, 0.85 * w);
  Fleche(DC_memoire, 124, 0.5 * w, 0.5 * w, 0.5 * w, 0.85 * w, 0.15 * w, 0.5 * w);
  Choisir_case(7);
  Segment(DC_memoire, 144, 0.2 * w, 0.5 * w, 0.8 * w, 0.5 * w);
  Segment(DC_memoire, 121, 0.3 * w, 0.3 * w, 0.7 * w, 0.7 * w);
  Segment(DC_memoire, 121, 0.3 * w, 0.7 * w, 0.7 * w, 0.3 * w);
  Choisir_case(8);
  Fleche(DC_memoire, 144, 0.5 * w, 0.4 * w, 0.85 * w, 0.4 * w, 0.15 * w, 0.4 * w);
  Segment(DC_memoire, 121, 0.3 * w, 0.3 * w, 0.7 * w, 0.7 * w);
  Segment(DC_memoire, 121, 0.3 * w, 0.7 * w, 0.7 * w, 0.3 * w);
  Choisir_case(9);
  Croix(DC_memoire, 151, 0.5 * w, 0.5 * w, 0.3 * w);
  // The same cross as in cell 9 with a stroke through it, because this button undoes what that one
  // does.
  Choisir_case(10);
  Croix(DC_memoire, 151, 0.5 * w, 0.5 * w, 0.3 * w);
  Segment(DC_memoire, 121, 0.2 * w, 0.2 * w, 0.8 * w, 0.8 * w);
  Choisir_case(11);
  for (std::int32_t k = 1; k <= 4; ++k)
    Segment(DC_memoire, 100 + 10 * k + k, 0.1 * w, 0.15 * w * k + 0.05 * w, 0.9 * w, 0.15 * w * k + 0.05 * w);
  Choisir_case(12);
  Segment(DC_memoire, 151, 0.1 * w, 0.35 * w, 0.9 * w, 0.35 * w);
  Segment(DC_memoire, 152, 0.1 * w, 0.65 * w, 0.9 * w, 0.65 * w);
}

// ---------------------------------------------------------------- element-count field

TEdit_maillage_dao::TEdit_maillage_dao(TWindowsObject* parent_, std::uint16_t longueur, std::int32_t x, std::int32_t y,
                                       std::int32_t w, std::int32_t h, std::intptr_t identifiant)
    : TEdit(parent_, identifiant, std::string(), x, y, w, h, longueur) {}

void TEdit_maillage_dao::Lire_nombre() {
  if (!handle || !Geometrie_dao) return;
  char texte[32] = {};
  // At most 31 characters are read; the buffer's last place is kept for the terminating zero.
  GetWindowTextA(handle, texte, sizeof texte);
  std::string t = texte;
  // A field without a validator counts as invalid. The default is written back into the window as
  // well, so that what the user sees is the number that is stored.
  if (!validateur || !validateur->Valide(t)) {
    t = "400";
    SetWindowTextA(handle, t.c_str());
  }
  std::int32_t n = 400;
  // The parameter changes only if the conversion succeeds; otherwise the geometry keeps its
  // previous count.
  if (Texte_en_entier(t, n)) Geometrie_dao->parametres->nombre_elements = n;
}

void TEdit_maillage_dao::Traiter_message(TMessage_fenetre& message) {
  // The count is taken when the focus leaves the field, not at each keystroke, so a half-typed
  // number is never stored. The base class still gets the message afterwards.
  if (message.Message == WM_KILLFOCUS) Lire_nombre();
  TEdit::Traiter_message(message);
}

// ---------------------------------------------------------------- status bar

namespace {

// A part as wide as the longest text it shows (a count of five digits and
// its noun), borders and the text's insets included, and never narrower
// than its usual width.
std::int32_t Largeur_partie(std::int32_t caracteres, std::initializer_list<std::string> textes) {
  // Twelve characters of 8 give at least 96; a text 110 wide raises the part to 122 with its
  // margin of 12.
  std::int32_t l = caracteres * Largeur_caractere();
  for (const std::string& t : textes) l = std::max(l, Largeur_texte_controle(t) + 12);
  return l;
}

TLargeurs_parties Parties_dessin() {
  // The messages measured here have to match those that Effacer writes into the same part, both
  // singular and plural. A new noun added there without being added here could be cut off.
  const auto compte = [](std::int32_t n) { return " 99999 " + Message_numero(n); };
  TLargeurs_parties p;
  p.nombre = 4;
  p.largeurs[1] = Largeur_partie(12, {compte(780), compte(765), compte(802)});
  p.largeurs[2] = Largeur_partie(12, {compte(792), compte(767), compte(803)});
  p.largeurs[3] = Largeur_partie(12, {compte(769), compte(347)});
  p.largeurs[4] = Largeur_partie(25, {Unites ? Unites->Texte() : std::string()});
  return p;
}

// A count of zero leaves the part blank. Compte(3, 765, 802) gives " 3 " followed by message 802,
// while a count of 1 takes message 765.
std::string Compte(std::int32_t n, std::int32_t un, std::int32_t plusieurs) {
  return n == 0 ? std::string() : " " + std::to_string(n) + " " + Message_numero(n == 1 ? un : plusieurs);
}

}  // namespace

TMessages_dessin::TMessages_dessin(TFenetre_dao* fenetre_)
    : TStatusBar(fenetre_, Parties_dessin()), fenetre(fenetre_) {}

bool TMessages_dessin::Apres_creation() {
  const bool ok = TStatusBar::Apres_creation();
  // The units are written after the base class has created the window, since Ecrire_partie sends
  // nothing to the screen without a handle.
  Ecrire_partie(4, Unites ? Unites->Texte() : std::string());
  return ok;
}

void TMessages_dessin::Ecrire_partie(std::int32_t k, const std::string& t) {
  // The text is kept even when there is no window yet, so textes holds the current content in
  // either case. Parts are numbered from 1.
  textes[k] = t;
  if (handle) Ecrire(k, t);
}

void TMessages_dessin::Effacer() {
  if (handle) TStatusBar::Effacer();
  // Clears the stored copies along with the window. The mesh branch below does not write part 3,
  // which would otherwise keep the arc count of the drawing.
  for (std::string& t : textes) t.clear();
  const TGeometrie& g = *fenetre->Geometrie;
  const TMaillage& m = *fenetre->Maillage;
  // Mode 65 shows the counts of points, segments and arcs; any other mode, or no drawing at all,
  // shows nodes and elements. The units come back in part 4 in both cases, since the clearing
  // above removed them.
  if (!fenetre->Dessin || fenetre->Dessin->Mode != 65) {
    const std::int32_t n = m.noeuds->nombre, e = m.elements->nombre;
    Ecrire_partie(1, n > 0 ? " " + std::to_string(n) + " " + Message_numero(780) : std::string());
    Ecrire_partie(2, e > 0 ? " " + std::to_string(e) + " " + Message_numero(792) : std::string());
  } else {
    Ecrire_partie(1, Compte(g.points->nombre, 765, 802));
    Ecrire_partie(2, Compte(g.courbes->Nombre_segments(), 767, 803));
    Ecrire_partie(3, Compte(g.courbes->Nombre_arcs(), 769, 347));
  }
  Ecrire_partie(4, Unites ? Unites->Texte() : std::string());
}
