// The enhanced-metafile recorder behind a metafile DC: the drawing calls hand
// it their records, it keeps the object table and the bounds, and closing it
// gives the bytes of a standard EMF file.
#pragma once

#include "gdi/gdi_interne.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace kelm_plateforme {

// EMF record types used here (documented values).
enum : uint32_t {
  EMR_POLYGON = 3,
  EMR_POLYLINE = 4,
  EMR_SETWINDOWEXTEX = 9,
  EMR_SETWINDOWORGEX = 10,
  EMR_SETVIEWPORTEXTEX = 11,
  EMR_SETVIEWPORTORGEX = 12,
  EMR_SETPIXELV = 15,
  EMR_SETMAPMODE = 17,
  EMR_SETBKMODE = 18,
  EMR_SETPOLYFILLMODE = 19,
  EMR_SETROP2 = 20,
  EMR_SETTEXTALIGN = 22,
  EMR_SETTEXTCOLOR = 24,
  EMR_SETBKCOLOR = 25,
  EMR_MOVETOEX = 27,
  EMR_INTERSECTCLIPRECT = 30,
  EMR_SAVEDC = 33,
  EMR_RESTOREDC = 34,
  EMR_SELECTOBJECT = 37,
  EMR_CREATEPEN = 38,
  EMR_CREATEBRUSHINDIRECT = 39,
  EMR_DELETEOBJECT = 40,
  EMR_ELLIPSE = 42,
  EMR_RECTANGLE = 43,
  EMR_LINETO = 54,
  EMR_EXTSELECTCLIPRGN = 75,
  EMR_EXTCREATEFONTINDIRECTW = 82,
  EMR_EXTTEXTOUTW = 84,
  EMR_POLYGON16 = 86,
  EMR_POLYLINE16 = 87,
};

class Ecrivain_octets {
 public:
  void U32(uint32_t v);
  void I32(int32_t v) { U32(static_cast<uint32_t>(v)); }
  void U16(uint16_t v);
  void I16(int16_t v) { U16(static_cast<uint16_t>(v)); }
  void Octets(const void* p, size_t n);
  void Aligner4();
  void Ecrire_u32_a(size_t position, uint32_t v);
  size_t Taille() const { return octets.size(); }
  std::vector<uint8_t> octets;
};

struct Enregistreur_emf {
  Enregistreur_emf();
  ~Enregistreur_emf();
  Enregistreur_emf(const Enregistreur_emf&) = delete;
  Enregistreur_emf& operator=(const Enregistreur_emf&) = delete;
  std::string fichier;  // empty: in memory
  RECT cadre{0, 0, 0, 0};
  bool cadre_donne = false;
  std::u16string description;
  int device_px[2] = {0, 0};
  int device_mm[2] = {0, 0};
  Ecrivain_octets corps;  // records after the header
  uint32_t nombre_records = 0;
  // Bounds of what was drawn, inclusive device pixels.
  bool bornes_vides = true;
  RECT bornes{0, 0, 0, 0};
  POINT position{0, 0};
  std::map<Objet_gdi*, uint32_t> indices;  // object -> EMF handle index
  std::vector<bool> occupes{true};  // index 0 is the metafile itself
  uint32_t plus_grand_indice = 0;

  void Commencer(uint32_t type, size_t taille_prevue = 0);
  void Finir(size_t debut);
  void Etendre(int64_t x0, int64_t y0, int64_t x1, int64_t y1);
  // Handle index of the object, emitting its creation record on first use.
  uint32_t Indice(Objet_gdi* objet);
  void Oublier(Objet_gdi* objet);
  std::vector<uint8_t> Octets_fichier() const;
};

// What an HENHMETAFILE points to: the bytes of a whole EMF, already checked.
struct Metafichier_emf {
  std::vector<uint8_t> octets;
};
HENHMETAFILE Enregistrer_metafichier(std::vector<uint8_t> octets);
Metafichier_emf* Metafichier_valide(HENHMETAFILE metafichier);

// Checks the structure of an EMF: header, every record's size within the
// data, an EOF record. Returns false with a reason when it is malformed.
bool Verifier_emf(const std::vector<uint8_t>& octets, std::string* raison = nullptr);

// Whole-file reads and writes through the path module (Windows-style names,
// case-insensitive resolution). Lire_fichier refuses files above taille_max.
bool Ecrire_fichier(const char* nom, const std::vector<uint8_t>& octets);
bool Lire_fichier(const char* nom, size_t taille_max, std::vector<uint8_t>& octets);

// The metafile "bits" calls all answer alike: the size when given no buffer,
// 0 when the buffer is too small, else the size once the bytes are copied.
UINT Copier_octets(const std::vector<uint8_t>& octets, UINT taille, void* tampon);

// Recording from the drawing calls.
void Emf_valeur(Contexte_gdi* c, uint32_t type, uint32_t valeur);
void Emf_selection(Contexte_gdi* c, Objet_gdi* objet);
void Emf_point(Contexte_gdi* c, uint32_t type, int x, int y);
void Emf_points(Contexte_gdi* c, bool polygone, const POINT* points, int nombre);
void Emf_boite(Contexte_gdi* c, uint32_t type, int gauche, int haut, int droite, int bas);
void Emf_sans_parametre(Contexte_gdi* c, uint32_t type);
void Emf_restaurer(Contexte_gdi* c, int32_t etat);
void Emf_pixel(Contexte_gdi* c, int x, int y, COLORREF couleur);
void Emf_coupe(Contexte_gdi* c, const Region_gdi* region);
void Emf_texte(Contexte_gdi* c, int x, int y, UINT options, const RECT* rect, const std::u16string& texte,
               const std::vector<int>& avances, int largeur, int hauteur, int remonte);
// FillRect and kin: a rectangle filled with the brush, outlined with nothing.
void Emf_remplir_rect(Contexte_gdi* c, const RECT& r, Pinceau_gdi* pinceau);

}  // namespace kelm_plateforme
