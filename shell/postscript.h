#pragma once
// The Encapsulated PostScript export: a drawing journal becomes a level 1
// EPS file whose drawing has the printed width asked for, black lines with
// the width and dashes of each pen's style, texts in Helvetica.

#include "shell/traducteur_journal.h"

#include <cstdint>
#include <string>

class TPostscript : public TTraducteur_journal {
 public:
  double scale = 0;  // points per world unit
  double x_offset = 0;
  double y_offset = 0;
  double largeur_imprimee = 0;  // centimetres
  double derniere_hauteur_texte = 0;
  double derniere_largeur_texte = 0;
  std::uint8_t style_courant = 0;
  std::uint8_t classe_epaisseur = 0;
  bool cadre_vu = false;

  TPostscript() = default;

  bool Convertir(std::int32_t largeur_cm, const std::string& journal, const std::string& sortie);

  // A number as the file writes it: two decimals, no blanks.
  static std::string Nombre(double valeur);
  void Coordonnees(double x, double y, std::string& sx, std::string& sy) const;
  void Style(std::int32_t code);
  void Epaisseur(double mm);
  void Point(double x, double y);
  // The text between the parentheses of a show: escapes, accents dropped,
  // other bytes outside printable ASCII as octal, whole characters up to 80.
  static std::string Texte_protege(const std::string& texte);

 protected:
  void Debut() override;
  void Entete(double xmin, double ymin, double xmax, double ymax) override;
  void Segment(std::int32_t code, double x1, double y1, double x2, double y2) override;
  void Cercle(std::int32_t code, double xc, double yc, double xp, double yp) override;
  void Arc(std::int32_t code, double xc, double yc, double x1, double y1, double x2, double y2) override;
  void Texte(std::int32_t code, const std::string& texte, double x, double y, double angle, double hauteur,
             double largeur) override;
  void Limiter(double x1, double y1, double x2, double y2) override;
  void Fin() override;

 private:
  bool limite_ouverte = false;
  double page_x(double x) const { return (x + x_offset) * scale + 18; }
  double page_y(double y) const { return (y + y_offset) * scale + 18; }
  void Chemin_rectangle(double x1, double y1, double x2, double y2);
};
