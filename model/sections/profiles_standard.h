#pragma once
// The library of standard profiles: the index "profiles.bib" of the families,
// one ".pro" sheet per family, and the outline table "WProfils.dat" that
// draws each family's preview. The user picks a family, then a size, and gets
// its properties as one fixed record.

#include "foundation/dialogue_indirect.h"
#include "foundation/listes.h"

#include "windows.h"

#include <cstdint>
#include <string>
#include <vector>

class TListBox;
class TButton;
class TCheckBox;
class TTransformation;

struct TFamille_profiles {
  std::string Chemin;  // library folder + family file name, no extension
  std::string Nom;
  std::uint8_t Forme = 0;
  std::uint8_t Nombre_dimensions = 0;
};

// The 288-byte record of one size, as temporary file 33 holds it. Properties
// in centimetre units, dimensions in millimetres.
struct TSection_profile {
  double per = 0;
  double TOR = 0;
  double IYY = 0;
  double IZZ = 0;
  double AIR = 0;
  double Wel_y = 0;
  double Wel_z = 0;
  double alp = 0;
  double kyy = 1;
  double kzz = 1;
  double yin = 0;
  double ysu = 0;
  double zin = 0;
  double zsu = 0;
  double wpy = 0;
  double wpz = 0;
  double yci = 0;
  double zci = 0;
  double iww = 0;
  double bty = 0;
  double btz = 0;
  double btw = 0;
  double Dimensions[10] = {};
  // Length byte, then up to 30 characters.
  std::uint8_t Nom[31] = {};
  std::uint8_t inutilise = 0;

  std::string Texte_nom() const;
  void Fixer_nom(const std::string& nom);
  // The field of a column code ("IYY", "yin"...); null for a code that names
  // none. Case is ignored.
  double* Champ(const std::string& code);
  // The 32 reals in slot order.
  double& Case(std::int32_t i) { return (&per)[i]; }
};
static_assert(sizeof(TSection_profile) == 288, "the record is 288 bytes on file");

// The outline table: up to 110 outlines of at most 5 contours each.
class TFormes_section_profils : public Classkelm {
 public:
  static constexpr std::int32_t nombre_formes = 110;
  static constexpr std::int32_t maximum_points = 2900;
  static constexpr std::int32_t maximum_contours = 5;
  static constexpr std::int32_t maximum_points_contour = 300;

  std::int32_t Nombre_points = 0;
  std::uint16_t Premiers[nombre_formes + 1] = {};  // from 1
  std::uint16_t Derniers[nombre_formes + 1] = {};
  // From 1: x then y.
  std::vector<double> Points_x = std::vector<double>(maximum_points + 1);
  std::vector<double> Points_y = std::vector<double>(maximum_points + 1);
  std::vector<std::uint8_t> Contours = std::vector<std::uint8_t>(maximum_points + 1);

  TFormes_section_profils() = default;

  // Reads "WProfils.dat" of the program folder; a missing or damaged file is
  // reported and leaves the table empty.
  void Charger();
  // Reads the file at chemin; false, with the table empty, when it is missing
  // or does not hold a sound table.
  bool Charger_fichier(const std::string& chemin);
  // Unscrambles the loaded data; false when what it finds is not a table.
  bool Restituer();
  void Vider();
  // The contours of outline n: their count (0 for an outline without
  // points) and the first and last point of each, from index 1.
  void Etendue(std::int32_t n, std::int32_t& nombre, std::int32_t (&premiers)[6], std::int32_t (&derniers)[6]) const;
  // The points premier..dernier in device coordinates about (cx, cy), turned
  // by angle (0, 90, anything else a half turn).
  std::vector<POINT> Dessiner(std::int32_t premier, std::int32_t dernier, double cx, double cy, double echelle,
                              std::int32_t angle) const;
};

// The family choice dialog: the titles, the preview, and in mode 1 the
// orientation of the section.
class TDialogue_profiles : public TDialogue_indirect {
 public:
  TListBox* Liste = nullptr;
  TButton* Dessin = nullptr;
  TCheckBox* Orientations[3] = {nullptr, nullptr, nullptr};
  std::int32_t Selection = 1;
  std::int32_t Selection_precedente = 1;
  std::int32_t Resultat = 0;
  std::int32_t Angle = 0;
  TFormes_section_profils* Formes = nullptr;  // owned
  TEntiers* Numeros = nullptr;  // owned

  TDialogue_profiles(TWindowsObject* parent_, std::int32_t mode);
  ~TDialogue_profiles() override;

  bool Apres_creation() override;
  void Traiter_message(TMessage_fenetre& message) override;
  void Valider() override;
  void Dessiner_bouton(HDC dc, std::int32_t identificateur, std::int32_t gauche, std::int32_t haut, std::int32_t droite,
                       std::int32_t bas) override;

  std::int32_t Angle_choisi() const;
};

TBoite_de_dialogue* Boite_profiles(std::int32_t mode);

// The family chosen in the index: on OK the angle, and the name when a line
// was chosen; both unchanged otherwise.
void Choisir_famille_profiles(TWindowsObject* parent, std::int32_t mode, std::int32_t& angle, std::string& nom);
// Reads the family the user chooses into temporary file 33 and gives its
// name; the name stays as it was when nothing was read.
void Lire_famille_profiles(TWindowsObject* parent, std::int32_t mode, TFamille_profiles& famille,
                           std::string& nom_temporaire);
// The family, then a size of it; true with the size's record.
bool Choisir_profile(TWindowsObject* parent, std::int32_t mode, TFamille_profiles& famille, TSection_profile& profile);

// Reading a family sheet without a dialog: the sheet at chemin (with its
// extension) into the record file nom_temporaire, turned by angle. False,
// after an error box, when the file is missing or beyond the reader's limits;
// also false, silently, when it has no "$deb" line.
bool Lire_fiche_profiles(const std::string& chemin, std::int32_t angle, TFamille_profiles& famille,
                         const std::string& nom_temporaire);
// The records of a record file, in order.
std::vector<TSection_profile> Lire_enregistrements_profiles(const std::string& nom);
// The list line of a size in the size dialog.
std::string Ligne_liste_profile(std::int32_t mode, const TSection_profile& profile);
