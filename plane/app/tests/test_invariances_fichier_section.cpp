// Each section of the change table computed again after its model file is
// written and read back, and each of its twins likewise: every property
// unchanged, the principal angle and the points turned with the section.

#include "plane/app/fichier_cal.h"
#include "plane/engine/cas_de_charges.h"
#include "plane/engine/liaisons_elasticite.h"
#include "plane/engine/tests/invariances_sections.h"

#include <gtest/gtest.h>

#include <vector>

using namespace invariances;

namespace {

class Section_relue : public Banc_sections, public ::testing::WithParamInterface<Ligne_section> {
 protected:
  // The model written as the window writes it, read into a model of its
  // own and analysed.
  Proprietes Relire_et_analyser(const Modele& m) {
    const std::string chemin = dossier.string() + "/section" + std::to_string(compteur) + ".cal";
    {
      TStructure_plane s;
      Construire(m, s, 11);
      TLiaisons_elasticite liaisons(&s);
      TCas_de_charges_elasticite cas;
      cas.structure = &s, cas.numero = 1;
      TModele_cal modele{s, liaisons, cas};
      TFichier_texte f;
      EXPECT_TRUE(f.Creer(chemin));
      Ecrire_blocs_cal(f, modele, "08:15:00");
      EXPECT_TRUE(f.Fermer());
    }
    TModele_cal_a_part relu;
    TFichier_texte f;
    EXPECT_TRUE(f.Ouvrir_lecture(chemin));
    std::vector<std::string> rejets;
    EXPECT_TRUE(Lire_blocs_cal(f, 6.15, relu.modele, rejets));
    EXPECT_TRUE(rejets.empty()) << rejets.front();
    // As the window ends its reading of a current file.
    relu.structure->Rattacher_symetries(6);
    return Analyser(*relu.structure);
  }
};

}  // namespace

TEST_P(Section_relue, Memes_proprietes_apres_relecture) {
  const Ligne_section& l = GetParam();
  const Modele m = l.modele();
  const Proprietes a = Analyser(m);
  ASSERT_FALSE(a.empty());
  {
    SCOPED_TRACE("read back");
    const Proprietes b = Relire_et_analyser(m);
    ASSERT_FALSE(b.empty());
    Comparer_sections(a, b, Jumeau{}, {}, 3e-6, l.gauchissement);
  }
  for (const Changement_section& c : l.changements) {
    SCOPED_TRACE(std::string(c.nom) + ", read back");
    const Jumeau j = c.appliquer(m);
    const Proprietes b = Relire_et_analyser(j.modele);
    ASSERT_FALSE(b.empty());
    Comparer_sections(a, b, j, c.t, 3e-6, l.gauchissement);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, Section_relue, ::testing::ValuesIn(Table_sections()),
                         [](const ::testing::TestParamInfo<Ligne_section>& i) { return i.param.nom; });
