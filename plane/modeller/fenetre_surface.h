#pragma once
// The area properties window: the domain drawn with its principal axes and
// its central ellipse of inertia beside the column of its properties. It
// keeps the integrals of the moment it was opened and closes itself once
// the geometry has changed.

#include "plane/modeller/proprietes_surface.h"

#include "shell/fenetre_dessin.h"
#include "shell/fenetre_secondaire.h"

#include <cstdint>
#include <string>

class TFenetre_dao;

class TDessin_surface : public TFenetre_dessin {
 public:
  explicit TDessin_surface(TWindowsObject* parent_);
  void Dimensionnement(TMessage_fenetre& message) override;
  void Peindre(HDC dc) override;
};

class TFenetre_surface : public TFenetre_secondaire {
 public:
  TFenetre_dao* Proprietaire = nullptr;
  TIntegrales_surface Integrales;
  std::int32_t Revision = 0;
  std::int32_t Nombre_points = 0;
  std::int32_t Nombre_courbes = 0;

  TFenetre_surface(TFenetre_dao* proprietaire, const TIntegrales_surface& integrales);
  std::string Nom_de_classe() const override { return "kelm_vx_6.15_surface"; }
  void Executer_commande(TMessage_fenetre& message) override;
  // True while the geometry is the one the integrals were taken of.
  bool Geometrie_inchangee() const;
  // The title and the 16 lines shown, empty for a degenerate domain.
  std::vector<std::string> Lignes() const;
};
