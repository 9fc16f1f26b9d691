// Section contours: points, lines, areas, the bounding box and the
// organisation of loose lines into one outer contour and its holes.

#include "model/sections/geometrie_section.h"

#include "foundation/geometrie_plane.h"
#include "foundation/textes.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace {

// Builds a cross-section outline from numbered points and from lines that refer to them by number,
// then measures and rearranges it. Lines fetch the coordinates of their ends from the owning
// geometry through Extremites, so lengths, radii and areas follow a moved point. The usual path is
// to add points and lines, let Organiser_contours chain loose lines and make contour 1 the outer
// one, and run Calculer_boite before reading the box. Numbering starts at 1, and 0 stands for
// none.
constexpr double pi = std::numbers::pi;

std::string Texte_entier(std::int32_t n) { return std::to_string(n); }

// Sum over k >= 1 of (-1)^k p(k) x^(2k+1) / (2k+1)!. The closed forms of a
// flat segment are differences of nearly equal terms; their series, whose
// first terms cancel exactly in p, fall fast for x up to 2.
template <typename P>
double Serie_impaire(double x, P p) {
  // terme holds x^(2k+1)/(2k+1)!, from x^3/6 at k = 1; the update then gives x^3/6 * x^2/20 =
  // x^5/120. The loop also ends when terme is 0, at once for x = 0.
  double terme = x * x * x / 6, somme = 0;
  for (int k = 1; k < 40 && terme != 0; ++k) {
    somme += (k % 2 == 0 ? 1 : -1) * p(k) * terme;
    terme *= x * x / ((2 * k + 2) * (2 * k + 3));
  }
  return somme;
}

}  // namespace

// Gives area A, first moment Sv and second moment Ivv about the chord, and second moment Iuu about
// the axis of symmetry, for the piece between a chord and its arc of opening t in radians. A half
// disc with R = 1 and t = pi gives A = pi/2, Sv = 3/4 - 1/12 = 2/3 and Ivv = Iuu = pi/8.
Segment_circulaire Termes_segment_circulaire(double R, double t) {
  Segment_circulaire g;
  const double R2 = R * R, R3 = R2 * R, R4 = R2 * R2, b = t / 2;
  if (t <= 2) {
    g.A = R2 / 2 * Serie_impaire(t, [](int) { return -1.0; });
    // This factor is 3 + 9 - 12 = 0 at k = 1, so the sum starts with b^5. Each series expands the
    // closed form of the other branch; a change to one must be carried to the other.
    g.Sv = R3 / 4 * Serie_impaire(b, [](int k) { return 3 + std::pow(9.0, k) - 4 * (2 * k + 1); });
    g.Ivv = R4 / 24 * Serie_impaire(t, [](int k) { return 6 * (2 * k + 1) - 14 - std::pow(4.0, k); });
    g.Iuu = R4 / 24 * Serie_impaire(t, [](int k) { return std::pow(4.0, k) - 4; });
  } else {
    g.A = R2 * (t - std::sin(t)) / 2;
    g.Sv = R3 * (3 * std::sin(b) / 4 + std::sin(3 * b) / 12 - b * std::cos(b));
    g.Ivv = R4 * (6 * t * std::cos(t) + 9 * t - 14 * std::sin(t) - std::sin(2 * t) / 2) / 24;
    g.Iuu = R4 * (3 * t - 4 * std::sin(t) + std::sin(t) * std::cos(t)) / 24;
  }
  return g;
}

// The point numbers are copied unchanged, so the new owner must number its points as the source's
// owner does.
TLigne_frontiere::TLigne_frontiere(const TLigne_frontiere& source, TGeometrie_section_droite* geometrie)
    : type(source.type),
      premier_point(source.premier_point),
      second_point(source.second_point),
      numero_contour(source.numero_contour),
      numero_ligne(source.numero_ligne),
      sens(source.sens),
      centre_y(source.centre_y),
      centre_z(source.centre_z),
      proprietaire(geometrie) {}

// Without an owner the ends come back as 0, while the centre, stored in the line itself, is still
// given.
void TLigne_frontiere::Extremites(double& y1, double& z1, double& y2, double& z2, double& yc, double& zc) const {
  y1 = z1 = y2 = z2 = 0;
  if (proprietaire) {
    proprietaire->Coordonnees_point(premier_point, y1, z1);
    proprietaire->Coordonnees_point(second_point, y2, z2);
  }
  yc = centre_y;
  zc = centre_z;
}

double TLigne_frontiere::Ouverture() const {
  double y1, z1, y2, z2, yc, zc;
  Extremites(y1, z1, y2, z2, yc, zc);
  return Angle_entre_vecteurs(y1, z1, y2, z2, yc, zc);
}

// The radius is not stored but measured from the centre to the first end, so moving either one
// changes it.
double TLigne_frontiere::Rayon() const {
  if (type == segment) return 0;
  double y1, z1, y2, z2, yc, zc;
  Extremites(y1, z1, y2, z2, yc, zc);
  return Distance(yc, zc, y1, z1);
}

double TLigne_frontiere::Longueur() const {
  double y1, z1, y2, z2, yc, zc;
  Extremites(y1, z1, y2, z2, yc, zc);
  switch (type) {
    case segment: return Distance(y1, z1, y2, z2);
    // With the opening in radians, radius 2 and a quarter turn give 2 * pi/2 = 3.14. A circle has
    // one point as both ends, hence its separate case with the full turn.
    case arc: return Rayon() * Ouverture();
    case cercle: return 2 * pi * Rayon();
    default: return 0;
  }
}

TGeometrie_section_droite::TGeometrie_section_droite()
    : points(std::make_unique<TPoints_frontiere>(this)), lignes(std::make_unique<TLignes_frontiere>(this)) {}

void TGeometrie_section_droite::Vider() {
  points->Vider();
  lignes->Vider();
  dimensions.fill(0);
  code_forme = 0;
  contour_reduit = false;
  nombre_dimensions = 0;
  compteur_lignes = 0;
  y_max = y_min = z_max = z_min = 0;
  contour_tourne = false;
  // New lines are stamped with this counter, and Perimetre_exterieur takes contour 1 as the outer
  // one, so it restarts at 1 and not 0.
  compteur_contours = 1;
}

std::int32_t TGeometrie_section_droite::Ajouter_point(double y, double z) {
  if (points->nombre >= maximum_points) return 0;
  return points->Ajouter(new TPoint_frontiere(y, z));
}

void TGeometrie_section_droite::Coordonnees_point(std::int32_t i, double& y, double& z) const {
  y = z = 0;
  if (const TPoint_frontiere* p = points->Point(i)) p->Coordonnees(y, z);
}

void TGeometrie_section_droite::Modifier_point(std::int32_t i, double y, double z) {
  if (TPoint_frontiere* p = points->Point(i)) {
    p->y = y;
    p->z = z;
  }
}

// Stamps the line with the current contour and line counters, so callers advance them first. Point
// numbers are stored unchecked.
bool TGeometrie_section_droite::Ajouter_ligne(std::int32_t type, std::int32_t premier, std::int32_t second, double yc,
                                              double zc, std::int32_t sens) {
  if (lignes->nombre >= maximum_points) return false;
  auto* ligne = new TLigne_frontiere();
  ligne->type = type;
  ligne->premier_point = premier;
  ligne->second_point = second;
  ligne->numero_contour = compteur_contours;
  ligne->numero_ligne = compteur_lignes;
  ligne->sens = sens;
  ligne->centre_y = yc;
  ligne->centre_z = zc;
  ligne->proprietaire = this;
  return lignes->Ajouter(ligne) != 0;
}

bool TGeometrie_section_droite::Ajouter_segment(std::int32_t p1, std::int32_t p2, bool nouvelle_ligne) {
  if (nouvelle_ligne) Nouvelle_ligne();
  return Ajouter_ligne(TLigne_frontiere::segment, p1, p2, 0, 0, 1);
}

bool TGeometrie_section_droite::Ajouter_arc(std::int32_t p1, std::int32_t p2, double yc, double zc, bool nouvelle_ligne,
                                            std::int32_t sens) {
  if (nouvelle_ligne) Nouvelle_ligne();
  return Ajouter_ligne(TLigne_frontiere::arc, p1, p2, yc, zc, sens);
}

// Stores the single point (yc + r, zc), from which Rayon finds r again. Naming it as both ends
// also gives it the two line ends that Organiser_contours requires of a point.
bool TGeometrie_section_droite::Ajouter_cercle(std::int32_t sens, double yc, double zc, double r) {
  const std::int32_t p = Ajouter_point(yc + r, zc);
  Nouvelle_ligne();
  return Ajouter_ligne(TLigne_frontiere::cercle, p, p, yc, zc, sens);
}

// a and b are half sides: a = 2, b = 1 around the origin runs counterclockwise from (-2,-1) to
// (2,-1), (2,1) and (-2,1). The point order is the same for a hole; sens = 2 alone makes
// Aire_contour count it as -8 instead of 8.
void TGeometrie_section_droite::Ajouter_rectangle(std::int32_t sens, double yc, double zc, double a, double b) {
  const std::int32_t p1 = Ajouter_point(yc - a, zc - b);
  const std::int32_t p2 = Ajouter_point(yc + a, zc - b);
  const std::int32_t p3 = Ajouter_point(yc + a, zc + b);
  const std::int32_t p4 = Ajouter_point(yc - a, zc + b);
  const std::int32_t coins[5] = {p1, p2, p3, p4, p1};
  for (int i = 0; i < 4; ++i) {
    Nouvelle_ligne();
    Ajouter_ligne(TLigne_frontiere::segment, coins[i], coins[i + 1], 0, 0, sens);
  }
}

// Y and Z are read from index 1. An open polygon of n points gets n - 1 lines; a closed one gets
// one more, back to the first point.
void TGeometrie_section_droite::Ajouter_polygone(bool ferme, std::int32_t sens, const double (&Y)[31],
                                                 const double (&Z)[31], std::int32_t n) {
  if (n > 30) n = 30;
  if (n < 1) return;
  const std::int32_t premier = points->nombre + 1;
  for (std::int32_t i = 1; i <= n; ++i) Ajouter_point(Y[i], Z[i]);
  for (std::int32_t i = 1; i < n; ++i) {
    Nouvelle_ligne();
    Ajouter_ligne(TLigne_frontiere::segment, premier + i - 1, premier + i, 0, 0, sens);
  }
  if (ferme) {
    Nouvelle_ligne();
    Ajouter_ligne(TLigne_frontiere::segment, premier + n - 1, premier, 0, 0, sens);
  }
}

TLigne_frontiere* TGeometrie_section_droite::Ligne(std::int32_t i) {
  TLigne_frontiere* ligne = lignes->Ligne(i);
  if (ligne) ligne->proprietaire = this;
  return ligne;
}

double TGeometrie_section_droite::Perimetre() const {
  double p = 0;
  for (std::int32_t i = 1; i <= lignes->nombre; ++i) p += lignes->Ligne(i)->Longueur();
  return p;
}

double TGeometrie_section_droite::Perimetre_exterieur() const {
  double p = 0;
  for (std::int32_t i = 1; i <= lignes->nombre; ++i)
    if (lignes->Ligne(i)->numero_contour == 1) p += lignes->Ligne(i)->Longueur();
  return p;
}

// Signed area, the integral of y dz along the contour: positive when walked counterclockwise, 0
// when no line has number k. Lines may be in any order, since each adds its own term.
double TGeometrie_section_droite::Aire_contour(std::int32_t k) const {
  double aire = 0;
  for (std::int32_t i = 1; i <= lignes->nombre; ++i) {
    const TLigne_frontiere& l = *lignes->Ligne(i);
    if (l.numero_contour != k) continue;
    double y1, z1, y2, z2, yc, zc;
    l.Extremites(y1, z1, y2, z2, yc, zc);
    double terme = 0;
    switch (l.type) {
      case TLigne_frontiere::segment: terme = (z2 - z1) * (y1 + y2) / 2; break;
      case TLigne_frontiere::arc: {
        // The chord's trapezoid plus the piece between chord and arc, taking the arc as
        // counterclockwise from first to second point. From (1,0) to (-1,0) around the origin, the
        // chord adds 0 and the piece pi/2.
        terme = Termes_segment_circulaire(l.Rayon(), l.Ouverture()).A + (z2 - z1) * (y1 + y2) / 2;
        break;
      }
      case TLigne_frontiere::cercle: {
        const double r = l.Rayon();
        terme = pi * r * r;
        break;
      }
      default: break;
    }
    // A line with sens 2 is walked from its second point to its first, which reverses the sign of
    // its term.
    aire += l.sens == 2 ? -terme : terme;
  }
  return aire;
}

// Returns true when the lines form closed contours whose outer area exceeds the sum of the hole
// areas. It rewrites contour numbers, line numbers, directions and list order, but leaves the
// points alone. A false return after chaining has begun can leave part of this rewritten.
bool TGeometrie_section_droite::Organiser_contours() {
  const std::int32_t nb_points = points->nombre;
  const std::int32_t nb_lignes = lignes->nombre;
  // One circle alone is a whole contour; any other single line cannot be.
  const bool cercle_seul = nb_lignes == 1 && lignes->Ligne(1)->type == TLigne_frontiere::cercle;
  // Closed contours have one line per point. An empty geometry passes this test as 0 = 0, which is
  // why it is caught separately below.
  if (nb_lignes != nb_points || (nb_lignes == 1 && !cercle_seul)) {
    std::string texte = Texte_entier(nb_points) + " " + Message_numero(345) + " <> " + Texte_entier(nb_lignes) + " " +
                        Message_numero(805);
    Message_erreur(texte.substr(0, 100));
    return false;
  }
  if (nb_lignes == 0) {
    Message_erreur(Message_numero(0));
    return false;
  }

  // Every point must end exactly two line ends.
  std::vector<std::int32_t> extremites(static_cast<std::size_t>(nb_points) + 1, 0);
  // Ends with numbers out of range are skipped, yet still detected: n lines have 2n ends, so if
  // one is lost some point falls short of two.
  for (std::int32_t i = 1; i <= nb_lignes; ++i) {
    const TLigne_frontiere& l = *lignes->Ligne(i);
    for (std::int32_t p : {l.premier_point, l.second_point})
      if (p >= 1 && p <= nb_points) ++extremites[static_cast<std::size_t>(p)];
  }
  for (std::int32_t p = 1; p <= nb_points; ++p) {
    if (extremites[static_cast<std::size_t>(p)] != 2) {
      Message_erreur(Message_formate(281, Texte_entier(extremites[static_cast<std::size_t>(p)]), Texte_entier(p)));
      return false;
    }
  }

  // Chain the lines into closed contours, in list order.
  std::vector<TLigne_frontiere*> chaine;
  chaine.reserve(static_cast<std::size_t>(nb_lignes));
  std::vector<bool> enchainee(static_cast<std::size_t>(nb_lignes) + 1, false);
  compteur_contours = 1;
  std::int32_t suivante = 1;
  while (suivante <= nb_lignes) {
    TLigne_frontiere* l = lignes->Ligne(suivante);
    enchainee[static_cast<std::size_t>(suivante)] = true;
    l->numero_contour = compteur_contours;
    l->sens = 1;
    chaine.push_back(l);
    const std::int32_t debut = l->premier_point;
    std::int32_t fin = l->second_point;
    // A circle starts and ends at the same point, so it skips this loop and forms a contour alone.
    // Otherwise the two-ends rule leaves one free line at fin, so the first match is the right
    // one.
    while (fin != debut) {
      bool trouvee = false;
      for (std::int32_t j = 1; j <= nb_lignes && !trouvee; ++j) {
        if (enchainee[static_cast<std::size_t>(j)]) continue;
        TLigne_frontiere* m = lignes->Ligne(j);
        if (m->premier_point == fin) {
          m->sens = 1;
          fin = m->second_point;
        } else if (m->second_point == fin) {
          m->sens = 2;
          fin = m->premier_point;
        } else {
          continue;
        }
        trouvee = true;
        enchainee[static_cast<std::size_t>(j)] = true;
        m->numero_contour = compteur_contours;
        chaine.push_back(m);
      }
      if (!trouvee) {
        Message_erreur(Message_numero(0));
        return false;
      }
    }
    suivante = 1;
    while (suivante <= nb_lignes && enchainee[static_cast<std::size_t>(suivante)]) ++suivante;
    if (suivante <= nb_lignes) Nouveau_contour();
  }
  // chaine holds each line once, so overwriting the slots in turn loses none.
  for (std::int32_t i = 1; i <= nb_lignes; ++i) lignes->Placer(i, chaine[static_cast<std::size_t>(i - 1)]);

  // The contour of largest area becomes contour 1.
  const std::int32_t nb_contours = compteur_contours;
  std::int32_t plus_grand = 1;
  double aire_max = 0;
  for (std::int32_t k = 1; k <= nb_contours; ++k) {
    // The direction of walking is still arbitrary here, so sizes are compared without sign. On
    // equal areas the earlier contour wins.
    const double a = std::fabs(Aire_contour(k));
    if (a > aire_max) {
      aire_max = a;
      plus_grand = k;
    }
  }
  if (aire_max == 0) return false;
  if (plus_grand != 1) {
    // Swaps the two numbers in a single pass; two separate passes would merge the contours. If 3
    // is the largest, 1 becomes 3, 3 becomes 1 and 2 stays.
    for (std::int32_t i = 1; i <= nb_lignes; ++i) {
      TLigne_frontiere* l = lignes->Ligne(i);
      if (l->numero_contour == 1) l->numero_contour = plus_grand;
      else if (l->numero_contour == plus_grand) l->numero_contour = 1;
    }
  }

  // Outer contour counterclockwise, holes clockwise.
  std::vector<TLigne_frontiere*> ordre;
  ordre.reserve(static_cast<std::size_t>(nb_lignes));
  double total = 0;
  for (std::int32_t k = 1; k <= nb_contours; ++k) {
    const double a = Aire_contour(k);
    const bool inverser = (k == 1 && a < 0) || (k != 1 && a > 0);
    std::vector<TLigne_frontiere*> contour;
    for (std::int32_t i = 1; i <= nb_lignes; ++i)
      if (lignes->Ligne(i)->numero_contour == k) contour.push_back(lignes->Ligne(i));
    if (inverser) {
      // Reversing takes both the list order and each sens: 1-2, 2-3, 3-1 becomes 3-1, 2-3, 1-2,
      // all walked backwards, which reads 1, 3, 2, 1.
      for (auto it = contour.rbegin(); it != contour.rend(); ++it) {
        (*it)->sens = (*it)->sens == 1 ? 2 : 1;
        ordre.push_back(*it);
      }
    } else {
      ordre.insert(ordre.end(), contour.begin(), contour.end());
    }
    total += k == 1 ? std::fabs(a) : -std::fabs(a);
  }
  compteur_lignes = 0;
  for (std::int32_t i = 1; i <= nb_lignes; ++i) {
    TLigne_frontiere* l = ordre[static_cast<std::size_t>(i - 1)];
    lignes->Placer(i, l);
    l->numero_ligne = ++compteur_lignes;
  }
  return total > 0;
}

void TGeometrie_section_droite::Calculer_boite() {
  // The box starts inside out so that the first point sets all four limits. With no points and no
  // lines it stays that way.
  y_max = -1e6;
  y_min = 1e6;
  z_max = -1e6;
  z_min = 1e6;
  auto elargir = [this](double y, double z) {
    y_max = std::max(y_max, y);
    y_min = std::min(y_min, y);
    z_max = std::max(z_max, z);
    z_min = std::min(z_min, z);
  };
  for (std::int32_t i = 1; i <= points->nombre; ++i) elargir(points->Point(i)->y, points->Point(i)->z);
  TPoints_2d echantillons(100);
  for (std::int32_t i = 1; i <= lignes->nombre; ++i) {
    const TLigne_frontiere& l = *lignes->Ligne(i);
    double y1, z1, y2, z2, yc, zc;
    l.Extremites(y1, z1, y2, z2, yc, zc);
    if (l.type == TLigne_frontiere::cercle) {
      const double r = l.Rayon();
      // The stored point marks just one side of the circle, so the limits come from centre and
      // radius.
      elargir(yc + r, zc + r);
      elargir(yc - r, zc - r);
    } else if (l.type == TLigne_frontiere::arc) {
      // An arc can bulge past both its ends, so points along it are added too. An opening of 90
      // degrees gives the parameter 90 / 4 = 22 by integer division.
      echantillons.Fixer_parametre(static_cast<std::int32_t>(std::nearbyint(Degres(l.Ouverture()))) / 4);
      Discretiser_arc(1, echantillons, yc, zc, y1, z1, y2, z2);
      for (std::int32_t j = 1; j <= echantillons.nombre; ++j) {
        double y, z;
        echantillons.Point(j, y, z);
        elargir(y, z);
      }
    }
  }
}

void TGeometrie_section_droite::Centre_boite(double& yc, double& zc) const {
  yc = (y_max + y_min) / 2;
  zc = (z_max + z_min) / 2;
}

double TGeometrie_section_droite::Plus_grande_dimension() const {
  return std::max(std::fabs(y_max - y_min), std::fabs(z_max - z_min));
}

// Moves points and the centres of arcs and circles; a segment's centre has no use. sens and the
// box stay as they were, so f must not mirror the figure, and the box has to be computed again.
void TGeometrie_section_droite::Transformer(const std::function<void(double&, double&)>& f) {
  for (std::int32_t i = 1; i <= points->nombre; ++i) {
    TPoint_frontiere* p = points->Point(i);
    f(p->y, p->z);
  }
  for (std::int32_t i = 1; i <= lignes->nombre; ++i) {
    TLigne_frontiere* l = lignes->Ligne(i);
    if (l->type != TLigne_frontiere::segment) f(l->centre_y, l->centre_z);
  }
}

void TGeometrie_section_droite::Tourner_90() {
  Transformer([](double& y, double& z) {
    // y is overwritten before z is set, hence the copy: (3,1) becomes (-1,3).
    const double y0 = y;
    y = -z;
    z = y0;
  });
}

// Points are appended and lines keep their point numbers, so autre must be empty beforehand. The
// copied lines get autre as owner and thus read its points.
void TGeometrie_section_droite::Copier_dans(TGeometrie_section_droite& autre) const {
  autre.dimensions = dimensions;
  autre.code_forme = code_forme;
  autre.contour_reduit = contour_reduit;
  autre.nombre_dimensions = nombre_dimensions;
  autre.compteur_contours = compteur_contours;
  autre.compteur_lignes = compteur_lignes;
  autre.y_max = y_max;
  autre.y_min = y_min;
  autre.z_max = z_max;
  autre.z_min = z_min;
  autre.contour_tourne = contour_tourne;
  for (std::int32_t i = 1; i <= points->nombre; ++i)
    autre.points->Ajouter(new TPoint_frontiere(points->Point(i)->y, points->Point(i)->z));
  for (std::int32_t i = 1; i <= lignes->nombre; ++i)
    autre.lignes->Ajouter(new TLigne_frontiere(*lignes->Ligne(i), &autre));
}
