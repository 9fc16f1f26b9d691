#pragma once
// The boundary of a section cut into the nodes and 2- or 3-node edges that
// the Delaunay mesher starts from, with the interior points it must keep.
// The section windows fill it from a section contour; the plane program
// fills it from its own geometry.

#include "foundation/listes.h"

#include <cstdint>
#include <memory>

class TMaillage_frontiere;

class TNoeud_frontiere : public Classkelm {
 public:
  double x = 0;
  double y = 0;

  TNoeud_frontiere(double x, double y) : x(x), y(y) {}
  void Coordonnees(double& xn, double& yn) const {
    xn = x;
    yn = y;
  }
};

class TNoeuds_frontiere : public TObjets {
 public:
  TNoeuds_frontiere() : TObjets(100, maximum_absolu, 100) {}
  TNoeud_frontiere* Noeud(std::int32_t i) const { return static_cast<TNoeud_frontiere*>(Element(i)); }
};

class TNoeud_isole : public Classkelm {
 public:
  double x = 0;
  double y = 0;
  // Copied by the plane program from the geometry point it stands for.
  double valeur = 0;

  TNoeud_isole(double x, double y, double valeur) : x(x), y(y), valeur(valeur) {}
  void Coordonnees(double& xn, double& yn) const {
    xn = x;
    yn = y;
  }
};

class TNoeuds_isoles : public TObjets {
 public:
  TNoeuds_isoles() : TObjets(10, maximum_absolu, 10) {}
  TNoeud_isole* Noeud(std::int32_t i) const { return static_cast<TNoeud_isole*>(Element(i)); }
};

class TElement_frontiere : public Classkelm {
 public:
  TMaillage_frontiere* proprietaire = nullptr;
  // First, last, 0 for a 2-node edge; first, middle, last for a 3-node one.
  std::int32_t noeuds[3] = {0, 0, 0};
  std::uint8_t drapeau = 1;

  TElement_frontiere(TMaillage_frontiere* frontiere, std::int32_t n1, std::int32_t n2, std::int32_t n3,
                     std::uint8_t drapeau)
      : proprietaire(frontiere), noeuds{n1, n2, n3}, drapeau(drapeau) {}
  std::int32_t Ordre() const { return noeuds[2] == 0 ? 1 : 2; }
  std::int32_t Premier_noeud() const { return noeuds[0]; }
  std::int32_t Dernier_noeud() const { return noeuds[2] != 0 ? noeuds[2] : noeuds[1]; }
  std::int32_t Noeud_milieu() const { return noeuds[2] != 0 ? noeuds[1] : 0; }
  void Coordonnees(double (&x)[3], double (&y)[3]) const;
};

class TElements_frontiere : public TObjets {
 public:
  TElements_frontiere() : TObjets(100, maximum_absolu, 100) {}
  TElement_frontiere* Element(std::int32_t i) const { return static_cast<TElement_frontiere*>(TObjets::Element(i)); }
};

class TMaillage_frontiere : public Classkelm {
 public:
  std::unique_ptr<TNoeuds_frontiere> noeuds = std::make_unique<TNoeuds_frontiere>();
  std::unique_ptr<TElements_frontiere> elements = std::make_unique<TElements_frontiere>();
  std::unique_ptr<TNoeuds_isoles> noeuds_isoles = std::make_unique<TNoeuds_isoles>();
  // The node where the contour's line 1 starts.
  std::int32_t premier_noeud = 0;

  TMaillage_frontiere() = default;
  TMaillage_frontiere(const TMaillage_frontiere&) = delete;
  TMaillage_frontiere& operator=(const TMaillage_frontiere&) = delete;

  void Vider();
  void Limites(double& xmin, double& ymin, double& xmax, double& ymax) const;
  // 2 for every node, 1 for the middle nodes of 3-node edges.
  std::unique_ptr<TEntiers> Types_noeuds() const;
};
