// The printer window: replays a drawing journal on the printer page.

#include "shell/fenetre_imprimante.h"

#include "foundation/ligne_fichier_texte.h"
#include "foundation/textes.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

namespace {

std::int32_t Arrondi(double x) { return static_cast<std::int32_t>(std::nearbyint(x)); }

// Colour indices outside the table print in colour 0.
std::int32_t Indice_couleur(std::int32_t c) { return c >= 0 && c < nombre_couleurs ? c : 0; }

// White would vanish on paper: it prints black.
COLORREF Couleur_papier(std::int32_t i) { return Couleur(i == 15 ? 0 : i); }

// The reals of words premier.. of a record; false when one does not read.
bool Reels(const TLigne_fichier_texte& ligne, std::int32_t premier, std::int32_t n, double* x) {
  for (std::int32_t k = 0; k < n; ++k) {
    if (!ligne.Mot_reel(premier + k, x[k])) return false;
  }
  return true;
}

bool Entiers(const TLigne_fichier_texte& ligne, std::int32_t premier, std::int32_t n, std::int32_t* v) {
  for (std::int32_t k = 0; k < n; ++k) {
    if (!ligne.Mot_entier(premier + k, v[k])) return false;
  }
  return true;
}

}  // namespace

TFenetre_imprimante::TFenetre_imprimante(const std::string& journal, HDC dc, bool couleur, double longueur_mm)
    : TFenetre_dessin(nullptr, std::string(), 100, 100),
      Nom_journal(Couper(journal, 255)),
      Imprimer_en_couleur(couleur),
      Longueur_imprimee(longueur_mm),
      Contexte(dc) {
  style &= ~static_cast<DWORD>(WS_VISIBLE);
  Desactiver_creation_automatique();
  Preparer_outils(dc);
}

TFenetre_imprimante::~TFenetre_imprimante() {
  if (Contexte) {
    if (Ancienne_plume) SelectObject(Contexte, Ancienne_plume);
    if (Ancien_pinceau) SelectObject(Contexte, Ancien_pinceau);
    DeleteDC(Contexte);
    Contexte = nullptr;
  }
  Liberer_region();
}

void TFenetre_imprimante::Preparer_outils(HDC dc) {
  const int horzres = dc ? GetDeviceCaps(dc, HORZRES) : 0;
  const int horzsize = dc ? GetDeviceCaps(dc, HORZSIZE) : 0;
  Pixels_par_mm = horzsize > 0 ? static_cast<double>(horzres) / horzsize : 1;
  const int mince = std::max(1, Arrondi(0.15 * Pixels_par_mm) + 1);
  const int epaisse = std::max(1, Arrondi(0.4 * Pixels_par_mm));
  const int fine = std::max(1, Arrondi(0.11 * Pixels_par_mm));
  for (std::int32_t i = 0; i < nombre_couleurs; ++i) {
    const COLORREF c = Couleur_papier(i);
    const auto k = static_cast<std::size_t>(i);
    Pinceaux[k] = std::make_unique<TPinceau>(c);
    Plumes_minces[k] = std::make_unique<TPlume>(PS_SOLID, mince, c);
    Plumes_epaisses[k] = std::make_unique<TPlume>(PS_SOLID, epaisse, c);
    Plumes_fines[k] = std::make_unique<TPlume>(PS_SOLID, fine, c);
  }
  if (dc) {
    Ancienne_plume = SelectObject(dc, Plumes_minces[0]->Handle());
    Ancien_pinceau = SelectObject(dc, Pinceaux[0]->Handle());
    SetPolyFillMode(dc, WINDING);
    MoveToEx(dc, 0, 0, nullptr);
  }
  Dernier_x = 0;
  Dernier_y = 0;
  Style_courant = -1;
  Couleur_plume = -1;
  Couleur_pinceau = -1;
}

// ---------------------------------------------------------------- mapping

void TFenetre_imprimante::Zone(HDC dc, double xmin, double ymin, double xmax, double ymax) {
  const int horzres = GetDeviceCaps(dc, HORZRES);
  const int vertres = GetDeviceCaps(dc, VERTRES);
  const int horzsize = GetDeviceCaps(dc, HORZSIZE);
  const int vertsize = GetDeviceCaps(dc, VERTSIZE);
  Tourne = horzsize < vertsize;
  Xmin = xmin;
  Ymin = ymin;
  Xmax = xmax;
  Ymax = ymax;
  const double par_mm = Tourne ? (vertsize > 0 ? static_cast<double>(vertres) / vertsize : 1)
                               : (horzsize > 0 ? static_cast<double>(horzres) / horzsize : 1);
  const double largeur = xmax - xmin;
  Echelle = largeur > 0 ? Longueur_imprimee / largeur * par_mm : 1;
  const double l = largeur * Echelle;
  const double h = (ymax - ymin) * Echelle;
  if (Tourne) {
    // The drawing's x axis runs down the page.
    Largeur_page = horzres;
    Decalage_page_x = (vertres - l) / 2;
    Decalage_page_y = (horzres - h) / 2;
  } else {
    Decalage_page_x = (horzres - l) / 2;
    Decalage_page_y = (vertres - h) / 2;
  }
}

void TFenetre_imprimante::Vers_ecran(double x, double y, std::int32_t& px, std::int32_t& py) {
  TFenetre_dessin::Vers_ecran(x, y, px, py);
  px += Arrondi(Decalage_page_x);
  py += Arrondi(Decalage_page_y);
  if (Tourne) {
    const std::int32_t ancien_x = px;
    px = Largeur_page - py;
    py = ancien_x;
  }
}

void TFenetre_imprimante::Limiter(HDC dc, double x1, double y1, double x2, double y2) {
  std::int32_t px1 = 0, py1 = 0, px2 = 0, py2 = 0;
  Vers_ecran(x1, y1, px1, py1);
  Vers_ecran(x2, y2, px2, py2);
  Liberer_region();
  Region_coupe = CreateRectRgn(std::min(px1, px2), std::min(py1, py2), std::max(px1, px2), std::max(py1, py2));
  if (dc && Region_coupe) SelectClipRgn(dc, Region_coupe);
}

// ---------------------------------------------------------------- lines

void TFenetre_imprimante::Tracer_segment(HDC dc, std::int32_t code, double x1, double y1, double x2, double y2) {
  std::int32_t px1 = 0, py1 = 0, px2 = 0, py2 = 0;
  Vers_ecran(x1, y1, px1, py1);
  Vers_ecran(x2, y2, px2, py2);
  const std::int32_t style_trait = code % 10;
  const std::int32_t couleur = Imprimer_en_couleur ? Indice_couleur(code / 10) : 0;
  if (style_trait != Style_courant || couleur != Couleur_plume) {
    const auto k = static_cast<std::size_t>(couleur);
    TPlume* plume = style_trait == 1   ? Plumes_minces[k].get()
                    : style_trait == 4 ? Plumes_epaisses[k].get()
                    : style_trait == 5 ? Plumes_fines[k].get()
                                       : nullptr;
    if (plume) SelectObject(dc, plume->Handle());
    Style_courant = style_trait;
    Couleur_plume = couleur;
  }
  if (px1 != Dernier_x || py1 != Dernier_y) MoveToEx(dc, px1, py1, nullptr);
  LineTo(dc, px2, py2);
  Dernier_x = px2;
  Dernier_y = py2;
}

void TFenetre_imprimante::Segment_coupe(HDC dc, std::int32_t code, double x1, double y1, double x2, double y2) {
  if (!Couper_segment(x1, y1, x2, y2)) return;
  Trace_visible = true;
  const std::int32_t style_trait = code % 10;
  if (style_trait == 1 || style_trait == 4) {
    Tracer_segment(dc, code, x1, y1, x2, y2);
    return;
  }
  // Dashes of about 2 mm on paper.
  const double longueur_mm = std::hypot(x2 - x1, y2 - y1) * Echelle / Pixels_par_mm;
  const std::int32_t n = std::max(1, Arrondi(longueur_mm / 2));
  const double dx = (x2 - x1) / n;
  const double dy = (y2 - y1) / n;
  const std::int32_t code_fin = (code / 10) * 10 + 5;
  for (std::int32_t i = 0; i < n; ++i) {
    const bool encre = i % 2 == 0 || (style_trait == 3 && i >= 1 && (i - 1) % 6 == 0);
    if (encre) Tracer_segment(dc, code_fin, x1 + i * dx, y1 + i * dy, x1 + (i + 1) * dx, y1 + (i + 1) * dy);
  }
}

// ---------------------------------------------------------------- filled shapes

void TFenetre_imprimante::Choisir_remplissage(std::int32_t couleur, std::int32_t contour) {
  couleur = Indice_couleur(couleur);
  contour = Indice_couleur(contour);
  if (couleur != Couleur_pinceau) {
    SelectObject(Contexte, Pinceaux[static_cast<std::size_t>(couleur)]->Handle());
    Couleur_pinceau = couleur;
  }
  if (Style_courant != 1 || Couleur_plume != contour) {
    SelectObject(Contexte, Plumes_minces[static_cast<std::size_t>(contour)]->Handle());
    Style_courant = 1;
    Couleur_plume = contour;
  }
}

void TFenetre_imprimante::Polygone_plein(HDC dc, std::int32_t couleur, std::int32_t contour, std::int32_t n,
                                         const double* xs, const double* ys) {
  if (n < 1 || n > sommets_polygone) return;
  POINT points[sommets_polygone];
  for (std::int32_t i = 0; i < n; ++i) {
    std::int32_t px = 0, py = 0;
    Vers_ecran(xs[i], ys[i], px, py);
    points[i] = POINT{px, py};
  }
  (void)dc;
  Choisir_remplissage(couleur, contour);
  Polygon(Contexte, points, n);
}

void TFenetre_imprimante::Cercle(HDC dc, std::int32_t couleur, std::int32_t contour, float x, float y, float r) {
  std::int32_t px1 = 0, py1 = 0, px2 = 0, py2 = 0;
  Vers_ecran(static_cast<double>(x) - r, static_cast<double>(y) - r, px1, py1);
  Vers_ecran(static_cast<double>(x) + r, static_cast<double>(y) + r, px2, py2);
  (void)dc;
  Choisir_remplissage(couleur, contour);
  Ellipse(Contexte, std::min(px1, px2), std::min(py1, py2), std::max(px1, px2), std::max(py1, py2));
}

// ---------------------------------------------------------------- printing

bool TFenetre_imprimante::Imprimer() {
  if (!Contexte) return false;
  DOCINFOA document{};
  document.cbSize = sizeof document;
  document.lpszDocName = "";
  if (StartDocA(Contexte, &document) <= 0) return false;
  StartPage(Contexte);
  TFichier_texte journal;
  if (!journal.Ouvrir_lecture(Nom_journal) || !Rejouer(journal)) {
    SetLastError(0);
    AbortDoc(Contexte);
    Message_erreur(Message_formate(5032, Nom_journal));
    return false;
  }
  journal.Fermer();
  EndPage(Contexte);
  EndDoc(Contexte);
  return true;
}

bool TFenetre_imprimante::Rejouer(TFichier_texte& journal) {
  HDC dc = Contexte;
  TLigne_fichier_texte ligne;
  std::string texte;
  while (journal.Lire_ligne(texte)) {
    if (texte.empty()) continue;
    ligne.Decouper(texte);
    const char lettre = static_cast<char>(std::toupper(static_cast<unsigned char>(texte[0])));
    double r[6] = {};
    std::int32_t e[3] = {};
    switch (lettre) {
      case 'F':
        if (!Reels(ligne, 2, 4, r)) return false;
        Zone(dc, r[0], r[2], r[1], r[3]);
        break;
      case 'R':
        if (!Reels(ligne, 2, 4, r)) return false;
        Limiter(dc, r[0], r[1], r[2], r[3]);
        break;
      case 'S':
        if (!Reels(ligne, 2, 4, r) || !Entiers(ligne, 6, 1, e)) return false;
        Segment_coupe(dc, e[0], r[0], r[1], r[2], r[3]);
        break;
      case 'C':
        if (!Reels(ligne, 2, 4, r) || !Entiers(ligne, 6, 1, e)) return false;
        Fleche_angle(dc, e[0], r[0], r[1], std::hypot(r[2] - r[0], r[3] - r[1]));
        break;
      case 'A':
        if (!Reels(ligne, 2, 6, r) || !Entiers(ligne, 8, 1, e)) return false;
        Fleche(dc, e[0], r[0], r[1], r[2], r[3], r[4], r[5]);
        break;
      case 'T': {
        if (ligne.nombre_mots < 7 || !Reels(ligne, 2, 5, r) || !Entiers(ligne, 7, 1, e)) return false;
        // The text follows the blank after the pen code.
        const std::size_t fin_code = ligne.debut_mot[6] - 1u + ligne.longueur_mot[6];
        const std::string t = fin_code + 1 < texte.size() ? Couper(std::string_view(texte).substr(fin_code + 1), 80)
                                                          : std::string();
        Ecrire_texte_dc(dc, e[0], r[0], r[1], r[2], r[3], r[4], t);
        break;
      }
      case 'P': {
        if (!Entiers(ligne, 2, 3, e)) return false;
        const std::int32_t n = e[2];
        if (n < 0) return false;
        std::vector<double> xs, ys;
        for (std::int32_t i = 0; i < n; ++i) {
          std::string sommet;
          if (!journal.Lire_ligne(sommet)) return false;
          TLigne_fichier_texte mots;
          mots.Decouper(sommet);
          double p[2] = {};
          if (!Reels(mots, 1, 2, p)) return false;
          xs.push_back(p[0]);
          ys.push_back(p[1]);
        }
        // A polygon of more vertices than a record may hold is skipped.
        if (n >= 1 && n <= sommets_polygone) Polygone_plein(dc, e[0], e[1], n, xs.data(), ys.data());
        break;
      }
      case 'E':
        if (!Entiers(ligne, 2, 2, e) || !Reels(ligne, 4, 3, r)) return false;
        Cercle(dc, e[0], e[1], static_cast<float>(r[0]), static_cast<float>(r[1]), static_cast<float>(r[2]));
        break;
      default: break;
    }
  }
  return true;
}
