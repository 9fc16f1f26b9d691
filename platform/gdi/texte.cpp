// Fonts and text: LOGFONT to installed Qt families, CP1252 and Symbol bytes
// to Unicode, text metrics from the real font, and the text drawing calls.
#include "application_qt.h"
#include "kernel/tas.h"
#include "gdi/emf.h"
#include "gdi/gdi_interne.h"
#include "gdi/texte.h"
#include "kernel/pages_de_codes.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <optional>
#include <cmath>
#include <cstring>

namespace kelm_plateforme {

// Each byte becomes exactly one UTF-16 unit, so character i of the result is still byte i.
// Per-character advances passed to ExtTextOutA depend on that.
QString Texte_cp1252(const char* octets, int longueur) {
  QString s;
  s.reserve(longueur);
  for (int i = 0; i < longueur; ++i) {
    // Goes through unsigned char because a signed char would turn bytes from 0x80 up into negative
    // values.
    const auto b = static_cast<unsigned char>(octets[i]);
    // The five bytes CP1252 leaves unassigned are drawn as their C1 codes.
    const char32_t u = Unicode_de_cp1252(b);
    s.append(QChar(u == 0xFFFD ? char16_t(b) : char16_t(u)));
  }
  return s;
}

// Letters are looked up by their place in the alphabet and other bytes in a list of exceptions. As
// in Texte_cp1252, one byte gives one character.
QString Texte_symbole(const char* octets, int longueur) {
  // Letters of the Symbol font: Greek at the Latin code points.
  static const char16_t majuscules[26] = {0x391, 0x392, 0x3A7, 0x394, 0x395, 0x3A6, 0x393, 0x397, 0x399,
                                          0x3D1, 0x39A, 0x39B, 0x39C, 0x39D, 0x39F, 0x3A0, 0x398, 0x3A1,
                                          0x3A3, 0x3A4, 0x3A5, 0x3C2, 0x3A9, 0x39E, 0x3A8, 0x396};
  // Indexed by distance from 'a': 'c' is 2 and picks 0x3C7.
  static const char16_t minuscules[26] = {0x3B1, 0x3B2, 0x3C7, 0x3B4, 0x3B5, 0x3C6, 0x3B3, 0x3B7, 0x3B9,
                                          0x3D5, 0x3BA, 0x3BB, 0x3BC, 0x3BD, 0x3BF, 0x3C0, 0x3B8, 0x3C1,
                                          0x3C3, 0x3C4, 0x3C5, 0x3D6, 0x3C9, 0x3BE, 0x3C8, 0x3B6};
  struct Special {
    unsigned char octet;
    char16_t car;
  };
  // Searched linearly for each byte that is not a Latin letter, so the order of the entries does
  // not matter.
  static const Special speciaux[] = {{0x22, 0x2200}, {0x24, 0x2203}, {0x27, 0x220B}, {0x2A, 0x2217}, {0x2D, 0x2212},
                                     {0x40, 0x2245}, {0x5C, 0x2234}, {0x5E, 0x22A5}, {0xA3, 0x2264}, {0xA5, 0x221E},
                                     {0xAC, 0x2190}, {0xAD, 0x2191}, {0xAE, 0x2192}, {0xAF, 0x2193}, {0xB0, 0x00B0},
                                     {0xB1, 0x00B1}, {0xB3, 0x2265}, {0xB4, 0x00D7}, {0xB6, 0x2202}, {0xB7, 0x2022},
                                     {0xB8, 0x00F7}, {0xB9, 0x2260}, {0xBA, 0x2261}, {0xBB, 0x2248}, {0xC6, 0x2205},
                                     {0xD1, 0x2207}, {0xD6, 0x221A}, {0xD7, 0x22C5}, {0xE5, 0x2211}, {0xF2, 0x222B}};
  QString s;
  s.reserve(longueur);
  for (int i = 0; i < longueur; ++i) {
    const auto b = static_cast<unsigned char>(octets[i]);
    // Digits, spaces and other bytes without an entry in the tables keep their own value.
    char16_t c = b;
    if (b >= 'A' && b <= 'Z') c = majuscules[b - 'A'];
    else if (b >= 'a' && b <= 'z') c = minuscules[b - 'a'];
    else
      for (const Special& sp : speciaux)
        if (sp.octet == b) c = sp.car;
    s.append(QChar(c));
  }
  return s;
}

namespace {

// The name must be a null-terminated string. The cast matters because std::tolower is undefined
// for negative values other than EOF.
std::string Minuscules(const char* s) {
  std::string r;
  for (; *s; ++s) r += static_cast<char>(std::tolower(static_cast<unsigned char>(*s)));
  return r;
}

}  // namespace

// Builds the Qt font on the first call and keeps it in f->police, so later changes to f->lf have
// no effect on it. That first call also sets f->symbole, which must not be read before it. The
// reference points into f and lasts no longer than f->police.
const QFont& Police_de(Fonte_gdi* f) {
  if (f->police) return *f->police;
  // QFont and QFontMetrics need a Qt application object, so this comes before the first of them.
  Assurer_application_qt();
  const LOGFONTA& lf = f->lf;
  const std::string nom = Minuscules(lf.lfFaceName);
  const int famille = lf.lfPitchAndFamily & 0xF0, pas = lf.lfPitchAndFamily & 0x03;
  // A symbol font skips the name tests below and stays on the default family: its Greek letters
  // and signs come from the conversion to Unicode, not from a special font.
  f->symbole = nom == "symbol" || lf.lfCharSet == SYMBOL_CHARSET;
  QString famille_qt = "DejaVu Sans";
  if (!f->symbole) {
    // The name decides first; the pitch and family bits count only when it is empty. "serif" must
    // start the name, so "ms sans serif", where it is found at position 8, stays sans serif.
    if (nom.find("courier") != std::string::npos || nom == "terminal" || nom == "fixedsys" ||
        nom.find("mono") != std::string::npos || nom.find("console") != std::string::npos ||
        (nom.empty() && (pas == FIXED_PITCH || famille == FF_MODERN))) {
      famille_qt = "DejaVu Sans Mono";
    } else if (nom.find("times") != std::string::npos || nom.find("serif") == 0 ||
               (nom.empty() && famille == FF_ROMAN)) {
      famille_qt = "DejaVu Serif";
    }
  }
  QFont p(famille_qt);
  p.setStyleHint(famille_qt.contains("Mono") ? QFont::Monospace
                                             : (famille_qt.contains("Serif") ? QFont::Serif : QFont::SansSerif));
  p.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::PreferMatch));
  p.setHintingPreference(QFont::PreferFullHinting);
  // A weight of 0 states no preference and leaves Qt's default.
  if (lf.lfWeight > 0) p.setWeight(static_cast<QFont::Weight>(std::clamp<int>(lf.lfWeight, 100, 900)));
  p.setItalic(lf.lfItalic != 0);
  p.setUnderline(lf.lfUnderline != 0);
  p.setStrikeOut(lf.lfStrikeOut != 0);
  // Height 0 gives a default of 16 pixels. A negative height is the character size itself and
  // needs no correction by the metrics below.
  const int hauteur = lf.lfHeight == 0 ? 16 : std::min(std::abs(lf.lfHeight), 4000);
  p.setPixelSize(std::max(1, hauteur));
  if (lf.lfHeight > 0) {
    // A positive height is the cell height: ascent plus descent.
    const QFontMetrics m(p);
    const int cellule = m.ascent() + m.descent();
    // Scales the size on the assumption that the cell grows in proportion to it. For a height of
    // 20 whose cell measures 24, the size becomes 20 * 20 / 24 = 16.67, rounded to 17.
    if (cellule > 0) p.setPixelSize(std::max(1, static_cast<int>(std::lround(double(hauteur) * hauteur / cellule))));
  }
  // Measured after the final pixel size is set, since the average width depends on it. A width of
  // 6 against an average of 8 gives a stretch of 75 percent; a width of 0 keeps the natural
  // proportions.
  if (lf.lfWidth > 0) {
    const QFontMetrics m(p);
    const int moyenne = std::max(1, m.averageCharWidth());
    p.setStretch(std::clamp(static_cast<int>(std::lround(100.0 * lf.lfWidth / moyenne)), 1, 4000));
  }
  // A stock font keeps its Qt font for the whole process.
  std::optional<Hors_compte_tas> hors_compte;
  // The optional keeps the guard alive until the function returns, so it is in force while the
  // QFont below is allocated.
  if (f->stock) hors_compte.emplace();
  f->police = std::make_unique<QFont>(p);
  return *f->police;
}

// Police_de is called here for its side effect: it sets f->symbole, which picks the conversion.
QString Texte_unicode(Fonte_gdi* f, const char* octets, int longueur) {
  Police_de(f);
  return f->symbole ? Texte_symbole(octets, longueur) : Texte_cp1252(octets, longueur);
}

namespace {

// Gives a usable font even when none is selected into the DC, by falling back on the stock system
// font. The caller does not own the result.
Fonte_gdi* Fonte_du_dc(Contexte_gdi* c) {
  return c->etat.fonte ? c->etat.fonte : static_cast<Fonte_gdi*>(GetStockObject(SYSTEM_FONT));
}

// A negative length means that the text is null-terminated. A null text counts as empty whatever
// length comes with it.
int Longueur(LPCSTR texte, int longueur) {
  if (!texte) return 0;
  if (longueur < 0) return static_cast<int>(std::strlen(texte));
  return longueur;
}

// Draws s with its reference point at (x, y) as the DC's alignment says.
// avances: the advance of each character, or empty for the font's own.
// Returns the advance of the whole text.
int Ecrire(Contexte_gdi* c, int x, int y, UINT alignement, const QString& s, const std::vector<int>& avances_donnees,
           UINT options, const RECT* rect) {
  // Advances beyond any glyph's are bounded, so that their sums stay in range.
  std::vector<int> avances = avances_donnees;
  for (int& a : avances) a = std::clamp(a, -(1 << 16), 1 << 16);
  // Surplus advances are dropped so that they do not count in the total width.
  if (avances.size() > static_cast<size_t>(s.size())) avances.resize(static_cast<size_t>(s.size()));
  Fonte_gdi* f = Fonte_du_dc(c);
  const QFont& police = Police_de(f);
  const QFontMetrics m(police);
  // Summed in 64 bits: 2^20 characters of 65536 each make 2^36, far beyond an int. The clamp then
  // leaves room for the additions made on the width below.
  int64_t total = 0;
  if (avances.empty()) total = m.horizontalAdvance(s);
  else
    for (int a : avances) total += a;
  const int largeur = static_cast<int>(std::clamp<int64_t>(total, -(1 << 30), 1 << 30));
  const int escapement = f->lf.lfEscapement;
  // lfEscapement counts tenths of a degree, so 900 is a quarter turn.
  const double angle = escapement / 10.0;
  // A metafile DC records the text instead of drawing it. The reference point is passed
  // unadjusted, and without advances from the caller one is measured for each character.
  if (c->emf) {
    std::u16string u(reinterpret_cast<const char16_t*>(s.utf16()), static_cast<size_t>(s.size()));
    std::vector<int> av = avances;
    if (av.empty())
      for (QChar ch : s) av.push_back(m.horizontalAdvance(ch));
    Emf_texte(c, x, y, options, rect, u, av, largeur, m.ascent() + m.descent(), m.ascent());
    return largeur;
  }
  QImage* image = Image_du_dc(c);
  // With no image there is nothing to draw, but the width is still returned so that the caller can
  // move the current position.
  if (!image) return largeur;
  // Offsets of the text box from the reference point, before rotation.
  int dx = 0;
  // Mask 6 isolates the horizontal field. TA_CENTER contains the bit of TA_RIGHT, so the field is
  // compared whole instead of bit by bit.
  switch (alignement & 6) {
    case TA_CENTER: dx = -largeur / 2; break;
    case TA_RIGHT: dx = -largeur; break;
    default: break;
  }
  int ligne_base = m.ascent();  // TA_TOP: the reference is the top of the cell
  // Baseline is tested first and by equality, because TA_BASELINE includes the bit of TA_BOTTOM
  // and would otherwise pass for it.
  if ((alignement & TA_BASELINE) == TA_BASELINE) ligne_base = 0;
  else if (alignement & TA_BOTTOM) ligne_base = -m.descent();
  QPainter p(image);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setRenderHint(QPainter::TextAntialiasing, false);
  QRegion coupe(image->rect());
  if (c->etat.coupe_active) coupe &= c->etat.coupe;
  if (rect && (options & ETO_CLIPPED)) coupe &= QRegion(Rect_pixels(rect->left, rect->top, rect->right, rect->bottom));
  // Set while the painter still has its identity transform, so the clip stays in image pixels and
  // does not turn with the text.
  p.setClipRegion(coupe);
  QRect marque;
  // The opaque rectangle is filled before the text and without rotation, even when the text is
  // empty. An empty or inverted rectangle is skipped.
  if (rect && (options & ETO_OPAQUE) && rect->right > rect->left && rect->bottom > rect->top) {
    const QRect r = Rect_pixels(rect->left, rect->top, rect->right, rect->bottom) & image->rect();
    p.fillRect(r, QColor::fromRgb(Vers_argb(c->etat.couleur_fond)));
    marque |= r;
  }
  // A text that starts this far away cannot reach the image (font sizes are bounded).
  constexpr int loin = 1 << 24;
  // The opaque rectangle may already be painted, so it is still marked before leaving.
  if (x < -loin || x > loin || y < -loin || y > loin) {
    p.end();
    Marquer(c, marque);
    return largeur;
  }
  // Moving the origin to the reference point makes the rotation turn the text around it. Qt turns
  // clockwise for positive angles and the escapement counterclockwise, hence the minus sign.
  p.translate(x, y);
  if (angle != 0) p.rotate(-angle);
  // With an ascent of 12 and a descent of 3, the top of the box is at 0 for top alignment, -12 for
  // baseline and -15 for bottom.
  const QRect boite(dx, ligne_base - m.ascent(), largeur, m.ascent() + m.descent());
  if (c->etat.mode_fond == OPAQUE) p.fillRect(boite, QColor::fromRgb(Vers_argb(c->etat.couleur_fond)));
  p.setFont(police);
  p.setPen(QColor::fromRgb(Vers_argb(c->etat.couleur_texte)));
  if (avances.empty()) {
    p.drawText(QPoint(dx, ligne_base), s);
  } else {
    // Given advances place the characters one at a time, so the font's own spacing plays no part.
    // A character without an advance adds 0.
    int pos = dx;
    for (int i = 0; i < s.size(); ++i) {
      p.drawText(QPoint(pos, ligne_base), QString(s[i]));
      pos += i < static_cast<int>(avances.size()) ? avances[static_cast<size_t>(i)] : 0;
    }
  }
  // Glyphs can overhang their advance box, so the marked area is widened by 2 pixels and, on the
  // right, by the widest character. mapRect then gives the upright rectangle around the rotated
  // box.
  marque |= p.transform().mapRect(boite.adjusted(-2, -2, 2 + m.maxWidth(), 2));
  p.end();
  Marquer(c, marque & coupe.boundingRect());
  return largeur;
}

}  // namespace

// With TA_UPDATECP the x and y arguments are ignored: the text starts at the DC's current
// position, whose x then moves by the width drawn. Without it the current position is left alone.
BOOL Ecrire_texte_unicode(HDC dc, int x, int y, UINT options, const RECT* rect, const QString& texte,
                          const std::vector<int>& avances) {
  Contexte_gdi* c = Dc_valide(dc);
  if (!c) return FALSE;
  const UINT alignement = c->etat.alignement;
  if (alignement & TA_UPDATECP) {
    x = c->etat.position.x;
    y = c->etat.position.y;
  }
  const int largeur = Ecrire(c, x, y, alignement, texte, avances, options, rect);
  if (alignement & TA_UPDATECP) c->etat.position.x += largeur;
  return TRUE;
}

}  // namespace kelm_plateforme

using namespace kelm_plateforme;

// Reads the same cached font as the drawing calls, so a layout based on these figures agrees with
// what is drawn. The caller's structure is written only on success.
BOOL WINAPI GetTextMetricsA(HDC dc, LPTEXTMETRICA mesures) {
  Contexte_gdi* c = Dc_valide(dc);
  if (!c || !mesures) return FALSE;
  Fonte_gdi* f = Fonte_du_dc(c);
  const QFont& police = Police_de(f);
  const QFontMetrics m(police);
  TEXTMETRICA t{};
  t.tmAscent = m.ascent();
  t.tmDescent = m.descent();
  t.tmHeight = t.tmAscent + t.tmDescent;
  // The part of the cell beyond the character size: a cell of 17 for a pixel size of 14 gives 3.
  t.tmInternalLeading = std::max(0, t.tmHeight - police.pixelSize());
  t.tmExternalLeading = std::max(0, m.leading());
  t.tmAveCharWidth = std::max(1, m.averageCharWidth());
  t.tmMaxCharWidth = std::max(1, m.maxWidth());
  t.tmWeight = f->lf.lfWeight ? f->lf.lfWeight : FW_NORMAL;
  t.tmDigitizedAspectX = 96;
  t.tmDigitizedAspectY = 96;
  t.tmFirstChar = 0x20;
  t.tmLastChar = 0xFF;
  t.tmDefaultChar = 0x1F;
  t.tmBreakChar = 0x20;
  t.tmItalic = f->lf.lfItalic;
  t.tmUnderlined = f->lf.lfUnderline;
  t.tmStruckOut = f->lf.lfStrikeOut;
  // QFontInfo describes the font Qt really matched, which may differ from the one requested.
  const bool fixe = QFontInfo(police).fixedPitch();
  // TMPF_FIXED_PITCH set means a variable pitch; the font is a vector TrueType one.
  t.tmPitchAndFamily = static_cast<BYTE>((fixe ? 0 : 1) | 2 | 4 | (f->lf.lfPitchAndFamily & 0xF0));
  t.tmCharSet = f->symbole ? SYMBOL_CHARSET : ANSI_CHARSET;
  *mesures = t;
  return TRUE;
}

// A null text is accepted with length 0, and the height is then still the full cell. The width
// uses the font's own advances.
BOOL WINAPI GetTextExtentPoint32A(HDC dc, LPCSTR texte, int longueur, LPSIZE taille) {
  Contexte_gdi* c = Dc_valide(dc);
  if (!c || !taille || longueur < 0 || (!texte && longueur > 0)) return FALSE;
  Fonte_gdi* f = Fonte_du_dc(c);
  const QFontMetrics m(Police_de(f));
  taille->cx = longueur > 0 ? m.horizontalAdvance(Texte_unicode(f, texte, longueur)) : 0;
  taille->cy = m.ascent() + m.descent();
  return TRUE;
}

BOOL WINAPI ExtTextOutA(HDC dc, int x, int y, UINT options, const RECT* rect, LPCSTR texte, UINT longueur,
                        const INT* avances) {
  Contexte_gdi* c = Dc_valide(dc);
  // The length is bounded while still unsigned, so the conversion to int below cannot turn
  // negative.
  if (!c || (longueur > 0 && !texte) || longueur > (1u << 20)) return FALSE;
  const int n = static_cast<int>(longueur);
  std::vector<int> av;
  // Reads one int per byte of text, so the caller's array must hold at least that many.
  if (avances && n > 0) av.assign(avances, avances + n);
  return Ecrire_texte_unicode(dc, x, y, options, rect, Texte_unicode(Fonte_du_dc(c), texte, n), av);
}

BOOL WINAPI TextOutA(HDC dc, int x, int y, LPCSTR texte, int longueur) {
  // Tested before the cast, which would turn -1 into 4294967295.
  if (longueur < 0) return FALSE;
  return ExtTextOutA(dc, x, y, 0, nullptr, texte, static_cast<UINT>(longueur), nullptr);
}

// Strips the prefixes, cuts the text into lines, converts and measures them, then either reports
// the size or draws line by line through Ecrire. It returns the height of all the lines, or 0 for
// an invalid DC or a null rectangle.
int WINAPI DrawTextA(HDC dc, LPCSTR texte, int longueur, LPRECT rect, UINT format) {
  Contexte_gdi* c = Dc_valide(dc);
  if (!c || !rect) return 0;
  const int n = Longueur(texte, longueur);
  Fonte_gdi* f = Fonte_du_dc(c);
  const QFontMetrics m(Police_de(f));
  const int hauteur_ligne = m.ascent() + m.descent();
  // The text without its '&' prefixes ("&&" is one '&').
  std::string brut;
  // "&File && Edit" becomes "File & Edit". A lone '&' at the end disappears.
  for (int i = 0; i < n; ++i) {
    if (!(format & DT_NOPREFIX) && texte[i] == '&') {
      if (i + 1 < n && texte[i + 1] == '&') brut += '&', ++i;
      continue;
    }
    brut += texte[i];
  }
  const int largeur_boite = rect->right - rect->left;
  std::vector<std::string> lignes;
  if (format & DT_SINGLELINE) {
    // Line breaks become spaces one for one, so a CR LF pair leaves two.
    for (char& ch : brut)
      if (ch == '\r' || ch == '\n') ch = ' ';
    lignes.push_back(brut);
  } else {
    std::string courante;
    auto largeur = [&](const std::string& s) {
      return m.horizontalAdvance(Texte_unicode(f, s.data(), static_cast<int>(s.size())));
    };
    // Runs one step past the end with an imaginary line feed, which flushes the last line. An
    // empty text therefore gives one empty line.
    for (size_t i = 0; i <= brut.size(); ++i) {
      const char ch = i < brut.size() ? brut[i] : '\n';
      if (ch == '\r') continue;
      if (ch == '\n') {
        lignes.push_back(courante);
        courante.clear();
        continue;
      }
      courante += ch;
      // Breaks at the last space, which is dropped. If "aaa bb" is the first to overflow, "aaa" is
      // stored and "bb" starts the next line. A word without a space before it stays whole, and a
      // leading space does not produce an empty line.
      if ((format & DT_WORDBREAK) && largeur(courante) > largeur_boite) {
        const size_t blanc = courante.rfind(' ');
        if (blanc != std::string::npos && blanc > 0) {
          lignes.push_back(courante.substr(0, blanc));
          courante = courante.substr(blanc + 1);
        }
      }
    }
  }
  int largeur_max = 0;
  std::vector<QString> textes;
  for (const std::string& l : lignes) {
    textes.push_back(Texte_unicode(f, l.data(), static_cast<int>(l.size())));
    largeur_max = std::max(largeur_max, m.horizontalAdvance(textes.back()));
  }
  const int hauteur = hauteur_ligne * static_cast<int>(lignes.size());
  // Only measures: the right and bottom edges are updated and nothing is drawn.
  if (format & DT_CALCRECT) {
    rect->right = rect->left + largeur_max;
    rect->bottom = rect->top + hauteur;
    return hauteur;
  }
  int y = rect->top;
  // Vertical placement applies to single-line text only. A line of 16 centred in a box of 30
  // starts 7 pixels down.
  if (format & DT_SINGLELINE) {
    if (format & DT_VCENTER) y = rect->top + (rect->bottom - rect->top - hauteur_ligne) / 2;
    else if (format & DT_BOTTOM) y = rect->bottom - hauteur_ligne;
  }
  const UINT options = (format & DT_NOCLIP) ? 0 : ETO_CLIPPED;
  for (const QString& s : textes) {
    const int l = m.horizontalAdvance(s);
    int x = rect->left;
    if (format & DT_CENTER) x = rect->left + (largeur_boite - l) / 2;
    else if (format & DT_RIGHT) x = rect->right - l;
    // The DC's own alignment is bypassed, as x and y are already the top left corner of the line.
    Ecrire(c, x, y, TA_LEFT | TA_TOP, s, {}, options, rect);
    y += hauteur_ligne;
  }
  return hauteur;
}
