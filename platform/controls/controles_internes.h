// What the built-in control classes share: their registration with the window
// table, the per-window data their procedures keep, the font given by
// WM_SETFONT, and the notifications they send their parent.
#pragma once

#include "user/fenetres_internes.h"
#include "win_controls.h"
#include "win_dialogs.h"

#include <QFont>
#include <QWidget>

#include <memory>
#include <string>

namespace kelm_plateforme {

// Registers BUTTON, EDIT, STATIC, LISTBOX, SCROLLBAR, the common controls and
// the dialog class, once; the class lookup calls it for a name it does not
// know, so these classes exist from the first call as on Windows.
void Enregistrer_classes_controles();

struct Donnees_controle {
  virtual ~Donnees_controle() = default;
  HFONT fonte = nullptr;
};

// The data of a control window, made by its class at creation.
template <class T>
T* Donnees(HWND fenetre) {
  Fenetre* f = Trouver_fenetre(fenetre);
  if (f == nullptr || f->donnees_controle == nullptr) return nullptr;
  return dynamic_cast<T*>(static_cast<Donnees_controle*>(f->donnees_controle));
}
void Attacher_donnees(HWND fenetre, Donnees_controle* donnees);  // takes ownership
void Liberer_donnees(HWND fenetre);

template <class W>
W* Widget_controle(HWND fenetre) {
  return qobject_cast<W*>(Widget_de(fenetre));
}

// WM_COMMAND to the parent with the control's identifier and the code.
void Notifier(HWND controle, WORD code);
int Identifiant(HWND controle);
DWORD Style(HWND controle);

// The messages every control answers alike (WM_SETFONT, WM_GETFONT,
// WM_ENABLE, WM_NCDESTROY); true when handled.
bool Messages_communs(HWND fenetre, UINT message, WPARAM wparam, LPARAM lparam, LRESULT* resultat);

// The Qt font of a GDI font, or the default GUI font for 0.
QFont Police_qt(HFONT fonte);

// Prepares a control's widget: no Qt focus by tab (the dialog manager moves
// it), keys through the window procedure, focus changes told to the table.
void Preparer_widget(QWidget* widget, HWND fenetre, bool prend_le_focus);

// A colour asked of the parent with WM_CTLCOLORxxx: the brush's colour and the
// text colour and background mode the parent set in the DC.
struct Couleurs_controle {
  bool fond_defini = false;
  QColor fond;
  QColor texte = Qt::black;
  bool transparent = false;
};
Couleurs_controle Demander_couleurs(HWND controle, UINT message);

// CP1252 text of a message's LPARAM string.
inline std::string Texte_de(LPARAM lparam) {
  return lparam ? std::string(reinterpret_cast<const char*>(lparam)) : std::string();
}
// Copies a text into a WM_GETTEXT-style buffer of taille bytes; the length copied.
LRESULT Copier_texte(const std::string& texte, WPARAM taille, LPARAM tampon);

// Class procedures, for the dialog part and the tests.
LRESULT CALLBACK Procedure_bouton(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK Procedure_saisie(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK Procedure_statique(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK Procedure_liste(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK Procedure_defilement(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK Procedure_barre_etat(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK Procedure_barre_outils(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK Procedure_glissiere(HWND, UINT, WPARAM, LPARAM);
LRESULT CALLBACK Procedure_compteur(HWND, UINT, WPARAM, LPARAM);

QWidget* Fabriquer_bouton(HWND, QWidget*);
QWidget* Fabriquer_saisie(HWND, QWidget*);
QWidget* Fabriquer_statique(HWND, QWidget*);
QWidget* Fabriquer_liste(HWND, QWidget*);
QWidget* Fabriquer_defilement(HWND, QWidget*);
QWidget* Fabriquer_barre_etat(HWND, QWidget*);
QWidget* Fabriquer_barre_outils(HWND, QWidget*);
QWidget* Fabriquer_glissiere(HWND, QWidget*);
QWidget* Fabriquer_compteur(HWND, QWidget*);

// The dialog class (#32770) is registered by the dialog part.
void Enregistrer_classe_dialogue();

}  // namespace kelm_plateforme
