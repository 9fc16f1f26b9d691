#pragma once
// Loads of a frame: the 80-byte load record and its kinds, the owning load
// list, and the load case with its temporary file and its model-file block.
// The same record fills the case files and the loads-by-beam work file.

#include "foundation/listes.h"

#include "windows.h"

#include <cstdint>
#include <string>

class TDessin_charges;
class TFenetre_principale;
class TFichier_texte;
class TLigne_fichier_texte;

// Load kinds; 11 exists only in the per-beam work lists.
enum : std::int32_t {
  charge_force_noeud = 1,
  charge_couple_noeud = 2,
  charge_uniforme = 3,
  charge_lineaire = 4,
  charge_force_travee = 5,
  charge_couple_travee = 6,
  charge_partielle = 7,
  charge_verticale = 8,
  charge_poids = 9,
  charge_temperature = 10,
  charge_poids_propre = 11,
  charge_couple_reparti = 22,
  charge_temperature_poutre = 23,
};

class TCharge : public TEntite_dessin {
 public:
  static constexpr std::int32_t taille_enregistrement = 80;

  // Node or beam number, 0 when none.
  std::int32_t cible = 0;
  std::int32_t genre = 0;
  // 2 global axes, 1 the beam's local axes.
  std::int32_t repere = 2;
  std::int32_t inutilise = 0;
  // Vector 1 (d[0..2]), vector 2 (d[3..5]), abscissa 1 (d[6]), abscissa 2 (d[7]).
  double d[8] = {};

  explicit TCharge(std::int32_t genre_ = 0);
  // From an 80-byte record as it stands.
  static TCharge* Create_copie(const unsigned char* enregistrement);
  static TCharge* Create_nodale(std::int32_t genre, const double (&v)[3], std::int32_t noeud);
  static TCharge* Create_uniforme(std::int32_t poutre, const double (&v)[3]);
  static TCharge* Create_lineaire(std::int32_t poutre, const double (&v1)[3], const double (&v2)[3]);
  static TCharge* Create_en_travee(std::int32_t genre, const double (&v)[3], double abscisse, std::int32_t poutre);
  static TCharge* Create_partielle(std::int32_t poutre, const double (&v1)[3], const double (&v2)[3], double a1,
                                   double a2);
  static TCharge* Create_couple_reparti(std::int32_t poutre, const double (&v1)[3], const double (&v2)[3], double a1,
                                        double a2);
  static TCharge* Create_verticale(std::int32_t poutre, double intensite);
  static TCharge* Create_poids(double facteur);
  static TCharge* Create_temperature(double valeur);
  static TCharge* Create_temperature_poutre(std::int32_t poutre, double valeur);
  static TCharge* Create_poids_propre(const double (&v)[3]);

  void Initialiser();
  void Enregistrement(unsigned char* enregistrement) const;
  bool En_repere_global() const { return repere == 2; }
  void Passer_en_repere_local() { repere = 1; }
  // Older files gave forces in tens of newtons.
  void Decupler();
  // Beam loads into the beam's local axes for the element: R's rows are the
  // local axes in global components, its first row the beam's direction.
  void Vers_repere_local(const double (&R)[9], double longueur, std::int32_t type_probleme);
  // Without the components the problem type has no freedom for (a plane
  // frame's forces along z and couples about x and y, a grid's forces along
  // x and y and couples about z): they carry no effect. R's rows are the axes
  // the vectors are written in, in global components.
  void Garder_dans_le_probleme(const double (&R)[9], std::int32_t type_probleme);
  bool Charge_nodale() const { return genre == charge_force_noeud || genre == charge_couple_noeud; }
  // A load that carries a beam number.
  bool Charge_de_poutre() const;

  // Over the frame in the window's projection; raises the window's scales.
  void Dessiner(TDessin_charges& fenetre, HDC dc) const;
  void Effacer(TDessin_charges& fenetre) const;
};

class TListe_charges : public TObjets {
 public:
  TListe_charges() : TObjets(10, maximum_absolu, 10) {}
  TCharge* Charge(std::int32_t i) const { return static_cast<TCharge*>(Element(i)); }
  std::int32_t Nombre_de_type(std::int32_t genre) const;
  // Position of the first load of that kind and target, 0 when none.
  std::int32_t Indice_charge(std::int32_t genre, std::int32_t cible) const;
};

class TCas_de_charges : public TListe_charges {
 public:
  std::uint8_t Numero = 0;
  std::string Nom;
  // The owning main window; none for work copies.
  TFenetre_principale* Proprietaire = nullptr;

  explicit TCas_de_charges(TFenetre_principale* proprietaire = nullptr) : Proprietaire(proprietaire) {}

  void Imposer_poids(double facteur);
  void Imposer_temperature(double valeur);
  void Supprimer_poids();
  void Supprimer_temperature();
  double Temperature() const;

  // The case's temporary file; false on an I/O error (already shown).
  bool Sauver() const;
  bool Charger(std::int32_t n);
  static std::string Nom_fichier(std::int32_t n);

  void Ecrire(TFichier_texte& fichier, std::int32_t n) const;
  // The "$CAS DE CHARGES" line has been read; reads to "////" or the end.
  void Lire(TFichier_texte& fichier, std::int32_t version, std::int32_t n);
  std::string Texte_resume() const;

  // Raises the owner's drawing scales to the loads times |facteur|.
  void Maxima(double facteur) const;
  // Every load over the frame, scaled on the case's own largest loads.
  void Dessiner(HDC dc) const;

  // The input forms of the loads palette: values typed in the display
  // units, stored in SI; the loaded nodes or beams designated after the
  // form, or one beam before it.
  void Dialogue_charge_nodale(std::int32_t genre);
  void Dialogue_charge_uniforme();
  void Dialogue_charge_locale();
  void Dialogue_charge_verticale();
  void Dialogue_charge_lineaire();
  void Dialogue_charge_en_travee(std::int32_t genre);
  void Dialogue_charge_partielle();
  void Dialogue_couple_uniforme();
  void Dialogue_couple_lineaire();
  void Dialogue_temperature();

  // Draws a new load in the owner's drawing and appends it; false when the
  // list refused it.
  bool Ajouter_et_dessiner(TCharge* charge);

 private:
  TDessin_charges* Dessin() const;
  // One beam designated before a form: its number, 0 when none; its local
  // frame drawn and its length given in the display unit.
  std::int32_t Designer_poutre_avant(double& longueur, std::string& texte_longueur) const;
  // Form first: each designation gets a copy of modele.
  void Boucle_noeuds(const TCharge& modele);
  void Boucle_poutres(const TCharge& modele);
};
