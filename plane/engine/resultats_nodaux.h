#pragma once
// The nodal results store of the plane programs: one record of eleven reals
// per node (QUA8 centres included), filled from a result file of one case,
// mode or step, and read back by the pictures, probes and reports through
// the quantity codes of the results menu.

#include "foundation/classkelm.h"
#include "model/maillage/contours_maillage.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

class TFichier_texte;
class TFichier_thermique;
class TGrandeur_elements;
class TStructure_plane;

// The values of a node plot with their labels and extremes; node numbers
// of 0 mean none.
class TGraphe_resultats : public TReels_graphe {
 public:
  explicit TGraphe_resultats(std::int32_t n);
  std::string unite;  // at most 15 characters
  std::string titre;  // at most 80 characters
  std::int32_t largeur = 10;
  std::int32_t decimales = 2;  // -1: exponent form
  double maximum = 0, minimum = 0, maximum_absolu = 0;
  std::int32_t noeud_maximum = 0, noeud_minimum = 0, noeud_maximum_absolu = 0;
  std::int32_t n = 0;
};

class TResultat_nodal : public Classkelm {
 public:
  using Enregistrement = std::array<double, 11>;
  static constexpr std::size_t taille_enregistrement = 88;

  Enregistrement V{};
  TResultat_nodal() = default;
  explicit TResultat_nodal(const Enregistrement& r) : V(r) {}

  double Valeur_1() const { return V[0]; }
  double Valeur_2() const { return V[1]; }
  double Valeur_3() const { return V[2]; }
  double Deplacement() const;
  double Sigma_1() const { return V[3]; }
  double Sigma_2() const { return V[4]; }
  double Sigma_3() const { return V[5]; }
  double Angle() const { return V[6]; }
  double Sigma_xx() const;
  double Sigma_yy() const;
  double Sigma_xy() const;
  double Tresca() const;
  double Von_Mises() const;
  double Sigma_max() const;
  double Sigma_min() const;
  double Valeur_8() const { return V[7]; }
  double Valeur_9() const { return V[8]; }
  double Valeur_10() const { return V[9]; }
  double Valeur_11() const { return V[10]; }
  double Temperature_noeud() const { return V[0]; }
  double Flux_x() const { return V[1]; }
  double Flux_y() const { return V[2]; }
  double Flux_norme() const;
  double Section_valeur_1() const { return V[0]; }
  double Section_valeur_4() const { return V[3]; }
  double Section_valeur_7() const { return V[6]; }
  double Section_tau_xy() const { return V[7]; }
  double Section_tau_xz() const { return V[8]; }
  double Section_valeur_10() const { return V[9]; }
  double Section_tau() const;
};

// The cross-section results of a section problem, read from its ".es" file.
class TResultat_section_droite : public Classkelm {
 public:
  bool Axes_principaux = false;
  double N = 0, Ty = 0, Tz = 0, Mx = 0, Mfy = 0, Mfz = 0;
  double AIR = 0, HME = 0, hfy = 0, hfz = 0, TOR = 0;
  double AXE[2] = {0, 0};
  double ANG = 0, hci = 0;
  double KYY = 0, KYZ = 0, KZY = 0, KZZ = 0;
  double CEN[2] = {0, 0};
  double rme = 0, rfy = 0, rfz = 0;
  double vyi = 0, vys = 0, vzi = 0, vzs = 0;
  double hgau = 0, betay = 0, betaz = 0, betaw = 0;

  // The section properties back to none; the loads and fibres stay.
  void Initialiser();
  bool Valide() const;
  // The loads above 0.0001 in SI, in the display units, on one line.
  void Dessiner_efforts(std::string& texte) const;
};

class TFichier_resultats : public Classkelm {
 public:
  static constexpr std::int32_t numero_fichier = 40;

  bool Ouvert = false;
  TStructure_plane* Structure = nullptr;
  std::int32_t Nombre_noeuds = 0;
  std::int32_t Probleme = 0;
  char Axe_1 = 'x', Axe_2 = 'y', Axe_3 = 'z';

  explicit TFichier_resultats(TStructure_plane* structure);
  ~TFichier_resultats() override;
  TFichier_resultats(const TFichier_resultats&) = delete;
  TFichier_resultats& operator=(const TFichier_resultats&) = delete;

  // A new empty store shaped on the model as it is now.
  bool Creer();
  bool Ouvrir();
  void Fermer();
  // Record of node i (from 1); nothing when closed or unreadable.
  std::unique_ptr<TResultat_nodal> Lire_noeud(std::int32_t i);

  // Each reads the node block of its file from the current line on. A short
  // block or a line whose reals do not read refuses the file (message 271
  // with the file's name) and leaves the store closed and empty.
  bool Lire_elasticite(TFichier_texte& fichier, const std::string& nom = std::string());
  bool Lire_thermique(TFichier_texte& fichier, const std::string& nom = std::string());
  bool Lire_mode(TFichier_texte& fichier, const std::string& nom = std::string());
  bool Lire_plaque(TFichier_texte& fichier, const std::string& nom = std::string());
  bool Lire_mode_plaque(TFichier_texte& fichier, const std::string& nom = std::string());
  // Nine reals a node; the shear stresses and the normal strain of the
  // section loads of R replace the last two and fill V10. R must be valid.
  bool Lire_section(TFichier_texte& fichier, const TResultat_section_droite& R, const std::string& nom = std::string());
  // Step k of the transient temperature store as T, qx, qy; false, the
  // store closed and empty, when either file fails, T holds another node
  // count or the step is not whole in T.
  bool Lire_pas_transitoire(TFichier_thermique& T, std::int32_t k);

  void Extremes(TGraphe_resultats& G) const;
  // Codes outside the results table leave G untouched.
  void Graphe_grandeur(std::int32_t code, TGraphe_resultats& G);
  double Maximum_graphe();
  // The element values of E's quantity code, for iso-values and cut lines.
  bool Graphe_coupe(TGrandeur_elements& E);
  // The size that the model gives the quantity of this code, in its display
  // unit, against which its round-off is judged where its own values are
  // round-off: the largest of the quantities of its kind (the stress
  // components for a stress), and for a heat flux also conductivity times
  // temperature over the mean element size. 0 for a quantity of its own.
  double Echelle_modele(std::int32_t code);

  std::string Nom_fichier() const;

 private:
  std::FILE* fichier = nullptr;

  bool Ajouter(const TResultat_nodal::Enregistrement& r);
  // Reads one node line per record into the given positions (0 skips a field).
  bool Lire_bloc(TFichier_texte& fichier, const std::string& nom, const int* places, int nombre,
                 const std::function<void(std::int32_t, TResultat_nodal::Enregistrement&)>& convertir);
  bool Unites_anciennes() const;
  void Remplir(std::int32_t code, TGraphe_resultats& G, double facteur, const std::string& unite,
               std::int32_t decimales, const std::string& titre);
};
