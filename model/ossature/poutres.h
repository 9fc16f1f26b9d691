#pragma once
// The beams of the frame model: end releases, section, material, element
// count and local axes; the list with its duplicate rule and limit, the
// editing used by the modelling windows, the drawings of the frame views,
// the "$poutres" block and the scratch copy used by the compaction.

#include "foundation/listes.h"

#include "windows.h"

#include <cstdint>
#include <string>

class TFenetre_dessin;
class TFenetre_principale;
class TFichier_texte;
class TSection_droite;

class TPoutre : public TEntite_dessin {
 public:
  std::int32_t Noeud_1 = 0;
  std::int32_t Noeud_2 = 0;
  std::uint8_t Liaison = 1;
  std::uint8_t Section = 0;
  std::uint8_t Materiau = 11;
  std::uint8_t Subdivisions = 1;
  double Axe_local[3] = {0, 0, 1};

  TPoutre(std::int32_t premier, std::int32_t second);
  // A beam with every field of source, drawing flag apart.
  TPoutre* Copie() const;

  bool Active() const { return Liaison != 0; }
  void Axe_local_defaut();
  void Normer_axe_local();
  void Origine(double& x, double& y, double& z) const;
  void Extremite(double& x, double& y, double& z) const;
  void Extremites(double (&p1)[3], double (&p2)[3]) const;
  double Longueur() const;
  void Cosinus_directeurs(double& cx, double& cy, double& cz) const;
  void Point_a_abscisse(double s, double& x, double& y, double& z) const;
  void Milieu(double& x, double& y, double& z) const;
  // Rows x, y, z of the local frame, turned about x by the section's natural
  // angle plus angle.
  void Repere_local(double (&R)[9], double angle) const;
  void Axes_locaux(double (&x)[3], double (&y)[3], double (&z)[3]) const;
  void Vers_local(const double (&v)[3], double (&r)[3]) const;
  double Angle_axe_local() const;
  double Angle_section() const;

  void Points_ecran(const TFenetre_dessin& fenetre, double& u1, double& v1, double& u2, double& v2) const;
  bool Dans_rectangle(const TFenetre_dessin& fenetre, double x1, double y1, double x2, double y2) const;
  bool Visible_dans_fenetre(const TFenetre_dessin& fenetre) const;
  std::int32_t Plume_section() const;
  void Tracer(TFenetre_dessin& fenetre, HDC dc, std::int32_t plume) const;
  void Dessiner_couleur(TFenetre_dessin& fenetre, HDC dc) const;
  void Dessiner_si_active(TFenetre_dessin& fenetre, HDC dc) const { Dessiner_couleur(fenetre, dc); }
  void Dessiner(TFenetre_dessin& fenetre) const;
  void Dessiner_par_materiau(TFenetre_dessin& fenetre, HDC dc) const;
  void Dessiner_repere_local(TFenetre_dessin& fenetre, HDC dc, std::int32_t plume) const;
  void Dessiner_section(TFenetre_dessin& fenetre, HDC dc, std::int32_t plume) const;
  void Dessiner_logo(TFenetre_dessin& fenetre) const;
};

class TPoutres : public TObjets {
 public:
  std::int32_t Nombre_maximum;
  // The largest section extent in use, kept by the frame drawing window so
  // that section logos share one scale.
  double Dimension_reference = 0;

  TPoutres();
  TPoutre* Poutre(std::int32_t i) const { return static_cast<TPoutre*>(Element(i)); }
  std::int32_t Nombre_actives() const;
  std::int32_t Ajouter(Classkelm* objet) override;
  std::int32_t Ajouter_direct(TPoutre* poutre);
  std::int32_t Chercher(std::int32_t a, std::int32_t b) const;
  std::int32_t Chercher_paire(std::int32_t a, std::int32_t b) const;
  std::int32_t Ajouter_entre_points(double tolerance, const double (&p1)[3], const double (&p2)[3]);
  double Longueur_totale() const;
  double Longueur_section(std::int32_t n) const;
  bool Materiau_utilise(std::int32_t n) const;
  bool Section_utilisee(std::int32_t n) const;
  bool Sections_circulaires() const;
  bool Sections_avec_contour() const;
  void Calculer_subdivisions();

  void Ecrire(TFichier_texte& fichier);
  // refusee, when given, receives the first refused line.
  bool Lire(TFichier_texte& fichier, std::int32_t version, std::string* refusee = nullptr);
  bool Sauver_temporaire() const;
  bool Charger_temporaire();

  // Editing; the drawing window may be null where nothing is drawn.
  void Couper_poutre(TFenetre_dessin* fenetre, std::int32_t i, std::int32_t n);
  void Couper_a_abscisse(TFenetre_dessin* fenetre, std::int32_t i, double s);
  std::int32_t Poutre_proche(const TFenetre_dessin& fenetre, double u, double v) const;
  std::int32_t Designer_poutre(TFenetre_principale& fenetre) const;
  std::int32_t Designer_section(TFenetre_principale& fenetre) const;
  void Saisir_poutre(TFenetre_principale& fenetre);
  void Ajouter_selon_axe(TFenetre_principale& fenetre, char lettre);
  void Supprimer_designees(TFenetre_principale& fenetre);
  void Designer_et_couper(TFenetre_principale& fenetre);

  void Dessiner(TFenetre_dessin& fenetre, HDC dc, std::int32_t plume) const;
  void Dessiner_tout(TFenetre_dessin& fenetre, HDC dc) const;
  void Dessiner_par_materiau(TFenetre_dessin& fenetre, HDC dc) const;
  void Dessiner_reperes(TFenetre_dessin& fenetre, HDC dc) const;
  void Dessiner_section(TFenetre_dessin& fenetre, HDC dc, std::int32_t plume, std::int32_t n) const;
  void Ecrire_numero(TFenetre_dessin& fenetre, HDC dc, std::int32_t i) const;
  void Ecrire_numeros(TFenetre_dessin& fenetre, HDC dc) const;

 private:
  std::int32_t Lire_ancien(TFichier_texte& fichier, std::int32_t version, std::string* refusee);
};

// A section's contour lines drawn across the frame R (rows x, y, z) at a
// point.
void Dessiner_section_en_perspective(TFenetre_dessin& fenetre, HDC dc, const double (&R)[9], const double (&point)[3],
                                     const TSection_droite& geometrie);
