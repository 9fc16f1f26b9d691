// What the GDI files share: the records behind GDI handles and device
// contexts, their registry, and colour conversions. Internal to the layer
// (the window part reads regions through it).
#pragma once

#include "gdi/dc_surface.h"
#include "win_gdi.h"

#include <QFont>
#include <QImage>
#include <QRegion>

#include <memory>
#include <utility>
#include <string>
#include <vector>

class QPrinter;

namespace kelm_plateforme {

enum class Type_objet { plume, pinceau, fonte, bitmap, region };

struct Objet_gdi {
  explicit Objet_gdi(Type_objet t) : type(t) {}
  virtual ~Objet_gdi() = default;
  Type_objet type;
  bool stock = false;
  // Selected into this many DCs; a deletion asked meanwhile waits for zero.
  int selections = 0;
  bool suppression_demandee = false;
};

struct Plume_gdi : Objet_gdi {
  Plume_gdi() : Objet_gdi(Type_objet::plume) {}
  int style = PS_SOLID;
  int largeur = 1;
  COLORREF couleur = 0;
};

struct Pinceau_gdi : Objet_gdi {
  Pinceau_gdi() : Objet_gdi(Type_objet::pinceau) {}
  int style = BS_SOLID;
  COLORREF couleur = 0;
};

struct Fonte_gdi : Objet_gdi {
  Fonte_gdi() : Objet_gdi(Type_objet::fonte) {}
  LOGFONTA lf{};
  // The Qt font it maps to, made on first use.
  std::unique_ptr<QFont> police;
  bool symbole = false;
};

struct Bitmap_gdi : Objet_gdi {
  Bitmap_gdi() : Objet_gdi(Type_objet::bitmap) {}
  QImage image;  // Format_RGB32
  int plans = 1;
  int bits_par_pixel = 32;
  HDC dc = nullptr;  // the memory DC it is selected into
};

struct Region_gdi : Objet_gdi {
  Region_gdi() : Objet_gdi(Type_objet::region) {}
  QRegion region;
};

enum class Genre_dc { image, memoire, ecran, imprimante, metafichier };

struct Etat_dc {
  Plume_gdi* plume = nullptr;
  Pinceau_gdi* pinceau = nullptr;
  Fonte_gdi* fonte = nullptr;
  POINT position{0, 0};
  int rop2 = R2_COPYPEN;
  int mode_fond = OPAQUE;
  COLORREF couleur_fond = RGB(255, 255, 255);
  COLORREF couleur_texte = RGB(0, 0, 0);
  UINT alignement = TA_LEFT | TA_TOP;
  int remplissage = ALTERNATE;
  bool coupe_active = false;
  QRegion coupe;  // device pixels, when coupe_active
};

struct Enregistreur_emf;
struct Imprimante_gdi;

// The clip of the last drawing call intersected with the image, kept while
// neither changes: the calls of one paint share it.
struct Decoupe_en_cache {
  bool valide = false;
  QSize taille;
  bool active = false;
  QRegion coupe;
  std::vector<QRect> rects;
  QRect boite;
};

struct Contexte_gdi {
  Genre_dc genre = Genre_dc::image;
  QImage* image = nullptr;  // where drawing lands (none for a metafile)
  Marqueur_modification marquer;
  HWND fenetre = nullptr;
  Bitmap_gdi* bitmap = nullptr;  // memory DC
  Etat_dc etat;
  std::vector<Etat_dc> pile;
  // Position in the dash pattern, carried along connected lines.
  int phase_tirets = 0;
  Decoupe_en_cache decoupe;
  std::unique_ptr<QImage> image_propre;  // screen scratch or printer page
  std::unique_ptr<Imprimante_gdi> imprimante;
  std::unique_ptr<Enregistreur_emf> emf;
  ~Contexte_gdi();
};

// The stock one-pixel bitmap of new memory DCs.
HBITMAP Bitmap_par_defaut();

// Made where the types of its members are complete.
std::unique_ptr<Contexte_gdi> Nouveau_contexte();

// Handle registry: only live handles are ever dereferenced.
Contexte_gdi* Dc_valide(HDC dc);
Objet_gdi* Objet_valide(HGDIOBJ objet);
HDC Enregistrer_dc(std::unique_ptr<Contexte_gdi> contexte);
void Detruire_dc(HDC dc);
template <class T>
T* Objet_de_type(HGDIOBJ objet, Type_objet type) {
  Objet_gdi* o = Objet_valide(objet);
  return o && o->type == type ? static_cast<T*>(o) : nullptr;
}
HGDIOBJ Enregistrer_objet(std::unique_ptr<Objet_gdi> objet);
// A brush given as (HBRUSH)(COLOR_x + 1) or a real brush.
Pinceau_gdi* Pinceau_de(HBRUSH pinceau);
// Takes one selection off the object, freeing it when its deletion waits.
void Relacher_selection(Objet_gdi* objet);
// Selection counts of the pen, brush and font of a saved or current state.
void Retenir_etat(const Etat_dc& etat);
void Relacher_etat(const Etat_dc& etat);

// Called by DeleteObject so that a metafile recorder forgets the object.
void Oublier_objet_dans_enregistreurs(Objet_gdi* objet);

inline uint32_t Vers_argb(COLORREF c) {
  return 0xff000000u | (uint32_t(GetRValue(c)) << 16) | (uint32_t(GetGValue(c)) << 8) | GetBValue(c);
}
inline COLORREF Vers_colorref(uint32_t argb) { return RGB((argb >> 16) & 0xff, (argb >> 8) & 0xff, argb & 0xff); }

// The image a DC draws into, in Format_RGB32 (converted in place when not).
QImage* Image_du_dc(Contexte_gdi* c);
// Reports a changed device rectangle to the owner of the image.
void Marquer(Contexte_gdi* c, const QRect& zone);

// The rectangle of pixels left..right-1, top..bottom-1 (either order), its
// coordinates bounded so that Qt's int arithmetic cannot overflow; empty
// when it has no pixel.
inline QRect Rect_pixels(int64_t gauche, int64_t haut, int64_t droite, int64_t bas) {
  constexpr int64_t limite = int64_t(1) << 28;
  auto borne = [](int64_t v) { return static_cast<int>(v < -limite ? -limite : v > limite ? limite : v); };
  if (gauche > droite) std::swap(gauche, droite);
  if (haut > bas) std::swap(haut, bas);
  const int g = borne(gauche), h = borne(haut), d = borne(droite), b = borne(bas);
  if (d <= g || b <= h) return QRect();
  return QRect(QPoint(g, h), QPoint(d - 1, b - 1));
}

// Screen metrics used by every raster DC.
int Capacite_ecran(int index);

}  // namespace kelm_plateforme
