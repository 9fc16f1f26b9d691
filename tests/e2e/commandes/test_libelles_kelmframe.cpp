// kelmframe's labels against what their commands do: the main window in its
// menu states (model, static, modal and buckling results), its results tool
// window, the beam results window, the cross-section window and the
// profiles-library window.

#include "parcours_commandes.h"
#include "parcours_libelles.h"

#include "frame/modelling/commandes_ossature.h"
#include "frame/app/fenetre_portique.h"
#include "frame/app/fenetre_poutre.h"
#include "frame/app/fenetre_profils.h"
#include "frame/modelling/fenetre_section_droite.h"
#include "foundation/textes.h"

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using namespace kelm_commandes;
using kelm_libelles::Table;
using kelm_libelles::Verifier_fenetre;

// The words of a few labels, as a typo would leave them.
TEST(Libelles, Les_mots_d_un_libelle) {
  using kelm_libelles::Contient;
  struct Cas {
    const char* texte;
    const char* mots;
    bool contient;
  };
  const Cas cas[] = {
      {"Effort &normal", "effort normal", true},
      {"Contrainte normale", "effort normal", false},
      {"Moment fl\xE9"
       "chissant My",
       "moment fléchissant", true},
      {"Effort tranchant Ty", "moment fléchissant", false},
      {"D\xC9"
       "FORM\xC9"
       "E",
       "déformée", true},
      {"Journal du calcul\tF3", "journal|calcul", true},
      {"Noeuds", "noeud", true},
      {"Noeud", "noeuds", false},
      {"Chercher une poutre", "chercher noeud", false},
  };
  for (const Cas& c : cas) EXPECT_EQ(Contient(c.texte, c.mots), c.contient) << c.texte << " / " << c.mots;
}

// The frame of the command walk: a simply supported beam under a uniform
// load, with modal parameters.
class Libelles_kelmframe : public Fenetre_programme {
 protected:
  void SetUp() override {
    Fenetre_programme::SetUp();
    if (HasFatalFailure()) return;
    Lire("appuis");
  }
  // The model of the frame's tests of that name, in a window of its own.
  void Lire(const std::string& nom) {
    if (portique) {
      portique->Marquer_enregistre();
      portique->Liberer();
      kelm_plateforme::pilote::Pomper_jusqu_au_repos();
    }
    modele = nom;
    fs::copy_file(fs::path(KELM_SOURCE_DIR) / "frame/app/tests/data" / (nom + ".por"), dossier / (nom + ".por"));
    portique = new TFenetre_portique;
    Creer(portique);
    portique->Lire_fichier_por(Base());
    ASSERT_EQ(portique->Etat_menu(), TMenu_ossature::edition);
  }
  std::string Base() const { return dossier / modele; }
  void Calculer_statique() {
    kelm_test::Attendre_fichier_enregistrer(Base() + ".por");
    portique->Calcul_statique();
    ASSERT_TRUE(fs::exists(Base() + ".o1"));
  }
  void Calculer() {
    Calculer_statique();
    kelm_test::Attendre_dialogue(Message_numero(827), {kelm_test::Appuyer(IDOK)});
    portique->Analyse_modale();
    ASSERT_TRUE(fs::exists(Base() + ".od"));
  }
  void Verifier(const std::string& etat) {
    Verifier_fenetre(*portique, {portique->Barre_haut, portique->Barre_gauche}, etat, table);
  }

  const Table table{libelles_ossature};
  TFenetre_portique* portique = nullptr;
  std::string modele;
};

}  // namespace

TEST_F(Libelles_kelmframe, Modele) { Verifier("modele"); }

TEST_F(Libelles_kelmframe, Resultats_statiques_et_leur_palette) {
  Calculer();
  ASSERT_TRUE(portique->Lire_resultats_statiques(1));
  Verifier("resultats statiques");
  // The results tool window's buttons say what the Results menu says.
  ASSERT_NE(portique->Outils_resultats, nullptr);
  std::map<std::int32_t, std::string> textes;
  kelm_libelles::Verifier_menu(portique->handle_menu, "resultats statiques", table, textes);
  EXPECT_GT(kelm_libelles::Verifier_bulles(*portique->Outils_resultats, portique->Outils_resultats->Barre,
                                           "palette des resultats", table, textes),
            5);
}

TEST_F(Libelles_kelmframe, Resultats_modaux) {
  Calculer();
  ASSERT_TRUE(portique->Lire_resultats_modaux(1, false));
  portique->Nature_resultats = TFenetre_portique::resultats_modaux;
  portique->Etude_visible = 1;
  portique->Menu->Changer(TMenu_ossature::resultats_modaux);
  Verifier("resultats modaux");
}

// A pinned column under an end load, whose buckling modes are on view.
TEST_F(Libelles_kelmframe, Resultats_de_flambement) {
  Lire("colonne");
  Calculer_statique();
  ASSERT_TRUE(portique->Lire_resultats_statiques(1));
  kelm_test::Attendre_dialogue(Message_numero(1539),
                               {kelm_test::Mettre_texte(400, "0.00001"), kelm_test::Appuyer(IDOK)});
  portique->Calcul_flambement();
  ASSERT_GE(portique->Nombre_modes_flambement(1), 1);
  ASSERT_NE(GetMenuState(portique->Menu->handle, 583, MF_BYCOMMAND), static_cast<UINT>(-1));
  ASSERT_TRUE(portique->Lire_mode_flambement(1, 1, true));
  Verifier("resultats de flambement");
  // Each buckling mode's item says it is one, apart from the eigenmodes.
  for (std::int32_t k = 1; k <= portique->Nombre_modes_flambement(1); ++k) {
    char texte[256] = {};
    GetMenuStringA(portique->handle_menu, static_cast<UINT>(582 + k), texte, sizeof texte, MF_BYCOMMAND);
    EXPECT_TRUE(kelm_libelles::Contient(texte, "flambement mode")) << texte;
    EXPECT_TRUE(kelm_libelles::Contient(texte, std::to_string(k))) << texte;
  }
}

// In English no menu shows two items of the same text either, and the
// results items say what they show.
TEST_F(Libelles_kelmframe, En_anglais) {
  Calculer();
  installation.bibliotheque_messages = LoadLibraryA("messang6.dll");
  ASSERT_NE(installation.bibliotheque_messages, nullptr);
  const Table anglais(libelles_resultats_ossature_anglais);
  std::map<std::int32_t, std::string> textes;
  portique->Menu->Changer(0);
  portique->Menu->Changer(TMenu_ossature::edition);
  kelm_libelles::Verifier_menu(portique->handle_menu, "model", anglais, textes);
  ASSERT_TRUE(portique->Lire_resultats_statiques(1));
  kelm_libelles::Verifier_menu(portique->handle_menu, "static results", anglais, textes);
  ASSERT_TRUE(portique->Lire_resultats_modaux(1, false));
  portique->Menu->Changer(TMenu_ossature::resultats_modaux);
  kelm_libelles::Verifier_menu(portique->handle_menu, "modal results", anglais, textes);
  EXPECT_GT(textes.size(), 50u);
}

TEST_F(Libelles_kelmframe, Fenetre_des_resultats_d_une_poutre) {
  Calculer();
  ASSERT_TRUE(portique->Lire_resultats_statiques(1));
  auto* poutre = new TFenetre_poutre(portique, 1);
  ASSERT_NE(application.Creer_fenetre(poutre), nullptr);
  portique->Fenetre_poutre = poutre;
  kelm_plateforme::pilote::Pomper_jusqu_au_repos();
  Verifier_fenetre(*poutre, {poutre->Barre_haut, poutre->Barre_gauche}, "poutre", table);
  // Its title names what the Results item 565 opened.
  char titre[256] = {};
  GetWindowTextA(poutre->handle, titre, sizeof titre);
  EXPECT_TRUE(kelm_libelles::Contient(titre, table.Cherche(cmd_resultats_poutre)->mots)) << titre;
}

// A span whose solid rectangle has an outline, cut at its first beam.
TEST_F(Libelles_kelmframe, Fenetre_de_section_droite) {
  Lire("rectangle");
  Calculer_statique();
  ASSERT_TRUE(portique->Lire_resultats_statiques(1));
  TFenetre_section_droite* section = portique->Ouvrir_fenetre_section(7);
  ASSERT_NE(section, nullptr);
  section->Afficher_poutre(1);
  kelm_plateforme::pilote::Pomper_jusqu_au_repos();
  ASSERT_TRUE(portique->Fenetre_ouverte(2)) << "the section has no outline";
  Verifier_fenetre(*section, {section->Barre_haut, section->Barre_gauche}, "section droite", table);
  // The quantity pop-up of the section's results.
  if (auto grandeurs = section->Menu_grandeurs()) {
    std::map<std::int32_t, std::string> textes;
    kelm_libelles::Verifier_menu(grandeurs->handle, "grandeurs de la section", table, textes);
    EXPECT_GT(textes.size(), 3u);
  }
}

TEST_F(Libelles_kelmframe, Fenetre_des_profils) {
  auto* profils = new TFenetre_profiles(nullptr);
  ASSERT_NE(application.Creer_fenetre(profils), nullptr);
  kelm_plateforme::pilote::Pomper_jusqu_au_repos();
  Verifier_fenetre(*profils, {profils->Barre_haut, profils->Barre_gauche}, "profils",
                   Table{libelles_ossature, libelles_profils});
  profils->Fermer();
  kelm_plateforme::pilote::Pomper_jusqu_au_repos();
}
