#pragma once
// Added masses of a frame for the modal analysis: point masses at nodes and
// masses per length along beams, and their "$masses" block.

#include "foundation/listes.h"

#include "windows.h"

#include <cstdint>

class TFenetre_dessin;
class TFenetre_principale;
class TFichier_texte;
class TOssature;

class TMasse : public Classkelm {
 public:
  // 1 nodal (kg), any other kind per length of a beam (kg/m).
  std::int32_t genre = 0;
  std::int32_t cible = 0;
  double valeur = 0;

  TMasse(std::int32_t genre_, double valeur_, std::int32_t cible_) : genre(genre_), cible(cible_), valeur(valeur_) {}
  // A circle on the node, or the beam redrawn; kinds other than 1 and 2
  // are not drawn.
  void Dessiner(TFenetre_dessin& fenetre, HDC dc) const;
  void Effacer(TFenetre_dessin& fenetre) const;
};

class TMasses : public TObjets {
 public:
  TMasses() : TObjets(5, maximum_absolu, 5) {}
  TMasse* Masse(std::int32_t i) const { return static_cast<TMasse*>(Element(i)); }
  std::int32_t Nombre_de_type(std::int32_t genre) const;
  // Nodal masses plus each uniform mass times its beam's length.
  double Masse_totale(const TOssature* ossature = nullptr) const;
  void Ecrire(TFichier_texte& fichier) const;
  // The "$MAS" line has been read.
  void Lire(TFichier_texte& fichier, std::int32_t version);
  void Dessiner(TFenetre_dessin& fenetre, HDC dc) const;
  // Deletes masses of that kind on designated nodes or beams, the last
  // added first, until the designation ends.
  void Supprimer_designees(TFenetre_principale& fenetre, std::int32_t genre);
};
