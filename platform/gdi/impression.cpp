// Printer DCs: each page is drawn into an image at the DC's resolution by the
// same rasteriser as the screen, then painted onto the QPrinter at EndPage.
#include "gdi/impression.h"

#include "application_qt.h"
#include "gdi/gdi_interne.h"
#include "gdi/texte.h"
#include "kernel/chemins.h"

#include <QPainter>
#include <QPageLayout>
#include <QPrinter>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace kelm_plateforme {

// A painter still active when the DC goes is ended here, while its QPrinter still exists. The
// printer is declared before the painter, so the painter is also destroyed first.
Imprimante_gdi::~Imprimante_gdi() {
  if (peintre && peintre->isActive()) peintre->end();
}

HDC Creer_dc_imprimante(std::unique_ptr<QPrinter> imprimante, int dpi_max) {
  if (!imprimante) return nullptr;
  Assurer_application_qt();
  auto i = std::make_unique<Imprimante_gdi>();
  int dpi = imprimante->resolution();
  if (dpi <= 0) dpi = 300;
  // The inner max keeps the upper bound from falling below 72, since std::clamp needs its bounds
  // in order. With dpi_max at 300, a 1200 dpi printer draws at 300 and a 50 dpi one at 72.
  i->dpi = std::clamp(dpi, 72, std::max(72, dpi_max));
  const QPageLayout page = imprimante->pageLayout();
  const QRectF peinte = page.paintRect(QPageLayout::Millimeter);
  const QRectF entiere = page.fullRect(QPageLayout::Millimeter);
  // Millimetres to pixels at the drawing resolution, not the printer's own: 210 mm at 300 dpi
  // gives 2480.
  auto px = [&](double mm) { return static_cast<int>(std::lround(mm * i->dpi / 25.4)); };
  i->largeur_px = px(peinte.width());
  i->hauteur_px = px(peinte.height());
  i->papier_px[0] = px(entiere.width());
  i->papier_px[1] = px(entiere.height());
  i->decalage_px[0] = px(peinte.left());
  i->decalage_px[1] = px(peinte.top());
  i->largeur_mm = static_cast<int>(std::lround(peinte.width()));
  i->hauteur_mm = static_cast<int>(std::lround(peinte.height()));
  // With no printable area there is no DC, and the printer passed in is destroyed on return.
  if (i->largeur_px <= 0 || i->hauteur_px <= 0) return nullptr;
  i->imprimante = std::move(imprimante);
  auto c = Nouveau_contexte();
  c->genre = Genre_dc::imprimante;
  c->imprimante = std::move(i);
  return Enregistrer_dc(std::move(c));
}

// The pointer is borrowed: the DC keeps the printer and destroys it with itself.
QPrinter* Imprimante_du_dc(HDC dc) {
  Contexte_gdi* c = Dc_valide(dc);
  return c && c->imprimante ? c->imprimante->imprimante.get() : nullptr;
}

namespace {

// Null for a dead handle or a DC of another kind, so the document and page calls need one test for
// both.
Imprimante_gdi* Imprimante_de(HDC dc) {
  Contexte_gdi* c = Dc_valide(dc);
  return c && c->genre == Genre_dc::imprimante ? c->imprimante.get() : nullptr;
}

constexpr int SP_ERROR = -1;

}  // namespace

}  // namespace kelm_plateforme

using namespace kelm_plateforme;

int WINAPI StartDocA(HDC dc, const DOCINFOA* document) {
  Imprimante_gdi* i = Imprimante_de(dc);
  if (!i || i->document_ouvert) return SP_ERROR;
  QString nom = "kelm";
  if (document && document->lpszDocName && *document->lpszDocName)
    nom = Texte_cp1252(document->lpszDocName, static_cast<int>(std::strlen(document->lpszDocName)));
  i->imprimante->setDocName(nom);
  if (document && document->lpszOutput && *document->lpszOutput) {
    i->imprimante->setOutputFileName(QString::fromStdString(Resoudre_chemin(document->lpszOutput)));
  }
  // The output file is set before begin(), because QPrinter refuses to change it while it is
  // active.
  i->peintre = std::make_unique<QPainter>();
  if (!i->peintre->begin(i->imprimante.get())) {
    i->peintre.reset();
    return SP_ERROR;
  }
  // Drawings keep their exact pixels: no JPEG in a PDF.
  i->peintre->setRenderHint(QPainter::LosslessImageRendering);
  i->document_ouvert = true;
  i->pages = 0;
  return 1;
}

int WINAPI StartPage(HDC dc) {
  Contexte_gdi* c = Dc_valide(dc);
  Imprimante_gdi* i = Imprimante_de(dc);
  if (!i || !i->document_ouvert || i->page_ouverte) return SP_ERROR;
  // Each page starts as a new white image. The DC draws into it only between StartPage and
  // EndPage; outside them c->image is null.
  c->image_propre = std::make_unique<QImage>(i->largeur_px, i->hauteur_px, QImage::Format_RGB32);
  if (c->image_propre->isNull()) return SP_ERROR;
  c->image_propre->fill(0xffffffffu);
  // Qt wants dots per metre: 300 dpi / 0.0254 gives 11811.
  c->image_propre->setDotsPerMeterX(static_cast<int>(std::lround(i->dpi / 0.0254)));
  c->image_propre->setDotsPerMeterY(static_cast<int>(std::lround(i->dpi / 0.0254)));
  c->image = c->image_propre.get();
  i->page_ouverte = true;
  return 1;
}

int WINAPI EndPage(HDC dc) {
  Contexte_gdi* c = Dc_valide(dc);
  Imprimante_gdi* i = Imprimante_de(dc);
  if (!i || !i->page_ouverte) return SP_ERROR;
  // begin() already opened the first sheet, so newPage() is called only from the second page on.
  if (i->pages > 0 && !i->imprimante->newPage()) return SP_ERROR;
  // The image is stretched to the printer's own pixels: drawn at 300 dpi for a 600 dpi printer, it
  // doubles each way.
  const QRectF cible(QPointF(0, 0), i->imprimante->pageRect(QPrinter::DevicePixel).size());
  i->peintre->drawImage(cible, *c->image_propre);
  ++i->pages;
  // Cleared before the image it points to is freed.
  c->image = nullptr;
  c->image_propre.reset();
  i->page_ouverte = false;
  return 1;
}

int WINAPI EndDoc(HDC dc) {
  Imprimante_gdi* i = Imprimante_de(dc);
  if (!i || !i->document_ouvert) return SP_ERROR;
  // A page left open is still printed, whereas AbortDoc throws it away.
  if (i->page_ouverte) EndPage(dc);
  const bool bon = i->peintre->end();
  i->peintre.reset();
  i->document_ouvert = false;
  return bon ? 1 : SP_ERROR;
}

int WINAPI AbortDoc(HDC dc) {
  Contexte_gdi* c = Dc_valide(dc);
  Imprimante_gdi* i = Imprimante_de(dc);
  if (!i || !i->document_ouvert) return SP_ERROR;
  // The abort is asked before the painter ends, since end() would otherwise finish the job.
  i->imprimante->abort();
  if (i->peintre->isActive()) i->peintre->end();
  i->peintre.reset();
  i->document_ouvert = false;
  i->page_ouverte = false;
  c->image = nullptr;
  c->image_propre.reset();
  return 1;
}
