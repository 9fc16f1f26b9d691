// The enhanced-metafile recorder: a metafile DC turns the drawing calls into
// EMF records; closing it writes a standard EMF (header, records, EOF).
#include "gdi/emf.h"
#include "gdi/texte.h"
#include "kernel/pages_de_codes.h"
#include "kernel/tas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace kelm_plateforme {

namespace {

// Turns the drawing calls made on a metafile DC into EMF records appended to one growing byte
// buffer. CreateEnhMetaFileA attaches a recorder to a new context; the Emf_ functions then reach
// it through c->emf, which must not be null, widen the bounds where they draw and write their
// record between Commencer and Finir. Pens, brushes and fonts get a creation record when they are
// first needed. CloseEnhMetaFile puts a header before the buffer and an EOF record after it. Live
// recorders sit in one process-wide list, so that a forgotten object can be dropped from each of
// them.
std::vector<Enregistreur_emf*>& Enregistreurs() {
  static std::vector<Enregistreur_emf*> r;
  return r;
}

// The fixed header fields written by Octets_fichier add up to this many bytes, so the description
// text starts at this offset.
constexpr uint32_t taille_entete = 108;

// Recognises a stock object by comparing its address with each stock slot; -1 means an ordinary
// object, which needs a creation record.
int Indice_stock(Objet_gdi* o) {
  for (int i = 0; i <= DEFAULT_GUI_FONT; ++i)
    if (GetStockObject(i) == o) return i;
  return -1;
}

// How far a stroke spills over its geometric line, in whole pixels: a width of 3 gives 1, a width
// of 1 gives 0, and no pen or a null pen gives 0.
int Demi_largeur_plume(const Contexte_gdi* c) {
  const Plume_gdi* p = c->etat.plume;
  return p && p->style != PS_NULL ? p->largeur / 2 : 0;
}

// Widens the recorder's bounds to the box of the points, grown by marge on each side. Without
// points the extremes stay at their start values, so nothing is passed on.
void Etendre_points(Contexte_gdi* c, const POINT* points, int nombre, int marge) {
  int64_t x0 = INT64_MAX, y0 = INT64_MAX, x1 = INT64_MIN, y1 = INT64_MIN;
  for (int i = 0; i < nombre; ++i) {
    x0 = std::min<int64_t>(x0, points[i].x);
    y0 = std::min<int64_t>(y0, points[i].y);
    x1 = std::max<int64_t>(x1, points[i].x);
    y1 = std::max<int64_t>(y1, points[i].y);
  }
  if (nombre > 0) c->emf->Etendre(x0 - marge, y0 - marge, x1 + marge, y1 + marge);
}

// Writes a RECTL as left, top, right, bottom. Parameters are 64-bit so that callers can add a
// margin or one pixel without overflow; the clamp then brings the value back in range, so
// INT32_MAX + 1 is stored as INT32_MAX.
void Rectl(Ecrivain_octets& e, int64_t g, int64_t h, int64_t d, int64_t b) {
  auto borne = [](int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
  e.I32(borne(g));
  e.I32(borne(h));
  e.I32(borne(d));
  e.I32(borne(b));
}

}  // namespace

// EMF is little-endian: the bytes go out lowest first, whatever the order of the host.
void Ecrivain_octets::U32(uint32_t v) {
  for (int i = 0; i < 4; ++i) octets.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Ecrivain_octets::U16(uint16_t v) {
  octets.push_back(static_cast<uint8_t>(v));
  octets.push_back(static_cast<uint8_t>(v >> 8));
}
void Ecrivain_octets::Octets(const void* p, size_t n) {
  const auto* o = static_cast<const uint8_t*>(p);
  octets.insert(octets.end(), o, o + n);
}
void Ecrivain_octets::Aligner4() {
  while (octets.size() % 4) octets.push_back(0);
}
// Overwrites four bytes already written; position + 3 must lie inside the buffer, which is not
// grown here.
void Ecrivain_octets::Ecrire_u32_a(size_t position, uint32_t v) {
  for (int i = 0; i < 4; ++i) octets[position + i] = static_cast<uint8_t>(v >> (8 * i));
}

// Opens a record with its type and a zero where the size goes. The caller must note corps.Taille()
// just before this call and hand it to Finir, which fills in the size. Records cannot nest: one
// has to be finished before the next begins.
void Enregistreur_emf::Commencer(uint32_t type, size_t) {
  corps.U32(type);
  corps.U32(0);
}

// Closes the record that began at debut. The padding comes before the size is taken, so the size
// counts it and stays a multiple of 4, which Verifier_emf requires. Since each record ends
// aligned, aligning the whole buffer also aligns the record.
void Enregistreur_emf::Finir(size_t debut) {
  corps.Aligner4();
  corps.Ecrire_u32_a(debut + 4, static_cast<uint32_t>(corps.Taille() - debut));
  ++nombre_records;
}

void Enregistreur_emf::Etendre(int64_t x0, int64_t y0, int64_t x1, int64_t y1) {
  auto borne = [](int64_t v) { return static_cast<LONG>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); };
  // The first box replaces the initial zero rectangle instead of being merged with it; otherwise a
  // drawing from (50,50) to (60,60) would get bounds starting at (0,0).
  if (bornes_vides) {
    bornes = {borne(x0), borne(y0), borne(x1), borne(y1)};
    bornes_vides = false;
    return;
  }
  bornes.left = std::min(bornes.left, borne(x0));
  bornes.top = std::min(bornes.top, borne(y0));
  bornes.right = std::max(bornes.right, borne(x1));
  bornes.bottom = std::max(bornes.bottom, borne(y1));
}

uint32_t Enregistreur_emf::Indice(Objet_gdi* o) {
  const int stock = Indice_stock(o);
  // Stock objects are named by number with the high bit set and need no creation record:
  // BLACK_PEN, number 7, gives 0x80000007.
  if (stock >= 0) return 0x80000000u | static_cast<uint32_t>(stock);
  auto trouve = indices.find(o);
  if (trouve != indices.end()) return trouve->second;
  // Takes the lowest free index from 1 up, reusing those released by Oublier. With 1 and 2 taken
  // and 1 then forgotten, the next object gets 1 again while plus_grand_indice stays 2.
  uint32_t i = 1;
  while (i < occupes.size() && occupes[i]) ++i;
  if (i == occupes.size()) occupes.push_back(true);
  occupes[i] = true;
  indices[o] = i;
  plus_grand_indice = std::max(plus_grand_indice, i);
  // The creation record is written here and now, so a caller must ask for the index before it
  // starts its own record.
  const size_t debut = corps.Taille();
  switch (o->type) {
    case Type_objet::plume: {
      auto* p = static_cast<Plume_gdi*>(o);
      Commencer(EMR_CREATEPEN);
      corps.U32(i);
      corps.U32(static_cast<uint32_t>(p->style));
      corps.I32(p->largeur);
      // The pen width is a point in the file; only its x carries the width, and y is zero.
      corps.I32(0);
      corps.U32(p->couleur);
      break;
    }
    case Type_objet::pinceau: {
      auto* p = static_cast<Pinceau_gdi*>(o);
      Commencer(EMR_CREATEBRUSHINDIRECT);
      corps.U32(i);
      corps.U32(static_cast<uint32_t>(p->style));
      corps.U32(p->couleur);
      corps.U32(0);
      break;
    }
    case Type_objet::fonte: {
      auto* f = static_cast<Fonte_gdi*>(o);
      const LOGFONTA& lf = f->lf;
      Commencer(EMR_EXTCREATEFONTINDIRECTW);
      corps.U32(i);
      corps.I32(lf.lfHeight);
      corps.I32(lf.lfWidth);
      corps.I32(lf.lfEscapement);
      corps.I32(lf.lfOrientation);
      corps.I32(lf.lfWeight);
      // These eight one-byte fields sit between the weight and the face name in a LOGFONTW, in
      // this order.
      const BYTE octets[8] = {lf.lfItalic,       lf.lfUnderline,     lf.lfStrikeOut, lf.lfCharSet,
                              lf.lfOutPrecision, lf.lfClipPrecision, lf.lfQuality,   lf.lfPitchAndFamily};
      corps.Octets(octets, 8);
      // The search stops at LF_FACESIZE - 1, so at least the last of the 32 characters written is
      // zero even when the name fills its array.
      const size_t longueur = strnlen(lf.lfFaceName, LF_FACESIZE - 1);
      for (size_t k = 0; k < LF_FACESIZE; ++k) {
        const char32_t u = k < longueur ? Unicode_de_cp1252(static_cast<unsigned char>(lf.lfFaceName[k])) : 0;
        corps.U16(static_cast<uint16_t>(u));
      }
      // The rest of a LogFontPanose (full name, style, version, panose), zero.
      for (int k = 0; k < 320 - 92; ++k) corps.octets.push_back(0);
      break;
    }
    default: return 0;
  }
  Finir(debut);
  return i;
}

// Emits the deletion record and frees the index. The map is keyed by address, so an entry left
// behind would give a new object at the same address the index of the old one. An object this
// recorder never used leaves no record.
void Enregistreur_emf::Oublier(Objet_gdi* o) {
  auto trouve = indices.find(o);
  if (trouve == indices.end()) return;
  const size_t debut = corps.Taille();
  Commencer(EMR_DELETEOBJECT);
  corps.U32(trouve->second);
  Finir(debut);
  occupes[trouve->second] = false;
  indices.erase(trouve);
}

// Builds the whole file from the header, the description, the recorded body and the EOF record. It
// changes nothing in the recorder, so the counts and sizes must be worked out before the first
// byte is written.
std::vector<uint8_t> Enregistreur_emf::Octets_fichier() const {
  Ecrivain_octets e;
  std::vector<uint16_t> desc(description.begin(), description.end());
  const uint32_t octets_desc = static_cast<uint32_t>(desc.size() * 2);
  // The description is padded to 4 bytes so that the first record is aligned: five UTF-16 units
  // take 10 bytes, padded to 12, and the header record is 120 bytes long. The final 20 in the
  // total is the EOF record.
  const uint32_t taille_tete = taille_entete + ((octets_desc + 3) & ~3u);
  const uint32_t total = taille_tete + static_cast<uint32_t>(corps.Taille()) + 20;
  // Bounds are inclusive, so a right edge of -1 with a left edge of 0 says that nothing was drawn.
  RECT b = bornes_vides ? RECT{0, 0, -1, -1} : bornes;
  RECT f = cadre;
  if (!cadre_donne) {
    // The frame of what was drawn, in hundredths of millimetres.
    const RECT r = bornes_vides ? RECT{0, 0, 0, 0} : bornes;
    auto mm = [&](LONG v, int axe) {
      // Pixels times millimetres per pixel times 100: on a device of 1000 pixels and 250 mm, x =
      // 100 gives 2500, that is 25 mm. The max avoids a division by zero when the device reports
      // no pixels.
      return static_cast<LONG>(std::lround(double(v) * device_mm[axe] * 100.0 / std::max(1, device_px[axe])));
    };
    f = {mm(r.left, 0), mm(r.top, 1), mm(r.right, 0), mm(r.bottom, 1)};
  }
  e.U32(EMR_HEADER);
  e.U32(taille_tete);
  Rectl(e, b.left, b.top, b.right, b.bottom);
  Rectl(e, f.left, f.top, f.right, f.bottom);
  e.U32(ENHMETA_SIGNATURE);
  e.U32(0x10000);
  e.U32(total);
  // The header and the EOF record count too, but do not pass through Finir.
  e.U32(nombre_records + 2);
  // The table size includes slot 0, hence the + 1: a highest index of 2 means three handles. The
  // field has 16 bits, so the value is capped.
  e.U16(static_cast<uint16_t>(std::min<uint32_t>(plus_grand_indice + 1, 0xffff)));
  e.U16(0);
  e.U32(static_cast<uint32_t>(desc.size()));
  e.U32(desc.empty() ? 0 : taille_entete);
  e.U32(0);  // palette entries
  e.I32(device_px[0]);
  e.I32(device_px[1]);
  e.I32(device_mm[0]);
  e.I32(device_mm[1]);
  e.U32(0);  // pixel format size, offset, OpenGL
  e.U32(0);
  e.U32(0);
  // The device size once more, in micrometres, which closes the 108 fixed bytes.
  e.I32(device_mm[0] * 1000);
  e.I32(device_mm[1] * 1000);
  for (uint16_t u : desc) e.U16(u);
  e.Aligner4();
  e.Octets(corps.octets.data(), corps.octets.size());
  // The EOF record has no palette entries, the offset where they would start, and its own size
  // repeated at its end.
  e.U32(EMR_EOF);
  e.U32(20);
  e.U32(0);
  e.U32(16);
  e.U32(20);
  return e.octets;
}

Enregistreur_emf::Enregistreur_emf() {
  // The list of recorders is the layer's for the whole process: its room,
  // kept once the recorder is gone, is not the program's memory.
  Hors_compte_tas hors_compte;
  Enregistreurs().push_back(this);
}

// The list holds plain pointers, so a recorder must leave it before its memory goes away.
Enregistreur_emf::~Enregistreur_emf() {
  auto& liste = Enregistreurs();
  liste.erase(std::remove(liste.begin(), liste.end(), this), liste.end());
}

// Reaches all live recorders, because one object may have been selected into several metafile DCs,
// each with its own index for it.
void Oublier_objet_dans_enregistreurs(Objet_gdi* objet) {
  for (Enregistreur_emf* e : Enregistreurs()) e->Oublier(objet);
}

void Emf_valeur(Contexte_gdi* c, uint32_t type, uint32_t valeur) {
  Enregistreur_emf& e = *c->emf;
  const size_t debut = e.corps.Taille();
  e.Commencer(type);
  e.corps.U32(valeur);
  e.Finir(debut);
}

void Emf_selection(Contexte_gdi* c, Objet_gdi* objet) {
  Enregistreur_emf& e = *c->emf;
  const uint32_t indice = e.Indice(objet);
  if (indice == 0) return;
  Emf_valeur(c, EMR_SELECTOBJECT, indice);
}

void Emf_point(Contexte_gdi* c, uint32_t type, int x, int y) {
  Enregistreur_emf& e = *c->emf;
  // A line covers the way from the previous position, so the bounds are widened before position is
  // overwritten below.
  if (type == EMR_LINETO) {
    const POINT p[2] = {e.position, {x, y}};
    Etendre_points(c, p, 2, Demi_largeur_plume(c));
  }
  e.position = {x, y};
  const size_t debut = e.corps.Taille();
  e.Commencer(type);
  e.corps.I32(x);
  e.corps.I32(y);
  e.Finir(debut);
}

void Emf_points(Contexte_gdi* c, bool polygone, const POINT* points, int nombre) {
  Enregistreur_emf& e = *c->emf;
  // The 16-bit record, at 4 bytes a point instead of 8, is used only if each coordinate fits; a
  // single x of 40000 moves the whole figure to the 32-bit form.
  bool court = true;
  for (int i = 0; i < nombre; ++i)
    if (points[i].x < INT16_MIN || points[i].x > INT16_MAX || points[i].y < INT16_MIN || points[i].y > INT16_MAX)
      court = false;
  const size_t debut = e.corps.Taille();
  int64_t x0 = INT64_MAX, y0 = INT64_MAX, x1 = INT64_MIN, y1 = INT64_MIN;
  for (int i = 0; i < nombre; ++i) {
    x0 = std::min<int64_t>(x0, points[i].x);
    y0 = std::min<int64_t>(y0, points[i].y);
    x1 = std::max<int64_t>(x1, points[i].x);
    y1 = std::max<int64_t>(y1, points[i].y);
  }
  const int marge = Demi_largeur_plume(c);
  e.Etendre(x0 - marge, y0 - marge, x1 + marge, y1 + marge);
  if (court) e.Commencer(polygone ? EMR_POLYGON16 : EMR_POLYLINE16);
  else e.Commencer(polygone ? EMR_POLYGON : EMR_POLYLINE);
  // The record carries the box of the bare points, while the recorder's bounds above include the
  // pen margin.
  Rectl(e.corps, x0, y0, x1, y1);
  e.corps.U32(static_cast<uint32_t>(nombre));
  for (int i = 0; i < nombre; ++i) {
    if (court) {
      e.corps.I16(static_cast<int16_t>(points[i].x));
      e.corps.I16(static_cast<int16_t>(points[i].y));
    } else {
      e.corps.I32(points[i].x);
      e.corps.I32(points[i].y);
    }
  }
  e.Finir(debut);
}

void Emf_boite(Contexte_gdi* c, uint32_t type, int gauche, int haut, int droite, int bas) {
  Enregistreur_emf& e = *c->emf;
  // A clip rectangle draws nothing, so it leaves the bounds alone. For the others right and bottom
  // are exclusive, hence the - 1: from 10 to 20 with a pen of width 3 the bounds run from 9 to 20.
  if (type != EMR_INTERSECTCLIPRECT) {
    const int marge = Demi_largeur_plume(c);
    e.Etendre(int64_t(gauche) - marge, int64_t(haut) - marge, int64_t(droite) - 1 + marge, int64_t(bas) - 1 + marge);
  }
  const size_t debut = e.corps.Taille();
  e.Commencer(type);
  Rectl(e.corps, gauche, haut, droite, bas);
  e.Finir(debut);
}

void Emf_sans_parametre(Contexte_gdi* c, uint32_t type) {
  Enregistreur_emf& e = *c->emf;
  const size_t debut = e.corps.Taille();
  e.Commencer(type);
  e.Finir(debut);
}

// The level keeps its bits through the unsigned field, so -1 is stored as 0xFFFFFFFF and
// Jouer_record casts it back.
void Emf_restaurer(Contexte_gdi* c, int32_t etat) { Emf_valeur(c, EMR_RESTOREDC, static_cast<uint32_t>(etat)); }

void Emf_pixel(Contexte_gdi* c, int x, int y, COLORREF couleur) {
  Enregistreur_emf& e = *c->emf;
  e.Etendre(x, y, x, y);
  const size_t debut = e.corps.Taille();
  e.Commencer(EMR_SETPIXELV);
  e.corps.I32(x);
  e.corps.I32(y);
  e.corps.U32(couleur);
  e.Finir(debut);
}

void Emf_coupe(Contexte_gdi* c, const Region_gdi* region) {
  Enregistreur_emf& e = *c->emf;
  const size_t debut = e.corps.Taille();
  e.Commencer(EMR_EXTSELECTCLIPRGN);
  // No region means the clip is removed: a copy with zero bytes of region data, which Jouer_record
  // takes as a return to the initial clip.
  if (!region) {
    e.corps.U32(0);
    e.corps.U32(RGN_COPY);
  } else {
    std::vector<QRect> rects(region->region.begin(), region->region.end());
    const QRect b = region->region.boundingRect();
    // Region data is a 32-byte header followed by 16 bytes per rectangle, so two rectangles make
    // 64 bytes.
    e.corps.U32(static_cast<uint32_t>(32 + 16 * rects.size()));
    e.corps.U32(RGN_COPY);
    e.corps.U32(32);
    e.corps.U32(1);
    e.corps.U32(static_cast<uint32_t>(rects.size()));
    e.corps.U32(static_cast<uint32_t>(16 * rects.size()));
    // QRect's right() and bottom() are inclusive while the file wants exclusive edges: a 10-pixel
    // rectangle at 0 has right() 9 and is written as 10.
    Rectl(e.corps, b.left(), b.top(), int64_t(b.right()) + 1, int64_t(b.bottom()) + 1);
    for (const QRect& r : rects) Rectl(e.corps, r.left(), r.top(), int64_t(r.right()) + 1, int64_t(r.bottom()) + 1);
  }
  e.Finir(debut);
}

void Emf_texte(Contexte_gdi* c, int x, int y, UINT options, const RECT* rect, const std::u16string& texte,
               const std::vector<int>& avances, int largeur, int hauteur, int remonte) {
  Enregistreur_emf& e = *c->emf;
  const UINT a = c->etat.alignement;
  int64_t gauche = x;
  // The horizontal alignment is a two-bit field, and TA_CENTER includes the TA_RIGHT bit, so the
  // masked value is compared whole. With x = 100 and a width of 40, the left edge is 80 when
  // centred and 60 when right-aligned.
  if ((a & 6) == TA_CENTER) gauche = x - largeur / 2;
  else if ((a & 6) == TA_RIGHT) gauche = x - largeur;
  int64_t haut = y;
  // TA_BASELINE contains the TA_BOTTOM bit, so it must be tested first.
  if ((a & TA_BASELINE) == TA_BASELINE) haut = y - remonte;
  else if (a & TA_BOTTOM) haut = y - hauteur;
  if (c->etat.fonte && c->etat.fonte->lf.lfEscapement != 0) {
    // Turned text: a box that holds it in every direction.
    const int64_t r = largeur + hauteur;
    e.Etendre(x - r, y - r, x + r, y + r);
  } else {
    e.Etendre(gauche, haut, gauche + largeur - 1, haut + hauteur - 1);
  }
  const uint32_t n = static_cast<uint32_t>(texte.size());
  // Offsets count from the start of the record: 76 bytes of fixed fields, then the text padded to
  // 4 bytes, then the advances. Three characters take 6 bytes, padded to 8, so the advances start
  // at 84.
  const uint32_t off_texte = 76;
  const uint32_t off_dx = off_texte + ((n * 2 + 3) & ~3u);
  const size_t debut = e.corps.Taille();
  e.Commencer(EMR_EXTTEXTOUTW);
  Rectl(e.corps, gauche, haut, gauche + largeur - 1, haut + hauteur - 1);
  e.corps.U32(1);  // GM_COMPATIBLE
  const float zero = 0;
  e.corps.Octets(&zero, 4);
  e.corps.Octets(&zero, 4);
  e.corps.I32(x);
  e.corps.I32(y);
  e.corps.U32(n);
  e.corps.U32(off_texte);
  e.corps.U32(options);
  if (rect) Rectl(e.corps, rect->left, rect->top, rect->right, rect->bottom);
  else Rectl(e.corps, 0, 0, -1, -1);
  e.corps.U32(off_dx);
  for (char16_t ch : texte) e.corps.U16(ch);
  e.corps.Aligner4();
  // One advance per UTF-16 unit is needed to match the count above; where avances is shorter, zero
  // is written.
  for (uint32_t i = 0; i < n; ++i) e.corps.I32(i < avances.size() ? avances[i] : 0);
  e.Finir(debut);
}

void Emf_remplir_rect(Contexte_gdi* c, const RECT& r, Pinceau_gdi* pinceau) {
  if (r.right <= r.left || r.bottom <= r.top || pinceau->style == BS_NULL) return;
  // A rectangle without a pen fills one pixel less each way: the box is grown.
  Emf_selection(c, pinceau);
  // Both selections write whole records, so they come before debut is taken.
  Emf_selection(c, static_cast<Objet_gdi*>(GetStockObject(NULL_PEN)));
  Enregistreur_emf& e = *c->emf;
  e.Etendre(r.left, r.top, int64_t(r.right) - 1, int64_t(r.bottom) - 1);
  const size_t debut = e.corps.Taille();
  e.Commencer(EMR_RECTANGLE);
  // One pixel more on the right and bottom makes up for the missing pen: a fill from 0 to 10 is
  // recorded as 0 to 11, while the bounds above keep the real last pixel, 9.
  Rectl(e.corps, r.left, r.top, int64_t(r.right) + 1, int64_t(r.bottom) + 1);
  e.Finir(debut);
  // Puts the DC's own pen and brush back in the record stream, so that later records play with the
  // objects the drawing calls believe are selected.
  if (c->etat.plume) Emf_selection(c, c->etat.plume);
  if (c->etat.pinceau) Emf_selection(c, c->etat.pinceau);
}

}  // namespace kelm_plateforme

using namespace kelm_plateforme;

HDC WINAPI CreateEnhMetaFileA(HDC reference, LPCSTR fichier, const RECT* cadre, LPCSTR description) {
  if (reference && !Dc_valide(reference)) return nullptr;
  auto e = std::make_unique<Enregistreur_emf>();
  HDC ref = reference;
  HDC ecran = nullptr;
  // Without a reference DC, a temporary screen DC supplies the device sizes and is destroyed once
  // they are read.
  if (!ref) ref = ecran = Creer_dc_ecran();
  e->device_px[0] = GetDeviceCaps(ref, HORZRES);
  e->device_px[1] = GetDeviceCaps(ref, VERTRES);
  e->device_mm[0] = GetDeviceCaps(ref, HORZSIZE);
  e->device_mm[1] = GetDeviceCaps(ref, VERTSIZE);
  if (ecran) Detruire_dc(ecran);
  if (cadre) {
    e->cadre = *cadre;
    e->cadre_donne = true;
  }
  if (description) {
    // "application\0picture\0\0": both strings with their terminators.
    const char* p = description;
    // For "A\0B\0\0" the stored units are A, 0, B, 0 and a last 0, five in all. An empty string
    // ends the list, so nothing is read past it.
    for (int partie = 0; partie < 2; ++partie) {
      const size_t n = std::strlen(p);
      // The cut at 1024 bytes applies to the stored text only; p still moves by the full length to
      // find the second string.
      const QString s = Texte_cp1252(p, static_cast<int>(std::min<size_t>(n, 1024)));
      for (QChar ch : s) e->description.push_back(ch.unicode());
      e->description.push_back(0);
      p += n + 1;
      if (n == 0) break;
    }
    e->description.push_back(0);
  }
  if (fichier && *fichier) {
    // The file is created now, as GDI does, so that a bad name fails here.
    if (!Ecrire_fichier(fichier, {})) return nullptr;
    e->fichier = fichier;
  }
  auto c = Nouveau_contexte();
  c->genre = Genre_dc::metafichier;
  c->emf = std::move(e);
  return Enregistrer_dc(std::move(c));
}

HENHMETAFILE WINAPI CloseEnhMetaFile(HDC dc) {
  Contexte_gdi* c = Dc_valide(dc);
  if (!c || c->genre != Genre_dc::metafichier || !c->emf) return nullptr;
  // The bytes and the file name are copied out before the DC is destroyed, because the recorder
  // belongs to its context. If the write then fails, the DC is already gone and no handle is
  // returned.
  std::vector<uint8_t> octets = c->emf->Octets_fichier();
  const std::string fichier = c->emf->fichier;
  Detruire_dc(dc);
  if (!fichier.empty() && !Ecrire_fichier(fichier.c_str(), octets)) return nullptr;
  return Enregistrer_metafichier(std::move(octets));
}
