// Every stored input of every fuzz target, seeds and reproducers of faults
// once found, run again through the target's entry: a fixed fault stays fixed.
#include "fuzz/cible.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> Entrees(const std::string& cible) {
  std::vector<fs::path> fichiers;
  for (const char* dossier : {"corpus", "crashes"}) {
    const fs::path d = fs::path(KELM_FUZZ_DIR) / dossier / cible;
    if (!fs::is_directory(d)) continue;
    for (const auto& e : fs::directory_iterator(d))
      if (e.is_regular_file() && e.path().filename().string()[0] != '.') fichiers.push_back(e.path());
  }
  return fichiers;
}

std::vector<std::string> Noms_des_cibles() {
  std::vector<std::string> noms;
  for (const auto& [nom, entree] : kelm_fuzz::Cibles()) noms.push_back(nom);
  return noms;
}

class Rejouer : public testing::TestWithParam<std::string> {};

}  // namespace

TEST_P(Rejouer, Chaque_entree_conservee_passe_sans_faute) {
  const auto entree = kelm_fuzz::Cibles().at(GetParam());
  const auto fichiers = Entrees(GetParam());
  EXPECT_FALSE(fichiers.empty()) << "no seed for " << GetParam();
  for (const fs::path& p : fichiers) {
    std::ifstream f(p, std::ios::binary);
    const std::vector<std::uint8_t> octets((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    SCOPED_TRACE(p.string());
    EXPECT_EQ(entree(octets.data(), octets.size()), 0);
  }
}

// The list is read when the tests are registered, after every target file
// has registered itself.
INSTANTIATE_TEST_SUITE_P(Cibles, Rejouer, testing::ValuesIn(Noms_des_cibles()),
                         [](const testing::TestParamInfo<std::string>& i) { return i.param; });

// A corpus folder whose target was renamed or dropped would never be replayed.
TEST(Rejouer_dossiers, Chaque_dossier_a_sa_cible) {
  for (const char* dossier : {"corpus", "crashes"}) {
    const fs::path d = fs::path(KELM_FUZZ_DIR) / dossier;
    if (!fs::is_directory(d)) continue;
    for (const auto& e : fs::directory_iterator(d)) {
      if (!e.is_directory()) continue;
      EXPECT_TRUE(kelm_fuzz::Cibles().count(e.path().filename().string())) << e.path();
    }
  }
}
