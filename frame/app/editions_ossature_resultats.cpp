// The results reports of the frame program: the static study on view, from
// the stores its result file was read into, and the end forces of every
// beam over every study, read back from all the studies' result files.

#include "frame/app/editions_ossature.h"

#include "foundation/dialogue_standard.h"
#include "foundation/ligne_fichier_texte.h"
#include "foundation/textes.h"
#include "foundation/utilitaires.h"
#include "foundation/valeurs_rapport.h"
#include "frame/app/fenetre_ossature.h"
#include "frame/app/lecture_resultats.h"
#include "frame/app/stations_poutre.h"
#include "frame/engine/forces_elementaires.h"
#include "frame/engine/noms_resultats.h"
#include "model/structure/combinaisons.h"
#include "model/ossature/deplacements.h"
#include "model/ossature/noeuds_ossature.h"
#include "model/ossature/ossature.h"
#include "model/ossature/poutres.h"
#include "model/structure/reactions.h"
#include "model/ossature/ressorts.h"

#include <cmath>
#include <cstdio>

using namespace notation;

namespace {

// The n reals of a line into v; false when it holds fewer.
bool Reels_de_ligne(const std::string& ligne, std::int32_t n, double* v) {
  // Words beyond the first n are ignored. After a failure v may be partly filled, so the caller
  // must drop it.
  TLigne_fichier_texte mots;
  if (mots.Decouper(ligne) < n) return false;
  for (std::int32_t k = 0; k < n; ++k)
    if (!mots.Mot_reel(k + 1, v[k])) return false;
  return true;
}

void Fichier_incomplet(const std::string& nom) { Message_erreur(Couper(Message_numero(271) + " " + nom, 80)); }

}  // namespace

// ---------------------------------------------------------------- end forces of every study

TResultats_elementaires::~TResultats_elementaires() {
  // No file means that Ouvrir did not succeed, and there is nothing to remove. The file is closed
  // before it is deleted because some systems refuse to delete an open one.
  if (!fichier) return;
  std::fclose(fichier);
  Effacer_fichier(nom);
}

// Creates the scratch file for writing and reading back, and fixes the study offset and the beam
// count on which Position relies. It must succeed before Lire, and the model must keep its beams
// in between.
bool TResultats_elementaires::Ouvrir(const TOssature& ossature) {
  nom = Nom_fichier_temporaire(1);
  fichier = std::fopen(nom.c_str(), "w+b");
  // Makes the first study fall on record block 0: study 0 with offset 0, or study 1 with offset
  // -1.
  Decalage_etude = ossature.Etudes->Premier_indice == 0 ? 0 : -1;
  nombre_poutres = ossature.Poutres->nombre;
  if (!fichier) Erreur_fichier(nom);
  return fichier != nullptr;
}

// Appends the records without any seek, so the two loops must run in the very order that Position
// computes. After a failure the scratch file is incomplete and must not be read; the caller gives
// up the report.
bool TResultats_elementaires::Lire(const TOssature& ossature, const std::string& base) {
  if (!fichier) return false;
  for (std::int32_t k = ossature.Etudes->Premier_indice; k <= ossature.Etudes->nombre; ++k) {
    const std::string nom_etude = Nom_resultat_ossature(base, TResultat_ossature::statique, k);
    TFichier_texte f;
    if (!Ouvrir_fichier_resultats(ossature, nom_etude, f)) return false;
    std::string ligne;
    // First tells whether the "$ELE" line was met, then whether each beam was read whole; a single
    // false ends the study and reports its file as incomplete.
    bool trouve = false;
    while (!trouve && f.Lire_ligne(ligne)) trouve = Commence_par(Couper(ligne, 80), "$ELE");
    for (std::int32_t i = 1; trouve && i <= nombre_poutres; ++i) {
      // The file gives 16 reals per beam, in lines of 6, 6 and 4. The last four go to V[14] to
      // V[17], so V[12] and V[13] keep the zeros set here.
      double V[18] = {};
      std::string l1, l2, l3;
      trouve = f.Lire_ligne(l1) && f.Lire_ligne(l2) && f.Lire_ligne(l3) && Reels_de_ligne(l1, 6, V) &&
               Reels_de_ligne(l2, 6, V + 6) && Reels_de_ligne(l3, 4, V + 14);
      // One record is 18 reals of 8 bytes, the 144 of taille_enregistrement; Position counts in
      // these units.
      if (trouve && std::fwrite(V, sizeof V, 1, fichier) != 1) {
        f.Fermer();
        Erreur_fichier(nom);
        return false;
      }
    }
    f.Fermer();
    if (!trouve) {
      Fichier_incomplet(nom_etude);
      return false;
    }
  }
  // The stream goes from writing to reading, which C allows only after a flush or a seek. The
  // flush also brings out a write error still held in the buffer, such as a full disk.
  return std::fflush(fichier) == 0;
}

// Record number, from 0, of beam i in study k. With 10 beams and offset -1, study 3 and beam 2
// give (3 - 1) * 10 + 2 - 1 = 21, that is byte 3024. The product is taken in 64 bits.
std::int64_t TResultats_elementaires::Position(std::int32_t k, std::int32_t i) const {
  return (static_cast<std::int64_t>(k) + Decalage_etude) * nombre_poutres + i - 1;
}

bool TResultats_elementaires::Lire_enregistrement(std::int32_t k, std::int32_t i, double (&V)[18]) {
  // The record is cleared first, so a missing file or a failed seek gives zeros and not the values
  // of the beam read before.
  for (double& x : V) x = 0;
  if (!fichier || std::fseek(fichier, static_cast<long>(Position(k, i) * taille_enregistrement), SEEK_SET) != 0)
    return false;
  return std::fread(V, sizeof V, 1, fichier) == 1;
}

// ---------------------------------------------------------------- study on view

std::string TEditions_ossatures::Texte_etude(std::int32_t k) const {
  const TOssature& o = Modele();
  // Studies are numbered in one sequence: 0 has a title of its own, then come the load cases, then
  // the combinations. With 5 cases, study 7 is combination 2.
  if (k == 0) return Couper(Message(1587), 80);
  if (k <= o.Nombre_de_cas) return Couper(Message(889) + Entier_en_texte(k, 2), 80);
  std::string t = Message(890) + " =";
  const TCombinaison* c = o.Combinaisons->Combinaison(k - o.Nombre_de_cas);
  // A combination that is not found leaves the heading alone. Each term is written as coefficient
  // and case, joined by " + ", and the whole is cut to 80 characters, so a long combination loses
  // its last terms.
  for (std::int32_t j = 0; c && j < c->Termes.nombre; ++j) {
    if (j > 0) t += " + ";
    t += R(5, 2, c->Termes.coefficient[j]) + " " + Message(889) + Entier_en_texte(c->Termes.cas[j], 2);
  }
  return Couper(t, 80);
}

void TEditions_ossatures::Editer_resultats(std::int32_t etude) {
  Langue_du_programme = true;
  // Header, displacements, reactions, forces: the same order as parties and as the calls at the
  // end.
  static constexpr std::int32_t libelles[4] = {96, 1547, 1549, 973};
  bool parties[4] = {};
  {
    TDialogue_standard d(Fenetre, Message_numero(72));
    for (const std::int32_t n : libelles) d.Ajouter_case(Message_numero(n), true);
    d.Ajouter_choix(Texte_choix_langue(), 1);
    if (d.Executer()) {
      for (std::int32_t k = 0; k < 4; ++k) parties[k] = d.Lire_case(k + 1);
      // Dialog items count from 1 in the order they were added: the four boxes are 1 to 4, so the
      // language choice is 5. Another box would shift it.
      Langue_du_programme = d.Lire_choix(5) == 1;
    }
  }
  // A cancelled dialog leaves all four parts false and stops here. The parts are tested first, so
  // no report is opened when there is nothing to write.
  if (!(parties[0] || parties[1] || parties[2] || parties[3]) || !Ouvrir_dans_la_langue()) return;
  if (parties[0]) Ecrire_entete_resultats(etude);
  if (parties[1]) Ecrire_deplacements();
  if (parties[2]) Ecrire_reactions();
  if (parties[3]) Ecrire_efforts();
}

void TEditions_ossatures::Ecrire_entete_resultats(std::int32_t etude) {
  Ecrire_entete();
  Ecrire_titre(Message(93) + " : " + Texte_etude(etude));
}

void TEditions_ossatures::Ecrire_deplacements() {
  const TDeplacements& D = *Modele().Deplacements;
  const bool plan = Type_probleme == TOssature::portique_plan, plancher = Type_probleme == TOssature::plancher;
  // Filled with the degrees of freedom of each node; further down only a node with 6 gets its
  // rotations printed, the others stop after their translations.
  TEntiers ddl(100);
  Degres_de_liberte_noeuds(ddl);
  Ecrire_titre(Message(1547) + " [ " + nom_longueur + ", " + nom_angle + " ]");
  std::string tete = T(Message(761), 5);
  if (plan) {
    tete += " " + T("dx", 6) + " " + T("dy", 10) + " " + T("rotz", 11);
  } else if (plancher) {
    tete += " " + T("dz", 6) + " " + T("rotx", 11) + " " + T("roty", 10);
  } else {
    tete += " " + T("dx", 6) + " " + T("dy", 10) + " " + T("dz", 10) + " " + T("rotx", 11) + " " + T("roty", 10) + " " +
            T("rotz", 10);
  }
  Ligne(tete);
  Ligne();
  // The whole table's round-off beside its largest value reads 0: the
  // translations of a span's supports may all be round-off.
  TColonne_rapport deplacements(11, -1);
  // A first pass over all nodes, because the largest value must be known before any text is made.
  // Translations and rotations are noted in the same column, in display units, and so share one
  // largest value.
  for (std::int32_t i = 1; i <= Noeuds->nombre; ++i) {
    double t[3] = {}, r[3] = {};
    D.Noeud(i, t, r);
    for (int k = 0; k < 3; ++k) {
      deplacements.Noter(t[k] * facteur_longueur);
      deplacements.Noter(r[k] * facteur_angle);
    }
  }
  for (std::int32_t i = 1; i <= Noeuds->nombre; ++i) {
    double t[3] = {}, r[3] = {};
    D.Noeud(i, t, r);
    auto e = [&](double x) { return deplacements.Texte(x * facteur_longueur); };
    auto a = [&](double x) { return deplacements.Texte(x * facteur_angle); };
    std::string ligne = I(i, 3);
    if (!plancher) ligne += e(t[0]) + e(t[1]);
    if (!plan) ligne += e(t[2]);
    // The bound on i guards against a list shorter than the nodes; such a node shows its
    // translations only.
    if (i <= ddl.nombre && ddl.Valeur(i) == 6) {
      if (!plan) ligne += a(r[0]) + a(r[1]);
      if (!plancher) ligne += a(r[2]);
    }
    Ligne(ligne);
  }
  Ligne();
  // Writes one maximum found by Maximum(k), passed through the same column as the table so that a
  // value shown there as 0 is 0 here too. The node is named only when its number is above 0.
  auto extremum = [&](std::int32_t k, const std::string& texte) {
    double valeur = 0;
    std::int32_t noeud = 0;
    D.Maximum(k, valeur, noeud);
    std::string ligne = Avec_blanc(texte) +
                        Format_reel_compact(11, -1, deplacements.Valeur(valeur * facteur_longueur)) + " " +
                        nom_longueur;
    if (noeud > 0) ligne += " [ " + Message(761) + " " + std::to_string(noeud) + " ]";
    Ligne(ligne);
  };
  // The nodes' largest, then the largest along the beams, which the
  // deformed shape shows: each says which it is.
  if (!plancher) {
    extremum(1, Substituer(Message(8150), "x"));
    extremum(2, Substituer(Message(8150), "y"));
  }
  if (!plan) extremum(3, Substituer(Message(8150), "z"));
  extremum(8, Message(8151));
  const TOssature& o = Modele();
  // Computed afresh along the beams with the step of the deformed shape, so it may exceed the
  // maximum at the nodes. Without a beam number the line is left out.
  const Maximum_le_long m = Maxima_le_long_des_poutres(o, Deplacements_le_long_des_poutres(o, Pas_deformee(o)))[3];
  if (m.poutre > 0)
    Ligne(Avec_blanc(Message(8152)) + Format_reel_compact(11, -1, deplacements.Valeur(m.valeur * facteur_longueur)) +
          " " + nom_longueur + " [ " + Message(777) + " " + std::to_string(m.poutre) +
          " - X = " + Format_reel_compact(10, 3, m.abscisse * facteur_longueur) + " " + nom_longueur + " ]");
}

void TEditions_ossatures::Ecrire_reactions() {
  const TReactions& reactions = *Modele().Reactions;
  const bool plan = Type_probleme == TOssature::portique_plan, plancher = Type_probleme == TOssature::plancher;
  Ecrire_titre(Message(1549) + " [ " + nom_force + "   " + nom_moment + " ]");
  // The forces (reactions and both sums) and the moments each read their
  // round-off beside their own largest value.
  TColonne_rapport forces(11, 1), moments(11, 1);
  // All values are noted before the first line is formatted, since v and m compare each value with
  // the largest one at the moment they are called. A new force line in this report should be noted
  // here as well.
  for (std::int32_t i = 1; i <= reactions.nombre; ++i)
    for (int k = 0; k < 3; ++k) {
      forces.Noter(reactions.Reaction(i)->Valeurs[k] * facteur_force);
      moments.Noter(reactions.Reaction(i)->Valeurs[3 + k] * facteur_moment);
    }
  for (int k = 0; k < 3; ++k) {
    forces.Noter(reactions.Somme_reactions[k] * facteur_force);
    forces.Noter(reactions.Somme[k] * facteur_force);
  }
  // Both v and m take a value in model units and convert it themselves; they must not be given one
  // already multiplied by its factor.
  auto v = [&](double x) { return Couper(Format_sans_residu(11, 1, x * facteur_force, forces.Plus_grand()), 15); };
  auto m = [&](double x) { return Couper(Format_sans_residu(11, 1, x * facteur_moment, moments.Plus_grand()), 15); };
  for (std::int32_t i = 1; i <= reactions.nombre; ++i) {
    const TReaction& r = *reactions.Reaction(i);
    const double* val = r.Valeurs;
    std::string ligne = Message(761) + I(r.Noeud, 4) + "  -";
    if (!plancher) ligne += "   Rx = " + v(val[0]) + "   Ry = " + v(val[1]);
    if (!plan) {
      ligne += "   Rz = " + v(val[2]);
      if (!plancher) {
        Ligne(ligne);
        // A spatial frame takes two lines per node, forces then moments. The blanks replace the
        // node word, its four columns and "  -": 7 characters plus a word of 5 or 4 letters,
        // depending on the language.
        ligne = std::string(Langue_du_programme ? 12 : 11, ' ');
      }
      ligne += "   Mx = " + m(val[3]) + "   My = " + m(val[4]);
    }
    if (!plancher) ligne += "   Mz = " + m(val[5]);
    Ligne(ligne);
  }
  auto sommes = [&](const double(&S)[3], const char*(&noms)[3], bool exposant) {
    for (int k = 0; k < 3; ++k) {
      // Same choice of components as for the nodes: a floor has only the z sum, a plane frame only
      // x and y.
      if ((k < 2 && plancher) || (k == 2 && plan)) continue;
      const double x = forces.Valeur(S[k] * facteur_force);
      // x is already converted and cleared of round-off, while v does both itself, hence S[k] and
      // not x as its argument.
      Ligne(std::string(noms[k]) + (exposant ? Reel_en_texte(x) : v(S[k])) + " " + nom_force);
    }
  };
  const char* noms_reactions[3] = {"  Rx = ", "  Ry = ", "  Rz = "};
  const char* noms_charges[3] = {"  Fx = ", "  Fy = ", "  Fz = "};
  Ligne();
  Ligne(Message(1607));
  Ligne();
  // The sum of the reactions is written in fixed form and the sum of the loads through
  // Reel_en_texte, each with its own labels.
  sommes(reactions.Somme_reactions, noms_reactions, false);
  Ligne();
  Ligne(Message(1586));
  Ligne();
  sommes(reactions.Somme, noms_charges, true);
  Ligne();
}

void TEditions_ossatures::Forces_converties(double (&V)[18]) const {
  // Layout of a record: 0 to 5 are N, TY, TZ, Mt, MfY and MfZ at the origin, 6 to 11 the same at
  // the end, 14 to 17 the maxima of TY, TZ, MfY and MfZ. Places 12 and 13 are neither converted
  // nor printed. The change is made in place, so call it once per record read.
  for (const int k : {0, 1, 2, 6, 7, 8, 14, 15}) V[k] *= facteur_force;
  for (const int k : {3, 4, 5, 9, 10, 11, 16, 17}) V[k] *= facteur_moment;
}

void TEditions_ossatures::Ecrire_efforts() {
  if (Poutres->nombre > 0) {
    Ecrire_titre(Message(973) + " [ " + nom_force + "  " + nom_moment + " ]");
    if (Type_probleme == TOssature::portique_spatial) Ecrire_efforts_spatial();
    else if (Type_probleme == TOssature::plancher) Ecrire_efforts_plancher();
    else Ecrire_efforts_plan();
  }
  // Outside the test on the beams, so a model with springs alone still gets its spring forces.
  Ecrire_efforts_ressorts();
}

void TEditions_ossatures::Ecrire_efforts_spatial() {
  TForces_elementaires forces;
  // Selects the study on view; it must come before the calls to Lire below.
  forces.Ouvrir_courant();
  const TDeplacements& D = *Modele().Deplacements;
  Ligne(Complete("N = " + Message(958), 35) + "( TY , TZ ) = " + Message(977));
  Ligne(Complete("Mt = " + Message(956), 35) + "( MfY , MfZ ) = " + Message(978));
  Ligne();
  std::string h1 = "ELE   ori", h2 = "      ext";
  for (const char* t : {"No", "TYo", "TZo", "Mto", "MfYo", "MfZo"}) h1 += T(t, 10);
  for (const char* t : {"Ne", "TYe", "TZe", "Mte", "MfYe", "MfZe"}) h2 += T(t, 10);
  Ligne(h1 + T("dL(", 8) + nom_longueur + ")");
  Ligne(h2);
  // The widths set each maximum under its own column: 9 characters of numbers, 10 for N and 10 for
  // TY make 29, and the 20 before MfYmax steps over the Mt column. The values below use the same
  // widths.
  Ligne(T("TYmax", 29) + T("TZmax", 10) + T("MfYmax", 20) + T("MfZmax", 10));
  Ligne();
  for (std::int32_t i = 1; i <= Poutres->nombre; ++i) {
    const TPoutre& p = *Poutres->Poutre(i);
    double V[18] = {};
    forces.Lire(i, V);
    Forces_converties(V);
    std::string o = I(i, 4) + I(p.Noeud_1, 4) + " ", e = I(p.Noeud_2, 8) + " ";
    for (int k = 0; k < 6; ++k) {
      // The record holds the forces acting on the two ends of the beam, which oppose each other.
      // Reversing the origin gives both ends one sign convention: an axial force stored as -50 and
      // 50 prints as 50 at both ends.
      o += G(10, 1, -V[k]);
      e += G(10, 1, V[6 + k]);
    }
    // The change in length comes from the displacements of the two nodes, not from the force
    // record.
    Ligne(o + "  " + R(10, -1, D.Allongement(p.Noeud_1, p.Noeud_2) * facteur_longueur));
    Ligne(e);
    Ligne(G(29, 1, V[14]) + G(10, 1, V[15]) + G(20, 1, V[16]) + G(10, 1, V[17]));
  }
}

void TEditions_ossatures::Ecrire_efforts_plan() {
  TForces_elementaires forces;
  forces.Ouvrir_courant();
  const TDeplacements& D = *Modele().Deplacements;
  Ligne(Couper("N = " + Message(958) + "   TY = " + Message(977) + "   MfZ = " + Message(978), 80));
  Ligne();
  Ligne("ELE   ori" + T("No", 9) + T("TYo", 10) + T("MfZo", 10) + T("dL(", 8) + nom_longueur + ")");
  Ligne("      ext" + T("Ne", 9) + T("TYe", 10) + T("MfZe", 10));
  Ligne(T("TYmax", 28) + T("MfZmax", 10));
  Ligne();
  for (std::int32_t i = 1; i <= Poutres->nombre; ++i) {
    const TPoutre& p = *Poutres->Poutre(i);
    double V[18] = {};
    forces.Lire(i, V);
    Forces_converties(V);
    // In its plane a beam has only N, TY and MfZ, places 0, 1 and 5 of the record, and 6, 7 and 11
    // at the other end. The origin is reversed as in the spatial table.
    Ligne(I(i, 4) + I(p.Noeud_1, 4) + G(10, 1, -V[0]) + G(10, 1, -V[1]) + G(10, 1, -V[5]) + "  " +
          R(10, -1, D.Allongement(p.Noeud_1, p.Noeud_2) * facteur_longueur));
    Ligne(I(p.Noeud_2, 8) + G(10, 1, V[6]) + G(10, 1, V[7]) + G(10, 1, V[11]));
    // The 28 is 8 characters of numbers plus the columns of N and TY, so each maximum stands under
    // its own component.
    Ligne(G(28, 1, V[14]) + G(10, 1, V[17]));
  }
}

void TEditions_ossatures::Ecrire_efforts_plancher() {
  TForces_elementaires forces;
  forces.Ouvrir_courant();
  Ligne(Couper("TY = " + Message(977) + "   Mt = " + Message(956) + "  MfZ = " + Message(978), 80));
  Ligne();
  Ligne("ELE   ori" + T("TYo", 11) + T("Mto", 10) + T("MfZo", 10));
  Ligne("      ext" + T("TYe", 11) + T("Mte", 10) + T("MfZe", 10));
  Ligne(T("TYmax", 20) + T("MfZmax", 20));
  Ligne();
  for (std::int32_t i = 1; i <= Poutres->nombre; ++i) {
    const TPoutre& p = *Poutres->Poutre(i);
    double V[18] = {};
    forces.Lire(i, V);
    Forces_converties(V);
    // A floor beam shows TY, Mt and MfZ, places 1, 3 and 5, with 7, 9 and 11 at the end. It has no
    // axial force, and so no change in length.
    Ligne(I(i, 4) + I(p.Noeud_1, 4) + G(12, 1, -V[1]) + G(10, 1, -V[3]) + G(10, 1, -V[5]));
    Ligne(I(p.Noeud_2, 8) + G(12, 1, V[7]) + G(10, 1, V[9]) + G(10, 1, V[11]));
    // TY ends at column 20 (8 + 12); the next 20 steps over Mt to reach MfZ.
    Ligne(G(20, 1, V[14]) + G(20, 1, V[17]));
  }
}

void TEditions_ossatures::Ecrire_efforts_ressorts() {
  const TRessorts& ressorts = *Modele().Ressorts;
  // Leaves before the title, so a model without springs has no empty section.
  if (ressorts.nombre == 0) return;
  const TDeplacements& D = *Modele().Deplacements;
  Ecrire_titre(Message(779) + " [ " + nom_longueur + "  " + nom_force + " ]");
  for (std::int32_t i = 1; i <= ressorts.nombre; ++i) {
    const TRessort& r = *ressorts.Ressort(i);
    // dl stays in model units until it is printed: the force is stiffness times dl, and only then
    // does each take its own factor. A stiffness of 1000 and a dl of 0.002 give a force of 2
    // before conversion.
    const double dl = D.Allongement(r.Noeud_1, r.Noeud_2);
    Ligne(I(i, 2) + " : dl = " + R(10, -1, dl * facteur_longueur) +
          " , N = " + R(10, -1, r.Raideur * dl * facteur_force));
  }
}

// ---------------------------------------------------------------- every study

void TEditions_ossatures::Editer_resultats_elementaires() {
  Langue_du_programme = true;
  // 0 stands for all sections, here and in Ecrire_resultats_elementaires.
  std::int32_t section = 0;
  const TOssature& o = Modele();
  // With a single section there is nothing to choose: the box is not added, and item 2 of the
  // dialog must then not be read.
  const bool avec_case = o.Nombre_de_sections() > 1;
  bool toutes = true;
  {
    TDialogue_standard d(Fenetre, Message_numero(1133));
    // The language choice is added first here, so it is item 1 and the box, when present, item 2.
    d.Ajouter_choix(Texte_choix_langue(), 1);
    if (avec_case) d.Ajouter_case(Message_numero(1132), true);
    if (!d.Executer()) return;
    Langue_du_programme = d.Lire_choix(1) == 1;
    if (avec_case) toutes = d.Lire_case(2);
  }
  if (!toutes) {
    section = Poutres->Designer_section(*Fenetre);
    // No section designated: the report is given up before any file is touched.
    if (section == 0) return;
  }
  TResultats_elementaires resultats;
  // The report is opened last, once every study has been read, so a bad result file does not leave
  // a report half written. The scratch file goes when resultats is destroyed at the end of this
  // method.
  if (!resultats.Ouvrir(o) || !resultats.Lire(o, Fenetre->Nom_fichier) || !Ouvrir_dans_la_langue()) return;
  Ecrire_entete();
  Ecrire_titre(Message(973) + " [ " + nom_force + "  " + nom_moment + " ]");
  Ecrire_resultats_elementaires(resultats, section);
}

// Goes by section, then beam, then study, so that one beam's forces can be compared from study to
// study. The scratch file is ordered by study first, which is why each record is fetched by its
// position.
void TEditions_ossatures::Ecrire_resultats_elementaires(TResultats_elementaires& resultats, std::int32_t section) {
  const TOssature& o = Modele();
  const bool plan = Type_probleme == TOssature::portique_plan, plancher = Type_probleme == TOssature::plancher;
  if (plan) {
    Ligne(Couper("N = " + Message(958) + "  TY = " + Message(977) + "   MfZ = " + Message(978), 80));
    Ligne();
    Ligne("  ori" + T("No", 9) + T("TYo", 10) + T("MfZo", 10));
    Ligne("  ext" + T("Ne", 9) + T("TYe", 10) + T("MfZe", 10));
    // The lines carry only a node number in 4 columns before the values, so TYmax ends at 4 + 10 +
    // 10 = 24 here, and at 14 for a floor, where TY is the first column.
    Ligne(T("TYmax", 24) + T("MfZmax", 10));
  } else if (plancher) {
    Ligne(Couper("TY = " + Message(977) + "   Mt = " + Message(956) + "   MfZ = " + Message(978), 80));
    Ligne();
    Ligne("  ori" + T("TYo", 9) + T("Mto", 10) + T("MfZo", 10));
    Ligne("  ext" + T("TYe", 9) + T("Mte", 10) + T("MfZe", 10));
    Ligne(T("TYmax", 14) + T("MfZmax", 20));
  } else {
    Ligne(Complete("N = " + Message(958), 35) + "( TY , TZ ) = " + Message(977));
    Ligne(Complete("Mt = " + Message(956), 35) + "( MfY , MfZ ) = " + Message(978));
    Ligne();
    std::string h1 = "  ori" + T("No", 9), h2 = "  ext" + T("Ne", 9);
    for (const char* t : {"TYo", "TZo", "Mto", "MfYo", "MfZo"}) h1 += T(t, 10);
    for (const char* t : {"TYe", "TZe", "Mte", "MfYe", "MfZe"}) h2 += T(t, 10);
    Ligne(h1);
    Ligne(h2);
    Ligne(T("TYmax", 24) + T("TZmax", 10) + T("MfYmax", 20) + T("MfZmax", 10));
  }
  Ligne();
  // The components each kind shows, origin and end alike.
  const std::vector<int> colonnes = plan       ? std::vector<int>{0, 1, 5}
                                    : plancher ? std::vector<int>{1, 3, 5}
                                               : std::vector<int>{0, 1, 2, 3, 4, 5};
  // A given section shrinks the range to that one number; 0 runs through 1 to 80.
  const std::int32_t premiere = section == 0 ? 1 : section;
  const std::int32_t derniere = section == 0 ? 80 : section;
  for (std::int32_t s = premiere; s <= derniere; ++s) {
    if (!Poutres->Section_utilisee(s)) continue;
    Ecrire_titre(Message(1071) + " " + std::to_string(s));
    for (std::int32_t i = 1; i <= Poutres->nombre; ++i) {
      const TPoutre& p = *Poutres->Poutre(i);
      // Beams are listed under their own section, so the beam loop is run again for each section
      // in use.
      if (p.Section != s) continue;
      Ligne(Message(777) + " " + std::to_string(i));
      for (std::int32_t k = o.Etudes->Premier_indice; k <= o.Etudes->nombre; ++k) {
        Ligne(Texte_etude(k));
        double V[18] = {};
        // The return value is not tested: V holds zeros when the file cannot be positioned.
        resultats.Lire_enregistrement(k, i, V);
        Forces_converties(V);
        std::string origine = I(p.Noeud_1, 4), fin = I(p.Noeud_2, 4);
        for (const int c : colonnes) {
          // c is the place of the component at the origin and c + 6 at the end. The origin changes
          // sign as in the tables of the study on view, so the two reports agree.
          origine += G(10, 1, -V[c]);
          fin += G(10, 1, V[6 + c]);
        }
        Ligne(origine);
        Ligne(fin);
        if (plan) Ligne(G(24, 1, V[14]) + G(10, 1, V[17]));
        else if (plancher) Ligne(G(14, 1, V[14]) + G(20, 1, V[17]));
        else Ligne(G(24, 1, V[14]) + G(10, 1, V[15]) + G(20, 1, V[16]) + G(10, 1, V[17]));
      }
    }
  }
}
