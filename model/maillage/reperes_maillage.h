#pragma once
// Local frames at mesh nodes: the unit x axis of each frame, its rotation
// matrices, the list (one frame per node) and its "$repere" block.

#include "foundation/listes.h"

#include "windows.h"

#include <cstdint>

class TFenetre_dessin;
class TFenetre_principale;
class TFichier_texte;
class TMaillage;

class TChangement_repere_maillage : public Classkelm {
 public:
  std::int32_t noeud = 0;
  // Problem type when the frame was made; 4 marks a plate.
  std::int32_t genre = 0;
  double c = 1;
  double s = 0;

  // (c, s) normalised; a null pair stays (0, 0).
  TChangement_repere_maillage(std::int32_t genre_, double c_, double s_, std::int32_t noeud_);
  void Matrice_rotation(double (&R)[3][3]) const;
  void Matrice_transposee(double (&Rt)[3][3]) const;
};

class TChangements_repere_maillage : public TObjets {
 public:
  TMaillage* maillage = nullptr;

  explicit TChangements_repere_maillage(TMaillage* m) : TObjets(10, maximum_absolu, 10), maillage(m) {}
  TChangement_repere_maillage* Repere(std::int32_t i) const {
    return static_cast<TChangement_repere_maillage*>(Element(i));
  }
  // Replaces the frame of the same node in place; the index.
  std::int32_t Ajouter_repere(TChangement_repere_maillage* r);
  std::int32_t Indice_noeud(std::int32_t noeud) const;
  void Vers_global(std::int32_t noeud, double (&v)[3]) const;
  void Vers_local(std::int32_t noeud, double (&v)[3]) const;
  void Ecrire(TFichier_texte& fichier) const;
  // False (message 271 with the line, list emptied) at a node outside the
  // mesh or a line that does not read; with refusee, the line is kept there
  // instead of shown.
  bool Lire(TFichier_texte& fichier, std::string* refusee = nullptr);
  // At each frame's node an arrow along its x axis, a segment along y.
  void Dessiner(TFenetre_dessin& fenetre, HDC dc, std::int32_t code) const;
  void Effacer_repere(std::int32_t i, TFenetre_dessin& fenetre) const;
  // The commands that give frames to picked nodes and take them away.
  void Designer_noeuds(TMaillage& m, TFenetre_principale& fenetre);
  void Supprimer_aux_noeuds(TMaillage& m, TFenetre_principale& fenetre);
};
