#pragma once
// Loads of a plate model and its load cases: the 40-byte load record (also
// the record of the case's scratch file), the "$CAS DE CHARGES" block and
// the status summary. Values are SI and positive along +z.

#include "foundation/listes.h"

#include "windows.h"

#include <cstdint>
#include <string>
#include <vector>

class TFichier_texte;
class TFenetre_dessin;
class TMaillage;

class TCharge_plaque : public Classkelm {
 public:
  static constexpr std::int32_t plaque = 15, zone = 16, element = 17, nodale = 18, lineique = 19, poids = 9;
  static constexpr std::size_t taille_enregistrement = 40;
  using Enregistrement = unsigned char[taille_enregistrement];

  std::int32_t genre = 0;
  // Node (18), element (17), zone (16) or first node (19); 0 for 15.
  std::int32_t cible = 0;
  std::int32_t noeud_2 = 0, noeud_3 = 0;
  // Fz, fz or the pressure; then Mx, My (or mx, my per length).
  double valeurs[3] = {};

  TCharge_plaque() = default;
  explicit TCharge_plaque(const Enregistrement& e);
  static TCharge_plaque* Create_nodale(std::int32_t noeud, double Fz, double Mx, double My);
  static TCharge_plaque* Create_lineique(std::int32_t a, std::int32_t b, std::int32_t c, double fz, double mx,
                                         double my);
  static TCharge_plaque* Create_surfacique(std::int32_t genre, double p, std::int32_t cible);
  void Ecrire_enregistrement(Enregistrement& e) const;
  std::int32_t Nombre_de_valeurs() const { return noeud_3 == 0 ? 2 : 3; }
  bool Surfacique() const { return genre >= plaque && genre <= element; }
  // The symbol of the load on the mesh; erasing draws it in the background
  // colour.
  void Dessiner(const TMaillage& maillage, TFenetre_dessin& fenetre, HDC dc) const;
  void Effacer(const TMaillage& maillage, TFenetre_dessin& fenetre) const;
};

class TCas_de_charges_plaque : public TObjets {
 public:
  std::int32_t numero = 0;
  bool poids = false;

  TCas_de_charges_plaque();

  void Vider() override;
  TCharge_plaque* Charge(std::int32_t i) const { return static_cast<TCharge_plaque*>(Element(i)); }
  std::int32_t Nombre_du_type(std::int32_t genre) const;
  bool Vide() const { return nombre == 0 && !poids; }
  std::string Resume() const;
  void Dessiner(const TMaillage& maillage, TFenetre_dessin& fenetre, HDC dc) const;

  void Ecrire_tous(TFichier_texte& fichier) const;
  // After the keyword line. A count or value that does not read is skipped
  // and its text (message 271 and the line) goes to rejets when given.
  void Lire_tous(TFichier_texte& fichier, std::int32_t k, std::vector<std::string>* rejets = nullptr);

  std::string Nom_fichier() const;
  bool Ranger_cas() const;
  // False when the case's file is missing (the list is then empty).
  bool Charger_cas(std::int32_t k);
};
