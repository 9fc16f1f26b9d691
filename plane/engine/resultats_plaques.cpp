// Plate result files: static results of a study, modes, modal masses.

#include "foundation/ligne_fichier_texte.h"
#include "foundation/textes.h"
#include "foundation/utilitaires.h"
#include "foundation/valeurs_rapport.h"
#include "model/structure/reactions.h"
#include "numerics/fichiers_travail.h"
#include "numerics/matrice_profil.h"
#include "plane/engine/contraintes.h"
#include "plane/engine/flexion_plaques.h"
#include "plane/engine/noms_resultats.h"
#include "plane/engine/structure_plane.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// NaN is tested apart because std::clamp would let it through. It becomes 0, and infinities stop
// at plus or minus 1e30, so a written field stays a readable number.
double Borne(double x) { return std::isnan(x) ? 0 : std::clamp(x, -1e30, 1e30); }
std::string E(std::int32_t largeur, double x) { return Format_reel(largeur, -1, Borne(x)); }
std::string F(std::int32_t largeur, std::int32_t decimales, double x) {
  return Format_reel(largeur, decimales, Borne(x));
}

void En_tete(TFichier_texte& f, const std::string& heure) {
  f.Ecrire_ligne("$debut");
  f.Ecrire_ligne("$heure");
  f.Ecrire_ligne(heure);
  f.Ecrire_ligne("$version");
  f.Ecrire_ligne(Version_texte());
}

}  // namespace

// Node lines carry no number: the line's position after "$noeuds" is the node number, so every
// node from 1 to N must give exactly one line.
bool TFlexion_des_plaques::Ecrire_resultats_cas(const std::string& nom, std::int32_t etude,
                                                const std::vector<double>& u, TContraintes& store) {
  TFichier_texte f;
  if (!f.Creer_remplacement(Nom_resultat_plan(nom, TResultat_plan::plaque, etude))) return false;
  En_tete(f, Structure.Heure);
  f.Ecrire_ligne("$noeuds");
  for (std::int32_t j = 1; j <= N; ++j) {
    double v[3];
    Deplacements_noeud(j, u, v);
    TContraintes::Enregistrement r;
    store.Lire(j, r);
    // Three displacements, then the stress record out of its own order: its tenth real comes
    // seventh, ahead of the seventh to ninth. A reader goes by column, so a change here must be
    // matched where the block is read.
    const double valeurs[10] = {v[0], v[1], v[2], r[0], r[1], r[2], r[9], r[6], r[7], r[8]};
    std::string ligne;
    for (double x : valeurs) ligne += E(11, x) + " ";
    // Two zeros bring the line to twelve fields.
    f.Ecrire_ligne(ligne + "0 0");
  }
  Structure.Reactions->Ecrire(f);
  f.Ecrire_ligne("$somme");
  const double* S = Structure.Reactions->Somme;
  f.Ecrire_ligne(Reel_en_texte(Borne(S[0])) + " " + Reel_en_texte(Borne(S[1])) + " " + Reel_en_texte(Borne(S[2])));
  f.Ecrire_ligne("$fin");
  return f.Fermer();
}

// Writes one block per mode, holding its number, frequency, node lines and, on request, element
// energies. A mode or element that fails drops the whole file through Abandonner, so no shortened
// list of modes is left behind.
bool TFlexion_des_plaques::Ecrire_modes(const std::string& nom, std::int32_t nombre_modes,
                                        const std::vector<double>& frequences, bool energies) {
  if (Solveur.fichier_modes == nullptr) return false;
  TFichier_texte f;
  if (!f.Creer_remplacement(Nom_resultat_plan(nom, TResultat_plan::modes_plaque))) return false;
  En_tete(f, Structure.Heure);
  std::vector<double> phi(static_cast<std::size_t>(Solveur.n), 0.0);
  // The smaller count keeps frequences[m - 1] in range: 10 modes asked with 6 frequencies found
  // gives 6 blocks.
  const std::int32_t m_max = std::min<std::int32_t>(nombre_modes, static_cast<std::int32_t>(frequences.size()));
  for (std::int32_t m = 1; m <= m_max; ++m) {
    if (!Solveur.fichier_modes->Lire(m, phi.data())) {
      f.Abandonner();
      return false;
    }
    f.Ecrire_ligne("$mode");
    f.Ecrire_ligne(Entier_en_texte_court(m));
    f.Ecrire_ligne("frequence");
    f.Ecrire_ligne(Reel_en_texte_18(Borne(frequences[static_cast<std::size_t>(m - 1)])));
    f.Ecrire_ligne("noeuds");
    for (std::int32_t j = 1; j <= N; ++j) {
      double v[3];
      Deplacements_noeud(j, phi, v);
      f.Ecrire_ligne(E(18, v[0]) + " " + E(18, v[1]) + " " + E(18, v[2]));
    }
    if (energies) {
      const std::int32_t ne = Structure.elements->nombre;
      // Energies are taken per unit volume, so that large and small elements compare on the same
      // footing. An element without volume counts as 0 instead of dividing by it.
      std::vector<double> de(static_cast<std::size_t>(ne)), dc(de);
      double max_e = 0, max_c = 0;
      for (std::int32_t e = 1; e <= ne; ++e) {
        // Elements are built anew for each mode, because their energies depend on the shape in
        // phi.
        auto el = Creer_element(e, phi.data());
        if (el == nullptr) {
          f.Abandonner();
          return false;
        }
        const double volume = el->Volume();
        const auto k = static_cast<std::size_t>(e - 1);
        de[k] = volume > 0 ? el->Energie_de_deformation() / volume : 0;
        dc[k] = volume > 0 ? el->Energie_cinetique() / volume : 0;
        max_e = std::max(max_e, de[k]);
        max_c = std::max(max_c, dc[k]);
      }
      f.Ecrire_ligne("energie");
      // Each density is given as a percentage of the largest in this mode: densities 2 and 8 are
      // written as 25 and 100. The maxima start at 0, so a mode without energy gives zeros.
      for (std::size_t k = 0; k < de.size(); ++k)
        f.Ecrire_ligne(E(18, max_e > 0 ? 100 * de[k] / max_e : 0) + " " + E(18, max_c > 0 ? 100 * dc[k] / max_c : 0));
    }
    f.Ecrire_ligne("////");
  }
  f.Ecrire_ligne("$fin");
  Solveur.journal.Ligne_vide();
  Solveur.Log(Solveur.Message(314) + Nom_resultat_plan(nom, TResultat_plan::modes_plaque));
  return f.Fermer();
}

// Projects each mode on a unit rigid translation through the mass matrix, then prints generalised
// stiffnesses and masses, followed by participation factors and effective masses.
bool TFlexion_des_plaques::Ecrire_masses_modales(const std::string& nom, std::int32_t nombre_modes,
                                                 const std::vector<double>& frequences) {
  TMatrice_globale* M = Solveur.seconde_matrice;
  // The mode store may be absent only when there are no frequencies, since the loop that reads it
  // then never runs.
  if (M == nullptr || (Solveur.fichier_modes == nullptr && !frequences.empty())) return false;
  TFichier_texte f;
  if (!f.Creer_remplacement(Nom_resultat_plan(nom, TResultat_plan::masses_plaque))) return false;
  for (int i = 0; i < 3; ++i) f.Ecrire_ligne();
  f.Ecrire_ligne(Message_numero(66) + Nom_fichier_donnees(nom, ".pla"));
  f.Ecrire_ligne();
  f.Ecrire_ligne(Message_numero(65) + Date_texte());
  f.Ecrire_ligne();
  f.Ecrire_ligne();
  f.Ecrire_ligne(Majuscules_sans_accents(Message_numero(837)) + " :");
  // A plate with practically no mass gets the heading alone, and this counts as success. It also
  // protects the division by Masse_totale in the last line.
  if (Masse_totale <= 1e-5) return f.Fermer();

  const auto n = static_cast<std::size_t>(Solveur.n);
  // The unit translation along z of every node, into the nodes' frames and
  // equation order; only the free equations count.
  std::vector<double> d(n, 0.0), Md(n, 0.0), phi(n, 0.0), Mphi(n, 0.0);
  for (std::int32_t j = 1; j <= N; ++j) {
    double v[3] = {1, 0, 0};
    Vers_repere(j, v, true);
    std::int32_t q[3];
    Equations_noeud(j, q);
    for (int k = 0; k < 3; ++k)
      if (q[k] > 0 && q[k] <= nL) d[static_cast<std::size_t>(q[k] - 1)] = v[k];
  }
  // Equations above nL are not free. Their terms are cleared in the shapes and in the products,
  // because the matrix can couple them to free equations.
  auto libre = [this](std::vector<double>& x) {
    for (std::size_t i = static_cast<std::size_t>(nL); i < x.size(); ++i) x[i] = 0;
  };
  if (!M->Ouvrir()) {
    f.Abandonner();
    return false;
  }
  // Md does not depend on the mode, so one product serves them all.
  M->Produit(d.data(), Md.data());
  libre(Md);
  const std::int32_t m_max = std::min<std::int32_t>(nombre_modes, static_cast<std::int32_t>(frequences.size()));
  // Indexed by mode number from 1; slot 0 stays unused.
  std::vector<double> mi(static_cast<std::size_t>(m_max) + 1, 0.0), Li(mi);
  for (std::int32_t m = 1; m <= m_max; ++m) {
    Solveur.fichier_modes->Lire(m, phi.data());
    libre(phi);
    M->Produit(phi.data(), Mphi.data());
    libre(Mphi);
    double a = 0, b = 0;
    // a is the generalised mass phi.M.phi and b the projection phi.M.d on the translation.
    for (std::size_t i = 0; i < n; ++i) a += phi[i] * Mphi[i], b += phi[i] * Md[i];
    mi[static_cast<std::size_t>(m)] = a;
    Li[static_cast<std::size_t>(m)] = b;
  }
  M->Fermer();

  f.Ecrire_ligne();
  f.Ecrire_ligne();
  f.Ecrire_ligne(Message_numero(1529) + " :");
  f.Ecrire_ligne();
  auto droite = [](const std::string& s, std::size_t w) {
    return s.size() >= w ? s : std::string(w - s.size(), ' ') + s;
  };
  f.Ecrire_ligne(Message_numero(1527) + "   " + Message_numero(1528) + droite("ki", 12) + droite("mi", 19));
  f.Ecrire_ligne();
  const double deux_pi = 2 * std::numbers::pi;
  std::int32_t complets = 0;
  for (std::int32_t m = 1; m <= m_max; ++m) {
    const double masse = mi[static_cast<std::size_t>(m)];
    // A vanishing generalised mass ends the table. As complets then stays below m_max, the
    // participation part is left out and facteur never divides by such a mass.
    if (masse <= 1e-12) break;
    const double fr = frequences[static_cast<std::size_t>(m - 1)];
    // The stiffness follows from ki = (2 pi f)^2 mi: 10 Hz with a mass of 2 gives about 7896.
    f.Ecrire_ligne(Entier_en_texte(m, 3) + F(13, 3, fr) + "    " + E(16, deux_pi * fr * deux_pi * fr * masse) + "    " +
                   E(16, masse));
    complets = m;
  }
  if (complets < m_max) return f.Fermer();
  f.Ecrire_ligne();
  f.Ecrire_ligne();
  f.Ecrire_ligne(Message_numero(1522) + " = " + Format_reel_compact(0, 3, Masse_totale) + " Kg");
  f.Ecrire_ligne();
  f.Ecrire_ligne();
  f.Ecrire_ligne(Message_numero(1354) + " : z");
  f.Ecrire_ligne();
  f.Ecrire_ligne(Message_numero(1527) + "   " + Message_numero(1524) + "   " + Message_numero(1523) + droite("% ", 5) +
                 Message_numero(1522));
  f.Ecrire_ligne();
  TParticipations_modales table;
  auto facteur = [&](std::int32_t m) {
    return Borne(Li[static_cast<std::size_t>(m)] / mi[static_cast<std::size_t>(m)]);
  };
  // Effective mass is Li squared over mi: Li = 3 and mi = 2 give a factor of 1.5 and a mass of
  // 4.5. Scaling the mode shape changes the factor but not this mass.
  auto effective = [&](std::int32_t m) { return Borne(Li[static_cast<std::size_t>(m)] * facteur(m)); };
  // Every mode is noted in a pass of its own, before table is first asked for a mass or a line.
  for (std::int32_t m = 1; m <= m_max; ++m) table.Noter(facteur(m), effective(m));
  double somme = 0;
  for (std::int32_t m = 1; m <= m_max; ++m) {
    // The sum takes the mass as table returns it, not the raw effective value.
    somme += table.Masse(effective(m));
    f.Ecrire_ligne(table.Ligne(m, facteur(m), effective(m), Masse_totale));
  }
  f.Ecrire_ligne();
  // For example, 45 kg out of 60 prints 75.00 %.
  f.Ecrire_ligne(Message_numero(1525) + Format_reel_compact(0, 3, somme) +
                 " Kg = " + F(5, 2, 100 * somme / Masse_totale) + " % " + Message_numero(1522));
  return f.Fermer();
}
