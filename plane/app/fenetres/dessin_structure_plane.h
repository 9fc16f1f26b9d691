#pragma once
// The drawing window of a plane model, shared by the elasticity and plate
// windows: the mesh and its attributes, the outline and its nodes, and the
// result pictures both modules show (iso-value bands and isolines, possibly
// on the deformed mesh, principal-stress crosses, flux and shear vectors,
// element energies of a mode, the cut line).

#include "shell/fenetre_dessin.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class TCoupe;
class TElements;
class TNoeuds;
class TStructure_plane;

class TDessin_structure_plane : public TFenetre_dessin {
 public:
  // Saves the nodes' coordinates and puts them back on every way out of a
  // picture that moves them; Garde() is false when they could not be saved.
  class Noeuds_gardes {
   public:
    explicit Noeuds_gardes(TNoeuds* n);
    ~Noeuds_gardes();
    Noeuds_gardes(const Noeuds_gardes&) = delete;
    Noeuds_gardes& operator=(const Noeuds_gardes&) = delete;
    bool Garde() const { return garde; }

   private:
    TNoeuds* noeuds;
    bool garde;
  };

  // Representations of the element quantity: 330 bands, 331 isolines, 332
  // bands on the deformed mesh.
  static constexpr std::int32_t plages = 330, isolignes = 331, plages_deformees = 332;

  TStructure_plane* Structure = nullptr;
  TNoeuds* Noeuds = nullptr;
  TElements* Elements = nullptr;
  // Owned; dropped by every paint in another mode than 25.
  std::unique_ptr<TCoupe> Coupe;
  std::int32_t Representation = plages;

  TDessin_structure_plane(TWindowsObject* parent, TStructure_plane* structure);
  ~TDessin_structure_plane() override;

  void Peindre(HDC dc) override;
  void Echelle_initiale() override;

  void Dessiner_isovaleurs(HDC dc);
  void Dessiner_contraintes_principales(HDC dc);
  void Dessiner_flux(HDC dc);
  void Dessiner_cisaillements_section(HDC dc);
  void Dessiner_energies(HDC dc);
  void Dessiner_coupe(HDC dc);

  // The band levels 1 to 11 from the quantity's extremes.
  static void Niveaux_plages(double minimum, double maximum, double (&L)[11]);
  // Fills triangle (x, y, v) band by band.
  void Remplir_triangle(HDC dc, const double (&L)[11], const std::int32_t (&couleurs)[10], const double (&x)[3],
                        const double (&y)[3], const double (&v)[3]);
  // traits, when given, receives for each level the segments drawn
  // (x1, y1, x2, y2): where its label may go.
  void Isolignes_triangle(HDC dc, const double (&L)[9], const double (&x)[3], const double (&y)[3],
                          const double (&v)[3], std::vector<std::array<double, 4>> (*traits)[9] = nullptr);
  // The pen of a vector of magnitude v in a picture whose largest is vmax.
  static std::int32_t Couleur_intensite(double v, double vmax);

 private:
  struct Cadre {
    double h = 0, w = 0, xl = 0, yb = 0;
  };
  Cadre Cadre_isovaleurs(HDC dc);
  // The width the legend's texts take with characters w wide, from the
  // strip's left edge.
  double Largeur_legende(double w) const;
  // The width of the band labels: the longest level's.
  std::int32_t Largeur_niveaux(const double (&L)[11]) const;
  void Dessiner_plages(HDC dc, const Cadre& c);
  void Dessiner_isolignes(HDC dc, const Cadre& c);
  // True when the quantity's spread is round-off of its size or of the
  // model's scale for it: it is drawn as the one value "valeur", 0 when
  // that value is itself round-off.
  bool Champ_uniforme(double& valeur);
  // The legend of a uniform field: its value, in a box of that colour when
  // the colour is not negative, and the words saying so.
  void Legende_uniforme(HDC dc, const Cadre& c, double valeur, std::int32_t couleur);
  void Remplir_elements(HDC dc, const double (&L)[11]);
  void Ecrire_efforts_section(HDC dc, const Cadre& c);
  bool Triangle_visible(const double (&x)[3], const double (&y)[3]) const;
  // traiter(x, y, v) for every visible sub-triangle of the active elements,
  // v the element quantity at its corners.
  template <class F>
  void Pour_triangles_visibles(F traiter);
  // Moves the nodes by the amplified displacements; they are saved first.
  void Deformer_maillage();
  void Dessiner_vecteurs(HDC dc, bool flux);
  // The distance from each node to the nearest node of its active
  // elements, indexed by node; 0 for a node of no element.
  std::vector<double> Ecarts_aux_noeuds() const;

 protected:
  // The world length of one unit of the vectors drawn at the nodes: the
  // picture's own length for the largest (longueur / vmax), shortened so
  // that no vector, spanning portee times its norm, reaches the nearest
  // node of its elements. normes is indexed by node, 0 for a
  // node not drawn.
  double Echelle_vecteurs(const std::vector<double>& normes, double vmax, double longueur, double portee) const;
  // The scale in the lower right corner: a bar of a round value with that
  // value in the display unit (SI value / facteur).
  void Legende_vecteurs(HDC dc, double echelle, double vmax, double portee, double facteur, const std::string& unite);

 private:
  void Dessiner_direction_principale(HDC dc, double x, double y, double s, double a, double L, double d6, double smax);
  void Points_a_mailler(HDC dc);
};
