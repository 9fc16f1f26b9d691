// The test driver: pumps the message loop until the program is idle, finds
// windows, feeds mouse and key input through Qt's input path, and saves what a
// window shows. Used by the tests of every library and by the script runner;
// it includes no Qt header.
#pragma once

#include "win_user.h"

#include <functional>
#include <string>
#include <vector>

namespace kelm_plateforme::pilote {

struct Etat_pompe {
  bool repos = false;  // nothing left to do
  bool quitte = false;  // WM_QUIT was taken
  int code = 0;  // its code
};

// Dispatches messages and Qt events until nothing waits (at most tours_max
// messages). WM_QUIT stops the pump and is reported, not dispatched.
Etat_pompe Pomper_jusqu_au_repos(int tours_max = 10000);

// Pumps, waking at least every few milliseconds, until condition holds or
// tours_max rounds have passed; true when it holds. For timers and other
// processes, never as a sleep that decides a result.
bool Pomper_jusqu_a(const std::function<bool()>& condition, int tours_max = 500);

// Windows of this process: by class (case ignored) and, when given, title;
// among the children of parent when given, else the top-level windows.
HWND Chercher_fenetre(const char* classe, const char* titre = nullptr, HWND parent = nullptr);
std::vector<HWND> Fenetres_de_classe(const char* classe);
HWND Chercher_controle(HWND parent, int identifiant);
// The texts of parent's children of one class (case ignored; every class
// when null), in their order.
std::vector<std::string> Textes_enfants(HWND parent, const char* classe = nullptr);
// The active window, or else the first visible top-level window.
HWND Fenetre_principale();

// Posts WM_COMMAND with the command number, as a menu choice does.
bool Commande(HWND fenetre, int numero);

// Mouse input at client coordinates of fenetre; bouton is VK_LBUTTON,
// VK_RBUTTON or VK_MBUTTON; touches holds MK_SHIFT and MK_CONTROL.
bool Deplacer_souris(HWND fenetre, int x, int y, UINT touches = 0);
bool Appuyer_bouton(HWND fenetre, int x, int y, int bouton = VK_LBUTTON, UINT touches = 0);
bool Relacher_bouton(HWND fenetre, int x, int y, int bouton = VK_LBUTTON, UINT touches = 0);
bool Cliquer(HWND fenetre, int x, int y, int bouton = VK_LBUTTON, UINT touches = 0);
bool Double_cliquer(HWND fenetre, int x, int y);

// Keys go to the window with the focus (or the active window). The key
// text follows the US layout.
bool Taper_touche(int touche, bool majuscule = false, bool controle = false, bool alt = false);
bool Taper_texte(const std::string& texte_cp1252);

// The window as Qt shows it (children and menu bar included), and the
// window's own retained client image.
bool Enregistrer_image(HWND fenetre, const std::string& chemin_png);
bool Enregistrer_image_client(HWND fenetre, const std::string& chemin_png);
// A pixel of the retained client image; CLR_INVALID (0xFFFFFFFF) outside it.
COLORREF Pixel(HWND fenetre, int x, int y);

// A PNG file read back, for tests that look at saved pictures: its pixels
// row by row as RGB() values; empty when the file cannot be read.
struct Image_png {
  int largeur = 0, hauteur = 0;
  std::vector<COLORREF> pixels;
  bool Vide() const { return largeur <= 0 || hauteur <= 0; }
  bool Contient(int x, int y) const { return x >= 0 && y >= 0 && x < largeur && y < hauteur; }
  COLORREF Pixel(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(largeur) + static_cast<std::size_t>(x)];
  }
  // The rightmost column holding a pixel of another colour than the bottom
  // right corner's (the background), or -1: how far a window's texts reach.
  int Derniere_colonne_dessinee() const {
    if (Vide()) return -1;
    const COLORREF fond = Pixel(largeur - 1, hauteur - 1);
    int droite = -1;
    for (int y = 0; y < hauteur; ++y)
      for (int x = droite + 1; x < largeur; ++x)
        if (Pixel(x, y) != fond) droite = x;
    return droite;
  }
};
Image_png Lire_image_png(const std::string& chemin_png);

}  // namespace kelm_plateforme::pilote
