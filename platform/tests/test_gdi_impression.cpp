// Printing through a printer DC into a PDF file, read back with pdftoppm.
#include "application_qt.h"
#include "fichiers_gdi_temporaires.h"
#include "gdi/impression.h"
#include "win_gdi.h"

#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

#include "test/outils_exterieurs.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

using kelm_essai::Temporaire;

// The application object must exist before QPrinter is built, so the first two steps keep this
// order. The printer is handed over to the DC, which the tests end with DeleteDC. The 150 is the
// resolution the DC must then report as LOGPIXELSX.
HDC Imprimante_pdf(const std::string& fichier, QPageLayout::Orientation orientation) {
  kelm_plateforme::Assurer_application_qt();
  auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
  p->setOutputFormat(QPrinter::PdfFormat);
  p->setOutputFileName(QString::fromStdString(fichier));
  p->setPageLayout(
      QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
  return kelm_plateforme::Creer_dc_imprimante(std::move(p), 150);
}

TEST(GdiImpression, Capacites_en_pixels_et_millimetres_de_la_page) {
  for (auto orientation : {QPageLayout::Portrait, QPageLayout::Landscape}) {
    HDC dc = Imprimante_pdf(Temporaire("capacites.pdf"), orientation);
    ASSERT_NE(dc, nullptr);
    const bool portrait = orientation == QPageLayout::Portrait;
    // A4 is 210 x 297 mm; less 10 mm on each side that leaves 190 x 277, and landscape swaps the
    // two. At 150 dots per inch, 190 mm gives 190 * 150 / 25.4, about 1122 pixels, with one pixel
    // of tolerance for rounding.
    EXPECT_EQ(GetDeviceCaps(dc, HORZSIZE), portrait ? 190 : 277);
    EXPECT_EQ(GetDeviceCaps(dc, VERTSIZE), portrait ? 277 : 190);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), 150);
    EXPECT_NEAR(GetDeviceCaps(dc, HORZRES), GetDeviceCaps(dc, HORZSIZE) * 150 / 25.4, 1);
    EXPECT_NEAR(GetDeviceCaps(dc, VERTRES), GetDeviceCaps(dc, VERTSIZE) * 150 / 25.4, 1);
    EXPECT_EQ(GetDeviceCaps(dc, TECHNOLOGY), DT_RASPRINTER);
    // The left margin in pixels: 10 mm comes to about 59.
    EXPECT_NEAR(GetDeviceCaps(dc, PHYSICALOFFSETX), 10 * 150 / 25.4, 1);
    EXPECT_TRUE(DeleteDC(dc));
  }
}

// A call out of turn must return zero or less and leave the job's state as it was: StartDocA still
// succeeds after the two early refusals, and AbortDoc still ends the job after a second StartDocA
// and an EndPage without a page.
TEST(GdiImpression, Ordre_des_appels_est_verifie) {
  HDC dc = Imprimante_pdf(Temporaire("ordre.pdf"), QPageLayout::Portrait);
  ASSERT_NE(dc, nullptr);
  EXPECT_LE(StartPage(dc), 0);
  EXPECT_LE(EndDoc(dc), 0);
  DOCINFOA doc{sizeof(DOCINFOA), nullptr, nullptr, nullptr, 0};
  EXPECT_GT(StartDocA(dc, &doc), 0);
  EXPECT_LE(StartDocA(dc, &doc), 0);
  EXPECT_LE(EndPage(dc), 0);
  EXPECT_GT(AbortDoc(dc), 0);
  EXPECT_TRUE(DeleteDC(dc));
  // Not a printer.
  HDC memoire = CreateCompatibleDC(nullptr);
  EXPECT_LE(StartDocA(memoire, &doc), 0);
  DeleteDC(memoire);
}

TEST(GdiImpression, Page_pdf_porte_le_dessin) {
  if (!kelm_plateforme::outils::Outil_present("pdftoppm"))
    GTEST_SKIP() << "pdftoppm absent (Debian package poppler-utils)";
  const std::string pdf = Temporaire("page.pdf");
  // A PDF left by an earlier run could otherwise satisfy the checks even if nothing were written.
  QFile::remove(QString::fromStdString(pdf));
  HDC dc = Imprimante_pdf(pdf, QPageLayout::Portrait);
  ASSERT_NE(dc, nullptr);
  const int l = GetDeviceCaps(dc, HORZRES), h = GetDeviceCaps(dc, VERTRES);
  DOCINFOA doc{sizeof(DOCINFOA), "", nullptr, nullptr, 0};
  ASSERT_GT(StartDocA(dc, &doc), 0);
  for (int page = 0; page < 2; ++page) {
    ASSERT_GT(StartPage(dc), 0);
    // Page 1: the left half black; page 2: a thick red frame line across.
    if (page == 0) {
      const RECT gauche{0, 0, l / 2, h};
      FillRect(dc, &gauche, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    } else {
      // Twenty pixels at 150 dpi become about 2.7 at 20 dpi, enough for the middle row to stay
      // clearly red after scaling.
      HPEN p = CreatePen(PS_SOLID, 20, RGB(255, 0, 0));
      SelectObject(dc, p);
      MoveToEx(dc, 0, h / 2, nullptr);
      LineTo(dc, l, h / 2);
      // A pen must not be deleted while it is selected, so a stock pen takes its place first.
      SelectObject(dc, GetStockObject(BLACK_PEN));
      DeleteObject(p);
    }
    ASSERT_GT(EndPage(dc), 0);
  }
  ASSERT_GT(EndDoc(dc), 0);
  EXPECT_TRUE(DeleteDC(dc));
  // pdftoppm appends the page number to this root, hence page-1.png and page-2.png below.
  const std::string racine = Temporaire("page");
  const auto r = kelm_plateforme::outils::Lancer_outil({"pdftoppm", "-r", "20", "-png", pdf, racine});
  ASSERT_EQ(r.code, 0) << r.sortie;
  QImage p1(QString::fromStdString(racine + "-1.png")), p2(QString::fromStdString(racine + "-2.png"));
  ASSERT_FALSE(p1.isNull());
  ASSERT_FALSE(p2.isNull());
  // 20 dpi: A4 is about 165 x 234 pixels, with 10 mm (8 pixels) of margin.
  EXPECT_NEAR(p1.width(), 165, 2);
  // Scaled down by pdftoppm: near black and near white.
  EXPECT_LT(qGray(p1.pixel(p1.width() / 4, p1.height() / 2)), 10);
  // Three quarters across lies in the half left white, so a fill that overran its right edge would
  // show here.
  EXPECT_GT(qGray(p1.pixel(3 * p1.width() / 4, p1.height() / 2)), 245);
  EXPECT_GT(qGray(p1.pixel(3, 3)), 245);  // margin
  const QRgb milieu = p2.pixel(p2.width() / 2, p2.height() / 2);
  EXPECT_GT(qRed(milieu), 200);
  EXPECT_LT(qGreen(milieu), 80);
  EXPECT_GT(qGray(p2.pixel(p2.width() / 2, p2.height() / 4)), 245);
}

}  // namespace
