#pragma once
// Fixture of the whole-run tests: a frame model whose material 11 and
// constant section 1 are set from the test's figures, shear neglected, its
// supports, and the calculation that runs it in the scratch folder.

#include "frame/engine/calcul_ossature.h"
#include "frame/engine/liaisons_ossature.h"
#include "model/structure/materiaux.h"
#include "model/tests/ossature_essai.h"
#include "numerics/tests/sortie_test.h"

#include <memory>

class Calcul_essai : public Ossature_essai {
 protected:
  struct Poutre_type {
    double E, nu, rho, A, Izz, Iyy, J;
  };
  explicit Calcul_essai(Poutre_type p) : type(p) {}

  void SetUp() override {
    Ossature_essai::SetUp();
    Preparer();
  }
  // A fresh model, as a new file would give.
  void Nouveau() {
    calcul.reset();
    courante.reset();
    ossature = std::make_unique<TOssature>();
    courante = std::make_unique<TOssature_courante>(*ossature);
    Preparer();
  }
  virtual void Preparer() {
    ossature->Sans_cisaillement = true;
    TMateriau* m = ossature->Materiaux->Materiau(11);
    m->propriete[0] = type.E;
    m->propriete[1] = type.nu;
    m->propriete[2] = type.rho;
    TSection_poutre& s = Section(1);
    s.Definir_propriete_constante(TSection_poutre::AIRE, type.A);
    s.Definir_propriete_constante(TSection_poutre::IZZ, type.Izz);
    s.Definir_propriete_constante(TSection_poutre::IYY, type.Iyy);
    s.Definir_propriete_constante(TSection_poutre::TORSION, type.J);
    s.Definir_propriete_constante(TSection_poutre::KYY, 1);
    s.Definir_propriete_constante(TSection_poutre::KZZ, 1);
    liaisons = std::make_unique<TLiaisons_ossature>(nullptr, ossature.get());
  }
  void TearDown() override {
    calcul.reset();
    liaisons.reset();
    Ossature_essai::TearDown();
  }
  void Liaison(std::int32_t noeud, std::int32_t genre, double valeur = 0) {
    liaisons->Ajouter(new TLiaison_ossature(noeud, genre, valeur));
  }
  virtual std::unique_ptr<TCalcul_ossature> Nouveau_calcul() {
    auto c = std::make_unique<TCalcul_ossature>(sortie, dossier / "portique", dossier / "$KC", ossature.get());
    c->Liaisons = liaisons.get();
    return c;
  }

  Poutre_type type;
  TSortie_test sortie;
  std::unique_ptr<TLiaisons_ossature> liaisons;
  std::unique_ptr<TCalcul_ossature> calcul;
};
