// Printer device contexts over QPrinter. The print dialog builds a QPrinter and
// hands it here to get the HDC that PrintDlgA returns with PD_RETURNDC; the
// drawing calls then paint a page image at the DC's resolution, which EndPage
// sends to the printer (a CUPS queue or a PDF file).
#pragma once

#include "win_types.h"

#include <memory>

class QPainter;
class QPrinter;

namespace kelm_plateforme {

struct Imprimante_gdi {
  std::unique_ptr<QPrinter> imprimante;
  std::unique_ptr<QPainter> peintre;
  int dpi = 300;
  int largeur_px = 0, hauteur_px = 0;  // printable area
  int papier_px[2] = {0, 0};  // whole sheet
  int decalage_px[2] = {0, 0};  // printable area within the sheet
  int largeur_mm = 0, hauteur_mm = 0;
  bool document_ouvert = false;
  bool page_ouverte = false;
  int pages = 0;
  ~Imprimante_gdi();
};

// Takes the printer (already set up: queue or PDF file, page size,
// orientation). The drawing resolution is the printer's, capped at dpi_max so
// that a page image stays a few tens of megabytes. 0 when the printer is unusable.
HDC Creer_dc_imprimante(std::unique_ptr<QPrinter> imprimante, int dpi_max = 300);

// The QPrinter behind a printer DC, or nullptr.
QPrinter* Imprimante_du_dc(HDC dc);

}  // namespace kelm_plateforme
