// Supports, materials, calculation settings and integration rules.

#include "foundation/types_calcul.h"

#include "foundation/installation.h"
#include "foundation/ligne_fichier_texte.h"
#include "foundation/textes.h"

#include <iterator>

// ---------------------------------------------------------------- supports

void TLimites::Ajouter_liaison(const TLiaison& liaison) {
  TLimite* limite = nullptr;
  // Links on the same node share one TLimite, so their effects add up over successive calls. The
  // list is numbered from 1.
  for (std::int32_t i = nombre; i >= 1 && !limite; --i) {
    if (Limite(i)->noeud == liaison.noeud) limite = Limite(i);
  }
  if (!limite) {
    limite = new TLimite(liaison.noeud);
    if (Ajouter(limite) == 0) return;
  }
  auto bloquer = [limite](std::initializer_list<int> ddl) {
    for (int k : ddl) limite->etat[k - 1] = 'S';
  };
  // The tens of genre choose the letter and the units the degree of freedom: 13 puts 'I' and the
  // value at index 2, 23 puts 'E' there. Codes 30 and above block a fixed group. Any other code
  // changes no state, though the node's TLimite has been added by then. A later link on the same
  // degree of freedom replaces the letter.
  const std::int32_t g = liaison.genre;
  if (g >= 1 && g <= 6) {
    // Only the letter changes here; valeur keeps what an earlier link put in it.
    limite->etat[g - 1] = 'S';
  } else if (g >= 11 && g <= 16) {
    limite->etat[g - 11] = 'I';
    limite->valeur[g - 11] = liaison.valeur;
  } else if (g >= 21 && g <= 26) {
    limite->etat[g - 21] = 'E';
    limite->valeur[g - 21] = liaison.valeur;
  } else if (g == 30) {
    bloquer({1, 2, 3});
  } else if (g == 31) {
    bloquer({1, 2, 3, 4, 5, 6});
  } else if (g == 41) {
    // Codes 41 to 43 each block one of the first three degrees of freedom, d, and the two of the
    // last three other than d + 3: for d = 3, that is 4 and 5 but not 6.
    bloquer({3, 4, 5});
  } else if (g == 42) {
    bloquer({2, 4, 6});
  } else if (g == 43) {
    bloquer({1, 5, 6});
  }
}

// Overwrites whatever the links set, so it belongs after them: a link added later on a masked
// degree of freedom would put its letter back. The values are left alone.
void TLimites::Masquer_ddl() {
  // The tables list what is masked, numbered from 1. What remains is 1 and 2 here, 3 to 5 for
  // plaque, 1, 2 and 6 for portique, 2 and 6 for type_12.
  static constexpr int elasticite[] = {3, 4, 5, 6};
  static constexpr int plaque[] = {1, 2, 6};
  static constexpr int portique[] = {3, 4, 5};
  static constexpr int type_12[] = {1, 3, 4, 5};
  const int* debut = nullptr;
  const int* fin = nullptr;
  // The tables differ in length, so the choice is kept as a pair of pointers; they stay valid
  // because the tables are static.
  auto choisir = [&](const auto& ddl) {
    debut = std::begin(ddl);
    fin = std::end(ddl);
  };
  switch (type_probleme) {
    case 1:
    case 2:
    case 3: choisir(elasticite); break;
    case 4:
    case 9: choisir(plaque); break;
    case 7: choisir(portique); break;
    case 12: choisir(type_12); break;
    // Leaves before the loop, so types without a table keep their states untouched.
    default: return;
  }
  for (std::int32_t i = 1; i <= nombre; ++i) {
    for (const int* k = debut; k != fin; ++k) Limite(i)->etat[*k - 1] = '0';
  }
}

bool Probleme_plan(std::int32_t type) { return type >= 1 && type <= 3; }

bool Probleme_non_plan(std::int32_t type) { return !Probleme_plan(type); }

// ---------------------------------------------------------------- materials

void TMateriau::Lire_defaut() {
  const TFichier_ini ini(Fichier_ini_donnees());
  nom = Couper(ini.Lire_texte("materiau", "nom", "Acier"), 20);
  // The order of the seven entries is a contract: Propriete and Fixer_propriete reach them by
  // number from 1, and the derived property 10 needs the first two in these places.
  propriete[0] = ini.Lire_reel("materiau", "young", 2.1e11, 1e11, 3e11);
  propriete[1] = ini.Lire_reel("materiau", "poisson", 0.3, 0.1, 0.4);
  propriete[2] = ini.Lire_reel("materiau", "masse", 7800, 2000, 12000);
  propriete[3] = ini.Lire_reel("materiau", "dilatation", 1.3e-5, 6e-6, 5e-5);
  propriete[4] = ini.Lire_reel("materiau", "limite_elastique", 2.5e8, 1e8, 1e9);
  propriete[5] = ini.Lire_reel("materiau", "conductivite", 50, 5, 500);
  propriete[6] = ini.Lire_reel("materiau", "capacite", 450, 1, 10000);
}

void TMateriau::Fixer_propriete(std::int32_t k, double valeur) {
  // Other numbers are ignored, 10 included, since that one is computed and not stored.
  if (k >= 1 && k <= 7) propriete[k - 1] = valeur;
}

double TMateriau::Propriete(std::int32_t k) const {
  if (k >= 1 && k <= 7) return propriete[k - 1];
  // Shear modulus, E / (2 (1 + nu)): with the defaults 2.1e11 and 0.3 it gives about 8.08e10. It
  // follows any change to either property.
  if (k == 10) return propriete[0] / 2 / (1 + propriete[1]);
  return 0;
}

// ---------------------------------------------------------------- calculation settings

void TParametres_calcul::Lire() {
  const TFichier_ini ini(Fichier_ini_donnees());
  bloc_matrice = ini.Lire_entier("calcul", "bloc_matrice", 12000, 100, 200000);
  acceleration_pesanteur = ini.Lire_reel("calcul", "acceleration_pesanteur", 10, 1, 200);
}

void TParametres_calcul::Ecrire() const {
  TFichier_ini ini(Fichier_ini_donnees());
  ini.Ecrire_entier("calcul", "bloc_matrice", bloc_matrice);
  // Two decimals are kept, so 9.80665 is stored as 9.81 and that is what the next Lire finds.
  ini.Ecrire_texte("calcul", "acceleration_pesanteur", Format_reel_compact(10, 2, acceleration_pesanteur));
}

std::string TParametres_calcul::Texte_pesanteur() const {
  return Couper(" ( g = " + Format_reel_compact(5, 2, acceleration_pesanteur) + " m/s2 )", 30);
}

// These bounds repeat the ones Lire passes for the gravity; change both together.
std::string TParametres_calcul::Texte_bornes_pesanteur() const { return Texte_intervalle(1, 200) + " m/s2"; }

void TInformation_calcul::Effacer() {
  entier_1 = entier_2 = pivot_1 = pivot_2 = 0;
  pivot = 0;
}

void TInformation_calcul::Ecrire(TFichier_texte& fichier) const {
  // Lire depends on this layout: it knows the line by "piv", takes words 2 to 4 as the values, and
  // stops at a line starting with "///". entier_1 and entier_2 are not written.
  fichier.Ecrire_ligne("$calculs");
  fichier.Ecrire_ligne("pivot " + std::to_string(pivot_1) + " " + std::to_string(pivot_2) + " " + Reel_en_texte(pivot));
  fichier.Ecrire_ligne("////");
}

void TInformation_calcul::Lire(TFichier_texte& fichier) {
  // Clears first, so a block without a pivot line leaves zeros, and entier_1 and entier_2 are zero
  // after any reading.
  Effacer();
  TLigne_fichier_texte ligne;
  // Unknown lines are passed over, and the end of the file closes the block as the end mark does.
  while (!fichier.Fin()) {
    ligne.Lire(fichier);
    if (ligne.Commence_par("///")) break;
    if (ligne.Commence_par("piv")) {
      ligne.Mot_entier(2, pivot_1);
      ligne.Mot_entier(3, pivot_2);
      ligne.Mot_reel(4, pivot);
    }
  }
}

// ---------------------------------------------------------------- integration

std::int32_t Points_de_gauss(std::int32_t n, double* a, double* w) {
  // Abscissa k goes with weight k. The caller's arrays must have room for n values, as nothing
  // checks it. In each rule the weights add up to 2, the length of the interval -1..1.
  auto remplir = [a, w](std::initializer_list<double> abscisses, std::initializer_list<double> poids) {
    std::size_t k = 0;
    for (double x : abscisses) a[k++] = x;
    k = 0;
    for (double p : poids) w[k++] = p;
  };
  switch (n) {
    case 1: remplir({0.0}, {2.0}); break;
    case 2: {
      const double a1 = 0.577350269189626;
      remplir({a1, -a1}, {1.0, 1.0});
      break;
    }
    case 3: {
      const double a1 = 0.774596669241483, w1 = 0.555555555555556, w0 = 0.888888888888889;
      // This rule runs from the negative to the positive point, while the one with two points
      // starts at the positive; code that ties results to point numbers must allow for it.
      remplir({-a1, 0.0, a1}, {w1, w0, w1});
      break;
    }
    case 4: {
      const double a1 = 0.339981043584856, a2 = 0.861136311594053;
      const double w1 = 0.652145154862546, w2 = 0.347854845137454;
      remplir({a1, a2, -a1, -a2}, {w1, w2, w1, w2});
      break;
    }
    case 5: {
      const double a1 = 0.538469310105683, a2 = 0.906179845938664;
      const double w0 = 0.568888888888889, w1 = 0.478628670499366, w2 = 0.236926885056189;
      remplir({0.0, a1, a2, -a1, -a2}, {w0, w1, w2, w1, w2});
      break;
    }
    case 6: {
      const double a1 = 0.238619186083197, a2 = 0.661209386466265, a3 = 0.932469514203152;
      const double w1 = 0.467913934572691, w2 = 0.360761573048139, w3 = 0.171324492379170;
      remplir({a1, a2, a3, -a1, -a2, -a3}, {w1, w2, w3, w1, w2, w3});
      break;
    }
    case 10: {
      const double x[5] = {0.973906528517172, 0.865063366688985, 0.679409568299024, 0.433395394129247,
                           0.148874338981631};
      const double p[5] = {0.066671344308688, 0.149451349150581, 0.219086362515982, 0.269266719309996,
                           0.295524224714753};
      // The five positive abscissas fill places 0 to 4 and their opposites 5 to 9, each pair
      // sharing its weight.
      for (int k = 0; k < 5; ++k) {
        a[k] = x[k];
        a[k + 5] = -x[k];
        w[k] = w[k + 5] = p[k];
      }
      break;
    }
    // For a number of points without a rule, such as 7, both arrays stay unwritten and 0 tells the
    // caller so.
    default: return 0;
  }
  return n;
}

void Fonctions_de_forme_1d(std::int32_t n, double* N, double* dN, double xi) {
  if (n == 2) {
    // Nodes stand at xi = -1 and 1. dN holds derivatives with respect to xi, not to a real length.
    // For n other than 2 or 3 neither array is written.
    N[0] = (1 - xi) / 2;
    N[1] = (1 + xi) / 2;
    dN[0] = -0.5;
    dN[1] = 0.5;
  } else if (n == 3) {
    // The middle node is the second, at xi = 0. The functions add up to 1 and their derivatives to
    // 0: xi = 0.5 gives -0.125, 0.75 and 0.375, with derivatives 0, -1 and 1.
    N[0] = xi * (xi - 1) / 2;
    N[1] = 1 - xi * xi;
    N[2] = xi * (1 + xi) / 2;
    dN[0] = (2 * xi - 1) / 2;
    dN[1] = -2 * xi;
    dN[2] = (2 * xi + 1) / 2;
  }
}
