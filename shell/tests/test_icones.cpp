// Button pictures: every painter inks its own cell and only it, at two
// button sizes; the strips and a bar with a disabled and a checked button
// are saved as PNG (into KELM_IMAGES when set) to be looked at.

#include "essai_barres.h"

#include "shell/barre_resultats.h"

#include "test/dossier_temporaire.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>

namespace {

using Painter = std::function<void(TFenetre_bitmaps&)>;

// Cell number to painter; 21 to 23 and 38, 39 are the cells the support
// series choose for themselves.
std::map<int, Painter> Peintres() {
  // Keys are handed out in the order of the calls below, so moving a painter shifts the cell of
  // those after it. The 45 member functions take cells 1 to 20, 24 to 37 and 40 to 50, then the
  // painters with an argument fill 51 to 66.
  std::map<int, Painter> p;
  int k = 1;
  const auto ajouter = [&](Painter f) {
    while (p.count(k) || (k >= 21 && k <= 23) || k == 38 || k == 39) ++k;
    p[k++] = std::move(f);
  };
  using F = TFenetre_bitmaps;
  // The braced list needs one common pointer type, so a painter fits here only if it has the same
  // signature as the others. Those that take an argument are wrapped in their own lambdas below.
  for (auto f :
       {&F::Icone_bascule_1,        &F::Icone_bascule_2,       &F::Icone_bascule_3,          &F::Icone_bascule_4,
        &F::Icone_nouveau,          &F::Icone_ouvrir,          &F::Icone_enregistrer,        &F::Icone_aide,
        &F::Icone_imprimer,         &F::Icone_editions,        &F::Icone_redessiner,         &F::Icone_unites,
        &F::Icone_calcul_statique,  &F::Icone_calcul_modal,    &F::Icone_noeuds_poutres,     &F::Icone_materiaux,
        &F::Icone_sections,         &F::Icone_relaxations,     &F::Icone_liaisons,           &F::Icone_charges,
        &F::Icone_section_droite,   &F::Icone_masses,          &F::Icone_liaisons_1,         &F::Icone_liaisons_2,
        &F::Icone_liaisons_3,       &F::Icone_liaisons_4,      &F::Icone_liaisons_5,         &F::Icone_charges_1,
        &F::Icone_charges_2,        &F::Icone_charges_3,       &F::Icone_charges_6,          &F::Icone_charges_7,
        &F::Icone_charges_8,        &F::Icone_charges_9,       &F::Icone_charges_10,         &F::Icone_effort_normal,
        &F::Icone_effort_tranchant, &F::Icone_moment_torsion,  &F::Icone_moment_flechissant, &F::Axes_graphe,
        &F::Icone_histogramme,      &F::Icone_traits_couleurs, &F::Icone_fleches_cotes,      &F::Icone_fleches_simples,
        &F::Icone_cercles}) {
    ajouter([f](F& b) { (b.*f)(); });
  }
  for (int i = 1; i <= 4; ++i) ajouter([i](F& b) { b.Icone_loupe(i); });
  for (int c = 479; c <= 484; ++c) ajouter([c](F& b) { b.Icone_forme_section(c); });
  for (int c : {442, 443}) ajouter([c](F& b) { b.Icone_repere_local(c); });
  for (int v : {0, 1}) ajouter([v](F& b) { b.Icone_courbe_marquee(v); });
  for (char l : {'\0', 'S'}) ajouter([l](F& b) { b.Icone_contrainte(l); });
  // One call here inks several cells, 21 to 23, and the one below inks 38 and 39. Cells 22, 23 and
  // 39 therefore have no key in the map, and the test has to name them itself.
  p[21] = [](F& b) { b.Icones_liaisons_suite(); };
  p[38] = [](F& b) { b.Icones_liaisons_fin(); };
  return p;
}

class Toutes_les_icones : public TFenetre_bitmaps {
 public:
  Toutes_les_icones(TWindowsObject* parent, int cases) : TFenetre_bitmaps(parent, cases) {}
  void Dessiner_images() override {
    for (auto& [k, peintre] : Peintres()) {
      // The painters receive no cell number, so the cell must be chosen before each call.
      Choisir_case(k);
      peintre(*this);
    }
  }
};

std::string Dossier_images(const std::string& defaut) {
  const char* d = std::getenv("KELM_IMAGES");
  // An empty KELM_IMAGES counts as unset; without the test on *d the images would go to paths
  // starting at the root.
  return d && *d ? d : defaut;
}

}  // namespace

using Icones = Essai_barres;

TEST_F(Icones, Chaque_peintre_encre_sa_case_aux_deux_tailles) {
  kelm_test::Dossier_temporaire dossier{"kelm_icones"};
  const std::string sortie = Dossier_images(dossier.chemin());
  const auto peintres = Peintres();
  // The map is sorted, so rbegin holds the highest cell, 66. One more makes 67 cells, and the last
  // stays without a painter so that ink spilling past cell 66 can be seen.
  const int cases = peintres.rbegin()->first + 1;
  for (const int hauteur : {26, 42}) {
    // The height has to be set before the strip is built, because Largeur_bande and Cote_case are
    // read right after construction to size the windows.
    outils.hauteur_bouton = hauteur;
    auto* source = new Toutes_les_icones(Fenetre(), cases);
    auto* vue = new TWindow(Fenetre(), "");
    vue->style = WS_CHILD | WS_VISIBLE;
    vue->x = vue->y = 0;
    vue->largeur = source->Largeur_bande;
    vue->hauteur = source->Cote_case;
    // The sheet to look at: rows of 12 cells, three times their size.
    const int par_rang = 12, loupe = 3;
    // Division rounded up, so that an incomplete row still gets its place: (67 + 11) / 12 gives 6
    // rows.
    const int rangs = (cases + par_rang - 1) / par_rang;
    auto* planche = new TWindow(Fenetre(), "");
    planche->style = WS_CHILD | WS_VISIBLE;
    planche->x = 0;
    planche->y = source->Cote_case + 4;
    planche->largeur = par_rang * source->Cote_case * loupe;
    planche->hauteur = rangs * (source->Cote_case + 2) * loupe;
    Fenetre()->largeur = std::max(source->Largeur_bande, planche->largeur) + 40;
    Fenetre()->hauteur = planche->y + planche->hauteur + 60;
    ASSERT_TRUE(Fenetre()->Creer_fenetre());
    HBITMAP bande = source->Creer_bitmap();
    ASSERT_NE(bande, nullptr);
    HDC dc = GetDC(vue->handle);
    HDC memoire = CreateCompatibleDC(dc);
    HGDIOBJ ancien = SelectObject(memoire, bande);
    // The strip is copied at its own size because the checks below read pixels from a window, not
    // from the bitmap. The enlarged sheet serves only for the saved image.
    BitBlt(dc, 0, 0, source->Largeur_bande, source->Cote_case, memoire, 0, 0, SRCCOPY);
    ReleaseDC(vue->handle, dc);
    const int cote = source->Cote_case;
    HDC dc_planche = GetDC(planche->handle);
    // Row r takes 12 cells from the strip starting at cell r * 12 + 1, so row 1 starts at cell 13.
    // The 2 added to cote leaves a gap of 6 sheet pixels between rows.
    for (int r = 0; r < rangs; ++r) {
      StretchBlt(dc_planche, 0, r * (cote + 2) * loupe, par_rang * cote * loupe, cote * loupe, memoire,
                 r * par_rang * cote, 0, par_rang * cote, cote, SRCCOPY);
    }
    ReleaseDC(planche->handle, dc_planche);
    // The bitmap must leave the memory context before DeleteObject below, since GDI does not
    // delete a bitmap that is still selected.
    SelectObject(memoire, ancien);
    DeleteDC(memoire);
    // The background is read from the top left corner of cell 1, so the painter of that cell must
    // leave this pixel bare.
    const COLORREF fond = kelm_plateforme::pilote::Pixel(vue->handle, 0, 0);
    for (int k = 1; k < cases; ++k) {
      if (!peintres.count(k) && !(k >= 21 && k <= 23) && k != 38 && k != 39) {
        continue;
      }
      int encre = 0;
      for (int y = 0; y < cote; ++y)
        for (int x = (k - 1) * cote; x < k * cote; ++x)
          encre += kelm_plateforme::pilote::Pixel(vue->handle, x, y) != fond;
      // More than half a cell side of differing pixels is asked for, so a few stray dots do not
      // pass for a picture.
      EXPECT_GT(encre, cote / 2) << "cell " << k << " at " << hauteur << " pixels";
    }
    // The cell after the last is left alone.
    for (int y = 0; y < cote; ++y)
      for (int x = (cases - 1) * cote; x < cases * cote; ++x)
        ASSERT_EQ(kelm_plateforme::pilote::Pixel(vue->handle, x, y), fond) << x << " " << y;
    EXPECT_TRUE(kelm_plateforme::pilote::Enregistrer_image_client(
        planche->handle, sortie + "/icones_" + std::to_string(hauteur) + ".png"));
    DeleteObject(bande);
    EXPECT_TRUE(Boites().empty());
    // The window is rebuilt for each height. Without the reset, fenetre would still point to the
    // released window when the second size begins.
    fenetre->Liberer();
    fenetre = nullptr;
  }
}

TEST_F(Icones, Barre_de_resultats_avec_un_bouton_grise_et_un_coche) {
  kelm_test::Dossier_temporaire dossier{"kelm_icones"};
  const std::string sortie = Dossier_images(dossier.chemin());
  auto* barre = new TBarre_outils_resultats(Fenetre(), 13, 16);
  ASSERT_TRUE(Fenetre()->Creer_fenetre());
  // The states are set once the window exists and before it is shown, so the saved picture has
  // both.
  barre->Desactiver_bouton(384);
  barre->Cocher(664, true);
  ShowWindow(Fenetre()->handle, SW_SHOW);
  // Pending paint messages must be handled first, or the image could be saved before the bar is
  // drawn.
  kelm_plateforme::pilote::Pomper_jusqu_au_repos();
  EXPECT_FALSE(barre->Bouton_actif(384));
  EXPECT_TRUE(barre->Bouton_coche(664));
  EXPECT_TRUE(kelm_plateforme::pilote::Enregistrer_image(barre->handle, sortie + "/barre_resultats.png"));
}
