// The shared graphic tools and the screen settings.

#include "foundation/outils_graphiques.h"

#include "foundation/installation.h"
#include "foundation/textes.h"

#include <cmath>

// Null until the tools object is installed; the free functions at the end of the file have
// fallbacks for that time.
TOutils_graphiques* Outils_graphiques = nullptr;

namespace {

// Entries 21 to 30 are a grey scale from white to black in nine nearly equal steps (255, 228, 199
// and so on to 0). The order matters: settings and drawing code pick colours by index, such as 3,
// 7 and 9 for the buttons and 15 for the dotted pen.
constexpr COLORREF table_couleurs[nombre_couleurs] = {
    RGB(0, 0, 0),       RGB(0, 0, 128),     RGB(0, 128, 0),     RGB(0, 128, 128),   RGB(128, 0, 0),
    RGB(128, 0, 128),   RGB(128, 128, 0),   RGB(128, 128, 128), RGB(192, 192, 192), RGB(0, 0, 255),
    RGB(0, 255, 0),     RGB(0, 255, 255),   RGB(255, 0, 0),     RGB(255, 0, 255),   RGB(255, 255, 0),
    RGB(255, 255, 255), RGB(255, 128, 0),   RGB(192, 255, 0),   RGB(0, 255, 192),   RGB(0, 192, 255),
    RGB(255, 192, 0),   RGB(255, 255, 255), RGB(228, 228, 228), RGB(199, 199, 199), RGB(171, 171, 171),
    RGB(142, 142, 142), RGB(114, 114, 114), RGB(85, 85, 85),    RGB(57, 57, 57),    RGB(28, 28, 28),
    RGB(0, 0, 0)};

// The height is a line pitch: character height, external leading and 2 spare pixels, so 16 + 0
// gives 18. When the metrics cannot be read, both results keep the values the caller put there.
void Mesurer(HDC dc, std::int32_t& hauteur, std::int32_t& largeur) {
  TEXTMETRICA m{};
  if (!GetTextMetricsA(dc, &m)) return;
  hauteur = m.tmHeight + m.tmExternalLeading + 2;
  largeur = m.tmAveCharWidth;
}

}  // namespace

// Negative indices give black too, so no index reads outside the table.
COLORREF Couleur(std::int32_t i) { return (i >= 0 && i < nombre_couleurs) ? table_couleurs[i] : table_couleurs[0]; }

// ---------------------------------------------------------------- owners

TDC::TDC(HWND hwnd) : fenetre(hwnd) {
  // GetDC on a null window would return the context of the whole screen, hence the test.
  if (hwnd) dc = GetDC(hwnd);
}

TDC::~TDC() {
  if (dc) ReleaseDC(fenetre, dc);
}

TOutil_graphique::~TOutil_graphique() {
  // Windows does not delete a pen, brush or font still selected into a device context, so users
  // must select it out before its owner goes.
  if (handle) DeleteObject(handle);
}

TPlume::TPlume(int style, int largeur, COLORREF couleur) : TOutil_graphique(CreatePen(style, largeur, couleur)) {}

TPinceau::TPinceau(COLORREF couleur) : TOutil_graphique(CreateSolidBrush(couleur)) {}

// ---------------------------------------------------------------- settings

void TOutils_graphiques::Valeurs_par_defaut() {
  largeur_ecran = 320;
  fond = 64;
  couleur_bouton = 3;
  hauteur_bouton = 16;
  petit_curseur = true;
  loupe = 2;
  bip = true;
  isovaleurs = true;
}

// The current settings are passed as the defaults, so the values in the object before the call
// matter when keys are absent. The result is true in every case.
bool TOutils_graphiques::Lire_configuration() {
  const TFichier_ini ini(Fichier_ini_donnees());
  largeur_ecran = ini.Lire_entier("config", "largeur_ecran", largeur_ecran, 100, 700);
  fond = ini.Lire_entier("config", "fond", fond, 0, 255);
  // The default here is the word "cyan", not the current colour, so an absent key sets index 3. A
  // word matching none of the three prefixes leaves couleur_bouton unchanged.
  const std::string bouton = ini.Lire_texte("config", "bouton", "cyan");
  if (Commence_par(bouton, "GR")) couleur_bouton = 7;
  else if (Commence_par(bouton, "BL")) couleur_bouton = 9;
  else if (Commence_par(bouton, "CY")) couleur_bouton = 3;
  hauteur_bouton = ini.Lire_entier("config", "hauteur_bouton", hauteur_bouton, 11, 16);
  petit_curseur = ini.Lire_booleen("config", "petit_curseur", petit_curseur);
  loupe = ini.Lire_entier("config", "loupe", loupe, 2, 5);
  bip = ini.Lire_booleen("config", "bip", bip);
  isovaleurs = Commence_par(ini.Lire_texte("config", "isovaleurs", "couleur"), "coul");
  fond_dlg = Commence_par(ini.Lire_texte("config", "fond_dlg", "standard"), "stand");
  return true;
}

bool TOutils_graphiques::Ecrire_configuration() const {
  TFichier_ini ini(Fichier_ini_donnees());
  bool ok = ini.Ecrire_entier("config", "largeur_ecran", largeur_ecran);
  // The write stands to the left of &&, so it is carried out even after an earlier failure; ok
  // ends true only if every write succeeded.
  ok = ini.Ecrire_entier("config", "fond", fond) && ok;
  ok = ini.Ecrire_booleen("config", "petit_curseur", petit_curseur) && ok;
  // Any index other than 7 or 9 is saved as "cyan".
  ok = ini.Ecrire_texte("config", "bouton", couleur_bouton == 7 ? "gris" : couleur_bouton == 9 ? "bleu" : "cyan") && ok;
  ok = ini.Ecrire_entier("config", "hauteur_bouton", hauteur_bouton) && ok;
  ok = ini.Ecrire_booleen("config", "bip", bip) && ok;
  ok = ini.Ecrire_entier("config", "loupe", loupe) && ok;
  ok = ini.Ecrire_texte("config", "isovaleurs", isovaleurs ? "couleur" : "gris") && ok;
  ok = ini.Ecrire_texte("config", "fond_dlg", fond_dlg ? "standard" : "jaune") && ok;
  return ok;
}

// ---------------------------------------------------------------- tools

HPEN TOutils_graphiques::Ajouter_plume(int style, int largeur, COLORREF couleur) {
  auto* plume = new TPlume(style, largeur, couleur);
  const HPEN h = plume->Handle();
  if (!h) Message_erreur("plume");
  // The list owns the wrapper and deletes the pen with it; callers get only a borrowed handle. A
  // failed pen is reported and still listed, and its null handle is skipped on destruction.
  outils.Ajouter(plume);
  return h;
}

HBRUSH TOutils_graphiques::Ajouter_pinceau(COLORREF couleur) {
  auto* pinceau = new TPinceau(couleur);
  const HBRUSH h = pinceau->Handle();
  if (!h) Message_erreur("pinceau");
  outils.Ajouter(pinceau);
  return h;
}

// Meant to run once per object: a second run would add a second set to outils while the first
// stays there. A full run adds 97 tools: two brushes, the symbol font, the dotted pen and three
// for each of the 31 colours.
bool TOutils_graphiques::Creer_outils() {
  if (!Lire_configuration()) return false;
  hauteur_utile = GetSystemMetrics(SM_CYMAXIMIZED) - GetSystemMetrics(SM_CYFRAME);
  largeur_pixels = GetSystemMetrics(SM_CXSCREEN);
  grand_ecran = largeur_pixels > 1300;
  facteur_aspect = 1.0;
  // Pixels per configured screen unit: 1920 pixels over 320 units give 6.0. The cast keeps the
  // fraction, since 1366 over 320 is about 4.27 and integer division would give 4.
  facteur_ecran = static_cast<double>(largeur_pixels) / largeur_ecran;

  pinceau_fond = Ajouter_pinceau(fond == 256 ? RGB(255, 255, 255) : RGB(0, 0, fond));
  pinceau_dialogue = Ajouter_pinceau(RGB(255, 255, 192));

  if (HDC dc = GetDC(nullptr)) {
    // Measured before any SelectObject, while the context still holds its default system font.
    Mesurer(dc, hauteur_caractere_systeme, largeur_caractere_systeme);
    // The interface font starts with the system font's sizes, which stand if the font is
    // unavailable or cannot be measured.
    hauteur_caractere_interface = hauteur_caractere_systeme;
    largeur_caractere_interface = largeur_caractere_systeme;
    HGDIOBJ ancienne = nullptr;
    if (HGDIOBJ interface = GetStockObject(DEFAULT_GUI_FONT)) {
      ancienne = SelectObject(dc, interface);
      Mesurer(dc, hauteur_caractere_interface, largeur_caractere_interface);
    }
    fonte_variable = static_cast<HFONT>(GetStockObject(ANSI_VAR_FONT));
    if (fonte_variable) {
      HGDIOBJ avant = SelectObject(dc, fonte_variable);
      // Keeps the font the context had at first: if the interface font was selected above,
      // ancienne already holds it and avant is only the interface font.
      if (!ancienne) ancienne = avant;
      Mesurer(dc, hauteur_caractere_variable, largeur_caractere_variable);
    }
    // The first font goes back before the context is released.
    if (ancienne) SelectObject(dc, ancienne);
    ReleaseDC(nullptr, dc);
  }

  // Taking off 2 removes the spare pixels added by Mesurer, so the symbols match the system font's
  // own line height.
  HFONT symbole = CreateFontA(hauteur_caractere_systeme - 2, largeur_caractere_systeme, 0, 0, FW_NORMAL, FALSE, FALSE,
                              FALSE, SYMBOL_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, PROOF_QUALITY,
                              VARIABLE_PITCH | FF_ROMAN, "Symbol");
  if (symbole) {
    fonte_symbole = symbole;
    // This font was created here and must be deleted, so it goes into outils; fonte_variable is a
    // stock object and stays out.
    outils.Ajouter(new TFonte(symbole));
  }

  plume_pointillee = Ajouter_plume(PS_DOT, 1, Couleur(15));
  for (int i = 0; i < nombre_couleurs; ++i) {
    plumes[i] = Ajouter_plume(PS_SOLID, 1, Couleur(i));
    plumes_epaisses[i] = Ajouter_plume(PS_SOLID, 2, Couleur(i));
    pinceaux[i] = Ajouter_pinceau(Couleur(i));
  }

  if (Installation && Installation->bibliotheque_ressources) {
    curseur_saisir = LoadCursorA(Installation->bibliotheque_ressources, "saisir");
  }
  return true;
}

double Facteur_ecran() { return Outils_graphiques ? Outils_graphiques->facteur_ecran : 1.0; }

std::int32_t Hauteur_bouton_pixels() {
  if (!Outils_graphiques) return 16;
  return static_cast<std::int32_t>(
      std::nearbyint(Outils_graphiques->facteur_ecran * Outils_graphiques->hauteur_bouton));
}

std::int32_t Hauteur_barre_pixels() { return Hauteur_bouton_pixels() + 4; }

std::int32_t Hauteur_caractere() { return Outils_graphiques ? Outils_graphiques->hauteur_caractere_systeme : 16; }

std::int32_t Largeur_caractere() { return Outils_graphiques ? Outils_graphiques->largeur_caractere_systeme : 8; }

void Bip() {
  // Before the tools exist there is no setting to consult, and the beep sounds.
  if (!Outils_graphiques || Outils_graphiques->bip) MessageBeep(MB_OK);
}
