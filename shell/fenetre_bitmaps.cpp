// The bitmap window: the strip, its cells, and the helpers of the painters.

#include "shell/fenetre_bitmaps.h"

#include "foundation/outils_graphiques.h"
#include "foundation/textes.h"

// A cell is a square ten pixels smaller than the button: height 32 gives 22, and nine cells a
// strip of 198. Largeur_bande is computed from Cote_case, which must stay declared before it.
TFenetre_bitmaps::TFenetre_bitmaps(TWindowsObject* proprietaire, std::int32_t nombre_cases)
    : TFenetre_dessin(proprietaire, std::string(), (Hauteur_bouton_pixels() - 10) * nombre_cases,
                      Hauteur_bouton_pixels() - 10),
      Nombre_cases(nombre_cases),
      Cote_case(Hauteur_bouton_pixels() - 10),
      Largeur_bande(Cote_case * nombre_cases) {
  // Only its device context serves: the window is never shown.
  style &= ~static_cast<DWORD>(WS_VISIBLE);
}

TFenetre_bitmaps::~TFenetre_bitmaps() {
  if (DC_memoire) DeleteDC(DC_memoire);
}

// The window must already have its handle, or null is returned without a message.
HBITMAP TFenetre_bitmaps::Creer_bitmap() {
  if (!handle) return nullptr;
  TDC ecran(handle);
  if (!ecran.dc) {
    Message_erreur(Nom_classe());
    return nullptr;
  }
  // The strip takes the screen's planes and depth, since a colour bitmap of another format cannot
  // be selected into the memory context.
  HBITMAP bande = CreateBitmap(Largeur_bande, Cote_case, static_cast<UINT>(GetDeviceCaps(ecran.dc, PLANES)),
                               static_cast<UINT>(GetDeviceCaps(ecran.dc, BITSPIXEL)), nullptr);
  if (!bande) {
    Message_erreur(Nom_classe());
    return nullptr;
  }
  if (DC_memoire) DeleteDC(DC_memoire);
  DC_memoire = CreateCompatibleDC(ecran.dc);
  if (!DC_memoire) {
    DeleteObject(bande);
    Message_erreur(Nom_classe());
    return nullptr;
  }
  HGDIOBJ ancienne = SelectObject(DC_memoire, bande);
  Effacer();
  Dessiner_images();
  // The strip is taken out of the context before it is handed over: a bitmap still selected cannot
  // be deleted or selected into another one. The context itself lives until the next call or the
  // destructor.
  SelectObject(DC_memoire, ancienne);
  return bande;
}

void TFenetre_bitmaps::Effacer() {
  if (!DC_memoire) return;
  const std::int32_t fond = Outils_graphiques ? Outils_graphiques->couleur_bouton : 8;
  const double decalage = Decalage_x;
  // Without this the fill would start at the current cell and miss those before it; the offset is
  // put back afterwards.
  Decalage_x = 0;
  Rectangle_plein(DC_memoire, fond, fond, 0, 0, Largeur_bande, Cote_case);
  Decalage_x = decalage;
}

void TFenetre_bitmaps::Choisir_case(std::int32_t k) {
  // Cells count from 1: with a width of 22, cell 3 starts at 44. A number out of range is
  // reported, but the offset is moved all the same.
  Decalage_x = Largeur_case() * (k - 1);
  Case_courante = k;
  if (k < 1) Message_erreur(Nom_classe());
  else if (k > Nombre_cases) Message_erreur(Message_numero(295) + " : " + Nom_classe());
}

std::int32_t TFenetre_bitmaps::Couleur_icone() {
  return Outils_graphiques && Outils_graphiques->grand_ecran ? 154 : 151;
}

void TFenetre_bitmaps::Dessiner_noeud(std::int32_t couleur, double x_, double y_) {
  const bool grand = Outils_graphiques && Outils_graphiques->grand_ecran;
  // The code packs the colour and a last digit for the screen size: colour 3 gives 34 on a large
  // screen, 31 otherwise.
  Marque_carree(DC_memoire, couleur * 10 + (grand ? 4 : 1), x_, y_, 0.8 * Facteur_ecran());
}

std::int32_t TFenetre_bitmaps::Contour_profil(double* xs, double* ys, double a, double t) {
  const double h = a / 2;
  const double points[16][2] = {
      {0, -h}, {-h, -h}, {-h, -h + t}, {-t / 2, -h + t}, {-t / 2, 0}, {-t / 2, h - t}, {-h, h - t}, {-h, h},
      {0, h},  {h, h},   {h, h - t},   {t / 2, h - t},   {t / 2, 0},  {t / 2, -h + t}, {h, -h + t}, {h, -h}};
  for (int i = 0; i < 16; ++i) {
    xs[i] = points[i][0];
    ys[i] = points[i][1];
  }
  return 16;
}

// Fills cells k to k + 3 and leaves the last one current, so k may be at most Nombre_cases - 3.
void TFenetre_bitmaps::Dessiner_icones_bascule(std::int32_t k) {
  Choisir_case(k);
  Icone_bascule_1();
  Choisir_case(k + 1);
  Icone_bascule_2();
  Choisir_case(k + 2);
  Icone_bascule_3();
  Choisir_case(k + 3);
  Icone_bascule_4();
}

void TFenetre_bitmaps::Lettres(std::int32_t code, double x_, double y_, double taille, const std::string& texte) {
  if (texte.empty()) return;
  const double w = Largeur_case();
  const double hauteur_ = taille * w;
  const double largeur_ = 0.6 * hauteur_;
  // Letters advance by 1.4 widths, the last counting for one: two letters of size 0.5 in a cell of
  // 20 are 6 wide and take 2.4 * 6 = 14.4.
  const double total = (1.4 * (static_cast<double>(texte.size()) - 1) + 1) * largeur_;
  Ecrire_texte_dc(DC_memoire, code, x_ * w - total / 2, y_ * w - hauteur_ / 2, 0, hauteur_, largeur_, texte);
}
