#pragma once
// The cross-section window: it meshes one section of the frame model and
// analyses it, either to store the section's torsion, shear and warping
// properties (state 2) or to map the stresses of a beam's internal forces
// at an abscissa along it (state 7).
//
// The window holds its section turned a quarter turn: a point (y, z) of the
// section stands at (u, v) = (-z, y), so Y points up, Z to the left and the
// beam axis towards the viewer.

#include "foundation/controles.h"
#include "foundation/menus.h"
#include "shell/barre_outils_kelm.h"
#include "shell/fenetre_bitmaps.h"
#include "shell/fenetre_outils.h"
#include "shell/fenetre_principale.h"

#include <cstdint>
#include <memory>
#include <string>

class TFenetre_coupe;
class TFenetre_dessin_section_droite;
class TFenetre_ossature_principale;
class TFenetre_section_droite;
class TGrandeur_elements;
class TMaillage;
class TMaillage_frontiere;
class TParametres_du_maillage;
class TSection_droite;
class TSection_poutre;

class TMenu_section_droite : public TMenu {
 public:
  explicit TMenu_section_droite(TWindowsObject* fenetre, std::int32_t etat_);
  void Changer(std::int32_t nouvel_etat) override;
};

class TBitmaps_barre_horizontale_section : public TFenetre_bitmaps {
 public:
  explicit TBitmaps_barre_horizontale_section(TWindowsObject* barre) : TFenetre_bitmaps(barre, 9) {}
  void Dessiner_images() override;
};

class TBarre_horizontale_section : public TBarre_outils_kelm {
 public:
  explicit TBarre_horizontale_section(TWindowsObject* fenetre);
};

class TFenetre_outils_resultats_section : public TFenetre_outils {
 public:
  explicit TFenetre_outils_resultats_section(TFenetre_section_droite* fenetre_);
  std::string Texte_bulle(std::int32_t identifiant) const override;
  void Executer_commande(std::int32_t commande) override;

 private:
  TFenetre_section_droite* fenetre;
};

// The element-count field: integers 1 to 3000.
class TEdit_maillage : public TEdit {
 public:
  TEdit_maillage(TWindowsObject* parent_, std::intptr_t identifiant, std::int32_t x_, std::int32_t y_,
                 std::int32_t largeur_, std::int32_t hauteur_)
      : TEdit(parent_, identifiant, std::string(), x_, y_, largeur_, hauteur_, 9) {}
  // The typed count when it is one, else n; the result is shown.
  std::int32_t Valeur(std::int32_t n);
};

class TMessages_section_droite : public TStatusBar {
 public:
  explicit TMessages_section_droite(TFenetre_section_droite* fenetre_);
  void Actualiser();

 private:
  TFenetre_section_droite* fenetre;
};

// The internal forces at the abscissa, in local axes.
struct TEfforts_section {
  double N = 0, TY = 0, TZ = 0, MT = 0, MFY = 0, MFZ = 0;
};

// One node record of the torsion analysis, r0 to r8.
using Resultats_nodaux_section = double[9];

// Turns a record written on the turned mesh so that r1, r5, r6 belong to a
// unit TY and r2, r7, r8 to a unit TZ.
void Tourner_resultats_nodaux(Resultats_nodaux_section& r);

// The stress quantity of a command at a point (u, v) of the turned section,
// before the unit factor: 560 normal, 364 and 361 the shear components, 395
// their magnitude, 367 von Mises, 385 and 628 the warping.
double Valeur_grandeur_section(std::int32_t commande, const TEfforts_section& f, double A, double I1, double I2,
                               double u, double v, const Resultats_nodaux_section& r);

// The empty boundary and mesh of a section window, with the mesher's
// settings for a cross-section.
void Preparer_maillage_section(std::unique_ptr<TMaillage_frontiere>& frontiere, std::unique_ptr<TMaillage>& maillage,
                               std::unique_ptr<TParametres_du_maillage>& parametres);

class TFenetre_section_droite : public TFenetre_principale {
 public:
  static constexpr std::uint8_t genre_section = 2;
  static constexpr std::uint8_t genre_resultats_ossature = 8;
  static constexpr std::int32_t etat_section = 2;
  static constexpr std::int32_t etat_poutre = 7;
  static constexpr std::int32_t maximum_elements = 3000;

  // The owner, cleared when it goes first.
  TFenetre_ossature_principale* proprietaire = nullptr;
  TEdit_maillage* Edit_maillage = nullptr;  // over the tool bar
  TTrackBar* Curseur_abscisse = nullptr;  // state 7 only
  std::int32_t Numero_poutre = 0;
  std::int32_t Numero_section = 0;
  std::unique_ptr<TSection_droite> Section;
  std::unique_ptr<TMaillage_frontiere> Frontiere;
  std::unique_ptr<TMaillage> Maillage;
  std::unique_ptr<TParametres_du_maillage> Parametres;
  std::string Fichier_resultats_nodaux;
  TEfforts_section Efforts;
  TFenetre_coupe* Coupe = nullptr;
  double Longueur_poutre = 0;
  double Abscisse = 0;
  TFenetre_outils_resultats_section* Outils_resultats = nullptr;
  TFenetre_dessin_section_droite* Dessin_section = nullptr;
  // 330 colour bands, 331 iso-lines: how the next chosen quantity shows.
  std::int32_t representation_courante = 330;

  TFenetre_section_droite(TFenetre_ossature_principale* proprietaire_, std::int32_t etat_);
  ~TFenetre_section_droite() override;

  std::string Nom_de_classe() const override { return "kelm_vx_6.15_section_droite"; }
  bool Apres_creation() override;
  std::string Texte_bulle(std::int32_t identifiant) const override;
  void Actualiser_commandes() override;
  void Aide_contextuelle() override;
  void Executer_commande(TMessage_fenetre& message) override;
  void Defilement_horizontal(TMessage_fenetre& message) override;

  std::int32_t Etat() const { return etat; }
  // The model's record of the window's section; nil when there is none.
  TSection_poutre* Section_modele() const;

  void Montrer_section(std::int32_t n);
  void Afficher_poutre(std::int32_t b);
  void Fixer_abscisse(double x);
  void Dialogue_abscisse();
  void Actualiser_section();
  void Lire_efforts();
  void Dialogue_maillage();
  void Construire_frontiere();
  void Mailler();
  bool Analyser();
  void Calculer();
  // State 2: all or nothing; true when the properties were stored.
  bool Stocker_proprietes();
  bool Calculer_grandeur(TGrandeur_elements& grandeur);
  // Nil without mesh elements; else a pop-up of the quantities, greyed by
  // the forces at hand. The caller owns it.
  std::unique_ptr<class TMenu_popup> Menu_grandeurs();
  void Choisir_grandeur(std::int32_t representation);
  void Afficher_grandeur(std::int32_t commande);
  void Ouvrir_coupe(std::int32_t commande);
  void Vider_maillage();
  bool Resultats_nodaux_presents() const;

 private:
  std::int32_t etat = 0;
  // The copy of the record's geometry at x (relative), turned.
  void Prendre_section(TSection_droite& geometrie);
  std::unique_ptr<TSection_droite> Section_variable_en(double x) const;
  bool Executer_analyse(double (&r)[9]);
  void Afficher_caption(std::int32_t n, std::int32_t message);
};
