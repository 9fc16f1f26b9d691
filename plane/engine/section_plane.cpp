// Cross-section analysis of the plane program.

#include "plane/engine/section_plane.h"

#include "foundation/geometrie_plane.h"
#include "foundation/ligne_fichier_texte.h"
#include "foundation/textes.h"
#include "foundation/types_calcul.h"
#include "model/sections/section_droite.h"
#include "model/structure/symetries.h"
#include "numerics/element_section.h"
#include "plane/engine/noms_resultats.h"
#include "plane/engine/structure_plane.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace {

TSymetries_section Symetries_du_modele(const TStructure_plane& s) {
  TSymetries_section r;
  if (s.Symetries != nullptr) {
    r.plan_41 = s.Symetries->Active(41);
    r.plan_42 = s.Symetries->Active(42);
  }
  return r;
}

}  // namespace

// The model is kept by reference and must outlive this object.
TCalcul_section_plane::TCalcul_section_plane(TSolveur_calcul& solveur_, TStructure_plane& structure, std::string nom)
    : TCalcul_section(solveur_, structure, 0, 0, 0, Symetries_du_modele(structure)),
      Structure(structure),
      Nom(std::move(nom)) {}

// A first sum over the elements finds the centre, the mesh is moved there, and a second sum gives
// the moments that are reduced to principal axes. The nodes themselves are moved, so the steps
// that read coordinates afterwards, such as the torsion load and the extreme fibres, work in the
// principal frame and must come later.
void TCalcul_section_plane::Proprietes_homogeneisees() {
  Initialiser_resultats();
  // The totals restart from zero because the sum runs twice.
  auto sommer = [this] {
    A = EA = GA = ESx = ESy = EI_y = EI_z = EI_yz = 0;
    for (std::int32_t i = 1; i <= maillage->elements->nombre; ++i) {
      const TElement_section::Integrales r = Element(i, nullptr)->Integrales_homogeneisees();
      A += r.A, EA += r.EA, GA += r.GA, ESx += r.ESx, ESy += r.ESy;
      EI_y += r.EIyy, EI_z += r.EIxx, EI_yz += r.EIxy;
    }
  };
  // Takes (tx, ty) as the new origin and gives the coordinates along axes turned by the angle of
  // (c, s): with c = 0 and s = 1, the point (1, 0) becomes (0, -1).
  auto deplacer = [this](double c, double s, double tx, double ty) {
    for (std::int32_t i = 1; i <= maillage->noeuds->Nombre_total(); ++i) {
      TNoeud* n = maillage->noeuds->Noeud(i);
      if (n == nullptr) continue;
      const double dx = n->x - tx, dy = n->y - ty;
      n->x = c * dx + s * dy;
      n->y = -s * dx + c * dy;
    }
  };
  sommer();
  // The neutral axis, or the symmetry lines of a half or quarter model.
  xc = symetries.plan_42 ? Structure.Symetries->Coordonnee(42) : EA != 0 ? ESx / EA : 0;
  yc = symetries.plan_41 ? Structure.Symetries->Coordonnee(41) : EA != 0 ? ESy / EA : 0;
  // The second sum overwrites the first moments; these copies put back the values about the
  // model's own origin at the end.
  const double Sx = ESx, Sy = ESy;
  // The moments are summed again about that point (the mesh's coordinates
  // were saved when the analysis was made): far from the origin the
  // differences of the sums about it would lose the small ones.
  deplacer(1, 0, xc, yc);
  sommer();
  // Whatever offset rounding left after the move is removed by the parallel-axis rule before the
  // principal axes are sought. With a symmetry line the section's axes are already principal, so
  // the angle is zero and the product moment is dropped.
  if (!symetries.Existe()) {
    const double dx = EA != 0 ? ESx / EA : 0, dy = EA != 0 ? ESy / EA : 0;
    EI_y -= dy * dy * EA;
    EI_z -= dx * dx * EA;
    EI_yz -= dx * dy * EA;
    Axes_principaux(EI_y, EI_z, EI_yz, EI_y, EI_z, Angle);
  } else {
    // Each active plane doubles the sums, so a quarter model with an area of 25 goes to 50, then
    // 100.
    for (bool actif : {symetries.plan_41, symetries.plan_42})
      if (actif) A *= 2, GA *= 2, EA *= 2, EI_y *= 2, EI_z *= 2;
    Angle = 0;
  }
  EI_yz = 0;
  ESx = Sx, ESy = Sy;
  // The mesh into the principal frame.
  deplacer(std::cos(Angle), std::sin(Angle), 0, 0);
  // The shared steps work in that frame with these stiffnesses, and turn
  // the shear centre back into the model's axes.
  EIx = EI_y;
  EIy = EI_z;
  theta = Angle;
  x0 = xc;
  y0 = yc;
}

// Integrates over the mesh where it stands now, so after the principal step the two inertias refer
// to the principal axes. Symmetry doubles them as it does the stiffnesses.
void TCalcul_section_plane::Proprietes_masse(double& rA, double& rIy, double& rIz) {
  rA = rIy = rIz = 0;
  for (std::int32_t i = 1; i <= maillage->elements->nombre; ++i) {
    double a, b, c;
    Element(i, nullptr)->Integrales_masse(a, b, c);
    rA += a, rIy += b, rIz += c;
  }
  for (bool actif : {symetries.plan_41, symetries.plan_42})
    if (actif) rA *= 2, rIy *= 2, rIz *= 2;
}

// The load comes from the sides where the shear modulus jumps: the outline and the borders between
// materials. On such a side it is the jump times the integral of N (x dx + y dy), added to the
// side's nodes. Coordinates are read from the mesh, so the result depends on its current origin.
void TCalcul_section_plane::Second_membre_torsion_composite(std::vector<double>& f) {
  const std::int32_t N = Nombre_noeuds();
  f.assign(static_cast<std::size_t>(N), 0.0);
  const TElements& elements = *maillage->elements;
  // Each side once, as its first element runs it, with the element beyond.
  struct Cote {
    std::int32_t noeuds[3];
    std::int32_t e1, e2;
  };
  std::vector<Cote> cotes;
  std::map<std::pair<std::int32_t, std::int32_t>, std::size_t> index;
  for (std::int32_t e = 1; e <= elements.nombre; ++e) {
    std::int32_t c[4][3];
    const std::int32_t n = elements.Element(e)->Cotes_orientes(c);
    for (std::int32_t k = 0; k < n; ++k) {
      const std::int32_t a = c[k][0], fin = c[k][2] != 0 ? c[k][2] : c[k][1];
      // The end nodes are sorted so that both neighbours find the same side: 7 to 4 and 4 to 7
      // share the key (4, 7).
      const std::pair<std::int32_t, std::int32_t> cle{std::min(a, fin), std::max(a, fin)};
      const auto it = index.find(cle);
      if (it != index.end()) {
        if (cotes[it->second].e2 == 0) cotes[it->second].e2 = e;
        continue;
      }
      index[cle] = cotes.size();
      cotes.push_back({{c[k][0], c[k][1], c[k][2]}, e, 0});
    }
  }
  // Element 0 stands for the outside and has no stiffness, so an outline side carries its
  // element's full modulus.
  auto module_G = [&](std::int32_t e) {
    const TMateriau* m = e > 0 ? maillage->Materiau(elements.Element(e)->attribut_materiau) : nullptr;
    return m != nullptr ? m->Propriete(10) : 0.0;
  };
  for (Cote& c : cotes) {
    const TElement_maille* e1 = elements.Element(c.e1);
    if (c.e2 != 0 && elements.Element(c.e2)->attribut_materiau == e1->attribut_materiau) continue;
    const std::int32_t m = c.noeuds[2] != 0 ? 3 : 2;
    std::int32_t nn[3] = {c.noeuds[0], c.noeuds[1], c.noeuds[2]};
    // The side runs with its first element on its left.
    std::int32_t ns = 0;
    double xs[10], ys[10], aire = 0;
    e1->Sommets(ns, xs, ys);
    // Twice the signed area of the corners: the unit square run anticlockwise gives 2, clockwise
    // -2. A negative value swaps the side's ends; a middle node keeps its place.
    for (std::int32_t k = 0; k < ns; ++k) aire += xs[k] * ys[(k + 1) % ns] - xs[(k + 1) % ns] * ys[k];
    if (aire < 0) std::swap(nn[0], nn[m - 1]);
    double x[3], y[3];
    for (std::int32_t k = 0; k < m; ++k) {
      const TNoeud* p = maillage->noeuds->Noeud(nn[k]);
      x[k] = p->x, y[k] = p->y;
    }
    // On a three-node side the integrand reaches degree five, which three Gauss points integrate
    // exactly; a two-node side is sampled at its middle.
    const std::int32_t np = m == 3 ? 3 : 1;
    double a[3], w[3], F[3] = {};
    Points_de_gauss(np, a, w);
    for (std::int32_t g = 0; g < np; ++g) {
      double N[3] = {}, dN[3] = {};
      Fonctions_de_forme_1d(m, N, dN, a[g]);
      double X = 0, Y = 0, dX = 0, dY = 0;
      for (std::int32_t k = 0; k < m; ++k) X += N[k] * x[k], Y += N[k] * y[k], dX += dN[k] * x[k], dY += dN[k] * y[k];
      // dX and dY are derivatives along the reference side, so they already carry its length and
      // no further factor is needed.
      for (std::int32_t k = 0; k < m; ++k) F[k] += w[g] * N[k] * (X * dX + Y * dY);
    }
    // Between moduli of 80 and 30 the factor is 50; on the outline of the first it is 80.
    const double dG = module_G(c.e1) - module_G(c.e2);
    for (std::int32_t k = 0; k < m; ++k) f[static_cast<std::size_t>(nn[k] - 1)] += dG * F[k];
  }
}

void TCalcul_section_plane::Fibres_extremes(double& xmin, double& xmax, double& ymin, double& ymax) {
  xmin = ymin = 1e30;
  xmax = ymax = -1e30;
  for (std::int32_t i = 1; i <= maillage->noeuds->Nombre_total(); ++i) {
    const TNoeud* n = maillage->noeuds->Noeud(i);
    if (n == nullptr) continue;
    xmin = std::min(xmin, n->x), xmax = std::max(xmax, n->x);
    ymin = std::min(ymin, n->y), ymax = std::max(ymax, n->y);
  }
  // Without nodes the starting bounds are still crossed, and the extents become zero.
  if (xmin > xmax) xmin = xmax = ymin = ymax = 0;
  // A half section's far side mirrors its near one.
  if (symetries.plan_41) {
    // Relies on the symmetry line lying at zero after the move. A half from 0 to 3 gives -3 to 3;
    // one from -3 to 0 has ymax near zero, so the other bound is mirrored.
    if (std::abs(ymax) > 1e-6) ymin = -ymax;
    else if (std::abs(ymin) > 1e-6) ymax = -ymin;
  }
  if (symetries.plan_42) {
    if (std::abs(xmax) > 1e-6) xmin = -xmax;
    else if (std::abs(xmin) > 1e-6) xmax = -xmin;
  }
}

// The order matters: the properties move the mesh before the system is prepared, and v passes from
// the torsion load through the torsion steps to the shear solution. An empty mesh returns before
// anything is written, and the result file is made only if the solver reports no error.
bool TCalcul_section_plane::Executer_elements_finis() {
  TSortie_calcul& w = solveur.Sortie();
  if (maillage->elements->nombre == 0) return false;
  w.Ecrire_ligne(10, solveur.Message(685));
  w.Nouvelle_ligne();
  Ecrire_entete();
  Proprietes_homogeneisees();
  w.Nouvelle_ligne();
  w.Ecrire_ligne(11, solveur.Message(1447));
  if (!Preparer_systeme(1)) return false;
  std::vector<double> v;
  Second_membre_torsion_composite(v);
  Resoudre_torsion(v);
  Centre_de_torsion(v);
  Constante_torsion(v);
  Cisaillements_torsion(1, v);
  if (!Resoudre_cisaillements(v, true)) return false;
  w.Nouvelle_ligne();
  return !solveur.erreur && Ecrire_es();
}

// Each keyword goes on its own line with its value on the next. Failure to create or close the
// file also raises the solver's error flag.
bool TCalcul_section_plane::Ecrire_es() {
  TFichier_texte f;
  if (!f.Creer_remplacement(Nom_resultat_plan(Nom, TResultat_plan::section))) {
    solveur.erreur = true;
    return false;
  }
  auto R = [](double v) { return Format_reel(12, -1, v); };
  auto cle = [&](const char* c, const std::string& valeur) {
    f.Ecrire_ligne(c);
    f.Ecrire_ligne(valeur);
  };
  double xmin, xmax, ymin, ymax, rA, rIy, rIz;
  Fibres_extremes(xmin, xmax, ymin, ymax);
  Proprietes_masse(rA, rIy, rIz);
  f.Ecrire_ligne("$debut");
  cle("$heure", Structure.Heure);
  cle("$aire", R(A));
  cle("$hmembrane", R(EA));
  cle("$axe neutre", R(xc) + " " + R(yc));
  cle("$hfy", R(EI_y));
  cle("$hfz", R(EI_z));
  cle("$hcisaillement", R(GA));
  cle("$angle", R(Angle));
  cle("$centre de torsion", R(x_C) + " " + R(y_C));
  cle("$torsion", R(GJ));
  // The file calls y and z what the code calls x and y, hence kyy from k_xx and vyinf from xmin.
  cle("$kyy", R(k_xx));
  cle("$kyz", R(k_xy));
  cle("$kzy", R(k_yx));
  cle("$kzz", R(k_yy));
  cle("$vyinf", R(std::abs(xmin)));
  cle("$vysup", R(std::abs(xmax)));
  cle("$vzinf", R(std::abs(ymin)));
  cle("$vzsup", R(std::abs(ymax)));
  cle("$hgauchissement", R(EIw));
  cle("$betay", R(xr2));
  cle("$betaz", R(yr2));
  cle("$betaw", R(wr2));
  cle("$rmembrane", R(rA));
  cle("$rfy", R(rIy));
  cle("$rfz", R(rIz));
  f.Ecrire_ligne("$noeuds");
  const std::int32_t N = Nombre_noeuds();
  const double c = std::cos(Angle), s = std::sin(Angle);
  for (std::int32_t i = 1; i <= N; ++i) {
    std::string ligne;
    for (std::int32_t cas = 0; cas < 3; ++cas) {
      double v = 0, t1 = 0, t2 = 0;
      // The store holds three blocks of N records, torsion first and then the two shears: with N =
      // 100, node 5 is read at 5, 105 and 205.
      cisaillements->Lire(cas * N + i, v, t1, t2);
      const double D = cas == 0 ? GJ : GA;
      // Turns the components from the principal frame back to the model's axes, the reverse of the
      // mesh's rotation.
      const double u1 = c * t1 - s * t2, u2 = s * t1 + c * t2;
      if (cas > 0) ligne += " ";
      ligne += R(v) + " " + R(D != 0 ? u1 / D : 0) + " " + R(D != 0 ? u2 / D : 0);
    }
    f.Ecrire_ligne(ligne);
  }
  f.Ecrire_ligne("$fin");
  if (!f.Fermer()) {
    solveur.erreur = true;
    return false;
  }
  return true;
}
