// The time-response window of a node after a transient heat run.

#include "plane/app/reponse_temporelle.h"

#include "foundation/valeurs_rapport.h"
#include "foundation/outils_graphiques.h"
#include "foundation/programme.h"
#include "foundation/textes.h"
#include "foundation/unites.h"
#include "plane/engine/grandeurs_plan.h"
#include "shell/fenetre_dessin.h"
#include "plane/app/commandes_elasticite.h"

#include <algorithm>
#include <cmath>

namespace {

// Plots one quantity of a node against time and writes the same histories as a text table. A menu
// command goes through Executer_commande to Tracer, which fills the curve that Dessin draws, or to
// Editer, which writes the table and opens it. Both read the public histories, Pas, Duree and
// Noeud, so these must be filled in before either is called. Temperatures stay in kelvin in the
// histories and are converted only on their way to the curve or the table.
bool Celsius() { return Unites != nullptr && Unites->code_temperature == 2; }
double Temperature_affichee(double kelvin) { return Celsius() ? kelvin - 273.15 : kelvin; }
std::string Unite_temperature() { return Unites != nullptr ? Unites->Nom_temperature() : std::string("K"); }
// Pads on the left up to n characters; a longer text is kept whole, so a long caption shifts the
// columns after it rather than losing letters.
std::string Droite(const std::string& t, std::size_t n) {
  return t.size() >= n ? t : std::string(n - t.size(), ' ') + t;
}

}  // namespace

TMenu_reponse_temporelle::TMenu_reponse_temporelle(TWindowsObject* fenetre) : TMenu(fenetre, 0) {
  Ajouter_menu_fichier();
  HMENU grandeurs = CreatePopupMenu();
  Ajouter_message(grandeurs, cmd_grandeur_temperature, 1404);
  Ajouter_message(grandeurs, cmd_grandeur_flux, 1405);
  // The menu names the components x and y whatever Axe_1 and Axe_2 hold; Tracer puts the actual
  // axis letters in the curve title.
  Ajouter(grandeurs, cmd_grandeur_flux_1, Couper(Message_formate(1406, "x"), 80));
  Ajouter(grandeurs, cmd_grandeur_flux_2, Couper(Message_formate(1406, "y"), 80));
  Ajouter_sous_menu(handle, grandeurs, 577);
}

TFenetre_reponse_temporelle::TFenetre_reponse_temporelle(TWindowsObject* parent)
    : TFenetre_secondaire(parent, Message_numero(1271), static_cast<std::int32_t>(180 * Facteur_ecran()),
                          static_cast<std::int32_t>(140 * Facteur_ecran())),
      Courbe(std::make_unique<TGraphique>()) {
  style = WS_POPUP | WS_MAXIMIZE | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
  Centrer();
  // The drawing gets a bare pointer while Courbe keeps ownership, so the graph must not be
  // replaced while the drawing is in use.
  Dessin = new TDessin_graphe(this, Courbe.get());
  auto m = std::make_unique<TMenu_reponse_temporelle>(this);
  // The handle is read before the move: m may already be empty when the other argument of
  // Attacher_menu is evaluated.
  const HMENU h = m->handle;
  Attacher_menu(std::move(m), h);
  genre = genre_reponse;
}

TFenetre_reponse_temporelle::~TFenetre_reponse_temporelle() = default;

HICON TFenetre_reponse_temporelle::Icone() const { return LoadIconA(Instance_programme(), "isoval"); }

void TFenetre_reponse_temporelle::Traiter_message(TMessage_fenetre& message) {
  if (message.Message == WM_COMMAND) {
    Executer_commande(message);
    return;
  }
  TFenetre_principale::Traiter_message(message);
}

void TFenetre_reponse_temporelle::Executer_commande(TMessage_fenetre& message) {
  const std::int32_t c = Numero_commande(message);
  if (c == cmd_fermer) Fermer();
  else if (c == cmd_rapport) Editer();
  else if (c >= cmd_grandeur_temperature && c <= cmd_grandeur_flux_2) Tracer(c);
  else TFenetre_principale::Executer_commande(message);
}

void TFenetre_reponse_temporelle::Tracer(std::int32_t commande) {
  // Tracer is public, and without this test the default branches would plot any unknown number as
  // the second flux component.
  if (commande < cmd_grandeur_temperature || commande > cmd_grandeur_flux_2) return;
  // The store keeps 200 values a history: longer runs show their start.
  const std::int32_t n = std::min<std::int32_t>(Pas + 1, TGraphique::maximum_points);
  TGraphique::Tableau t{}, y{};
  // The step comes from the full run, not from the points kept: 600 s in 300 steps gives 2 s, and
  // with 200 points the curve ends at 199 * 2 = 398 s. With no step, the single point lies at time
  // 0.
  const double dt = Pas > 0 ? Duree / Pas : 0;
  std::string grandeur, unite = "W/m2";
  for (std::int32_t k = 0; k < n; ++k) {
    const auto i = static_cast<std::size_t>(k);
    t[i] = k * dt;
    switch (commande) {
      case cmd_grandeur_temperature: y[i] = Temperature_affichee(Temperatures[i]); break;
      // The norm is computed from the two components at each step, so it is never negative,
      // whereas the components keep their sign.
      case cmd_grandeur_flux: y[i] = std::hypot(Flux_1[i], Flux_2[i]); break;
      case cmd_grandeur_flux_1: y[i] = Flux_1[i]; break;
      default: y[i] = Flux_2[i]; break;
    }
  }
  switch (commande) {
    case cmd_grandeur_temperature:
      grandeur = Message_numero(1404);
      unite = Unite_temperature();
      break;
    case cmd_grandeur_flux: grandeur = Message_numero(1405); break;
    case cmd_grandeur_flux_1: grandeur = Message_formate(1406, std::string(1, Axe_1)); break;
    default: grandeur = Message_formate(1406, std::string(1, Axe_2)); break;
  }
  double plus_grande = 0;
  // Absolute values are compared so that a curve lying wholly below zero still gives its true
  // size, which decides the last argument of Titre_ordonnees.
  for (std::int32_t k = 0; k < n; ++k) plus_grande = std::max(plus_grande, std::fabs(y[static_cast<std::size_t>(k)]));
  Courbe->Definir_points(n, t, y);
  Courbe->Titre_courbe = Couper(Message_numero(761) + " " + Entier_en_texte_court(Noeud) + " - " + grandeur, 80);
  Courbe->Titre_abscisses("s", 10, 2);
  Courbe->Titre_ordonnees(unite, 10, plus_grande < 1 ? 255 : 2);
  if (Dessin != nullptr) {
    InvalidateRect(Dessin->handle, nullptr, TRUE);
    // Repaints at once instead of waiting for the next paint message.
    UpdateWindow(Dessin->handle);
  }
}

std::string TFenetre_reponse_temporelle::Ecrire_tableau() {
  const std::string nom = Fichier_temp_txt();
  TFichier_texte f;
  if (!f.Creer_temporaire(nom)) return std::string();
  f.Ecrire_en_utf8();
  f.Ecrire_ligne();
  f.Ecrire_ligne(Message_numero(1269) + Droite(Message_numero(1272), 7) + "(s)" + Droite(Message_numero(1404), 12) +
                 " (" + Unite_temperature() + ") " + Droite(Message_numero(1394), 18) + " (W/m2)");
  f.Ecrire_ligne();
  // The same limit as in Tracer keeps the loops below inside the fixed arrays when the run has
  // more steps.
  const std::int32_t n = std::min<std::int32_t>(Pas + 1, TGraphique::maximum_points);
  const double dt = Pas > 0 ? Duree / Pas : 0;
  // The flux components along a line of symmetry are round-off beside the
  // largest flux of the node.
  TColonne_rapport flux(12, -1);
  // This pass must end before the first row is written, so that flux has noted the norm of every
  // tabulated step when Valeur is asked about a component.
  for (std::int32_t k = 0; k < n; ++k)
    flux.Noter(std::hypot(Flux_1[static_cast<std::size_t>(k)], Flux_2[static_cast<std::size_t>(k)]));
  for (std::int32_t k = 0; k < n; ++k) {
    const auto i = static_cast<std::size_t>(k);
    f.Ecrire_ligne(Entier_en_texte(k, 6) + "   " + Format_reel(12, 3, k * dt) +
                   Format_sans_residu(12, 3, Temperature_affichee(Temperatures[i])) + "         " +
                   Format_reel(12, -1, flux.Valeur(Flux_1[i])) + " " + Format_reel(12, -1, flux.Valeur(Flux_2[i])) +
                   " " + Format_reel(12, -1, flux.Valeur(std::hypot(Flux_1[i], Flux_2[i]))));
  }
  // A failed close also returns an empty name, which keeps Editer from opening an incomplete
  // table.
  return f.Fermer() ? nom : std::string();
}

void TFenetre_reponse_temporelle::Editer() {
  const std::string nom = Ecrire_tableau();
  if (!nom.empty()) Ouvrir_dans_editeur(nom);
}
