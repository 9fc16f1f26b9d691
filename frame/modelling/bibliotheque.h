#pragma once
// The frame model library: a model chosen by its type code and sized by a
// small form adds its nodes and beams to the current frame, merging points
// within the geometric tolerance and never duplicating an active beam.

#include "foundation/listes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TDialogue_standard;
class TFenetre_principale;
class TNoeuds_ossature;
class TPoutres;

// The values of one model's form: the generator declares its fields in
// order, runs the form, then reads the values by position (from 1). The
// parameter dialog fills it for the user; tests give the values directly.
class TSaisie_modele {
 public:
  virtual ~TSaisie_modele() = default;
  virtual void Ajouter_entier(const std::string& libelle, std::int32_t initial, std::int32_t largeur,
                              std::int32_t minimum, std::int32_t maximum) = 0;
  virtual void Ajouter_reel(const std::string& libelle, double minimum, double maximum) = 0;
  virtual bool Executer() = 0;
  virtual std::int32_t Lire_entier(std::int32_t position) const = 0;
  virtual double Lire_reel(std::int32_t position) const = 0;
};

// The form over a standard dialog.
class TSaisie_formulaire : public TSaisie_modele {
 public:
  explicit TSaisie_formulaire(TDialogue_standard& formulaire_) : formulaire(formulaire_) {}
  void Ajouter_entier(const std::string& libelle, std::int32_t initial, std::int32_t largeur, std::int32_t minimum,
                      std::int32_t maximum) override;
  void Ajouter_reel(const std::string& libelle, double minimum, double maximum) override;
  bool Executer() override;
  std::int32_t Lire_entier(std::int32_t position) const override;
  double Lire_reel(std::int32_t position) const override;

 private:
  TDialogue_standard& formulaire;
};

class TBibliotheque;

// Node numbers on an (n_i + 1) x (n_j + 1) grid and the members joining them.
class TGrille : public Classkelm {
 public:
  std::int32_t n_i;
  std::int32_t n_j;
  TEntiers numeros;
  bool diagonales = false;

  TGrille(std::int32_t n_i_, std::int32_t n_j_);
  std::int32_t Indice(std::int32_t i, std::int32_t j) const { return i + (n_i + 1) * (j - 1); }
  void Fixer_numero(std::int32_t i, std::int32_t j, std::int32_t numero);
  std::int32_t Numero(std::int32_t i, std::int32_t j) const;
  void Relier(TBibliotheque& proprietaire) const;
};

class TBibliotheque : public Classkelm {
 public:
  static constexpr std::int32_t titre_maximum = 40;

  std::string Titre;
  std::unique_ptr<TDialogue_standard> Formulaire;
  TFenetre_principale* Proprietaire = nullptr;  // not owned
  TPoutres* Poutres = nullptr;  // not owned
  TNoeuds_ossature* Noeuds = nullptr;  // not owned

  explicit TBibliotheque(TFenetre_principale* proprietaire);
  ~TBibliotheque() override;

  // Asks the type code, then runs that model through its dialog.
  void Executer();
  // The run after the model choice, with the values read from saisie (the
  // parameter dialog when null).
  void Executer_code(std::int32_t code, TSaisie_modele* saisie = nullptr);

  // Lengths in the current length unit.
  void Ajouter_poutre(double x1, double y1, double z1, double x2, double y2, double z2);
  void Ajouter_poutre_plane(double a1, double b1, double a2, double b2);
  // A point in the current length unit: its node number, 0 when the list is full.
  std::int32_t Noeud(double x, double y, double z);
  // The beam between two existing nodes unless they are one or already joined.
  void Relier_noeuds(std::int32_t a, std::int32_t b);

  void Grille_quadrangle(std::int32_t c1, std::int32_t c2, std::int32_t c3, std::int32_t c4, std::int32_t p,
                         std::int32_t q);
  void Grille_cylindrique(std::int32_t n, std::int32_t m, double R1, double R2, double H, double A);
  void Grille_cylindrique_decalee(std::int32_t n, std::int32_t m, double R1, double R2, double H, double A);
  void Grille_spherique(std::int32_t n, std::int32_t m, double zc, double rho, double theta0, double theta1,
                        double phi0, double dphi);
  void Grille_spherique_decalee(std::int32_t n, std::int32_t m, double zc, double rho, double theta0, double theta1,
                                double phi0, double dphi);
  void Treillis_entre_deux_lignes(std::int32_t n, const double (&A0)[2], const double (&A1)[2], const double (&B0)[2],
                                  const double (&B1)[2]);

  // The plane generator of the fixed models, arcs, frames and trusses.
  void Modele_plan(std::int32_t code, std::uint8_t n, std::int32_t m, double r1, double r2, double r3, double r4);

 private:
  bool Espace() const;
  // False for a code of no family.
  bool Modeles_plans(std::int32_t code, TSaisie_modele& saisie);
  bool Modeles_spatiaux(std::int32_t code, TSaisie_modele& saisie);
  void Grille_cylindrique_generale(std::int32_t n, std::int32_t m, double R1, double R2, double H, double A,
                                   bool decalee);
  void Grille_spherique_generale(std::int32_t n, std::int32_t m, double zc, double rho, double theta0, double theta1,
                                 double phi0, double dphi, bool decalee);

  // Set when a list filled up: the rest of the run adds nothing.
  bool poutres_pleines = false;
  bool noeuds_pleins = false;
};

// The space models, refused outside a space frame.
bool Modele_spatial(std::int32_t code);
