// Enhanced and Windows metafiles: played at two sizes, converted from one
// form to the other and read back.
#include "application_qt.h"
#include "fuzz/cible.h"
#include "gdi/dc_surface.h"
#include "win_gdi.h"

#include <QImage>

#include <vector>

KELM_CIBLE_FUZZ(metafichiers)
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
