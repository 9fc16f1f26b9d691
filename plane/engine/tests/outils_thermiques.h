#pragma once
// Fixtures of the heat-conduction tests: a model of one conducting
// material, the side loads along a grid's edges, the runs in a temporary
// data folder and the node lines of ".et" and ".ett" read back.

#include "foundation/ligne_fichier_texte.h"
#include "foundation/tests/dossier_donnees_temporaire.h"
#include "outils_plan.h"
#include "plane/engine/analyse_thermique.h"
#include "plane/engine/charges_thermiques.h"
#include "sortie_muette.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace essai_plan {

// Material 11 conducting k, of density rho and heat capacity c; thickness t.
inline void Conducteur(TStructure_plane& s, std::int32_t probleme, double k, double rho = 1, double c = 1,
                       double t = 1) {
  Materiau(s, probleme, 2e11, 0.3, rho, 1.2e-5, t);
  TMateriau* m = s.Materiaux->Materiau(11);
  m->Fixer_propriete(6, k);
  m->Fixer_propriete(7, c);
}

inline TCharge_thermique* Charge(std::int32_t genre, double A, double B, std::int32_t n1, std::int32_t n2 = 0,
                                 std::int32_t n3 = 0) {
  auto* c = new TCharge_thermique(genre);
  c->A = A, c->B = B, c->C = genre == TCharge_thermique::rayonnement ? 1.0 : 0.0;
  c->noeud_1 = n1, c->noeud_2 = n2, c->noeud_3 = n3;
  return c;
}

// The sides of the grid's edge I = const (vertical) or J = const, in
// lattice order.
inline void Cotes_bord(TCharges_thermiques& L, const Grille& g, bool vertical, int fixe, std::int32_t genre, double A,
                       double B) {
  const int m = g.m, dernier = vertical ? g.Dernier_J() : g.Dernier_I();
  for (int a = 0; a < dernier; a += m) {
    auto noeud = [&](int k) { return vertical ? g.En(fixe, k) : g.En(k, fixe); };
    if (m == 2) L.Ajouter(Charge(genre, A, B, noeud(a), noeud(a + 1), noeud(a + 2)));
    else L.Ajouter(Charge(genre, A, B, noeud(a), noeud(a + 1)));
  }
}

inline void Imposer_bord(TCharges_thermiques& L, const Grille& g, bool vertical, int fixe, double T) {
  const int dernier = vertical ? g.Dernier_J() : g.Dernier_I();
  for (int a = 0; a <= dernier; ++a)
    L.Ajouter(Charge(TCharge_thermique::imposee, T, 0, vertical ? g.En(fixe, a) : g.En(a, fixe)));
}

using Ligne_noeud = std::array<double, 3>;

// The node lines of a block, from the line after the key on.
inline std::vector<Ligne_noeud> Lignes_noeuds(const std::vector<std::string>& l, std::size_t debut,
                                              std::size_t nombre) {
  std::vector<Ligne_noeud> r;
  for (std::size_t i = debut; i < debut + nombre && i < l.size(); ++i) {
    TLigne_fichier_texte ligne;
    ligne.Decouper(l[i]);
    Ligne_noeud v{};
    EXPECT_TRUE(ligne.Mot_reel(1, v[0]) && ligne.Mot_reel(2, v[1]) && ligne.Mot_reel(3, v[2])) << l[i];
    EXPECT_EQ(l[i].size(), 56u) << l[i];
    r.push_back(v);
  }
  return r;
}

inline std::vector<std::string> Lignes_fichier(const std::string& chemin) {
  TFichier_texte f;
  std::vector<std::string> l;
  if (!f.Ouvrir_lecture(chemin)) return l;
  std::string ligne;
  while (f.Lire_ligne(ligne)) l.push_back(ligne);
  return l;
}

class Calcul_thermique : public Dossier_donnees_temporaire {
 protected:
  std::string Nom() const { return dossier.string() + "/plaque"; }
  TStructure_plane s;
  Sortie_muette sortie;
  TCharges_thermiques permanentes{TCharges_thermiques::permanente};
  TCharges_thermiques transitoires{TCharges_thermiques::transitoire};
  std::unique_ptr<TSolveur_calcul> solveur;
  std::unique_ptr<TAnalyse_thermique> analyse;

  TAnalyse_thermique& Analyse() {
    analyse.reset();
    solveur = std::make_unique<TSolveur_calcul>(sortie, Nom(), dossier.string() + "/$EC");
    EXPECT_TRUE(solveur->Demarrer("e", true));
    analyse = std::make_unique<TAnalyse_thermique>(*solveur, s, permanentes, transitoires, Nom());
    return *analyse;
  }
  // The ".et" node lines of the last steady run.
  std::vector<Ligne_noeud> Resultats() {
    const std::vector<std::string> l = Lignes_fichier(Nom() + ".et");
    EXPECT_GE(l.size(), 7u);
    if (l.size() < 7) return {};
    EXPECT_EQ(l[5], "$noeuds");
    EXPECT_EQ(l.back(), "$fin");
    return Lignes_noeuds(l, 6, l.size() - 7);
  }
};

}  // namespace essai_plan
