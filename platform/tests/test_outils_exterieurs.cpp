// The outside readers that the tests rely on, each tried on a tiny input of
// its own before the rest runs: a missing or broken package shows here by
// name instead of as a puzzling failure further on.
#include "fichiers_gdi_temporaires.h"
#include "test/outils_exterieurs.h"
#include "win_gdi.h"
#include "win_user.h"

#include <QPainter>
#include <QPdfWriter>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <vector>

using kelm_essai::Temporaire;
using kelm_plateforme::outils::Lancer_outil;
using kelm_plateforme::outils::Outil_present;

namespace {

// Binary mode writes the bytes unchanged, which matters because the WMF bytes also go through
// here. The stream is a temporary that closes at the end of the statement, so the file is complete
// before a reader opens it.
void Ecrire_texte(const std::string& chemin, const std::string& texte) {
  std::ofstream(chemin, std::ios::binary) << texte;
}

std::string Pdf_minuscule() {
  const std::string chemin = Temporaire("outil.pdf");
  QPdfWriter pdf(QString::fromStdString(chemin));
  QPainter p(&pdf);
  p.drawLine(0, 0, 1000, 1000);
  // Ending the painter finishes the PDF, so the path is returned for a closed document.
  p.end();
  return chemin;
}

std::string Emf_minuscule() {
  const std::string chemin = Temporaire("outil.emf");
  // The frame is in hundredths of a millimetre: 2000 is 20 mm each way.
  const RECT cadre{0, 0, 2000, 2000};
  HDC dc = CreateEnhMetaFileA(nullptr, chemin.c_str(), &cadre, nullptr);
  MoveToEx(dc, 0, 0, nullptr);
  LineTo(dc, 50, 50);
  // Closing finishes the file and gives back a handle; deleting that handle frees it but leaves
  // the file on disk.
  DeleteEnhMetaFile(CloseEnhMetaFile(dc));
  return chemin;
}

std::string Wmf_minuscule() {
  const std::string chemin = Temporaire("outil.wmf");
  HDC ecran = GetDC(nullptr);
  // With no file name the metafile stays in memory, since it is only the source for the conversion
  // below.
  HDC dc = CreateEnhMetaFileA(ecran, nullptr, nullptr, nullptr);
  MoveToEx(dc, 0, 0, nullptr);
  LineTo(dc, 50, 50);
  HENHMETAFILE h = CloseEnhMetaFile(dc);
  // Called first without a buffer to learn the size, then again to fill one of exactly that size.
  const UINT n = GetWinMetaFileBits(h, 0, nullptr, MM_TEXT, ecran);
  std::vector<BYTE> octets(n);
  GetWinMetaFileBits(h, n, octets.data(), MM_TEXT, ecran);
  DeleteEnhMetaFile(h);
  ReleaseDC(nullptr, ecran);
  Ecrire_texte(chemin, std::string(octets.begin(), octets.end()));
  return chemin;
}

std::string Eps_minuscule() {
  const std::string chemin = Temporaire("outil.eps");
  Ecrire_texte(chemin,
               "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 20 20\n%%EndComments\n"
               "/Helvetica findfont 8 scalefont setfont 2 2 moveto (A) show\n"
               "newpath 0 0 moveto 20 20 lineto stroke showpage\n%%EOF\n");
  return chemin;
}

std::string Hpgl_minuscule() {
  const std::string chemin = Temporaire("outil.hgl");
  // The \x03 ends the LB label, since HP-GL takes everything up to it as text; without it the pen
  // commands after it would be drawn as letters.
  Ecrire_texte(chemin, "IN;SP1;PU0,0;PD400,400;LBA\x03;PU;SP0;\n");
  return chemin;
}

// A bar of one element pulled at one end.
std::string Ccx_minuscule() {
  const std::string travail = Temporaire("outil_barre");
  // Node 1 is held in directions 1 to 3 and node 2 in 2 and 3 only, so the bar can stretch along x
  // but cannot swing, which would make the system singular. With area 1 and length 1 the stretch
  // is 1000 / 210000, about 0.0048.
  Ecrire_texte(travail + ".inp",
               "*NODE\n1,0,0,0\n2,1,0,0\n*ELEMENT,TYPE=T3D2,ELSET=E\n1,1,2\n"
               "*MATERIAL,NAME=M\n*ELASTIC\n210000,0.3\n*SOLID SECTION,ELSET=E,MATERIAL=M\n1.\n"
               "*BOUNDARY\n1,1,3\n2,2,3\n*STEP\n*STATIC\n*CLOAD\n2,1,1000.\n*END STEP\n");
  // The path goes back without ".inp" because ccx takes a job name and adds the extension itself.
  return travail;
}

struct Outil {
  const char* programme;
  const char* paquet;
  // A function rather than a ready list, so a sample is written only once its program is known to
  // be present.
  std::function<std::vector<std::string>()> commande;
};

}  // namespace

TEST(Outils_exterieurs, Chaque_lecteur_installe_lit_une_entree_minuscule) {
  const Outil outils[] = {
      {"pdftoppm", "poppler-utils",
       [] {
         return std::vector<std::string>{"pdftoppm", "-r", "10", "-png", Pdf_minuscule(), Temporaire("outil_pdf")};
       }},
      {"emf2svg-conv", "emf2svg",
       [] {
         return std::vector<std::string>{"emf2svg-conv", "-i", Emf_minuscule(), "-o", Temporaire("outil_emf.svg")};
       }},
      // libwmf needs its fonts (fonts-urw-base35) even for a drawing without text.
      {"wmf2svg", "libwmf-bin and fonts-urw-base35",
       [] {
         return std::vector<std::string>{"wmf2svg", "-o", Temporaire("outil_wmf.svg"), Wmf_minuscule()};
       }},
      {"gs", "ghostscript",
       [] {
         // -dBATCH and -dNOPAUSE make gs exit after the page instead of waiting for a key.
         return std::vector<std::string>{"gs",           "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=bbox",
                                         Eps_minuscule()};
       }},
      {"ccx", "calculix-ccx",
       [] {
         return std::vector<std::string>{"ccx", "-i", Ccx_minuscule()};
       }},
      {"hp2xx", "hp2xx",
       [] {
         return std::vector<std::string>{"hp2xx",         "-q", "-m", "png", "-f", Temporaire("outil_hgl.png"),
                                         Hpgl_minuscule()};
       }},
  };
  for (const Outil& o : outils) {
    if (!Outil_present(o.programme)) {
      ADD_FAILURE() << o.programme << " is missing: install the Debian package " << o.paquet
                    << " (scripts/setup installs it)";
      // Goes on to the next tool, so one run names every missing package.
      continue;
    }
    const auto r = Lancer_outil(o.commande());
    EXPECT_EQ(r.code, 0) << o.programme << " (package " << o.paquet << ") failed on a tiny input:\n" << r.sortie;
  }
}
