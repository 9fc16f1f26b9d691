// Printing the drawing: the page mapping of the printer window, and the
// print command to a PDF page read back with pdftoppm.

#include "fenetre_principale_essai.h"
#include "shell/fenetre_imprimante.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// A picture and the box of its inked (not near-white) pixels.
struct Image {
  int largeur = 0, hauteur = 0;
  std::vector<unsigned char> rgb;
  int gauche = 1 << 30, haut = 1 << 30, droite = -1, bas = -1;
  int colores = 0;  // inked pixels far from grey

  void Mesurer() {
    for (int y = 0; y < hauteur; ++y) {
      for (int x = 0; x < largeur; ++x) {
        const unsigned char* p = &rgb[3 * (static_cast<std::size_t>(y) * largeur + x)];
        if (std::min({p[0], p[1], p[2]}) > 200) continue;
        gauche = std::min(gauche, x);
        droite = std::max(droite, x);
        haut = std::min(haut, y);
        bas = std::max(bas, y);
        if (std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]}) > 80) ++colores;
      }
    }
  }
  bool Encre() const { return droite >= 0; }
  double Centre_x() const { return (gauche + droite) / 2.0; }
  double Centre_y() const { return (haut + bas) / 2.0; }
  const unsigned char* Pixel(int x, int y) const { return &rgb[3 * (static_cast<std::size_t>(y) * largeur + x)]; }
};

// The first page of a PDF through pdftoppm, at 30 pixels per inch.
bool Lire_pdf(const fs::path& pdf, Image& image) {
  const std::string sortie = (pdf.parent_path() / "page").string();
  std::vector<std::string> mots = {"pdftoppm", "-r", "30", "-f", "1", "-singlefile", pdf.string(), sortie};
  std::vector<char*> argv;
  for (auto& m : mots) argv.push_back(m.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, "pdftoppm", nullptr, nullptr, argv.data(), environ) != 0) return false;
  int statut = 0;
  waitpid(pid, &statut, 0);
  if (!WIFEXITED(statut) || WEXITSTATUS(statut) != 0) return false;
  std::ifstream f(sortie + ".ppm", std::ios::binary);
  std::string magie;
  int maximum = 0;
  f >> magie >> image.largeur >> image.hauteur >> maximum;
  f.get();
  if (magie != "P6" || maximum != 255) return false;
  image.rgb.resize(3u * image.largeur * image.hauteur);
  f.read(reinterpret_cast<char*>(image.rgb.data()), static_cast<std::streamsize>(image.rgb.size()));
  image.Mesurer();
  return static_cast<bool>(f);
}

class Impression : public Fenetre_principale_essai {
 protected:
  void SetUp() override {
    pdf = fs::path(dossier.chemin()) / "impression.pdf";
    setenv("KELM_FICHIER_PDF", pdf.c_str(), 1);
    Fenetre_principale_essai::SetUp();
  }
  void TearDown() override {
    Fenetre_principale_essai::TearDown();
    unsetenv("KELM_FICHIER_PDF");
  }
  fs::path pdf;
};

TEST_F(Impression, Page_portrait_centree_et_tournee) {
  struct Cas {
    bool couleur;
  } cas[] = {{true}, {false}};
  for (const auto& c : cas) {
    Principale_essai* f = Creer();
    f->Dessin->Cadrer(0, 0, 100, 50);
    fs::remove(pdf);
    kelm_test::Attendre_dialogue(
        "", {kelm_test::Cocher(100, c.couleur ? 1 : 0), kelm_test::Mettre_texte(200, "10"), kelm_test::Appuyer(IDOK)});
    kelm_test::Attendre_impression(IDOK);
    f->Imprimer_dessin();
    f->Liberer();
    fenetre = nullptr;

    Image page;
    ASSERT_TRUE(Lire_pdf(pdf, page)) << c.couleur;
    ASSERT_GT(page.hauteur, page.largeur);
    ASSERT_TRUE(page.Encre());
    EXPECT_NEAR(page.Centre_x(), page.largeur / 2.0, 0.02 * page.largeur) << c.couleur;
    EXPECT_NEAR(page.Centre_y(), page.hauteur / 2.0, 0.02 * page.hauteur) << c.couleur;
    // 10 cm along the drawing's x axis, which runs down the page.
    const double pixels_par_cm = 30 / 2.54;
    EXPECT_NEAR(page.bas - page.haut, 10 * pixels_par_cm, 3) << c.couleur;
    EXPECT_NEAR(page.droite - page.gauche, 5 * pixels_par_cm, 3) << c.couleur;
    // The white fill prints black; the red frame only in colour.
    const unsigned char* milieu = page.Pixel(static_cast<int>(page.Centre_x()), static_cast<int>(page.Centre_y()));
    EXPECT_LT(std::max({milieu[0], milieu[1], milieu[2]}), 60) << c.couleur;
    EXPECT_EQ(page.colores > 0, c.couleur);
  }
}

TEST_F(Impression, Page_pas_plus_haute_que_large_centree_sans_tourner) {
  // A device not higher than wide (the screen's, on a memory bitmap) is
  // printed unturned.
  HDC ecran = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(ecran);
  const int l = GetDeviceCaps(dc, HORZRES), h = GetDeviceCaps(dc, VERTRES);
  ASSERT_GE(GetDeviceCaps(dc, HORZSIZE), GetDeviceCaps(dc, VERTSIZE));
  HBITMAP image = CreateCompatibleBitmap(ecran, l, h);
  ReleaseDC(nullptr, ecran);
  HGDIOBJ ancienne = SelectObject(dc, image);
  RECT tout{0, 0, l, h};
  FillRect(dc, &tout, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  {
    auto* p = new TFenetre_imprimante("", dc, true, 100);
    p->Zone(dc, 0, -10, 100, 60);
    EXPECT_FALSE(p->Tourne);
    const double xs[4] = {0, 100, 100, 0}, ys[4] = {0, 0, 50, 50};
    p->Polygone_plein(dc, 15, 15, 4, xs, ys);
    int gauche = l, droite = -1, haut = h, bas = -1;
    for (int y = 0; y < h; y += 2) {
      for (int x = 0; x < l; x += 2) {
        if (GetPixel(dc, x, y) != RGB(0, 0, 0)) continue;
        gauche = std::min(gauche, x), droite = std::max(droite, x);
        haut = std::min(haut, y), bas = std::max(bas, y);
      }
    }
    // 100 mm wide at the device's pixels per millimetre, centred.
    const double par_mm = static_cast<double>(l) / GetDeviceCaps(dc, HORZSIZE);
    EXPECT_NEAR(droite - gauche, 100 * par_mm, 4);
    EXPECT_NEAR((gauche + droite) / 2.0, l / 2.0, 0.02 * l);
    // The fill (0..50) is centred on the view's y range (-10..60).
    EXPECT_NEAR((haut + bas) / 2.0, h / 2.0, 0.02 * h);
    SelectObject(dc, ancienne);
    // The printer window owns its context and deletes it.
    p->Liberer();
  }
  DeleteObject(image);
}

TEST_F(Impression, Dessin_trop_grand_pour_la_page_reduit_pour_y_tenir) {
  // At its printed length the view would run past the device: too high (a
  // caption below the frame), or longer than the page. It is made smaller,
  // whole and centred.
  HDC ecran = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(ecran);
  const int l = GetDeviceCaps(dc, HORZRES), h = GetDeviceCaps(dc, VERTRES);
  HBITMAP image = CreateCompatibleBitmap(ecran, l, h);
  ReleaseDC(nullptr, ecran);
  HGDIOBJ ancienne = SelectObject(dc, image);
  const double largeur_mm = GetDeviceCaps(dc, HORZSIZE);
  const struct { double longueur_mm, ymax; } cas[] = {{0.5 * largeur_mm, 300}, {3 * largeur_mm, 50}};
  for (const auto& c : cas) {
    RECT tout{0, 0, l, h};
    FillRect(dc, &tout, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    auto* p = new TFenetre_imprimante("", dc, true, c.longueur_mm);
    p->Zone(dc, 0, 0, 100, c.ymax);
    const double xs[4] = {0, 100, 100, 0}, ys[4] = {0, 0, c.ymax, c.ymax};
    p->Polygone_plein(dc, 15, 15, 4, xs, ys);
    int gauche = l, droite = -1, haut = h, bas = -1;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < l; ++x) {
        if (GetPixel(dc, x, y) != RGB(0, 0, 0)) continue;
        gauche = std::min(gauche, x), droite = std::max(droite, x);
        haut = std::min(haut, y), bas = std::max(bas, y);
      }
    // The whole view inked, touching the edge it fills, inside the device.
    EXPECT_GE(gauche, 0) << c.ymax;
    EXPECT_LE(droite, l - 1) << c.ymax;
    EXPECT_GE(haut, 0) << c.ymax;
    EXPECT_LE(bas, h - 1) << c.ymax;
    if (c.ymax > 100) EXPECT_GE(bas - haut, h - 3) << c.ymax;
    else EXPECT_GE(droite - gauche, l - 3) << c.ymax;
    EXPECT_NEAR((gauche + droite) / 2.0, l / 2.0, 2);
    EXPECT_NEAR((haut + bas) / 2.0, h / 2.0, 2);
    // Its proportions are kept.
    EXPECT_NEAR(double(bas - haut) / double(droite - gauche), c.ymax / 100, 0.03 * c.ymax / 100);
    SelectObject(dc, ancienne);
    p->Liberer();
    dc = CreateCompatibleDC(nullptr);
    ancienne = SelectObject(dc, image);
  }
  SelectObject(dc, ancienne);
  DeleteDC(dc);
  DeleteObject(image);
}

TEST_F(Impression, Journal_rejoue_tel_qu_il_est_lu) {
  // The vertices of a square, for polygons of n vertices (the last repeats).
  auto polygone = [](int couleur, int n) {
    std::string p = "P " + std::to_string(couleur) + " " + std::to_string(couleur) + " " + std::to_string(n) + "\n";
    const char* coins[4] = {"1.0000E+01 1.0000E+01", "9.0000E+01 1.0000E+01", "9.0000E+01 4.0000E+01",
                            "1.0000E+01 4.0000E+01"};
    for (int i = 0; i < n; ++i) p += std::string(coins[std::min(i, 3)]) + "\n";
    return p;
  };
  const std::string cadre = "F 0.0000E+00 1.0000E+02 0.0000E+00 5.0000E+01\n";
  struct Cas {
    std::string journal;
    bool imprime;
    bool encre;
  } cas[] = {
      // Colours outside the table print in colour 0.
      {cadre + polygone(99, 4), true, true},
      // More vertices than a record holds: skipped.
      {cadre + polygone(1, 20) + "Z n'importe quoi\n", true, false},
      // No frame first: nothing can be placed.
      {"S 0.0000E+00 0.0000E+00 1.0000E+01 1.0000E+01 11\n", false, false},
  };
  for (const auto& c : cas) {
    const fs::path journal = fs::path(dossier.chemin()) / "journal.txt";
    std::ofstream(journal, std::ios::binary) << c.journal;
    fs::remove(pdf);
    kelm_test::Attendre_impression(IDOK);
    HDC dc = Imprimante->Choisir(nullptr);
    ASSERT_NE(dc, nullptr);
    if (!c.imprime) kelm_test::Attendre_boite_message(IDOK, "journal.txt");
    auto* p = new TFenetre_imprimante(journal.string(), dc, true, 100);
    EXPECT_EQ(p->Imprimer(), c.imprime) << c.journal;
    p->Liberer();
    if (!c.imprime) continue;
    Image page;
    ASSERT_TRUE(Lire_pdf(pdf, page)) << c.journal;
    EXPECT_EQ(page.Encre(), c.encre) << c.journal;
    EXPECT_EQ(page.colores, 0) << c.journal;
  }
}

}  // namespace
