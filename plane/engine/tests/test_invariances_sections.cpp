// The cross-section analysis of the plane program under the changes that
// must not change a section's properties: turned and moved, mirrored,
// renumbered, elements started at another corner, meshed with another
// element type, a half or quarter with its symmetry lines against the
// whole. Every property of the ".es" file comes back unchanged, the
// principal angle and the points turned with the section.

#include "invariances_sections.h"

#include <gtest/gtest.h>

using namespace invariances;

namespace {

class Invariance_section : public Banc_sections, public ::testing::WithParamInterface<Ligne_section> {};

}  // namespace
TEST_P(Invariance_section, Memes_proprietes) {
  const Ligne_section& l = GetParam();
  const Modele m = l.modele();
  const Proprietes a = Analyser(m);
  ASSERT_FALSE(a.empty());
  for (const Changement_section& c : l.changements) {
    SCOPED_TRACE(c.nom);
    const Jumeau j = c.appliquer(m);
    const Proprietes b = Analyser(j.modele);
    ASSERT_FALSE(b.empty());
    Comparer_sections(a, b, j, c.t, 3e-6, l.gauchissement);
  }
  if (l.autre_maillage) {
    SCOPED_TRACE("another mesh");
    const Proprietes b = Analyser(l.autre_maillage());
    ASSERT_FALSE(b.empty());
    Comparer_sections(a, b, Jumeau{}, {}, l.ecart_maillage, l.gauchissement);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, Invariance_section, ::testing::ValuesIn(Table_sections()),
                         [](const ::testing::TestParamInfo<Ligne_section>& i) { return i.param.nom; });
