#pragma once
// The beam element of the frame program: a straight two-node element with
// six degrees of freedom a node, its stiffness from the integrated
// flexibility (shear and variable sections included), end releases by
// condensation, the spring element, the passage to global axes, the
// fixed-end forces of span loads and the internal forces at a point.

#include "model/structure/element_fini.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

class TCharge;
class TListe_charges;
class TOssature;
class TSection_poutre;

// One station along a beam: x, N, Ty, Tz, Mx, My, Mz, strain energy per
// unit length.
using Station_poutre = std::array<double, 8>;

// What the element reads of its beam's section, at a relative abscissa s
// along the parent beam.
class TSection_element {
 public:
  virtual ~TSection_element() = default;
  virtual bool Constante() const = 0;
  virtual void Caracteristiques_en(double s, double& A, double& J, double& Iyy, double& Izz) const = 0;
  // 12 KYY, 13 KZZ: shear coefficients (shear area = A k).
  virtual double Propriete_en(std::int32_t k, double s) const = 0;
};

// A prismatic section given by its values.
class TSection_prismatique : public TSection_element {
 public:
  double A = 0, J = 0, Iyy = 0, Izz = 0, kyy = 0, kzz = 0;

  bool Constante() const override { return true; }
  void Caracteristiques_en(double, double& a, double& j, double& iyy, double& izz) const override {
    a = A;
    j = J;
    iyy = Iyy;
    izz = Izz;
  }
  double Propriete_en(std::int32_t k, double) const override { return k == 12 ? kyy : k == 13 ? kzz : 0; }
};

// A section of the frame model.
class TSection_modele : public TSection_element {
 public:
  const TSection_poutre* section = nullptr;

  bool Constante() const override;
  void Caracteristiques_en(double s, double& A, double& J, double& Iyy, double& Izz) const override;
  double Propriete_en(std::int32_t k, double s) const override;
};

// Release codes of a beam's ends.
enum : std::int32_t {
  code_riri = 1,
  code_roro = 2,
  code_pyri = 3,
  code_pypy = 4,
  code_pzri = 5,
  code_pzpz = 6,
  code_rori = 7,
  code_cabl = 8,
  code_riro = 9,
  code_ripy = 10,
  code_ripz = 11,
  code_resl = 12,
};

// Internal forces N, Ty, Tz, Mx, My, Mz.
using Efforts = double[6];

class TElement_poutre : public TElement {
 public:
  std::int32_t code = code_riri;
  // The parent beam's own code (a piece of a cut beam may differ).
  std::int32_t code_poutre = code_riri;
  std::int32_t statut = 0;
  std::int32_t poutre = 0;
  std::int32_t noeud_1 = 0, noeud_2 = 0;
  std::int32_t noeud_modele_origine = 0, noeud_modele_extremite = 0;
  double x1 = 0, x2 = 0;
  // Length of the parent beam, and its frame: rows are local x, y, z in
  // global components (for a spring, first row along the spring).
  double longueur_poutre = 0;
  double repere[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  // Nodal frames of the model nodes at start and end, transposed (columns
  // are the frame's axes), when they have one.
  bool avec_repere_origine = false, avec_repere_extremite = false;
  double repere_noeud_origine[9] = {};
  double repere_noeud_extremite[9] = {};
  // Whether the calculation nodes are those model nodes (false at an extra
  // hinge node, whose rotations stay in the beam's frame).
  bool noeud_1_est_modele = true, noeud_2_est_modele = true;
  const TSection_element* section = nullptr;
  bool negliger_cisaillement = false;
  double raideur_ressort = 0;
  // Elongation of a spring in the model's stored displacements.
  double allongement_ressort = 0;
  // The twist terms of the end moments in the geometric stiffness.
  bool moments_extremites = false;
  // Indexed by equation number from 1; not owned.
  const double* solution = nullptr;
  // The model's section seen by the element, when made from the model.
  TSection_modele section_modele;

  TElement_poutre();
  TElement_poutre(const TElement_poutre& autre);
  TElement_poutre& operator=(const TElement_poutre&) = delete;

  // The element over a whole beam of the model (the current one when none):
  // no nodal frames, no solution. False when the beam is missing.
  bool Initialiser(std::int32_t numero_poutre, const TOssature* ossature = nullptr);

  // Whether a code bends in the first (v, tz) or second (w, ty) plane, and
  // the degree of freedom a one-end release condenses (0 for none).
  static bool Premier_plan(std::int32_t code);
  static bool Second_plan(std::int32_t code);
  static std::int32_t Ddl_libere(std::int32_t code);

  double Longueur() const { return x2 - x1; }
  double Module_young() const;
  double Module_cisaillement() const;

  void Localiser(const std::int32_t* table_ddl, const double* solution_);
  void Deplacements_element(Vecteur_element& u) override;
  void Flexibilite_cisaillement(double s, double& Sy, double& Sz) const;
  // FA, FJ, F1_22, F1_12, F1_11, F2_22, F2_12, F2_11.
  void Integrales_flexibilite(double (&F)[8]) const;
  // The same integrals over [0, X]; the section is read at (origine + x) / reference.
  void Integrer_flexibilite(double X, double origine, double reference, double (&F)[8]) const;
  void Rigidite_locale(Matrice_element& K) const;
  void Condenser(Matrice_element& K, std::int32_t d) const;
  void Matrices_rotation(double (&T)[4][9]) const;
  void Repere_local_vers_global(Matrice_element& M) const;
  void Vecteur_global_vers_local(const Vecteur_element& a, Vecteur_element& b) const;
  void Vecteur_local_vers_global(const Vecteur_element& a, Vecteur_element& b) const;
  void Matrice_de_rigidite(Matrice_element& K) override;

  // Mass and geometric stiffness. Shape functions at xi (-1 node 1, +1
  // node 2): linear N, dN; cubic first plane H1, dH1 (v, tz at both
  // nodes); cubic second plane H2, dH2 (w, ty), released rotations
  // condensed out.
  void Fonctions_de_forme(double xi, double (&N)[4], double (&dN)[4], double (&H1)[4], double (&dH1)[4],
                          double (&H2)[4], double (&dH2)[4]) const;
  // Local consistent mass (both triangles).
  void Masse_locale(Matrice_element& M) const;
  // Global consistent mass, upper triangle.
  void Matrice_de_masse(Matrice_element& M) override;
  // F: the parent beam's end forces in local axes; K both triangles.
  void Rigidite_geometrique(const Vecteur_element& F, const TListe_charges& charges, Matrice_element& K) const;
  void Matrice_de_rigidite_geometrique(const Vecteur_element& F, const TListe_charges& charges,
                                       Matrice_element& K) const;

  // Span loads (local axes) and internal forces.
  TCharge* Poids_propre(double facteur) const;
  void Forces_encastrement(const TCharge& charge, double X, Efforts& r) const;
  void Resultante_charges(const TListe_charges& charges, Efforts& R) const;
  // E times the displacements at Le of the beam clamped at its first node:
  // Du, Dtx, Dtz, Dv, Dty, Dw.
  void Deplacements_console(const TListe_charges& charges, double Le, double (&D)[6]) const;
  void Forces_nodales_equivalentes(const TListe_charges& charges, Vecteur_element& F) const;
  void Condenser_charges(Vecteur_element& F, std::int32_t d) const;
  // P[0] = X given; P[1..6] := N, Ty, Tz, Mx, My, Mz at X.
  void Efforts_en_un_point(const Vecteur_element& F, const TListe_charges& charges, double (&P)[7]) const;
  // Records of 8 reals: X, the six forces, one unused.
  void Efforts_aux_points(std::int32_t n, const Vecteur_element& F, double (*points)[8],
                          const TListe_charges& charges) const;

  // Along the beam: n in, the number of intervals; out, the last record.
  // Records (X, N, Ty, Tz, Mx, My, Mz, strain energy per length), at most 201.
  static constexpr std::int32_t points_maximum = 201;
  void Efforts_le_long(std::int32_t& n, const Vecteur_element& F, double (*points)[8],
                       const TListe_charges& charges) const;
  // The same stations with none dropped, however many load points the beam
  // carries.
  std::vector<Station_poutre> Stations_le_long(std::int32_t n, const Vecteur_element& F,
                                               const TListe_charges& charges) const;
  // Where the shear of the moment k (5 My, 6 Mz, station components)
  // vanishes between two stations: the moment's extremes inside a span.
  std::vector<double> Zeros_tranchant(std::int32_t k, const Vecteur_element& F, const TListe_charges& charges,
                                      const std::vector<Station_poutre>& stations) const;
  // The largest |value| of station component k (1 to 6: N, Ty, Tz, Mx, My,
  // Mz) along the beam and the first abscissa x where it is reached: over
  // the stations (the ends and the load points among them) and, for a
  // moment, where its shear vanishes.
  double Extreme_le_long(std::int32_t k, const Vecteur_element& F, const TListe_charges& charges,
                         const std::vector<Station_poutre>& stations, double& x) const;
  // F[14..17] := largest |Ty|, |Tz|, |My|, |Mz| along the beam.
  void Maxima_efforts(Vecteur_element& F, const TListe_charges& charges) const;
  void Integrales_flexibilite_partielles(double X, double (&F)[8]) const;
  // Records (X, u, v, w) in local axes; the caller sets the abscissae.
  // t1, r1, t2: the end nodes' displacements in global axes.
  void Deformee_en_un_point(const Vecteur_element& F, const TListe_charges& charges, const double (&t1)[3],
                            const double (&r1)[3], const double (&t2)[3], double (*points)[4], std::int32_t n) const;
  double Volume() const;
  double Masse() const;
  double Poids() const;
  // First moment of the mass about the origin; P1, P2 the end points.
  void Moment_statique(const double (&P1)[3], const double (&P2)[3], double (&S)[3]) const;

 private:
  // The properties at relative abscissa s; zeros without a section.
  void Proprietes(double s, double& A, double& J, double& Iyy, double& Izz) const;
  // n intervals and two stations about each load point, at most limite.
  std::vector<Station_poutre> Stations_bornees(std::int32_t n, const Vecteur_element& F, const TListe_charges& charges,
                                               std::size_t limite) const;
  void Ajouter_deplacements(const TCharge& charge, double Le, double (&D)[6]) const;
  void Integrer(const TCharge& charge, double a, double b, std::int32_t points, double Le, double (&D)[6]) const;
};

// C := A B for 3 x 3 matrices stored row by row.
void Produit_matrices(const double (&A)[9], const double (&B)[9], double (&C)[9]);
