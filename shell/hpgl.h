#pragma once
// The plotter export: a drawing journal becomes an HP-GL (150) or HP-GL/2
// (151) file of the plotted width asked for, all in pen 1, the pen style
// giving the line type and, in HP-GL/2, the pen width.

#include "shell/traducteur_journal.h"

#include <cstdint>
#include <string>

class THpgl : public TTraducteur_journal {
 public:
  static constexpr std::int32_t hpgl = 150;
  static constexpr std::int32_t hpgl_2 = 151;

  std::int32_t plume_x = 0;
  std::int32_t plume_y = 0;
  double echelle_x = 0;  // plotter units per world unit
  double echelle_y = 0;
  double cm_par_unite = 0;
  double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  double largeur_tracee = 0;
  double dernier_angle = 0;
  double derniere_hauteur = 0;
  double derniere_largeur = 0;
  std::int32_t type_trait = 1;
  std::int32_t classe_epaisseur = 1;
  std::int32_t dialecte = hpgl;
  bool deplacements_absolus = false;

  THpgl() = default;

  bool Convertir(std::int32_t dialecte_, std::int32_t largeur_cm, const std::string& journal,
                 const std::string& sortie);

  void Plume(std::int32_t code);
  void Vers_traceur(double x, double y, std::int32_t& X, std::int32_t& Y) const;
  void Coordonnees(std::int32_t X, std::int32_t Y, bool baissee);
  void Point(double x, double y);
  // The base text without accents and the line of accents to plot over it.
  static void Texte_protege(const std::string& texte, std::string& base, std::string& accents);

 protected:
  void Debut() override;
  void Avant_enregistrement(char lettre) override;
  void Entete(double xmin_, double ymin_, double xmax_, double ymax_) override;
  void Segment(std::int32_t code, double x1, double y1, double x2, double y2) override;
  void Cercle(std::int32_t code, double xc, double yc, double xp, double yp) override;
  void Arc(std::int32_t code, double xc, double yc, double x1, double y1, double x2, double y2) override;
  void Texte(std::int32_t code, const std::string& texte, double x, double y, double angle, double hauteur,
             double largeur) override;
  void Limiter(double x1, double y1, double x2, double y2) override;
  void Fin() override;

 private:
  bool position_connue = false;
  void Etiquette(const std::string& texte);
};
