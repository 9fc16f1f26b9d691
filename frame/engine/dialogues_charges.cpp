// The load input forms of the current case: each kind of load through its
// form, values typed in the display units and stored in SI, on nodes or
// beams designated in the owner's drawing.

#include "frame/engine/charges.h"

#include "foundation/dialogue_standard.h"
#include "foundation/programme.h"
#include "foundation/textes.h"
#include "foundation/unites.h"
#include "frame/engine/dessin_charges.h"
#include "frame/engine/image_charge.h"
#include "model/ossature/noeuds_ossature.h"
#include "model/ossature/ossature.h"
#include "model/ossature/poutres.h"
#include "shell/fenetre_principale.h"

#include <cmath>
#include <memory>

namespace {

// Gives 0 when no model is current, so the forms can ask for the problem type without testing the
// pointer themselves.
std::int32_t Type_probleme() { return Ossature_courante ? Ossature_courante->Type_de_probleme : 0; }

bool Plan() { return Type_probleme() == TOssature::portique_plan; }
bool Plancher() { return Type_probleme() == TOssature::plancher; }

// Used only to tell a null load from a real one, so callers compare it after conversion to SI.
double Norme(const double (&v)[3]) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

// The prefix of the component labels.
std::string Prefixe(std::size_t n) { return Couper(Message_numero(860), n) + " "; }

std::string Crochets(const std::string& unite) { return " [ " + unite + " ]"; }

// The length limit is applied after the unit is appended, so it covers the brackets and the unit
// as well as the message.
std::string Titre(std::int32_t numero, const std::string& unite) {
  return Couper(Message_numero(numero) + Crochets(unite), 80);
}

// Builds the label text of a multi-part field: the label first, then the initial value of each
// part. Empty parts still count, so {"fx", "", ""} gives "fx" followed by two separators.
std::string Parties(std::initializer_list<std::string> parties) {
  std::string t;
  // A flag rather than a test of t being empty: after an empty first part the next one must still
  // get its separator.
  bool premiere = true;
  for (const std::string& p : parties) {
    if (!premiere) t += Separateur;
    premiere = false;
    t += p;
  }
  return t;
}

std::string Valeur(double x) { return Format_reel_compact(12, 6, x); }

void Desactiver(TDialogue_standard& d, std::initializer_list<std::int32_t> champs) {
  for (std::int32_t c : champs) d.Desactiver_champ(c);
}

// Three real fields from position p times facteur.
void Lire_vecteur(const TDialogue_standard& d, std::int32_t p, double facteur, double (&v)[3]) {
  for (int k = 0; k < 3; ++k) v[k] = d.Lire_reel(p + k) * facteur;
}

// Part n of the two-part fields from position p times facteur.
void Lire_vecteur_partie(const TDialogue_standard& d, std::int32_t p, std::int32_t n, double facteur, double (&v)[3]) {
  for (int k = 0; k < 3; ++k) v[k] = d.Lire_reel_partie(p + k, n) * facteur;
}

// The global-axes box of position p unchecked marks the load local.
TCharge* Repere_choisi(TCharge* c, const TDialogue_standard& d, std::int32_t p) {
  // Changes the load in place and hands the same pointer back, so the call can wrap a creation
  // inside a single expression.
  if (!d.Lire_case(p)) c->Passer_en_repere_local();
  return c;
}

// The picture of a beam load beside its form, freed with the form.
struct Image_ouverte {
  TImage_charge* image = nullptr;
  // Runs on each way out of the form, whether cancelled, refused or completed. The callers declare
  // it before the dialogue, so the picture outlives the form.
  ~Image_ouverte() {
    if (image) image->Liberer();
  }
};

}  // namespace

// Adds the load to the case and draws it at once. The count tells whether Ajouter accepted it: if
// nombre has not moved, nothing is drawn and the result is false.
bool TCas_de_charges::Ajouter_et_dessiner(TCharge* charge) {
  const std::int32_t n = nombre;
  Ajouter(charge);
  if (nombre == n) return false;
  // Loads are numbered from 1, so number nombre is the one just added. Without a load drawing the
  // load is still added, only not drawn.
  if (TDessin_charges* f = Dessin()) Charge(nombre)->Dessiner(*f, nullptr);
  return true;
}

// Puts one copy of the model load on each node designated, until a designation returns 0. The
// model itself never enters the case and stays with the caller.
void TCas_de_charges::Boucle_noeuds(const TCharge& modele) {
  if (!Proprietaire || !Ossature_courante) return;
  unsigned char e[TCharge::taille_enregistrement];
  // The record is taken once, before the loop; each copy is rebuilt from these bytes.
  modele.Enregistrement(e);
  Proprietaire->Invite = Couper(Message_numero(702), 100);
  for (;;) {
    const std::int32_t n = Ossature_courante->Noeuds->Designer_noeud(*Proprietaire);
    if (n == 0) return;
    TCharge* c = TCharge::Create_copie(e);
    // The model was made with target 0, so the copy must get its node before it is added and
    // drawn.
    c->cible = n;
    Ajouter_et_dessiner(c);
  }
}

// The counterpart of Boucle_noeuds for beams, with a second way out through the global error flag.
// The copies differ from the model only by their target beam.
void TCas_de_charges::Boucle_poutres(const TCharge& modele) {
  if (!Proprietaire || !Ossature_courante) return;
  unsigned char e[TCharge::taille_enregistrement];
  modele.Enregistrement(e);
  Proprietaire->Invite = Couper(Message_numero(711), 100);
  // Ends on a designation of 0 too: without beams none ever sets the flag.
  for (;;) {
    const std::int32_t b = Ossature_courante->Poutres->Designer_poutre(*Proprietaire);
    if (b == 0 || Erreur_globale) return;
    TCharge* c = TCharge::Create_copie(e);
    c->cible = b;
    Ajouter_et_dessiner(c);
  }
}

// Used by the forms that need the beam's length before they open. Returns the beam number, or 0
// with both outputs untouched when nothing was designated. The length comes back in display units:
// a 4 m beam with a length factor of 0.01 gives 400, so what is typed against it must be
// multiplied by the factor again.
std::int32_t TCas_de_charges::Designer_poutre_avant(double& longueur, std::string& texte_longueur) const {
  if (!Proprietaire || !Ossature_courante) return 0;
  Proprietaire->Invite = Couper(Message_numero(711), 100);
  const std::int32_t b = Ossature_courante->Poutres->Designer_poutre(*Proprietaire);
  if (b == 0 || Erreur_globale) return 0;
  const TPoutre& p = *Ossature_courante->Poutres->Poutre(b);
  // Shows the local axes on the beam, since the components typed next may refer to them.
  if (Proprietaire->Dessin) p.Dessiner_repere_local(*Proprietaire->Dessin, nullptr, 121);
  longueur = p.Longueur() / Unites->Facteur_longueur();
  texte_longueur = Format_reel_compact(10, 3, longueur) + " " + Unites->Nom_longueur();
  Proprietaire->Ecrire_message(Message_numero(970) + " = " + texte_longueur);
  return b;
}

// ---------------------------------------------------------------- form first

void TCas_de_charges::Dialogue_charge_nodale(std::int32_t genre) {
  if (!Proprietaire) return;
  const bool force = genre == charge_force_noeud;
  TDialogue_standard d(Proprietaire, Titre(force ? 851 : 852, force ? Unites->Nom_force() : Unites->Nom_moment()));
  const std::string p = Prefixe(20);
  static constexpr const char* forces[3] = {"Fx", "Fy", "Fz"};
  static constexpr const char* moments[3] = {"Mx", "My", "Mz"};
  for (const char* l : force ? forces : moments) d.Ajouter_reel(p + l, 0, 10, 3, -1e6, 1e6);
  // Positions count from 1 in the order the fields were added. A plane frame keeps Fx, Fy and Mz,
  // a grid keeps Fz, Mx and My.
  if (Plan()) force ? Desactiver(d, {3}) : Desactiver(d, {1, 2});
  if (Plancher()) force ? Desactiver(d, {1, 2}) : Desactiver(d, {3});
  if (!d.Executer()) return;
  double v[3];
  Lire_vecteur(d, 1, force ? Unites->Facteur_force() : Unites->Facteur_moment(), v);
  // A null load ends the command before any node is asked for.
  if (Norme(v) <= 1e-6) return;
  // Only a pattern for the copies, which is why it is freed here after the loop.
  std::unique_ptr<TCharge> modele(TCharge::Create_nodale(genre, v, 0));
  Boucle_noeuds(*modele);
}

void TCas_de_charges::Dialogue_charge_uniforme() {
  if (!Proprietaire) return;
  TDialogue_standard d(Proprietaire, Titre(853, Unites->Nom_force_lineique()));
  d.Ajouter_case(Message_numero(79), true);
  const std::string p = Prefixe(20);
  for (const char* l : {"fx / fX", "fy / fY", "fz / fZ"}) d.Ajouter_reel(p + l, 0, 10, 3, -1e6, 1e6);
  // The axes box takes position 1, so the components are at 2 to 4. A plane frame loses fz; a grid
  // loses fx, fy and the box itself.
  if (Plan()) Desactiver(d, {4});
  if (Plancher()) Desactiver(d, {1, 2, 3});
  if (!d.Executer()) return;
  double v[3];
  Lire_vecteur(d, 2, Unites->Facteur_force_lineique(), v);
  if (Norme(v) <= 1e-6) return;
  std::unique_ptr<TCharge> modele(Repere_choisi(TCharge::Create_uniforme(0, v), d, 1));
  Boucle_poutres(*modele);
}

// A uniform load across the beam, always in its local axes: there is no axes box, and the
// component along the beam is fixed at 0.
void TCas_de_charges::Dialogue_charge_locale() {
  if (!Proprietaire) return;
  TDialogue_standard d(Proprietaire, Titre(853, Unites->Nom_force_lineique()));
  const std::string p = Prefixe(20);
  d.Ajouter_reel(p + "fY", 0, 10, 3, -1e6, 1e6);
  d.Ajouter_reel(p + "fZ", 0, 10, 3, -1e6, 1e6);
  // Local z lies out of a plane frame's plane and in a grid's plane.
  if (Plan() || Plancher()) Desactiver(d, {2});
  if (!d.Executer()) return;
  const double f = Unites->Facteur_force_lineique();
  const double v[3] = {0, d.Lire_reel(1) * f, d.Lire_reel(2) * f};
  if (Norme(v) <= 1e-6) return;
  std::unique_ptr<TCharge> modele(TCharge::Create_uniforme(0, v));
  modele->Passer_en_repere_local();
  Boucle_poutres(*modele);
}

// A single intensity along the vertical, which is y in a plane frame and z otherwise; the label
// follows the same choice. No axes box is offered, as the direction is already fixed.
void TCas_de_charges::Dialogue_charge_verticale() {
  if (!Proprietaire) return;
  TDialogue_standard d(Proprietaire, Titre(858, Unites->Nom_force_lineique()));
  if (!d.Demander_reel(std::string(Plan() ? "fy" : "fz") + " " + Message_numero(8941), 0, -1e6, 1e6)) return;
  const double q = d.Reel() * Unites->Facteur_force_lineique();
  if (std::fabs(q) < 1e-6) return;
  std::unique_ptr<TCharge> modele(TCharge::Create_verticale(0, q));
  Boucle_poutres(*modele);
}

void TCas_de_charges::Dialogue_temperature() {
  if (!Proprietaire) return;
  TDialogue_standard d(Proprietaire, Couper(Message_numero(861), 80));
  if (!d.Demander_reel(Couper(Message_numero(872), 50) + Crochets(Unites->Nom_temperature()), 0, -1e30, 1e30)) return;
  // Handed over as typed, with no conversion factor, and without designating beams.
  Imposer_temperature(d.Reel());
}

// ---------------------------------------------------------------- one beam first

void TCas_de_charges::Dialogue_charge_lineaire() {
  double L = 0;
  std::string texte;
  // The beam is designated before the form opens, so the load goes to this beam only and no loop
  // follows.
  const std::int32_t b = Designer_poutre_avant(L, texte);
  if (b == 0) return;
  TDialogue_standard d(Proprietaire, Titre(854, Unites->Nom_force_lineique()));
  d.Ajouter_case(Message_numero(79), true);
  // The group heading takes a position of its own, here 2, so the components start at 3.
  d.Ajouter_groupe(Parties({Message_numero(77), Message_numero(78)}), 2, 3, 10);
  for (const char* l : {"fx / fX", "fy / fY", "fz / fZ"}) d.Ajouter_reels(Parties({l, "", ""}), -1e6, 1e6);
  if (Plancher()) Desactiver(d, {1, 3, 4});
  if (Plan()) Desactiver(d, {5});
  if (!d.Executer()) return;
  double v1[3], v2[3];
  const double f = Unites->Facteur_force_lineique();
  Lire_vecteur_partie(d, 3, 1, f, v1);
  Lire_vecteur_partie(d, 3, 2, f, v2);
  // The two norms are added so that one end may be zero: 0 at the start and 5000 at the end is a
  // valid triangular load. Only a load null at both ends is dropped.
  if (Norme(v1) + Norme(v2) < 1e-6) return;
  Ajouter_et_dessiner(Repere_choisi(TCharge::Create_lineaire(b, v1, v2), d, 1));
}

void TCas_de_charges::Dialogue_charge_en_travee(std::int32_t genre) {
  double L = 0;
  std::string texte;
  const std::int32_t b = Designer_poutre_avant(L, texte);
  if (b == 0) return;
  Image_ouverte image{new TImage_charge(Proprietaire, genre)};
  // If the picture cannot be opened the command stops here, and the image is freed by its holder.
  if (!Proprietaire->Ouvrir_fenetre(image.image)) return;
  const bool force = genre == charge_force_travee;
  TDialogue_standard d(Proprietaire, Titre(force ? 855 : 856, force ? Unites->Nom_force() : Unites->Nom_moment()));
  d.Ajouter_case(Message_numero(79), true);
  d.Ajouter_texte(Message_numero(144) + " " + Message_numero(970) + " = " + texte);
  // A force must lie strictly inside the span, hence the small margin at both ends, while a couple
  // may stand on an end. The bounds are in display units, like L.
  const double a_min = force ? 1e-10 : 0, a_max = force ? L - 1e-10 : L;
  // Midspan is offered first: a length shown as 400 proposes 200.
  d.Ajouter_reel(Couper(Message_numero(909), 50) + Crochets(Unites->Nom_longueur()), L / 2, 13, -1, a_min, a_max);
  const std::string p = Prefixe(30);
  static constexpr const char* forces[3] = {"Fx / FX", "Fy / FY", "Fz / FZ"};
  static constexpr const char* moments[3] = {"Mx / MX", "My / MY", "Mz / MZ"};
  for (const char* l : force ? forces : moments) d.Ajouter_reel(p + l, 0, 10, 3, -1e6, 1e6);
  if (force) {
    if (Plancher()) Desactiver(d, {1, 2, 4, 5});
    if (Plan()) Desactiver(d, {6});
  } else {
    // For a couple the choice of axes is left only to space frames.
    if (Type_probleme() != TOssature::portique_spatial) Desactiver(d, {1});
    if (Plancher()) Desactiver(d, {6});
    if (Plan()) Desactiver(d, {4, 5});
  }
  if (!d.Executer()) return;
  double v[3];
  Lire_vecteur(d, 4, force ? Unites->Facteur_force() : Unites->Facteur_force() * Unites->Facteur_longueur(), v);
  if (Norme(v) < 1e-6) return;
  // Back to SI: 200 typed with a length factor of 0.01 is stored as 2.
  const double a = d.Lire_reel(3) * Unites->Facteur_longueur();
  Ajouter_et_dessiner(Repere_choisi(TCharge::Create_en_travee(genre, v, a, b), d, 1));
}

// A linearly varying load over part of the beam. Text and group heading each take a position, so
// the stretch is field 4 and the components are fields 5 to 7; part 1 is the start and part 2 the
// end.
void TCas_de_charges::Dialogue_charge_partielle() {
  double L = 0;
  std::string texte;
  const std::int32_t b = Designer_poutre_avant(L, texte);
  if (b == 0) return;
  Image_ouverte image{new TImage_charge(Proprietaire, charge_partielle)};
  if (!Proprietaire->Ouvrir_fenetre(image.image)) return;
  TDialogue_standard d(Proprietaire, Titre(854, Unites->Nom_force_lineique()));
  d.Ajouter_case(Message_numero(79), true);
  d.Ajouter_texte(Message_numero(144) + " " + Message_numero(970) + " = " + texte);
  d.Ajouter_groupe(Parties({Message_numero(77), Message_numero(78)}), 2, 4, 12);
  d.Ajouter_reels(Parties({Couper(Message_numero(1833), 50) + Crochets(Unites->Nom_longueur()), "", Valeur(L)}), 0, L);
  for (const char* l : {"f x / f X", "f y / f Y", "f z / f Z"}) d.Ajouter_reels(Parties({l, "", ""}), -1e6, 1e6);
  if (Plancher()) Desactiver(d, {1, 5, 6});
  if (Plan()) Desactiver(d, {7});
  if (!d.Executer()) return;
  const double f = Unites->Facteur_force_lineique();
  double v1[3], v2[3];
  Lire_vecteur_partie(d, 5, 1, f, v1);
  Lire_vecteur_partie(d, 5, 2, f, v2);
  double a1 = d.Lire_reel_partie(4, 1) * Unites->Facteur_longueur();
  double a2 = d.Lire_reel_partie(4, 2) * Unites->Facteur_longueur();
  if (Norme(v1) + Norme(v2) < 1e-6) return;
  // Ends typed in reverse order are accepted, but the intensities must move with their abscissae.
  // 10 at 3 and 20 at 1 becomes 20 at 1 and 10 at 3; swapping the abscissae alone would turn the
  // load round.
  if (a1 > a2) {
    std::swap(a1, a2);
    std::swap(v1, v2);
  }
  // The fixed-end forces divide by the loaded length.
  if (a2 - a1 <= 1e-10) return;
  Ajouter_et_dessiner(Repere_choisi(TCharge::Create_partielle(b, v1, v2, a1, a2), d, 1));
}

namespace {

// The distributed-couple form: the stretch, then one vector (uniform) or
// two (linear).
void Formulaire_couple(TDialogue_standard& d, bool lineaire, double L, const std::string& texte) {
  d.Ajouter_case(Message_numero(79), true);
  d.Ajouter_texte(Message_numero(144) + " " + Message_numero(970) + " = " + texte);
  // The last line count covers the rows that have two columns: the stretch and three components in
  // the linear form, the stretch alone in the uniform one.
  d.Ajouter_groupe(Parties({Message_numero(77), Message_numero(78)}), 2, lineaire ? 4 : 1, 12);
  d.Ajouter_reels(Parties({"X", "", Valeur(L)}), 0, L);
  for (const char* l : {"mx / mX", "my / mY", "mz / mZ"}) {
    // The components stay at positions 5 to 7 in both forms, but as two-part fields here and
    // single fields below. The callers must read them with the matching function.
    if (lineaire) d.Ajouter_reels(Parties({l, "", ""}), -1e6, 1e6);
    else d.Ajouter_reel(l, 0, 10, 3, -1e6, 1e6);
  }
  // Only what the problem type keeps: mz alone in a plane frame, mx and my
  // in a grid, where no local axes would keep mz out.
  if (Plan()) Desactiver(d, {1, 5, 6});
  if (Plancher()) Desactiver(d, {1, 7});
}

}  // namespace

void TCas_de_charges::Dialogue_couple_uniforme() {
  double L = 0;
  std::string texte;
  const std::int32_t b = Designer_poutre_avant(L, texte);
  if (b == 0) return;
  TDialogue_standard d(
      Proprietaire,
      Couper(Message_numero(898) + " [ " + Unites->Nom_force() + " , " + Unites->Nom_longueur() + " ]", 80));
  Formulaire_couple(d, false, L, texte);
  if (!d.Executer()) return;
  double v[3];
  // A couple per unit length is a force times a length over a length, so the force factor alone
  // converts it.
  Lire_vecteur(d, 5, Unites->Facteur_force(), v);
  const double a1 = d.Lire_reel_partie(4, 1) * Unites->Facteur_longueur();
  const double a2 = d.Lire_reel_partie(4, 2) * Unites->Facteur_longueur();
  // Unlike the partial load, a stretch typed in reverse is not swapped: from 3 to 1 adds nothing,
  // as does one of zero length.
  if (a1 + 1e-10 >= a2 || Norme(v) <= 1e-8) return;
  // A uniform couple is stored as a linear one with the same vector at both ends.
  Ajouter_et_dessiner(Repere_choisi(TCharge::Create_couple_reparti(b, v, v, a1, a2), d, 1));
}

// Like the uniform form, but each component has a start and an end value, read as parts 1 and 2.
void TCas_de_charges::Dialogue_couple_lineaire() {
  double L = 0;
  std::string texte;
  const std::int32_t b = Designer_poutre_avant(L, texte);
  if (b == 0) return;
  TDialogue_standard d(
      Proprietaire,
      Couper(Message_numero(899) + " [ " + Unites->Nom_force() + " , " + Unites->Nom_longueur() + " ]", 80));
  Formulaire_couple(d, true, L, texte);
  if (!d.Executer()) return;
  double v1[3], v2[3];
  Lire_vecteur_partie(d, 5, 1, Unites->Facteur_force(), v1);
  Lire_vecteur_partie(d, 5, 2, Unites->Facteur_force(), v2);
  const double a1 = d.Lire_reel_partie(4, 1) * Unites->Facteur_longueur();
  const double a2 = d.Lire_reel_partie(4, 2) * Unites->Facteur_longueur();
  // Either end may be null, but not both, and the stretch must run forwards.
  if (a1 + 1e-10 >= a2 || Norme(v1) + Norme(v2) <= 1e-6) return;
  Ajouter_et_dessiner(Repere_choisi(TCharge::Create_couple_reparti(b, v1, v2, a1, a2), d, 1));
}
