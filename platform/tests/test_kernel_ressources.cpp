/*
 * Checks how icons, cursors and bitmaps are found by name, both in resource libraries opened with
 * LoadLibraryA and in the running program. Each lookup takes a module handle, so the libraries are
 * freed only at the end of their tests. Failures are checked through the null result and, for
 * icons, through GetLastError, which tells an unknown name from a known one whose image cannot be
 * read.
 */
#include "windows.h"

#include "kernel/modules.h"
#include "kernel/ressources.h"

#include <gtest/gtest.h>

#include <QImage>

TEST(Kernel_ressources, Curseur_et_icones_du_catalogue) {
  HMODULE ressources = LoadLibraryA((kelm_plateforme::Dossier_programme() + "RESKELM6.DLL").c_str());
  ASSERT_NE(ressources, nullptr);
  for (const char* nom : {"mainicon", "PROFILE", "isoval"}) {
    const HICON icone = LoadIconA(ressources, nom);
    ASSERT_NE(icone, nullptr) << nom;
    // A second load of the same name returns the same handle, so holders of an icon share it.
    EXPECT_EQ(LoadIconA(ressources, nom), icone);
    const QImage image = kelm_plateforme::Image_icone(icone);
    EXPECT_EQ(image.width(), 32) << nom;
    EXPECT_EQ(image.height(), 32) << nom;
  }
  EXPECT_EQ(LoadIconA(ressources, "absente"), nullptr);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_RESOURCE_NAME_NOT_FOUND));
  EXPECT_EQ(LoadIconA(ressources, "saisir"), nullptr);  // a cursor, not an icon

  // Spelled with a capital here and without one in LoadCursorA below: both must find the entry, as
  // names ignore case.
  const auto* saisir =
      kelm_plateforme::Trouver_ressource(ressources, "Saisir", kelm_plateforme::Genre_ressource::curseur);
  ASSERT_NE(saisir, nullptr);
  EXPECT_EQ(saisir->point_chaud_x, 15);
  EXPECT_EQ(saisir->point_chaud_y, 15);
  const HCURSOR curseur = LoadCursorA(ressources, "saisir");
  EXPECT_NE(curseur, nullptr);
  EXPECT_EQ(LoadCursorA(ressources, "saisir"), curseur);
  EXPECT_EQ(LoadCursorA(ressources, "absent"), nullptr);
  // The name exists but as a cursor, and a lookup matches the kind as well as the name.
  EXPECT_EQ(LoadBitmapA(ressources, "saisir"), nullptr);
  FreeLibrary(ressources);
}

TEST(Kernel_ressources, Le_programme_porte_les_ressources_installees) {
  const HICON principale = LoadIconA(GetModuleHandleA(nullptr), "MainIcon");
  ASSERT_NE(principale, nullptr);
  // The stock application icon, asked for with no module, is the program's own main icon.
  EXPECT_EQ(LoadIconA(nullptr, IDI_APPLICATION), principale);
  EXPECT_NE(LoadCursorA(GetModuleHandleA(nullptr), "saisir"), nullptr);
}

TEST(Kernel_ressources, Bitmap_et_ressources_defaillantes_d_un_catalogue) {
  HMODULE m = LoadLibraryA((std::string(KELM_TEST_DATA) + "/kernel/restest6.dll").c_str());
  ASSERT_NE(m, nullptr);
  const HBITMAP bitmap = LoadBitmapA(m, "ESSAI");
  ASSERT_NE(bitmap, nullptr);
  BITMAP description{};
  // GetObject returns the number of bytes it filled in, and 0 on failure.
  ASSERT_GT(GetObjectA(bitmap, sizeof description, &description), 0);
  EXPECT_EQ(description.bmWidth, 32);
  EXPECT_EQ(description.bmHeight, 32);
  EXPECT_TRUE(DeleteObject(bitmap));
  EXPECT_EQ(LoadIconA(m, "absente"), nullptr);  // its PNG file is missing
  // The entry is known but its image is not readable, hence a different error from the
  // ERROR_RESOURCE_NAME_NOT_FOUND of an unknown name.
  EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_DATA));
  const auto* sans_point =
      kelm_plateforme::Trouver_ressource(m, "sans_point", kelm_plateforme::Genre_ressource::curseur);
  ASSERT_NE(sans_point, nullptr);
  EXPECT_EQ(sans_point->point_chaud_x, 0);
  FreeLibrary(m);
}
