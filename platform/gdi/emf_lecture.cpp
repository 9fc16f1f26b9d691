// Enhanced metafiles read back: the structure check every EMF goes through
// before it gets a handle, and PlayEnhMetaFile, which replays the records it
// knows scaled into a rectangle, skips the others and bounds every read.
#include "gdi/emf.h"
#include "kernel/tas.h"
#include "gdi/texte.h"
#include "kernel/chemins.h"
#include "kernel/pages_de_codes.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <unordered_set>

namespace kelm_plateforme {

namespace {

// Loads, checks, stores and replays enhanced metafiles. Bytes from a file or a caller's buffer
// pass Verifier_emf, then move into a heap object whose address is the handle; a process-wide
// registry tells live handles from others. PlayEnhMetaFile works out the scale from the header's
// frame to the target rectangle, saves the DC, hands the records one by one to Jouer_record and
// restores the DC. A Lecture carries the scale, the object table and the starting clip from one
// record to the next. The limit below, 256 MiB, applies to loaded data.
constexpr size_t taille_max_emf = size_t(1) << 28;

// Addresses of the live metafiles. A handle is looked up here before it is followed as a pointer.
std::unordered_set<const void*>& Registre_metafichiers() {
  static std::unordered_set<const void*> r;
  return r;
}

// Bounded little-endian reads in one record.
class Lecteur {
 public:
  // Keeps a pointer only; the bytes must outlive the reader and stay where they are.
  Lecteur(const uint8_t* debut, size_t taille) : p_(debut), n_(taille) {}
  // Written with a subtraction so that large values cannot wrap: with 100 bytes, position 96 and 8
  // octets, 8 is compared with the 4 left and refused.
  bool Tient(size_t position, size_t octets) const { return position <= n_ && octets <= n_ - position; }
  // The reads check nothing themselves: the caller must have established the range, through Tient
  // or a size test. memcpy allows any alignment and takes the host's byte order.
  uint32_t U32(size_t position) const {
    uint32_t v;
    std::memcpy(&v, p_ + position, 4);
    return v;
  }
  int32_t I32(size_t position) const { return static_cast<int32_t>(U32(position)); }
  int16_t I16(size_t position) const {
    int16_t v;
    std::memcpy(&v, p_ + position, 2);
    return v;
  }
  uint16_t U16(size_t position) const { return static_cast<uint16_t>(I16(position)); }
  const uint8_t* Donnees() const { return p_; }
  size_t Taille() const { return n_; }

 private:
  const uint8_t* p_;
  size_t n_;
};

}  // namespace

// Opening with "wb" creates the file or empties an existing one, so an empty vector leaves an
// empty file.
bool Ecrire_fichier(const char* nom, const std::vector<uint8_t>& octets) {
  std::FILE* f = Ouvrir_flux(nom, "wb");
  if (!f) return false;
  // fwrite takes no null pointer, even for nothing to write.
  const bool ecrit = octets.empty() || std::fwrite(octets.data(), 1, octets.size(), f) == octets.size();
  // fclose comes first so that the stream is closed even after a short write; its own result
  // counts because buffered data may reach the file only then.
  return std::fclose(f) == 0 && ecrit;
}

// Replaces the contents of octets. On failure it may hold the part read so far, so callers must
// look at the result first.
bool Lire_fichier(const char* nom, size_t taille_max, std::vector<uint8_t>& octets) {
  std::FILE* f = Ouvrir_flux(nom, "rb");
  if (!f) return false;
  octets.clear();
  uint8_t tampon[65536];
  size_t n;
  bool bon = true;
  while ((n = std::fread(tampon, 1, sizeof tampon, f)) > 0) {
    // Tested before the block is added, so octets never exceeds taille_max; a file of exactly that
    // size is accepted.
    if (octets.size() + n > taille_max) {
      bon = false;
      break;
    }
    octets.insert(octets.end(), tampon, tampon + n);
  }
  // fread returns 0 both at the end of the file and on an error; only ferror tells them apart.
  if (std::ferror(f)) bon = false;
  std::fclose(f);
  return bon;
}

UINT Copier_octets(const std::vector<uint8_t>& octets, UINT taille, void* tampon) {
  const UINT n = static_cast<UINT>(octets.size());
  if (!tampon) return n;
  // A short buffer is left untouched rather than partly filled.
  if (taille < octets.size()) return 0;
  std::memcpy(tampon, octets.data(), octets.size());
  return n;
}

// Takes over the bytes and checks nothing. The object stays allocated until DeleteEnhMetaFile
// frees it.
HENHMETAFILE Enregistrer_metafichier(std::vector<uint8_t> octets) {
  auto* m = new Metafichier_emf{std::move(octets)};
  {
    // The registry keeps its room for the whole process.
    Hors_compte_tas hors_compte;
    Registre_metafichiers().insert(m);
  }
  return reinterpret_cast<HENHMETAFILE>(m);
}

// The lookup compares the handle's value without following it, so a deleted or foreign handle
// gives a null pointer instead of a bad read.
Metafichier_emf* Metafichier_valide(HENHMETAFILE metafichier) {
  return metafichier && Registre_metafichiers().count(metafichier) ? reinterpret_cast<Metafichier_emf*>(metafichier)
                                                                   : nullptr;
}

// The tests build on each other: each field is read only after the size test that covers it. A
// reason is stored only on refusal, so raison keeps its old text on success.
bool Verifier_emf(const std::vector<uint8_t>& octets, std::string* raison) {
  auto refus = [&](const char* r) {
    if (raison) *raison = r;
    return false;
  };
  const Lecteur l(octets.data(), octets.size());
  if (octets.size() > taille_max_emf) return refus("too large");
  // 88 bytes reach to the end of the device size in millimetres, the last header field that
  // GetEnhMetaFileHeader and PlayEnhMetaFile read.
  if (!l.Tient(0, 88)) return refus("shorter than a header");
  if (l.U32(0) != EMR_HEADER) return refus("first record is not a header");
  const uint32_t taille_tete = l.U32(4);
  if (taille_tete < 88 || taille_tete % 4 || !l.Tient(0, taille_tete)) return refus("bad header size");
  if (l.U32(40) != ENHMETA_SIGNATURE) return refus("bad signature");
  const uint32_t total = l.U32(48);
  // Data after the size given in the header is tolerated; the walk below stays within total.
  if (total < taille_tete || total > octets.size()) return refus("file shorter than its header says");
  // The description is a count of 16-bit units and an offset from the start of the file. With a
  // count of zero the offset is not looked at.
  const uint32_t n_desc = l.U32(60), off_desc = l.U32(64);
  if (n_desc && (off_desc < 88 || !l.Tient(off_desc, size_t(n_desc) * 2) || off_desc + size_t(n_desc) * 2 > total))
    return refus("description outside the file");
  // Walks from record to record by their sizes, starting with the header itself, whose size also
  // covers the description. Each step is at least 8 bytes, so the loop ends.
  size_t position = 0;
  while (true) {
    if (!l.Tient(position, 8) || position + 8 > total) return refus("no end-of-file record");
    const uint32_t type = l.U32(position), taille = l.U32(position + 4);
    // The line above ensures position + 8 <= total, so the subtraction cannot wrap.
    if (taille < 8 || taille % 4 || size_t(taille) > total - position) return refus("bad record size");
    if (position > 0 && type == EMR_HEADER) return refus("second header");
    if (type == EMR_EOF) return true;
    position += taille;
  }
}

namespace {

// State of one replay. Recorded coordinates go through X and Y before they reach the DC.
struct Lecture {
  HDC dc;
  Contexte_gdi* c;
  double ox, oy, sx, sy, dx0, dy0;  // target = d0 + (p - o) * s
  // Handles created by the metafile, by file index; a null entry is a free slot, and slot 0 stands
  // for the metafile itself.
  std::vector<HGDIOBJ> objets;
  // The clip of the DC when the replay starts. Records that replace or reset the clip are held to
  // it.
  QRegion coupe_initiale;
  bool coupe_initiale_active;
  // Becomes false when a record is refused; the replay still goes on with the next one.
  bool tout_bon = true;

  int X(double x) const { return Borne(dx0 + (x - ox) * sx); }
  int Y(double y) const { return Borne(dy0 + (y - oy) * sy); }
  // Rounds to an integer held within 2^30 either way, which leaves room for later sums in an int;
  // converting an out-of-range double would be undefined. Infinity and NaN give 0.
  static int Borne(double v) {
    if (!std::isfinite(v)) return 0;
    return static_cast<int>(std::nearbyint(std::clamp(v, -1073741824.0, 1073741824.0)));
  }
  // Pen widths take the mean of the two scales, and never fall below one pixel: a width of 4 at
  // scales 0.5 and 1.5 gives 4, and a width of 0 or 1 stays 1 at any scale.
  int Largeur(int32_t l) const {
    if (l <= 1) return 1;
    return std::max(1, Borne(l * (std::fabs(sx) + std::fabs(sy)) / 2));
  }
  // The high bit marks a stock object, as Enregistreur_emf::Indice writes it; an index outside the
  // table gives null.
  HGDIOBJ Objet(uint32_t indice) const {
    if (indice & 0x80000000u) return GetStockObject(static_cast<int>(indice & 0x7fffffffu));
    return indice < objets.size() ? objets[indice] : nullptr;
  }
  bool Place(uint32_t indice) const { return indice > 0 && indice < objets.size(); }
  // Frees what the slot held before storing the new handle, or null to empty it. The index must
  // have passed Place, as it is not checked here.
  void Poser(uint32_t indice, HGDIOBJ o) {
    if (objets[indice]) DeleteObject(objets[indice]);
    objets[indice] = o;
  }
};

// Plays one record. Its reader covers exactly that record, type and size included, so the offsets
// below count from the type field. Each case tests the length before it reads and gives up on its
// own record only.
void Jouer_record(Lecture& j, uint32_t type, const Lecteur& r) {
  const size_t n = r.Taille();
  auto refus = [&] { j.tout_bon = false; };
  switch (type) {
    case EMR_POLYGON:
    case EMR_POLYLINE:
    case EMR_POLYGON16:
    case EMR_POLYLINE16: {
      // 28 bytes are the type, the size, the bounds and the point count; the points follow.
      if (n < 28) return refus();
      const uint32_t nombre = r.U32(24);
      const bool court = type == EMR_POLYGON16 || type == EMR_POLYLINE16;
      const size_t pas = court ? 4 : 8;
      // Dividing the space left avoids an overflow in the product, and the test comes before the
      // vector is allocated. A 36-byte record with 16-bit points has room for 8 / 4 = 2.
      if (nombre > (n - 28) / pas) return refus();
      std::vector<POINT> points(nombre);
      for (uint32_t i = 0; i < nombre; ++i) {
        const size_t p = 28 + i * pas;
        const double x = court ? r.I16(p) : r.I32(p), y = court ? r.I16(p + 2) : r.I32(p + 4);
        points[i] = {j.X(x), j.Y(y)};
      }
      if (type == EMR_POLYGON || type == EMR_POLYGON16) Polygon(j.dc, points.data(), static_cast<int>(nombre));
      else Polyline(j.dc, points.data(), static_cast<int>(nombre));
      return;
    }
    case EMR_MOVETOEX:
    case EMR_LINETO:
      if (n < 16) return refus();
      if (type == EMR_MOVETOEX) MoveToEx(j.dc, j.X(r.I32(8)), j.Y(r.I32(12)), nullptr);
      else LineTo(j.dc, j.X(r.I32(8)), j.Y(r.I32(12)));
      return;
    case EMR_ELLIPSE:
    case EMR_RECTANGLE:
    case EMR_INTERSECTCLIPRECT: {
      if (n < 24) return refus();
      // A target rectangle with swapped edges gives a negative scale, which can put the right edge
      // left of the left one; the clip call below therefore gets its corners sorted.
      const int g = j.X(r.I32(8)), h = j.Y(r.I32(12)), d = j.X(r.I32(16)), b = j.Y(r.I32(20));
      if (type == EMR_ELLIPSE) Ellipse(j.dc, g, h, d, b);
      else if (type == EMR_RECTANGLE) Rectangle(j.dc, g, h, d, b);
      else IntersectClipRect(j.dc, std::min(g, d), std::min(h, b), std::max(g, d), std::max(h, b));
      return;
    }
    case EMR_SETPOLYFILLMODE:
    case EMR_SETBKMODE:
    case EMR_SETROP2:
    case EMR_SETTEXTALIGN:
    case EMR_SETTEXTCOLOR:
    case EMR_SETBKCOLOR:
    case EMR_SELECTOBJECT:
    case EMR_DELETEOBJECT:
    case EMR_RESTOREDC: {
      if (n < 12) return refus();
      const uint32_t v = r.U32(8);
      switch (type) {
        case EMR_SETPOLYFILLMODE: SetPolyFillMode(j.dc, static_cast<int>(v)); break;
        case EMR_SETBKMODE: SetBkMode(j.dc, static_cast<int>(v)); break;
        case EMR_SETROP2: SetROP2(j.dc, static_cast<int>(v)); break;
        case EMR_SETTEXTALIGN: SetTextAlign(j.dc, v); break;
        case EMR_SETTEXTCOLOR: SetTextColor(j.dc, v); break;
        case EMR_SETBKCOLOR: SetBkColor(j.dc, v); break;
        case EMR_SELECTOBJECT:
          if (HGDIOBJ o = j.Objet(v)) SelectObject(j.dc, o);
          else refus();
          break;
        case EMR_DELETEOBJECT:
          // Stock indices have the high bit set and so lie outside the table: a metafile can
          // delete only what it created.
          if (!j.Place(v)) return refus();
          j.Poser(v, nullptr);
          break;
        case EMR_RESTOREDC:
          // Only levels saved by the metafile itself: the player's own state stays.
          if (static_cast<int32_t>(v) < 0 && static_cast<int>(j.c->pile.size()) + static_cast<int32_t>(v) >= 1)
            RestoreDC(j.dc, static_cast<int32_t>(v));
          else refus();
          break;
      }
      return;
    }
    case EMR_SAVEDC: SaveDC(j.dc); return;
    case EMR_SETPIXELV:
      if (n < 20) return refus();
      SetPixel(j.dc, j.X(r.I32(8)), j.Y(r.I32(12)), r.U32(16));
      return;
    case EMR_CREATEPEN: {
      if (n < 28) return refus();
      const uint32_t i = r.U32(8);
      if (!j.Place(i)) return refus();
      // The width is a point whose y, at offset 20, is not used; the colour follows at 24. The
      // mask keeps the line style and drops the other style bits.
      j.Poser(i, CreatePen(static_cast<int>(r.U32(12) & PS_STYLE_MASK), j.Largeur(r.I32(16)), r.U32(24)));
      return;
    }
    case EMR_CREATEBRUSHINDIRECT: {
      if (n < 24) return refus();
      const uint32_t i = r.U32(8);
      if (!j.Place(i)) return refus();
      // Any style other than BS_NULL is played as a solid brush in the recorded colour.
      LOGBRUSH lb{r.U32(12) == BS_NULL ? UINT(BS_NULL) : UINT(BS_SOLID), r.U32(16), 0};
      j.Poser(i, CreateBrushIndirect(&lb));
      return;
    }
    case EMR_EXTCREATEFONTINDIRECTW: {
      // 12 bytes up to the index, then the 92 bytes of a LOGFONTW; what follows it in the record
      // is not needed.
      if (n < 12 + 92) return refus();
      const uint32_t i = r.U32(8);
      if (!j.Place(i)) return refus();
      // The zeroed structure also ends the face name, since the loop below fills at most
      // LF_FACESIZE - 1 characters.
      LOGFONTA lf{};
      // Only the size of the scale is used, so the sign of the height survives; it tells character
      // height (negative) from cell height (positive).
      lf.lfHeight = j.Borne(r.I32(12) * std::fabs(j.sy));
      // A height of 0 would ask for the default size. A recorded -12 at scale 0.04 rounds to 0 and
      // is set to -1 instead.
      if (lf.lfHeight == 0 && r.I32(12) != 0) lf.lfHeight = r.I32(12) < 0 ? -1 : 1;
      lf.lfWidth = j.Borne(r.I32(16) * std::fabs(j.sx));
      lf.lfEscapement = r.I32(20);
      lf.lfOrientation = r.I32(24);
      lf.lfWeight = r.I32(28);
      const uint8_t* o = r.Donnees() + 32;
      lf.lfItalic = o[0];
      lf.lfUnderline = o[1];
      lf.lfStrikeOut = o[2];
      lf.lfCharSet = o[3];
      lf.lfOutPrecision = o[4];
      lf.lfClipPrecision = o[5];
      lf.lfQuality = o[6];
      lf.lfPitchAndFamily = o[7];
      for (int k = 0; k < LF_FACESIZE - 1; ++k) {
        const uint16_t u = r.U16(40 + 2 * size_t(k));
        if (!u) break;
        const int octet = Cp1252_de_unicode(u);
        // The font is created through the ANSI call, so a character without a cp1252 byte becomes
        // a question mark.
        lf.lfFaceName[k] = static_cast<char>(octet >= 0 ? octet : '?');
      }
      j.Poser(i, CreateFontIndirectA(&lf));
      return;
    }
    case EMR_EXTTEXTOUTW: {
      if (n < 76) return refus();
      const int x = j.X(r.I32(36)), y = j.Y(r.I32(40));
      const uint32_t nombre = r.U32(44), off_texte = r.U32(48), options = r.U32(52), off_dx = r.U32(72);
      // The count is capped at 2^20 characters, and both offsets, taken from the start of the
      // record, must leave room for the whole array.
      if (nombre > (1u << 20) || !r.Tient(off_texte, size_t(nombre) * 2)) return refus();
      if (off_dx && !r.Tient(off_dx, size_t(nombre) * 4)) return refus();
      QString texte;
      for (uint32_t k = 0; k < nombre; ++k) texte.append(QChar(r.U16(off_texte + 2 * size_t(k))));
      std::vector<int> avances;
      // An offset of zero means that no advances were recorded; avances then stays empty.
      // Otherwise each advance is scaled and rounded on its own.
      if (off_dx)
        for (uint32_t k = 0; k < nombre; ++k)
          avances.push_back(j.Borne(r.I32(off_dx + 4 * size_t(k)) * std::fabs(j.sx)));
      RECT rect{j.X(r.I32(56)), j.Y(r.I32(60)), j.X(r.I32(64)), j.Y(r.I32(68))};
      // The rectangle counts only for filling or clipping; without either option its fields are
      // ignored.
      const bool avec_rect = (options & (ETO_OPAQUE | ETO_CLIPPED)) != 0;
      Ecrire_texte_unicode(j.dc, x, y, options, avec_rect ? &rect : nullptr, texte, avances);
      return;
    }
    case EMR_EXTSELECTCLIPRGN: {
      if (n < 16) return refus();
      const uint32_t taille = r.U32(8), mode = r.U32(12);
      if (!r.Tient(16, taille)) return refus();
      QRegion region;
      // Region data starts at offset 16 with a 32-byte header that has the rectangle count at its
      // offset 8. The first rectangle is therefore at 48.
      if (taille >= 32) {
        const uint32_t nombre = r.U32(16 + 8);
        // Divided, not multiplied, for the same reason as the point count: 64 bytes of data hold
        // at most (64 - 32) / 16 = 2 rectangles.
        if (nombre > (taille - 32) / 16) return refus();
        for (uint32_t k = 0; k < nombre; ++k) {
          const size_t p = 16 + 32 + 16 * size_t(k);
          const int g = j.X(r.I32(p)), h = j.Y(r.I32(p + 4)), d = j.X(r.I32(p + 8)), b = j.Y(r.I32(p + 12));
          const int x0 = std::min(g, d), x1 = std::max(g, d), y0 = std::min(h, b), y1 = std::max(h, b);
          region |= Rect_pixels(x0, y0, x1, y1);
        }
      } else if (mode != RGN_COPY) {
        return refus();
      }
      Etat_dc& e = j.c->etat;
      if (mode == RGN_COPY) {
        // A copy without region data puts back the clip the DC had at the start, not an unlimited
        // one.
        if (taille < 32) {
          e.coupe_active = j.coupe_initiale_active;
          e.coupe = j.coupe_initiale;
          return;
        }
        // The new region replaces the metafile's earlier clip, but is cut with the caller's, so
        // the replay cannot draw outside it.
        e.coupe = j.coupe_initiale_active ? j.coupe_initiale & region : region;
        e.coupe_active = true;
      } else if (mode == RGN_AND && e.coupe_active) {
        e.coupe &= region;
      } else if (mode == RGN_AND) {
        // With no clip active, everything is visible, so the intersection is the region itself.
        e.coupe = region;
        e.coupe_active = true;
      }
      return;
    }
    default: return;  // unknown or unneeded: skipped
  }
}

}  // namespace

}  // namespace kelm_plateforme

using namespace kelm_plateforme;

HENHMETAFILE WINAPI SetEnhMetaFileBits(UINT taille, const BYTE* octets) {
  if (!octets || taille == 0 || taille > taille_max_emf) return nullptr;
  // Works on a private copy: the caller keeps its buffer and may change it afterwards.
  std::vector<uint8_t> v(octets, octets + taille);
  if (!Verifier_emf(v)) return nullptr;
  return Enregistrer_metafichier(std::move(v));
}

HENHMETAFILE WINAPI GetEnhMetaFileA(LPCSTR fichier) {
  if (!fichier) return nullptr;
  std::vector<uint8_t> v;
  if (!Lire_fichier(fichier, taille_max_emf, v) || !Verifier_emf(v)) return nullptr;
  return Enregistrer_metafichier(std::move(v));
}

// Returns FALSE for an unknown handle. The entry leaves the registry before the memory is freed,
// so the address no longer passes as a handle.
BOOL WINAPI DeleteEnhMetaFile(HENHMETAFILE metafichier) {
  Metafichier_emf* m = Metafichier_valide(metafichier);
  if (!m) return FALSE;
  Registre_metafichiers().erase(m);
  delete m;
  return TRUE;
}

UINT WINAPI GetEnhMetaFileBits(HENHMETAFILE metafichier, UINT taille, LPBYTE tampon) {
  Metafichier_emf* m = Metafichier_valide(metafichier);
  if (!m) return 0;
  return Copier_octets(m->octets, taille, tampon);
}

UINT WINAPI GetEnhMetaFileHeader(HENHMETAFILE metafichier, UINT taille, ENHMETAHEADER* entete) {
  Metafichier_emf* m = Metafichier_valide(metafichier);
  if (!m) return 0;
  // A null pointer asks for the size needed; a buffer that is too small gets nothing and 0 is
  // returned.
  if (!entete) return sizeof(ENHMETAHEADER);
  if (taille < sizeof(ENHMETAHEADER)) return 0;
  // Field by field: the in-memory struct layout is not the file's concern.
  const Lecteur l(m->octets.data(), m->octets.size());
  // Starts from zeros, so fields of the structure that are not read below stay zero.
  ENHMETAHEADER h{};
  h.iType = l.U32(0);
  h.nSize = l.U32(4);
  h.rclBounds = {l.I32(8), l.I32(12), l.I32(16), l.I32(20)};
  h.rclFrame = {l.I32(24), l.I32(28), l.I32(32), l.I32(36)};
  h.dSignature = l.U32(40);
  h.nVersion = l.U32(44);
  h.nBytes = l.U32(48);
  h.nRecords = l.U32(52);
  h.nHandles = l.U16(56);
  h.sReserved = l.U16(58);
  h.nDescription = l.U32(60);
  h.offDescription = l.U32(64);
  h.nPalEntries = l.U32(68);
  h.szlDevice = {l.I32(72), l.I32(76)};
  h.szlMillimeters = {l.I32(80), l.I32(84)};
  *entete = h;
  return sizeof(ENHMETAHEADER);
}

// Returns TRUE only when no record was refused; FALSE can thus also come after a drawing that is
// mostly there.
BOOL WINAPI PlayEnhMetaFile(HDC dc, HENHMETAFILE metafichier, const RECT* rect) {
  Contexte_gdi* c = Dc_valide(dc);
  Metafichier_emf* m = Metafichier_valide(metafichier);
  if (!c || !m || !rect) return FALSE;
  const Lecteur l(m->octets.data(), m->octets.size());
  const size_t total = l.U32(48);
  // The frame, in reference pixels, is what fills the rectangle.
  const double px_x = l.I32(72), px_y = l.I32(76), mm_x = l.I32(80), mm_y = l.I32(84);
  // The bounds serve as the source area when the frame or the device sizes cannot be used. They
  // are inclusive, hence the + 1.
  double fx0 = l.I32(8), fy0 = l.I32(12), fx1 = double(l.I32(16)) + 1, fy1 = double(l.I32(20)) + 1;
  if (px_x > 0 && px_y > 0 && mm_x > 0 && mm_y > 0 && l.I32(32) > l.I32(24) && l.I32(36) > l.I32(28)) {
    // Turns hundredths of a millimetre back into pixels, the reverse of Octets_fichier: 2500 on a
    // device of 1000 pixels and 250 mm gives 100.
    fx0 = l.I32(24) * px_x / (mm_x * 100);
    fy0 = l.I32(28) * px_y / (mm_y * 100);
    fx1 = l.I32(32) * px_x / (mm_x * 100);
    fy1 = l.I32(36) * px_y / (mm_y * 100);
  }
  Lecture j;
  j.dc = dc;
  j.c = c;
  j.ox = fx0;
  j.oy = fy0;
  j.dx0 = rect->left;
  j.dy0 = rect->top;
  // A frame 100 pixels wide from 0, played into a rectangle from 0 to 200, gives a scale of 2, so
  // x = 50 lands at 100. An empty source falls back to 1, which avoids a division by zero.
  j.sx = fx1 > fx0 ? (double(rect->right) - rect->left) / (fx1 - fx0) : 1.0;
  j.sy = fy1 > fy0 ? (double(rect->bottom) - rect->top) / (fy1 - fy0) : 1.0;
  // Sized by the handle count in the header, with at least slot 0; creation records beyond it are
  // refused by Place.
  j.objets.assign(std::max<size_t>(1, l.U16(56)), nullptr);
  // The level is kept so that the final RestoreDC returns to this point even if the metafile
  // leaves saved states of its own.
  const int niveau = SaveDC(dc);
  // The records assume the state of a new DC, as they were recorded from one.
  SelectObject(dc, GetStockObject(BLACK_PEN));
  SelectObject(dc, GetStockObject(WHITE_BRUSH));
  SelectObject(dc, GetStockObject(SYSTEM_FONT));
  SetROP2(dc, R2_COPYPEN);
  SetBkMode(dc, OPAQUE);
  SetBkColor(dc, RGB(255, 255, 255));
  SetTextColor(dc, RGB(0, 0, 0));
  SetTextAlign(dc, TA_LEFT | TA_TOP);
  SetPolyFillMode(dc, ALTERNATE);
  MoveToEx(dc, rect->left, rect->top, nullptr);
  // Taken before any record is played, since the records change the clip in place.
  j.coupe_initiale = c->etat.coupe;
  j.coupe_initiale_active = c->etat.coupe_active;
  size_t position = 0;
  while (position + 8 <= total) {
    const uint32_t type = l.U32(position), taille = l.U32(position + 4);
    if (taille < 8 || size_t(taille) > total - position) break;  // checked when loaded
    if (type == EMR_EOF) break;
    // The header record is stepped over by its size but not played.
    if (position > 0) Jouer_record(j, type, Lecteur(m->octets.data() + position, taille));
    position += taille;
  }
  // Restoring comes before the deletions, so that the metafile's pens, brushes and fonts are no
  // longer selected in the DC when they are deleted. This also frees objects for which the
  // metafile had no deletion record.
  RestoreDC(dc, niveau);
  for (HGDIOBJ o : j.objets)
    if (o) DeleteObject(o);
  return j.tout_bon ? TRUE : FALSE;
}
