#pragma once
// Data-entry forms: the caller lists labelled fields, runs the form and
// reads the values back by field number. The form lays its fields out in a
// template, runs it as a modal dialog with an edit and a validator for each
// typed value, and after OK keeps what the user typed, as typed. A field
// whose edit was left untouched, or that was shown disabled, keeps its exact
// value (a real is not re-read from its rounded display).

#include "foundation/boite_de_dialogue.h"
#include "foundation/listes.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class TWindowsObject;
class TValidateur;

// Joins the parts of a field text (label, choices, column values).
constexpr char Separateur = '\0';

class TChamp_dialogue_standard : public Classkelm {
 public:
  enum Genre : std::int32_t {
    chaine = 1,
    entier = 2,
    reel = 3,
    choix = 4,
    case_a_cocher = 5,
    tetes_colonnes = 6,
    reels_en_colonnes = 7,
    ligne_texte = 8,
  };
  static constexpr std::int32_t parties_maximales = 5;

  std::string texte;  // at most 255 characters
  std::int32_t identificateur = 0;
  std::int32_t retrait = 0;
  std::int32_t genre = 0;
  std::int32_t largeur = 0;
  std::int32_t decimales = 0;
  std::int32_t colonnes = 0;
  std::int32_t lignes = 0;
  std::int32_t valeur = 0;
  std::int32_t maximum = 0;
  double reel_minimum = 0;
  double reel_maximum = 0;
  bool actif = true;
  bool texte_a_gauche = false;
  // The validators of the field's edits during a run, owned by the edits.
  std::array<TValidateur*, 3> validateurs{};
  // A real field's value as given, which its display may round; it stands
  // until the user changes the edit.
  bool valeur_exacte_connue = false;
  double valeur_exacte = 0;

  explicit TChamp_dialogue_standard(std::int32_t genre_) : genre(genre_) {}

  std::int32_t Nombre_parties() const;
  // Part n (from 1), cut to 80 characters; empty beyond the last.
  std::string Partie(std::int32_t n) const;
  std::string Libelle() const { return Partie(1); }
  void Cocher(bool coche) { valeur = coche ? 1 : 0; }
  void Ecrire_valeur(std::int32_t n) { valeur = n; }
};

class TChamp_a_saisir : public TChamp_dialogue_standard {
 public:
  using TChamp_dialogue_standard::TChamp_dialogue_standard;

  static TChamp_a_saisir* Create_texte(const std::string& ligne);
  static TChamp_a_saisir* Create_chaine(const std::string& libelle, const std::string& valeur_, std::int32_t largeur_);
  static TChamp_a_saisir* Create_entier(const std::string& libelle, std::int32_t valeur_, std::int32_t largeur_,
                                        std::int32_t minimum, std::int32_t maximum_);
  static TChamp_a_saisir* Create_reel(const std::string& libelle, double valeur_, std::int32_t largeur_,
                                      std::int32_t decimales_, double minimum, double maximum_);
  static TChamp_a_saisir* Create_case(const std::string& libelle, bool coche);
  static TChamp_a_saisir* Create_choix(const std::string& texte_, std::int32_t choisi);
  static TChamp_a_saisir* Create_groupe(const std::string& texte_, std::int32_t colonnes_, std::int32_t lignes_,
                                        std::int32_t largeur_colonne);
  static TChamp_a_saisir* Create_reels(const std::string& texte_, double minimum, double maximum_);
};

// Message 235: a field read as a kind it is not.
void Erreur_type_champ();

class TDialogue_standard : public TObjets {
 public:
  TWindowsObject* parent = nullptr;  // not owned
  std::string titre;  // at most 80 characters
  bool fonte_fixe = false;
  std::unique_ptr<TBoite_de_dialogue> modele;

  TDialogue_standard(TWindowsObject* parent_, const std::string& titre_);

  // Appends a field and gives it the control ID 100 x its position.
  std::int32_t Ajouter(Classkelm* objet) override;
  void Ajouter_texte(const std::string& ligne);
  void Ajouter_chaine(const std::string& libelle, const std::string& valeur, std::int32_t largeur);
  void Ajouter_entier(const std::string& libelle, std::int32_t valeur, std::int32_t largeur, std::int32_t minimum,
                      std::int32_t maximum);
  void Ajouter_reel(const std::string& libelle, double valeur, std::int32_t largeur, std::int32_t decimales,
                    double minimum, double maximum);
  void Ajouter_case(const std::string& libelle, bool coche);
  void Ajouter_choix(const std::string& texte, std::int32_t choisi);
  void Ajouter_groupe(const std::string& texte, std::int32_t colonnes, std::int32_t lignes,
                      std::int32_t largeur_colonne);
  void Ajouter_reels(const std::string& texte, double minimum, double maximum);

  TChamp_dialogue_standard* Champ(std::int32_t position) const;
  void Desactiver_champ(std::int32_t position);

  // Lays the fields out into a new template.
  void Construire();
  // True only when the form was closed with OK; false on Cancel and when
  // the dialog could not be built or shown.
  bool Executer();

  bool Champ_de_type(std::int32_t position, std::int32_t genre) const;
  std::string Lire_chaine(std::int32_t position) const;
  std::int32_t Lire_entier(std::int32_t position) const;
  double Lire_reel(std::int32_t position) const;
  double Lire_reel_partie(std::int32_t position, std::int32_t n) const;
  bool Lire_case(std::int32_t position) const;
  std::int32_t Lire_choix(std::int32_t position) const;

  bool Demander_reel(const std::string& libelle, double valeur, double minimum, double maximum);
  bool Demander_entier(const std::string& libelle, std::int32_t valeur, std::int32_t minimum, std::int32_t maximum);
  bool Demander_chaine(const std::string& libelle, const std::string& valeur);
  double Reel() const { return Lire_reel(1); }
  std::int32_t Entier() const { return Lire_entier(1); }
  std::string Chaine() const { return Lire_chaine(1); }
};
