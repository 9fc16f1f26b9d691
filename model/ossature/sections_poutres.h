#pragma once
// The 80 beam sections of a frame model: mechanical properties at five
// stations along the beam, how each section was defined (typed in, a shape,
// a shape varying along the beam, a free contour, a library profile), the
// interpolation of varying sections, the quarter turn, and their records in
// the frame model file.

#include "model/sections/section_droite.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class TFichier_texte;

class TSection_poutre : public Classkelm {
 public:
  static constexpr std::int32_t nombre_stations = 5;
  static constexpr std::int32_t nombre_proprietes = 15;
  static constexpr std::size_t longueur_nom = 50;

  // Kinds.
  static constexpr std::uint8_t quelconque = 1;
  static constexpr std::uint8_t parametree = 2;
  static constexpr std::uint8_t variable = 3;
  static constexpr std::uint8_t geometrie = 4;
  static constexpr std::uint8_t bibliotheque = 5;

  // Properties 1 to 15.
  enum : std::int32_t {
    AIRE = 1,
    IYY,
    IZZ,
    WPY,
    WPZ,
    YCISAILLEMENT,
    ZCISAILLEMENT,
    IWW,
    BTY,
    BTZ,
    TORSION,
    KYY,
    KZZ,
    ALPHA,
    BTW
  };

  std::int8_t Logo = 0;
  // Proprietes[p - 1][s - 1]: property p at station s.
  double Proprietes[nombre_proprietes][nombre_stations] = {};
  std::string Nom;
  std::string Designation;
  std::uint8_t Type_section = quelconque;
  std::uint8_t Nombre_de_dimensions = 0;
  Dimensions_forme Dimensions_debut_{};
  Dimensions_forme Dimensions_fin_{};
  double Plus_grande_dimension = 0;
  std::unique_ptr<TSection_droite> Geometrie;
  double Angle_repere_naturel = 0;

  TSection_poutre();

  std::int32_t Code_forme() const { return Logo < 0 ? -Logo : Logo; }
  bool Forme_dissymetrique() const;
  bool Symetrie_propriete(std::int32_t p) const { return Geometrie->Symetrie_propriete(p); }
  void Definir_type(std::uint8_t type);
  void Definir_propriete_constante(std::int32_t p, double valeur);
  void Definir_propriete(std::int32_t p, const double (&valeurs)[nombre_stations]);
  void Definir_dimensions(const Dimensions_forme& d);
  void Definir_dimensions_debut(const Dimensions_forme& d) { Dimensions_debut_ = d; }
  void Definir_dimensions_fin(const Dimensions_forme& d) { Dimensions_fin_ = d; }
  void Lire_dimensions(Dimensions_forme& d) const { d = Dimensions_debut_; }
  void Dimensions_debut(Dimensions_forme& d) const { d = Dimensions_debut_; }
  void Dimensions_fin(Dimensions_forme& d) const { d = Dimensions_fin_; }
  void Dimensions_en(double x, Dimensions_forme& d) const;

  void Construire_geometrie();
  // Adopts a free contour geometry; principal is Calculer_proprietes' flag.
  void Calculer_geometrie(std::unique_ptr<TSection_droite> geometrie, bool principal);
  void Geometrie_debut();
  void Geometrie_fin();
  std::unique_ptr<TSection_droite> Nouvelle_geometrie_debut() const;
  std::unique_ptr<TSection_droite> Nouvelle_geometrie_fin() const;
  TSection_droite* Geometrie_en(double x);

  bool Constante() const { return Type_section != variable; }
  double Valeur_logo() const { return Plus_grande_dimension; }
  // Station 1 of properties 1 to 15, or the derived identifiers 21 to 26.
  double Propriete(std::int32_t id) const;
  void Coefficients_variable(std::int32_t id, double (&c)[nombre_stations]) const;
  static void Fonctions_interpolation(double x, double (&N)[nombre_stations]);
  double Propriete_en(std::int32_t id, double x) const;
  void Caracteristiques_en(double x, double& A, double& J, double& Iyy, double& Izz) const;
  void Tourner_90();

  double& Valeur(std::int32_t p, std::int32_t station) { return Proprietes[p - 1][station - 1]; }
  double Valeur(std::int32_t p, std::int32_t station) const { return Proprietes[p - 1][station - 1]; }

  // The record of the model file, numbered n; Lire_enregistrement reads one
  // after its number line, up to its "///" line. False, the reading
  // stopped at the line, when its kind is not one of the five or comes
  // after the lines it governs.
  void Ecrire(TFichier_texte& fichier, std::int32_t n) const;
  bool Lire_enregistrement(TFichier_texte& fichier);
  bool Lire_enregistrement_ancien(TFichier_texte& fichier, std::int32_t version);

 private:
  std::unique_ptr<TSection_droite> Construire_forme(const Dimensions_forme& d) const;
  // Area, moments and the third-order integrals of a built geometry at one
  // station; alpha too when asked.
  void Prendre_proprietes(const TSection_droite& g, std::int32_t station, bool avec_alpha);
};

class TSections_poutres : public TObjets {
 public:
  static constexpr std::int32_t nombre_sections = 80;

  TSections_poutres();
  void Vider() override;
  TSection_poutre* Section(std::int32_t i) const { return static_cast<TSection_poutre*>(Element(i)); }
  void Ecrire(TFichier_texte& fichier, std::int32_t n) const;
  // The records of a "$SECTIONS" block; false when a record names a section
  // outside 1 to 80 (the reading goes on, refusee receives the first such
  // line) or is refused (the reading stops at the refused line).
  bool Lire(std::int32_t version, TFichier_texte& fichier, std::string* refusee = nullptr);
  bool Lire_ancien(std::int32_t version, TFichier_texte& fichier, std::string* refusee = nullptr);
};

// The display name of a shape code, either sign.
std::string Nom_forme(std::int32_t code);
// Computed area and moments against their closed forms; message 275 when
// they differ.
bool Proprietes_analytiques_forme(const TSection_droite& geometrie);
