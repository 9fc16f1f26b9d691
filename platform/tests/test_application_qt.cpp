#include "application_qt.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

TEST(Application_qt, Les_nombres_restent_hors_de_la_langue_de_l_utilisateur)
{
  // Qt adopts the user's locale when it starts; a French one would write 1,5
  // where the files need 1.5. Numbers must stay in the "C" locale whatever
  // the user's is (C.UTF-8 is the one every machine has).
  setenv("LC_ALL", "C.UTF-8", 1);
  kelm_plateforme::Assurer_application_qt();
  EXPECT_EQ(std::string(std::setlocale(LC_NUMERIC, nullptr)), "C");
  char texte[16];
  std::snprintf(texte, sizeof texte, "%.1f", 1.5);
  EXPECT_STREQ(texte, "1.5");
}
