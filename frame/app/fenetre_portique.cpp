// The results layer of the frame main window: its command table, the
// floating results palette with its pictures, and the program window.

#include "frame/app/fenetre_portique.h"

#include "foundation/application.h"
#include "foundation/installation.h"
#include "foundation/programme.h"
#include "foundation/textes.h"
#include "frame/app/dessin_ossature.h"
#include "frame/app/fenetre_poutre.h"
#include "model/ossature/ossature.h"
#include "model/ossature/poutres.h"
#include "shell/barre_outils_kelm.h"
#include "shell/fenetre_titre.h"
#include "frame/modelling/commandes_ossature.h"

#include <filesystem>

// ---------------------------------------------------------------- pictures

void TBitmaps_resultats_ossature::Icone_coupe() {
  // Without a memory DC there is no surface to draw on, so the cell is left as it is.
  if (!DC_memoire) return;
  // Both x and y are fractions of the cell width, so the picture follows the size of the cell.
  const double w = Largeur_case();
  // A T-shaped outline over its stress bands.
  const double xs[12] = {0.2, 0.8, 0.8, 0.55, 0.55, 0.6, 0.6, 0.4, 0.4, 0.45, 0.45, 0.2};
  // Vertex k is (xs[k], ys[k]), in order around the T: flange at 0.7 to 0.8, web between 0.45 and
  // 0.55, foot at 0.2 to 0.3. Change both arrays together.
  const double ys[12] = {0.8, 0.8, 0.7, 0.7, 0.3, 0.3, 0.2, 0.2, 0.3, 0.3, 0.7, 0.7};
  Rectangle_plein(DC_memoire, 14, 14, 0.15 * w, 0.15 * w, 0.85 * w, 0.35 * w);
  Rectangle_plein(DC_memoire, 10, 10, 0.15 * w, 0.35 * w, 0.85 * w, 0.55 * w);
  Rectangle_plein(DC_memoire, 9, 9, 0.15 * w, 0.55 * w, 0.85 * w, 0.75 * w);
  Rectangle_plein(DC_memoire, 14, 14, 0.15 * w, 0.75 * w, 0.85 * w, 0.85 * w);
  for (int k = 0; k < 12; ++k) {
    // The modulo closes the outline: vertex 11 is joined back to vertex 0.
    const int j = (k + 1) % 12;
    Segment(DC_memoire, 151, xs[k] * w, ys[k] * w, xs[j] * w, ys[j] * w);
  }
}

void TBitmaps_resultats_ossature::Icone_poutre() {
  if (!DC_memoire) return;
  const double w = Largeur_case();
  Rectangle_plein(DC_memoire, 14, 14, 0.1 * w, 0.4 * w, 0.9 * w, 0.6 * w);
  // Six slanted strokes hatch the bar: the last starts at 0.80 w and ends at 0.90 w, exactly on
  // the bar's right edge.
  for (int k = 0; k < 6; ++k) {
    const double x = (0.15 + 0.13 * k) * w;
    Segment(DC_memoire, 101, x, 0.4 * w, x + 0.1 * w, 0.6 * w);
  }
}

void TBitmaps_resultats_ossature::Icone_flambement() {
  if (!DC_memoire) return;
  const double w = Largeur_case();
  Rectangle_plein(DC_memoire, 12, 12, 0.45 * w, 0.15 * w, 0.55 * w, 0.85 * w);
  Fleche_courbe(DC_memoire, 144, 0.5 * w, 0.5 * w, 0.3 * w, 0.6, 2.0);
  Fleche_simple(DC_memoire, 111, 0.5 * w, 0.98 * w, 0.5 * w, 0.86 * w);
}

// The cell numbers 1 to 9 are the picture numbers that the palette's constructor gives its
// buttons, and 9 is also the count passed to TFenetre_bitmaps. A new picture has to be added in
// all three places, and Choisir_case must come before the drawing it is meant for.
void TBitmaps_resultats_ossature::Dessiner_images() {
  if (!handle) return;
  Choisir_case(1);
  Icone_calcul_statique();
  Choisir_case(2);
  Icone_effort_normal();
  Choisir_case(3);
  Icone_effort_tranchant();
  Choisir_case(4);
  Icone_moment_torsion();
  Choisir_case(5);
  Icone_moment_flechissant();
  Choisir_case(6);
  Icone_contrainte('N');
  Choisir_case(7);
  Icone_coupe();
  Choisir_case(8);
  Icone_poutre();
  Choisir_case(9);
  Icone_flambement();
}

// ---------------------------------------------------------------- results palette

TFenetre_outils_resultats_ossature::TFenetre_outils_resultats_ossature(TFenetre_portique* fenetre_)
    : TFenetre_outils(fenetre_, Message_numero(451)), fenetre(fenetre_) {
  genre = genre_outils_resultats;
  Barre = new TBarre_outils_kelm(this, 1, 15);
  // Each button pairs a command with its cell in TBitmaps_resultats_ossature. The command number
  // also selects the hint in Texte_bulle and the state in Activer_boutons.
  Barre->Ajouter_bouton(cmd_deformee, 1);
  Barre->Ajouter_separateur();
  for (auto [c, i] : {std::pair{cmd_diagramme_effort_normal, 2},
                      {cmd_diagramme_effort_tranchant, 3},
                      {cmd_diagramme_moment_torsion, 4},
                      {cmd_diagramme_moment_flechissant, 5}})
    Barre->Ajouter_bouton(c, i);
  // These four are unrelated to one another, so a separator goes before each, unlike the group of
  // force and moment diagrams above.
  for (auto [c, i] : {std::pair{cmd_diagramme_contrainte, 6},
                      {cmd_coupe_section, 7},
                      {cmd_resultats_poutre, 8},
                      {cmd_calcul_flambement, 9}}) {
    Barre->Ajouter_separateur();
    Barre->Ajouter_bouton(c, i);
  }
  Barre->Source_images = new TBitmaps_resultats_ossature(Barre);
}

// Turns a button's command into a message number. A button missing from the switch gets whatever
// the base class answers.
std::string TFenetre_outils_resultats_ossature::Texte_bulle(std::int32_t identifiant) const {
  std::int32_t n = 0;
  switch (identifiant) {
    case cmd_deformee: n = 464; break;
    case cmd_diagramme_effort_normal: n = 465; break;
    case cmd_diagramme_moment_torsion: n = 467; break;
    case cmd_diagramme_contrainte: n = 469; break;
    case cmd_resultats_poutre: n = 993; break;
    case cmd_diagramme_effort_tranchant: n = 466; break;
    case cmd_diagramme_moment_flechissant: n = 468; break;
    case cmd_calcul_flambement: n = 478; break;
    case cmd_coupe_section: n = 472; break;
    default: return TFenetre_outils::Texte_bulle(identifiant);
  }
  return Couper(Message_numero(n), 80);
}

void TFenetre_outils_resultats_ossature::Traiter_message(TMessage_fenetre& m) {
  if (m.Message != WM_COMMAND) {
    TFenetre_outils::Traiter_message(m);
    return;
  }
  // Read before the command runs, because the number still decides afterwards whether the palette
  // comes back.
  const std::int32_t c = Numero_commande(m);
  // The palette runs no command itself: it steps aside, the main window executes the message, then
  // the palette returns. After the beam window's command it stays hidden, and ~TFenetre_poutre
  // shows it again.
  Cacher();
  fenetre->Executer_commande(m);
  // The beam and section windows take the place of the palette.
  if (c != cmd_resultats_poutre && c != cmd_coupe_section) Montrer_et_activer();
}

// Greys the results that the type of problem cannot have: no torsion in a plane frame, no normal
// force in a floor. The stress diagram and the section view both need sections with an outline.
// The model must exist, since it is read without a test once the bar has its window.
void TFenetre_outils_resultats_ossature::Activer_boutons() {
  if (!Barre || !Barre->handle) return;
  const TOssature& o = *fenetre->Ossature;
  Barre->Activer(cmd_diagramme_moment_torsion, o.Type_de_probleme != TOssature::portique_plan);
  Barre->Activer(cmd_diagramme_effort_normal, o.Type_de_probleme != TOssature::plancher);
  const bool contours = o.Poutres->Sections_avec_contour();
  Barre->Activer(cmd_diagramme_contrainte, contours);
  Barre->Activer(cmd_coupe_section, contours);
}

// ---------------------------------------------------------------- main window

TFenetre_portique::~TFenetre_portique() {
  // ~TFenetre_poutre uses its owner's fields as long as its owner pointer is set, so the notice
  // has to go out while these fields still exist.
  if (Fenetre_poutre != nullptr) Fenetre_poutre->Proprietaire_detruit();
}

TFenetre_portique::TFenetre_portique() {
  Outils_resultats = new TFenetre_outils_resultats_ossature(this);
  Vues_permises = true;
}

// Answers false when there is no application object yet, so callers need not test for it.
bool TFenetre_portique::Fenetre_ouverte(std::uint8_t g) const {
  return Application_courante && Application_courante->Fenetre_de_type(g) != nullptr;
}

void TFenetre_portique::Masquer_enfants() {
  TFenetre_ossature::Masquer_enfants();
  if (Outils_resultats) Outils_resultats->Cacher();
  // The palette above is only hidden and can be shown again, whereas the beam window is closed.
  if (Fenetre_poutre) Fenetre_poutre->Fermer();
}

void TFenetre_portique::Aide_contextuelle() {
  // Context 10 is the general page, kept for a missing drawing and for modes not listed. Drawing
  // mode 61, for example, opens context 130.
  std::uint32_t contexte = 10;
  switch (Dessin ? Dessin->Mode : 0) {
    case 5:
    case 6:
    case 7:
    case 60:
    case 61:
    case 62:
    case 63: contexte = 130; break;
    case 8: contexte = 180; break;
    case 10: contexte = 140; break;
    case 12:
    case 13: contexte = 170; break;
    case 22:
    case 31:
    case 54:
    case 70:
    case 71:
    case 72:
    case 73: contexte = 160; break;
    case 64: contexte = 150; break;
    case 65: contexte = 100; break;
    default: break;
  }
  Appeler_aide(this, Fichier_aide_programme(), HELP_CONTEXT, contexte);
}

// Commands are sorted in order: those refused for now, the two number ranges, then the switch. A
// case that ends with break reaches the refresh of the commands at the end; one that returns skips
// it.
void TFenetre_portique::Executer_commande(TMessage_fenetre& m) {
  const std::int32_t c = Numero_commande(m);
  // These commands are dropped without a message while a window of kind 2 or a beam window is
  // open. The beam window loads its beam's results again at each request, so the set on view
  // should not change under it.
  const bool bloque = c == cmd_palette_resultats || c == cmd_retour_modele || c == cmd_changer_etude ||
                      c == cmd_calcul_flambement || (c >= cmd_mode_flambement(1) && c <= cmd_mode_flambement(20));
  if (bloque && (Fenetre_ouverte(2) || Fenetre_ouverte(TFenetre_poutre::genre_fenetre_poutre))) return;
  // The mode number is the distance from cmd_mode_flambement(0), so the twenty command numbers
  // must follow one another: the third one reads mode 3. When the reading fails the view is
  // unchanged and no refresh is needed.
  if (c >= cmd_mode_flambement(1) && c <= cmd_mode_flambement(20)) {
    if (Lire_mode_flambement(Etude_visible, c - cmd_mode_flambement(0), true)) Actualiser_commandes();
    return;
  }
  // The command itself is passed on, as it tells which displacement is wanted.
  if (c >= cmd_deplacement_maximal_x && c <= cmd_deplacement_maximal) {
    Montrer_deplacement_maximal(c);
    return;
  }
  switch (c) {
    case cmd_aide_contextuelle: Aide_contextuelle(); break;
    case cmd_parametres_dessin: Parametres_dessin(); break;
    case cmd_aide_elasticite: Aide_elasticite(); break;
    case cmd_parametres_calcul: Parametres_calcul(); break;
    case cmd_palette_resultats:
      // Shown with the buttons of the results on view, as the menu has them.
      if (Outils_resultats) {
        Outils_resultats->Activer_boutons();
        Outils_resultats->Montrer_et_activer();
      }
      break;
    case cmd_informations_calcul: Informations_calcul(); break;
    case cmd_rapport: {
      // The menu state has its own constants, 14 and 15. The unqualified resultats_statiques and
      // resultats_modaux of this class are 5 and 3 and are compared with Nature_resultats, so the
      // TMenu_ossature prefix matters. In other states the base class makes the report.
      const std::int32_t etat = Etat_menu();
      if (etat == TMenu_ossature::resultats_statiques) Editer_resultats();
      else if (etat == TMenu_ossature::resultats_modaux) Editer_resultats_modaux();
      else TFenetre_ossature::Executer_commande(m);
      return;
    }
    case cmd_editeur_texte: Ouvrir_dans_editeur(""); break;
    case cmd_orienter_vue:
      // A new view of the static results needs their deformed shape in it.
      TFenetre_ossature::Executer_commande(m);
      // The base class runs first because the shape must be computed for the view it has just set.
      // Both tests are needed to leave modal results and the model view alone.
      if (Etat_menu() == TMenu_ossature::resultats_statiques && Nature_resultats == resultats_statiques) {
        Calculer_deformee(Etude_visible);
        if (Dessin) Dessin->Redessiner();
      }
      return;
    case cmd_limites_vue_3d: Limites_vue_3d(); break;
    case cmd_retour_modele: Retour_modele(); break;
    case cmd_afficher_resultats: Afficher_resultats(); break;
    case cmd_calcul_statique: Calcul_statique(); break;
    case cmd_analyse_modale: Analyse_modale(); break;
    case cmd_deformee: Choisir_mode(mode_deformee); break;
    case cmd_changer_etude: Changer_etude(); break;
    case cmd_von_mises: Choisir_mode(mode_von_mises); break;
    case cmd_energie_deformation:
      // One command serves both kinds of results: drawing mode 38 for a vibration mode, the static
      // energy diagram otherwise.
      if (Nature_resultats == resultats_modaux) Mode_energies(38);
      else Choisir_mode(mode_energie_deformation);
      break;
    case cmd_energie_cinetique: Mode_energies(30); break;
    case cmd_journal_calcul: Editer_fichier_res(); break;
    case cmd_diagramme_effort_normal: Choisir_mode(mode_effort_normal); break;
    case cmd_diagramme_moment_torsion: Choisir_mode(mode_moment_torsion); break;
    case cmd_diagramme_contrainte: Choisir_mode(mode_contrainte_normale); break;
    case cmd_rapport_resultats: Editer_resultats(); break;
    case cmd_rapport_efforts: Editer_resultats_elementaires(); break;
    case cmd_resultats_poutre: Ouvrir_fenetre_poutre(); break;
    case cmd_animation_mode:
      // The second call leaves the drawing on the deformed shape, so the animation does not remain
      // the selected mode.
      Choisir_mode(mode_animation);
      Choisir_mode(mode_deformee);
      break;
    case cmd_diagramme_effort_tranchant: Choisir_mode(mode_effort_tranchant); break;
    case cmd_diagramme_moment_flechissant: Choisir_mode(mode_moment_flechissant); break;
    case cmd_choisir_section_visible: Choisir_section_visible(); break;
    case cmd_calcul_flambement: Calcul_flambement(); break;
    case cmd_coupe_section: Ouvrir_coupe(); break;
    case cmd_masses_modales: Editer_masses_modales(); break;
    default: TFenetre_ossature::Executer_commande(m); return;
  }
  Actualiser_commandes();
}

// ---------------------------------------------------------------- program window

bool TWinoss::Apres_creation() {
  const bool ok = TFenetre_portique::Apres_creation();
  if (Installation && Installation->recree) Configurer_installation();
  // The window has to exist before the file is read into it, hence the place after the base call.
  // An empty name is passed on as it is: made absolute, it would no longer be empty and the reader
  // would not ask for a file.
  if (Application_courante && Programme_avec_parametres()) {
    // Another extension gives an empty name: the reader asks for a file.
    const std::string nom = Application_courante->Fichier_en_parametre(".por");
    // The document keeps its folder, so that saves and results stay beside it.
    Lire_fichier_por(nom.empty() ? nom : std::filesystem::absolute(nom).string());
  }
  // Only the base class decides the result: a file that was refused or not chosen still leaves the
  // program open, without a model.
  return ok;
}

void TWinoss::A_propos() { Afficher_a_propos(this, Message_numero(662)); }
