// Hostile metafile bytes: the entry point of a libFuzzer run, replayed here on
// the damaged fixtures. To fuzz, from the checkout, build with clang++
// -std=c++20 -O1 -g -DKELM_FUZZ -fsanitize=fuzzer,address,undefined -I. -Iplatform,
// the Qt6Gui, Qt6Widgets and Qt6PrintSupport flags of pkg-config, this file,
// platform/gdi/*.cpp, platform/application_qt.cpp, platform/kernel/chemins.cpp
// and platform/kernel/pages_de_codes.cpp; then run it with
// QT_QPA_PLATFORM=offscreen and platform/tests/data/gdi as a seed corpus
// (copied elsewhere: the fuzzer writes into its corpus folder).
#include "application_qt.h"
#include "gdi/dc_surface.h"
#include "win_gdi.h"

#include <QImage>

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
  static bool pret = (kelm_plateforme::Assurer_application_qt(), true);
  (void)pret;
  if (taille > (1u << 20)) return 0;
  static QImage image(48, 32, QImage::Format_RGB32);
  static HDC dc = kelm_plateforme::Creer_dc_sur_image(&image, {}, nullptr);
  const RECT rect{0, 0, 48, 32};
  const RECT grand{-5, -5, 400, 300};
  if (HENHMETAFILE h = SetEnhMetaFileBits(static_cast<UINT>(taille), donnees)) {
    PlayEnhMetaFile(dc, h, &rect);
    PlayEnhMetaFile(dc, h, &grand);
    const UINT n = GetWinMetaFileBits(h, 0, nullptr, MM_TEXT, dc);
    std::vector<BYTE> wmf(n);
    if (n && GetWinMetaFileBits(h, n, wmf.data(), MM_TEXT, dc) == n) {
      if (HMETAFILE w = SetMetaFileBitsEx(n, wmf.data())) DeleteMetaFile(w);
    }
    DeleteEnhMetaFile(h);
  }
  if (HMETAFILE w = SetMetaFileBitsEx(static_cast<UINT>(taille), donnees)) DeleteMetaFile(w);
  return 0;
}

#ifndef KELM_FUZZ
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

TEST(GdiFuzz, Fixtures_abimees_passent_sans_danger)
{
  const QDir dossier(QString(KELM_TEST_DATA) + "/gdi");
  const QStringList fichiers = dossier.entryList(QDir::Files);
  ASSERT_FALSE(fichiers.isEmpty());
  for (const QString& nom : fichiers) {
    QFile f(dossier.filePath(nom));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray o = f.readAll();
    EXPECT_EQ(LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(o.constData()), static_cast<size_t>(o.size())), 0);
  }
}
#endif
