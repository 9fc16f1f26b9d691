// The system-information and about boxes: what they show.

#include "fenetre_principale_essai.h"

#include "foundation/programme.h"
#include "foundation/textes.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Walks the direct children of the dialogue and keeps the text of each one, empty ones included.
// The buffer cuts a text at 127 characters, so a longer expected string would never be found.
std::vector<std::string> Textes(HWND dialogue) {
  std::vector<std::string> textes;
  for (HWND e = GetWindow(dialogue, GW_CHILD); e; e = GetWindow(e, GW_HWNDNEXT)) {
    char t[128] = {};
    GetWindowTextA(e, t, sizeof t);
    textes.push_back(t);
  }
  return textes;
}

// Compares whole texts: "512 Mo" is not found inside a longer line.
bool Contient(const std::vector<std::string>& textes, const std::string& t) {
  return std::find(textes.begin(), textes.end(), t) != textes.end();
}

TEST_F(Fenetre_principale_essai, Informations_systeme_en_mo_de_1048576_octets) {
  Principale_essai* f = Creer();
  std::vector<std::string> vus;
  // The answer is prepared before the box is opened, since nothing else would press OK. The texts
  // are copied first because the controls are gone once the box closes.
  kelm_test::Attendre_dialogue(Message_numero(26),
                               {kelm_test::Appeler([&](HWND h) { vus = Textes(h); }), kelm_test::Appuyer(IDOK)});
  MEMORYSTATUS avant{};
  Etat_memoire(avant);
  f->Informations_systeme();
  MEMORYSTATUS m{};
  Etat_memoire(m);
  EXPECT_TRUE(Contient(vus, Message_numero(42))) << vus.size();
  // The integer division drops the fraction, so 1572864 bytes must show as "1 Mo".
  EXPECT_TRUE(Contient(vus, std::to_string(m.dwTotalPhys / 1048576u) + " Mo"));
  EXPECT_TRUE(Contient(vus, std::to_string(m.dwTotalVirtual / 1048576u) + " Mo"));
  // The load moves with the rest of the machine: the box's lies between
  // the readings taken before and after it, give or take a point.
  bool charge_vue = false;
  const DWORD bas = std::min(avant.dwMemoryLoad, m.dwMemoryLoad), haut = std::max(avant.dwMemoryLoad, m.dwMemoryLoad);
  // DWORD is unsigned, so a load of 0 must not be lowered by one: it would wrap round and the loop
  // would not run. Readings of 37 and 39 accept 36 to 40.
  for (DWORD c = bas > 0 ? bas - 1 : 0; c <= haut + 1; ++c)
    charge_vue = charge_vue || Contient(vus, std::to_string(c) + " %");
  EXPECT_TRUE(charge_vue) << avant.dwMemoryLoad << " " << m.dwMemoryLoad;
  // The frequency depends on the machine, so only the label at the start and the unit at the end
  // are checked. The size test keeps the subtraction from going below zero.
  EXPECT_TRUE(std::any_of(vus.begin(), vus.end(), [](const std::string& t) {
    return t.rfind(Message_numero(50), 0) == 0 && t.size() > 4 && t.substr(t.size() - 4) == " MHz";
  }));
}

TEST_F(Fenetre_principale_essai, A_propos_montre_les_auteurs_des_reglages) {
  installation.dossier_programme = racine.string() + "/";
  // The stream is a temporary, closed at the end of the statement, so the settings are on disk
  // before the window is created and the box reads them.
  std::ofstream(racine / "kelm.ini") << "[auteurs]\nnom=Alice\ninstitution=Institut\ndepartement=Structures\n"
                                        "adresse=alice@example.org\n";
  Principale_essai* f = Creer();
  std::vector<std::string> vus;
  kelm_test::Attendre_dialogue("Kelm",
                               {kelm_test::Appeler([&](HWND h) { vus = Textes(h); }), kelm_test::Appuyer(IDOK)});
  Afficher_a_propos(f, "Kelm");
  for (const char* t : {"Alice", "Institut", "Structures", "alice@example.org"}) EXPECT_TRUE(Contient(vus, t)) << t;
  EXPECT_TRUE(Contient(vus, Message_numero(145)));
  EXPECT_TRUE(Contient(vus, Date_version_texte()));
}

// The notice line belongs to every program's box but the rosette program's.
TEST_F(Fenetre_principale_essai, A_propos_porte_l_avis_sauf_pour_les_rosettes) {
  Principale_essai* f = Creer();
  // Lettre_programme is global and outlives the test, so its value is kept and put back at the
  // end. The checks in the loop are EXPECT, which lets a failure still reach that last line.
  const char lettre = Lettre_programme;
  for (const auto& [programme, montre] : {std::pair{'O', true}, std::pair{'R', false}}) {
    Lettre_programme = programme;
    std::vector<std::string> vus;
    kelm_test::Attendre_dialogue("Kelm",
                                 {kelm_test::Appeler([&](HWND h) { vus = Textes(h); }), kelm_test::Appuyer(IDOK)});
    Afficher_a_propos(f, "Kelm");
    EXPECT_EQ(Contient(vus, Message_numero(152)), montre) << programme;
  }
  Lettre_programme = lettre;
}

}  // namespace
