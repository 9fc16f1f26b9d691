/*
 * Runs the main window of a stress and strain calculator, with its menu, tool bar, icons and input
 * dialogs. A command from the menu or tool bar reaches Executer_commande, which opens a dialog; an
 * accepted dialog writes into the shared state, Recalculer solves it and the drawing is repainted.
 * The kind held in the state, 0 for none, decides which commands are enabled, whether a report can
 * be made and which help topic opens. The handlers that can change the kind therefore end by
 * refreshing the commands.
 */
#include "dideded/fenetre_dideded.h"

#include "dideded/commandes_dideded.h"
#include "dideded/dessin_dideded.h"
#include "dideded/editions_dideded.h"
#include "foundation/boite_de_dialogue.h"
#include "foundation/dialogue_standard.h"
#include "foundation/installation.h"
#include "foundation/outils_graphiques.h"
#include "foundation/textes.h"
#include "foundation/validateurs.h"
#include "shell/menu_aide.h"
#include "shell/transformation.h"

#include <cmath>
#include <numbers>

namespace {

// Commands that need a state.
constexpr std::int32_t commandes_etat[] = {148, 149, 147, 683, 150, 151, 152, 154, 153};

// Gives the message number of a command's tool tip, or 0 for a command without one here, which
// Texte_bulle passes on to the base class.
std::int32_t Bulle(std::int32_t commande) {
  switch (commande) {
    case cmd_rapport: return 518;
    case cmd_materiau_dideded: return 631;
    case cmd_tenseur: return 1629;
    case cmd_rosette_45: return 1175;
    case cmd_rosette_60: return 1176;
    case cmd_rosette_120: return 1177;
    case cmd_facette: return 1648;
    default: return 0;
  }
}

}  // namespace

// ---------------------------------------------------------------- menu

TMenu_dideded::TMenu_dideded(TFenetre_dideded* fenetre_) : TMenu(fenetre_, 0), fenetre(fenetre_) {
  HMENU fichier = CreatePopupMenu();
  Ajouter_message(fichier, cmd_imprimer, 416);
  Ajouter_message(fichier, cmd_reglage_imprimante, 417);
  Ajouter_separateur(fichier);
  Ajouter_message(fichier, cmd_rapport, 518);
  Ajouter_separateur(fichier);
  Ajouter_exportation(fichier);
  Ajouter_separateur(fichier);
  Ajouter_message(fichier, cmd_fermer, 336);
  Ajouter_sous_menu(handle, fichier, 409);
  Ajouter_message(handle, cmd_materiau_dideded, 631);
  HMENU rosettes = CreatePopupMenu();
  Ajouter_message(rosettes, cmd_rosette_45, 1175);
  Ajouter_message(rosettes, cmd_rosette_60, 1176);
  Ajouter_message(rosettes, cmd_rosette_120, 1177);
  Ajouter_sous_menu(handle, rosettes, 1178);
  Ajouter_message(handle, cmd_tenseur, 1629);
  Ajouter_message(handle, cmd_facette, 1648);
  HMENU aide = CreatePopupMenu();
  Ajouter_message(aide, cmd_aide_contextuelle, 452);
  Ajouter_separateur(aide);
  Ajouter_fin_menu_aide(aide, {{cmd_informations_systeme}, {cmd_configurer_ecran}, {}, {cmd_site_internet}});
  Ajouter_sous_menu(handle, aide, 458);
}

void TMenu_dideded::Actualiser() {
  TMenu::Actualiser();
  // The pointer is tested first because the window creates its tool bar before its state.
  const bool etat = fenetre->Etat && fenetre->Etat->Type_etat != 0;
  for (std::int32_t c : commandes_etat) Activer(c, etat);
}

// ---------------------------------------------------------------- tool bar

TBarre_horizontale_dideded::TBarre_horizontale_dideded(TFenetre_dideded* fenetre_)
    : TBarre_outils_kelm(fenetre_, 1, 30), fenetre(fenetre_) {
  Source_images = new TBitmaps_barre_horizontale_dideded(this);
  // The second argument is the number of the picture cell. It has to match the cell chosen in
  // Dessiner_images, so a button inserted here means renumbering both.
  Ajouter_bouton(cmd_imprimer, 1);
  Ajouter_bouton(cmd_rapport, 2);
  Ajouter_separateur();
  Ajouter_bouton(cmd_materiau_dideded, 3);
  Ajouter_separateur();
  Ajouter_bouton(cmd_rosette_45, 4);
  Ajouter_bouton(cmd_rosette_60, 5);
  Ajouter_bouton(cmd_rosette_120, 6);
  Ajouter_separateur();
  Ajouter_bouton(cmd_tenseur, 7);
  Ajouter_bouton(cmd_facette, 8);
  Ajouter_separateurs(2);
  Ajouter_bouton(cmd_aide_contextuelle, 9);
}

void TBarre_horizontale_dideded::Actualiser() {
  const bool etat = fenetre->Etat && fenetre->Etat->Type_etat != 0;
  for (std::int32_t c : {148, cmd_rapport, cmd_facette}) Activer(c, etat);
}

void TBitmaps_barre_horizontale_dideded::Dessiner_images() {
  if (!handle) return;
  Choisir_case(1);
  Icone_imprimer();
  Choisir_case(2);
  Icone_editions();
  Choisir_case(3);
  Icone_materiaux();
  // Cells 4 to 6 hold the rosettes at 45, 60 and 120 degrees, in the order of their three buttons.
  const double angles[3] = {std::numbers::pi / 4, std::numbers::pi / 3, 2 * std::numbers::pi / 3};
  for (int i = 0; i < 3; ++i) {
    Choisir_case(4 + i);
    Icones_didededs(angles[i]);
  }
  Choisir_case(7);
  Icone_tenseur();
  Choisir_case(8);
  Icone_facette();
  Choisir_case(9);
  Icone_flexion_13();
}

void TBitmaps_barre_horizontale_dideded::Icones_didededs(double angle) {
  if (!DC_memoire) return;
  const double w = Largeur_case();
  const double x0 = 0, y0 = 0;
  // One gauge strip, then turned twice about the rosette's centre.
  const double xs[4] = {0.5 * w - 0.07 * w, 0.5 * w + 0.07 * w, 0.5 * w + 0.07 * w, 0.5 * w - 0.07 * w};
  const double ys[4] = {0.15 * w, 0.15 * w, 0.75 * w, 0.75 * w};
  // The centre of rotation lies left of the strip, whose axis is at half the width. The strips
  // therefore turn around the centre instead of crossing on it: in a cell of 28 pixels the centre
  // is at (10, 14) and the strip's axis at x = 14.
  const double cx = w / 2.8, cy = w / 2;
  for (int k = 0; k < 3; ++k) {
    // The strips stand at 0, one and two times the angle, as the gauges A, B and C do in the
    // calculation.
    const double a = k * angle, c = std::cos(a), s = std::sin(a);
    double px[4], py[4];
    for (int i = 0; i < 4; ++i) {
      // Plane rotation of each corner about the centre: subtract the centre, turn, add it back.
      px[i] = x0 + cx + (xs[i] - cx) * c - (ys[i] - cy) * s;
      py[i] = y0 + cy + (xs[i] - cx) * s + (ys[i] - cy) * c;
    }
    Polygone_plein(DC_memoire, 11, 11, 4, px, py);
  }
}

void TBitmaps_barre_horizontale_dideded::Icone_tenseur() {
  if (!DC_memoire) return;
  const double w = Largeur_case();
  const double x0 = 0, y0 = 0, m = 0.1 * w;
  // Two brackets.
  for (int cote = 0; cote < 2; ++cote) {
    const double x = cote == 0 ? x0 + m : x0 + w - m;
    // The sign makes the short arms of both brackets point inwards.
    const double d = cote == 0 ? 0.08 * w : -0.08 * w;
    Segment(DC_memoire, 141, x + d, y0 + m, x, y0 + m);
    Segment(DC_memoire, 141, x, y0 + m, x, y0 + w - m);
    Segment(DC_memoire, 141, x, y0 + w - m, x + d, y0 + w - m);
  }
  // Nine terms.
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      // In a cell of 20 pixels the marks stand at x = 6, 10 and 14 and start at y = 4.4, 9.4 and
      // 14.4, each 2 pixels high.
      const double x = x0 + 0.3 * w + 0.2 * w * j;
      const double y = y0 + 0.22 * w + 0.25 * w * i;
      Segment(DC_memoire, 134, x, y, x, y + 0.1 * w);
    }
}

void TBitmaps_barre_horizontale_dideded::Icone_facette() {
  if (!DC_memoire) return;
  const double w = Largeur_case();
  const double x0 = 0, y0 = 0;
  Quadrilatere(DC_memoire, 10, 10, x0 + 0.1 * w, y0 + 0.15 * w, x0 + 0.6 * w, y0 + 0.1 * w, x0 + 0.75 * w,
               y0 + 0.55 * w, x0 + 0.25 * w, y0 + 0.6 * w);
  // The arrow starts inside the plate and ends beyond its lower right corner, standing for the
  // normal.
  Fleche_simple(DC_memoire, 151, x0 + 0.42 * w, y0 + 0.35 * w, x0 + 0.85 * w, y0 + 0.9 * w);
}

// ---------------------------------------------------------------- status bar

namespace {

TLargeurs_parties Parties_didededs() {
  TLargeurs_parties p;
  p.nombre = 1;
  // The parts are counted from 1, so the width of the single part goes at index 1.
  p.largeurs[1] = 30 * Largeur_caractere();
  return p;
}

}  // namespace

TMessages_didededs::TMessages_didededs(TFenetre_dideded* fenetre_) : TStatusBar(fenetre_, Parties_didededs()) {}

// ---------------------------------------------------------------- tensor dialog

namespace {

// Adds a label and its edit field to the dialog template. The small vertical offsets, one down for
// the text and one up for the field, line the two up.
void Ajouter_composante(TBoite_de_dialogue& b, std::uint16_t identifiant, const char* libelle, std::int16_t x,
                        std::int16_t y) {
  TElement_dialogue e;
  b.Element_texte(e, libelle);
  // Labels are numbered 255 above their field, 356 to 361 here, so that they cannot be mistaken
  // for the fields 101 to 106.
  e.identificateur = static_cast<std::uint16_t>(identifiant + 255);
  e.x = x;
  e.y = static_cast<std::int16_t>(y + 1);
  e.largeur = 20;
  e.hauteur = 12;
  b.Ajouter(e);
  TElement_dialogue s;
  b.Element_saisie(s);
  s.identificateur = identifiant;
  s.x = static_cast<std::int16_t>(x + 25);
  s.y = static_cast<std::int16_t>(y - 1);
  s.largeur = 50;
  s.hauteur = 13;
  b.Ajouter(s);
}

}  // namespace

// Lays out the upper triangle of the symmetric tensor in three columns and three rows. Identifiers
// 101 to 106 follow the order of composantes, and the code that fills and reads the fields relies
// on that.
TBoite_de_dialogue* TDialogue_tenseur::Modele() {
  auto* b = new TBoite_de_dialogue(Message_numero(1629) + " [ MPa ]", 20, 20, 100, 50);
  Ajouter_composante(*b, 101, "Sxx", 7, 7);
  Ajouter_composante(*b, 102, "Sxy", 97, 7);
  Ajouter_composante(*b, 103, "Sxz", 187, 7);
  Ajouter_composante(*b, 104, "Syy", 97, 27);
  Ajouter_composante(*b, 105, "Syz", 187, 27);
  Ajouter_composante(*b, 106, "Szz", 187, 47);
  b->Ajuster();
  b->Ajouter_OK_Annuler(50);
  return b;
}

TDialogue_tenseur::TDialogue_tenseur(TFenetre_dideded* fenetre_)
    : TDialogue_indirect(fenetre_, Modele()), fenetre(fenetre_) {
  for (int i = 0; i < 6; ++i) {
    // Each edit object is tied to its field by the same identifier, 101 + i, as in the template.
    edits[i] = new TEdit(this, 101 + i, 10);
    edits[i]->Affecter_validateur(new TValidateur_reel(3, -1e30, 1e30));
  }
}

bool TDialogue_tenseur::Apres_creation() {
  const bool ok = TDialogue_indirect::Apres_creation();
  // The fields can be filled only once the dialog has a window, hence the base call first and this
  // test.
  if (!handle) return ok;
  for (int i = 0; i < 6; ++i) {
    const double v = fenetre->Etat->composantes[i];
    // Components of 0.0001 or less in size are left blank, so that a new tensor does not open as
    // six zeros.
    const std::string texte = std::fabs(v) > 1e-4 ? Format_reel_compact(12, 3, v) : std::string();
    SetDlgItemTextA(handle, 101 + i, texte.c_str());
  }
  return ok;
}

// Reads the six fields into the state before the dialog closes. Calculer is left to the main
// window, which calls it once the dialog has returned OK.
void TDialogue_tenseur::Valider() {
  TEtat_de_contrainte& etat = *fenetre->Etat;
  // Cleared first: if a field cannot be read or the tensor is practically zero, the state stays
  // without a kind and is not calculated.
  etat.Type_etat = 0;
  std::array<double, 6> v{};
  bool convertis = true;
  // Stops at the first field that does not convert; the components and sigma then keep their
  // former values.
  for (int i = 0; i < 6 && convertis; ++i) {
    char tampon[64] = {};
    if (handle) GetDlgItemTextA(handle, 101 + i, tampon, sizeof tampon);
    convertis = Texte_en_reel(tampon, v[i]);
  }
  if (convertis) {
    bool non_nul = false;
    // One component above 0.001 MPa in size is enough for the tensor to count as a state.
    for (double x : v) non_nul = non_nul || std::fabs(x) > 0.001;
    etat.composantes = v;
    // Each shear term goes to both sides of the diagonal, which keeps sigma symmetric: v[1], the
    // Sxy field, fills places xy and yx. This is the input Calculer reads for kind 4.
    etat.sigma = {{{v[0], v[1], v[2]}, {v[1], v[3], v[4]}, {v[2], v[4], v[5]}}};
    if (non_nul) etat.Type_etat = 4;
  }
  TDialogue_indirect::Valider();
}

// ---------------------------------------------------------------- main window

TFenetre_dideded::TFenetre_dideded()
    : TFenetre_principale(nullptr, Message_numero(684) + " - " + Message_numero(1629),
                          Outils_graphiques ? Outils_graphiques->largeur_pixels : 800,
                          Outils_graphiques ? Outils_graphiques->hauteur_utile : 600) {
  // The window is created hidden; Apres_creation shows it once the base class has finished.
  style &= ~WS_VISIBLE;
  Barre_haut = new TBarre_horizontale_dideded(this);
  // The state has to exist before the drawing, which keeps a reference to it. Its defaults give a
  // usable material before the material dialog has been opened.
  Etat = std::make_unique<TEtat_de_contrainte>();
  Etat->nom_materiau = "Acier";
  Etat->E = 200000;
  Etat->nu = 0.3;
  Barre_d_etat = new TMessages_didededs(this);
  Dessin = new TDessin_dideded(this, *Etat);
  auto* m = new TMenu_dideded(this);
  // The menu object is handed over to the window together with its handle, so it must not be
  // deleted here.
  Attacher_menu(std::unique_ptr<Classkelm>(m), m->handle);
  genre = 3;
}

// The drawing reads the state: it goes with the children, before the state.
TFenetre_dideded::~TFenetre_dideded() = default;

bool TFenetre_dideded::Apres_creation() {
  const bool ok = TFenetre_principale::Apres_creation();
  Montrer_et_activer();
  Actualiser_commandes();
  return ok;
}

std::string TFenetre_dideded::Texte_bulle(std::int32_t identifiant) const {
  // Tool tips are cut to 80 characters; a command with no number of its own falls through to the
  // base class.
  if (const std::int32_t n = Bulle(identifiant)) return Couper(Message_numero(n), 80);
  return TFenetre_principale::Texte_bulle(identifiant);
}

void TFenetre_dideded::Aide_contextuelle() {
  const std::int32_t genre_etat = Etat ? Etat->Type_etat : 0;
  // Three topics: one for the rosettes, one for a typed tensor and one for a window that has no
  // state yet.
  const std::uint32_t sujet = genre_etat >= 1 && genre_etat <= 3 ? 210 : genre_etat == 4 ? 20 : 10;
  Aide(Fichier_aide_elasticite(), sujet);
}

void TFenetre_dideded::Executer_commande(TMessage_fenetre& m) {
  switch (Numero_commande(m)) {
    case cmd_fermer: Quitter(); break;
    case cmd_rapport: Edition(); break;
    case cmd_materiau_dideded: Materiau(); break;
    case cmd_tenseur: Tenseur(); break;
    case cmd_rosette_45: Lectures_dideded(45); break;
    case cmd_rosette_60: Lectures_dideded(60); break;
    case cmd_rosette_120: Lectures_dideded(120); break;
    case cmd_facette: Facette(); break;
    // Commands not listed above, printing among them, are left to the base window.
    default: TFenetre_principale::Executer_commande(m); break;
  }
}

void TFenetre_dideded::Rafraichir_dessin() {
  if (Dessin) Dessin->Redessiner();
}

void TFenetre_dideded::Recalculer() {
  // Kind 0 is skipped because Calculer would take it for a rosette at 0 degrees, whose equations
  // have no solution. The repaint below still takes place, so the earlier figures go away.
  if (Etat->Type_etat != 0) {
    Etat->Calculer();
    // A failed eigen solution leaves nothing to show: say why.
    if (!Etat->calcule) Avertir(Etat->texte_erreur.empty() ? Message_numero(1309) : Etat->texte_erreur);
  }
  Rafraichir_dessin();
}

void TFenetre_dideded::Edition() {
  // A failed eigen solution leaves principal values from another input, which must not reach a
  // report.
  if (Etat->Type_etat == 0 || !Etat->calcule) return;
  TEditions_dideded editions(*Etat);
  if (editions.Ouvrir()) editions.Ecrire();
}

void TFenetre_dideded::Materiau() {
  TDialogue_standard forme(this, Message_numero(631));
  forme.Ajouter_chaine(Message_numero(633), Etat->nom_materiau, 15);
  // The lower bound of 1 on the modulus matters: the strains are divided by it.
  forme.Ajouter_reel(Message_numero(634) + " [ MPa ]", Etat->E, 7, 0, 1, 500000);
  forme.Ajouter_reel(Message_numero(635), Etat->nu, 5, 3, 1e-10, 0.5);
  if (!forme.Executer()) return;
  // Values are read back by their place in the form, counted from 1 in the order they were added.
  Etat->nom_materiau = Couper(forme.Lire_chaine(1), 30);
  Etat->E = forme.Lire_reel(2);
  Etat->nu = forme.Lire_reel(3);
  // The new constants change the stresses of a rosette, or the strains of a typed tensor, so the
  // results are worked out again.
  Recalculer();
}

// Asks for the three readings of a rosette at the given angle. They are shown in millionths and
// stored as plain strains: 250 typed is kept as 0.00025. The previous readings are offered again,
// even when the angle differs.
void TFenetre_dideded::Lectures_dideded(std::int32_t angle) {
  const std::string souche = Couper(Message_numero(1172), 20) + " : E";
  TDialogue_standard forme(this, Message_formate(1171, std::to_string(angle)));
  const char* jauges = "ABC";
  double* lectures[3] = {&Etat->rA, &Etat->rB, &Etat->rC};
  for (int i = 0; i < 3; ++i)
    forme.Ajouter_reel(souche + jauges[i] + " ( x 10E6 )", *lectures[i] * 1e6, 7, 0, -1e30, 1e30);
  if (forme.Executer()) {
    bool lue = false;
    for (int i = 0; i < 3; ++i) {
      *lectures[i] = forme.Lire_reel(i + 1) * 1e-6;
      // At least one reading must exceed a tenth of a millionth; otherwise the kind stays 0 and
      // the window has no state.
      lue = lue || std::fabs(*lectures[i]) > 1e-7;
    }
    Etat->Type_etat = 0;
    // The kind records the angle: 1 for 45 degrees, 2 for 60, 3 for 120. Angle_dideded converts it
    // back.
    if (lue) Etat->Type_etat = angle == 45 ? 1 : angle == 60 ? 2 : 3;
    Recalculer();
  }
  Actualiser_commandes();
}

void TFenetre_dideded::Tenseur() {
  auto* dialogue = new TDialogue_tenseur(this);
  // The answer is kept before the dialog is released, as the object is not to be used afterwards.
  const bool ok = dialogue->Executer() == IDOK;
  dialogue->Liberer();
  if (ok) Recalculer();
  else Rafraichir_dessin();
  // The dialog may have set or cleared the kind, so the menu and tool bar are brought up to date.
  Actualiser_commandes();
}

void TFenetre_dideded::Facette() {
  TDialogue_standard forme(this, Message_numero(1649));
  const char* axes[3] = {"x", "y", "z"};
  // The form shows the normal as it was typed, not the unit one, so (1, 1, 0) comes back as
  // entered.
  for (int i = 0; i < 3; ++i) forme.Ajouter_reel(axes[i], Etat->normale_saisie[i], 7, 2, -1e30, 1e30);
  if (forme.Executer()) {
    // Typing three zeros removes the facet, since a normal that short is refused as a plane.
    Etat->Definir_facette(forme.Lire_reel(1), forme.Lire_reel(2), forme.Lire_reel(3));
    Recalculer();
  }
  Actualiser_commandes();
}

// ---------------------------------------------------------------- the program's window

TWinDidededs::TWinDidededs() { Vues_permises = true; }

bool TWinDidededs::Apres_creation() {
  const bool ok = TFenetre_dideded::Apres_creation();
  // Screen settings are offered only when the installation data was created anew, and after the
  // window exists.
  if (Installation && Installation->recree) Configurer_ecran();
  return ok;
}

void TWinDidededs::A_propos() { Afficher_a_propos(this, Message_numero(688)); }
