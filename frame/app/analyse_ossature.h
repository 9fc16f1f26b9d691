#pragma once
// The inspection window of the frame drawing: what the drawing mode shows
// of the node or beam picked by a right click (coordinates, section and
// material, supports, loads, masses, displacements and reactions, end
// forces), written in character cells.

#include "shell/fenetres_annexes.h"

#include <cstdint>
#include <string>
#include <vector>

class TDessin_ossature;

// One written cell: line and column from 1, text colour (a heading when
// fond is set: colour 14 on 4), right-aligned on the column when droite.
struct TCase_analyse {
  std::int32_t ligne = 0, colonne = 0, couleur = 10;
  bool fond = false, droite = false;
  std::string texte;
};

class TAnalyse_ossature : public TFenetre_analyse {
 public:
  explicit TAnalyse_ossature(TDessin_ossature* dessin_);
  void Peindre(HDC dc) override;

  // The title and the cells of the listing for the drawing mode, the main
  // menu state and the picked node or beam.
  std::string Titre(std::int32_t mode) const;
  std::vector<TCase_analyse> Listage(std::int32_t mode) const;
  // The columns the listing of the mode needs to show each text whole.
  std::int32_t Colonnes_listage(std::int32_t mode) const;
  // Columns and lines of the window for the mode, 0 x 0 when it opens not.
  static void Taille(std::int32_t mode, std::int32_t etat_menu, std::int32_t type_probleme, bool noeud,
                     std::int32_t& colonnes, std::int32_t& lignes);

 private:
  TDessin_ossature* dessin;
  // The columns the picked beam's section takes at the left of the texts,
  // 0 when the mode draws none.
  std::int32_t Decalage_section(std::int32_t mode) const;
  void Noeud_resultats(std::vector<TCase_analyse>& c) const;
  void Poutre_resultats(std::vector<TCase_analyse>& c) const;
  void Coordonnees(std::vector<TCase_analyse>& c) const;
  void Section_materiau(std::vector<TCase_analyse>& c) const;
  void Liaisons(std::vector<TCase_analyse>& c) const;
  void Charges(std::vector<TCase_analyse>& c) const;
  void Masses(std::vector<TCase_analyse>& c) const;
};
