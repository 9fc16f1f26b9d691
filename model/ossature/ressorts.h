#pragma once
// Springs between two nodes of the frame model, grouped into types of equal
// stiffness and mass, and the local frames attached to nodes; both with
// their blocks of the frame model file.

#include "foundation/listes.h"

#include "windows.h"

#include <cstdint>

class TFenetre_dessin;
class TFenetre_principale;
class TFichier_texte;
class TWindowsObject;

class TRessort : public TEntite_dessin {
 public:
  std::int32_t Noeud_1 = 0;
  std::int32_t Noeud_2 = 0;
  std::int32_t Type_ressort = 0;
  double Raideur = 0;
  double Masse = 0;

  TRessort(std::int32_t premier, std::int32_t second, std::int32_t type, double raideur, double masse)
      : Noeud_1(premier), Noeud_2(second), Type_ressort(type), Raideur(raideur), Masse(masse) {}
  double Longueur() const;
  void Extremites(double (&p1)[3], double (&p2)[3]) const;
  void Points_ecran(const TFenetre_dessin& fenetre, double& u1, double& v1, double& u2, double& v2) const;
  // Rows: the spring's axis, then two axes across it.
  void Direction(double (&R)[9]) const;
  // parent: the window the dialog belongs to, null for none.
  bool Dialogue(TWindowsObject* parent);
  std::int32_t Couleur() const;
  void Dessiner(TFenetre_dessin& fenetre, HDC dc) const;
  void Dessiner_noir(TFenetre_dessin& fenetre) const;
  void Tracer(TFenetre_dessin& fenetre, HDC dc, std::int32_t plume) const;
};

class TRessorts : public TObjets {
 public:
  TRessorts() : TObjets(5, maximum_absolu, 5) {}
  TRessort* Ressort(std::int32_t i) const { return static_cast<TRessort*>(Element(i)); }
  std::int32_t Ajouter(Classkelm* objet) override;
  std::int32_t Numero_de_type(const TRessort& ressort) const;
  std::uint8_t Nombre_de_types() const;
  void Numeroter_types();
  bool Raideurs_valides() const;

  void Dessiner(TFenetre_dessin& fenetre, HDC dc) const;
  void Tracer(TFenetre_dessin& fenetre, HDC dc, std::int32_t plume) const;
  void Ecrire_numeros(TFenetre_dessin& fenetre, HDC dc) const;
  std::int32_t Ressort_proche(const TFenetre_dessin& fenetre, double u, double v) const;
  std::int32_t Designer_ressort(TFenetre_principale& fenetre) const;
  void Supprimer_designe(TFenetre_principale& fenetre);
  void Saisir(TFenetre_principale& fenetre);

  void Ecrire(TFichier_texte& fichier) const;
  // False when a line names a node outside the model.
  bool Lire(TFichier_texte& fichier);
};

class TChangement_repere : public Classkelm {
 public:
  std::int32_t Noeud = 0;
  double Axe_x[3] = {1, 0, 0};
  double Axe_y[3] = {0, 1, 0};
  double Axe_z[3] = {0, 0, 1};

  // a gives the x axis, b the x-y plane.
  TChangement_repere(std::int32_t noeud, const double (&a)[3], const double (&b)[3]);
  void Matrice(double (&M)[9]) const;
  void Matrice_transposee(double (&M)[9]) const;
};

class TChangements_repere : public TObjets {
 public:
  TChangements_repere() : TObjets(10, maximum_absolu, 10) {}
  TChangement_repere* Repere(std::int32_t i) const { return static_cast<TChangement_repere*>(Element(i)); }
  std::int32_t Ajouter(Classkelm* objet) override;
  std::int32_t Indice_noeud(std::int32_t noeud) const;
  void Vers_local(std::int32_t noeud, double (&v)[3]) const;
  void Vers_global(std::int32_t noeud, double (&v)[3]) const;

  void Dessiner_repere(TFenetre_dessin& fenetre, std::int32_t i, HDC dc) const;
  void Dessiner(TFenetre_dessin& fenetre, HDC dc) const;
  void Dessiner_un(std::int32_t i, TFenetre_dessin& fenetre) const;

  void Ecrire(TFichier_texte& fichier) const;
  // False when a line names a node outside the model.
  bool Lire(TFichier_texte& fichier);
};
