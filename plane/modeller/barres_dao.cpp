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

#include <algorithm>
#include <initializer_list>
#include <utility>

// ---------------------------------------------------------------- menu

TMenu_geometrie::TMenu_geometrie(TFenetre_dao* fenetre_) : TMenu(fenetre_, vide), fenetre(fenetre_) {
  Construire(vide);
}

namespace {

void Ajouter_importation(HMENU menu) {
  HMENU importation = CreatePopupMenu();
  TMenu::Ajouter(importation, 156, "IGES");
  TMenu::Ajouter(importation, 162, "IGES (UNIX)");
  TMenu::Ajouter(importation, 157, "DXF (AUTOCAD)");
  TMenu::Ajouter_sous_menu(menu, importation, 412);
}

void Ajouter_liste(HMENU menu, std::initializer_list<std::pair<std::int32_t, std::int32_t>> items) {
  for (auto [c, n] : items) {
    if (c == 0) TMenu::Ajouter_separateur(menu);
    else TMenu::Ajouter_message(menu, c, n);
  }
}

}  // namespace

void TMenu_geometrie::Menu_fichier_court() {
  HMENU fichier = CreatePopupMenu();
  Ajouter_liste(fichier, {{146, 363}, {145, 410}, {105, 411}});
  Ajouter_importation(fichier);
  Ajouter_separateur(fichier);
  Ajouter_message(fichier, 142, 336);
  Ajouter_sous_menu(handle, fichier, 409);
}

void TMenu_geometrie::Menu_aide(bool maillage) {
  HMENU aide = CreatePopupMenu();
  Ajouter(aide, 108, Texte(452) + "\tF1");
  Ajouter_separateur(aide);
  if (maillage) Ajouter_liste(aide, {{121, 453}, {110, 454}, {106, 456}});
  else if (etat == vide) Ajouter_liste(aide, {{439, 542}, {106, 456}});
  else Ajouter_liste(aide, {{439, 542}, {110, 454}, {106, 456}});
  Ajouter_sous_menu(handle, aide, maillage ? 452 : 458);
}

void TMenu_geometrie::Menu_construction() {
  Menu_fichier_court();
  Ajouter_liste(handle, {{434, 543}, {433, 544}, {113, 545}});
  HMENU trait = CreatePopupMenu();
  Ajouter_liste(trait, {{430, 532}, {429, 533}});
  Ajouter_sous_menu(handle, trait, 546);
  Ajouter_liste(handle, {{115, 528}, {435, 547}});
}

void TMenu_geometrie::Menu_edition() {
  HMENU fichier = CreatePopupMenu();
  Ajouter_liste(fichier, {{146, 363}, {145, 410}, {105, 411}});
  Ajouter_importation(fichier);
  Ajouter_liste(fichier, {{0, 0}, {143, 413}, {0, 0}, {148, 416}, {0, 0}});
  Ajouter_exportation(fichier);
  Ajouter_liste(fichier, {{160, 324}, {0, 0}, {142, 336}});
  Ajouter_sous_menu(handle, fichier, 409);

  HMENU vue = CreatePopupMenu();
  Ajouter_touches(vue, false);
  Ajouter_liste(vue, {{0, 0}, {440, 345}, {436, 527}});
  Ajouter_sous_menu(handle, vue, 420);

  HMENU dessin = CreatePopupMenu();
  Ajouter_liste(dessin, {{115, 528}, {432, 529}, {116, 530}, {117, 531}, {430, 532}, {429, 533}, {0, 0},
                         {114, 534}, {0, 0},     {421, 345}, {422, 346}, {423, 349}, {424, 347}, {425, 348},
                         {426, 350}, {118, 360}, {455, 535}, {0, 0},     {427, 536}, {428, 537}, {456, 538}});
  Ajouter_sous_menu(handle, dessin, 438);
  Ajouter_liste(handle, {{213, 539}, {450, 540}, {437, 541}, {109, 214}});
  Menu_aide(false);
}

void TMenu_geometrie::Menu_maillage() {
  HMENU fichier = CreatePopupMenu();
  Ajouter_liste(fichier, {{146, 363}, {145, 410}, {105, 411}});
  Ajouter_importation(fichier);
  Ajouter_liste(fichier, {{0, 0}, {143, 413}, {155, 323}, {0, 0}, {148, 416}, {0, 0}});
  Ajouter_exportation(fichier);
  Ajouter_liste(fichier, {{0, 0}, {660, 548}, {211, 549}, {207, 550}, {0, 0}, {142, 336}});
  Ajouter_sous_menu(handle, fichier, 409);

  HMENU vue = CreatePopupMenu();
  Ajouter_touches(vue, false);
  Ajouter_liste(vue, {{0, 0},
                      {453, 558},
                      {454, 495},
                      {0, 0},
                      {467, 432},
                      {468, 496},
                      {469, 497},
                      {472, 498},
                      {0, 0},
                      {478, 499},
                      {451, 500},
                      {452, 501},
                      {0, 0},
                      {477, 428},
                      {473, 429},
                      {474, 354},
                      {475, 551},
                      {476, 552}});
  Ajouter_sous_menu(handle, vue, 420);
  if (etat == maillage_libre) {
    HMENU maillage = CreatePopupMenu();
    Ajouter_liste(maillage, {{460, 440}, {471, 560}, {0, 0}, {485, 1781}});
    Ajouter_sous_menu(handle, maillage, 438);
  } else {
    Ajouter_message(handle, 465, 1774);
  }
  Ajouter_message(handle, 212, 5601);
  Menu_aide(true);
}

void TMenu_geometrie::Construire(std::int32_t s) {
  switch (s) {
    case edition: Menu_edition(); break;
    case maillage_libre:
    case maillage_blocs: Menu_maillage(); break;
    case construction: Menu_construction(); break;
    default:
      Menu_fichier_court();
      Ajouter_message(handle, 109, 214);
      Menu_aide(false);
      break;
  }
}

void TMenu_geometrie::Changer(std::int32_t nouvel_etat) {
  if (nouvel_etat == etat) return;
  TMenu::Changer(nouvel_etat);
  fenetre->handle_menu = handle;
  Construire(nouvel_etat);
  Attacher();
  fenetre->Actualiser_commandes();
  if (nouvel_etat == maillage_libre && fenetre->Edit_maillage && fenetre->Edit_maillage->handle)
    SetFocus(fenetre->Edit_maillage->handle);
}

void TMenu_geometrie::Actualiser() {
  TMenu::Actualiser();
  const TGeometrie& g = *fenetre->Geometrie;
  const TMaillage& m = *fenetre->Maillage;
  const std::int32_t points = g.points->nombre, courbes = g.courbes->nombre;
  if (etat == edition) {
    Activer(427, g.courbes->Nombre_segments() > 0);
    Activer(428, g.courbes->Nombre_arcs() > 0);
    EnableMenuItem(handle, 0, MF_BYPOSITION | (points > 0 ? MF_ENABLED : MF_GRAYED));
    for (std::int32_t c : {115, 117, 116, 440, 114, 455}) Activer(c, points > 0);
    Cocher(432, g.legende);
    Activer(456, g.points->Nombre_noeuds_isoles() > 0);
    for (std::int32_t c : {143, 118, 450, 213, 436, 429, 148, 150, 151, 153, 152}) Activer(c, courbes > 0);
    Activer(426, courbes >= 2);
    Activer(437, courbes >= 3);
  } else if (etat == maillage_libre || etat == maillage_blocs) {
    const std::int32_t n = m.elements->nombre;
    for (std::int32_t c : {467, 469, 468, 472, 475, 476, 477, 473, 474, 478, 451, 452, 207, 485, 660, 211})
      Activer(c, n > 0);
    if (n > 0) {
      const std::int32_t type = m.elements->Element(1)->type_element;
      Activer(452, type == 11 || type == 13 || type == 14);
      Activer(207, type == 10 || type == 12);
    }
    for (std::int32_t c : {143, 148}) Activer(c, courbes > 0);
    for (UINT p : {0u, 1u}) EnableMenuItem(handle, p, MF_BYPOSITION | (courbes > 0 ? MF_ENABLED : MF_GRAYED));
  } else if (etat == construction) {
    for (std::int32_t c : {113, 429}) Activer(c, courbes > 0);
  }
}

// ---------------------------------------------------------------- toolbars

TBarre_horizontale_dao::TBarre_horizontale_dao(TFenetre_dao* fenetre_)
    : TBarre_outils_kelm(fenetre_, 1, 30), fenetre(fenetre_) {
  Source_images = new TBitmaps_barre_horizontale_dao(this);
  for (auto [c, i] : {std::pair{146, 1}, {145, 2}, {143, 3}, {148, 4}, {147, 5}}) Ajouter_bouton(c, i);
  Ajouter_separateur();
  for (auto [c, i] : {std::pair{175, 6}, {171, 7}, {172, 8}, {173, 9}, {174, 10}}) Ajouter_bouton(c, i);
  Ajouter_separateur();
  Ajouter_bouton(109, 16);
  Ajouter_separateur();
  Ajouter_bouton(108, 15);
  Ajouter_separateur();
  Ajouter_bouton(471, 11);
  Ajouter_separateur();
  for (auto [c, i] : {std::pair{479, 12}, {481, 13}, {480, 14}}) Ajouter_bouton(c, i);
  // Room for the element-count label and field under each other.
  const std::int32_t h =
      3 * (Outils_graphiques ? Outils_graphiques->hauteur_caractere_interface : ::Hauteur_caractere());
  if (hauteur_barre < h) hauteur_barre = h;
}

// The label has only the room between the last button and the bar's end on
// a narrow screen: no brackets, a narrow gap, and a box as wide as its text.
std::string TBarre_horizontale_dao::Texte_libelle() { return Couper(Message_numero(792) + " 1..3000", 30); }

bool TBarre_horizontale_dao::Places_champs(RECT& libelle, RECT& champ) {
  RECT r{};
  if (!handle || !Rectangle_commande(480, r)) return false;
  const std::int32_t ch = Hauteur_caractere(), cw = Largeur_caractere();
  libelle = RECT{r.right + 2, r.top, r.right + 2 + Largeur_texte_controle(Texte_libelle()) + 2, r.top + ch + 2};
  champ = RECT{r.right + 2, r.top + ch + 4, r.right + 2 + 8 * cw, r.top + 2 * ch + 8};
  return true;
}

void TBarre_horizontale_dao::Ajuster(std::int32_t largeur_max, std::int32_t hauteur_max, std::int32_t plafond) {
  const std::int32_t place = std::max(Largeur_texte_controle(Texte_libelle()) + 4, 8 * Largeur_caractere() + 2);
  TBarre_outils_kelm::Ajuster(largeur_max > 0 ? std::max(1, largeur_max - place) : 0, hauteur_max, plafond);
  RECT l{}, c{};
  if (!Places_champs(l, c)) return;
  // The bar as high as the label and the field under it.
  hauteur_barre = std::max(hauteur_barre, static_cast<std::int32_t>(c.bottom) + 2);
  for (auto [w, r] : {std::pair<TWindowsObject*, RECT>{fenetre->Libelle_maillage, l}, {fenetre->Edit_maillage, c}})
    if (w && w->handle) MoveWindow(w->handle, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
}

void TBarre_horizontale_dao::Actualiser() {
  const std::int32_t etat = fenetre->Etat_menu();
  for (std::int32_t c : {143, 148, 147, 175, 171, 172, 173, 174, 176}) Activer(c, etat != TMenu_geometrie::vide);
  const bool libre = etat == TMenu_geometrie::maillage_libre;
  for (std::int32_t c : {471, 479, 481, 480}) Activer(c, libre);
  for (TWindowsObject* w :
       {static_cast<TWindowsObject*>(fenetre->Libelle_maillage), static_cast<TWindowsObject*>(fenetre->Edit_maillage)})
    if (w && w->handle) w->Montrer(libre ? SW_SHOW : SW_HIDE);
}

TBarre_verticale_dao::TBarre_verticale_dao(TFenetre_dao* fenetre_)
    : TBarre_outils_kelm(fenetre_, 30, 1), fenetre(fenetre_) {
  Source_images = new TBitmaps_barre_verticale_dao(this);
  for (std::int32_t c = 421; c <= 428; ++c) Ajouter_bouton(c, c - 420);
  for (auto [c, i] : {std::pair{135, 11}, {136, 12}, {455, 9}, {456, 10}}) Ajouter_bouton(c, i);
}

void TBarre_verticale_dao::Actualiser() {
  const std::int32_t etat = fenetre->Etat_menu();
  if (etat == TMenu_geometrie::construction) return;
  if (etat != TMenu_geometrie::edition) {
    Desactiver_tous();
    return;
  }
  const TGeometrie& g = *fenetre->Geometrie;
  Activer_tous();
  for (std::int32_t c : {426, 135, 136}) Activer(c, g.courbes->nombre >= 2);
  Activer(427, g.courbes->Nombre_segments() > 0);
  Activer(428, g.courbes->Nombre_arcs() > 0);
  Activer(455, g.points->nombre > 0);
  Activer(456, g.points->Nombre_noeuds_isoles() > 0);
}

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
  for (std::int32_t k = 1; k <= 4; ++k) {
    Choisir_case(6 + k);
    Icone_loupe(k);
  }
  // A point with its mesh-size circle.
  Choisir_case(11);
  Cercle(DC_memoire, 14, 151, 0.5 * w, 0.5 * w, 0.3 * w);
  Rectangle_centre(DC_memoire, 12, 12, 0.5 * w, 0.5 * w, 0.08 * w);
  // The element shapes: a triangle, with mid-side nodes, moved ones.
  for (std::int32_t k = 0; k < 3; ++k) {
    Choisir_case(12 + k);
    Triangle_plein(DC_memoire, 14, 151, 0.15 * w, 0.2 * w, 0.85 * w, 0.2 * w, 0.5 * w, 0.85 * w);
    if (k == 0) continue;
    const double d = k == 2 ? 0.06 * w : 0;
    for (auto [x, y] : {std::pair{0.5 * w, 0.2 * w + d}, {0.675 * w + d, 0.525 * w}, {0.325 * w - d, 0.525 * w}})
      Rectangle_centre(DC_memoire, 12, 12, x, y, 0.05 * w);
  }
  Choisir_case(15);
  Icone_aide();
  Choisir_case(16);
  Icone_unites();
}

void TBitmaps_barre_verticale_dao::Dessiner_images() {
  if (!handle || !DC_memoire) return;
  const double w = Largeur_case();
  auto marque = [&](double x, double y) { Rectangle_centre(DC_memoire, 12, 12, x * w, y * w, 0.05 * w); };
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
  GetWindowTextA(handle, texte, sizeof texte);
  std::string t = texte;
  if (!validateur || !validateur->Valide(t)) {
    t = "400";
    SetWindowTextA(handle, t.c_str());
  }
  std::int32_t n = 400;
  if (Texte_en_entier(t, n)) Geometrie_dao->parametres->nombre_elements = n;
}

void TEdit_maillage_dao::Traiter_message(TMessage_fenetre& message) {
  if (message.Message == WM_KILLFOCUS) Lire_nombre();
  TEdit::Traiter_message(message);
}

// ---------------------------------------------------------------- status bar

namespace {

// A part as wide as the longest text it shows (a count of five digits and
// its noun), borders and the text's insets included, and never narrower
// than its usual width.
std::int32_t Largeur_partie(std::int32_t caracteres, std::initializer_list<std::string> textes) {
  std::int32_t l = caracteres * Largeur_caractere();
  for (const std::string& t : textes) l = std::max(l, Largeur_texte_controle(t) + 12);
  return l;
}

TLargeurs_parties Parties_dessin() {
  const auto compte = [](std::int32_t n) { return " 99999 " + Message_numero(n); };
  TLargeurs_parties p;
  p.nombre = 4;
  p.largeurs[1] = Largeur_partie(12, {compte(780), compte(765), compte(802)});
  p.largeurs[2] = Largeur_partie(12, {compte(792), compte(767), compte(803)});
  p.largeurs[3] = Largeur_partie(12, {compte(769), compte(347)});
  p.largeurs[4] = Largeur_partie(25, {Unites ? Unites->Texte() : std::string()});
  return p;
}

std::string Compte(std::int32_t n, std::int32_t un, std::int32_t plusieurs) {
  return n == 0 ? std::string() : " " + std::to_string(n) + " " + Message_numero(n == 1 ? un : plusieurs);
}

}  // namespace

TMessages_dessin::TMessages_dessin(TFenetre_dao* fenetre_)
    : TStatusBar(fenetre_, Parties_dessin()), fenetre(fenetre_) {}

bool TMessages_dessin::Apres_creation() {
  const bool ok = TStatusBar::Apres_creation();
  Ecrire_partie(4, Unites ? Unites->Texte() : std::string());
  return ok;
}

void TMessages_dessin::Ecrire_partie(std::int32_t k, const std::string& t) {
  textes[k] = t;
  if (handle) Ecrire(k, t);
}

void TMessages_dessin::Effacer() {
  if (handle) TStatusBar::Effacer();
  for (std::string& t : textes) t.clear();
  const TGeometrie& g = *fenetre->Geometrie;
  const TMaillage& m = *fenetre->Maillage;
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
