// The file a second start hands to the main window: taken only when its
// extension is one of the program's own, whatever its case, and opened once
// the sender has its answer.

#include "shell/fenetre_principale.h"

#include "foundation/tests/catalogue_et_reponses.h"
#include "foundation/programme.h"
#include "test/pilote.h"

#include <string>
#include <vector>

namespace {

// Stands in for a main window and records what it is asked to open, as name, one blank and
// extension. A refused file leaves the list empty, and a file opened twice would leave two
// entries.
class Fenetre_recevant : public TFenetre_principale {
 public:
  Fenetre_recevant() : TFenetre_principale(nullptr, "essai", 640, 480) {}
  void Ouvrir_transmis(const std::string& nom, const std::string& extension) override {
    ouverts.push_back(nom + " " + extension);
  }
  std::vector<std::string> ouverts;
};

class Fichier_transmis : public Catalogue_reponses_et_application {
 protected:
  // The cases overwrite the global program letter; the value kept when the fixture was built goes
  // back before the base class tears down.
  void TearDown() override {
    Lettre_programme = lettre;
    Catalogue_reponses_et_application::TearDown();
  }
  char lettre = Lettre_programme;
};

TEST_F(Fichier_transmis, Seule_l_extension_du_programme_sans_egard_a_la_casse) {
  // The name keeps its case while the extension comes back in small letters: /m/PORTIQUE.POR gives
  // "/m/PORTIQUE .por".
  const struct {
    char programme;
    const char* chemin;
    const char* ouvert;  // nullptr: refused
  } cas[] = {
      {'O', "/m/portique.por", "/m/portique .por"},
      {'O', "/m/PORTIQUE.POR", "/m/PORTIQUE .por"},
      {'O', "/m/portique.porx", nullptr},
      {'O', "/m/portique.po", nullptr},
      {'O', "/m/portique", nullptr},
      {'E', "/m/plaque.Cal", "/m/plaque .cal"},
      {'E', "/m/plaque.geo", "/m/plaque .geo"},
      {'E', "/m/plaque.por", nullptr},
      {'F', "/m/poutre.fle", "/m/poutre .fle"},
      {'R', "/m/notes.txt", nullptr},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.chemin);
    Lettre_programme = c.programme;
    auto* f = new Fenetre_recevant;
    ASSERT_TRUE(f->Creer_fenetre());
    std::string octets = c.chemin;
    // The length counts the closing zero, and the string outlives the synchronous send.
    COPYDATASTRUCT copie{copie_fichier_a_ouvrir, static_cast<DWORD>(octets.size() + 1), octets.data()};
    const LRESULT pris = SendMessageA(f->handle, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copie));
    // The file is opened after the answer, so pending messages run before the list is read.
    kelm_plateforme::pilote::Pomper_jusqu_au_repos();
    EXPECT_EQ(pris != 0, c.ouvert != nullptr);
    EXPECT_EQ(f->ouverts, c.ouvert ? std::vector<std::string>{c.ouvert} : std::vector<std::string>{});
    f->Liberer();
  }
}

}  // namespace
