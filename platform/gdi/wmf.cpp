// Windows metafiles: an EMF converted to WMF records (16-bit coordinates,
// geometry clipped to their range), WMF bytes checked and held by a handle,
// and written to a file with the placeable header that readers use for the
// picture's size.
#include "gdi/emf.h"
#include "kernel/tas.h"
#include "gdi/trame.h"
#include "kernel/pages_de_codes.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_set>

namespace kelm_plateforme {

namespace {

// WMF record functions (documented values).
enum : uint16_t {
  META_EOF = 0x0000,
  META_SAVEDC = 0x001E,
  META_SETBKMODE = 0x0102,
  META_SETMAPMODE = 0x0103,
  META_SETROP2 = 0x0104,
  META_SETPOLYFILLMODE = 0x0106,
  META_RESTOREDC = 0x0127,
  META_SELECTOBJECT = 0x012D,
  META_SETTEXTALIGN = 0x012E,
  META_DELETEOBJECT = 0x01F0,
  META_SETBKCOLOR = 0x0201,
  META_SETTEXTCOLOR = 0x0209,
  META_SETWINDOWORG = 0x020B,
  META_SETWINDOWEXT = 0x020C,
  META_LINETO = 0x0213,
  META_MOVETO = 0x0214,
  META_CREATEPENINDIRECT = 0x02FA,
  META_CREATEFONTINDIRECT = 0x02FB,
  META_CREATEBRUSHINDIRECT = 0x02FC,
  META_POLYGON = 0x0324,
  META_POLYLINE = 0x0325,
  META_INTERSECTCLIPRECT = 0x0416,
  META_ELLIPSE = 0x0418,
  META_RECTANGLE = 0x041B,
  META_SETPIXEL = 0x041F,
  META_EXTTEXTOUT = 0x0A32,
};

// Verifier_wmf compares the first four bytes with it; CopyMetaFileA writes it as two words, low
// half first.
constexpr uint32_t cle_placable = 0x9AC6CDD7u;
constexpr size_t taille_max_wmf = size_t(1) << 28;

// What an HMETAFILE points to. boite holds window coordinates with right and bottom excluded, and
// has meaning for CopyMetaFileA only when boite_connue is set; otherwise a default box is written.
struct Metafichier_wmf {
  std::vector<uint8_t> octets;  // METAHEADER and records, no placeable header
  RECT boite{0, 0, 0, 0};
  bool boite_connue = false;
};

// The live handles. A handle is the address of its object, so membership is tested on the bare
// pointer value and a stale or foreign handle is refused without being dereferenced.
std::unordered_set<const void*>& Registre_wmf() {
  static std::unordered_set<const void*> r;
  return r;
}

Metafichier_wmf* Wmf_valide(HMETAFILE h) {
  return h && Registre_wmf().count(h) ? reinterpret_cast<Metafichier_wmf*>(h) : nullptr;
}

// Takes ownership: the object moves to the heap and its address becomes the handle. DeleteMetaFile
// is the counterpart that removes it from the registry and frees it.
HMETAFILE Enregistrer_wmf(Metafichier_wmf m) {
  auto* p = new Metafichier_wmf(std::move(m));
  {
    // The registry keeps its room for the whole process.
    Hors_compte_tas hors_compte;
    Registre_wmf().insert(p);
  }
  return reinterpret_cast<HMETAFILE>(p);
}

// Copied through memcpy because record fields can fall on unaligned addresses. The value is taken
// in the host's byte order, which must be little-endian like the file.
uint32_t Lire32(const uint8_t* p) {
  uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}
uint16_t Lire16(const uint8_t* p) {
  uint16_t v;
  std::memcpy(&v, p, 2);
  return v;
}

// The clamp comes before the cast because converting an out-of-range double to int16_t is
// undefined. 40000 gives 32767, and halves go to the even neighbour in the default rounding mode,
// so 2.5 gives 2.
int16_t Court(double v) { return static_cast<int16_t>(std::nearbyint(std::clamp(v, -32768.0, 32767.0))); }

// Serves one conversion: records_, the slots and the position build up over Convertir and are not
// reset, so a second call would append after the first META_EOF. It holds a reference to the EMF
// bytes, which must outlive it.
class Convertisseur {
 public:
  explicit Convertisseur(const std::vector<uint8_t>& emf) : emf_(emf) {}

  std::vector<uint8_t> Convertir(RECT& boite) {
    const uint8_t* d = emf_.data();
    // The bounds rectangle of the EMF header, right and bottom included. The header reads here go
    // as far as byte 51, so the bytes must hold at least that much.
    const RECT bornes{static_cast<LONG>(Lire32(d + 8)), static_cast<LONG>(Lire32(d + 12)),
                      static_cast<LONG>(Lire32(d + 16)), static_cast<LONG>(Lire32(d + 20))};
    // Adding 1 turns the included edges into excluded ones, in double so that the largest LONG
    // does not overflow: bounds 0 to 99 give right = 100. Inverted bounds, which mark an empty
    // picture, become a 1 by 1 box so that the window extent is not zero.
    boite = bornes.right >= bornes.left && bornes.bottom >= bornes.top
                ? RECT{Court(bornes.left), Court(bornes.top), Court(double(bornes.right) + 1),
                       Court(double(bornes.bottom) + 1)}
                : RECT{0, 0, 1, 1};
    // WMF stores most parameters in reverse order of the GDI call, hence y before x and height
    // before width.
    Record(META_SETWINDOWORG, {static_cast<int16_t>(boite.top), static_cast<int16_t>(boite.left)});
    Record(META_SETWINDOWEXT, {Court(double(boite.bottom) - boite.top), Court(double(boite.right) - boite.left)});
    const size_t total = Lire32(d + 48);
    size_t position = Lire32(d + 4);
    // Starts past the header, whose own size is at byte 4. A record size under 8 would stall the
    // loop or split a record, and one beyond the remaining bytes would read outside, so either
    // ends the walk; what was translated so far is kept.
    while (position + 8 <= total) {
      const uint32_t type = Lire32(d + position), taille = Lire32(d + position + 4);
      if (taille < 8 || taille > total - position || type == EMR_EOF) break;
      Traduire(type, d + position, taille);
      position += taille;
    }
    Record(META_EOF, {});
    // The header is built last because the total size, slot count and largest record are known
    // only now. A picture without drawing has records of 5, 5 and 3 words, so the size field is 9
    // + 13 = 22 words.
    std::vector<uint8_t> sortie(18);
    auto mot = [&](size_t p, uint16_t v) { std::memcpy(sortie.data() + p, &v, 2); };
    auto dmot = [&](size_t p, uint32_t v) { std::memcpy(sortie.data() + p, &v, 4); };
    mot(0, 1);  // memory metafile
    mot(2, 9);  // header size in words
    mot(4, 0x0300);  // version
    dmot(6, static_cast<uint32_t>((18 + records_.size()) / 2));
    // places_ never shrinks, so its size is the highest number of slots in use at once, which is
    // the table a player must allocate, not the number of objects created.
    mot(10, static_cast<uint16_t>(std::max<size_t>(places_.size(), 1)));
    dmot(12, plus_grand_);
    mot(16, 0);
    sortie.insert(sortie.end(), records_.begin(), records_.end());
    return sortie;
  }

 private:
  // Sizes count 16-bit words: two for the size itself, one for the function, then the parameters.
  // A META_MOVETO with two parameters is 5 words, 10 bytes. Bytes go out low first whatever the
  // host.
  void Record(uint16_t fonction, const std::vector<int16_t>& parametres) {
    const uint32_t mots = static_cast<uint32_t>(3 + parametres.size());
    plus_grand_ = std::max(plus_grand_, mots);
    for (int i = 0; i < 4; ++i) records_.push_back(static_cast<uint8_t>(mots >> (8 * i)));
    records_.push_back(static_cast<uint8_t>(fonction));
    records_.push_back(static_cast<uint8_t>(fonction >> 8));
    for (int16_t p : parametres) {
      records_.push_back(static_cast<uint8_t>(p));
      records_.push_back(static_cast<uint8_t>(static_cast<uint16_t>(p) >> 8));
    }
  }
  // Splits a COLORREF into low word (red, green) and high word (blue), dropping the top byte:
  // 0x00FF8040 gives 0x8040 then 0x00FF.
  static std::vector<int16_t> Couleur(uint32_t c) {
    return {static_cast<int16_t>(c & 0xffff), static_cast<int16_t>((c >> 16) & 0xff)};
  }
  // Creates a WMF object in the lowest free slot; returns the slot.
  int Nouvelle_place() {
    // Create records carry no slot number: a player puts each object in its lowest free slot. This
    // search must mirror that, so each reservation that is kept goes with exactly one create
    // record, in the same order, or later selections name the wrong object.
    for (size_t i = 0; i < places_.size(); ++i)
      if (!places_[i]) {
        places_[i] = true;
        return static_cast<int>(i);
      }
    places_.push_back(true);
    return static_cast<int>(places_.size() - 1);
  }
  void Creer_plume(uint32_t style, int32_t largeur, uint32_t couleur) {
    // The width is a POINT in the WMF pen, of which only x counts; the 0 is its y.
    std::vector<int16_t> p{static_cast<int16_t>(style), Court(largeur), 0};
    for (int16_t v : Couleur(couleur)) p.push_back(v);
    Record(META_CREATEPENINDIRECT, p);
  }
  void Creer_pinceau(uint32_t style, uint32_t couleur) {
    std::vector<int16_t> p{static_cast<int16_t>(style)};
    for (int16_t v : Couleur(couleur)) p.push_back(v);
    p.push_back(0);
    Record(META_CREATEBRUSHINDIRECT, p);
  }
  // WMF has no stock objects, so the first use of a stock pen or brush writes a create record and
  // later uses share its slot. Returns -1 for other kinds, such as stock fonts, and the caller
  // then writes no selection.
  int Place_stock(uint32_t indice) {
    auto trouve = stock_.find(indice);
    if (trouve != stock_.end()) return trouve->second;
    auto* o = static_cast<Objet_gdi*>(GetStockObject(static_cast<int>(indice)));
    if (!o) return -1;
    const int place = Nouvelle_place();
    if (o->type == Type_objet::plume) {
      auto* p = static_cast<Plume_gdi*>(o);
      Creer_plume(static_cast<uint32_t>(p->style), p->largeur, p->couleur);
    } else if (o->type == Type_objet::pinceau) {
      auto* p = static_cast<Pinceau_gdi*>(o);
      Creer_pinceau(static_cast<uint32_t>(p->style), p->couleur);
    } else {
      // No create record was written, so the reservation is given back to keep the slots in step
      // with the player's.
      places_[static_cast<size_t>(place)] = false;
      return -1;
    }
    stock_[indice] = place;
    return place;
  }
  void Deplacer(double x, double y) { Record(META_MOVETO, {Court(y), Court(x)}); }
  // Clips instead of clamping the ends, which would change the slope. A META_MOVETO is written
  // unless the previous segment ended unclipped at this start. From (0,0) to (40000,0) the line
  // stops at 32767 and dernier_ok_ becomes false, so the return segment first moves to (32767,0).
  void Segment(double x0, double y0, double x1, double y1) {
    Point_reel a{x0, y0}, b{x1, y1};
    if (!Couper_segment_reel(a, b, -32768, -32768, 32767, 32767)) return;
    if (!(a.x == x0 && a.y == y0 && dernier_ok_)) Deplacer(a.x, a.y);
    Record(META_LINETO, {Court(b.y), Court(b.x)});
    dernier_ok_ = b.x == x1 && b.y == y1;
  }
  // r is the start of the record, so offset 8 is its first field after type and size. Each case
  // compares n with the last fixed byte it reads before reading it, and a record that is too short
  // is dropped.
  void Traduire(uint32_t type, const uint8_t* r, uint32_t n) {
    auto i32 = [&](size_t p) { return static_cast<int32_t>(Lire32(r + p)); };
    switch (type) {
      case EMR_SETPOLYFILLMODE:
        if (n >= 12) Record(META_SETPOLYFILLMODE, {static_cast<int16_t>(i32(8))});
        return;
      case EMR_SETBKMODE:
        if (n >= 12) Record(META_SETBKMODE, {static_cast<int16_t>(i32(8))});
        return;
      case EMR_SETROP2:
        if (n >= 12) Record(META_SETROP2, {static_cast<int16_t>(i32(8))});
        return;
      case EMR_SETTEXTALIGN:
        if (n >= 12) Record(META_SETTEXTALIGN, {static_cast<int16_t>(i32(8))});
        return;
      case EMR_SETTEXTCOLOR:
        if (n >= 12) Record(META_SETTEXTCOLOR, Couleur(Lire32(r + 8)));
        return;
      case EMR_SETBKCOLOR:
        if (n >= 12) Record(META_SETBKCOLOR, Couleur(Lire32(r + 8)));
        return;
      case EMR_SAVEDC: Record(META_SAVEDC, {}); return;
      case EMR_RESTOREDC:
        if (n >= 12) Record(META_RESTOREDC, {static_cast<int16_t>(i32(8))});
        return;
      case EMR_MOVETOEX:
        if (n < 16) return;
        x_ = i32(8);
        y_ = i32(12);
        // A position outside the 16-bit range is remembered but not written; the next Segment then
        // moves to the point where its line enters the range.
        dernier_ok_ = x_ >= -32768 && x_ <= 32767 && y_ >= -32768 && y_ <= 32767;
        if (dernier_ok_) Deplacer(x_, y_);
        return;
      case EMR_LINETO:
        if (n < 16) return;
        Segment(x_, y_, i32(8), i32(12));
        x_ = i32(8);
        y_ = i32(12);
        return;
      case EMR_POLYGON:
      case EMR_POLYLINE:
      case EMR_POLYGON16:
      case EMR_POLYLINE16: {
        if (n < 28) return;
        const bool court = type == EMR_POLYGON16 || type == EMR_POLYLINE16;
        const size_t pas = court ? 4 : 8;
        const uint32_t nombre = Lire32(r + 24);
        // Dividing the room left, rather than multiplying the count, keeps a huge count from
        // wrapping past the test.
        if (nombre > (n - 28) / pas) return;
        std::vector<Point_reel> points;
        for (uint32_t k = 0; k < nombre; ++k) {
          const uint8_t* p = r + 28 + k * pas;
          points.push_back(court ? Point_reel{double(int16_t(Lire16(p))), double(int16_t(Lire16(p + 2)))}
                                 : Point_reel{double(int32_t(Lire32(p))), double(int32_t(Lire32(p + 4)))});
        }
        const bool polygone = type == EMR_POLYGON || type == EMR_POLYGON16;
        // A polygon is clipped as an area, so it stays one closed contour and its fill inside the
        // range is unchanged. A polyline cannot be treated so, since clipping may cut it into
        // several pieces.
        if (polygone) points = Couper_contour(points, -32768, -32768, 32767, 32767);
        bool dedans = true;
        for (const Point_reel& p : points)
          dedans = dedans && p.x >= -32768 && p.x <= 32767 && p.y >= -32768 && p.y <= 32767;
        if (polygone || dedans) {
          // The count is stored in one signed word, so it must stay within 32767; this limit keeps
          // it well inside.
          if (points.size() < 2 || points.size() > 16000) return;
          std::vector<int16_t> p{static_cast<int16_t>(points.size())};
          for (const Point_reel& q : points) {
            // Point arrays keep x before y, unlike the scalar parameters of the other records.
            p.push_back(Court(q.x));
            p.push_back(Court(q.y));
          }
          Record(polygone ? META_POLYGON : META_POLYLINE, p);
          return;
        }
        // Forces the first segment to write its own META_MOVETO, as the player's position has
        // nothing to do with the polyline's first point.
        dernier_ok_ = false;
        for (size_t k = 0; k + 1 < points.size(); ++k)
          Segment(points[k].x, points[k].y, points[k + 1].x, points[k + 1].y);
        return;
      }
      case EMR_RECTANGLE:
      case EMR_ELLIPSE:
      case EMR_INTERSECTCLIPRECT:
        if (n < 24) return;
        // Bottom, right, top, left: the reverse of the order in the EMF record.
        Record(type == EMR_RECTANGLE ? META_RECTANGLE
               : type == EMR_ELLIPSE ? META_ELLIPSE
                                     : META_INTERSECTCLIPRECT,
               {Court(i32(20)), Court(i32(16)), Court(i32(12)), Court(i32(8))});
        return;
      case EMR_SETPIXELV: {
        if (n < 20) return;
        std::vector<int16_t> p = Couleur(Lire32(r + 16));
        p.push_back(Court(i32(12)));
        p.push_back(Court(i32(8)));
        Record(META_SETPIXEL, p);
        return;
      }
      case EMR_CREATEPEN:
        if (n < 28) return;
        // Must come before the create record: it may write the deletion that frees the old slot,
        // and the player has to see that first.
        Nouvel_objet(Lire32(r + 8));
        Creer_plume(Lire32(r + 12), i32(16), Lire32(r + 24));
        return;
      case EMR_CREATEBRUSHINDIRECT:
        if (n < 24) return;
        Nouvel_objet(Lire32(r + 8));
        Creer_pinceau(Lire32(r + 12), Lire32(r + 16));
        return;
      case EMR_EXTCREATEFONTINDIRECTW: {
        if (n < 104) return;
        Nouvel_objet(Lire32(r + 8));
        std::vector<int16_t> p;
        // Height, width, escapement, orientation and weight shrink from 32 to 16 bits each; the
        // eight single-byte fields that follow them are copied unchanged as four words.
        for (int k = 0; k < 5; ++k) p.push_back(Court(i32(12 + 4 * k)));
        for (int k = 0; k < 4; ++k) p.push_back(static_cast<int16_t>(Lire16(r + 32 + 2 * k)));
        char nom[32] = {};
        // Stops at 31 characters so that the last byte of the 32-byte name stays zero.
        for (int k = 0; k < 31; ++k) {
          const uint16_t u = Lire16(r + 40 + 2 * k);
          if (!u) break;
          const int octet = Cp1252_de_unicode(u);
          nom[k] = static_cast<char>(octet >= 0 ? octet : '?');
        }
        for (int k = 0; k < 16; ++k)
          p.push_back(static_cast<int16_t>(uint8_t(nom[2 * k]) | (uint16_t(uint8_t(nom[2 * k + 1])) << 8)));
        Record(META_CREATEFONTINDIRECT, p);
        return;
      }
      case EMR_SELECTOBJECT: {
        if (n < 12) return;
        const uint32_t i = Lire32(r + 8);
        int place = -1;
        // The high bit marks a stock object, the rest being its GetStockObject index. An index
        // with no known slot writes nothing, so the player keeps its previous object.
        if (i & 0x80000000u) {
          place = Place_stock(i & 0x7fffffffu);
        } else {
          auto trouve = objets_.find(i);
          if (trouve != objets_.end()) place = trouve->second;
        }
        if (place >= 0) Record(META_SELECTOBJECT, {static_cast<int16_t>(place)});
        return;
      }
      case EMR_DELETEOBJECT: {
        if (n < 12) return;
        auto trouve = objets_.find(Lire32(r + 8));
        if (trouve == objets_.end()) return;
        Record(META_DELETEOBJECT, {static_cast<int16_t>(trouve->second)});
        // Frees the slot at the same point as the player does, so the next creation on both sides
        // can reuse it.
        places_[static_cast<size_t>(trouve->second)] = false;
        objets_.erase(trouve);
        return;
      }
      case EMR_EXTTEXTOUTW: {
        if (n < 76) return;
        const uint32_t nombre = Lire32(r + 44), off = Lire32(r + 48), options = Lire32(r + 52);
        // off is tested first because n - off would wrap if it were larger; only then is the count
        // compared with the room left.
        if (off > n || nombre > (n - off) / 2 || nombre > 8000) return;
        std::string octets;
        for (uint32_t k = 0; k < nombre; ++k) {
          const int octet = Cp1252_de_unicode(Lire16(r + off + 2 * k));
          octets += static_cast<char>(octet >= 0 ? octet : '?');
        }
        std::vector<int16_t> p{Court(i32(40)), Court(i32(36)), static_cast<int16_t>(nombre),
                               static_cast<int16_t>(options & (ETO_OPAQUE | ETO_CLIPPED))};
        // The rectangle is present in the record only when one of these two flags is set; readers
        // use the flags to find where the text begins.
        if (options & (ETO_OPAQUE | ETO_CLIPPED)) {
          p.push_back(Court(i32(56)));
          p.push_back(Court(i32(60)));
          p.push_back(Court(i32(64)));
          p.push_back(Court(i32(68)));
        }
        // Records are whole words, so odd text gets a zero byte. The count written above stays the
        // real one: "abc" has count 3 and takes two words.
        if (octets.size() % 2) octets += '\0';
        for (size_t k = 0; k < octets.size(); k += 2)
          p.push_back(static_cast<int16_t>(uint8_t(octets[k]) | (uint16_t(uint8_t(octets[k + 1])) << 8)));
        Record(META_EXTTEXTOUT, p);
        return;
      }
      default: return;  // clip regions and the rest have no place in this conversion
    }
  }
  // An EMF may create an object at an index still in use. The old one is then deleted explicitly,
  // since a WMF create record cannot replace it and would take another slot.
  void Nouvel_objet(uint32_t indice_emf) {
    auto trouve = objets_.find(indice_emf);
    if (trouve != objets_.end()) {
      Record(META_DELETEOBJECT, {static_cast<int16_t>(trouve->second)});
      places_[static_cast<size_t>(trouve->second)] = false;
    }
    objets_[indice_emf] = Nouvelle_place();
  }

  const std::vector<uint8_t>& emf_;
  std::vector<uint8_t> records_;
  uint32_t plus_grand_ = 3;
  // Which slots of the player's object table are taken at this point of the record stream.
  std::vector<bool> places_;
  // EMF object index to WMF slot. Stock objects are kept apart in stock_, keyed without the high
  // bit; their slots are not freed, so a cached one stays valid to the end.
  std::map<uint32_t, int> objets_;
  std::map<uint32_t, int> stock_;
  // The EMF's current position, kept unclipped, so it can differ from the position the written
  // records leave in the player.
  double x_ = 0, y_ = 0;
  bool dernier_ok_ = false;
};

// Checks a WMF (optionally after a placeable header); fills the box when the
// window origin and extent records give it.
bool Verifier_wmf(const uint8_t* d, size_t n, Metafichier_wmf& m) {
  // Walks the records up to the first META_EOF and keeps nothing after it. On failure m may
  // already hold a box, so the caller must discard it.
  if (n > taille_max_wmf) return false;
  // The 22 header bytes are skipped, not stored. Their box wins over the window records because
  // boite_connue is already set when these are met.
  if (n >= 22 && Lire32(d) == cle_placable) {
    m.boite = {int16_t(Lire16(d + 6)), int16_t(Lire16(d + 8)), int16_t(Lire16(d + 10)), int16_t(Lire16(d + 12))};
    m.boite_connue = true;
    d += 22;
    n -= 22;
  }
  if (n < 18 || Lire16(d + 2) != 9 || (Lire16(d) != 1 && Lire16(d) != 2)) return false;
  int16_t org[2] = {0, 0};
  bool origine = false;
  size_t position = 18;
  while (true) {
    if (position + 6 > n) return false;
    const uint32_t mots = Lire32(d + position);
    const uint16_t fonction = Lire16(d + position + 4);
    // At least 3 words ensures the walk advances, and the upper bound keeps the record within the
    // data. Data that runs out before META_EOF is refused by the test above.
    if (mots < 3 || mots > (n - position) / 2) return false;
    if (fonction == META_EOF) {
      m.octets.assign(d, d + position + size_t(mots) * 2);
      // The file's own size field follows the records kept.
      const uint32_t taille_mots = static_cast<uint32_t>(m.octets.size() / 2);
      std::memcpy(m.octets.data() + 6, &taille_mots, 4);
      return true;
    }
    if (mots >= 5 && fonction == META_SETWINDOWORG) {
      // The parameters are y then x, so org holds x at 0 and y at 1.
      org[1] = static_cast<int16_t>(Lire16(d + position + 6));
      org[0] = static_cast<int16_t>(Lire16(d + position + 8));
      origine = true;
    }
    // Only the first extent counts, combined with the last origin before it. Origin (10,20) with
    // width 300 and height 200 gives the box 10, 20, 310, 220.
    if (mots >= 5 && fonction == META_SETWINDOWEXT && !m.boite_connue) {
      const int16_t h = static_cast<int16_t>(Lire16(d + position + 6)),
                    l = static_cast<int16_t>(Lire16(d + position + 8));
      m.boite = {origine ? org[0] : 0, origine ? org[1] : 0, (origine ? org[0] : 0) + l, (origine ? org[1] : 0) + h};
      m.boite_connue = true;
    }
    position += size_t(mots) * 2;
  }
}

}  // namespace

}  // namespace kelm_plateforme

using namespace kelm_plateforme;

// Converts the whole picture on each call, including one that only asks for the size. reference is
// checked for validity when given, but has no effect on the result.
UINT WINAPI GetWinMetaFileBits(HENHMETAFILE metafichier, UINT taille, LPBYTE tampon, INT mode, HDC reference) {
  Metafichier_emf* m = Metafichier_valide(metafichier);
  if (!m || (reference && !Dc_valide(reference))) return 0;
  (void)mode;  // coordinates stay the reference device's pixels, as MM_TEXT gives
  RECT boite;
  const std::vector<uint8_t> wmf = Convertisseur(m->octets).Convertir(boite);
  return Copier_octets(wmf, taille, tampon);
}

// The bytes are copied while being checked, so the caller's buffer is not needed afterwards.
HMETAFILE WINAPI SetMetaFileBitsEx(UINT taille, const BYTE* octets) {
  if (!octets || taille == 0) return nullptr;
  Metafichier_wmf m;
  if (!Verifier_wmf(octets, taille, m)) return nullptr;
  return Enregistrer_wmf(std::move(m));
}

// Gives the header and records only; a placeable header passed to SetMetaFileBitsEx does not come
// back.
UINT WINAPI GetMetaFileBitsEx(HMETAFILE metafichier, UINT taille, LPVOID tampon) {
  Metafichier_wmf* m = Wmf_valide(metafichier);
  if (!m) return 0;
  return Copier_octets(m->octets, taille, tampon);
}

// Returns a new handle with its own copy of the data, whether or not a file is written. A null or
// empty name means a copy in memory only, and a failed write returns null before any handle is
// created.
HMETAFILE WINAPI CopyMetaFileA(HMETAFILE metafichier, LPCSTR fichier) {
  Metafichier_wmf* m = Wmf_valide(metafichier);
  if (!m) return nullptr;
  if (fichier && *fichier) {
    // Placeable header: the picture's box, 96 units per inch (screen pixels).
    const RECT b = m->boite_connue ? m->boite : RECT{0, 0, 1000, 1000};
    uint16_t entete[11] = {};
    entete[0] = static_cast<uint16_t>(cle_placable & 0xffff);
    entete[1] = static_cast<uint16_t>(cle_placable >> 16);
    entete[3] = static_cast<uint16_t>(b.left);
    entete[4] = static_cast<uint16_t>(b.top);
    entete[5] = static_cast<uint16_t>(b.right);
    entete[6] = static_cast<uint16_t>(b.bottom);
    entete[7] = 96;
    uint16_t somme = 0;
    // The checksum is the XOR of the ten words before it. For the default box the two 1000s cancel
    // out, leaving 0xCDD7 ^ 0x9AC6 ^ 96 = 0x5771.
    for (int i = 0; i < 10; ++i) somme ^= entete[i];
    entete[10] = somme;
    std::vector<uint8_t> octets(22);
    for (int i = 0; i < 11; ++i) {
      octets[2 * i] = static_cast<uint8_t>(entete[i]);
      octets[2 * i + 1] = static_cast<uint8_t>(entete[i] >> 8);
    }
    octets.insert(octets.end(), m->octets.begin(), m->octets.end());
    if (!Ecrire_fichier(fichier, octets)) return nullptr;
  }
  return Enregistrer_wmf(*m);
}

BOOL WINAPI DeleteMetaFile(HMETAFILE metafichier) {
  Metafichier_wmf* m = Wmf_valide(metafichier);
  if (!m) return FALSE;
  // Leaves the registry before being freed, so the handle stops resolving first; a second deletion
  // finds nothing and returns FALSE.
  Registre_wmf().erase(m);
  delete m;
  return TRUE;
}
