/*
 * Gives the built-in control classes one registration and one base of behaviour. A class pairs a
 * window procedure with a factory that builds its Qt widget; in the edit, scroll bar and track
 * bar, the factory attaches a Donnees_controle first and ends with Preparer_widget, and the
 * procedure offers a message to Messages_communs before its own switch. That data hangs on the
 * window's Fenetre until WM_NCDESTROY frees it. Questions and notifications to the parent are
 * synchronous SendMessageA calls, so the parent's handler runs before they return.
 */
#include "controls/controles_internes.h"

#include "application_qt.h"
#include "gdi/dc_surface.h"
#include "gdi/gdi_interne.h"
#include "gdi/texte.h"
#include "kernel/modules.h"
#include "win_gdi.h"

#include <QEvent>
#include <QImage>

#include <cstring>

namespace kelm_plateforme {

namespace {

// Tells the window table when Qt gives a control the focus (a click), so
// WM_KILLFOCUS and WM_SETFOCUS follow as on Windows.
class Suivi_focus : public QObject {
 public:
  // The widget is the filter's Qt parent and deletes it. Only the handle is kept, and it is looked
  // up again at each event.
  Suivi_focus(QObject* parent, HWND fenetre) : QObject(parent), fenetre_(fenetre) {}
  bool eventFilter(QObject*, QEvent* e) override {
    // The GetFocus test ends the loop: when the table already holds this window as the focus, the
    // Qt event announces nothing new and Changer_focus is not called again.
    if (e->type() == QEvent::FocusIn && Focus_qt_suivi(e) && Trouver_fenetre(fenetre_) && GetFocus() != fenetre_)
      Changer_focus(fenetre_);
    return false;
  }

 private:
  HWND fenetre_;
};

void Enregistrer(const char* nom, WNDPROC procedure, Fabrique_widget fabrique) {
  // A name already in the table keeps its first procedure and factory.
  if (Trouver_classe(nom)) return;
  Classe_fenetre c;
  c.nom = nom;
  c.style = CS_DBLCLKS | CS_GLOBALCLASS;
  c.procedure = procedure;
  c.fabrique = std::move(fabrique);
  c.curseur = LoadCursorA(nullptr, IDC_ARROW);
  Enregistrer_classe_integree(c);
}

}  // namespace

void Enregistrer_classes_controles() {
  static bool fait = false;
  if (fait) return;
  // Set before the registrations because the class lookup calls this function for an unknown name,
  // and Enregistrer starts with a lookup: set afterwards, the first name would recurse without
  // end.
  fait = true;
  Assurer_application_qt();
  Enregistrer("Button", Procedure_bouton, Fabriquer_bouton);
  Enregistrer("Edit", Procedure_saisie, Fabriquer_saisie);
  Enregistrer("Static", Procedure_statique, Fabriquer_statique);
  Enregistrer("ListBox", Procedure_liste, Fabriquer_liste);
  Enregistrer("ScrollBar", Procedure_defilement, Fabriquer_defilement);
  Enregistrer(STATUSCLASSNAMEA, Procedure_barre_etat, Fabriquer_barre_etat);
  Enregistrer(TOOLBARCLASSNAMEA, Procedure_barre_outils, Fabriquer_barre_outils);
  Enregistrer(TRACKBAR_CLASSA, Procedure_glissiere, Fabriquer_glissiere);
  Enregistrer(UPDOWN_CLASSA, Procedure_compteur, Fabriquer_compteur);
  Enregistrer_classe_dialogue();
}

// Owns donnees from the call on, even when the window is unknown and the data is deleted at once.
// Earlier data is freed first, so a pointer got from Donnees before this call is no longer valid.
void Attacher_donnees(HWND fenetre, Donnees_controle* donnees) {
  Fenetre* f = Trouver_fenetre(fenetre);
  if (f == nullptr) {
    delete donnees;
    return;
  }
  Liberer_donnees(fenetre);
  f->donnees_controle = donnees;
}

void Liberer_donnees(HWND fenetre) {
  // The lookup that also accepts destroyed windows is needed here, since the release can come
  // while the window is being torn down.
  Fenetre* f = Trouver_fenetre_meme_detruite(fenetre);
  if (f == nullptr || f->donnees_controle == nullptr) return;
  delete static_cast<Donnees_controle*>(f->donnees_controle);
  // Cleared so that a second release does nothing and Donnees returns null from now on.
  f->donnees_controle = nullptr;
}

int Identifiant(HWND controle) {
  Fenetre* f = Trouver_fenetre(controle);
  return f ? static_cast<int>(f->identifiant) : 0;
}

DWORD Style(HWND controle) {
  Fenetre* f = Trouver_fenetre(controle);
  return f ? f->style : 0;
}

// The identifier is cut to 16 bits to share the WPARAM with the code: 1001 (0x03E9) with EN_CHANGE
// (0x0300) gives 0x030003E9. A control without a parent tells nobody.
void Notifier(HWND controle, WORD code) {
  Fenetre* f = Trouver_fenetre(controle);
  if (f == nullptr || f->parent == nullptr) return;
  SendMessageA(f->parent, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(f->identifiant), code),
               reinterpret_cast<LPARAM>(controle));
}

// A handle that is not a font falls back like 0 does; a plain QFont is the last resort if the
// stock font is not found either.
QFont Police_qt(HFONT fonte) {
  Fonte_gdi* f = Objet_de_type<Fonte_gdi>(fonte, Type_objet::fonte);
  if (f == nullptr) f = Objet_de_type<Fonte_gdi>(GetStockObject(DEFAULT_GUI_FONT), Type_objet::fonte);
  return f ? Police_de(f) : QFont();
}

// Writes resultat only for a handled message. Since WM_NCDESTROY frees the data in here, a
// procedure must fetch its Donnees after this call, not before.
bool Messages_communs(HWND fenetre, UINT message, WPARAM wparam, LPARAM lparam, LRESULT* resultat) {
  switch (message) {
    case WM_SETFONT: {
      // The handle itself is kept because WM_GETFONT must return the same one; the control does
      // not own it.
      if (auto* d = Donnees<Donnees_controle>(fenetre)) d->fonte = reinterpret_cast<HFONT>(wparam);
      if (QWidget* w = Widget_de(fenetre)) {
        w->setFont(Police_qt(reinterpret_cast<HFONT>(wparam)));
        if (LOWORD(lparam)) w->update();
      }
      *resultat = 0;
      return true;
    }
    case WM_GETFONT: {
      auto* d = Donnees<Donnees_controle>(fenetre);
      *resultat = d ? reinterpret_cast<LRESULT>(d->fonte) : 0;
      return true;
    }
    case WM_ENABLE:
      // The control's own widget, never a top-level frame: Qt would disable
      // the windows that frame owns.
      if (QWidget* w = Zone_client_de(fenetre)) w->setEnabled(wparam != 0);
      *resultat = 0;
      return true;
    case WM_NCDESTROY:
      Liberer_donnees(fenetre);
      *resultat = DefWindowProcA(fenetre, message, wparam, lparam);
      return true;
    default: return false;
  }
}

void Preparer_widget(QWidget* widget, HWND fenetre, bool prend_le_focus) {
  widget->setFocusPolicy(prend_le_focus ? Qt::ClickFocus : Qt::NoFocus);
  widget->setFont(Police_qt(nullptr));
  Router_touches_par_procedure(widget, fenetre);
  widget->installEventFilter(new Suivi_focus(widget, fenetre));
}

// The parent needs a DC only to set attributes in, so a one-pixel image is enough. Without a
// parent or a DC the defaults stand: black text and no background.
Couleurs_controle Demander_couleurs(HWND controle, UINT message) {
  Couleurs_controle c;
  Fenetre* f = Trouver_fenetre(controle);
  if (f == nullptr || f->parent == nullptr) return c;
  QImage image(1, 1, QImage::Format_RGB32);
  HDC dc = Creer_dc_sur_image(&image, nullptr, controle);
  if (dc == nullptr) return c;
  // Set beforehand, so a parent that chooses no text colour yields the system's.
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  const auto pinceau = reinterpret_cast<HBRUSH>(
      SendMessageA(f->parent, message, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(controle)));
  const COLORREF texte = GetTextColor(dc);
  c.texte = QColor(GetRValue(texte), GetGValue(texte), GetBValue(texte));
  c.transparent = GetBkMode(dc) == TRANSPARENT;
  // A null or hollow brush leaves fond_defini false. The brush is only read, as it stays the
  // parent's.
  if (Pinceau_gdi* p = pinceau ? Pinceau_de(pinceau) : nullptr; p && p->style != BS_NULL) {
    c.fond_defini = true;
    c.fond = QColor(GetRValue(p->couleur), GetGValue(p->couleur), GetBValue(p->couleur));
  }
  Liberer_dc_sur_image(dc);
  return c;
}

// Cuts the text to leave room for the final zero: "Bonjour" with taille 4 writes "Bon" and returns
// 3. A taille of 0 must leave early, because taille - 1 would wrap to a huge count.
LRESULT Copier_texte(const std::string& texte, WPARAM taille, LPARAM tampon) {
  if (tampon == 0 || taille == 0) return 0;
  const std::size_t n = std::min(texte.size(), static_cast<std::size_t>(taille) - 1);
  std::memcpy(reinterpret_cast<char*>(tampon), texte.data(), n);
  reinterpret_cast<char*>(tampon)[n] = '\0';
  return static_cast<LRESULT>(n);
}

}  // namespace kelm_plateforme

void WINAPI InitCommonControls() { kelm_plateforme::Enregistrer_classes_controles(); }

BOOL WINAPI InitCommonControlsEx(const INITCOMMONCONTROLSEX* init) {
  // Only the structure size is checked; whatever classes the caller asks for, all are registered.
  if (init == nullptr || init->dwSize != sizeof(INITCOMMONCONTROLSEX)) return FALSE;
  kelm_plateforme::Enregistrer_classes_controles();
  return TRUE;
}

namespace {

// The system finds InitCommonControlsEx through GetProcAddress before it calls
// anything of the controls; it also names InitCommonControls, so this file is
// always linked and this runs at start-up.
const bool entree_enregistree = [] {
  kelm_plateforme::Enregistrer_procedure("comctl32.dll", "InitCommonControlsEx", &InitCommonControlsEx);
  return true;
}();

}  // namespace
