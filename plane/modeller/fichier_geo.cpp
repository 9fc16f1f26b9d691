// The geometry file ".geo": header, points, curves, reference view and
// free-meshing parameters, with the older layouts of versions 4 and 5.

#include "plane/modeller/fichier_geo.h"

#include "plane/modeller/courbes.h"
#include "plane/modeller/geometrie.h"
#include "plane/modeller/points_geometrie.h"
#include "plane/modeller/refus_fichier.h"

#include "foundation/ligne_fichier_texte.h"
#include "foundation/outils_graphiques.h"
#include "foundation/programme.h"
#include "foundation/textes.h"
#include "foundation/unites.h"
#include "model/maillage/maillage.h"
#include "shell/fenetre_dessin.h"
#include "shell/fenetre_principale.h"

#include <algorithm>
#include <cmath>

void Ecrire_corps_geo(TFichier_texte& f, const TGeometrie& g, const TVue_geometrie& vue) {
  g.points->Ecrire(f);
  g.courbes->Ecrire(f);
  f.Ecrire_ligne("$fenetre");
  f.Ecrire_ligne(Format_reel_fidele(12, vue.xmin) + " " + Format_reel_fidele(12, vue.xmax) + " " +
                 Format_reel_fidele(12, vue.ymin) + " " + Format_reel_fidele(12, vue.ymax));
  const TParametres_du_maillage& p = *g.parametres;
  f.Ecrire_ligne("$maillage");
  f.Ecrire_ligne("elements " + Entier_en_texte_court(p.nombre_elements));
  f.Ecrire_ligne("lissage " + Entier_en_texte_court(p.lissage));
  f.Ecrire_ligne("jacobien " + Supprimer_blancs(Format_reel_fidele(10, 2, p.limite_jacobien)));
  f.Ecrire_ligne("////");
  f.Ecrire_ligne("$fin du fichier");
}

namespace {

bool En_si() { return !Unites || Unites->Fichier_en_SI; }

// One key line of the mesh parameters; max is the old name of the element
// count. Values outside the dialog's bounds are brought into them.
void Lire_parametre(const TLigne_fichier_texte& ligne, TParametres_du_maillage& p, bool ancien) {
  std::int32_t n = 0;
  double x = 0;
  if (ligne.Commence_par(ancien ? "max" : "elem")) {
    if (ligne.Mot_entier(2, n)) p.nombre_elements = std::clamp(n, 1, 3000);
  } else if (ligne.Commence_par("lis")) {
    if (ligne.Mot_entier(2, n)) p.lissage = std::clamp(n, -2, 5);
  } else if (ligne.Commence_par("jac")) {
    if (ligne.Mot_reel(2, x) && std::isfinite(x)) p.limite_jacobien = std::clamp(x, 0.4, 0.9);
  }
}

// The older layout's block runs to the file's end line: fin tells it was met.
bool Lire_parametres_maillage(TFichier_texte& f, std::uint8_t version, TGeometrie& g, std::string& erreur, bool& fin) {
  TParametres_du_maillage& p = *g.parametres;
  TLigne_fichier_texte ligne;
  if (version >= 6) {
    while (!f.Fin()) {
      ligne.Lire(f);
      if (ligne.Commence_par("///")) break;
      Lire_parametre(ligne, p, false);
    }
    return true;
  }
  std::string texte;
  while (f.Lire_ligne(texte)) {
    texte = Couper(texte, 80);
    if (Commence_par(texte, "$fin")) {
      fin = true;
      break;
    }
    if (Commence_par(texte, "$POI")) {
      // Pairs (point, coefficient) up to a number below 1.
      while (!f.Fin()) {
        if (ligne.Lire(f) == 0) continue;
        std::int32_t numero = 0;
        if (!ligne.Mot_entier(1, numero)) {
          erreur = ligne.Texte();
          return false;
        }
        if (numero == 0) break;
        if (numero < 0) continue;
        double c = 0;
        TPoint* pt = g.points->Point(numero);
        if (!pt || !ligne.Mot_reel(2, c) || !(c > 0) || !std::isfinite(c)) {
          erreur = ligne.Texte();
          return false;
        }
        pt->genre = 2;
        pt->coefficient = c;
      }
    } else if (Commence_par(texte, "$PAR")) {
      while (!f.Fin()) {
        ligne.Lire(f);
        if (ligne.Commence_par("///")) break;
        Lire_parametre(ligne, p, true);
      }
    }
  }
  return true;
}

}  // namespace

bool Lire_corps_geo(TFichier_texte& f, std::uint8_t version, TGeometrie& g, TVue_geometrie& vue, std::string& erreur,
                    TRefus_fichier* refus) {
  std::string texte;
  bool vue_lue = false, fin = false;
  while (!fin && f.Lire_ligne(texte)) {
    const std::string cle = texte;
    texte = Couper(texte, 80);
    bool bon = true;
    if (Commence_par(texte, "$siunit")) {
      if (Unites) Unites->Fichier_en_SI = true;
    } else if (Commence_par(texte, "$NOM") || Commence_par(texte, "$DAT")) {
      f.Lire_ligne(texte);
    } else if (Commence_par(texte, "$POI") && !Commence_par(texte, "$pointsa")) {
      bon = g.points->Lire(f, erreur);
    } else if (Commence_par(texte, "$SEG")) {
      bon = g.courbes->Lire_segments(f, erreur);
    } else if (Commence_par(texte, "$ARC")) {
      bon = g.courbes->Lire_arcs(f, erreur);
    } else if (Commence_par(texte, "$courb")) {
      bon = g.courbes->Lire(f, erreur);
    } else if (Commence_par(texte, "$FEN")) {
      TLigne_fichier_texte ligne;
      ligne.Lire(f);
      double v[4];
      for (int k = 0; k < 4 && bon; ++k) bon = ligne.Mot_reel(k + 1, v[k]);
      if (!bon) {
        erreur = ligne.Texte();
      } else {
        const double facteur = En_si() ? 1.0 : 0.001;
        vue = {v[0] * facteur, v[1] * facteur, v[2] * facteur, v[3] * facteur};
        vue_lue = true;
      }
    } else if (Commence_par(texte, "$MAI")) {
      bon = Lire_parametres_maillage(f, version, g, erreur, fin);
    } else if (Commence_par(texte, "$FIN")) {
      fin = true;
    }
    if (!bon) {
      if (refus) {
        // A list filled up is refused for its limit, not for the line past it.
        const bool points = Commence_par(texte, "$POI") && g.points->nombre >= TPoints::nombre_maximal;
        const bool courbes =
            (Commence_par(texte, "$SEG") || Commence_par(texte, "$ARC") || Commence_par(texte, "$courb")) &&
            g.courbes->nombre >= TCourbes::nombre_maximal;
        if (points || courbes) {
          refus->message = points ? 7737 : 7738;
          refus->a = std::to_string(points ? TPoints::nombre_maximal : TCourbes::nombre_maximal);
        } else {
          refus->ligne_refusee = erreur;
          refus->Refuser_bloc(f, cle);
        }
      }
      return false;
    }
  }
  // Every file written ends with its end line: one without it was cut, and
  // what followed the cut is lost.
  if (!fin) {
    erreur.clear();
    if (refus) refus->Refuser_ici(f, refus_coupe);
    return false;
  }
  // A missing or empty view is replaced by the geometry's box; so is one
  // too thin for the six digits the file keeps (or below the 1e-30 that it
  // writes as zero), which would come back empty from the next save.
  const double lx = vue.xmax - vue.xmin, ly = vue.ymax - vue.ymin;
  auto trop_mince = [](double l, double a, double b) {
    return !(l > 1e-30) || !(l > 2e-5 * std::max(std::fabs(a), std::fabs(b)));
  };
  if (!vue_lue || !std::isfinite(lx) || !std::isfinite(ly) || trop_mince(lx, vue.xmin, vue.xmax) ||
      trop_mince(ly, vue.ymin, vue.ymax)) {
    double xmin, ymin, xmax, ymax;
    g.Boite_englobante(xmin, ymin, xmax, ymax);
    if (trop_mince(xmax - xmin, xmin, xmax)) xmax = xmin + std::max({ymax - ymin, 1.0, std::fabs(xmin)});
    if (trop_mince(ymax - ymin, ymin, ymax)) ymax = ymin + std::max(xmax - xmin, std::fabs(ymin));
    vue = {xmin, xmax, ymin, ymax};
  }
  return true;
}

bool Ecrire_geo(TFenetre_principale& fenetre, const std::string& nom, const TGeometrie& g, const TVue_geometrie& vue) {
  TFichier_texte f;
  if (!fenetre.Ecrire_entete_fichier(nom, ".geo", f)) return false;
  Ecrire_corps_geo(f, g, vue);
  if (!f.Fermer()) {
    Bip();
    return false;
  }
  return true;
}

bool Lire_geo(TFenetre_principale& fenetre, const std::string& nom, TGeometrie& g, TVue_geometrie& vue,
              const std::function<void()>& vider) {
  const std::string nom_avant = fenetre.Nom_fichier;
  TFichier_texte f;
  std::uint8_t version = 0;
  fenetre.Lire_entete_fichier(f, nom, ".geo", version);
  // The name as opened: the one chosen in the dialog when nom is empty.
  const std::string sans_extension = nom.empty() ? fenetre.Nom_fichier : nom;
  const bool annule = nom.empty() && fenetre.Nom_fichier.empty() && Erreur_globale;
  if (version == 0) {
    // An empty, binary or foreign file: said, as for the other model files.
    fenetre.Nom_fichier = nom_avant;
    if (!annule) Message_erreur(Message_lecture_impossible(sans_extension + ".geo", f));
    return false;
  }
  // The whole file is read into a scratch geometry first: a refused file
  // leaves the geometry in hand and its name as they were.
  {
    TGeometrie essai(g.maillage);
    *essai.parametres = *g.parametres;
    TVue_geometrie vue_essai = vue;
    std::string erreur;
    TRefus_fichier refus;
    const bool bon = Lire_corps_geo(f, version, essai, vue_essai, erreur, &refus);
    f.Fermer();
    if (!bon) {
      fenetre.Nom_fichier = nom_avant;
      Message_erreur(Texte_refus_fichier(sans_extension + ".geo", refus));
      return false;
    }
  }
  if (vider) vider();
  g.Vider();
  std::string erreur;
  TFichier_texte relu;
  fenetre.Lire_entete_fichier(relu, sans_extension, ".geo", version);
  if (version == 0 || !Lire_corps_geo(relu, version, g, vue, erreur)) {
    // Changed since it was checked: nothing half-read stays under its name.
    g.Vider();
    fenetre.Nom_fichier.clear();
    Message_erreur(Message_formate(239, sans_extension + ".geo"));
    return false;
  }
  relu.Fermer();
  if (fenetre.Dessin) Appliquer_vue(*fenetre.Dessin, vue);
  return true;
}

TVue_geometrie Vue_reference(const TFenetre_dessin& fenetre) {
  return {fenetre.Xmin_ref, fenetre.Xmax_ref, fenetre.Ymin_ref, fenetre.Ymax_ref};
}

void Appliquer_vue(TFenetre_dessin& fenetre, const TVue_geometrie& vue) {
  if (fenetre.Largeur_dessin <= 0 || fenetre.Hauteur_dessin <= 0) return;
  TVue_geometrie v = vue;
  double echelle = 1;
  Ajuster_vue(v, fenetre.Largeur_dessin, fenetre.Hauteur_dessin, echelle);
  fenetre.Xmin_ref = v.xmin;
  fenetre.Xmax_ref = v.xmax;
  fenetre.Ymin_ref = v.ymin;
  fenetre.Ymax_ref = v.ymax;
  fenetre.Echelle_ref = echelle;
  fenetre.Vue_initiale();
}

void Ajuster_vue(TVue_geometrie& vue, std::int32_t w, std::int32_t h, double& echelle) {
  const double lx = vue.xmax - vue.xmin, ly = vue.ymax - vue.ymin;
  echelle = std::min(w / lx, h / ly);
  vue.xmax = vue.xmin + w / echelle;
  vue.ymax = vue.ymin + h / echelle;
}
