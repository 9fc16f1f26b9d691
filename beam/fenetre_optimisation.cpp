// The optimisation window.

#include "beam/fenetre_optimisation.h"

#include "beam/fenetre_poutre_flexion.h"
#include "beam/sections_flexion.h"
#include "foundation/dialogue_standard.h"
#include "foundation/textes.h"
#include "model/sections/profiles_standard.h"
#include "beam/commandes_flexion.h"

#include <numbers>

// Lets the user set the limits and the section family, then runs the search and shows its outcome.
// The menu sends its commands to the window, which stores the choices in recherche and passes the
// consequences on to the beam window. A change of limits or family drops the results on both
// sides, so nothing displayed outlives the inputs it came from. A catalogue family also brings a
// working file, which the window deletes when it is replaced or at destruction.
TMenu_optimisation::TMenu_optimisation(TWindowsObject* proprietaire_) : TMenu(proprietaire_, 1) {
  Ajouter_message(handle, cmd_fermer, 373);
  Ajouter_message(handle, cmd_limites_optimisation, 1198);
  HMENU familles = CreatePopupMenu();
  Ajouter_message(familles, cmd_famille_cercle_plein, 1080);
  Ajouter_message(familles, cmd_famille_carre_plein, 1082);
  Ajouter_message(familles, cmd_famille_bibliotheque, 130);
  Ajouter_sous_menu(handle, familles, 1071);
  Ajouter_message(handle, cmd_optimiser, 368);
}

TFenetre_optimisation::TFenetre_optimisation(TFenetre_poutre_flexion* f)
    : TFenetre_principale(f, Message_numero(1196), 480, 260), fenetre_poutre(f), recherche(*f->poutre) {
  style = WS_POPUP | WS_OVERLAPPEDWINDOW;
  Ouvrir_pres_du_proprietaire = true;
  auto m = std::make_unique<TMenu_optimisation>(this);
  const HMENU h = m->handle;
  Attacher_menu(std::move(m), h);
  // UpdateWindow paints at once, without waiting for the message loop, so the counts can move
  // while Optimiser is still running.
  recherche.apres_essai = [this] {
    if (handle) {
      InvalidateRect(handle, nullptr, TRUE);
      UpdateWindow(handle);
    }
  };
  Effacer();
}

TFenetre_optimisation::~TFenetre_optimisation() {
  if (!recherche.fichier_catalogue.empty()) Effacer_fichier(recherche.fichier_catalogue);
}

void TFenetre_optimisation::Fermeture(TMessage_fenetre&) { Cacher(); }

void TFenetre_optimisation::Effacer() { recherche.Effacer(); }

void TFenetre_optimisation::Executer_commande(TMessage_fenetre& m) {
  switch (const std::int32_t c = Numero_commande(m)) {
    case cmd_limites_optimisation: Limites(); break;
    case cmd_fermer: Cacher_fenetre(); break;
    case cmd_optimiser: Optimiser(); break;
    // The command number itself is passed on as the family code, so these three commands must keep
    // the same values as the famille_section constants.
    case cmd_famille_cercle_plein:
    case cmd_famille_carre_plein:
    case cmd_famille_bibliotheque: Choisir_famille(c); break;
    default: TFenetre_principale::Executer_commande(m); break;
  }
}

// The dialog works in mm, degrees and MPa while recherche holds metres, radians and pascals: 5 mm
// is stored as 0.005 and 235 MPa as 2.35e8. Cancelling changes nothing.
void TFenetre_optimisation::Limites() {
  TDialogue_standard d(this, Message_numero(1206));
  d.Ajouter_reel(Message_numero(1202) + " [ mm ]", recherche.v_adm * 1000, 10, 2, 1e-10, 2e6);
  d.Ajouter_reel(Message_numero(1203) + " [ " + Message_numero(221) + " ]", recherche.rot_adm * 180 / std::numbers::pi,
                 10, 2, 1e-10, 90);
  d.Ajouter_reel(Message_numero(1205) + " [ MPa ]", recherche.sigma_lim * 1e-6, 10, 2, 1e-10, 2000);
  if (!d.Executer()) return;
  recherche.v_adm = d.Lire_reel(1) * 0.001;
  recherche.rot_adm = d.Lire_reel(2) * std::numbers::pi / 180;
  recherche.sigma_lim = d.Lire_reel(3) * 1e6;
  recherche.resultat = false;
  Mettre_a_jour();
  fenetre_poutre->Effacer_resultats();
}

void TFenetre_optimisation::Choisir_famille(std::int32_t code) {
  recherche.resultat = false;
  if (code == famille_section::catalogue) {
    TFamille_profiles famille;
    std::string temporaire;
    Lire_famille_profiles(this, mode_profiles_flexion, famille, temporaire);
    // An empty name means no family was obtained; the previous family and its file then stay in
    // place.
    if (temporaire.empty()) return;
    if (!recherche.fichier_catalogue.empty()) Effacer_fichier(recherche.fichier_catalogue);
    recherche.fichier_catalogue.clear();
    // The file is taken over under its temporary name plus an o, and this window is then
    // responsible for deleting it.
    const std::string travail = Couper(temporaire + "o", 255);
    if (!Renommer_fichier(temporaire, travail)) return;
    recherche.fichier_catalogue = travail;
    recherche.nom_famille = Couper(famille.Nom, 30);
  } else {
    if (!recherche.fichier_catalogue.empty()) Effacer_fichier(recherche.fichier_catalogue);
    recherche.fichier_catalogue.clear();
    recherche.nom_famille = Couper(Message_numero(code == famille_section::cercle ? 1080 : 1082), 30);
  }
  // The code is stored last, once a catalogue choice has its file in place.
  recherche.famille = code;
  fenetre_poutre->Effacer_resultats();
  Mettre_a_jour();
}

void TFenetre_optimisation::Optimiser() {
  const bool trouve = recherche.Optimiser();
  if (trouve) fenetre_poutre->Afficher_resultat(218);
  else fenetre_poutre->Effacer_resultats();
  fenetre_poutre->Document_modifie();
  // Afficher_resultat hides this window along with the palettes, so it has to be shown again after
  // a successful search.
  Montrer_et_activer();
  Mettre_a_jour();
}

// Label, text and unit share the index i, so textes must keep this order. An empty text is drawn
// without its unit.
void TFenetre_optimisation::Peindre(HDC dc) {
  const std::int32_t libelles[5] = {5111, 1071, 1202, 1203, 960};
  const std::string unites[5] = {"", "", " mm", Cp1252(" °"), " MPa"};
  Ecrire_texte_case_couleur(dc, 4, 14, 2, 1, " " + recherche.nom_famille + " ");
  for (std::int32_t i = 0; i < 5; ++i) {
    Ecrire_texte_case_simple(dc, 10, 2, 3 + i, Message_numero(libelles[i]));
    const std::string& t = recherche.textes[static_cast<std::size_t>(i)];
    Ecrire_texte_case_simple(dc, 13, 26, 3 + i, t.empty() ? t : t + unites[i]);
  }
}
