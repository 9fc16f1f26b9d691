#pragma once
// Test fixture for the beam: the French catalogue installed, message boxes
// answered by the test driver, and helpers that build beams of the textbook
// cases (E = 210 GPa, Iz = 1e-5 m4).

#include "beam/poutre_droite.h"
#include "foundation/installation.h"

#include "test/reponses_dialogues.h"
#include "windows.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

class Poutre_essai : public ::testing::Test {
 protected:
  void SetUp() override {
    kelm_test::Reinitialiser_reponses();
    kelm_test::Signaler_echecs_par([](const std::string& m) { ADD_FAILURE() << m; });
    precedente = Installation;
    installation.bibliotheque_messages = LoadLibraryA("messkelm6.dll");
    ASSERT_NE(installation.bibliotheque_messages, nullptr);
    Installation = &installation;
  }
  void TearDown() override {
    EXPECT_EQ(kelm_test::Reponses_en_attente(), 0u);
    Installation = precedente;
    kelm_test::Signaler_echecs_par(nullptr);
    kelm_test::Reinitialiser_reponses();
  }
  static std::vector<std::string> Boites() {
    std::vector<std::string> textes;
    for (const auto& vu : kelm_test::Dialogues_vus()) textes.push_back(vu.texte);
    return textes;
  }

  // Nodes at these abscissae, one section of Iz = 1e-5 m4 (a 100 mm deep
  // rectangle of matching width) over the whole beam.
  void Poutre(std::initializer_list<double> abscisses, double inertie = 1e-5) {
    p.Reinitialiser();
    for (double x : abscisses) p.noeuds.Ajouter(x);
    auto* s = new TSection(p.Premier_noeud(), p.Dernier_noeud());
    s->nom = "R";
    s->aire = 1e-2;
    s->inertie = inertie;
    s->v_sup = s->v_inf = 0.05;
    p.sections.Ajouter(s);
  }
  void Appui(std::int32_t noeud, std::int32_t code, double valeur = 0) {
    p.liaisons.Ajouter(new TLiaison_flexion(noeud, code, valeur));
  }
  void Uniforme(std::int32_t a, std::int32_t b, double q) {
    p.charges.Ajouter(TCharge_flexion::Create_trapeze(a, b, q, q));
  }
  void Force(std::int32_t n, double fy, double mz = 0) { p.charges.Ajouter(TCharge_flexion::Create_nodale(n, fy, mz)); }
  double V(std::int32_t n) {
    double v, r;
    p.Deplacements_noeud(n, v, r);
    return v;
  }
  double R(std::int32_t n) {
    double v, r1, r2;
    p.Rotations_au_noeud(n, v, r1, r2);
    return r1;
  }
  // The reaction of the first support item at node n.
  const TLiaison_flexion* Reaction(std::int32_t n) {
    for (std::int32_t i = 1; i <= p.liaisons.nombre; ++i)
      if (p.liaisons.Liaison(i)->noeud == n && p.liaisons.Liaison(i)->code != 50) return p.liaisons.Liaison(i);
    return nullptr;
  }
  double Valeur(std::int32_t code, double x) {
    double a, b;
    p.Valeur_en_x(code, x, a, b);
    return a;
  }

  TInstallation installation;
  TInstallation* precedente = nullptr;
  TPoutre_droite p;
};
