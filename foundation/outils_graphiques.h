/*
 * Gathers the screen settings and the GDI objects drawn with, and scales sizes given in screen
 * units to pixels. Constructing TOutils_graphiques only sets default settings; Creer_outils then
 * reads the configuration, measures the screen and fonts, and fills the handles. Each created pen,
 * brush or font is wrapped in a TOutil_graphique kept in outils, while the public handles are
 * plain copies for drawing. The free functions go through the global Outils_graphiques and fall
 * back to fixed values while it is null.
 */
#pragma once
// The shared graphic tools: the 31-colour table, the pens and brushes of every
// colour, the fonts and the "saisir" cursor created once at start-up, with the
// user's screen settings from the data ini file; and the small owners of one
// device context or one graphic object.

#include "foundation/listes.h"

#include "windows.h"

#include <cstdint>

// Sizes the colour table and the three per-colour arrays, which share the same index.
constexpr int nombre_couleurs = 31;

// Colour of index i of the table; black above 30.
COLORREF Couleur(std::int32_t i);

// Holds the context from construction to destruction. Copying is barred because two copies would
// release the same context twice.
class TDC : public Classkelm {
 public:
  // Kept because ReleaseDC needs the window the context was obtained from.
  HWND fenetre = nullptr;
  HDC dc = nullptr;

  explicit TDC(HWND hwnd);
  ~TDC() override;
  TDC(const TDC&) = delete;
  TDC& operator=(const TDC&) = delete;
};

class TOutil_graphique : public Classkelm {
 public:
  // Takes ownership of the object, which must therefore not be deleted elsewhere.
  explicit TOutil_graphique(HGDIOBJ objet = nullptr) : handle(objet) {}
  ~TOutil_graphique() override;
  TOutil_graphique(const TOutil_graphique&) = delete;
  TOutil_graphique& operator=(const TOutil_graphique&) = delete;
  HGDIOBJ Objet() const { return handle; }

 protected:
  HGDIOBJ handle;
};

class TPlume : public TOutil_graphique {
 public:
  TPlume(int style, int largeur, COLORREF couleur);
  HPEN Handle() const { return static_cast<HPEN>(handle); }
};

class TPinceau : public TOutil_graphique {
 public:
  explicit TPinceau(COLORREF couleur);
  HBRUSH Handle() const { return static_cast<HBRUSH>(handle); }
};

class TFonte : public TOutil_graphique {
 public:
  // Unlike the pen and brush classes, this wraps a font that already exists and owns it from then
  // on.
  explicit TFonte(HFONT fonte) : TOutil_graphique(fonte) {}
  HFONT Handle() const { return static_cast<HFONT>(handle); }
};

class TOutils_graphiques : public Classkelm {
 public:
  // Width of the screen in the program's own units, not pixels; facteur_ecran is largeur_pixels
  // divided by it.
  std::int32_t largeur_ecran = 320;
  std::int32_t largeur_pixels = 0;
  std::int32_t hauteur_utile = 0;
  std::int32_t hauteur_caractere_systeme = 0;
  std::int32_t largeur_caractere_systeme = 0;
  std::int32_t hauteur_caractere_interface = 0;
  std::int32_t largeur_caractere_interface = 0;
  std::int32_t largeur_caractere_variable = 0;
  std::int32_t hauteur_caractere_variable = 0;
  std::int32_t loupe = 2;
  std::int32_t hauteur_bouton = 16;
  // An index into the colour table, whereas fond is the blue component of the background colour.
  std::int32_t couleur_bouton = 3;
  std::int32_t fond = 64;
  double facteur_ecran = 1;
  double facteur_aspect = 1;
  HBRUSH pinceau_fond = nullptr;
  bool grand_ecran = false;
  // Owner of the created tools. The pen and brush handles below, and fonte_symbole, become invalid
  // when this list is cleared or destroyed.
  TObjets outils{40, TObjets::maximum_absolu, 10};
  HPEN plumes[nombre_couleurs] = {};
  HPEN plumes_epaisses[nombre_couleurs] = {};
  HBRUSH pinceaux[nombre_couleurs] = {};
  HPEN plume_pointillee = nullptr;
  HCURSOR curseur_saisir = nullptr;
  HBRUSH pinceau_dialogue = nullptr;
  HFONT fonte_variable = nullptr;
  HFONT fonte_symbole = nullptr;
  bool petit_curseur = true;
  bool bip = true;
  bool isovaleurs = true;
  bool fond_dlg = true;

  // No handle exists yet after this; they stay null until Creer_outils.
  TOutils_graphiques() { Valeurs_par_defaut(); }

  void Valeurs_par_defaut();
  bool Lire_configuration();
  bool Ecrire_configuration() const;
  bool Creer_outils();

 private:
  HPEN Ajouter_plume(int style, int largeur, COLORREF couleur);
  HBRUSH Ajouter_pinceau(COLORREF couleur);
};

extern TOutils_graphiques* Outils_graphiques;

double Facteur_ecran();
std::int32_t Hauteur_bouton_pixels();
std::int32_t Hauteur_barre_pixels();
std::int32_t Hauteur_caractere();
std::int32_t Largeur_caractere();
inline std::int32_t Taille_icone() { return 15; }
void Bip();
