#pragma once
// The profiles library window: the family files ".SEC" edited, each family
// computed size by size (its outline and mesh shown, the section analysed)
// into the ".pro" sheet the library reads, the whole index "profiles.bib"
// computed, a sheet exported for a spreadsheet and the section calculation
// checked against the reference list "profiles.ver".

#include "foundation/controles.h"
#include "foundation/menus.h"
#include "shell/fenetre_dessin.h"
#include "shell/fenetre_principale.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TAnalyse_section;
class TFenetre_profiles;
class TLigne_fichier_texte;
class TMaillage;
class TMaillage_frontiere;
class TParametres_du_maillage;
class TSection_droite;
struct TFamille_profiles;
struct TResultats_analyse_section;
struct TSection_profile;

class TMenu_profiles : public TMenu {
 public:
  explicit TMenu_profiles(TWindowsObject* fenetre);
};

class TFenetre_dessin_profiles : public TFenetre_dessin {
 public:
  TFenetre_profiles* Fenetre = nullptr;

  explicit TFenetre_dessin_profiles(TFenetre_profiles* fenetre);
  void Peindre(HDC dc) override;
  void Echelle_initiale() override;

 private:
  void Contour(HDC dc);
};

class TMessages_profiles : public TStatusBar {
 public:
  explicit TMessages_profiles(TFenetre_profiles* fenetre_);
  void Effacer() override;

 private:
  TFenetre_profiles* fenetre;
};

class TFenetre_profiles : public TFenetre_principale {
 public:
  static constexpr std::uint8_t genre_profils = 10;

  TFenetre_principale* Proprietaire = nullptr;  // the frame main window
  // The library folder, ending with a separator: the names that the library
  // files hold are relative to it. The current folder is left alone.
  std::string Dossier;
  std::unique_ptr<TSection_droite> Section;
  std::unique_ptr<TMaillage_frontiere> Frontiere;
  std::unique_ptr<TMaillage> Maillage;
  std::unique_ptr<TParametres_du_maillage> Parametres;
  TAnalyse_section* Analyse = nullptr;  // only while a size is analysed
  TFenetre_dessin_profiles* Dessin_profils = nullptr;

  explicit TFenetre_profiles(TFenetre_principale* proprietaire);
  ~TFenetre_profiles() override;

  std::string Nom_de_classe() const override { return "kelm_vx_6.15_profils"; }
  bool Apres_creation() override;
  HICON Icone() const override;
  void Actualiser_commandes() override {}
  void Aide_contextuelle() override;
  void Executer_commande(TMessage_fenetre& message) override;

  // A name of the library as it stands on disk, the extension matched
  // without regard to case; an absolute name is kept.
  std::string Chemin(const std::string& nom, const std::string& extension) const;
  // The open dialog in the library folder; the path without extension,
  // empty when cancelled.
  std::string Choisir(const std::string& extension);

  void Nouvelle_famille();
  // The family file nom (empty: asked) into its sheet; the sizes handled.
  std::int32_t Calculer_famille(const std::string& nom);
  // Every family of the index; the total of sizes. demander: the yes/no
  // question first.
  std::int32_t Calculer_bibliotheque(bool demander = true);
  void Exporter_xls();
  void Verifier_bibliotheque();

  // One size: the reduced outline of the shape meshed and analysed.
  bool Analyser_taille(std::int32_t code, const std::array<double, 10>& dimensions, const TSection_droite& complete,
                       std::int32_t nombre_elements, TResultats_analyse_section& resultats);
  void Mailler_section();
};

// The cell text of a real with a decimal comma: one decimal more for each of
// |v| < 1, 0.1, 0.01, 0.001; trailing zeros kept.
std::string Texte_reel_virgule(std::int32_t largeur, std::int32_t decimales, double valeur);
// The spreadsheet text of a family's records; false when it cannot be written
// (an existing file is then kept).
bool Ecrire_xls(const std::string& chemin, std::int32_t code, std::int32_t nombre_dimensions,
                const std::vector<TSection_profile>& profils);
// The check of one reference line into the report; invalid dimensions are
// also shown in a warning box of fenetre when there is one.
void Verifier_ligne(const TLigne_fichier_texte& ligne, TFichier_texte& rapport, TFenetre_principale* fenetre);
// The whole reference list into the report; false when the list is missing.
bool Verifier_profiles(const std::string& liste, const std::string& rapport, TFenetre_principale* fenetre);
// The shapes text file of the outline file: the setting, else
// "formes_profils.txt" of the library folder, else of the program folder.
std::string Fichier_formes_sections();
