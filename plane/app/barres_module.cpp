// The status bar and command bars shared by the module windows.

#include "plane/app/barres_module.h"

#include "foundation/outils_graphiques.h"
#include "foundation/textes.h"
#include "foundation/unites.h"
#include "foundation/utilitaires.h"
#include "plane/app/fenetres/fenetre_structure_plane.h"
#include "plane/app/menu_elasticite.h"
#include "plane/engine/structure_plane.h"
#include "shell/barre_outils_kelm.h"
#include "shell/fenetre_bitmaps.h"
#include "plane/app/commandes_elasticite.h"

#include <cstdio>
#include <utility>

namespace module_plan {

namespace {

// Open, help and units: what a bar leaves on without a model.
constexpr std::int32_t commandes_sans_modele[] = {145, 108, 109};

// The field width comes from the argument w and pads on the left with spaces: 7 in width 3 gives "
// 7". A longer number is not cut to the width, so 1234 in width 3 stays "1234". The 16-byte buffer
// holds any 32-bit value, 11 characters at most with its sign, and widths up to 15.
std::string En_largeur(std::int32_t n, int w) {
  char t[16];
  std::snprintf(t, sizeof t, "%*d", w, n);
  return t;
}

}  // namespace

// The callbacks are only stored here; none runs before the first Actualiser. The window is kept as
// a plain pointer, so it has to outlive the bar's last update.
TMessages_plan::TMessages_plan(TFenetre_structure_plane* fenetre_, std::function<std::int32_t()> liaisons_,
                               std::function<std::string()> resume_cas_, std::function<std::string()> resume_resultat_)
    : TStatusBar(fenetre_, Parties_barre_d_etat()),
      fenetre(fenetre_),
      liaisons(std::move(liaisons_)),
      resume_cas(std::move(resume_cas_)),
      resume_resultat(std::move(resume_resultat_)) {}

// The base class creates the bar first, because the update writes nothing while the handle is
// null.
bool TMessages_plan::Apres_creation() {
  const bool ok = TStatusBar::Apres_creation();
  Actualiser();
  return ok;
}

void TMessages_plan::Effacer() { Actualiser(); }

// The call to liaisons() is an argument, so it runs on every update, even before the bar has a
// handle, and must not be empty. The two summaries are handed over as functions and run only in
// the modes that show them.
void TMessages_plan::Actualiser() { Actualiser_barre_d_etat(*this, *fenetre, liaisons(), resume_cas, resume_resultat); }

// Widths are set for parts 1 to 3 only, although part 0 is written too. They follow the character
// width: at 8 pixels they are 120, 120 and 200.
TLargeurs_parties Parties_barre_d_etat() {
  TLargeurs_parties p;
  p.nombre = 3;
  p.largeurs[1] = 15 * Largeur_caractere();
  p.largeurs[2] = 15 * Largeur_caractere();
  p.largeurs[3] = 25 * Largeur_caractere();
  return p;
}

void Actualiser_barre_d_etat(TStatusBar& barre, const TFenetre_structure_plane& f, std::int32_t liaisons,
                             const std::function<std::string()>& resume_cas,
                             const std::function<std::string()>& resume_resultat) {
  if (!barre.handle) return;
  const TStructure_plane& s = *f.Structure;
  barre.Ecrire(3, " " + (Unites ? Unites->Texte() : std::string()));
  barre.Ecrire(1, " " + std::to_string(s.noeuds->nombre) + " " + Message_numero(780));
  barre.Ecrire(2, " " + std::to_string(s.elements->nombre) + " " + Message_numero(792));
  std::string t;
  // A window without a drawing counts as mode 0 and takes the default branch. The literals match
  // mode_liaisons, mode_materiaux, mode_epaisseurs and mode_charges.
  switch (f.Dessin ? f.Dessin->Mode : 0) {
    case 8: t = std::to_string(liaisons) + " " + Message_numero(8814) + " "; break;
    case 10: t = En_largeur(s.Nombre_de_materiaux(), 3) + " " + Message_numero(8908) + " "; break;
    case 11: t = En_largeur(s.Nombre_d_epaisseurs(), 3) + " " + Message_numero(8909) + " "; break;
    case 12:
    case 13: t = resume_cas() + " "; break;
    default:
      if (resume_resultat) t = resume_resultat();
      break;
  }
  // Part 0 is written even when t is empty, which wipes the text left by the previous mode.
  barre.Ecrire(0, Couper(t, 100));
}

// The span is a view, not a copy: the icon table must live as long as this object, as the constant
// tables in the header do. Its length fixes the number of cells.
TBitmaps_module::TBitmaps_module(TWindowsObject* barre, std::span<const TIcone_module> icones_)
    : TFenetre_bitmaps(barre, static_cast<std::int32_t>(icones_.size())), icones(icones_) {}

void TBitmaps_module::Dessiner_images() {
  if (!handle) return;
  using enum TIcone_module;
  for (std::size_t k = 0; k < icones.size(); ++k) {
    // Cells count from 1 and the table from 0. The image numbers of the buttons count the same
    // way: {442, 6} on the elasticity bar shows icones[5], repere_local_2.
    Choisir_case(static_cast<std::int32_t>(k + 1));
    switch (icones[k]) {
      case ouvrir: Icone_ouvrir(); break;
      case enregistrer: Icone_enregistrer(); break;
      case imprimer: Icone_imprimer(); break;
      case editions: Icone_editions(); break;
      case redessiner: Icone_redessiner(); break;
      case loupe_1: Icone_loupe(1); break;
      case loupe_2: Icone_loupe(2); break;
      case loupe_3: Icone_loupe(3); break;
      case loupe_4: Icone_loupe(4); break;
      case calcul_statique: Icone_calcul_statique(); break;
      case calcul_modal: Icone_calcul_modal(); break;
      case aide: Icone_aide(); break;
      case unites: Icone_unites(); break;
      case calcul_thermique:
        // A flame of three strokes over the static icon.
        Icone_calcul_statique();
        if (DC_memoire) {
          // Both coordinates scale with the cell width: for 20 pixels the strokes stand at x = 6,
          // 10 and 14 and run from y = 3 to 9.
          const double w = Largeur_case();
          for (double x : {0.3, 0.5, 0.7}) Segment(DC_memoire, 121, x * w, 0.15 * w, x * w, 0.45 * w);
        }
        break;
      case materiaux: Icone_materiaux(); break;
      case sections: Icone_sections(); break;
      case liaisons: Icone_liaisons(); break;
      case charges: Icone_charges(); break;
      case bascule_1: Icone_bascule_1(); break;
      case repere_local_2: Icone_repere_local(2); break;
      case repere_local_3: Icone_repere_local(3); break;
      case masses: Icone_masses(); break;
      case bascule_2: Icone_bascule_2(); break;
    }
  }
}

// The second number of each pair is a cell of images_horizontales, so reordering that table
// changes the pictures here. Cell 14 is used only with "thermique", which lets the plate window
// stop at 13 cells.
void Boutons_barre_horizontale(TBarre_outils_kelm& b, bool thermique) {
  for (auto [c, i] : {std::pair{cmd_ouvrir, 1}, {cmd_enregistrer, 2}, {cmd_imprimer, 3}, {cmd_rapport, 4}})
    b.Ajouter_bouton(c, i);
  b.Ajouter_separateur();
  for (auto [c, i] : {std::pair{cmd_redessiner, 5},
                      {cmd_zoom_fenetre, 6},
                      {cmd_zoom_avant, 7},
                      {cmd_zoom_arriere, 8},
                      {cmd_vue_initiale, 9}})
    b.Ajouter_bouton(c, i);
  b.Ajouter_separateur();
  if (thermique) b.Ajouter_bouton(cmd_calcul_thermique, 14);
  for (auto [c, i] : {std::pair{cmd_calculer, 10}, {cmd_analyse_modale, 11}}) b.Ajouter_bouton(c, i);
  b.Ajouter_separateurs(2);
  b.Ajouter_bouton(cmd_unites, 13);
  b.Ajouter_separateur();
  b.Ajouter_bouton(cmd_aide_contextuelle, 12);
}

void Boutons_barre_verticale(TBarre_outils_kelm& b, std::span<const TBouton_module> boutons) {
  for (const TBouton_module& x : boutons) b.Ajouter_bouton(x.commande, x.image);
}

void Actualiser_barre_horizontale(TBarre_outils_kelm& b, std::int32_t etat, std::span<const std::int32_t> calculs) {
  using M = TMenu_elements_finis;
  if (etat == M::sans_modele) {
    b.Desactiver_tous();
    // Everything is switched off first, then these few back on; the other order would leave them
    // off.
    for (std::int32_t c : commandes_sans_modele) b.Activer(c, true);
  } else if (etat == M::modele) {
    b.Activer_tous();
  } else if (etat == M::resultats_thermiques || etat == M::resultats_statiques || etat == M::resultats_modaux) {
    // Only the given runs are switched off; the other buttons keep the state they had. A value of
    // "etat" outside the five tested changes nothing.
    for (std::int32_t c : calculs) b.Activer(c, false);
  }
}

bool Actualiser_barre_verticale(TBarre_outils_kelm& b, const TStructure_plane& s, bool modele) {
  if (!modele) {
    b.Desactiver_tous();
    return false;
  }
  b.Activer_tous();
  // This has to follow Activer_tous, which would switch the button on again. The count is read
  // only at this moment, so a change in the local frames shows at the next call.
  b.Activer(cmd_supprimer_reperes_locaux, s.reperes->nombre > 0);
  return true;
}

}  // namespace module_plan
