// Enhanced and Windows metafiles: recording, the file's header, replay,
// refusal of damaged files, and reading by outside converters.
#include "application_qt.h"
#include "fichiers_gdi_temporaires.h"
#include "gdi/dc_surface.h"
#include "win_gdi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>

#include "test/outils_exterieurs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using kelm_essai::Temporaire;
using kelm_plateforme::Creer_dc_sur_image;
using kelm_plateforme::Liberer_dc_sur_image;

// Reads the whole file as raw bytes. A file that can't be opened gives an empty vector rather than
// an error, so callers check the size before they index.
std::vector<uint8_t> Lire(const std::string& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Copies four bytes in the host's byte order, which matches the little-endian files on a
// little-endian machine. memcpy allows an offset that is not aligned. The caller must make sure
// that p + 4 does not pass the end.
uint32_t U32(const std::vector<uint8_t>& o, size_t p) {
  uint32_t v;
  std::memcpy(&v, o.data() + p, 4);
  return v;
}

using kelm_plateforme::outils::Lancer_outil;
using kelm_plateforme::outils::Outil_present;

// The drawing of these tests: a red polyline by LineTo, a blue triangle, an
// ellipse, a green rectangle, text, and objects created and deleted on the way.
void Dessiner(HDC dc) {
  // The coordinates here are the source of the numbers expected throughout the tests: bounds,
  // sampled pixels, converter output. Change one and those must follow. The leftmost point is the
  // line's start at 10, the top and right come from the rectangle, the bottom from the filled
  // strip.
  HPEN rouge = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
  HGDIOBJ ancienne = SelectObject(dc, rouge);
  MoveToEx(dc, 10, 20, nullptr);
  LineTo(dc, 150, 20);
  LineTo(dc, 150, 80);
  HBRUSH bleu = CreateSolidBrush(RGB(0, 0, 255));
  HGDIOBJ ancien = SelectObject(dc, bleu);
  SetPolyFillMode(dc, WINDING);
  const POINT triangle[] = {{20, 40}, {60, 40}, {40, 90}};
  Polygon(dc, triangle, 3);
  Ellipse(dc, 100, 30, 140, 70);
  HBRUSH vert = CreateSolidBrush(RGB(0, 160, 0));
  SelectObject(dc, vert);
  SelectObject(dc, GetStockObject(BLACK_PEN));
  Rectangle(dc, 165, 5, 195, 25);
  const RECT r{70, 85, 90, 95};
  FillRect(dc, &r, vert);
  HFONT f = CreateFontA(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
  HGDIOBJ ancienne_fonte = SelectObject(dc, f);
  SetBkMode(dc, TRANSPARENT);
  TextOutA(dc, 160, 50, "Ab", 2);
  // The objects found at the start go back into the DC before the new ones are deleted, since GDI
  // objects must not be deleted while selected. The fill mode and background mode are not put
  // back.
  SelectObject(dc, ancienne_fonte);
  SelectObject(dc, ancien);
  SelectObject(dc, ancienne);
  DeleteObject(rouge);
  DeleteObject(bleu);
  DeleteObject(vert);
  DeleteObject(f);
}

// A white 200 x 100 image and a DC that draws into it. It serves as the reference device for
// recording and, in the replay test, as the expected picture. Pass it by reference: the DC is tied
// to this object's own image.
struct Reference {
  Reference() : image(200, 100, QImage::Format_RGB32) {
    kelm_plateforme::Assurer_application_qt();
    image.fill(0xffffffffu);
    dc = Creer_dc_sur_image(&image, {}, nullptr);
  }
  // The destructor's body runs before the members are destroyed, so the DC is released while its
  // image still exists.
  ~Reference() { Liberer_dc_sur_image(dc); }
  // The client rectangle in hundredths of millimetres, as the recorder asks.
  RECT Cadre() const {
    // Pixels become hundredths of a millimetre through the device's own size and resolution. On a
    // device 508 mm and 1920 pixels wide, 200 pixels give 200 * 508 * 100 / 1920, rounded to 5292.
    // Working in double keeps the fraction until lround.
    auto mm = [&](int v, int res, int taille) {
      return static_cast<LONG>(std::lround(double(v) * taille * 100 / res));
    };
    return {0, 0, mm(200, GetDeviceCaps(dc, HORZRES), GetDeviceCaps(dc, HORZSIZE)),
            mm(100, GetDeviceCaps(dc, VERTRES), GetDeviceCaps(dc, VERTSIZE))};
  }
  QImage image;
  HDC dc;
};

// Records the drawing into a temporary file and returns its path. The checks are EXPECT because
// ASSERT can't be used in a function that returns a value; the path comes back even when recording
// fails, and the caller's own checks then stop the test.
std::string Enregistrer(const std::string& nom, Reference& ref) {
  const std::string chemin = Temporaire(nom);
  const RECT cadre = ref.Cadre();
  HDC dc = CreateEnhMetaFileA(ref.dc, chemin.c_str(), &cadre, "kelm\0dessin\0\0");
  EXPECT_NE(dc, nullptr);
  if (!dc) return chemin;
  Dessiner(dc);
  HENHMETAFILE h = CloseEnhMetaFile(dc);
  EXPECT_NE(h, nullptr);
  // This releases the handle only; the file stays on disk for the callers to read.
  EXPECT_TRUE(DeleteEnhMetaFile(h));
  return chemin;
}

TEST(GdiEmf, Fichier_ecrit_a_un_entete_standard) {
  Reference ref;
  const std::vector<uint8_t> o = Lire(Enregistrer("entete.emf", ref));
  ASSERT_GE(o.size(), 108u);
  EXPECT_EQ(U32(o, 0), 1u);  // EMR_HEADER
  EXPECT_EQ(U32(o, 40), 0x464D4520u);  // " EMF"
  EXPECT_EQ(U32(o, 48), o.size());  // nBytes
  EXPECT_EQ(U32(o, 72), static_cast<uint32_t>(GetDeviceCaps(ref.dc, HORZRES)));
  EXPECT_EQ(U32(o, 80), static_cast<uint32_t>(GetDeviceCaps(ref.dc, HORZSIZE)));
  // Bounds: what was drawn, inclusive.
  EXPECT_EQ(static_cast<int32_t>(U32(o, 8)), 10);
  // The rectangle runs from 165,5 to 195,25 with its right and bottom edges excluded, so the top
  // is 5 and the right is 194. In the same way the strip that ends at 95 gives a bottom of 94.
  EXPECT_EQ(static_cast<int32_t>(U32(o, 12)), 5);
  EXPECT_EQ(static_cast<int32_t>(U32(o, 16)), 194);
  EXPECT_EQ(static_cast<int32_t>(U32(o, 20)), 94);
  // Frame as given, and the description after the header.
  EXPECT_EQ(static_cast<int32_t>(U32(o, 32)), ref.Cadre().right);
  // The count takes in the terminators: 4 + 1 for the first string, 6 + 1 for the second, and 1
  // for the closing zero.
  EXPECT_EQ(U32(o, 60), 13u);  // "kelm\0dessin\0\0" in UTF-16 characters
  // Records: walk them to the EOF, counting as the header says.
  size_t p = 0;
  uint32_t n = 0, dernier = 0;
  std::vector<uint32_t> types;
  // Each record starts with its type and its size in bytes, so eight bytes must remain before both
  // are read. The size leads to the next record.
  while (p + 8 <= o.size()) {
    dernier = U32(o, p);
    types.push_back(dernier);
    ++n;
    p += U32(o, p + 4);
  }
  // Ending exactly at the file's size shows that the record sizes cover the file with no gap or
  // overrun.
  EXPECT_EQ(p, o.size());
  EXPECT_EQ(dernier, 14u);
  EXPECT_EQ(U32(o, 52), n);
  // Each of these record types must occur at least once; neither their order nor their number is
  // checked.
  for (uint32_t attendu : {27u, 54u, 86u, 42u, 43u, 38u, 39u, 37u, 40u, 82u, 84u, 19u})
    EXPECT_NE(std::find(types.begin(), types.end(), attendu), types.end()) << attendu;
}

TEST(GdiEmf, Relecture_reproduit_le_dessin) {
  Reference ref;
  const std::string chemin = Enregistrer("relecture.emf", ref);
  Dessiner(ref.dc);  // the same drawing straight on the image
  HENHMETAFILE h = GetEnhMetaFileA(chemin.c_str());
  ASSERT_NE(h, nullptr);
  QImage image(200, 100, QImage::Format_RGB32);
  image.fill(0xffffffffu);
  HDC dc = Creer_dc_sur_image(&image, {}, nullptr);
  const RECT tout{0, 0, 200, 100};
  // The player starts from a new DC's state and gives the caller's back.
  SetROP2(dc, R2_XORPEN);
  SetPolyFillMode(dc, WINDING);
  // If the caller's XOR mode leaked into the replay, the red pen on white would give ff0000 xor
  // ffffff, that is 00ffff, and the pixel comparison below would fail.
  EXPECT_TRUE(PlayEnhMetaFile(dc, h, &tout));
  EXPECT_EQ(GetROP2(dc), R2_XORPEN);
  EXPECT_EQ(GetPolyFillMode(dc), WINDING);
  // Text aside (the player's default font differs), the pixels are the same.
  int differences = 0;
  // The text starts at x = 160, so columns 0 to 154 hold the lines, the triangle, the ellipse and
  // the strip but no glyph. The green rectangle, further right, is sampled separately.
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 155; ++x) differences += image.pixel(x, y) != ref.image.pixel(x, y);
  EXPECT_EQ(differences, 0);
  EXPECT_EQ(image.pixel(160, 10), ref.image.pixel(160, 10));
  EXPECT_EQ(image.pixel(170, 10) & 0xffffff, 0x00a000u);
  // Scaled into a rectangle twice as large, shifted.
  QImage grande(420, 220, QImage::Format_RGB32);
  grande.fill(0xffffffffu);
  HDC dc2 = Creer_dc_sur_image(&grande, {}, nullptr);
  const RECT double_taille{10, 10, 410, 210};
  EXPECT_TRUE(PlayEnhMetaFile(dc2, h, &double_taille));
  // The target is 400 x 200 for a 200 x 100 picture, so a point x,y lands at 10 + 2x, 10 + 2y. The
  // three samples are 80,20 on the horizontal line, 150,50 on the vertical one and 40,50 inside
  // the triangle.
  EXPECT_EQ(grande.pixel(10 + 2 * 80, 10 + 2 * 20) & 0xffffff, 0xff0000u);
  EXPECT_EQ(grande.pixel(10 + 2 * 150, 10 + 2 * 50) & 0xffffff, 0xff0000u);
  EXPECT_EQ(grande.pixel(10 + 2 * 40, 10 + 2 * 50) & 0xffffff, 0x0000ffu);
  Liberer_dc_sur_image(dc);
  Liberer_dc_sur_image(dc2);
  EXPECT_TRUE(DeleteEnhMetaFile(h));
  // The first delete must make the handle invalid, so a second one is refused.
  EXPECT_FALSE(DeleteEnhMetaFile(h));
}

TEST(GdiEmf, Records_inconnus_sont_sautes) {
  Reference ref;
  std::vector<uint8_t> o = Lire(Enregistrer("inconnu.emf", ref));
  ASSERT_GT(o.size(), 128u);
  // A record of an unknown type with a payload, before the EOF.
  const uint8_t inconnu[16] = {0x77, 0x77, 0, 0, 16, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8};
  // The closing EOF record takes the last 20 bytes, so the new record goes in just before it. Its
  // own size field says 16: eight bytes of type and size, then eight of payload.
  o.insert(o.end() - 20, inconnu, inconnu + 16);
  // The header's byte total and record count must follow the insertion, so that the unknown type
  // is the only unusual thing about the file.
  const uint32_t total = static_cast<uint32_t>(o.size()), n = U32(o, 52) + 1;
  std::memcpy(o.data() + 48, &total, 4);
  std::memcpy(o.data() + 52, &n, 4);
  HENHMETAFILE h = SetEnhMetaFileBits(static_cast<UINT>(o.size()), o.data());
  ASSERT_NE(h, nullptr);
  QImage image(200, 100, QImage::Format_RGB32);
  image.fill(0xffffffffu);
  HDC dc = Creer_dc_sur_image(&image, {}, nullptr);
  const RECT tout{0, 0, 200, 100};
  EXPECT_TRUE(PlayEnhMetaFile(dc, h, &tout));
  EXPECT_EQ(image.pixel(80, 20) & 0xffffff, 0xff0000u);
  Liberer_dc_sur_image(dc);
  DeleteEnhMetaFile(h);
}

TEST(GdiEmf, Fichiers_abimes_refuses_ou_rejoues_sans_danger) {
  kelm_plateforme::Assurer_application_qt();
  // Two stages of refusal are told apart: files that must not open at all, and files whose
  // structure loads but whose replay must return false.
  struct Cas {
    const char* fichier;
    bool ouvert;  // structure acceptable: the player then refuses the record
  };
  const Cas cas[] = {
      {"tronque.emf", false},        {"signature.emf", false},
      {"taille_nulle.emf", false},   {"taille_debordante.emf", false},
      {"sans_eof.emf", false},       {"entete_trop_long.emf", false},
      {"compte_polygone.emf", true}, {"indice_objet.emf", true},
      {"texte_debordant.emf", true}, {"avances_debordantes.emf", true},
      {"absent.emf", false},
  };
  QImage image(200, 100, QImage::Format_RGB32);
  HDC dc = Creer_dc_sur_image(&image, {}, nullptr);
  const RECT tout{0, 0, 200, 100};
  for (const Cas& c : cas) {
    const std::string chemin = std::string(KELM_TEST_DATA) + "/gdi/" + c.fichier;
    HENHMETAFILE h = GetEnhMetaFileA(chemin.c_str());
    // The file name is printed on failure because all the cases share this loop. The last case,
    // absent.emf, expects a null handle like the refused files.
    EXPECT_EQ(h != nullptr, c.ouvert) << c.fichier;
    if (!h) continue;
    image.fill(0xffffffffu);
    EXPECT_FALSE(PlayEnhMetaFile(dc, h, &tout)) << c.fichier;
    DeleteEnhMetaFile(h);
  }
  Liberer_dc_sur_image(dc);
}

TEST(GdiEmf, Toute_troncature_et_tout_octet_change_restent_sans_danger) {
  Reference ref;
  const std::vector<uint8_t> bon = Lire(Enregistrer("mutations.emf", ref));
  // With an empty recording both loops below would run zero times and the test would pass without
  // testing anything.
  ASSERT_FALSE(bon.empty());
  QImage image(50, 50, QImage::Format_RGB32);
  HDC dc = Creer_dc_sur_image(&image, {}, nullptr);
  const RECT r{0, 0, 50, 50};
  // Every proper prefix, from one byte up to one short of the whole, must be refused when loaded.
  for (size_t n = 1; n < bon.size(); ++n) EXPECT_EQ(SetEnhMetaFileBits(static_cast<UINT>(n), bon.data()), nullptr) << n;
  for (size_t i = 0; i < bon.size(); ++i) {
    // Each byte in turn becomes 00, ff, or itself with the top bit flipped; 0x14, for instance, is
    // also tried as 0x94. The result of the replay is not checked, since some changes, such as one
    // in a colour, still leave a playable file. What counts is that the loop gets to its end.
    for (uint8_t valeur : {uint8_t(0x00), uint8_t(0xff), uint8_t(bon[i] ^ 0x80)}) {
      std::vector<uint8_t> o = bon;
      o[i] = valeur;
      if (HENHMETAFILE h = SetEnhMetaFileBits(static_cast<UINT>(o.size()), o.data())) {
        PlayEnhMetaFile(dc, h, &r);
        DeleteEnhMetaFile(h);
      }
    }
  }
  Liberer_dc_sur_image(dc);
}

TEST(GdiEmf, Noms_de_fichier_sans_egard_a_la_casse) {
  Reference ref;
  const QString dossier = QString::fromStdString(Temporaire("Casse"));
  // Leftovers of an earlier run would upset the exact directory listing checked below.
  QDir(dossier).removeRecursively();
  ASSERT_TRUE(QDir().mkpath(dossier));
  const std::string minuscules = dossier.toStdString() + "/dessin.emf";
  // Creates an empty file; the temporary QFile closes it at the end of the statement.
  ASSERT_TRUE(QFile(QString::fromStdString(minuscules)).open(QIODevice::WriteOnly));
  // A Windows-style name in other case replaces the existing file.
  std::string windows = dossier.toUpper().toStdString() + "\\DESSIN.EMF";
  std::replace(windows.begin(), windows.end(), '/', '\\');
  HDC dc = CreateEnhMetaFileA(ref.dc, windows.c_str(), nullptr, nullptr);
  ASSERT_NE(dc, nullptr);
  MoveToEx(dc, 0, 0, nullptr);
  LineTo(dc, 5, 5);
  HENHMETAFILE h = CloseEnhMetaFile(dc);
  ASSERT_NE(h, nullptr);
  DeleteEnhMetaFile(h);
  // One entry, still in lower case, shows that no second file was made beside it. As the file
  // began empty, its size then shows that the recording went into it.
  EXPECT_EQ(QDir(dossier).entryList(QDir::Files), QStringList{"dessin.emf"});
  EXPECT_GT(QFileInfo(QString::fromStdString(minuscules)).size(), 100);
  // Reading must find the file through the same upper-case, backslashed name as writing did.
  h = GetEnhMetaFileA(windows.c_str());
  EXPECT_NE(h, nullptr);
  DeleteEnhMetaFile(h);
  QDir(dossier).removeRecursively();
}

TEST(GdiEmf, Convertisseur_exterieur_lit_les_traits_ou_ils_sont) {
  if (!Outil_present("emf2svg-conv")) GTEST_SKIP() << "emf2svg-conv absent (Debian package emf2svg)";
  Reference ref;
  const std::string chemin = Enregistrer("exterieur.emf", ref);
  const std::string svg = Temporaire("exterieur.svg");
  const auto r = Lancer_outil({"emf2svg-conv", "-i", chemin, "-o", svg});
  ASSERT_EQ(r.code, 0) << r.sortie;
  const std::vector<uint8_t> o = Lire(svg);
  const std::string texte(o.begin(), o.end());
  // Each LineTo is expected as its own path segment that starts where the previous one ended. The
  // coordinates must come out unscaled, in the pixels of the drawing.
  EXPECT_NE(texte.find("M 10.0000,20.0000 L 150.0000,20.0000"), std::string::npos) << texte;
  EXPECT_NE(texte.find("M 150.0000,20.0000 L 150.0000,80.0000"), std::string::npos);
  EXPECT_NE(texte.find("M 20.0000,40.0000 L 60.0000,40.0000 L 40.0000,90.0000 Z"), std::string::npos);
  // The ellipse's box runs from 100,30 to 140,70, which gives the centre 120,50 and a radius of
  // 20.
  EXPECT_NE(texte.find("cx=\"120.0000\" cy=\"50.0000\" rx=\"20.0000\""), std::string::npos);
  EXPECT_NE(texte.find("Ab"), std::string::npos);
}

// The Windows metafile of the same drawing, through the calls of the export.
std::string Ecrire_wmf(const std::string& nom, Reference& ref) {
  // The path runs from the recorded EMF through its conversion to WMF bits and a metafile handle
  // to a copy on disk, whose path is returned.
  const std::string emf = Enregistrer(nom + ".emf", ref);
  HENHMETAFILE h = GetEnhMetaFileA(emf.c_str());
  EXPECT_NE(h, nullptr);
  // The first call, without a buffer, only asks for the size; the second must fill exactly that
  // many bytes. The bits must exceed 18 bytes, the length of the header alone.
  const UINT n = GetWinMetaFileBits(h, 0, nullptr, MM_TEXT, ref.dc);
  EXPECT_GT(n, 18u);
  std::vector<BYTE> octets(n);
  EXPECT_EQ(GetWinMetaFileBits(h, n, octets.data(), MM_TEXT, ref.dc), n);
  HMETAFILE w = SetMetaFileBitsEx(n, octets.data());
  EXPECT_NE(w, nullptr);
  const std::string chemin = Temporaire(nom + ".wmf");
  HMETAFILE copie = CopyMetaFileA(w, chemin.c_str());
  EXPECT_NE(copie, nullptr);
  // The copy has a handle of its own, so both are deleted. The file on disk remains, and a second
  // delete of the same handle must fail.
  EXPECT_TRUE(DeleteMetaFile(copie));
  EXPECT_TRUE(DeleteMetaFile(w));
  EXPECT_FALSE(DeleteMetaFile(w));
  DeleteEnhMetaFile(h);
  return chemin;
}

TEST(GdiWmf, Fichier_a_entete_placable_et_metaheader) {
  Reference ref;
  const std::vector<uint8_t> o = Lire(Ecrire_wmf("entete", ref));
  ASSERT_GT(o.size(), 40u);
  EXPECT_EQ(U32(o, 0), 0x9AC6CDD7u);
  uint16_t somme = 0;
  // The checksum is the XOR of the first ten 16-bit words, low byte first, and is stored in the
  // eleventh, at bytes 20 and 21. The placeable header therefore takes 22 bytes, and the offsets
  // below count from there.
  for (int i = 0; i < 10; ++i) somme ^= static_cast<uint16_t>(o[2 * i] | (o[2 * i + 1] << 8));
  EXPECT_EQ(somme, static_cast<uint16_t>(o[20] | (o[21] << 8)));
  EXPECT_EQ(o[22], 1);  // memory metafile
  EXPECT_EQ(o[24], 9);  // header words
  EXPECT_EQ(U32(o, 22 + 6) * 2, o.size() - 22);  // size in words
  EXPECT_EQ(o[o.size() - 2] | (o[o.size() - 1] << 8), 0);  // META_EOF
  // Damaged WMF bits are refused.
  const std::vector<uint8_t> bits(o.begin() + 22, o.end());
  for (size_t n : {size_t(10), bits.size() / 2, bits.size() - 2})
    EXPECT_EQ(SetMetaFileBitsEx(static_cast<UINT>(n), bits.data()), nullptr) << n;
}

TEST(GdiWmf, Coordonnees_hors_16_bits_sont_coupees) {
  Reference ref;
  // With no file name the metafile is kept in memory, and with no frame the recorder is left to
  // determine it.
  HDC dc = CreateEnhMetaFileA(ref.dc, nullptr, nullptr, nullptr);
  ASSERT_NE(dc, nullptr);
  MoveToEx(dc, 0, 10, nullptr);
  LineTo(dc, 1000000, 10);
  const POINT loin[] = {{-100000, 50}, {50, 50}, {50, 100000}};
  Polygon(dc, loin, 3);
  HENHMETAFILE h = CloseEnhMetaFile(dc);
  ASSERT_NE(h, nullptr);
  const UINT n = GetWinMetaFileBits(h, 0, nullptr, MM_TEXT, ref.dc);
  std::vector<BYTE> o(n);
  GetWinMetaFileBits(h, n, o.data(), MM_TEXT, ref.dc);
  // Find the LINETO: its end is clipped to the 16-bit range, not wrapped.
  bool vu_ligne = false, vu_polygone = false;
  // Records follow the 18-byte header. Each has a 32-bit size in 16-bit words, a 16-bit function
  // number, then its parameters; six bytes must remain to read the first two.
  for (size_t p = 18; p + 6 <= o.size();) {
    const uint32_t mots = U32(std::vector<uint8_t>(o.begin(), o.end()), p);
    const int fonction = o[p + 4] | (o[p + 5] << 8);
    // Reads parameter word k as a signed 16-bit value, counted from just after the function
    // number.
    auto mot = [&](size_t k) { return static_cast<int16_t>(o[p + 6 + 2 * k] | (o[p + 7 + 2 * k] << 8)); };
    if (fonction == 0x0213) {
      vu_ligne = true;
      // A line's end is stored with y first, then x. Wrapped to 16 bits, 1000000 would read 16960
      // instead of 32767.
      EXPECT_EQ(mot(0), 10);
      EXPECT_EQ(mot(1), 32767);
    }
    if (fonction == 0x0324) {
      vu_polygone = true;
      // The first word is the number of points, followed by x,y pairs. A y of 100000 wrapped to 16
      // bits would read -31072, which the check for negative values catches.
      for (int k = 0; k < mot(0); ++k) {
        EXPECT_GE(mot(1 + 2 * k), -32768);
        EXPECT_GE(mot(2 + 2 * k), 0);
      }
    }
    // Size and function already take three words, so a smaller size can't be a record; a zero
    // would also keep the loop in place for ever.
    if (mots < 3) break;
    p += mots * 2;
  }
  EXPECT_TRUE(vu_ligne);
  EXPECT_TRUE(vu_polygone);
  DeleteEnhMetaFile(h);
}

TEST(GdiWmf, Convertisseur_exterieur_lit_les_traits) {
  if (!Outil_present("wmf2svg")) GTEST_SKIP() << "wmf2svg absent (Debian package libwmf-bin)";
  Reference ref;
  const std::string chemin = Ecrire_wmf("exterieur", ref);
  const std::string svg = Temporaire("exterieur_wmf.svg");
  const auto r = Lancer_outil({"wmf2svg", "-o", svg, chemin});
  ASSERT_EQ(r.code, 0) << r.sortie;
  const std::vector<uint8_t> o = Lire(svg);
  const std::string texte(o.begin(), o.end());
  ASSERT_FALSE(texte.empty());
  // Lines in picture coordinates (origin at the bounds, scaled to the SVG):
  // the first horizontal and 140 long, the second vertical and 60 long.
  const QRegularExpression ligne(
      R"re(<line x1="([-0-9.]+)" y1="([-0-9.]+)" x2="([-0-9.]+)" y2="([-0-9.]+)"[^>]*stroke:red)re");
  // Matches come in the order of the text, so the first line is the one drawn first. Only lines
  // with a red stroke count, which leaves out any other line in the SVG.
  auto it = ligne.globalMatch(QString::fromStdString(texte));
  std::vector<std::array<double, 4>> lignes;
  while (it.hasNext()) {
    const auto m = it.next();
    lignes.push_back(
        {m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(), m.captured(4).toDouble()});
  }
  ASSERT_EQ(lignes.size(), 2u) << texte;
  EXPECT_NEAR(lignes[0][1], lignes[0][3], 0.01);
  EXPECT_NEAR(lignes[1][0], lignes[1][2], 0.01);
  // The second line must start at the x where the first one ends.
  EXPECT_NEAR(lignes[0][2], lignes[1][0], 0.01);
  // The ratio of the lengths doesn't depend on the converter's scale as long as both axes share
  // it: 150 - 10 = 140 across and 80 - 20 = 60 down, about 2.33.
  const double rapport = (lignes[0][2] - lignes[0][0]) / (lignes[1][3] - lignes[1][1]);
  EXPECT_NEAR(rapport, 140.0 / 60.0, 0.05);
  EXPECT_NE(texte.find("<polygon"), std::string::npos);
  EXPECT_NE(texte.find("<ellipse"), std::string::npos);
  EXPECT_NE(texte.find(">Ab<"), std::string::npos);
}

}  // namespace
