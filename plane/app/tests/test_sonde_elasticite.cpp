// The elasticity window's probe in the load views: the heat loads of a
// node, an element and a zone limit, every load kind of a case, and the
// right click that designates, in the heat-load view, a node, an element
// or a zone limit as the drawing finds them; and the section forces dialog.

#include "plane/app/dessin_elasticite.h"
#include "plane/app/fenetre_elasticite.h"

#include "foundation/installation.h"
#include "foundation/unites.h"
#include "model/maillage/contours_maillage.h"
#include "plane/engine/cas_de_charges.h"
#include "plane/engine/charges_thermiques.h"
#include "plane/engine/resultats_nodaux.h"
#include "plane/engine/structure_plane.h"
#include "shell/tests/dessin_essai.h"
#include "test/dossier_temporaire.h"
#include "test/pilote.h"
#include "test/reponses_dialogues.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

const std::filesystem::path donnees = std::filesystem::path(KELM_SOURCE_DIR) / "plane" / "app" / "tests" / "data";

class Sonde_elasticite : public kelm_essai::Fixture_dessin {
 protected:
  void SetUp() override {
    Fixture_dessin::SetUp();
    kelm_test::Reinitialiser_reponses();
    installation.dossier_donnees = dossier.chemin() + "/";
    installation.dossier_travail = dossier.chemin() + "/";
    // The French catalogue, for the texts the probe takes from it.
    const std::filesystem::path programme = std::filesystem::path(dossier.chemin()) / "prog";
    std::filesystem::create_directories(programme / "messages");
    std::filesystem::copy_file(std::filesystem::path(KELM_BIN_DIR) / "messages" / "messkelm6.txt",
                               programme / "messages" / "messkelm6.txt");
    installation.dossier_programme = programme.string() + "/";
    installation.bibliotheque_messages = LoadLibraryA((programme / "messkelm6.dll").string().c_str());
    precedente = Installation;
    Installation = &installation;
    unites_precedentes = Unites;
    Unites = &unites;
    elasticite = new TFenetre_elasticite(nullptr);
    ASSERT_NE(application.Creer_fenetre(elasticite), nullptr);
    kelm_plateforme::pilote::Pomper_jusqu_au_repos();
  }
  void TearDown() override {
    elasticite->Marquer_enregistre();
    elasticite->Liberer();
    kelm_plateforme::pilote::Pomper_jusqu_au_repos();
    kelm_test::Reinitialiser_reponses();
    if (installation.bibliotheque_messages) FreeLibrary(installation.bibliotheque_messages);
    Installation = precedente;
    Unites = unites_precedentes;
    Fixture_dessin::TearDown();
  }
  void Lire(const char* modele) {
    std::filesystem::copy_file(donnees / (std::string(modele) + ".cal"),
                               std::filesystem::path(dossier.chemin()) / (std::string(modele) + ".cal"));
    elasticite->Lire_cal(dossier.chemin() + "/" + modele);
    kelm_plateforme::pilote::Pomper_jusqu_au_repos();
    dessin = dynamic_cast<TDessin_elasticite*>(elasticite->Dessin);
    ASSERT_NE(dessin, nullptr);
  }
  // The probe's text, one line each, for what is designated.
  std::string Texte(std::int32_t mode, std::int32_t noeud, std::int32_t element, std::int32_t limite) {
    dessin->Mode = mode;
    dessin->Sonde->Effacer_selection();
    dessin->Sonde->Noeud_designe = noeud;
    dessin->Sonde->Element_designe = element;
    dessin->Sonde->Limite_designee = limite;
    std::string t;
    for (const std::string& l : dessin->Sonde->Lignes()) t += l + "\n";
    return t;
  }
  // A right click on the model point (x, y) in the given view.
  void Clic(std::int32_t mode, double x, double y) {
    dessin->Mode = mode;
    std::int32_t px = 0, py = 0;
    dessin->Vers_ecran(x, y, px, py);
    TMessage_fenetre m{};
    m.Message = WM_RBUTTONDOWN;
    m.LParam = MAKELPARAM(px, py);
    dessin->Designer(m);
  }

  kelm_test::Dossier_temporaire dossier{"kelm_sonde_elasticite"};
  TInstallation installation;
  TInstallation* precedente = nullptr;
  TUnites unites{"elements_finis"};
  TUnites* unites_precedentes = nullptr;
  TFenetre_elasticite* elasticite = nullptr;
  TDessin_elasticite* dessin = nullptr;
};

}  // namespace

// A model read paints in its opening view with its own outline: the heat
// view draws the outline, and the 15-node model's named nodes the 10-node
// one has not.
TEST_F(Sonde_elasticite, Modele_lu_peint_avec_son_propre_contour) {
  Lire("flux");
  kelm_test::Reinitialiser_reponses();
  Lire("transitoire");
  ASSERT_EQ(dessin->Mode, 1);
  for (const kelm_test::Dialogue_vu& d : kelm_test::Dialogues_vus()) ADD_FAILURE() << d.texte;
  EXPECT_TRUE(kelm_test::Echecs_reponses().empty());
}

// The 1 x 2 plate of eight elements, its right side x = 0 (nodes 9, 10,
// 15) a zone limit, temperatures held on both sides; a convection on the
// side 9-10 and a heat source in zone 1 are added.
TEST_F(Sonde_elasticite, HeatLoadsOfNodeElementAndLimit) {
  Lire("flux");
  TCharges_thermiques& C = *elasticite->Charges_thermiques;
  auto* convection = new TCharge_thermique(TCharge_thermique::convection);
  convection->A = 293.15, convection->B = 25, convection->noeud_1 = 9, convection->noeud_2 = 10;
  C.Ajouter(convection);
  auto* source = new TCharge_thermique(TCharge_thermique::source_zone);
  source->B = 1000, source->noeud_1 = 1;
  C.Ajouter(source);
  const struct {
    std::int32_t noeud, element, limite;
    std::vector<std::string> attendus, absents;
  } cas[] = {
      {9,
       0,
       0,
       {"Noeud 9", "Temp\xe9rature = 300.00 K",
        "Convection  - coefficient = 25.0000 W/(m2.K)  Temp\xe9rature ambiante = 293.15 K"},
       {"W/m3"}},
      {2, 0, 0, {"Noeud 2", "Aucune"}, {"Convection", "Temp"}},
      {0, 4, 0, {"4\n", "Convection  - coefficient = 25.0000", "Source de chaleur - q = 1000.0000 W/m3"}, {"300"}},
      {0, 1, 0, {"Source de chaleur - q = 1000.0000 W/m3"}, {"Convection"}},
      {0, 0, 1, {"Convection  - coefficient = 25.0000"}, {"W/m3", "300 K"}},
  };
  for (const auto& c : cas) {
    const std::string t = Texte(9, c.noeud, c.element, c.limite);
    SCOPED_TRACE(t);
    for (const std::string& a : c.attendus) EXPECT_NE(t.find(a), std::string::npos) << a;
    for (const std::string& a : c.absents) EXPECT_EQ(t.find(a), std::string::npos) << a;
  }
  EXPECT_EQ(Texte(9, 0, 0, 1).substr(0, 9), "Fronti\xe8re");
}

// Case 1 of the two-element model holds one load of each kind: the node
// 6 shows its force and the two sides through it, the element 2 the sides
// it holds and the body loads, element 1 only the body loads, a free node
// "Sans charge".
TEST_F(Sonde_elasticite, EveryLoadKindOfTheCase) {
  Lire("complet1");
  ASSERT_EQ(elasticite->Cas->numero, 1);
  const std::string noeud = Texte(12, 6, 0, 0);
  for (const char* a : {"Noeud 6 fx = 100.000  fy = -50.000 N", "Lin\xe9ique - noeuds = 5 6",
                        "fx = 0.0100 N/mm  fy = 0.0000 N/mm", "Pression - noeuds = 6 3", "pression = 100000.0000 Pa"})
    EXPECT_NE(noeud.find(a), std::string::npos) << a << "\n" << noeud;
  EXPECT_EQ(noeud.find("Poids"), std::string::npos) << noeud;
  const std::string e2 = Texte(13, 0, 2, 0), e1 = Texte(13, 0, 1, 0);
  // 10 rad/s is 1.5915 turns a second.
  for (const char* a : {"Poids propre",
                        "Temp\xe9rature - Temp\xe9rature de r\xe9"
                        "f\xe9rence = 294.15 degr\xe9s",
                        "Inertie - Vitesse de rotation = 1.5915 tours/seconde"}) {
    EXPECT_NE(e2.find(a), std::string::npos) << a << "\n" << e2;
    EXPECT_NE(e1.find(a), std::string::npos) << a << "\n" << e1;
  }
  EXPECT_NE(e2.find("Pression - noeuds = 6 3"), std::string::npos) << e2;
  EXPECT_EQ(e1.find("noeuds ="), std::string::npos) << e1;
  EXPECT_NE(Texte(12, 1, 0, 0).find("Sans charge"), std::string::npos);
}

// The case's reference temperature, held in kelvin, in the unit it was
// typed in: 294.15 K is 21 degrees Celsius.
TEST_F(Sonde_elasticite, Temperature_de_reference_dans_l_unite_choisie) {
  Lire("complet1");
  for (const auto& [code, attendu] : {std::pair{1, "= 294.15 degr\xe9s"}, std::pair{2, "= 21.00 degr\xe9s"}}) {
    unites.code_temperature = code;
    const std::string e = Texte(13, 0, 2, 0);
    EXPECT_NE(e.find(attendu), std::string::npos) << code << "\n" << e;
  }
}

// In the heat-load view a click on a node takes the node, inside an
// element the element, and just outside the mesh by the zone limit the
// limit with the side under the point.
TEST_F(Sonde_elasticite, RightClickInTheHeatLoadView) {
  Lire("flux");
  const double t = dessin->Taille_symbole();
  Clic(9, 0, 0);
  EXPECT_EQ(dessin->Sonde->Noeud_designe, 9);
  EXPECT_TRUE(IsWindowVisible(dessin->Sonde->handle));
  Clic(9, -0.6, 0.4);
  EXPECT_EQ(dessin->Sonde->Noeud_designe, 0);
  EXPECT_EQ(dessin->Sonde->Element_designe, 2);
  Clic(9, 0.3 * t, 0.4);
  EXPECT_EQ(dessin->Sonde->Element_designe, 0);
  EXPECT_EQ(dessin->Sonde->Limite_designee, 1);
  EXPECT_EQ(dessin->Sonde->Point_limite_1, 9);
  EXPECT_EQ(dessin->Sonde->Point_limite_2, 10);
  // Far from everything nothing is designated.
  Clic(9, 0.5, 1.5);
  EXPECT_FALSE(dessin->Sonde->Selection_presente());
}

// The section's internal forces dialog: the same forces given again in the
// same axes leave the stresses as they are; the same forces in the other
// axes are other forces, and the stresses are read again (here from a
// missing ".es", which the error box shows).
TEST_F(Sonde_elasticite, Efforts_de_section_relus_quand_les_axes_changent) {
  TResultat_section_droite& S = *elasticite->Structure->Resultat_section;
  S.N = 1000;
  S.Mfy = 50;
  S.Axes_principaux = false;
  struct Cas {
    int bouton;
    bool principaux, relus;
  };
  for (const Cas c : {Cas{101, false, false}, Cas{102, true, true}, Cas{102, true, false}, Cas{101, false, true}}) {
    kelm_test::Attendre_dialogue({}, {kelm_test::Cocher(c.bouton, 1), kelm_test::Appuyer(IDOK)});
    if (c.relus) kelm_test::Attendre_boite_message(IDOK, ".es");
    EXPECT_EQ(elasticite->Efforts_section(), c.relus) << c.bouton;
    EXPECT_EQ(S.Axes_principaux, c.principaux) << c.bouton;
    EXPECT_DOUBLE_EQ(S.N, 1000);
    EXPECT_DOUBLE_EQ(S.Mfy, 50);
    EXPECT_EQ(kelm_test::Reponses_en_attente(), 0u) << c.bouton;
  }
}
