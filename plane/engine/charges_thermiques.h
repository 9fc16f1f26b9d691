#pragma once
// The loads of a heat-conduction model: imposed temperatures, nodal and
// surface fluxes, volume sources, convection and radiation on sides, with
// the time parameters of a transient run and the iteration settings of the
// nonlinear solutions; their "$thermique" and "$tthermique" blocks and
// their drawing over the model.

#include "foundation/listes.h"

#include "windows.h"

#include <cstdint>
#include <string>
#include <vector>

class TFenetre_dessin;
class TFichier_texte;
class TStructure_plane;

class TCharge_thermique : public Classkelm {
 public:
  static constexpr std::int32_t imposee = 1, nodale = 2, surfacique = 3, source_totale = 4, source_zone = 5,
                                source_element = 6, convection = 7, rayonnement = 8;

  std::int32_t genre = 0;
  // A: a temperature (K); B: the flux, source, exchange coefficient or
  // emissivity; C: the third value of a radiation load.
  double A = 0, B = 0, C = 0;
  // A node, the side's nodes in order (third 0 for two nodes), a zone or
  // an element number.
  std::int32_t noeud_1 = 0, noeud_2 = 0, noeud_3 = 0;

  explicit TCharge_thermique(std::int32_t genre_) : genre(genre_) {}
  std::int32_t Nombre_de_valeurs() const { return noeud_3 == 0 ? 2 : 3; }
  bool Sur_cote() const { return genre == surfacique || genre == convection || genre == rayonnement; }
};

class TCharges_thermiques : public TObjets {
 public:
  static constexpr std::int32_t permanente = 1, transitoire = 2;
  static constexpr std::int32_t nombre_maximal = 2000;

  std::int32_t Iterations_maximum = 100;
  std::int32_t Genre_liste;
  std::int32_t Pas = 20;
  std::int32_t Heures = 0;
  std::int32_t Minutes = 0;
  double Relaxation = 1.0;
  double Tolerance = 0.001;
  double Temperature_initiale = 300.0;
  double Seuil_tangente = 2.0;
  double Secondes = 60.0;
  double Alpha = 0.66666666;
  // Set while a palette command runs: the drawing then shows the zone
  // limits, the nodes and the points to mesh.
  std::uint8_t Dessin = 0;

  explicit TCharges_thermiques(std::int32_t genre_liste);

  TCharge_thermique* Charge(std::int32_t i) const { return static_cast<TCharge_thermique*>(Element(i)); }
  // Frees the loads and puts the time parameters back to their defaults.
  void Vider() override;
  // A load of the same kind on the same target takes the old one's place
  // (nodal kinds: the node; side kinds: the first two nodes); sources are
  // always appended.
  std::int32_t Ajouter(Classkelm* objet) override;
  std::int32_t Nombre_de_type(std::int32_t genre) const;
  double Duree_totale() const;
  double Flux_maximum() const;

  // Nothing for an empty list.
  void Ecrire(TFichier_texte& fichier) const;
  // After the key line, up to "///" or the end of the file. A line whose
  // numbers do not read, or a side of more than three nodes, is skipped;
  // its text (message 271 and the line) goes to rejets when given.
  void Lire(TFichier_texte& fichier, std::vector<std::string>* rejets = nullptr);

  void Dessiner(TFenetre_dessin& fenetre, HDC dc, const TStructure_plane& structure);
};

void Dessiner_charge_thermique(const TCharge_thermique& charge, TFenetre_dessin& fenetre, HDC dc,
                               const TStructure_plane& structure, double flux_maximum);
