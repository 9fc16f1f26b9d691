// The library run, the way models put their members into the frame, and the
// grids and lattices the models share.

#include "frame/modelling/bibliotheque.h"

#include "foundation/dialogue_standard.h"
#include "foundation/geometrie_plane.h"
#include "foundation/programme.h"
#include "foundation/textes.h"
#include "foundation/unites.h"
#include "model/ossature/noeuds_ossature.h"
#include "model/ossature/ossature.h"
#include "model/ossature/poutres.h"
#include "shell/fenetre_dessin.h"
#include "shell/fenetre_principale.h"

#include <cmath>
#include <numbers>

namespace {

// Multiplier that turns a length in the current unit into a model length. Noeud applies it once to
// x, y and z: with a factor of 0.001, an entered 2500 is stored as 2.5. With no Unites the factor
// is 1, which agrees with the "m" that Executer_code then puts in the title.
double Facteur() { return Unites ? Unites->Facteur_longueur() : 1.0; }

}  // namespace

// Two closed ranges: 105 and 122 are space codes, 106 to 121 are not. Executer_code tests this
// before it builds the form, so a space family added under another code must be added here too, or
// it would run in a plane frame.
bool Modele_spatial(std::int32_t code) { return (code >= 99 && code <= 105) || (code >= 122 && code <= 129); }

// ---------------------------------------------------------------- form

void TSaisie_formulaire::Ajouter_entier(const std::string& libelle, std::int32_t initial, std::int32_t largeur,
                                        std::int32_t minimum, std::int32_t maximum) {
  formulaire.Ajouter_entier(libelle, initial, largeur, minimum, maximum);
}

void TSaisie_formulaire::Ajouter_reel(const std::string& libelle, double minimum, double maximum) {
  // The interface passes just a label and bounds for a real, so 0, 10 and 3 are the same for real
  // fields of all models.
  formulaire.Ajouter_reel(libelle, 0, 10, 3, minimum, maximum);
}

bool TSaisie_formulaire::Executer() { return formulaire.Executer(); }

std::int32_t TSaisie_formulaire::Lire_entier(std::int32_t position) const { return formulaire.Lire_entier(position); }

double TSaisie_formulaire::Lire_reel(std::int32_t position) const { return formulaire.Lire_reel(position); }

// ---------------------------------------------------------------- grid

TGrille::TGrille(std::int32_t n_i_, std::int32_t n_j_) : n_i(n_i_), n_j(n_j_), numeros((n_i_ + 1) * (n_j_ + 1)) {
  // Fills the list up front so that Fixer_numero can write cells in any order. A cell left at 0
  // means no node, and Relier_noeuds skips it. Positions start at 1: with n_i = 3 and n_j = 2
  // there are 12 cells, and Indice(4, 3) = 4 + 4 * 2 = 12.
  for (std::int32_t k = 0; k < (n_i + 1) * (n_j + 1); ++k) numeros.Ajouter(0);
}

void TGrille::Fixer_numero(std::int32_t i, std::int32_t j, std::int32_t numero) {
  numeros.Valeur(Indice(i, j)) = numero;
}

std::int32_t TGrille::Numero(std::int32_t i, std::int32_t j) const { return numeros.Valeur(Indice(i, j)); }

// Joins neighbours along j, then along i. A 3 x 2 grid asks for 8 + 9 members, plus 6 diagonals
// when these are on.
void TGrille::Relier(TBibliotheque& proprietaire) const {
  for (std::int32_t i = 1; i <= n_i + 1; ++i) {
    for (std::int32_t j = 1; j <= n_j; ++j) {
      proprietaire.Relier_noeuds(Numero(i, j), Numero(i, j + 1));
      // The i <= n_i guard matters: Indice(n_i + 2, j) equals Indice(1, j + 1), so without it the
      // last line would be tied to the first cell of the next row.
      if (diagonales && i <= n_i) proprietaire.Relier_noeuds(Numero(i, j + 1), Numero(i + 1, j));
    }
  }
  for (std::int32_t j = 1; j <= n_j + 1; ++j) {
    for (std::int32_t i = 1; i <= n_i; ++i) proprietaire.Relier_noeuds(Numero(i, j), Numero(i + 1, j));
  }
}

// ---------------------------------------------------------------- library

TBibliotheque::TBibliotheque(TFenetre_principale* proprietaire) : Proprietaire(proprietaire) {}

// Defined here because the header only forward-declares TDialogue_standard, and destroying the
// unique_ptr needs the complete type.
TBibliotheque::~TBibliotheque() = default;

bool TBibliotheque::Espace() const {
  return Ossature_courante && Ossature_courante->Type_de_probleme == TOssature::portique_spatial;
}

void TBibliotheque::Executer() {
  if (!Ossature_courante) return;
  std::int32_t code = 0;
  {
    // The inner block destroys this dialog before Executer_code opens the model's own form.
    TDialogue_standard choix(Proprietaire, Message_numero(793));
    choix.Ajouter_entier(Message_numero(98), 0, 8, 1, 1000);
    if (!choix.Executer()) return;
    code = choix.Lire_entier(1);
  }
  Executer_code(code);
}

void TBibliotheque::Executer_code(std::int32_t code, TSaisie_modele* saisie) {
  if (!Ossature_courante) return;
  // Both pointers are borrowed from the current frame and taken again at each run, since the
  // current frame may have changed.
  Noeuds = Ossature_courante->Noeuds.get();
  Poutres = Ossature_courante->Poutres.get();
  poutres_pleines = noeuds_pleins = false;
  if (Modele_spatial(code) && !Espace()) {
    if (Proprietaire) Proprietaire->Avertir(Message_numero(679));
    return;
  }
  Titre = Couper(Message_numero(793) + " : " + std::to_string(code) + " - " + Message_numero(211) +
                     (Unites ? Unites->Nom_longueur() : std::string("m")),
                 titre_maximum);
  Formulaire = std::make_unique<TDialogue_standard>(Proprietaire, Titre);
  TSaisie_formulaire formulaire(*Formulaire);
  TSaisie_modele& valeurs = saisie ? *saisie : formulaire;
  // A false result means the code belongs to no family. The space families are tried when the
  // plane ones do not know the code, and the warning comes when neither does.
  if (!Modeles_plans(code, valeurs) && !Modeles_spatiaux(code, valeurs)) {
    if (Proprietaire) Proprietaire->Avertir(Message_formate(1052, std::to_string(code)));
  }
  // A list that filled up is said once, so that no model is left silently incomplete.
  if (Proprietaire && poutres_pleines)
    Proprietaire->Avertir(Message_formate(5370, std::to_string(Poutres->capacite_maximale)));
  if (Proprietaire && noeuds_pleins)
    Proprietaire->Avertir(Message_formate(5371, std::to_string(Noeuds->capacite_maximale)));
  Formulaire.reset();
  // Lowered after an unknown code too, but the early returns above leave the flag as it was.
  Erreur_globale = false;
}

std::int32_t TBibliotheque::Noeud(double x, double y, double z) {
  // A full beam list also stops new nodes, so the rest of the run does not leave points without
  // members.
  if (noeuds_pleins || poutres_pleines) return 0;
  const double f = Facteur();
  const std::int32_t n = Noeuds->Ajouter_noeud(Precision_geometrique(), x * f, y * f, z * f);
  if (n == 0) noeuds_pleins = true;
  return n;
}

void TBibliotheque::Relier_noeuds(std::int32_t a, std::int32_t b) {
  // Node number 0 stands for a failed Noeud, so callers may pass results on unchecked. Equal
  // numbers occur when two points merged within the tolerance.
  if (a <= 0 || b <= 0 || a == b || poutres_pleines || noeuds_pleins) return;
  if (Poutres->Chercher_paire(a, b) != 0) return;
  const std::int32_t k = Poutres->Ajouter(new TPoutre(a, b));
  if (k == 0) {
    poutres_pleines = true;
    return;
  }
  // Draws the new beam at once if a drawing exists; without a main window the beam is just stored.
  if (Proprietaire && Proprietaire->Dessin) Poutres->Poutre(k)->Dessiner_si_active(*Proprietaire->Dessin, nullptr);
}

void TBibliotheque::Ajouter_poutre(double x1, double y1, double z1, double x2, double y2, double z2) {
  const std::int32_t a = Noeud(x1, y1, z1);
  if (a == 0) return;
  // No test is needed on b, as Relier_noeuds turns away 0 and a beam of no length.
  const std::int32_t b = Noeud(x2, y2, z2);
  Relier_noeuds(a, b);
}

void TBibliotheque::Ajouter_poutre_plane(double a1, double b1, double a2, double b2) {
  // Plane models lie in x = 0 of a space frame and in z = 0 otherwise: (2, 3) becomes (0, 2, 3) or
  // (2, 3, 0).
  if (Espace()) Ajouter_poutre(0, a1, b1, 0, a2, b2);
  else Ajouter_poutre(a1, b1, 0, a2, b2, 0);
}

// ---------------------------------------------------------------- grids

void TBibliotheque::Grille_quadrangle(std::int32_t c1, std::int32_t c2, std::int32_t c3, std::int32_t c4,
                                      std::int32_t p, std::int32_t q) {
  // The corners go round the outline: p divides side c1-c2 and q divides side c2-c3.
  if (c1 == 0 || c2 == 0 || c3 == 0 || c4 == 0 || p < 1 || q < 1) return;
  const std::int32_t coins[4] = {c1, c2, c3, c4};
  double x[4], y[4], z[4];
  for (int k = 0; k < 4; ++k) Noeuds->Noeud(coins[k])->Coordonnees(x[k], y[k], z[k]);
  TGrille grille(q, p);
  for (std::int32_t a = 0; a <= q; ++a) {
    for (std::int32_t b = 0; b <= p; ++b) {
      const double xi = 2.0 * b / p - 1, eta = 2.0 * a / q - 1;
      // Bilinear weights that sum to 1, each being 1 at its own corner. With p = 4, a = 0, b = 1:
      // xi = -0.5 and eta = -1 give 0.75, 0.25, 0, 0, a quarter of the way from c1 to c2.
      const double N[4] = {(1 - xi) * (1 - eta) / 4, (1 + xi) * (1 - eta) / 4, (1 + xi) * (1 + eta) / 4,
                           (1 - xi) * (1 + eta) / 4};
      double px = 0, py = 0, pz = 0;
      for (int k = 0; k < 4; ++k) {
        px += N[k] * x[k];
        py += N[k] * y[k];
        pz += N[k] * z[k];
      }
      // The corners are already in model units.
      const std::int32_t n = Noeuds->Ajouter_noeud(Precision_geometrique(), px, py, pz);
      if (n == 0) noeuds_pleins = true;
      grille.Fixer_numero(a + 1, b + 1, n);
    }
  }
  // If the node list filled up above, the flag makes Relier_noeuds refuse, so the grid gets no
  // members.
  grille.Relier(*this);
}

void TBibliotheque::Grille_cylindrique_generale(std::int32_t n, std::int32_t m, double R1, double R2, double H,
                                                double A, bool decalee) {
  // n and m are divisors and must be at least 1. A staggered row has one more point; on a full
  // turn it falls back on the row's second point and merges with it.
  const std::int32_t points = decalee ? n + 2 : n + 1;
  TGrille grille(points - 1, m);
  grille.diagonales = decalee;
  for (std::int32_t k = 0; k <= m; ++k) {
    const double z = k * H / m, r = R1 + k * (R2 - R1) / m;
    for (std::int32_t j = 0; j < points; ++j) {
      // Row k is turned by k / 2 steps, and 2.0 keeps the half: with n = 8 on a full turn, row 1
      // starts at 22.5 degrees. The points of one row then face the gaps of the row below, and the
      // diagonals close the triangles.
      const double t = (decalee ? j + k / 2.0 : j) * A / n;
      grille.Fixer_numero(j + 1, k + 1, Noeud(r * std::cos(t), r * std::sin(t), z));
    }
  }
  grille.Relier(*this);
}

void TBibliotheque::Grille_cylindrique(std::int32_t n, std::int32_t m, double R1, double R2, double H, double A) {
  Grille_cylindrique_generale(n, m, R1, R2, H, A, false);
}

void TBibliotheque::Grille_cylindrique_decalee(std::int32_t n, std::int32_t m, double R1, double R2, double H,
                                               double A) {
  Grille_cylindrique_generale(n, m, R1, R2, H, A, true);
}

void TBibliotheque::Grille_spherique_generale(std::int32_t n, std::int32_t m, double zc, double rho, double theta0,
                                              double theta1, double phi0, double dphi, bool decalee) {
  const std::int32_t points = decalee ? n + 2 : n + 1;
  TGrille grille(points - 1, m);
  grille.diagonales = decalee;
  for (std::int32_t k = 0; k <= m; ++k) {
    const double phi = phi0 + k * dphi / m;
    // At a pole r is practically 0, so the row merges into one node and its own members drop out
    // as a == b.
    const double r = rho * std::cos(phi), z = rho * std::sin(phi) + zc;
    for (std::int32_t j = 0; j < points; ++j) {
      const double t = theta0 + (decalee ? j + k / 2.0 : j) * (theta1 - theta0) / n;
      grille.Fixer_numero(j + 1, k + 1, Noeud(r * std::cos(t), r * std::sin(t), z));
    }
  }
  grille.Relier(*this);
}

void TBibliotheque::Grille_spherique(std::int32_t n, std::int32_t m, double zc, double rho, double theta0,
                                     double theta1, double phi0, double dphi) {
  Grille_spherique_generale(n, m, zc, rho, theta0, theta1, phi0, dphi, false);
}

void TBibliotheque::Grille_spherique_decalee(std::int32_t n, std::int32_t m, double zc, double rho, double theta0,
                                             double theta1, double phi0, double dphi) {
  Grille_spherique_generale(n, m, zc, rho, theta0, theta1, phi0, dphi, true);
}

void TBibliotheque::Treillis_entre_deux_lignes(std::int32_t n, const double (&A0)[2], const double (&A1)[2],
                                               const double (&B0)[2], const double (&B1)[2]) {
  auto point = [n](const double(&P0)[2], const double(&P1)[2], std::int32_t i, double(&p)[2]) {
    for (int c = 0; c < 2; ++c) p[c] = P0[c] + i * (P1[c] - P0[c]) / n;
  };
  double a[2], b[2], a_[2], b_[2];
  // Each panel adds its starting bar, two chord pieces and a diagonal from a_ to b. The bar after
  // the loop closes the last panel, so n = 3 asks for 13 beams. Points computed twice meet again
  // through the node tolerance.
  for (std::int32_t i = 0; i < n; ++i) {
    point(A0, A1, i, a);
    point(B0, B1, i, b);
    point(A0, A1, i + 1, a_);
    point(B0, B1, i + 1, b_);
    Ajouter_poutre_plane(a[0], a[1], b[0], b[1]);
    Ajouter_poutre_plane(a[0], a[1], a_[0], a_[1]);
    Ajouter_poutre_plane(b[0], b[1], b_[0], b_[1]);
    Ajouter_poutre_plane(a_[0], a_[1], b[0], b[1]);
  }
  Ajouter_poutre_plane(A1[0], A1[1], B1[0], B1[1]);
}
