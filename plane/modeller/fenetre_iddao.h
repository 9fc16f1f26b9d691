#pragma once
// The geometry document window of the solid program: it owns the
// program-wide geometry and mesh, and offers the editing services through
// which every drawing tool changes the geometry so that it stays a
// connected graph of curves ending on stored points: snapping picks,
// adding points, segments and arcs, splitting, merging, intersections,
// transformed copies, deletions, styles, construction lines and the
// rebuild.

#include "shell/fenetre_principale.h"

#include <cstdint>
#include <memory>
#include <string>

class TGeometrie;
class TMaillage;
class TTransformation;

// A curve as the copy services take it: its kind (1 segment, 2 arc, 9
// circle), line code, two ends and, for an arc, the centre.
struct TTrace_courbe {
  std::int32_t genre = 1;
  std::int32_t code = 101;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  double xc = 0, yc = 0;
};

class TFenetre_iddao : public TFenetre_principale {
 public:
  // Kinds of found entity.
  static constexpr std::int32_t rien = 0;
  static constexpr std::int32_t segment = 1;
  static constexpr std::int32_t arc = 2;
  static constexpr std::int32_t point = 8;
  static constexpr std::int32_t cercle = 9;

  bool Maillage_blocs = false;
  std::unique_ptr<TGeometrie> Geometrie;
  std::unique_ptr<TMaillage> Maillage;

  TFenetre_iddao(TWindowsObject* parent_, const std::string& titre_);
  ~TFenetre_iddao() override;

  void Aide_contextuelle() override;
  void Executer_commande(TMessage_fenetre& message) override;

  void Trouver_noeud();
  void Trouver_element();

  // ------------------------------------------------------------ picking
  std::int32_t Accrocher(double& x, double& y, std::int32_t& numero, double tolerance);
  bool Pointer_point(double& x, double& y);
  bool Pointer_deux_points(double& x1, double& y1, double& x2, double& y2);
  // True when two different curves of the kind were picked.
  bool Choisir_deux_segments(std::int32_t invite_1, std::int32_t invite_2, std::int32_t& i, std::int32_t& j);
  bool Choisir_deux_segments(const std::string& invite_1, const std::string& invite_2, std::int32_t& i,
                             std::int32_t& j);
  bool Choisir_deux_arcs(const std::string& invite_1, const std::string& invite_2, std::int32_t& i, std::int32_t& j);
  std::int32_t Designer_entite(std::int32_t& numero);
  // Points farther apart than the alignment tolerance.
  bool Points_distincts(double x1, double y1, double x2, double y2) const;

  // ------------------------------------------------------------ adding
  // 0 when the point list is full.
  std::int32_t Ajouter_point(double x, double y, double tolerance);
  void Creer_segment(std::int32_t code, std::int32_t p1, std::int32_t p2);
  void Ajouter_segment(std::int32_t code, double x1, double y1, double x2, double y2, double tolerance);
  void Ajouter_polyligne(std::int32_t code, std::int32_t n, const double* xs, const double* ys, double tolerance);
  void Creer_arc(std::int32_t code, std::int32_t p1, std::int32_t p2, double xc, double yc);
  // Counter-clockwise from 1 to 2 about the centre; equal ends make a circle.
  void Ajouter_arc(std::int32_t code, double x1, double y1, double x2, double y2, double xc, double yc,
                   double tolerance);
  void Intersections_segments(std::int32_t i, std::int32_t j);
  void Intersections_segment_arc(std::int32_t i, std::int32_t j);
  void Intersections_arcs(std::int32_t i, std::int32_t j);
  // The services of the two curves' kinds.
  void Intersections_courbes(std::int32_t i, std::int32_t j);

  // ------------------------------------------------------------ split, merge
  void Couper_segment(std::int32_t s, std::int32_t p);
  void Couper_arc(std::int32_t a, std::int32_t p);
  void Fusionner_courbes();

  // ------------------------------------------------------------ transformations
  static TTrace_courbe Trace(std::int32_t courbe);
  void Copier_courbe(const TTrace_courbe& c, const TTransformation& t);
  void Repeter_courbe(const TTrace_courbe& c, const TTransformation& t, std::int32_t n);
  void Deplacer_courbe(std::int32_t courbe, const TTransformation& t);
  void Dupliquer_courbe(std::int32_t courbe, const TTransformation& t, std::int32_t n);

  // ------------------------------------------------------------ delete, styles
  // 1 segments, 2 arcs and circles, other: any curve.
  void Supprimer_courbes(std::int32_t variante);
  void Supprimer_courbe(std::int32_t i);
  void Changer_trait();
  void Basculer_contour();
  // 1 parallel to y at a typed x, 2 parallel to x at a typed y, 3 through
  // a picked point at a typed angle.
  void Droite_inclinee(std::int32_t variante);
  // Ten times the width of the visible world window.
  double Longueur_droite_infinie() const;

  // ------------------------------------------------------------ export
  // The mesh as a neutral exchange file, then opened in the text editor.
  bool Exporter_neu();

  // ------------------------------------------------------------ rebuild
  void Reconstruire(bool redessiner);

 protected:
  void Dessiner_courbe(std::int32_t i);
  void Effacer_courbe(std::int32_t i);
  void Dessiner_point(std::int32_t i);
  void Montrer_trouve(std::int32_t genre, std::int32_t numero);
};

// The style change of the outline switch: 1 or 4 -> 2, 2 -> 1, 3 kept.
std::int32_t Code_bascule(std::int32_t code);
