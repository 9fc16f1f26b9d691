#pragma once
// The three text reports of the frame program: the data report (counts,
// nodes, beams, springs, sections, materials, supports, load cases,
// combinations, masses), the results report of the static study on view,
// and the end forces of every beam over every study, read back from the
// studies' result files. Each asks its parts and its language first.

#include "foundation/editions.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

class TCas_de_charges;
class TCharge;
class TFenetre_ossature;
class TLiaisons_ossature;
class TMasses;
class TNoeuds_ossature;
class TOssature;
class TPoutres;

// The column formats shared by the frame reports.
namespace notation {
// Right-aligned in w columns; a longer text is kept whole.
std::string T(const std::string& texte, std::int32_t w);
std::string I(std::int32_t n, std::int32_t w);
// Format_reel and Format_reel_compact; d < 0 gives the exponent form.
std::string R(std::int32_t w, std::int32_t d, double x);
std::string C(std::int32_t w, std::int32_t d, double x);
// Fixed notation, never cut.
std::string F(std::int32_t w, std::int32_t d, double x);
// F in at least w columns with a blank of its own before it: a value as wide
// as its column does not run into the one before.
std::string G(std::int32_t w, std::int32_t d, double x);
// A text padded with blanks on the right to w characters.
std::string Complete(const std::string& texte, std::size_t w);
// A label the value follows on its line: a blank keeps the two apart when
// the shared text ends without one.
std::string Avec_blanc(std::string texte);
}  // namespace notation

// The "$ELE" blocks of every static study copied into one scratch file of
// 18-real records, study after study, beam after beam.
class TResultats_elementaires : public Classkelm {
 public:
  static constexpr std::int32_t taille_enregistrement = 144;

  // 0 when the studies start at study 0, -1 when at study 1.
  std::int8_t Decalage_etude = -1;

  TResultats_elementaires() = default;
  TResultats_elementaires(const TResultats_elementaires&) = delete;
  TResultats_elementaires& operator=(const TResultats_elementaires&) = delete;
  ~TResultats_elementaires() override;

  bool Ouvrir(const TOssature& ossature);
  // base: the model's path without its extension. False, the failure
  // already shown, when a study file is missing, stale or short.
  bool Lire(const TOssature& ossature, const std::string& base);
  std::int64_t Position(std::int32_t k, std::int32_t i) const;
  bool Lire_enregistrement(std::int32_t k, std::int32_t i, double (&R)[18]);

 private:
  std::FILE* fichier = nullptr;
  std::string nom;
  std::int32_t nombre_poutres = 0;
};

class TEditions_ossatures : public TEditions {
 public:
  TLiaisons_ossature* Liaisons = nullptr;  // not owned
  TMasses* Masses = nullptr;  // not owned
  bool Langue_du_programme = true;
  TFenetre_ossature* Fenetre;
  TNoeuds_ossature* Noeuds;
  TPoutres* Poutres;
  std::int32_t Type_probleme;
  std::unique_ptr<TCas_de_charges> Cas_courant;

  explicit TEditions_ossatures(TFenetre_ossature& fenetre);
  ~TEditions_ossatures() override;

  void Editer_donnees();
  void Editer_resultats(std::int32_t etude);
  void Editer_resultats_elementaires();

  void Ecrire_entete();
  std::string Texte_etude(std::int32_t k) const;

 private:
  TOssature& Modele() const;
  // The language choice closes every report dialog.
  std::string Texte_choix_langue() const;
  // Opens the report in the chosen language; false when nothing is written.
  bool Ouvrir_dans_la_langue();
  void Ligne(const std::string& texte = std::string());

  // Data report.
  void Ecrire_generalites();
  void Ecrire_noeuds();
  void Ecrire_reperes_locaux();
  void Ecrire_poutres();
  std::string Texte_relaxation(std::int32_t code);
  void Ecrire_ressorts();
  void Ecrire_materiaux();
  void Ecrire_liaisons();
  void Ecrire_combinaisons();
  void Ecrire_masses();

  // Sections.
  void Ecrire_sections();
  void Ecrire_section_parametree(std::int32_t s);
  void Ecrire_section_variable(std::int32_t s);
  void Ecrire_proprietes_section(std::int32_t s, const std::string& sous_titre, double x);
  std::string Nom_forme(std::int32_t code);
  // The names of the dimensions of a shape code into noms; their count.
  std::int32_t Remplir_noms_dimensions(std::int32_t code, std::int32_t n, bool variable);
  std::string Noms[12];
  std::string Prefixe_A, Prefixe_B, Prefixe_P;

  // Load cases.
  void Ecrire_cas_de_charges(std::int32_t k);
  void Lettres_axes(const TCharge& charge, std::string& a, std::string& b, std::string& c, std::string& suffixe);

  // Results of a study.
  void Ecrire_entete_resultats(std::int32_t etude);
  void Ecrire_deplacements();
  void Ecrire_reactions();
  void Ecrire_efforts();
  void Ecrire_efforts_spatial();
  void Ecrire_efforts_plan();
  void Ecrire_efforts_plancher();
  void Ecrire_efforts_ressorts();
  // Record i of the study on view, forces and moments in the display units.
  void Forces_converties(double (&R)[18]) const;

  // End forces over every study.
  void Ecrire_resultats_elementaires(TResultats_elementaires& resultats, std::int32_t section);
};
