// Validators of the edit controls: characters refused while typing, whole
// texts judged with their conversion and range, the text kept, and the error
// boxes with their bounds.

#include "foundation/textes.h"
#include "foundation/validateurs.h"

#include "catalogue_et_reponses.h"
#include "test/reponses_dialogues.h"
#include "windows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class Validateur : public Catalogue_et_reponses {
 protected:
  // Judges the text and gives the error box it showed, empty when none.
  static std::string Boite_de(TValidateur& v, const std::string& texte, bool& verdict) {
    kelm_test::Reinitialiser_reponses();
    kelm_test::Attendre_boite_message(IDOK);
    verdict = v.Valider(texte);
    const bool montree = kelm_test::Reponses_en_attente() == 0;
    if (!montree) kelm_test::Reinitialiser_reponses();
    return montree ? kelm_test::Dialogues_vus().back().texte : std::string();
  }
};

}  // namespace

TEST_F(Validateur, Caracteres_refuses_a_la_frappe) {
  TValidateur_entier positif(0, 255);
  TValidateur_entier signe(-5, 5);
  TValidateur_reel reel(3, -1, 1);
  TValidateur tout;
  struct Cas {
    TValidateur* v;
    const char* nom;
    const char* permis;
    const char* refuses;
  } cas[] = {
      {&positif, "entier 0..255", "+0123456789", "-.eE ,a"},
      {&signe, "entier -5..5", "+-0123456789", ".eE ,a"},
      {&reel, "reel", "+-.0123456789eE", ", aDd"},
      {&tout, "tout", "-a, \x80", ""},
  };
  for (const Cas& c : cas) {
    for (const char* p = c.permis; *p; ++p) EXPECT_TRUE(c.v->Caractere_valide(*p)) << c.nom << " " << *p;
    for (const char* p = c.refuses; *p; ++p) EXPECT_FALSE(c.v->Caractere_valide(*p)) << c.nom << " " << *p;
  }
  // While typing only the characters count: out of range or malformed texts
  // are refused later, as a whole.
  EXPECT_TRUE(positif.Saisie_valide("256"));
  EXPECT_FALSE(positif.Saisie_valide("-1"));
  EXPECT_TRUE(signe.Saisie_valide("--1"));
  EXPECT_TRUE(reel.Saisie_valide("1e"));
  EXPECT_FALSE(reel.Saisie_valide("1,5"));
}

TEST_F(Validateur, Texte_entier_juge_avec_sa_conversion_et_ses_bornes) {
  struct Cas {
    std::int32_t minimum, maximum;
    const char* texte;
    bool accepte;
    const char* boite;  // the error box, when refused
  } cas[] = {
      {0, 255, "255", true, ""},
      {0, 255, "+3", true, ""},
      {0, 255, "256", false, "Valeur attendue entre 0 et 255"},
      {0, 255, "-1", false, "Valeur attendue entre 0 et 255"},
      {0, 255, "", true, ""},  // the empty text reads as 0
      {1, 10, "", false, "Valeur attendue entre 1 et 10"},
      {-5, 5, "+3", true, ""},
      {-5, 5, "-5", true, ""},
      {-5, 5, "--1", false, "Valeur attendue entre -5 et 5"},
      {-5, 5, "1+", false, "Valeur attendue entre -5 et 5"},
      {-2147483647 - 1, 2147483647, "99999999999", false, "Valeur attendue entre -2147483648 et 2147483647"},
  };
  for (const Cas& c : cas) {
    TValidateur_entier v(c.minimum, c.maximum);
    bool verdict = false;
    const std::string boite = Boite_de(v, c.texte, verdict);
    EXPECT_EQ(verdict, c.accepte) << c.minimum << ".." << c.maximum << " " << c.texte;
    EXPECT_EQ(boite, c.boite) << c.minimum << ".." << c.maximum << " " << c.texte;
    EXPECT_EQ(v.Texte(), c.accepte ? c.texte : "") << c.texte;
  }
}

TEST_F(Validateur, Texte_reel_juge_avec_sa_conversion_et_ses_bornes) {
  struct Cas {
    std::int8_t decimales;
    double minimum, maximum;
    const char* texte;
    bool accepte;
    const char* boite;
  } cas[] = {
      {3, 1e-6, 1e6, "1e6", true, ""},
      {3, 1e-6, 1e6, "1.5E-6", true, ""},
      // Finite bounds in their shortest exact form, whatever the decimals.
      {3, 1e-6, 1e6, "1000001", false, "Valeur attendue entre 0.000001 et 1000000"},
      {3, 1e-6, 1e6, "", false, "Valeur attendue entre 0.000001 et 1000000"},
      {2, -1, 1, "", true, ""},
      {2, -1, 1, "-1.", true, ""},
      {2, -1, 1, "12e", false, "Valeur attendue entre -1 et 1"},
      {2, -100, 100, "12e", true, ""},  // read as 12, as everywhere else
      {2, -100, 100, "1.2.3", false, "Valeur attendue entre -100 et 100"},
      {2, -100, 100, "e3", false, "Valeur attendue entre -100 et 100"},
      {-1, 0.5, 2e5, "3e5", false, "Valeur attendue entre 0.5 et 200000"},
      {3, 0.1, 0.3, "1", false, "Valeur attendue entre 0.1 et 0.3"},
      {-1, 1e-7, 2.5e20, "0", false, "Valeur attendue entre 1E-07 et 2.5E+20"},
      // A bound at the forms' "no bound" is none.
      {3, -1e30, 1e30, "abc", false, "Nombre réel attendu"},
      {3, -1e30, 1e30, "1e99", true, ""},  // read as 1E30
      {3, 1e-10, 1e30, "0", false, "Valeur supérieure à 0 attendue"},
      {3, 1e-10, 360, "400", false, "Valeur attendue supérieure à 0 et inférieure ou égale à 360"},
      {3, 0, 1e30, "-1", false, "Valeur attendue supérieure ou égale à 0"},
      {3, -1e30, 0, "1", false, "Valeur attendue inférieure ou égale à 0"},
  };
  for (const Cas& c : cas) {
    TValidateur_reel v(c.decimales, c.minimum, c.maximum);
    bool verdict = false;
    const std::string boite = Boite_de(v, c.texte, verdict);
    EXPECT_EQ(verdict, c.accepte) << c.texte;
    EXPECT_EQ(boite, Cp1252(c.boite)) << c.texte;
  }
}

TEST_F(Validateur, Filtre_refuse_avec_le_message_292) {
  TValidateur_filtre v(Ensemble_caracteres("ab"));
  bool verdict = true;
  EXPECT_EQ(Boite_de(v, "", verdict), "");
  EXPECT_TRUE(verdict);
  EXPECT_EQ(Boite_de(v, "abba", verdict), "");
  EXPECT_TRUE(verdict);
  const std::string boite = Boite_de(v, "abc", verdict);
  EXPECT_FALSE(verdict);
  EXPECT_EQ(boite, Message_numero(292));
  EXPECT_FALSE(boite.empty());
  EXPECT_EQ(kelm_test::Dialogues_vus().back().style & MB_ICONMASK, static_cast<UINT>(MB_ICONHAND));
  EXPECT_EQ(v.Texte(), "abba");
}

TEST_F(Validateur, Refus_garde_le_dernier_texte_accepte) {
  TValidateur_entier v(0, 100);
  bool verdict = false;
  Boite_de(v, "42", verdict);
  ASSERT_TRUE(verdict);
  Boite_de(v, "420", verdict);
  EXPECT_FALSE(verdict);
  EXPECT_EQ(v.Texte(), "42");

  // A text judged through the base operation is cut to 80 once accepted.
  TValidateur tout;
  EXPECT_EQ(Boite_de(tout, std::string(100, 'x'), verdict), "");
  EXPECT_TRUE(verdict);
  EXPECT_EQ(tout.Texte(), std::string(80, 'x'));
}

TEST_F(Validateur, Erreur_atteinte_par_la_classe_derivee) {
  // The edit controls hold their validator by its base.
  std::unique_ptr<TValidateur> v = std::make_unique<TValidateur_reel>(1, 0.0, 10.0);
  bool verdict = true;
  EXPECT_EQ(Boite_de(*v, "11", verdict), "Valeur attendue entre 0 et 10");
  EXPECT_FALSE(verdict);
  EXPECT_FALSE(v->Caractere_valide('x'));
}
