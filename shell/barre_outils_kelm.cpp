// Building a button bar from its declared buttons and its painted strip.

#include "shell/barre_outils_kelm.h"

#include "foundation/outils_graphiques.h"
#include "foundation/textes.h"
#include "shell/fenetre_bitmaps.h"

#include <algorithm>
#include <vector>

// Measures on the screen's device context, and gives 0 when none can be had. The previous font
// goes back in before the context is released.
std::int32_t Largeur_texte_controle(const std::string& texte) {
  HDC dc = GetDC(nullptr);
  if (!dc) return 0;
  HGDIOBJ avant = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
  SIZE taille{0, 0};
  GetTextExtentPoint32A(dc, texte.c_str(), static_cast<int>(texte.size()), &taille);
  if (avant) SelectObject(dc, avant);
  ReleaseDC(nullptr, dc);
  return taille.cx;
}

// The command list gets room for at least one entry even when the bar is declared with no rows.
// The declared column count is kept apart because Replier overwrites colonnes.
TBarre_outils_kelm::TBarre_outils_kelm(TWindowsObject* proprietaire, std::int32_t lignes_, std::int32_t colonnes_)
    : TToolBar(proprietaire, lignes_, colonnes_),
      Proprietaire(proprietaire),
      Boutons(std::make_unique<TBoutons_kelm>()),
      Commandes(std::make_unique<TEntiers>(std::max(1, lignes_ * colonnes_))),
      colonnes_declarees(colonnes_) {}

TBarre_outils_kelm::~TBarre_outils_kelm() {
  if (Bitmap) DeleteObject(Bitmap);
}

// Must be called before the window is created: Construire frees Boutons once the bar is built.
void TBarre_outils_kelm::Ajouter_bouton(std::int32_t commande, std::int32_t image) {
  auto* b = new TBouton_kelm(commande, image);
  Boutons->Ajouter(b);
}

void TBarre_outils_kelm::Ajouter_separateurs(std::int32_t n) {
  for (std::int32_t i = 0; i < n; ++i) Ajouter_separateur();
}

// Image 1 is only a fallback here; Construire swaps in the strip's own mode pictures when it has
// them.
void TBarre_outils_kelm::Ajouter_boutons_mode() {
  Ajouter_separateurs(2);
  Ajouter_bouton(mode_3000, 1);
  Ajouter_bouton(mode_3002, 1);
}

void TBarre_outils_kelm::Erreur() const { Message_erreur(Nom_classe()); }

// Construire sends messages to the control, so the base class must have created it first. A
// failure while building is reported through Erreur but does not change the result returned.
bool TBarre_outils_kelm::Apres_creation() {
  const bool ok = TToolBar::Apres_creation();
  Construire();
  return ok;
}

// Turns the declared list into real buttons. The bitmap and the picture numbers are copied out
// before Liberer, since the source is not used after it.
void TBarre_outils_kelm::Construire() {
  if (!Source_images || !Source_images->handle) return;
  Bitmap = Source_images->Creer_bitmap();
  Nombre_images = Source_images->Nombre_cases;
  Image_3000_inactif = Source_images->Image_3000_inactif;
  Image_3000_actif = Source_images->Image_3000_actif;
  Image_3002_inactif = Source_images->Image_3002_inactif;
  Image_3002_actif = Source_images->Image_3002_actif;
  Source_images->Liberer();
  Source_images = nullptr;
  if (!Bitmap || Nombre_images == 0) {
    Erreur();
    return;
  }
  TBADDBITMAP ajout{nullptr, reinterpret_cast<UINT_PTR>(Bitmap)};
  if (Envoyer_message(TB_ADDBITMAP, static_cast<WPARAM>(Nombre_images), reinterpret_cast<LPARAM>(&ajout)) == -1) {
    Erreur();
    return;
  }
  const std::int32_t declares = Boutons->nombre;
  // A bar may have nothing to offer for the data shown: it stays empty.
  if (declares == 0) {
    Boutons.reset();
    return;
  }
  // Buttons past the hundredth are reported and dropped; the first hundred are still built.
  const std::int32_t n = std::min(declares, boutons_maximum);
  if (declares > boutons_maximum) Erreur();
  std::vector<TBBUTTON> tableau(static_cast<std::size_t>(n));
  for (std::int32_t i = 1; i <= n; ++i) {
    const TBouton_kelm* b = Boutons->Bouton(i);
    TBBUTTON& t = tableau[static_cast<std::size_t>(i - 1)];
    t = TBBUTTON{};
    if (b->Commande > 0) {
      // Declared images count from 1, the control's from 0. Image 3 becomes index 2.
      std::int32_t indice = b->Image - 1;
      // A mode button shows its own picture when the strip has one.
      if (b->Commande == mode_3000 && Image_3000_actif >= 1) indice = Image_3000_actif - 1;
      // The two modes start in opposite states: 3000 takes its active picture, 3002 its inactive
      // one.
      if (b->Commande == mode_3002 && Image_3002_inactif >= 1) indice = Image_3002_inactif - 1;
      // A picture number outside the strip is reported, and the button shows the first picture
      // instead.
      if (indice < 0 || indice > Nombre_images - 1) {
        Erreur();
        indice = 0;
      }
      t.iBitmap = indice;
      t.idCommand = b->Commande;
    }
    // Separators count for the wrapping too.
    t.fsState = (colonnes > 0 && i % colonnes == 0) ? TBSTATE_WRAP : 0;
    t.fsStyle = TBSTYLE_SEP;
    if (b->Commande != 0) {
      t.fsState |= TBSTATE_ENABLED;
      t.fsStyle = TBSTYLE_BUTTON;
      // Holds real commands only, in bar order; Etendue, Activer_tous and Desactiver_tous walk
      // this list, so separators never reach them.
      Commandes->Ajouter(b->Commande);
    }
  }
  // On failure the command list is emptied, which makes later calls to Ajuster return at once.
  if (Envoyer_message(TB_ADDBUTTONS, static_cast<WPARAM>(n), reinterpret_cast<LPARAM>(tableau.data())) == 0) {
    Commandes->Vider();
    Erreur();
    return;
  }
  Boutons.reset();
  std::int32_t droite = 0, bas = 0;
  Etendue(droite, bas);
  Deplacer(0, 0, droite, bas, true);
}

// Asks the control for each button's rectangle and keeps the largest right and bottom edges.
// Commands without a rectangle are skipped, and a bar with no buttons gives 0, 0.
void TBarre_outils_kelm::Etendue(std::int32_t& droite, std::int32_t& bas) {
  droite = 0;
  bas = 0;
  for (std::int32_t i = 1; i <= Commandes->nombre; ++i) {
    RECT r{};
    if (!Rectangle_commande(Commandes->Valeur(i), r)) continue;
    droite = std::max(droite, static_cast<std::int32_t>(r.right));
    bas = std::max(bas, static_cast<std::int32_t>(r.bottom));
  }
}

// Pictures are 10 pixels smaller than their button, and at least 1: a side of 24 gives pictures of
// 14.
void TBarre_outils_kelm::Fixer_taille(std::int32_t cote) {
  const auto b = static_cast<WORD>(cote);
  // The pictures were painted for the rule's size; the bar scales them.
  const auto i = static_cast<WORD>(std::max(1, cote - 10));
  Envoyer_message(TB_SETBUTTONSIZE, 0, MAKELONG(b, b));
  Envoyer_message(TB_SETBITMAPSIZE, 0, MAKELONG(i, i));
  taille_bouton = cote;
}

void TBarre_outils_kelm::Ajuster(std::int32_t largeur_max, std::int32_t hauteur_max, std::int32_t plafond) {
  if (!handle || !Commandes || Commandes->nombre == 0) return;
  const std::int32_t regle = Hauteur_bouton_pixels();
  // A zero size marks the first call. The declared sizes must be saved now, because the end of
  // this method overwrites hauteur_barre and largeur_barre.
  if (taille_bouton == 0) {
    taille_bouton = regle;
    hauteur_declaree = hauteur_barre;
    largeur_declaree = largeur_barre;
  }
  // With a rule of 32, a plafond of 26 starts the search at 26, and one of 12 starts it at 20.
  std::int32_t cote = plafond > 0 ? std::max(taille_minimale, std::min(regle, plafond)) : regle;
  std::int32_t droite = 0, bas = 0;
  for (;; --cote) {
    // Each size has to be applied before it can be measured, since Etendue reads the control's
    // real layout. The search drops one pixel at a time and stops at taille_minimale even if the
    // bar still overflows.
    Fixer_taille(cote);
    Etendue(droite, bas);
    const bool loge = (largeur_max <= 0 || droite <= largeur_max) && (hauteur_max <= 0 || bas <= hauteur_max);
    if (loge || cote <= taille_minimale) break;
  }
  // A side the derived bar made larger than its buttons keeps that room.
  auto cote_barre = [&](std::int32_t declaree, std::int32_t nombre) {
    // With a rule of 24, two rows and buttons cut to 20, a declared 60 stays 60, while a declared
    // 48 shrinks to 40.
    return declaree > regle * nombre ? std::max(declaree, cote * nombre) : cote * nombre;
  };
  hauteur_barre = cote_barre(hauteur_declaree, lignes);
  largeur_barre = cote_barre(largeur_declaree, colonnes);
  SetWindowPos(handle, nullptr, 0, 0, droite, bas, SWP_NOMOVE | SWP_NOZORDER);
}

std::vector<std::int32_t> TBarre_outils_kelm::Colonnes_possibles() {
  std::vector<std::int32_t> liste{colonnes_declarees};
  if (colonnes_declarees <= 0 || !handle) return liste;
  // Counted from the control, as Boutons is already freed once the bar is built.
  const auto n = static_cast<std::int32_t>(Envoyer_message(TB_BUTTONCOUNT, 0, 0));
  std::int32_t boutons = 0;
  for (std::int32_t i = 0; i < n; ++i) {
    TBBUTTON t{};
    Envoyer_message(TB_GETBUTTON, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&t));
    if (!(t.fsStyle & TBSTYLE_SEP)) ++boutons;
  }
  for (std::int32_t rangees = 1; rangees <= boutons; ++rangees) {
    // Division rounded up, keeping only counts smaller than the last. Seven buttons declared in 7
    // columns give 7, 4, 3, 2, 1.
    const std::int32_t k = (boutons + rangees - 1) / rangees;
    if (k < liste.back()) liste.push_back(k);
  }
  return liste;
}

void TBarre_outils_kelm::Replier(std::int32_t colonnes_) {
  if (!handle || colonnes_ <= 0) return;
  const auto n = static_cast<std::int32_t>(Envoyer_message(TB_BUTTONCOUNT, 0, 0));
  std::vector<TBBUTTON> tableau(static_cast<std::size_t>(n));
  for (std::int32_t i = 0; i < n; ++i) {
    TBBUTTON& t = tableau[static_cast<std::size_t>(i)];
    Envoyer_message(TB_GETBUTTON, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&t));
    // Old row ends are cleared so they don't mix with the new ones; the other state bits, such as
    // enabled, survive the rebuild.
    t.fsState = static_cast<BYTE>(t.fsState & ~TBSTATE_WRAP);
  }
  auto separateur = [&](std::int32_t i) { return (tableau[static_cast<std::size_t>(i)].fsStyle & TBSTYLE_SEP) != 0; };
  auto couper_apres = [&](std::int32_t i) { tableau[static_cast<std::size_t>(i)].fsState |= TBSTATE_WRAP; };
  std::int32_t rangees = 1;
  if (colonnes_ == colonnes_declarees) {
    // As built: rows of that many items, separators counting.
    for (std::int32_t i = 0; i < n; ++i)
      if ((i + 1) % colonnes_ == 0) couper_apres(i);
    // Rounded up: 10 items in 4 columns make 3 rows.
    rangees = (n + colonnes_ - 1) / colonnes_;
  } else {
    // Rows of that many buttons; the separators after a row's last button
    // end that row, so no row starts with a gap.
    std::int32_t dans_rangee = 0;
    for (std::int32_t i = 0; i < n; ++i) {
      // Separators skip the increment, so only buttons fill a row. For two columns, button,
      // separator, button, separator, button breaks after the second separator and gives two rows.
      if (separateur(i) || ++dans_rangee < colonnes_) continue;
      std::int32_t fin = i;
      while (fin + 1 < n && separateur(fin + 1)) ++fin;
      // No break after the last item, which would count an empty row.
      if (fin + 1 < n) couper_apres(fin), ++rangees;
      dans_rangee = 0;
      i = fin;
    }
  }
  // Separators have no command to set their state by: the buttons go in
  // again.
  for (std::int32_t i = n - 1; i >= 0; --i) Envoyer_message(TB_DELETEBUTTON, static_cast<WPARAM>(i), 0);
  Envoyer_message(TB_ADDBUTTONS, static_cast<WPARAM>(n), reinterpret_cast<LPARAM>(tableau.data()));
  colonnes = colonnes_;
  lignes = std::max<std::int32_t>(1, rangees);
  std::int32_t droite = 0, bas = 0;
  Etendue(droite, bas);
  SetWindowPos(handle, nullptr, 0, 0, droite, bas, SWP_NOMOVE | SWP_NOZORDER);
}

void TBarre_outils_kelm::Activer_tous() {
  for (std::int32_t i = 1; i <= Commandes->nombre; ++i) Activer_bouton(Commandes->Valeur(i));
}

void TBarre_outils_kelm::Desactiver_tous() {
  for (std::int32_t i = 1; i <= Commandes->nombre; ++i) Desactiver_bouton(Commandes->Valeur(i));
}
