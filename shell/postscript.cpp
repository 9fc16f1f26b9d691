// The PostScript writer.

#include "shell/postscript.h"

#include "foundation/geometrie_plane.h"
#include "foundation/textes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Glyph names of the Windows ANSI characters 128 to 255, so that a level 1
// interpreter, which has no such vector built in, prints them.
constexpr const char* noms_glyphes[128] = {"Euro",
                                           ".notdef",
                                           "quotesinglbase",
                                           "florin",
                                           "quotedblbase",
                                           "ellipsis",
                                           "dagger",
                                           "daggerdbl",
                                           "circumflex",
                                           "perthousand",
                                           "Scaron",
                                           "guilsinglleft",
                                           "OE",
                                           ".notdef",
                                           "Zcaron",
                                           ".notdef",
                                           ".notdef",
                                           "quoteleft",
                                           "quoteright",
                                           "quotedblleft",
                                           "quotedblright",
                                           "bullet",
                                           "endash",
                                           "emdash",
                                           "tilde",
                                           "trademark",
                                           "scaron",
                                           "guilsinglright",
                                           "oe",
                                           ".notdef",
                                           "zcaron",
                                           "Ydieresis",
                                           "space",
                                           "exclamdown",
                                           "cent",
                                           "sterling",
                                           "currency",
                                           "yen",
                                           "brokenbar",
                                           "section",
                                           "dieresis",
                                           "copyright",
                                           "ordfeminine",
                                           "guillemotleft",
                                           "logicalnot",
                                           "hyphen",
                                           "registered",
                                           "macron",
                                           "degree",
                                           "plusminus",
                                           "twosuperior",
                                           "threesuperior",
                                           "acute",
                                           "mu",
                                           "paragraph",
                                           "periodcentered",
                                           "cedilla",
                                           "onesuperior",
                                           "ordmasculine",
                                           "guillemotright",
                                           "onequarter",
                                           "onehalf",
                                           "threequarters",
                                           "questiondown",
                                           "Agrave",
                                           "Aacute",
                                           "Acircumflex",
                                           "Atilde",
                                           "Adieresis",
                                           "Aring",
                                           "AE",
                                           "Ccedilla",
                                           "Egrave",
                                           "Eacute",
                                           "Ecircumflex",
                                           "Edieresis",
                                           "Igrave",
                                           "Iacute",
                                           "Icircumflex",
                                           "Idieresis",
                                           "Eth",
                                           "Ntilde",
                                           "Ograve",
                                           "Oacute",
                                           "Ocircumflex",
                                           "Otilde",
                                           "Odieresis",
                                           "multiply",
                                           "Oslash",
                                           "Ugrave",
                                           "Uacute",
                                           "Ucircumflex",
                                           "Udieresis",
                                           "Yacute",
                                           "Thorn",
                                           "germandbls",
                                           "agrave",
                                           "aacute",
                                           "acircumflex",
                                           "atilde",
                                           "adieresis",
                                           "aring",
                                           "ae",
                                           "ccedilla",
                                           "egrave",
                                           "eacute",
                                           "ecircumflex",
                                           "edieresis",
                                           "igrave",
                                           "iacute",
                                           "icircumflex",
                                           "idieresis",
                                           "eth",
                                           "ntilde",
                                           "ograve",
                                           "oacute",
                                           "ocircumflex",
                                           "otilde",
                                           "odieresis",
                                           "divide",
                                           "oslash",
                                           "ugrave",
                                           "uacute",
                                           "ucircumflex",
                                           "udieresis",
                                           "yacute",
                                           "thorn",
                                           "ydieresis"};

// The seven accented letters of French texts are written bare, as they
// always were; 0 for any other byte.
char Lettre_sans_accent(unsigned char c) {
  // These bytes are à, â, ç, è, é, ê and ù. An accented capital or an î (0xEE) reaches the
  // default: the 0 reads as false in Texte_protege, which then writes the byte as an octal escape.
  switch (c) {
    case 0xE0:
    case 0xE2: return 'a';
    case 0xE7: return 'c';
    case 0xE8:
    case 0xE9:
    case 0xEA: return 'e';
    case 0xF9: return 'u';
    default: return 0;
  }
}

}  // namespace

// The callers join these results with blanks into operand lists. Two decimals fix the resolution
// of the file at a hundredth of a point.
std::string TPostscript::Nombre(double valeur) { return Format_reel_compact(10, 2, valeur); }

// Turns a world point into two page operands. It depends on the scale and offsets that Entete
// computes: before that call the scale is 0 and any finite point lands on 18 18.
void TPostscript::Coordonnees(double x, double y, std::string& sx, std::string& sy) const {
  sx = Nombre(page_x(x));
  sy = Nombre(page_y(y));
}

// Writes a moveto. Segment uses it to begin its path, Texte to place the origin of the string that
// the following show prints.
void TPostscript::Point(double x, double y) {
  std::string sx, sy;
  Coordonnees(x, y, sx, sy);
  Ligne(sx + " " + sy + " M");
}

// A point is 0.3527 mm and the page unit is the point: 0.5 mm is written 1.42, 0.2 mm 0.57 and
// 0.08 mm 0.23. The width class is recorded by Style, not here, so a direct call leaves that
// memory unchanged.
void TPostscript::Epaisseur(double mm) { Ligne(Nombre(mm / 0.3527) + " sl"); }

// Keeps the pen of the file in step with the code while writing as little as possible. The last
// digit alone counts, the colour in the tens being dropped: 154 and 4 give the same pen. The
// second modulo brings a negative code back into 0 to 9, so -3 gives 7.
void TPostscript::Style(std::int32_t code) {
  const auto s = static_cast<std::uint8_t>(((code % 10) + 10) % 10);
  if (s == style_courant) return;
  std::uint8_t classe = classe_epaisseur;
  double mm = 0;
  // Three width classes serve five styles. A digit outside 1, 2, 3, 4 and 6 keeps the class in
  // force, and also the dashes, since no setdash below matches it.
  if (s == 4 || s == 6) classe = 3, mm = 0.5;
  else if (s == 2 || s == 3) classe = 2, mm = 0.08;
  else if (s == 1) classe = 1, mm = 0.2;
  // Comparing classes rather than styles spares a line when the width is shared: going from 2 to 3
  // or from 4 to 6 writes the new dashes alone.
  if (classe != classe_epaisseur) {
    classe_epaisseur = classe;
    Epaisseur(mm);
  }
  style_courant = s;
  // Lengths are in points, so the dashes do not follow the drawing's scale. A gap of 0 makes a
  // continuous line. The number after the bracket is the distance already run in the pattern: 3 in
  // [3 3] begins with a gap, 3 in [18 3 3 3] begins with 15 points of dash.
  if (s == 1 || s == 4) Ligne("[10 0] 0 sd");
  else if (s == 2 || s == 6) Ligne("[3 3] 3 sd");
  else if (s == 3) Ligne("[18 3 3 3] 3 sd");
}

// The limit of 80 applies to the escaped text, so the number of characters kept depends on their
// kind: twenty octal escapes of four characters fill it. After 79 plain letters a parenthesis
// needs two places, 81 in total, and the text stops at 79.
std::string TPostscript::Texte_protege(const std::string& texte) {
  std::string r;
  for (const char brut : Couper(texte, 80)) {
    const auto c = static_cast<unsigned char>(brut);
    std::string morceau;
    // These three have a meaning inside a PostScript string: an unescaped parenthesis would change
    // the nesting and a backslash would open an escape.
    if (c == '(' || c == ')' || c == '\\') {
      morceau = {'\\', brut};
    } else if (const char nue = Lettre_sans_accent(c)) {
      morceau = nue;
    } else if (c < 32 || c > 126) {
      // A backslash, three digits and the final zero take the five bytes. The digits are padded to
      // three so that a digit following in the text is not read as part of the escape. É (0xC9)
      // becomes \311, which the encoding built by Entete maps to its glyph.
      char octal[5];
      std::snprintf(octal, sizeof octal, "\\%03o", c);
      morceau = octal;
    } else {
      morceau = brut;
    }
    // An escape is never split: a lone backslash would swallow the closing
    // parenthesis.
    if (r.size() + morceau.size() > 80) break;
    r += morceau;
  }
  return r;
}

// The width is stored before the translation starts because Entete divides it by the width of the
// frame to get the scale. The result is that of Traduire.
bool TPostscript::Convertir(std::int32_t largeur_cm, const std::string& journal, const std::string& sortie) {
  largeur_imprimee = largeur_cm;
  return Traduire(journal, sortie);
}

// The %! line has to be the first of the file. The header comments begun here go on in Entete down
// to %%EndComments, so no PostScript operator may be written between the two.
void TPostscript::Debut() {
  Ligne("%!PS-Adobe-3.0 EPSF-3.0");
  Ligne("%%Creator: KELM Calcul des structures");
}

// Fixes the transformation that the other methods rely on, then writes the bounding box, the short
// operators, the font and the page clip. It has to run before anything is drawn.
void TPostscript::Entete(double xmin, double ymin, double xmax, double ymax) {
  // 0.03527 is the point in centimetres. A frame 10 units wide printed on 17 cm gives 1.7 /
  // 0.03527, about 48.2 points per unit. The offsets bring the lower left corner of the frame to
  // 18 18, and the box then ends near 500 in x.
  scale = (largeur_imprimee / (xmax - xmin)) / 0.03527;
  x_offset = -xmin;
  y_offset = -ymin;
  const double X1 = page_x(xmin), Y1 = page_y(ymin), X2 = page_x(xmax), Y2 = page_y(ymax);
  // Importers want the box in whole points, enclosing the drawing.
  // A frame far too small for its width would give a box beyond any integer.
  const auto entier = [](double v) {
    // Converting a NaN or a value outside the integer's range is undefined. The finiteness test
    // comes first because clamp lets a NaN through; such a value is written 0.
    return std::to_string(static_cast<long long>(std::clamp(std::isfinite(v) ? v : 0.0, -1e15, 1e15)));
  };
  // The lower corner is rounded down and the upper one up, so that the whole-point box never cuts
  // into the exact one that follows.
  Ligne("%%BoundingBox: " + entier(std::floor(X1)) + " " + entier(std::floor(Y1)) + " " + entier(std::ceil(X2)) + " " +
        entier(std::ceil(Y2)));
  Ligne("%%HiResBoundingBox: " + Nombre(X1) + " " + Nombre(Y1) + " " + Nombre(X2) + " " + Nombre(Y2));
  Ligne("%%LanguageLevel: 1");
  Ligne("%%EndComments");
  cadre_vu = true;
  // bd comes first since the following definitions use it. The drawing methods write these short
  // names, so renaming one here means changing them too. Cap 0 ends a line flat at its end point,
  // join 1 rounds the corners.
  for (const char* l : {"/bd {bind def} bind def", "/N {newpath} bd", "/M {moveto} bd", "/L {lineto} bd",
                        "/S {stroke} bd", "/A {arc} bd", "/sd {setdash} bd", "/sl {setlinewidth} bd", "/sh {show} bd",
                        "/gs {gsave} bd", "/gr {grestore} bd", "0 setlinecap", "1 setlinejoin"}) {
    Ligne(l);
  }
  // Helvetica re-encoded for the Windows character set.
  Ligne("/KE StandardEncoding 256 array copy def");
  // StandardEncoding has curly quotes at 39 and 96, where the Windows character set has the
  // straight quote and the grave accent.
  Ligne("KE 39 /quotesingle put KE 96 /grave put");
  std::string noms = "KE 128 [";
  for (std::size_t i = 0; i < 128; ++i) {
    std::string nom = std::string("/") + noms_glyphes[i];
    // The array is spread over lines of at most 78 characters; a line break counts as a blank in
    // PostScript. The 1 is the blank before the name. The 128 names replace the entries from code
    // 128 on.
    if (noms.size() + nom.size() + 1 > 78) {
      Ligne(noms);
      noms.clear();
    }
    noms += (noms.empty() ? "" : " ") + nom;
  }
  Ligne(noms + "] putinterval");
  // A font is changed by copying its dictionary. FID is left out of the copy because definefont
  // puts its own there; the copy then takes KE as its encoding.
  Ligne("/Helvetica findfont dup length dict begin");
  Ligne("{1 index /FID ne {def} {pop pop} ifelse} forall");
  Ligne("/Encoding KE def currentdict end /Helvetica-KE exch definefont pop");
  // Segments are journalled with their ends unclipped: the page keeps to the
  // box it declares.
  Chemin_rectangle(xmin, ymin, xmax, ymax);
  // clip leaves its path current, hence the N that drops it. This clip is set outside any gsave,
  // so the restores written by Limiter and Fin do not lift it.
  Ligne("clip N");
  // Nothing has been written about the pen yet, so this call sends the 0.2 mm width and the
  // continuous line, a known state for what follows.
  Style(101);
}

// Leaves a closed path and paints nothing; Entete and Limiter turn it into a clip. The two points
// are opposite corners, in any order.
void TPostscript::Chemin_rectangle(double x1, double y1, double x2, double y2) {
  std::string ax, ay, bx, by;
  Coordonnees(x1, y1, ax, ay);
  Coordonnees(x2, y2, bx, by);
  Ligne("N " + ax + " " + ay + " M " + bx + " " + ay + " L " + bx + " " + by + " L " + ax + " " + by + " L closepath");
}

// Each segment is a path of its own, stroked at once, so its dashes start afresh at its first
// point.
void TPostscript::Segment(std::int32_t code, double x1, double y1, double x2, double y2) {
  Style(code);
  Ligne("N");
  Point(x1, y1);
  std::string sx, sy;
  Coordonnees(x2, y2, sx, sy);
  Ligne(sx + " " + sy + " L");
  Ligne("S");
}

// The radius is the distance from the centre to a point of the circle, multiplied by the scale
// without the offsets: (0, 0) and (3, 4) give 5 times the scale.
void TPostscript::Cercle(std::int32_t code, double xc, double yc, double xp, double yp) {
  Style(code);
  std::string sx, sy;
  Coordonnees(xc, yc, sx, sy);
  Ligne("N");
  Ligne(sx + " " + sy + " " + Nombre(Distance(xc, yc, xp, yp) * scale) + " 0 360 arc");
  Ligne("S");
}

// The operator turns counterclockwise from the first angle to the second, through 0 if need be:
// 350 to 10 sweeps 20 degrees. The scale is the same on both axes, so world angles hold on the
// page. The radius comes from the first end; the second gives a direction only.
void TPostscript::Arc(std::int32_t code, double xc, double yc, double x1, double y1, double x2, double y2) {
  Style(code);
  std::string sx, sy;
  Coordonnees(xc, yc, sx, sy);
  const double a1 = Degres(Angle_polaire(x1 - xc, y1 - yc));
  const double a2 = Degres(Angle_polaire(x2 - xc, y2 - yc));
  Ligne("N");
  Ligne(sx + " " + sy + " " + Nombre(Distance(xc, yc, x1, y1) * scale) + " " + Nombre(a1) + " " + Nombre(a2) + " A");
  Ligne("S");
}

void TPostscript::Texte(std::int32_t code, const std::string& texte, double x, double y, double angle, double hauteur,
                        double largeur) {
  Style(code);
  // findfont and scalefont are written only when the size has changed. The remembered sizes start
  // at 0, and Limiter puts them back to 0, so the next text of ordinary size selects the font
  // again.
  if (std::fabs(hauteur - derniere_hauteur_texte) > 1e-5 || std::fabs(largeur - derniere_largeur_texte) > 1e-5) {
    derniere_hauteur_texte = hauteur;
    derniere_largeur_texte = largeur;
    Ligne("/Helvetica-KE findfont");
    // Twice the character width, on paper.
    Ligne(Nombre(2 * largeur * scale) + " scalefont");
    Ligne("setfont");
  }
  // The point is set before the rotation, while the axes are still those of the page. A rotate
  // leaves the current point where it is on paper, so the text turns about its origin. The gs and
  // gr pair then gives back the straight axes.
  Point(x, y);
  const bool tourne = std::fabs(angle) > 1e-5;
  if (tourne) {
    Ligne("gs");
    Ligne(Nombre(Degres(angle)) + " rotate");
  }
  Ligne("(" + Texte_protege(texte) + ") sh");
  if (tourne) Ligne("gr");
}

// A clip can only shrink within one graphics state. The former one is therefore restored before a
// new one is opened, which replaces it instead of intersecting it, and at most one clip save is
// open at a time.
void TPostscript::Limiter(double x1, double y1, double x2, double y2) {
  if (limite_ouverte) Ligne("gr");
  Ligne("gs");
  limite_ouverte = true;
  Chemin_rectangle(x1, y1, x2, y2);
  Ligne("clip N");
  // The restore took back the pen and the font of the former clip: both are
  // written again when next needed.
  const std::uint8_t style = style_courant;
  // With these memories at 0, Style no longer takes its early return for an unchanged style: a
  // style 4 in force gets its 1.42 width and its dashes written again inside the new gsave.
  style_courant = 0;
  classe_epaisseur = 0;
  derniere_hauteur_texte = derniere_largeur_texte = 0;
  Style(style);
}

// Closes the last clip so that saves and restores balance before the page is shown.
void TPostscript::Fin() {
  if (limite_ouverte) Ligne("gr");
  Ligne("showpage");
  Ligne("%%EOF");
}
