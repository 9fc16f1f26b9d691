// Element-forces store, weight of the frame and diagrams along a beam.

#include "frame/engine/forces_elementaires.h"

#include "frame/engine/charges_sur_poutres.h"
#include "frame/engine/element_poutre.h"

#include "foundation/textes.h"
#include "foundation/types_calcul.h"
#include "foundation/unites.h"
#include "kernel/chemins.h"
#include "model/ossature/deplacements.h"
#include "model/ossature/noeuds_ossature.h"
#include "model/ossature/ossature.h"
#include "model/ossature/poutres.h"

#include <bit>
#include <cstring>

// Keeps the end forces of a study in a binary file that is read and written by record number, adds
// up weight, mass and centre of gravity over the beams, and samples one quantity along a beam for
// drawing. The curves are not solved again: they start from the end forces in store 1 and the
// current beam loads. Records are raw memory images of 18 doubles, hence the condition on byte
// order.
static_assert(std::endian::native == std::endian::little, "store records are the little-endian reals they hold");

TForces_elementaires::~TForces_elementaires() {
  if (fichier) std::fclose(fichier);
}

// The number is made by joining digits, not by adding: store 1 is temporary file 221, store 12 is
// 2212.
std::string TForces_elementaires::Nom_fichier(std::int32_t k) {
  return Nom_fichier_temporaire(std::stoi("22" + std::to_string(k)));
}

bool TForces_elementaires::Ouvrir(std::int32_t k) {
  if (fichier) std::fclose(fichier);
  const std::string nom = Nom_fichier(k);
  // This mode keeps what the file holds but fails when it does not exist. In that case the file is
  // first created, closed and opened again in the same mode, so both paths end with the same kind
  // of stream.
  fichier = kelm_plateforme::Ouvrir_flux(nom, "r+b");
  if (fichier == nullptr) {
    std::FILE* f = Creer_flux_exclusif(nom);
    if (f) std::fclose(f);
    fichier = kelm_plateforme::Ouvrir_flux(nom, "r+b");
  }
  if (fichier == nullptr) Message_erreur(Message_chemin(1357, nom));
  return fichier != nullptr;
}

void TForces_elementaires::Lire(std::int32_t i, double (&R)[18]) {
  double t[18];
  // Record i starts at (i - 1) * 144 bytes, so record 3 is at 288. Reading goes through t so that
  // a short record cannot leave R half filled.
  const bool lu = fichier && i >= 1 &&
                  std::fseek(fichier, static_cast<long>(i - 1) * taille_enregistrement, SEEK_SET) == 0 &&
                  std::fread(t, sizeof(double), 18, fichier) == 18;
  if (!lu) {
    for (int k = 0; k < 12; ++k) R[k] = 0;
    return;
  }
  std::memcpy(R, t, sizeof t);
}

bool TForces_elementaires::Ecrire(std::int32_t i, const double (&R)[18]) {
  // The seek is also what allows a write after a read on the same stream, and the reverse.
  return fichier && i >= 1 && std::fseek(fichier, static_cast<long>(i - 1) * taille_enregistrement, SEEK_SET) == 0 &&
         std::fwrite(R, sizeof(double), 18, fichier) == 18;
}

bool TForces_elementaires::Initialiser(std::int32_t k, const TOssature* modele) {
  const TOssature* o = modele ? modele : Ossature_courante;
  if (!Ouvrir(k)) return false;
  const double zero[18] = {};
  const std::int32_t nb = o && o->Poutres ? o->Poutres->nombre : 0;
  for (std::int32_t i = 1; i <= nb; ++i)
    if (!Ecrire(i, zero)) return false;
  // Writes may still sit in the buffer; the flush brings a full disk to light here.
  return std::fflush(fichier) == 0;
}

namespace {

// Calls faire for each beam that can be set up and whose code is not 0. One element object serves
// for all of them, so faire must not keep a reference to it.
template <typename F>
void Pour_chaque_poutre(const TOssature* modele, F&& faire) {
  const TOssature* o = modele ? modele : Ossature_courante;
  if (o == nullptr || !o->Poutres) return;
  TElement_poutre e;
  for (std::int32_t b = 1; b <= o->Poutres->nombre; ++b) {
    if (!e.Initialiser(b, o) || e.code == 0) continue;
    faire(e, *o->Poutres->Poutre(b));
  }
}

}  // namespace

double Poids_ossature(const TOssature* ossature) {
  double W = 0;
  Pour_chaque_poutre(ossature, [&W](const TElement_poutre& e, const TPoutre&) { W += e.Poids(); });
  return W;
}

double Masse_ossature(const TOssature* ossature) {
  // Without calculation parameters the acceleration is taken as 10.
  const double g = Parametres_calcul ? Parametres_calcul->acceleration_pesanteur : 10;
  return Poids_ossature(ossature) / g;
}

void Centre_de_gravite_ossature(double (&G)[3], const TOssature* ossature) {
  G[0] = G[1] = G[2] = 0;
  double m = 0;
  Pour_chaque_poutre(ossature, [&](const TElement_poutre& e, const TPoutre& p) {
    double P1[3], P2[3], S[3];
    p.Extremites(P1, P2);
    e.Moment_statique(P1, P2, S);
    m += e.Masse();
    for (int k = 0; k < 3; ++k) G[k] += S[k];
  });
  // G holds first moments until this division: masses 2 at x = 1 and 6 at x = 5 give 32 / 8 = 4. A
  // frame without beams keeps G at zero instead of dividing by zero.
  if (m > 1e-9)
    for (double& g : G) g /= m;
}

void TGraphe_sur_poutre::Calculer(std::int32_t q, const TOssature* modele) {
  if (q == 0) return;
  const TOssature* o = modele ? modele : Ossature_courante;
  double R[18] = {};
  {
    // The inner block closes the store as soon as the record is read.
    TForces_elementaires store;
    store.Ouvrir_courant();
    store.Lire(poutre, R);
  }
  TCharges_sur_poutres toutes;
  toutes.Ouvrir_courant();
  const auto charges = toutes.Charges_de_poutre(poutre);
  TElement_poutre e;
  if (!e.Initialiser(poutre, o)) return;
  Vecteur_element F = {};
  for (int k = 0; k < 18; ++k) F[k] = R[k];
  const double L = e.Longueur();
  // With no unit system loaded, values stay in the units of the calculation.
  auto facteur = [](double (TUnites::*f)() const) { return Unites ? (Unites->*f)() : 1.0; };
  if (q >= 368 && q <= 370) {
    n = 50;
    double t1[3] = {}, r1[3] = {}, t2[3] = {}, r2[3] = {};
    // Without stored displacements the end nodes count as unmoved.
    if (o->Deplacements) {
      const TPoutre* p = o->Poutres->Poutre(poutre);
      o->Deplacements->Noeud(p->Noeud_1, t1, r1);
      o->Deplacements->Noeud(p->Noeud_2, t2, r2);
    }
    double d[201][4] = {};
    for (std::int32_t i = 0; i <= n; ++i) d[i][0] = i * L / n;
    e.Deformee_en_un_point(F, *charges, t1, r1, t2, d, n);
    const int c = q - 368;
    for (std::int32_t i = 0; i <= n; ++i) {
      // Turns the displacement at the point from one set of axes to the other, keeping only
      // component c: 368 takes entries 0, 3 and 6 of repere.
      double g = 0;
      for (int k = 0; k < 3; ++k) g += e.repere[3 * k + c] * d[i][1 + k];
      points[i][0] = d[i][0];
      points[i][1] = g / facteur(&TUnites::Facteur_longueur);
    }
    return;
  }
  if (q != 393 && q != 566 && (q < 554 || q > 559)) return;
  double s[TElement_poutre::points_maximum][8];
  std::int32_t m = 70;
  e.Efforts_le_long(m, F, s, *charges);
  n = m;
  for (std::int32_t k = 0; k <= m; ++k) {
    double y = 0;
    // Columns 1 to 6 follow the order of the codes: 554 reads column 1 and 559 column 6. Forces
    // and moments differ only in their unit factor.
    if (q >= 554 && q <= 556) y = s[k][1 + q - 554] / facteur(&TUnites::Facteur_force);
    else if (q >= 557 && q <= 559) y = s[k][1 + q - 554] / facteur(&TUnites::Facteur_moment);
    else if (q == 393) y = s[k][7] * facteur(&TUnites::Facteur_longueur);
    else {
      double A, J, Iyy, Izz;
      // The section is evaluated at the relative position, from 0 to 1, since it may vary along
      // the beam. A zero area gives 0 rather than a division by zero.
      e.section_modele.Caracteristiques_en(s[k][0] / L, A, J, Iyy, Izz);
      y = (A != 0 ? s[k][1] / A : 0) / facteur(&TUnites::Facteur_contrainte);
    }
    points[k][0] = s[k][0];
    points[k][1] = y;
  }
}
