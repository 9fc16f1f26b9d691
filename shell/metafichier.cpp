// The metafile recorder: pens and brushes of its own in the metafile DC,
// selected only when they change, connected segments drawn as one path, and
// the small polygons kept in a scratch file until they are drawn grouped by
// fill colour.

#include "shell/metafichier.h"

#include "foundation/textes.h"
#include "kernel/chemins.h"
#include "shell/decoupage.h"

#include <array>
#include <cmath>

namespace {

// Anything outside the table becomes colour 0, so the result can index the pen and brush arrays
// directly.
std::int32_t Indice_couleur(std::int32_t c) { return c < 0 || c >= nombre_couleurs ? 0 : c; }

// To the nearest, a half to the even neighbour as on screen; far points are
// held within the 32-bit range.
std::int32_t Arrondi(double v) {
  // The negated test also catches NaN, which becomes 2000000000 instead of reaching the cast,
  // where its result would be undefined.
  if (!(v < 2e9)) return 2000000000;
  if (!(v > -2e9)) return -2000000000;
  return static_cast<std::int32_t>(std::nearbyint(v));
}

// Lowest byte first, whatever the byte order of the machine. The shifts are done on the unsigned
// value so that negative coordinates survive: -2 is stored as FE FF FF FF and Lire_entier gives -2
// back.
void Ecrire_entier(std::uint8_t* p, std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  for (int k = 0; k < 4; ++k) p[k] = static_cast<std::uint8_t>(u >> (8 * k));
}

std::int32_t Lire_entier(const std::uint8_t* p) {
  std::uint32_t u = 0;
  for (int k = 0; k < 4; ++k) u |= static_cast<std::uint32_t>(p[k]) << (8 * k);
  return static_cast<std::int32_t>(u);
}

}  // namespace

// Sets up the recording in order: reference DC, frame, metafile DC, scratch file, then pens and
// brushes. On false nothing may be drawn; a reference DC already obtained stays held until the
// destructor releases it.
bool TMetafichier::Commencer(const Description_metafichier& d) {
  Fenetre = d.Fenetre;
  Nom = d.Nom.substr(0, 255);
  if (Fichier_existe(Nom) && !Effacer_fichier(Nom)) return false;
  Dc_reference = Fenetre ? GetDC(Fenetre) : nullptr;
  if (!Dc_reference) return false;
  Largeur_mm = GetDeviceCaps(Dc_reference, HORZSIZE);
  Hauteur_mm = GetDeviceCaps(Dc_reference, VERTSIZE);
  const int largeur_pixels = GetDeviceCaps(Dc_reference, HORZRES);
  const int hauteur_pixels = GetDeviceCaps(Dc_reference, VERTRES);
  // Both sizes are divisors in the scale factors below.
  if (largeur_pixels <= 0 || hauteur_pixels <= 0) return false;
  Echelle = d.Echelle;
  Xmin = d.Xmin;
  Ymin = d.Ymin;
  Xmax = d.Xmax;
  Ymax = d.Ymax;

  RECT client{};
  GetClientRect(Fenetre, &client);
  // The frame of an enhanced metafile is given in hundredths of a millimetre. A screen 320 mm wide
  // with 1280 pixels gives 25 per pixel, so a client area of 800 pixels becomes 20000, or 200 mm.
  const double fx = Largeur_mm * 100.0 / largeur_pixels;
  const double fy = Hauteur_mm * 100.0 / hauteur_pixels;
  const RECT cadre{Arrondi(client.left * fx), Arrondi(client.top * fy), Arrondi(client.right * fx),
                   Arrondi(client.bottom * fy)};
  Dc_metafichier = CreateEnhMetaFileA(Dc_reference, Nom.c_str(), &cadre, nullptr);
  if (!Dc_metafichier) return false;

  // Scratch records are binary: a name planted there is never followed.
  const std::string temporaire = Nom_fichier_temporaire(3);
  kelm_plateforme::Supprimer_fichier(temporaire);
  // The x in the mode refuses a file that already exists, which is why the name is deleted just
  // before. The + is needed because Vider_polygones reads the records back through the same
  // stream.
  Fichier_differes = kelm_plateforme::Ouvrir_flux(temporaire, "w+bx");
  if (!Fichier_differes) {
    // Nothing is left of a recording that cannot run.
    if (HENHMETAFILE vide = CloseEnhMetaFile(Dc_metafichier)) DeleteEnhMetaFile(vide);
    Dc_metafichier = nullptr;
    Effacer_fichier(Nom);
    return false;
  }
  Fichier_ouvert = true;
  Nombre_differes = 0;
  Couleurs_differes.clear();
  for (bool& u : Couleur_utilisee) u = false;

  for (std::int32_t i = 0; i < nombre_couleurs; ++i) {
    // Only the colour value is replaced: index 15 keeps its own pens and brush, made with colour
    // 0, so the drawing methods need not know of the option.
    const COLORREF c = ::Couleur(d.Blanc_en_noir && i == 15 ? 0 : i);
    Plumes_fines[i] = CreatePen(PS_SOLID, 1, c);
    Plumes_epaisses[i] = CreatePen(PS_SOLID, 2, c);
    Plumes_trait_point[i] = CreatePen(PS_DASHDOT, 1, c);
    Plumes_tirets[i] = CreatePen(PS_DASH, 1, c);
    Pinceaux[i] = CreateSolidBrush(c);
  }
  // The objects that were in the DC are kept so that the destructor can put them back. Code 101
  // and colour 10 below describe exactly what is selected here; if they differed, the first
  // drawing with them would skip its selection.
  Ancienne_plume = SelectObject(Dc_metafichier, Plumes_fines[10]);
  Ancien_pinceau = SelectObject(Dc_metafichier, Pinceaux[10]);
  Code_courant = 101;
  Couleur_courante = 10;
  // The position is set and noted together, so that Segment can compare with it from the first
  // line on.
  MoveToEx(Dc_metafichier, 0, 0, nullptr);
  X_courant = 0;
  Y_courant = 0;
  SetPolyFillMode(Dc_metafichier, WINDING);
  return true;
}

// The order matters. Waiting polygons need the metafile DC and their file, so they are drawn
// first; the old pen and brush go back before the DC is closed, and only then are our own deleted,
// since an object still selected in a DC must not be deleted.
TMetafichier::~TMetafichier() {
  if (Fichier_ouvert) {
    if (Nombre_differes > 0 && Dc_metafichier) Vider_polygones();
    Fermer_fichier_differes();
  }
  if (Dc_metafichier) {
    if (Ancienne_plume) SelectObject(Dc_metafichier, Ancienne_plume);
    if (Ancien_pinceau) SelectObject(Dc_metafichier, Ancien_pinceau);
    HENHMETAFILE fait = CloseEnhMetaFile(Dc_metafichier);
    // This frees the handle only; the metafile on disk remains.
    if (fait) DeleteEnhMetaFile(fait);
    Dc_metafichier = nullptr;
  }
  for (std::int32_t i = 0; i < nombre_couleurs; ++i) {
    for (HGDIOBJ o : {static_cast<HGDIOBJ>(Plumes_fines[i]), static_cast<HGDIOBJ>(Plumes_epaisses[i]),
                      static_cast<HGDIOBJ>(Plumes_trait_point[i]), static_cast<HGDIOBJ>(Plumes_tirets[i]),
                      static_cast<HGDIOBJ>(Pinceaux[i])})
      if (o) DeleteObject(o);
  }
  if (Dc_reference) ReleaseDC(Fenetre, Dc_reference);
}

void TMetafichier::Fermer_fichier_differes() {
  std::fclose(Fichier_differes);
  Fichier_differes = nullptr;
  Fichier_ouvert = false;
  Effacer_fichier(Nom_fichier_temporaire(3));
}

void TMetafichier::Vers_appareil(double x, double y, std::int32_t& px, std::int32_t& py) const {
  // The view's upper left corner becomes the origin and y is turned over, as device rows grow
  // downwards. With Xmin = 0, Ymax = 10 and a scale of 20, the point (1, 9) becomes (20, 20).
  px = Arrondi((x - Xmin) * Echelle);
  py = Arrondi((Ymax - y) * Echelle);
}

std::int32_t TMetafichier::Code_region(double x, double y) const {
  return Code_region_rectangle(x, y, Xmin, Ymin, Xmax, Ymax);
}

bool TMetafichier::Couper_segment(double& x1, double& y1, double& x2, double& y2) const {
  return Couper_segment_rectangle(x1, y1, x2, y2, Xmin, Ymin, Xmax, Ymax);
}

void TMetafichier::Choisir_pinceau(std::int32_t couleur) {
  // Skipping the selection is right only while Couleur_courante matches the DC, so any direct
  // selection of a brush must update it, as Vider_polygones does.
  if (couleur == Couleur_courante) return;
  SelectObject(Dc_metafichier, Pinceaux[couleur]);
  Couleur_courante = couleur;
}

void TMetafichier::Choisir_contour(std::int32_t contour) {
  // Outlines use the same code as segments, colour times 10 plus style 1. After a segment of code
  // 121, a polygon with outline 12 finds its pen already selected.
  const std::int32_t code = contour * 10 + 1;
  if (code == Code_courant) return;
  SelectObject(Dc_metafichier, Plumes_fines[contour]);
  Code_courant = code;
}

void TMetafichier::Segment(std::int32_t code, double x1, double y1, double x2, double y2) {
  // Clipping changes the end points in place. A segment wholly outside leaves before the waiting
  // polygons are drawn, so it does not break up their grouping.
  if (!Dc_metafichier || !Couper_segment(x1, y1, x2, y2)) return;
  // Lines drawn after cells stay on top of them, as on screen.
  if (Nombre_differes > 0) Vider_polygones();
  std::int32_t px1 = 0, py1 = 0, px2 = 0, py2 = 0;
  Vers_appareil(x1, y1, px1, py1);
  Vers_appareil(x2, y2, px2, py2);
  if (code != Code_courant) {
    // The last digit is the line style and the rest the colour: 124 is colour 12 with the thick
    // pen.
    const std::int32_t couleur = Indice_couleur(code / 10);
    HPEN plume = nullptr;
    switch (code % 10) {
      case 1: plume = Plumes_fines[couleur]; break;
      case 2:
      case 5: plume = Plumes_tirets[couleur]; break;
      case 3: plume = Plumes_trait_point[couleur]; break;
      case 4: plume = Plumes_epaisses[couleur]; break;
      default: break;  // the pen of the previous segment
    }
    if (plume) SelectObject(Dc_metafichier, plume);
    Code_courant = code;
  }
  // A segment that starts on the pixel where the last one ended needs no move and continues the
  // line. Polygon and Ellipse leave the current position alone, so the noted one stays valid
  // across them.
  if (px1 != X_courant || py1 != Y_courant) MoveToEx(Dc_metafichier, px1, py1, nullptr);
  LineTo(Dc_metafichier, px2, py2);
  X_courant = px2;
  Y_courant = py2;
}

void TMetafichier::Polygone(std::int32_t couleur, std::int32_t contour, std::int32_t n, const double* xs,
                            const double* ys) {
  // The upper limit protects the fixed array of points below.
  if (!Dc_metafichier || n < 1 || n > sommets_maximum) return;
  if (!Polygone_visible_rectangle(n, xs, ys, Xmin, Ymin, Xmax, Ymax)) return;
  couleur = Indice_couleur(couleur);
  contour = Indice_couleur(contour);
  std::array<POINT, sommets_maximum> points{};
  for (std::int32_t i = 0; i < n; ++i) {
    std::int32_t px = 0, py = 0;
    Vers_appareil(xs[i], ys[i], px, py);
    points[static_cast<std::size_t>(i)] = POINT{px, py};
  }
  // Small polygons wait in the scratch file. One with too many vertices, one that finds the file
  // full or one whose write fails goes on to the direct drawing below, so it is not lost.
  if (n <= sommets_differes && Nombre_differes < maximum_differes && Fichier_differes) {
    std::uint8_t record[taille_record] = {};
    // Byte 0 holds the outline and byte 1 the number of vertices, then 8 bytes follow for each
    // vertex: vertex 1 has x at 10 and y at 14. The fill colour is kept in memory, in
    // Couleurs_differes, so that a colour can be picked out without reading the file.
    record[0] = static_cast<std::uint8_t>(contour);
    record[1] = static_cast<std::uint8_t>(n);
    for (std::int32_t i = 0; i < n; ++i) {
      Ecrire_entier(record + 2 + 8 * i, points[static_cast<std::size_t>(i)].x);
      Ecrire_entier(record + 6 + 8 * i, points[static_cast<std::size_t>(i)].y);
    }
    // Record i stands at i * taille_record. The count grows only after a complete write, so a
    // failed record is not read back and its place is used again.
    if (std::fseek(Fichier_differes, static_cast<long>(Nombre_differes) * taille_record, SEEK_SET) == 0 &&
        std::fwrite(record, taille_record, 1, Fichier_differes) == 1) {
      ++Nombre_differes;
      Couleurs_differes.resize(static_cast<std::size_t>(Nombre_differes));
      Couleurs_differes.back() = static_cast<std::uint8_t>(couleur);
      Couleur_utilisee[couleur] = true;
      return;
    }
  }
  // Polygons recorded earlier must come out first, or they would cover this one.
  if (Nombre_differes > 0) Vider_polygones();
  Choisir_pinceau(couleur);
  Choisir_contour(contour);
  Polygon(Dc_metafichier, points.data(), n);
}

void TMetafichier::Cercle(std::int32_t couleur, std::int32_t contour, double x, double y, double r) {
  // The visibility test precedes the flush, so a disc outside the view leaves the waiting polygons
  // grouped.
  if (!Dc_metafichier || !Disque_visible_rectangle(x, y, r, Xmin, Ymin, Xmax, Ymax)) return;
  if (Nombre_differes > 0) Vider_polygones();
  std::int32_t px1 = 0, py1 = 0, px2 = 0, py2 = 0;
  Vers_appareil(x - r, y - r, px1, py1);
  Vers_appareil(x + r, y + r, px2, py2);
  Choisir_pinceau(Indice_couleur(couleur));
  Choisir_contour(Indice_couleur(contour));
  Ellipse(Dc_metafichier, px1 + 1, py1 + 1, px2 + 1, py2 + 1);
}

// Goes through the waiting records once for each colour in use, so the brush changes once a colour
// instead of once a polygon. The order of recording holds only within a colour: fills 12, 9, 12
// come out as 9, 12, 12.
void TMetafichier::Vider_polygones() {
  if (!Dc_metafichier || !Fichier_differes) return;
  // The stream was last written to; C requires a flush or a reposition before it may be read.
  std::fflush(Fichier_differes);
  for (std::int32_t c = 0; c < nombre_couleurs; ++c) {
    if (!Couleur_utilisee[c]) continue;
    SelectObject(Dc_metafichier, Pinceaux[c]);
    Couleur_courante = c;
    for (std::int32_t i = 0; i < Nombre_differes; ++i) {
      if (Couleurs_differes[static_cast<std::size_t>(i)] != c) continue;
      std::uint8_t record[taille_record] = {};
      if (std::fseek(Fichier_differes, static_cast<long>(i) * taille_record, SEEK_SET) != 0 ||
          std::fread(record, taille_record, 1, Fichier_differes) != 1)
        continue;
      const std::int32_t n = record[1];
      // The count comes back from a file and is checked again, since it bounds the writes into
      // points.
      if (n < 1 || n > sommets_differes) continue;
      POINT points[sommets_differes];
      for (std::int32_t k = 0; k < n; ++k)
        points[k] = POINT{Lire_entier(record + 2 + 8 * k), Lire_entier(record + 6 + 8 * k)};
      Choisir_contour(Indice_couleur(record[0]));
      Polygon(Dc_metafichier, points, n);
    }
  }
  // The batch is forgotten but the file is not shortened: the next polygon is written over record
  // 0, and the count alone tells which records are valid.
  Nombre_differes = 0;
  Couleurs_differes.clear();
  for (bool& u : Couleur_utilisee) u = false;
  std::fseek(Fichier_differes, 0, SEEK_SET);
}
