// Enhanced and Windows metafiles: played at two sizes, converted from one
// form to the other and read back.
#include "fuzz/cible.h"
#include "win_gdi.h"
#include "win_user.h"

#include <vector>

KELM_CIBLE_FUZZ(metafichiers) {
  if (taille > (1u << 20)) return 0;
  // A memory DC on a small bitmap, made once, as a program would make one.
  static HDC dc = [] {
    HDC ecran = GetDC(nullptr);
    HDC m = CreateCompatibleDC(ecran);
    SelectObject(m, CreateCompatibleBitmap(ecran, 48, 32));
    ReleaseDC(nullptr, ecran);
    return m;
  }();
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
