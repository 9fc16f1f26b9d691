#pragma once
// Loads of the plane elasticity models and their load cases: the load
// entry, the case with its "$cas de charges" block and its scratch file,
// and the turning of a case into nodal forces.

#include "foundation/listes.h"

#include "windows.h"

#include <cstdint>
#include <string>
#include <vector>

class TFichier_texte;
class TFenetre_dessin;
class TStructure_plane;

class TCharge_elasticite : public Classkelm {
 public:
  static constexpr std::int32_t nodale = 1, poids = 9, thermique = 10, pression = 12, inertie = 13, lineique = 14;
  static constexpr std::size_t taille_enregistrement = 32;

  std::int32_t genre = 0;
  std::int32_t noeud_1 = 0, noeud_2 = 0, noeud_3 = 0;
  double valeur_1 = 0, valeur_2 = 0;

  TCharge_elasticite() = default;
  static TCharge_elasticite* Create_nodale(std::int32_t noeud, double fx, double fy);
  static TCharge_elasticite* Create_lineique(std::int32_t a, std::int32_t b, std::int32_t c, double qx, double qy);
  static TCharge_elasticite* Create_pression(std::int32_t a, std::int32_t b, std::int32_t c, double p);
  static TCharge_elasticite* Create_poids(double valeur);
  static TCharge_elasticite* Create_inertie(double omega);
  static TCharge_elasticite* Create_thermique(double T0);
  static TCharge_elasticite* Create_copie(const unsigned char (&e)[taille_enregistrement]);
  void Ecrire_enregistrement(unsigned char (&e)[taille_enregistrement]) const;

  std::int32_t Nombre_de_valeurs() const { return noeud_3 == 0 ? 2 : 3; }
};

class TCas_de_charges_elasticite : public TObjets {
 public:
  std::int32_t numero = 0;
  const TStructure_plane* structure = nullptr;

  TCas_de_charges_elasticite();

  TCharge_elasticite* Charge(std::int32_t i) const { return static_cast<TCharge_elasticite*>(Element(i)); }
  std::int32_t Nombre_du_type(std::int32_t genre) const;
  double Valeur_thermique() const;
  double Valeur_inertie() const;
  void Fixer_poids(double valeur);
  void Fixer_inertie(double omega);
  void Fixer_thermique(double T0);
  void Supprimer_poids() { Supprimer_premier(TCharge_elasticite::poids); }
  void Supprimer_inertie() { Supprimer_premier(TCharge_elasticite::inertie); }
  void Supprimer_thermique() { Supprimer_premier(TCharge_elasticite::thermique); }

  // Removes every nodal force at the node; true when there was one.
  bool Supprimer_au_noeud(std::int32_t noeud);
  // Removes the side loads of the kind (12 or 14) along the ordered nodes
  // of a limit, stepping by the sides of the loads it meets; true when
  // the first side carried one.
  bool Supprimer_sur_limite(const std::vector<std::int32_t>& noeuds, std::int32_t genre);

  void Ecrire_tous(TFichier_texte& fichier) const;
  // After the keyword line. Bad lines are skipped; their texts (message
  // 271 and the line) go to rejets when given.
  void Lire_tous(TFichier_texte& fichier, std::int32_t k, std::vector<std::string>* rejets = nullptr);

  // One line of at most 80 characters: the case number and its load counts.
  std::string Texte_resume() const;

  // The arrows of the case on the structure it was given (nothing without
  // one); erasing draws them in the background colour.
  void Dessiner(TFenetre_dessin& fenetre, HDC dc) const;
  void Effacer(TFenetre_dessin& fenetre) const;

  std::string Nom_fichier() const;
  bool Sauver() const;
  bool Charger_cas(std::int32_t k);

 private:
  void Supprimer_premier(std::int32_t genre);
};

// One arrow of a case drawing: kind 1 a nodal force, 14 a side load.
class TGraphe_charge_elasticite : public Classkelm {
 public:
  std::int32_t genre = 1, noeud = 0;
  double fx = 0, fy = 0;
  TGraphe_charge_elasticite(std::int32_t g, std::int32_t n, double x, double y) : genre(g), noeud(n), fx(x), fy(y) {}
};

class TGraphe_charges_elasticite : public TObjets {
 public:
  TGraphe_charges_elasticite() : TObjets(100, 1000000, 100) {}
  TGraphe_charge_elasticite* Graphe(std::int32_t i) const {
    return static_cast<TGraphe_charge_elasticite*>(Element(i));
  }
  // An arrow of the same kind at the same node takes the new one's
  // components and the new one is freed (0 returned).
  std::int32_t Ajouter(Classkelm* objet) override;
};

// The arrows of a case: nodal forces as they are, each side load spread on
// its nodes (a line load times each segment's length, a pressure along
// each segment's unit left normal); weight, heat and rotation are not drawn.
void Graphe_du_cas(const TStructure_plane& structure, const TCas_de_charges_elasticite& cas,
                   TGraphe_charges_elasticite& graphe);

// Adds the case's loads into F (dof-ordered, F[2N - 2], F[2N - 1] of node
// N), in global components. Weight and rotation come through the elements,
// a thermal load is left to the caller. Returns 0, or a message number
// with texte naming the load: 5301 a side of no element, 5302 a rotation
// outside axisymmetry, 5303 a node outside the mesh.
std::int32_t Forces_du_cas(const TStructure_plane& structure, const TCas_de_charges_elasticite& cas,
                           std::vector<double>& F, std::string& texte);
