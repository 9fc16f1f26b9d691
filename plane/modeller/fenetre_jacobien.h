#pragma once
// The image of an element's reference square or triangle: the lines of
// constant xi and eta of its isoparametric map drawn in the real element,
// with its nodes, their numbers and the directions of xi and eta; and the
// small window that shows it for one element of the mesh.

#include "shell/fenetre_dessin.h"
#include "shell/fenetre_secondaire.h"

#include <cstdint>
#include <memory>

class TElement_plan;

// In the square of side S whose top-left corner is (left, top), in world
// units; the window's world window is reduced to that square.
void Dessiner_isovaleurs_element(TFenetre_dessin& fenetre, HDC dc, const TElement_plan& E, double S, double haut,
                                 double gauche);

class TDessin_jacobien : public TFenetre_dessin {
 public:
  std::unique_ptr<TElement_plan> Element;
  std::int32_t Numero = 0;

  TDessin_jacobien(TWindowsObject* parent_, std::int32_t numero);
  ~TDessin_jacobien() override;
  void Peindre(HDC dc) override;
};

class TFenetre_jacobien : public TFenetre_secondaire {
 public:
  TWindowsObject* Createur = nullptr;
  std::int32_t Numero = 0;
  TDessin_jacobien* Dessin_jacobien = nullptr;

  TFenetre_jacobien(TWindowsObject* createur, std::int32_t numero);
  std::string Nom_de_classe() const override { return "kelm_vx_6.15_jacobien"; }
  void Executer_commande(TMessage_fenetre& message) override;
  // False when the element no longer exists in the mesh.
  bool Element_present() const;
};
