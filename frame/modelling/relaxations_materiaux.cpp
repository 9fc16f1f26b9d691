// The releases and materials palettes of the frame modeller.

#include "frame/modelling/relaxations_materiaux.h"

#include "foundation/dialogues_parametres.h"
#include "foundation/programme.h"
#include "foundation/textes.h"
#include "model/structure/materiaux.h"
#include "model/ossature/noeuds_ossature.h"
#include "model/ossature/ossature.h"
#include "model/ossature/poutres.h"
#include "shell/fenetre_dessin.h"
#include "shell/fenetre_principale.h"

namespace {

// Entry b - 1 is the release code of button b. Both the pictures and the command read this table,
// so a reordering here moves the two together.
constexpr std::int32_t codes_boutons[7] = {1, 2, 9, 10, 4, 11, 6};

}  // namespace

// ---------------------------------------------------------------- pictures

TBarre_outils_relaxations::TBarre_outils_relaxations(TWindowsObject* proprietaire)
    : TBarre_outils_kelm(proprietaire, 1, 7) {
  for (std::int32_t b = 1; b <= 7; ++b) Ajouter_bouton(b, b);
  Source_images = new TBitmaps_relaxations(this);
}

void TBitmaps_relaxations::Tracer_barre() {
  const double w = Largeur_case();
  Rectangle_plein(DC_memoire, 14, 14, 0.2 * w, 0.45 * w, 0.8 * w, 0.55 * w);
}

// The block has the height of the bar and is centred on its end, so a fixed end reads as a longer
// bar: with w = 40 and x = 8 it covers 4 to 12.
void TBitmaps_relaxations::Tracer_encastrement(double x) {
  const double w = Largeur_case();
  Rectangle_plein(DC_memoire, 14, 14, x - 0.1 * w, 0.45 * w, x + 0.1 * w, 0.55 * w);
}

void TBitmaps_relaxations::Tracer_rotule(double x, const char* lettre) {
  const double w = Largeur_case();
  const double r = 0.15 * w;
  Cercle(DC_memoire, 10, 10, x, 0.5 * w, r);
  // Cercle takes pixels but Lettres takes fractions of the cell width, hence the divisions; the
  // letter is placed at 0.74 of the cell, below the circle.
  if (lettre) Lettres(Couleur_icone(), x / w, (0.5 * w + 1.6 * r) / w, 1.2 * r / w, lettre);
}

void TBitmaps_relaxations::Dessiner_images() {
  if (!handle || !DC_memoire) return;
  const double w = Largeur_case();
  for (std::int32_t b = 1; b <= 7; ++b) {
    // The tracing methods use positions within one cell, so the cell must be chosen before any of
    // them runs.
    Choisir_case(b);
    Tracer_barre();
    const std::string lettres = Code_liaison_texte(codes_boutons[b - 1]);
    const double bouts[2] = {0.2 * w, 0.8 * w};
    for (int k = 0; k < 2; ++k) {
      // The text is read as two letters for each end. It needs at least two characters, as substr
      // throws when asked to start beyond the end. RI draws a block, PY and PZ a lettered circle,
      // and another pair a plain circle.
      const std::string e = lettres.substr(static_cast<std::size_t>(2 * k), 2);
      if (e == "RI") Tracer_encastrement(bouts[k]);
      else Tracer_rotule(bouts[k], e == "PY" ? "Y" : e == "PZ" ? "Z" : nullptr);
    }
  }
}

// ---------------------------------------------------------------- releases

TMenu_relaxations::TMenu_relaxations(TFenetre_principale* proprietaire)
    : TFenetre_outils(proprietaire, Message_numero(340)), Proprietaire(proprietaire) {
  Barre = new TBarre_outils_relaxations(this);
}

// 0 is not in the table, so it can stand for no such button; the callers test for it before
// acting.
std::int32_t TMenu_relaxations::Code_relaxation(std::int32_t b) { return b >= 1 && b <= 7 ? codes_boutons[b - 1] : 0; }

std::string TMenu_relaxations::Texte_bulle(std::int32_t identifiant) const {
  const std::int32_t c = Code_relaxation(identifiant);
  return c == 0 ? std::string() : Couper(Texte_relaxation(c), 80);
}

void TMenu_relaxations::Activer_boutons() {
  if (!Barre || !Barre->handle || !Ossature_courante) return;
  const std::int32_t type = Ossature_courante->Type_de_probleme;
  for (std::int32_t b = 1; b <= 7; ++b) {
    bool actif = true;
    // A plane frame keeps codes 1, 2 and 9; the plancher type loses 10 and 4; other types keep the
    // full set.
    if (type == TOssature::portique_plan) actif = b <= 3;
    else if (type == TOssature::plancher) actif = b != 4 && b != 5;
    Barre->Activer(b, actif);
  }
}

// Sets the release on one beam after another until the pick returns 0, then redraws. Codes 9, 10
// and 11 concern one end, so the user also picks a node of the beam.
void TMenu_relaxations::Executer_commande(std::int32_t commande) {
  const std::int32_t c = Code_relaxation(commande);
  if (c == 0 || !Ossature_courante || !Proprietaire) return;
  TPoutres& poutres = *Ossature_courante->Poutres;
  const TNoeuds_ossature& noeuds = *Ossature_courante->Noeuds;
  Proprietaire->Ecrire_message(Couper(Message_numero(990) + Texte_relaxation(c), 50));
  for (;;) {
    Proprietaire->Invite = Message_numero(711);
    const std::int32_t b = poutres.Designer_poutre(*Proprietaire);
    if (b == 0) break;
    TPoutre& p = *poutres.Poutre(b);
    if (Proprietaire->Dessin) p.Tracer(*Proprietaire->Dessin, nullptr, 144);
    p.Liaison = static_cast<std::uint8_t>(c);
    if (c == 9 || c == 10 || c == 11) {
      Proprietaire->Invite = Message_numero(728);
      std::int32_t n = 0;
      do {
        n = noeuds.Designer_noeud(*Proprietaire);
      } while (n != 0 && n != p.Noeud_1 && n != p.Noeud_2);
      // Giving up here ends the whole command, but the code was already stored in p, so the
      // document is marked as changed first.
      if (n == 0) {
        Proprietaire->Document_modifie();
        break;
      }
      // The same release at the beam's other end.
      if (n == p.Noeud_1) p.Liaison = static_cast<std::uint8_t>(c == 9 ? 7 : c == 10 ? 3 : 5);
    }
    Proprietaire->Document_modifie();
  }
  Proprietaire->Redessiner_tout();
}

// ---------------------------------------------------------------- materials

TMenu_materiaux::TMenu_materiaux(TFenetre_principale* proprietaire)
    : TMenu_attribut(proprietaire, Boite_dialogue_materiaux(), 1), Proprietaire(proprietaire) {}

void TMenu_materiaux::Traiter_message(TMessage_fenetre& m) {
  if (m.Message == WM_COMMAND) {
    switch (LOWORD(m.WParam)) {
      case 3: Aide(); return;
      case 20: Affecter_par_poutre(); return;
      case 21: Affecter_par_groupe(); return;
      case 22: Affecter_a_toutes(); return;
      case 23: Modifier_materiau(); return;
      case 24: Materiau_bibliotheque(); return;
      default: break;
    }
  }
  TMenu_attribut::Traiter_message(m);
}

void TMenu_materiaux::Aide() { Appeler_aide(this, Fichier_aide_programme(), HELP_CONTEXT, 140); }

// Relies on the callers having checked Ossature_courante. A missing beam is skipped, and the
// material number is narrowed to 8 bits.
void TMenu_materiaux::Donner(std::int32_t i) const {
  TPoutre* p = Ossature_courante->Poutres->Poutre(i);
  if (!p) return;
  p->Materiau = static_cast<std::uint8_t>(Attribut);
  if (Proprietaire && Proprietaire->Dessin) p->Dessiner_par_materiau(*Proprietaire->Dessin, nullptr);
}

void TMenu_materiaux::Affecter_par_poutre() {
  if (!Ossature_courante || !Proprietaire) return;
  // Hidden while beams are picked in the main window; the loop leaves by break, so
  // Montrer_et_activer is reached on 0 and on an error alike.
  Cacher();
  Proprietaire->Invite = Message_numero(711);
  for (;;) {
    const std::int32_t b = Ossature_courante->Poutres->Designer_poutre(*Proprietaire);
    if (b == 0 || Erreur_globale) break;
    Donner(b);
    Proprietaire->Document_modifie();
  }
  Montrer_et_activer();
}

void TMenu_materiaux::Affecter_par_groupe() {
  if (!Ossature_courante || !Proprietaire) return;
  Cacher();
  TPoutres& poutres = *Ossature_courante->Poutres;
  Proprietaire->Invite = Message_numero(713);
  for (;;) {
    const std::int32_t b = poutres.Designer_poutre(*Proprietaire);
    if (b == 0 || Erreur_globale) break;
    // Copied before the loop because Donner overwrites the picked beam's own Materiau. With group
    // 2 and Attribut 5, comparing with the beam itself would look for 5 once it had been changed.
    const std::uint8_t groupe = poutres.Poutre(b)->Materiau;
    for (std::int32_t i = 1; i <= poutres.nombre; ++i) {
      if (poutres.Poutre(i)->Materiau == groupe) Donner(i);
    }
    Proprietaire->Document_modifie();
  }
  Montrer_et_activer();
}

void TMenu_materiaux::Affecter_a_toutes() {
  if (!Ossature_courante || !Proprietaire) return;
  for (std::int32_t i = 1; i <= Ossature_courante->Poutres->nombre; ++i) Donner(i);
  Proprietaire->Document_modifie();
}

void TMenu_materiaux::Definir_materiau(bool bibliotheque) {
  // Without beams there is no material to open.
  if (!Ossature_courante || !Proprietaire || Ossature_courante->Poutres->nombre == 0) return;
  TOssature& o = *Ossature_courante;
  Cacher();
  // With a single material no pick is needed: beam 1 exists, as an empty model was turned away
  // above, and stands for the rest.
  std::int32_t b = 1;
  if (o.Nombre_de_materiaux() > 1) {
    Proprietaire->Invite = Message_numero(713);
    b = o.Poutres->Designer_poutre(*Proprietaire);
  }
  if (b != 0) {
    const std::int32_t i = o.Poutres->Poutre(b)->Materiau;
    if (bibliotheque) o.Materiaux->Choisir_dans_bibliotheque(Proprietaire, i);
    else o.Materiaux->Modifier(Proprietaire, o.Type_de_probleme, i);
    Proprietaire->Document_modifie();
  }
  Montrer_et_activer();
}

void TMenu_materiaux::Materiau_bibliotheque() {
  Definir_materiau(true);
  if (Ossature_courante && Ossature_courante->Poutres->nombre > 0 && Proprietaire) Proprietaire->Document_modifie();
}
