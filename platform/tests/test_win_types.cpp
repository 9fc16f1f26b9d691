/*
 * Checks that packed words and colours come apart into the values put in, negative coordinates
 * included, and that message parameters can carry a pointer.
 */
#include "windows.h"

#include <gtest/gtest.h>

TEST(Types_windows, Mots_et_couleurs_se_composent_et_se_decomposent) {
  const LPARAM lp = MAKELPARAM(-3, 40);
  EXPECT_EQ(GET_X_LPARAM(lp), -3);
  EXPECT_EQ(GET_Y_LPARAM(lp), 40);
  EXPECT_EQ(LOWORD(0x12345678u), 0x5678);
  EXPECT_EQ(HIWORD(0x12345678u), 0x1234);
  const COLORREF c = RGB(10, 20, 30);
  // Red is the low byte: 10, 20, 30 are 0x0A, 0x14, 0x1E.
  EXPECT_EQ(c, 0x1E140Au);
  EXPECT_EQ(GetRValue(c), 10);
  EXPECT_EQ(GetGValue(c), 20);
  EXPECT_EQ(GetBValue(c), 30);
}

TEST(Types_windows, Parametres_de_message_portent_un_pointeur) {
  int valeur = 0;
  const LPARAM lp = reinterpret_cast<LPARAM>(&valeur);
  EXPECT_EQ(reinterpret_cast<int*>(lp), &valeur);
  static_assert(sizeof(WPARAM) == sizeof(void*));
  static_assert(sizeof(LRESULT) == sizeof(void*));
}
