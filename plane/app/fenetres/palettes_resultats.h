#pragma once
// Companions of the plane module windows: the results palette, whose
// buttons send the window's result commands; the thickness and material
// palettes, from which a number is given to elements by its colour; and
// the two drawing flags kept in the data ini file.

#include "model/structure/menu_attribut.h"
#include "shell/fenetre_outils.h"

#include <cstdint>
#include <string>

class TBoite_de_dialogue;
class TFenetre_structure_plane;

class TFenetre_outils_resultats_elements_finis : public TFenetre_outils {
 public:
  TFenetre_structure_plane* Proprietaire;  // not owned
  // 13 elasticity, 17 thermal, 11 cross-section, 4 plate results.
  std::int32_t Genre_probleme;
  // 16 a static case, 15 eigenmodes.
  std::int32_t Genre_resultat;

  TFenetre_outils_resultats_elements_finis(TFenetre_structure_plane* proprietaire, std::int32_t genre_probleme,
                                           std::int32_t genre_resultat);
  // Tells the owner it is gone.
  ~TFenetre_outils_resultats_elements_finis() override;

  void Traiter_message(TMessage_fenetre& message) override;
  std::string Texte_bulle(std::int32_t identifiant) const override;
};

// The thickness palette's template: the numbers 1 to 20 and the sample.
TBoite_de_dialogue* Boite_dialogue_epaisseurs();

class TMenu_attributs_elements : public TMenu_attribut {
 public:
  static constexpr std::int32_t materiaux = 1, epaisseurs = 2;

  TFenetre_structure_plane* Proprietaire;  // not owned

  TMenu_attributs_elements(TFenetre_structure_plane* proprietaire, std::int32_t genre);

  void Traiter_message(TMessage_fenetre& message) override;
  // The platform takes an owned dialog with its owner: a handle left behind
  // is forgotten, not destroyed again.
  void Detruire_fenetre() override;
};

class TParametres_dessin_elements_finis : public Classkelm {
 public:
  static constexpr const char* section = "elements_finis";

  bool Points_a_mailler_visibles = true;
  bool Lignes_interieures_visibles = true;

  // Read from the data ini file; both true when absent.
  TParametres_dessin_elements_finis();
  // The dialog; true, and the flags written, when confirmed.
  bool Modifier(TWindowsObject* parent);
  void Ecrire() const;
};
