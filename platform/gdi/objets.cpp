// GDI objects: the handle registry, stock objects, system colours, pens,
// brushes, fonts, bitmaps and regions, selection and deletion.
#include "gdi/emf.h"
#include "kernel/tas.h"
#include "gdi/gdi_interne.h"
#include "gdi/impression.h"

#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <cstring>
#include <unordered_set>

namespace kelm_plateforme {

namespace {

// A function-local set is built on first use, so it is ready whatever the order of static
// initialisation. Its entries are the addresses that serve as DC handles.
std::unordered_set<const void*>& Registre_dc() {
  static std::unordered_set<const void*> r;
  return r;
}
// Stock objects are listed here too, so their handles pass the same check as created ones.
std::unordered_set<const void*>& Registre_objets() {
  static std::unordered_set<const void*> r;
  return r;
}

// The classic colour scheme, so that drawings do not depend on a desktop theme.
constexpr COLORREF couleurs_systeme[] = {
    RGB(192, 192, 192),  // scroll bar
    RGB(0, 128, 128),  // background
    RGB(0, 0, 128),  // active caption
    RGB(128, 128, 128),  // inactive caption
    RGB(192, 192, 192),  // menu
    RGB(255, 255, 255),  // window
    RGB(0, 0, 0),  // window frame
    RGB(0, 0, 0),  // menu text
    RGB(0, 0, 0),  // window text
    RGB(255, 255, 255),  // caption text
    RGB(192, 192, 192),  // active border
    RGB(192, 192, 192),  // inactive border
    RGB(128, 128, 128),  // application workspace
    RGB(0, 0, 128),  // highlight
    RGB(255, 255, 255),  // highlight text
    RGB(192, 192, 192),  // button face
    RGB(128, 128, 128),  // button shadow
    RGB(128, 128, 128),  // grey text
    RGB(0, 0, 0),  // button text
    RGB(192, 192, 192),  // inactive caption text
    RGB(255, 255, 255),  // button highlight
    RGB(0, 0, 0),  // 3D dark shadow
    RGB(223, 223, 223),  // 3D light
    RGB(0, 0, 0),  // tooltip text
    RGB(255, 255, 225),  // tooltip background
};
// Bounds the colour indexes and also the small integers that Pinceau_de reads as brushes: 25
// entries, indexes 0 to 24.
constexpr int nombre_couleurs_systeme = sizeof(couleurs_systeme) / sizeof(couleurs_systeme[0]);

// The stock flag takes the object out of selection counting, and DeleteObject reports success on
// it without freeing it. It is registered like the others, so Objet_valide finds it.
template <class T>
T* Nouveau_stock() {
  // Stock objects live as long as the process.
  Hors_compte_tas hors_compte;
  auto* o = new T;
  o->stock = true;
  {
    // The registry keeps its room for the whole process.
    Hors_compte_tas hors_compte;
    Registre_objets().insert(o);
  }
  return o;
}

// The whole table is built on the first call. An index in range that no line below fills, such as
// DEFAULT_PALETTE, gives null, as does one out of range.
Objet_gdi* Stock(int index) {
  static Objet_gdi* stock[DEFAULT_GUI_FONT + 1] = {};
  static bool prets = false;
  if (!prets) {
    prets = true;
    Hors_compte_tas hors_compte;
    // In the order of the stock indexes, from WHITE_BRUSH (0) to BLACK_BRUSH (4), because the loop
    // uses one index for both tables.
    const COLORREF gris[] = {RGB(255, 255, 255), RGB(192, 192, 192), RGB(128, 128, 128), RGB(64, 64, 64), RGB(0, 0, 0)};
    for (int i = WHITE_BRUSH; i <= BLACK_BRUSH; ++i) {
      auto* p = Nouveau_stock<Pinceau_gdi>();
      p->couleur = gris[i];
      stock[i] = p;
    }
    auto* vide = Nouveau_stock<Pinceau_gdi>();
    vide->style = BS_NULL;
    stock[NULL_BRUSH] = vide;
    auto* blanc = Nouveau_stock<Plume_gdi>();
    blanc->couleur = RGB(255, 255, 255);
    stock[WHITE_PEN] = blanc;
    // The defaults of Plume_gdi already describe it: solid, one pixel, colour 0.
    stock[BLACK_PEN] = Nouveau_stock<Plume_gdi>();
    auto* nulle = Nouveau_stock<Plume_gdi>();
    nulle->style = PS_NULL;
    stock[NULL_PEN] = nulle;
    auto fonte = [](int hauteur, int graisse, BYTE famille, const char* nom) {
      auto* f = Nouveau_stock<Fonte_gdi>();
      f->lf.lfHeight = hauteur;
      f->lf.lfWeight = graisse;
      f->lf.lfPitchAndFamily = famille;
      // The LOGFONTA starts zeroed and at most LF_FACESIZE - 1 characters are copied, so the name
      // stays terminated.
      std::strncpy(f->lf.lfFaceName, nom, LF_FACESIZE - 1);
      return f;
    };
    stock[OEM_FIXED_FONT] = fonte(12, FW_NORMAL, FIXED_PITCH | FF_MODERN, "Terminal");
    stock[ANSI_FIXED_FONT] = fonte(12, FW_NORMAL, FIXED_PITCH | FF_MODERN, "Courier");
    stock[ANSI_VAR_FONT] = fonte(12, FW_NORMAL, VARIABLE_PITCH | FF_SWISS, "MS Sans Serif");
    stock[SYSTEM_FONT] = fonte(16, FW_BOLD, VARIABLE_PITCH | FF_SWISS, "System");
    stock[DEVICE_DEFAULT_FONT] = fonte(16, FW_NORMAL, VARIABLE_PITCH | FF_SWISS, "System");
    stock[SYSTEM_FIXED_FONT] = fonte(15, FW_NORMAL, FIXED_PITCH | FF_MODERN, "Fixedsys");
    // A negative lfHeight asks for a character height, without internal leading; the positive ones
    // above ask for a cell height.
    stock[DEFAULT_GUI_FONT] = fonte(-11, FW_NORMAL, VARIABLE_PITCH | FF_SWISS, "MS Shell Dlg");
  }
  return index >= 0 && index <= DEFAULT_GUI_FONT ? stock[index] : nullptr;
}

}  // namespace

// One white pixel, made on first use and shared by several memory DCs at once. Being stock, it
// never records a DC in its dc field, which could name only one.
HBITMAP Bitmap_par_defaut() {
  static Bitmap_gdi* b = nullptr;
  if (!b) {
    Hors_compte_tas hors_compte;
    b = Nouveau_stock<Bitmap_gdi>();
    b->image = QImage(1, 1, QImage::Format_RGB32);
    b->image.fill(0xffffffffu);
    b->bits_par_pixel = 1;
  }
  return reinterpret_cast<HBITMAP>(b);
}

namespace {

// Each brush is made the first time its colour is asked for, then the same handle comes back on
// later calls. Being stock, it survives a DeleteObject by the caller.
Pinceau_gdi* Pinceau_systeme(int index) {
  static Pinceau_gdi* pinceaux[nombre_couleurs_systeme] = {};
  if (index < 0 || index >= nombre_couleurs_systeme) return nullptr;
  if (!pinceaux[index]) {
    pinceaux[index] = Nouveau_stock<Pinceau_gdi>();
    pinceaux[index]->couleur = couleurs_systeme[index];
  }
  return pinceaux[index];
}

// Drawing calls come in long runs on one DC with a few pens and brushes:
// the last ones found are kept, and forgotten when they are freed.
const void* dernier_dc_valide = nullptr;
// Slots are refilled in turn, so a fifth object takes the place of the first. Empty slots hold
// null, which cannot match because Objet_valide turns null away first.
constexpr int objets_retenus = 4;
const void* objets_recents[objets_retenus] = {};
int prochain_objet_recent = 0;

// The object must leave the recent slots, the recorders and the registry before it is deleted. The
// allocator may reuse the address, and a slot left behind would let a dead handle through without
// a look at the registry. Callers must hold no selection on it.
void Liberer_objet(Objet_gdi* o) {
  for (const void*& r : objets_recents)
    if (r == o) r = nullptr;
  Oublier_objet_dans_enregistreurs(o);
  Registre_objets().erase(o);
  delete o;
}

// Reselecting the current object changes nothing, so its count stays right. Otherwise the new
// object is counted and put in place before the old one is released, because that release may free
// the old one.
void Selectionner(Objet_gdi*& place, Objet_gdi* nouveau) {
  Objet_gdi* ancien = place;
  if (ancien == nouveau) return;
  if (!nouveau->stock) ++nouveau->selections;
  place = nouveau;
  if (ancien) Relacher_selection(ancien);
}

}  // namespace

// The handle is the record's address, and it is cast only after a match. A run of calls on one DC
// costs a single comparison. The shortcut holds only because Detruire_dc clears it.
Contexte_gdi* Dc_valide(HDC dc) {
  if (!dc) return nullptr;
  if (dc == dernier_dc_valide) return reinterpret_cast<Contexte_gdi*>(dc);
  if (!Registre_dc().count(dc)) return nullptr;
  dernier_dc_valide = dc;
  return reinterpret_cast<Contexte_gdi*>(dc);
}

// Looks through the recent slots first, then the registry. Only a registry hit enters a slot, so
// an unknown handle is never remembered.
Objet_gdi* Objet_valide(HGDIOBJ objet) {
  if (!objet) return nullptr;
  for (const void* o : objets_recents)
    if (o == objet) return static_cast<Objet_gdi*>(objet);
  if (!Registre_objets().count(objet)) return nullptr;
  // Overwrites the oldest entry: the position goes 0, 1, 2, 3 and back to 0.
  objets_recents[prochain_objet_recent] = objet;
  prochain_objet_recent = (prochain_objet_recent + 1) % objets_retenus;
  return static_cast<Objet_gdi*>(objet);
}

// Takes over the record, which from here on is freed by Detruire_dc. The initial pen, brush and
// font are stock, so they are placed directly without a selection count.
HDC Enregistrer_dc(std::unique_ptr<Contexte_gdi> contexte) {
  Contexte_gdi* c = contexte.release();
  c->etat.plume = static_cast<Plume_gdi*>(Stock(BLACK_PEN));
  c->etat.pinceau = static_cast<Pinceau_gdi*>(Stock(WHITE_BRUSH));
  c->etat.fonte = static_cast<Fonte_gdi*>(Stock(SYSTEM_FONT));
  {
    // The registry keeps its room for the whole process.
    Hors_compte_tas hors_compte;
    Registre_dc().insert(c);
  }
  return reinterpret_cast<HDC>(c);
}

// The handle is withdrawn from the registry and the shortcut before the delete, so it no longer
// passes Dc_valide. The destructor of the record then releases what it had selected.
void Detruire_dc(HDC dc) {
  Contexte_gdi* c = Dc_valide(dc);
  if (!c) return;
  Registre_dc().erase(c);
  if (dernier_dc_valide == c) dernier_dc_valide = nullptr;
  delete c;
}

std::unique_ptr<Contexte_gdi> Nouveau_contexte() { return std::make_unique<Contexte_gdi>(); }

Contexte_gdi::~Contexte_gdi() {
  // Saved states count as selections too, so their objects outlive a deletion.
  for (const Etat_dc& e : pile) Relacher_etat(e);
  // The current state holds selections of its own, apart from the saved ones. A pen in the current
  // state and in one saved state has a count of 2 and needs both releases.
  Relacher_etat(etat);
  if (bitmap) {
    // The link back to this DC is cut before the release, which may free the bitmap.
    if (!bitmap->stock) bitmap->dc = nullptr;
    Relacher_selection(bitmap);
  }
}

// Each call must be matched by one Relacher_etat on the same objects. The bitmap is not part of
// the state and is counted apart.
void Retenir_etat(const Etat_dc& e) {
  Objet_gdi* objets[] = {e.plume, e.pinceau, e.fonte};
  for (Objet_gdi* o : objets)
    if (o && !o->stock) ++o->selections;
}

// May free objects whose deletion was waiting, so the state's pointers must not be used
// afterwards.
void Relacher_etat(const Etat_dc& e) {
  Objet_gdi* objets[] = {e.plume, e.pinceau, e.fonte};
  for (Objet_gdi* o : objets)
    if (o) Relacher_selection(o);
}

// Ownership passes to the registry, and Liberer_objet ends it. The address returned is the handle.
HGDIOBJ Enregistrer_objet(std::unique_ptr<Objet_gdi> objet) {
  Objet_gdi* o = objet.release();
  {
    // The registry keeps its room for the whole process.
    Hors_compte_tas hors_compte;
    Registre_objets().insert(o);
  }
  return o;
}

// The integer range is tested first, as such values are not addresses. A value of 16 means index
// 15, the button face, RGB(192, 192, 192). Null falls through to the registry check and gives
// null.
Pinceau_gdi* Pinceau_de(HBRUSH pinceau) {
  const auto valeur = reinterpret_cast<uintptr_t>(pinceau);
  if (valeur >= 1 && valeur <= static_cast<uintptr_t>(nombre_couleurs_systeme)) {
    return Pinceau_systeme(static_cast<int>(valeur) - 1);
  }
  return Objet_de_type<Pinceau_gdi>(pinceau, Type_objet::pinceau);
}

// May free the object, so the caller must not touch it afterwards. Without a waiting deletion, an
// object at zero stays alive and can be selected again.
void Relacher_selection(Objet_gdi* o) {
  if (o->stock) return;
  if (o->selections > 0) --o->selections;
  if (o->selections == 0 && o->suppression_demandee) Liberer_objet(o);
}

}  // namespace kelm_plateforme

using namespace kelm_plateforme;

HGDIOBJ WINAPI GetStockObject(int index) { return Stock(index); }

// An index out of range gives 0, which is also the value of black.
DWORD WINAPI GetSysColor(int index) {
  return index >= 0 && index < nombre_couleurs_systeme ? couleurs_systeme[index] : 0;
}

HBRUSH WINAPI GetSysColorBrush(int index) { return reinterpret_cast<HBRUSH>(Pinceau_systeme(index)); }

HPEN WINAPI CreatePen(int style, int largeur, COLORREF couleur) {
  auto p = std::make_unique<Plume_gdi>();
  // Only the style bits are kept; a value past PS_INSIDEFRAME then becomes solid.
  p->style = style & PS_STYLE_MASK;
  if (p->style > PS_INSIDEFRAME) p->style = PS_SOLID;
  // A width of 0 or less becomes 1, the thinnest line. The rule below then turns PS_DASH at width
  // 3 into PS_SOLID, while PS_NULL stays as it is.
  p->largeur = std::clamp(largeur, 1, 1000);
  // Wide pens are solid, as documented for styled pens wider than one pixel.
  if (p->largeur > 1 && p->style != PS_NULL) p->style = PS_SOLID;
  // The top byte of a COLORREF holds no colour: 0x02123456 is kept as 0x00123456.
  p->couleur = couleur & 0x00ffffffu;
  return static_cast<HPEN>(Enregistrer_objet(std::move(p)));
}

// LOGPEN carries its width in a POINT, of which only x counts.
HPEN WINAPI CreatePenIndirect(const LOGPEN* plume) {
  if (!plume) return nullptr;
  return CreatePen(static_cast<int>(plume->lopnStyle), plume->lopnWidth.x, plume->lopnColor);
}

HBRUSH WINAPI CreateSolidBrush(COLORREF couleur) {
  auto p = std::make_unique<Pinceau_gdi>();
  p->couleur = couleur & 0x00ffffffu;
  return static_cast<HBRUSH>(Enregistrer_objet(std::move(p)));
}

// BS_NULL gives the shared stock brush, not a new object, so deleting the result does nothing.
// Other styles give a solid brush of lbColor.
HBRUSH WINAPI CreateBrushIndirect(const LOGBRUSH* pinceau) {
  if (!pinceau) return nullptr;
  if (pinceau->lbStyle == BS_NULL) return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
  return CreateSolidBrush(pinceau->lbColor);
}

HFONT WINAPI CreateFontIndirectA(const LOGFONTA* fonte) {
  if (!fonte) return nullptr;
  auto f = std::make_unique<Fonte_gdi>();
  f->lf = *fonte;
  // The caller's name may fill the whole array, so the last byte is forced to zero before anything
  // reads it as a string.
  f->lf.lfFaceName[LF_FACESIZE - 1] = 0;
  return static_cast<HFONT>(Enregistrer_objet(std::move(f)));
}

HFONT WINAPI CreateFontA(int hauteur, int largeur, int escapement, int orientation, int graisse, DWORD italique,
                         DWORD souligne, DWORD barre, DWORD jeu, DWORD precision, DWORD precision_coupe, DWORD qualite,
                         DWORD famille, LPCSTR nom) {
  LOGFONTA lf{};
  lf.lfHeight = hauteur;
  lf.lfWidth = largeur;
  lf.lfEscapement = escapement;
  lf.lfOrientation = orientation;
  lf.lfWeight = graisse;
  lf.lfItalic = static_cast<BYTE>(italique);
  lf.lfUnderline = static_cast<BYTE>(souligne);
  lf.lfStrikeOut = static_cast<BYTE>(barre);
  lf.lfCharSet = static_cast<BYTE>(jeu);
  lf.lfOutPrecision = static_cast<BYTE>(precision);
  lf.lfClipPrecision = static_cast<BYTE>(precision_coupe);
  lf.lfQuality = static_cast<BYTE>(qualite);
  lf.lfPitchAndFamily = static_cast<BYTE>(famille);
  // The structure was zeroed and the last byte is never written, so a long name is cut and still
  // terminated. A null name leaves it empty.
  if (nom) std::strncpy(lf.lfFaceName, nom, LF_FACESIZE - 1);
  return CreateFontIndirectA(&lf);
}

HBITMAP WINAPI CreateBitmap(int largeur, int hauteur, UINT plans, UINT bits_par_pixel, const void* bits) {
  if (largeur <= 0 || hauteur <= 0 || largeur > 32768 || hauteur > 32768) return nullptr;
  // Each side may pass alone and the product still be too large: 32768 x 8192 is exactly 2^28 and
  // accepted, 32768 x 8193 is refused. The product is taken in 64 bits, as 32768 x 32768 pixels
  // would not fit in an int.
  if (int64_t(largeur) * hauteur > (int64_t(1) << 28)) return nullptr;
  auto b = std::make_unique<Bitmap_gdi>();
  b->image = QImage(largeur, hauteur, QImage::Format_RGB32);
  // QImage reports a failed allocation as a null image, not by an exception.
  if (b->image.isNull()) return nullptr;
  b->plans = static_cast<int>(plans);
  b->bits_par_pixel = static_cast<int>(bits_par_pixel);
  b->image.fill(bits_par_pixel == 1 ? 0xff000000u : 0xff000000u);
  if (bits) {
    const auto* octets = static_cast<const uint8_t*>(bits);
    if (bits_par_pixel == 1) {
      // Rows padded to 16 bits, as in a device-dependent bitmap.
      const int pas = ((largeur + 15) / 16) * 2;
      for (int y = 0; y < hauteur; ++y)
        for (int x = 0; x < largeur; ++x) {
          // The leftmost pixel is the highest bit of its byte, and a set bit is white. For x = 10
          // it reads byte 1 shifted by 5. A row of 17 pixels takes 4 bytes.
          const bool blanc = (octets[y * pas + x / 8] >> (7 - x % 8)) & 1;
          b->image.setPixel(x, y, blanc ? 0xffffffffu : 0xff000000u);
        }
    } else if (bits_par_pixel == 32) {
      for (int y = 0; y < hauteur; ++y) {
        auto* ligne = reinterpret_cast<uint32_t*>(b->image.scanLine(y));
        for (int x = 0; x < largeur; ++x) {
          uint32_t v;
          // Copied through memcpy because the caller's buffer need not be aligned for 32-bit
          // reads. The offset is computed in size_t so that a large bitmap does not overflow it.
          std::memcpy(&v, octets + (size_t(y) * largeur + x) * 4, 4);
          // Format_RGB32 expects its top byte to be 0xff, whatever the source holds there.
          ligne[x] = 0xff000000u | v;
        }
      }
    }
  }
  return static_cast<HBITMAP>(Enregistrer_objet(std::move(b)));
}

// The DC is only checked for validity. The result is 32 bits per pixel even for a memory DC that
// still holds its one-bit default bitmap.
HBITMAP WINAPI CreateCompatibleBitmap(HDC dc, int largeur, int hauteur) {
  if (!Dc_valide(dc)) return nullptr;
  return CreateBitmap(largeur, hauteur, 1, 32, nullptr);
}

// Returns the object that was selected before, so that the caller can put it back. A region is the
// exception: its result is a code, not a handle.
HGDIOBJ WINAPI SelectObject(HDC dc, HGDIOBJ objet) {
  Contexte_gdi* c = Dc_valide(dc);
  if (!c) return nullptr;
  Objet_gdi* o = Objet_valide(objet);
  if (!o) {
    // A system-colour brush value is accepted where a brush is.
    o = Pinceau_de(static_cast<HBRUSH>(objet));
    if (!o) return nullptr;
  }
  Objet_gdi* ancien = nullptr;
  switch (o->type) {
    case Type_objet::plume: {
      ancien = c->etat.plume;
      // Selectionner takes a reference to the base pointer, which a Plume_gdi* cannot bind to. It
      // works on a local copy, which is then written back; the brush and font cases do the same.
      Objet_gdi* place = c->etat.plume;
      Selectionner(place, o);
      c->etat.plume = static_cast<Plume_gdi*>(place);
      break;
    }
    case Type_objet::pinceau: {
      ancien = c->etat.pinceau;
      Objet_gdi* place = c->etat.pinceau;
      Selectionner(place, o);
      c->etat.pinceau = static_cast<Pinceau_gdi*>(place);
      break;
    }
    case Type_objet::fonte: {
      ancien = c->etat.fonte;
      Objet_gdi* place = c->etat.fonte;
      Selectionner(place, o);
      c->etat.fonte = static_cast<Fonte_gdi*>(place);
      break;
    }
    case Type_objet::bitmap: {
      auto* b = static_cast<Bitmap_gdi*>(o);
      // Other kinds of DC have their own drawing target, so a bitmap is refused there and the
      // state stays unchanged.
      if (c->genre != Genre_dc::memoire) return nullptr;
      // A bitmap lives in one memory DC at a time; the stock one is shared.
      if (!b->stock && b->dc && b->dc != dc) return nullptr;
      ancien = c->bitmap;
      // Must come before Selectionner, which may free the old bitmap. When the same bitmap is
      // selected again, the link cut here is restored below.
      if (c->bitmap && !c->bitmap->stock) c->bitmap->dc = nullptr;
      Objet_gdi* place = c->bitmap;
      Selectionner(place, o);
      c->bitmap = b;
      if (!b->stock) b->dc = dc;
      // Drawing goes straight into the bitmap's own pixels, without a copy. The pointer stays good
      // because the selection count holds the bitmap while it is in the DC.
      c->image = &b->image;
      return ancien;
    }
    case Type_objet::region:
      // The int from SelectClipRgn is returned in the shape of a handle. No selection is counted
      // here, so the region can be deleted at once.
      return reinterpret_cast<HGDIOBJ>(static_cast<intptr_t>(SelectClipRgn(dc, static_cast<HRGN>(objet))));
  }
  // Pens, brushes and fonts are reported to a metafile recorder once the DC's state already shows
  // the new one.
  if (c->emf) Emf_selection(c, o);
  // If a deletion was waiting on the old object, its last release has freed it; the value returned
  // is then a handle the registry no longer knows.
  return ancien;
}

// The handle is lent: no selection is added, and the DC still holds the object.
HGDIOBJ WINAPI GetCurrentObject(HDC dc, UINT type) {
  Contexte_gdi* c = Dc_valide(dc);
  if (!c) return nullptr;
  switch (type) {
    case OBJ_PEN: return c->etat.plume;
    case OBJ_BRUSH: return c->etat.pinceau;
    case OBJ_FONT: return c->etat.fonte;
    case OBJ_BITMAP: return c->bitmap;
    default: return nullptr;
  }
}

BOOL WINAPI DeleteObject(HGDIOBJ objet) {
  Objet_gdi* o = Objet_valide(objet);
  if (!o) return FALSE;
  if (o->stock) return TRUE;
  // The count covers saved states as well as current ones. Until it reaches zero the object stays
  // registered, and its handle still works.
  if (o->selections > 0) {
    // Still selected: freed when the DC lets it go.
    o->suppression_demandee = true;
    return TRUE;
  }
  Liberer_objet(o);
  return TRUE;
}

// DCs and objects live in separate registries, so both are tried, DCs first. Image, screen and
// printer DCs all answer OBJ_DC, and an unknown handle gives 0.
DWORD WINAPI GetObjectType(HGDIOBJ objet) {
  if (Contexte_gdi* c = Dc_valide(static_cast<HDC>(objet))) {
    if (c->genre == Genre_dc::memoire) return OBJ_MEMDC;
    if (c->genre == Genre_dc::metafichier) return OBJ_ENHMETADC;
    return OBJ_DC;
  }
  Objet_gdi* o = Objet_valide(objet);
  if (!o) return 0;
  switch (o->type) {
    case Type_objet::plume: return OBJ_PEN;
    case Type_objet::pinceau: return OBJ_BRUSH;
    case Type_objet::fonte: return OBJ_FONT;
    case Type_objet::bitmap: return OBJ_BITMAP;
    case Type_objet::region: return OBJ_REGION;
  }
  return 0;
}

int WINAPI GetObjectA(HGDIOBJ objet, int taille, LPVOID tampon) {
  Objet_gdi* o = Objet_valide(objet);
  if (!o) o = Pinceau_de(static_cast<HBRUSH>(objet));
  if (!o) return 0;
  // A null buffer asks for the size needed. A buffer that is too small gets nothing written and
  // the result is 0, never a partial structure.
  auto copier = [&](const void* source, int n) {
    if (!tampon) return n;
    if (taille < n) return 0;
    std::memcpy(tampon, source, static_cast<size_t>(n));
    return n;
  };
  switch (o->type) {
    case Type_objet::plume: {
      auto* p = static_cast<Plume_gdi*>(o);
      LOGPEN lp{static_cast<UINT>(p->style), {p->largeur, 0}, p->couleur};
      return copier(&lp, sizeof lp);
    }
    case Type_objet::pinceau: {
      auto* p = static_cast<Pinceau_gdi*>(o);
      LOGBRUSH lb{static_cast<UINT>(p->style), p->couleur, 0};
      return copier(&lb, sizeof lb);
    }
    case Type_objet::fonte: return copier(&static_cast<Fonte_gdi*>(o)->lf, sizeof(LOGFONTA));
    case Type_objet::bitmap: {
      auto* b = static_cast<Bitmap_gdi*>(o);
      // Describes the pixels as stored, 32 bits in one plane, whatever depth CreateBitmap was
      // given: a width of 10 reports 40 bytes per row. The bits pointer is null, so the pixels are
      // not reachable this way.
      BITMAP bm{0, b->image.width(), b->image.height(), b->image.width() * 4, 1, 32, nullptr};
      return copier(&bm, sizeof bm);
    }
    case Type_objet::region: return 0;
  }
  return 0;
}

// Regions.

HRGN WINAPI CreateRectRgn(int x1, int y1, int x2, int y2) {
  auto r = std::make_unique<Region_gdi>();
  const QRect rect = Rect_pixels(x1, y1, x2, y2);
  // A rectangle without pixels still gives a valid handle, to an empty region that CombineRgn can
  // fill later.
  if (!rect.isEmpty()) r->region = QRegion(rect);
  return static_cast<HRGN>(Enregistrer_objet(std::move(r)));
}

HRGN WINAPI CreateRectRgnIndirect(const RECT* rect) {
  return rect ? CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom) : nullptr;
}

// Replaces the whole content and keeps the handle; a rectangle without pixels empties the region.
BOOL WINAPI SetRectRgn(HRGN region, int x1, int y1, int x2, int y2) {
  auto* r = Objet_de_type<Region_gdi>(region, Type_objet::region);
  if (!r) return FALSE;
  const QRect rect = Rect_pixels(x1, y1, x2, y2);
  r->region = rect.isEmpty() ? QRegion() : QRegion(rect);
  return TRUE;
}

namespace {
// The code follows the number of rectangles Qt needs: an L shape takes two, hence COMPLEXREGION.
int Genre_region(const QRegion& r) {
  if (r.isEmpty()) return NULLREGION;
  return r.rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}
}  // namespace

// The destination must already exist and may also be one of the sources, since the Qt operators
// build their result before it is assigned. The second source is ignored for RGN_COPY and may then
// be null.
int WINAPI CombineRgn(HRGN destination, HRGN source1, HRGN source2, int mode) {
  auto* d = Objet_de_type<Region_gdi>(destination, Type_objet::region);
  auto* a = Objet_de_type<Region_gdi>(source1, Type_objet::region);
  auto* b = Objet_de_type<Region_gdi>(source2, Type_objet::region);
  if (!d || !a || (mode != RGN_COPY && !b)) return ERROR;
  switch (mode) {
    case RGN_AND: d->region = a->region & b->region; break;
    case RGN_OR: d->region = a->region | b->region; break;
    case RGN_XOR: d->region = a->region ^ b->region; break;
    case RGN_DIFF: d->region = a->region - b->region; break;
    case RGN_COPY: d->region = a->region; break;
    default: return ERROR;
  }
  return Genre_region(d->region);
}

int WINAPI GetRgnBox(HRGN region, LPRECT rect) {
  auto* r = Objet_de_type<Region_gdi>(region, Type_objet::region);
  if (!r || !rect) return ERROR;
  // QRect's right() and bottom() name the last pixel inside, while a RECT ends one past it: for
  // pixels 0 to 9, right() is 9 and the RECT says 10.
  const QRect b = r->region.boundingRect();
  *rect = r->region.isEmpty() ? RECT{0, 0, 0, 0} : RECT{b.left(), b.top(), b.right() + 1, b.bottom() + 1};
  return Genre_region(r->region);
}

// Right and bottom edges are outside: a region made from 0, 0, 10, 10 contains (9, 9) but not (10,
// 10). A bad handle gives FALSE too.
BOOL WINAPI PtInRegion(HRGN region, int x, int y) {
  auto* r = Objet_de_type<Region_gdi>(region, Type_objet::region);
  return r && r->region.contains(QPoint(x, y)) ? TRUE : FALSE;
}
