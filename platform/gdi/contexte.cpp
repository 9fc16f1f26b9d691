// Device contexts: over a window's image, over a memory bitmap, the screen;
// saved states, attributes, clipping and device capabilities.
#include "application_qt.h"
#include "gdi/emf.h"
#include "gdi/gdi_interne.h"
#include "gdi/impression.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace kelm_plateforme {

// Gives the DC's image in a format where each pixel is one 32-bit word, which the drawing code
// needs when it casts scan lines to uint32_t. A conversion writes into the same QImage, so the
// pointer stays valid and the next call finds an accepted format.
QImage* Image_du_dc(Contexte_gdi* c) {
  QImage* i = c->image;
  if (!i || i->isNull()) return nullptr;
  if (i->format() != QImage::Format_RGB32 && i->format() != QImage::Format_ARGB32 &&
      i->format() != QImage::Format_ARGB32_Premultiplied) {
    *i = i->convertToFormat(QImage::Format_RGB32);
  }
  return i;
}

void Marquer(Contexte_gdi* c, const QRect& zone) {
  if (c->marquer && !zone.isEmpty()) c->marquer(zone);
}

int Capacite_ecran(int index) {
  static int largeur = 0, hauteur = 0, largeur_mm = 0, hauteur_mm = 0;
  // Measured at the first call, then kept. The std::max calls below hold largeur at 1 or more, so
  // this test fails from then on.
  if (largeur == 0) {
    Assurer_application_qt();
    largeur = 1024;
    hauteur = 768;
    if (QScreen* ecran = QGuiApplication::primaryScreen()) {
      largeur = std::max(1, ecran->geometry().width());
      hauteur = std::max(1, ecran->geometry().height());
    }
    // 96 pixels per inch, as a standard screen reports.
    largeur_mm = static_cast<int>(std::lround(largeur * 25.4 / 96));
    // At 96 pixels per inch a screen of 1920 by 1080 gives 508 by 286 mm, 285.75 being rounded.
    hauteur_mm = static_cast<int>(std::lround(hauteur * 25.4 / 96));
  }
  switch (index) {
    case HORZRES: return largeur;
    case VERTRES: return hauteur;
    case HORZSIZE: return largeur_mm;
    case VERTSIZE: return hauteur_mm;
    default: return 0;
  }
}

HDC Creer_dc_sur_image(QImage* image, Marqueur_modification marquer, HWND fenetre) {
  auto c = Nouveau_contexte();
  c->genre = Genre_dc::image;
  c->image = image;
  c->marquer = std::move(marquer);
  c->fenetre = fenetre;
  return Enregistrer_dc(std::move(c));
}

// Only the pointer changes; the clip rectangles cached for drawing are compared with the image
// size at their next use and rebuilt then.
void Changer_image_du_dc(HDC dc, QImage* image) {
  if (Contexte_gdi* c = Dc_valide(dc)) c->image = image;
}

void Liberer_dc_sur_image(HDC dc) { Detruire_dc(dc); }

HDC Creer_dc_ecran() {
  auto c = Nouveau_contexte();
  c->genre = Genre_dc::ecran;
  // The context owns this scratch image through image_propre, and image is a plain pointer to it.
  // Its size is not the screen's: GetDeviceCaps takes the screen figures from Capacite_ecran.
  c->image_propre = std::make_unique<QImage>(16, 16, QImage::Format_RGB32);
  c->image_propre->fill(0xffffffffu);
  c->image = c->image_propre.get();
  return Enregistrer_dc(std::move(c));
}

HWND Fenetre_du_dc(HDC dc) {
  Contexte_gdi* c = Dc_valide(dc);
  return c ? c->fenetre : nullptr;
}

}  // namespace kelm_plateforme

using namespace kelm_plateforme;

HDC WINAPI CreateCompatibleDC(HDC dc) {
  if (dc && !Dc_valide(dc)) return nullptr;
  auto c = Nouveau_contexte();
  c->genre = Genre_dc::memoire;
  HDC resultat = Enregistrer_dc(std::move(c));
  // A new memory DC holds the shared one-pixel bitmap until another is selected.
  SelectObject(resultat, Bitmap_par_defaut());
  return resultat;
}

BOOL WINAPI DeleteDC(HDC dc) {
  Contexte_gdi* c = Dc_valide(dc);
  // A DC over a window's image is refused here, because its owner frees it through
  // Liberer_dc_sur_image.
  if (!c || c->genre == Genre_dc::image) return FALSE;
  Detruire_dc(dc);
  return TRUE;
}

int WINAPI SaveDC(HDC dc) {
  Contexte_gdi* c = Dc_valide(dc);
  if (!c) return 0;
  // The pushed copy shares its object pointers with the current state, hence this call; RestoreDC
  // calls Relacher_etat for each state it discards. The result is the depth of the stack, 1 for
  // the first save, and can be handed to RestoreDC.
  Retenir_etat(c->etat);
  c->pile.push_back(c->etat);
  if (c->emf) Emf_sans_parametre(c, EMR_SAVEDC);
  return static_cast<int>(c->pile.size());
}

BOOL WINAPI RestoreDC(HDC dc, int etat) {
  Contexte_gdi* c = Dc_valide(dc);
  if (!c) return FALSE;
  const int n = static_cast<int>(c->pile.size());
  // A negative number counts back from the newest save: with n = 3, -1 gives 3 and -3 gives 1.
  // Zero and numbers beyond the stack fail before anything is changed.
  const int cible = etat < 0 ? n + etat + 1 : etat;
  if (cible < 1 || cible > n) return FALSE;
  // Saves newer than the target are dropped. With three saves and a target of 1, two are popped
  // here, the first becomes the current state and the stack ends empty.
  while (static_cast<int>(c->pile.size()) > cible) {
    Relacher_etat(c->pile.back());
    c->pile.pop_back();
  }
  Relacher_etat(c->etat);
  c->etat = c->pile.back();
  c->pile.pop_back();
  if (c->emf) Emf_restaurer(c, etat);
  return TRUE;
}

int WINAPI GetDeviceCaps(HDC dc, int index) {
  Contexte_gdi* c = Dc_valide(dc);
  if (!c) return 0;
  // Screen figures are the starting values. A printer or metafile DC replaces them only when its
  // imprimante or emf is set; otherwise the screen's answers stand.
  int px[2] = {Capacite_ecran(HORZRES), Capacite_ecran(VERTRES)};
  int mm[2] = {Capacite_ecran(HORZSIZE), Capacite_ecran(VERTSIZE)};
  int dpi = 96, technologie = DT_RASDISPLAY;
  int papier[2] = {px[0], px[1]}, decalage[2] = {0, 0};
  if (c->genre == Genre_dc::imprimante && c->imprimante) {
    const Imprimante_gdi& i = *c->imprimante;
    px[0] = i.largeur_px;
    px[1] = i.hauteur_px;
    mm[0] = i.largeur_mm;
    mm[1] = i.hauteur_mm;
    dpi = i.dpi;
    technologie = DT_RASPRINTER;
    papier[0] = i.papier_px[0];
    papier[1] = i.papier_px[1];
    decalage[0] = i.decalage_px[0];
    decalage[1] = i.decalage_px[1];
  } else if (c->genre == Genre_dc::metafichier && c->emf) {
    px[0] = c->emf->device_px[0];
    px[1] = c->emf->device_px[1];
    mm[0] = c->emf->device_mm[0];
    mm[1] = c->emf->device_mm[1];
    papier[0] = px[0];
    papier[1] = px[1];
  }
  switch (index) {
    case DRIVERVERSION: return 0x4000;
    case TECHNOLOGY: return technologie;
    case HORZSIZE: return mm[0];
    case VERTSIZE: return mm[1];
    case HORZRES: return px[0];
    case VERTRES: return px[1];
    case BITSPIXEL: return 32;
    case PLANES: return 1;
    case NUMBRUSHES:
    case NUMPENS:
    case NUMCOLORS: return -1;
    case NUMFONTS: return 0;
    case RASTERCAPS: return 0x0001 | 0x0008 | 0x0800;  // RC_BITBLT, RC_BITMAP64, RC_STRETCHBLT
    case LOGPIXELSX:
    case LOGPIXELSY: return dpi;
    case PHYSICALWIDTH: return papier[0];
    case PHYSICALHEIGHT: return papier[1];
    case PHYSICALOFFSETX: return decalage[0];
    case PHYSICALOFFSETY: return decalage[1];
    default: return 0;
  }
}

int WINAPI SetMapMode(HDC dc, int mode) {
  // Only MM_TEXT is supported; the system never asks for another.
  return Dc_valide(dc) && mode == MM_TEXT ? MM_TEXT : 0;
}

int WINAPI GetMapMode(HDC dc) { return Dc_valide(dc) ? MM_TEXT : 0; }

namespace {

// Shared by the setters: replaces one field of the state, chosen by a pointer to member, and
// returns the old value. A recording DC also gets the matching metafile record. The value is
// stored as given, so range checks belong to the callers.
template <class T>
T Changer(HDC dc, T Etat_dc::*champ, T valeur, uint32_t record, T erreur) {
  Contexte_gdi* c = Dc_valide(dc);
  if (!c) return erreur;
  T ancien = c->etat.*champ;
  c->etat.*champ = valeur;
  if (c->emf) Emf_valeur(c, record, static_cast<uint32_t>(valeur));
  return ancien;
}

template <class T>
T Lire(HDC dc, T Etat_dc::*champ, T erreur) {
  Contexte_gdi* c = Dc_valide(dc);
  return c ? c->etat.*champ : erreur;
}

}  // namespace

int WINAPI SetROP2(HDC dc, int mode) {
  if (mode < R2_BLACK || mode > R2_WHITE) return 0;
  return Changer(dc, &Etat_dc::rop2, mode, EMR_SETROP2, 0);
}
int WINAPI GetROP2(HDC dc) { return Lire(dc, &Etat_dc::rop2, 0); }
int WINAPI SetBkMode(HDC dc, int mode) {
  if (mode != TRANSPARENT && mode != OPAQUE) return 0;
  return Changer(dc, &Etat_dc::mode_fond, mode, EMR_SETBKMODE, 0);
}
int WINAPI GetBkMode(HDC dc) { return Lire(dc, &Etat_dc::mode_fond, 0); }
COLORREF WINAPI SetBkColor(HDC dc, COLORREF couleur) {
  // Cutting off the top byte keeps a colour set here from reading back as CLR_INVALID, which has
  // all its bits set.
  return Changer(dc, &Etat_dc::couleur_fond, couleur & 0xffffffu, EMR_SETBKCOLOR, COLORREF(CLR_INVALID));
}
COLORREF WINAPI GetBkColor(HDC dc) { return Lire(dc, &Etat_dc::couleur_fond, COLORREF(CLR_INVALID)); }
COLORREF WINAPI SetTextColor(HDC dc, COLORREF couleur) {
  return Changer(dc, &Etat_dc::couleur_texte, couleur & 0xffffffu, EMR_SETTEXTCOLOR, COLORREF(CLR_INVALID));
}
COLORREF WINAPI GetTextColor(HDC dc) { return Lire(dc, &Etat_dc::couleur_texte, COLORREF(CLR_INVALID)); }
UINT WINAPI SetTextAlign(HDC dc, UINT alignement) {
  return Changer(dc, &Etat_dc::alignement, alignement, EMR_SETTEXTALIGN, UINT(GDI_ERROR));
}
UINT WINAPI GetTextAlign(HDC dc) { return Lire(dc, &Etat_dc::alignement, UINT(GDI_ERROR)); }
int WINAPI SetPolyFillMode(HDC dc, int mode) {
  if (mode != ALTERNATE && mode != WINDING) return 0;
  return Changer(dc, &Etat_dc::remplissage, mode, EMR_SETPOLYFILLMODE, 0);
}
int WINAPI GetPolyFillMode(HDC dc) { return Lire(dc, &Etat_dc::remplissage, 0); }

namespace {
// Without an active clip the whole surface counts as one rectangle. An active but empty clip is a
// different case: it leaves nothing to draw on and gives NULLREGION.
int Genre_coupe(const Contexte_gdi* c) {
  if (!c->etat.coupe_active) return SIMPLEREGION;
  if (c->etat.coupe.isEmpty()) return NULLREGION;
  return c->etat.coupe.rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}
}  // namespace

int WINAPI SelectClipRgn(HDC dc, HRGN region) {
  Contexte_gdi* c = Dc_valide(dc);
  if (!c) return ERROR;
  if (!region) {
    c->etat.coupe_active = false;
    c->etat.coupe = QRegion();
    if (c->emf) Emf_coupe(c, nullptr);
    return SIMPLEREGION;
  }
  auto* r = Objet_de_type<Region_gdi>(region, Type_objet::region);
  if (!r) return ERROR;
  c->etat.coupe_active = true;
  // The clip is a copy, so the caller may change or delete its region afterwards without moving
  // the clip.
  c->etat.coupe = r->region;
  if (c->emf) Emf_coupe(c, r);
  return Genre_coupe(c);
}

int WINAPI IntersectClipRect(HDC dc, int gauche, int haut, int droite, int bas) {
  Contexte_gdi* c = Dc_valide(dc);
  if (!c) return ERROR;
  QRegion r;
  // An empty or reversed rectangle leaves r empty, and the clip then becomes active and empty, not
  // absent.
  if (droite > gauche && bas > haut) r = QRegion(Rect_pixels(gauche, haut, droite, bas));
  if (c->etat.coupe_active) {
    c->etat.coupe &= r;
  } else {
    c->etat.coupe = r;
    c->etat.coupe_active = true;
  }
  if (c->emf) Emf_boite(c, EMR_INTERSECTCLIPRECT, gauche, haut, droite, bas);
  return Genre_coupe(c);
}

int WINAPI GetClipBox(HDC dc, LPRECT rect) {
  Contexte_gdi* c = Dc_valide(dc);
  if (!c || !rect) return ERROR;
  QRect b;
  if (QImage* i = c->image) b = i->rect();
  // Without an image the clip's own box is used alone; otherwise it is cut to the image.
  // QRect::right() and bottom() name the last pixel inside, hence the + 1 for the exclusive edges
  // of RECT: a 16 by 16 image without a clip gives {0, 0, 16, 16}.
  if (c->etat.coupe_active) b = c->etat.coupe.boundingRect() & (b.isNull() ? c->etat.coupe.boundingRect() : b);
  *rect = b.isEmpty() ? RECT{0, 0, 0, 0} : RECT{b.left(), b.top(), b.right() + 1, b.bottom() + 1};
  return b.isEmpty() ? NULLREGION : Genre_coupe(c);
}
