// The window table: classes, creation and destruction, window longs, texts,
// parents and the search for windows.
#include "user/fenetres_internes.h"
#include "kernel/tas.h"
#include "user/widgets_fenetres.h"

#include "application_qt.h"
#include "controls/controles_internes.h"
#include "kernel/pages_de_codes.h"
#include "menus/menus_internes.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cstring>

namespace kelm_plateforme {

namespace {

// Owns the windows and their classes and carries them from creation to release. Creation puts the
// record in the table before any procedure runs, builds the Qt widgets, then sends the creation
// messages; destruction sends its messages, marks the record destroyed and lets it go later. Since
// a procedure may destroy its own window, the code holds a Garde_fenetre around calls, and the
// record leaves the table only once it is marked and its last guard has ended. Trouver_fenetre
// hides marked records, so elsewhere a handle should be looked up again after messages have been
// sent.
std::map<uintptr_t, std::unique_ptr<Fenetre>> table;
// Shared ownership lets a window keep its class object even after the class has left this list.
std::vector<std::shared_ptr<Classe_fenetre>> classes;
// Goes up by 4 for each window and is not wound back, so the handle of a destroyed window does not
// come to mean a newer one. As the map is sorted by handle, walking it gives creation order.
uintptr_t prochain_handle = 0x10004;
int profondeur = 0;
int fenetres_en_cascade = 0;
std::function<void(HWND, HMENU)> attache_menu;

uintptr_t Cle(HWND h) { return reinterpret_cast<uintptr_t>(h); }

// Folds ASCII letters only: "Edit" equals "EDIT", while bytes above 'z', such as accented letters,
// must match exactly.
bool Egal_sans_casse(const std::string& a, const char* b) {
  const size_t n = std::strlen(b);
  if (a.size() != n) return false;
  for (size_t i = 0; i < n; ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
    if (x >= 'a' && x <= 'z') x = static_cast<unsigned char>(x - 32);
    if (y >= 'a' && y <= 'z') y = static_cast<unsigned char>(y - 32);
    if (x != y) return false;
  }
  return true;
}

// A name may also be an atom carried in the pointer's low word, which must not be read as a
// string. Atom 0x8002 stands for the dialog class "#32770".
std::shared_ptr<Classe_fenetre> Classe_enregistree(LPCSTR nom) {
  if (!nom) return nullptr;
  if (IS_INTRESOURCE(nom)) {
    const ATOM atome = static_cast<ATOM>(reinterpret_cast<uintptr_t>(nom));
    if (atome == 0x8002) return Classe_enregistree("#32770");
    for (auto& c : classes)
      if (c->atome == atome) return c;
    return nullptr;
  }
  for (auto& c : classes)
    if (Egal_sans_casse(c->nom, nom)) return c;
  return nullptr;
}

ATOM Ajouter_classe(std::shared_ptr<Classe_fenetre> c) {
  // Refuses a class without procedure or name, and a name already taken in any letter case; the
  // first registration stays.
  if (!c->procedure || c->nom.empty() || Classe_enregistree(c->nom.c_str())) return 0;
  c->atome = static_cast<ATOM>(0xC000 + classes.size());
  classes.push_back(c);
  return c->atome;
}

QPoint Position_par_defaut() {
  // Each new window steps 26 pixels down and right, and every eighth goes back to the start: 20,
  // 46, 72 up to 202, then 20 again.
  const int pas = 26 * (fenetres_en_cascade++ % 8);
  return QPoint(20 + pas, 20 + pas);
}

QSize Taille_par_defaut() {
  // The screen can only be queried once the Qt application exists.
  Assurer_application_qt();
  const QRect ecran = QGuiApplication::primaryScreen()->availableGeometry();
  // Three quarters of the usable screen: 1920 by 1080 gives 1440 by 810.
  return QSize(ecran.width() * 3 / 4, ecran.height() * 3 / 4);
}

// First pass of destruction: WM_DESTROY goes from the parent down, so a parent can still reach its
// children while it handles it.
void Envoyer_destruction(Fenetre* f) {
  Garde_fenetre g(f);
  Appeler_procedure(f, WM_DESTROY, 0, 0);
  // Walks a copy, because handlers may create or destroy children, and looks each one up again for
  // the same reason.
  const std::vector<HWND> enfants = f->enfants;
  for (HWND e : enfants)
    if (Fenetre* fe = Trouver_fenetre(e)) {
      // Marked before its handler runs, so a DestroyWindow on this child from inside returns FALSE
      // instead of starting a second teardown.
      fe->en_destruction = true;
      Envoyer_destruction(fe);
    }
}

// Second pass: WM_NCDESTROY goes from the children up, so it is the last message a window gets,
// after its whole subtree has ended.
void Envoyer_fin(Fenetre* f) {
  Garde_fenetre g(f);
  // The copy is needed: each child erases itself from the real list during the loop.
  const std::vector<HWND> enfants = f->enfants;
  for (HWND e : enfants)
    if (Fenetre* fe = Trouver_fenetre(e)) Envoyer_fin(fe);
  Appeler_procedure(f, WM_NCDESTROY, 0, 0);
  // Its bar and system menu die with it, before any other menu call sees them.
  Oublier_menus_de_fenetre(f->hwnd);
  // Timers and queued messages are dropped after WM_NCDESTROY, which also catches those that its
  // handler has just added.
  Oublier_minuteries_de(f->hwnd);
  Supprimer_messages_de(f->hwnd);
  // Set only now, as the handlers above still need the handle to work; from here on lookups and
  // procedure calls refuse the window.
  f->detruite = true;
  if (Fenetre* p = Trouver_fenetre_meme_detruite(f->parent)) {
    auto& v = p->enfants;
    v.erase(std::remove(v.begin(), v.end(), f->hwnd), v.end());
  }
  if (f->cadre) {
    f->cadre->hide();
    // Destruction may have been started from one of this widget's own events, so Qt must delete it
    // later and not here.
    f->cadre->deleteLater();
  }
}

}  // namespace

QString Qt_de_cp1252(const std::string& texte) { return QString::fromStdString(Utf8_de_cp1252(texte)); }
std::string Cp1252_de_qt(const QString& texte) { return Cp1252_de_utf8(texte.toStdString()); }

// Size inside the frame, with its origin at 0,0. A width of 800 with margins of 4 on both sides
// gives 792; a window smaller than its margins gives 0 and not a negative size.
QRect Fenetre::Rect_client_local() const {
  if (minimisee) return QRect(0, 0, 0, 0);
  const int l = std::max(0, rect.width() - marges.left() - marges.right());
  const int h = std::max(0, rect.height() - marges.top() - marges.bottom());
  return QRect(0, 0, l, h);
}

Fenetre* Trouver_fenetre(HWND h) {
  auto it = table.find(Cle(h));
  if (it == table.end() || it->second->detruite) return nullptr;
  return it->second.get();
}

// For teardown and geometry, which still need a parent that is marked destroyed but held by a
// guard.
Fenetre* Trouver_fenetre_meme_detruite(HWND h) {
  auto it = table.find(Cle(h));
  return it == table.end() ? nullptr : it->second.get();
}

std::vector<HWND> Toutes_les_fenetres() {
  std::vector<HWND> v;
  for (auto& [cle, f] : table)
    if (!f->detruite) v.push_back(f->hwnd);
  return v;
}

// Climbs from the widget through its Qt parents to the nearest one that belongs to a live window,
// so a widget inside a control finds that control.
HWND Fenetre_du_widget(const QWidget* w) {
  for (; w; w = w->parentWidget()) {
    for (auto& [cle, f] : table)
      if (!f->detruite && (f->cadre == w || f->zone_client == w)) return f->hwnd;
  }
  return nullptr;
}

QWidget* Widget_de(HWND h) {
  Fenetre* f = Trouver_fenetre(h);
  return f ? f->cadre.data() : nullptr;
}

QWidget* Zone_client_de(HWND h) {
  Fenetre* f = Trouver_fenetre(h);
  return f ? f->zone_client.data() : nullptr;
}

bool Meme_nom_de_classe(const std::string& a, const std::string& b) { return Egal_sans_casse(a, b.c_str()); }

std::shared_ptr<Classe_fenetre> Trouver_classe(LPCSTR nom) {
  // Classes already known win over the built-in ones, which are registered only when a name is
  // missing; the second lookup then decides.
  if (auto c = Classe_enregistree(nom)) return c;
  // The built-in classes exist from the start on Windows: an EDIT made with
  // CreateWindowExA needs no InitCommonControls first.
  Enregistrer_classes_controles();
  return Classe_enregistree(nom);
}

ATOM Enregistrer_classe_integree(const Classe_fenetre& classe) {
  // Classes stay registered for the whole process, as on Windows.
  Hors_compte_tas hors_compte;
  // Works on a copy, so the caller's description may be temporary.
  auto c = std::make_shared<Classe_fenetre>(classe);
  c->integree = true;
  return Ajouter_classe(c);
}

Garde_fenetre::Garde_fenetre(Fenetre* f) : f_(f) {
  if (f_) ++f_->appels;
}

// The last guard to end on a destroyed window releases it, so its pointer must not be used after
// that.
Garde_fenetre::~Garde_fenetre() {
  if (!f_) return;
  --f_->appels;
  Liberer_si_possible(f_);
}

// Frees the record only when it is marked destroyed and no guard is left. The device contexts go
// first, while the record they belong to still exists.
void Liberer_si_possible(Fenetre* f) {
  if (!f || !f->detruite || f->appels > 0) return;
  Liberer_dc_de(f);
  table.erase(Cle(f->hwnd));
}

// Calls the window's procedure directly, guarded, so that f stays valid for the caller's next line
// only if the caller holds a guard too. A destroyed window answers 0, which lets callers send
// several messages and test detruite once afterwards.
LRESULT Appeler_procedure(Fenetre* f, UINT message, WPARAM wparam, LPARAM lparam) {
  if (!f || f->detruite || !f->procedure) return 0;
  Garde_fenetre g(f);
  ++profondeur;
  const LRESULT r = f->procedure(f->hwnd, message, wparam, lparam);
  --profondeur;
  return r;
}

int Profondeur_procedures() { return profondeur; }

void Definir_attache_menu(std::function<void(HWND, HMENU)> attacher) { attache_menu = std::move(attacher); }

// Computes the frame from the styles, taking the first border style that applies; the client edge
// is added to it. With a 4 pixel frame, a 19 pixel caption and a 20 pixel menu, the top margin is
// 43 and the others 4.
QMargins Marges_non_client(DWORD style, DWORD style_etendu, bool enfant, int hauteur_menu) {
  int bord = 0;
  if (style & WS_THICKFRAME) bord = GetSystemMetrics(SM_CXFRAME);
  else if ((style & WS_DLGFRAME) || (style_etendu & WS_EX_DLGMODALFRAME)) bord = GetSystemMetrics(SM_CXDLGFRAME);
  else if (style & WS_BORDER) bord = GetSystemMetrics(SM_CXBORDER);
  else if (!enfant && !(style & WS_POPUP))
    bord = GetSystemMetrics(SM_CXFRAME);  // an overlapped window always has a frame
  if (style_etendu & WS_EX_CLIENTEDGE) bord += GetSystemMetrics(SM_CXEDGE);
  int titre = 0;
  // WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME, so both must be set; a plain border gives
  // no title.
  if ((style & WS_CAPTION) == WS_CAPTION || (!enfant && !(style & WS_POPUP)))
    titre = GetSystemMetrics((style_etendu & WS_EX_TOOLWINDOW) ? SM_CYSMCAPTION : SM_CYCAPTION);
  return QMargins(bord, bord + titre + hauteur_menu, bord, bord);
}

// Adds up positions from the window to its top-level frame, since a child's rectangle is relative
// to its parent's client area. A child at 10,10 without margins, in a frame at 100,100 with
// margins 4 and 23, gives 114,133.
QPoint Origine_client_ecran(const Fenetre* f) {
  QPoint p = f->rect.topLeft() + QPoint(f->marges.left(), f->marges.top());
  if (f->Enfant())
    if (Fenetre* parent = Trouver_fenetre_meme_detruite(f->parent)) p += Origine_client_ecran(parent);
  return p;
}

}  // namespace kelm_plateforme

using namespace kelm_plateforme;

// ---- Classes ----------------------------------------------------------------

ATOM WINAPI RegisterClassA(const WNDCLASSA* wc) {
  if (!wc || !wc->lpszClassName || IS_INTRESOURCE(wc->lpszClassName)) return 0;
  Hors_compte_tas hors_compte;
  auto c = std::make_shared<Classe_fenetre>();
  c->nom = wc->lpszClassName;
  c->style = wc->style;
  c->procedure = wc->lpfnWndProc;
  // Negative extra sizes become 0, so no window long of that class passes the range test.
  c->octets_classe = std::max(0, wc->cbClsExtra);
  c->octets_fenetre = std::max(0, wc->cbWndExtra);
  c->instance = wc->hInstance;
  c->icone = wc->hIcon;
  c->curseur = wc->hCursor;
  c->fond = wc->hbrBackground;
  if (wc->lpszMenuName && !IS_INTRESOURCE(wc->lpszMenuName)) c->menu = wc->lpszMenuName;
  return Ajouter_classe(c);
}

ATOM WINAPI RegisterClassExA(const WNDCLASSEXA* wc) {
  if (!wc) return 0;
  // Filled by position, so the order must stay that of the WNDCLASSA fields.
  WNDCLASSA a{wc->style, wc->lpfnWndProc, wc->cbClsExtra,    wc->cbWndExtra,   wc->hInstance,
              wc->hIcon, wc->hCursor,     wc->hbrBackground, wc->lpszMenuName, wc->lpszClassName};
  return RegisterClassA(&a);
}

BOOL WINAPI UnregisterClassA(LPCSTR nom, HINSTANCE) {
  auto c = Trouver_classe(nom);
  if (!c) return FALSE;
  // Destroyed windows that are only waiting for a guard do not hold the class; they keep it alive
  // through their own shared pointer.
  for (auto& [cle, f] : table)
    if (!f->detruite && f->classe == c) return FALSE;  // windows of the class still exist
  classes.erase(std::remove(classes.begin(), classes.end(), c), classes.end());
  return TRUE;
}

BOOL WINAPI GetClassInfoA(HINSTANCE, LPCSTR nom, LPWNDCLASSA wc) {
  auto c = Trouver_classe(nom);
  if (!c || !wc) return FALSE;
  wc->style = c->style;
  wc->lpfnWndProc = c->procedure;
  wc->cbClsExtra = c->octets_classe;
  wc->cbWndExtra = c->octets_fenetre;
  wc->hInstance = c->instance;
  wc->hIcon = c->icone;
  wc->hCursor = c->curseur;
  wc->hbrBackground = c->fond;
  // Both strings point into the class object, so the caller may use them only while the class
  // exists.
  wc->lpszMenuName = c->menu.empty() ? nullptr : c->menu.c_str();
  wc->lpszClassName = c->nom.c_str();
  return TRUE;
}

int WINAPI GetClassNameA(HWND h, LPSTR nom, int taille) {
  Fenetre* f = Trouver_fenetre(h);
  if (!f || !nom || taille <= 0) return 0;
  // Room is kept for the terminator: "Button" into a buffer of 4 gives "But" and returns 3.
  const int n = std::min<int>(taille - 1, static_cast<int>(f->classe->nom.size()));
  std::memcpy(nom, f->classe->nom.data(), n);
  nom[n] = 0;
  return n;
}

ULONG_PTR WINAPI GetClassLongPtrA(HWND h, int index) {
  Fenetre* f = Trouver_fenetre(h);
  if (!f) return 0;
  switch (index) {
    case GCL_HBRBACKGROUND: return reinterpret_cast<ULONG_PTR>(f->classe->fond);
    case GCL_HCURSOR: return reinterpret_cast<ULONG_PTR>(f->classe->curseur);
    case GCL_HICON: return reinterpret_cast<ULONG_PTR>(f->classe->icone);
    case GCL_STYLE: return f->classe->style;
    default: return 0;
  }
}

// The class object is shared, so a change reaches all its windows, existing ones included. The old
// value is read before it is replaced.
ULONG_PTR WINAPI SetClassLongPtrA(HWND h, int index, LONG_PTR valeur) {
  Fenetre* f = Trouver_fenetre(h);
  if (!f) return 0;
  const ULONG_PTR ancien = GetClassLongPtrA(h, index);
  switch (index) {
    case GCL_HBRBACKGROUND: f->classe->fond = reinterpret_cast<HBRUSH>(valeur); break;
    case GCL_HCURSOR: f->classe->curseur = reinterpret_cast<HCURSOR>(valeur); break;
    case GCL_HICON: f->classe->icone = reinterpret_cast<HICON>(valeur); break;
    case GCL_STYLE: f->classe->style = static_cast<UINT>(valeur); break;
    default: return 0;
  }
  return ancien;
}

// ---- Creation and destruction ----------------------------------------------

HWND WINAPI CreateWindowExA(DWORD style_etendu, LPCSTR nom_classe, LPCSTR titre, DWORD style, int x, int y, int largeur,
                            int hauteur, HWND parent, HMENU menu, HINSTANCE instance, LPVOID parametre) {
  Assurer_application_qt();
  auto classe = Trouver_classe(nom_classe);
  if (!classe) return nullptr;
  const bool enfant = (style & WS_CHILD) != 0;
  Fenetre* fp = Trouver_fenetre(parent);
  if (enfant && !fp) return nullptr;
  // A parent handle that names no live window fails even for a top-level window, rather than
  // silently leaving it without owner.
  if (parent && !fp) return nullptr;

  auto nouvelle = std::make_unique<Fenetre>();
  Fenetre* f = nouvelle.get();
  f->hwnd = reinterpret_cast<HWND>(prochain_handle);
  prochain_handle += 4;
  f->classe = classe;
  f->procedure = classe->procedure;
  // The show state is held back: ShowWindow sets it at the end, after the creation messages, so
  // the window does not look visible to its own WM_CREATE.
  f->style = style & ~(WS_VISIBLE | WS_MINIMIZE | WS_MAXIMIZE);
  f->style_etendu = style_etendu;
  f->instance = instance;
  f->parametre_creation = parametre;
  // For a child the menu argument carries its control identifier; for a top-level window it is a
  // real menu, attached further down.
  f->identifiant = reinterpret_cast<UINT_PTR>(menu);
  if (titre) f->texte = titre;
  if (enfant) {
    f->parent = parent;
    // A default x also overrides y, and a default width the height, as on Windows. Children get 0
    // where top-level windows get a cascade position and a share of the screen.
    if (x == CW_USEDEFAULT) x = y = 0;
    if (y == CW_USEDEFAULT) y = 0;
    if (largeur == CW_USEDEFAULT) largeur = hauteur = 0;
    if (hauteur == CW_USEDEFAULT) hauteur = 0;
  } else {
    // An owner is always a top-level window, so a child passed as parent is replaced by the one
    // that contains it.
    f->proprietaire = fp ? Fenetre_de_premier_niveau(parent) : nullptr;
    if (x == CW_USEDEFAULT) {
      const QPoint p = Position_par_defaut();
      x = p.x();
      y = p.y();
    }
    if (largeur == CW_USEDEFAULT) {
      const QSize t = Taille_par_defaut();
      largeur = t.width();
      hauteur = t.height();
    }
  }
  f->rect = QRect(x, y, std::max(0, largeur), std::max(0, hauteur));
  f->rect_normal = f->rect;
  f->marges = Marges_non_client(f->style, style_etendu, enfant, 0);
  // From here the handle can be looked up, which the widgets and the procedure rely on; f still
  // points to the same record, now owned by the table.
  table[Cle(f->hwnd)] = std::move(nouvelle);
  // Keeps f readable to the end of this function even if one of the messages below destroys the
  // window.
  Garde_fenetre garde(f);

  // The widgets: a frame for a top-level window, a widget inside the parent's
  // client widget for a child.
  if (enfant) {
    QWidget* conteneur = fp->zone_client;
    QWidget* w = classe->fabrique ? classe->fabrique(f->hwnd, conteneur) : new Widget_client(f->hwnd, conteneur);
    // A child has a single widget in both roles; only a top-level window has a frame apart from
    // its client area.
    f->cadre = w;
    f->zone_client = w;
    w->hide();
    fp->enfants.push_back(f->hwnd);
  } else {
    Qt::WindowFlags drapeaux = Qt::Window | Qt::CustomizeWindowHint;
    if (style_etendu & WS_EX_TOOLWINDOW) drapeaux = Qt::Tool | Qt::CustomizeWindowHint;
    if ((style & WS_CAPTION) == WS_CAPTION || !(style & WS_POPUP)) drapeaux |= Qt::WindowTitleHint;
    else drapeaux |= Qt::FramelessWindowHint;
    if (style & WS_SYSMENU) drapeaux |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (style & WS_MINIMIZEBOX) drapeaux |= Qt::WindowMinimizeButtonHint;
    if (style & WS_MAXIMIZEBOX) drapeaux |= Qt::WindowMaximizeButtonHint;
    if (style_etendu & WS_EX_TOPMOST) drapeaux |= Qt::WindowStaysOnTopHint;
    Fenetre* fo = Trouver_fenetre(f->proprietaire);
    // The owner's frame is the Qt parent, so Qt would delete this frame along with it;
    // DestroyWindow therefore ends owned windows first.
    auto* cadre = new Cadre_fenetre(f->hwnd, fo ? fo->cadre.data() : nullptr, drapeaux);
    f->cadre = cadre;
    f->zone_client = classe->fabrique ? classe->fabrique(f->hwnd, cadre) : new Widget_client(f->hwnd, cadre);
    cadre->setWindowTitle(Qt_de_cp1252(f->texte));
  }
  // Image and geometry are ready before the first message, since a handler may already draw or
  // measure.
  Redimensionner_image(f);
  Appliquer_geometrie_qt(f);
  if (!enfant && menu && attache_menu) attache_menu(f->hwnd, menu);

  CREATESTRUCTA cs{parametre,
                   instance,
                   menu,
                   parent,
                   largeur,
                   hauteur,
                   y,
                   x,
                   static_cast<LONG>(style),
                   titre,
                   IS_INTRESOURCE(nom_classe) ? classe->nom.c_str() : nom_classe,
                   style_etendu};
  // A 0 from WM_NCCREATE cancels the creation, whereas WM_CREATE cancels with -1. If the handler
  // destroyed the window itself, the DestroyWindow here finds nothing and just returns FALSE.
  if (!Appeler_procedure(f, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs)) || f->detruite) {
    DestroyWindow(f->hwnd);
    return nullptr;
  }
  if (Appeler_procedure(f, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1 || f->detruite) {
    DestroyWindow(f->hwnd);
    return nullptr;
  }
  const QRect client = f->Rect_client_local();
  Appeler_procedure(f, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.width(), client.height()));
  // WM_MOVE gives the client origin relative to the parent's client area for a child, and on the
  // screen for a top-level window.
  const QPoint origine =
      enfant ? f->rect.topLeft() + QPoint(f->marges.left(), f->marges.top()) : Origine_client_ecran(f);
  Appeler_procedure(f, WM_MOVE, 0, MAKELPARAM(origine.x(), origine.y()));
  // One test serves for both messages above, as Appeler_procedure does nothing on a destroyed
  // window.
  if (f->detruite) return nullptr;
  Invalider(f, QRegion(f->Rect_client_local()), true);
  if (!enfant && !f->proprietaire && !(style_etendu & WS_EX_TOOLWINDOW)) Annoncer_fenetre_principale(f);
  if (style & WS_VISIBLE) {
    if (style & WS_MAXIMIZE) ShowWindow(f->hwnd, SW_SHOWMAXIMIZED);
    else if (style & WS_MINIMIZE) ShowWindow(f->hwnd, SW_SHOWMINIMIZED);
    else ShowWindow(f->hwnd, SW_SHOW);
  }
  // Showing the window runs handlers too, so it may be gone by now.
  return f->detruite ? nullptr : f->hwnd;
}

// Tears a window down in a fixed order: owned windows, hiding, input state, WM_DESTROY downwards,
// WM_NCDESTROY upwards. The guard delays the release to the end of this call, or further if the
// window's own procedure is still running. A window already being destroyed returns FALSE.
BOOL WINAPI DestroyWindow(HWND h) {
  Fenetre* f = Trouver_fenetre(h);
  if (!f || f->en_destruction) return FALSE;
  Garde_fenetre garde(f);
  f->en_destruction = true;
  // Owned windows go first, as their owner's end would leave them orphaned.
  for (HWND autre : Toutes_les_fenetres())
    if (Fenetre* fo = Trouver_fenetre(autre); fo && fo->proprietaire == h) DestroyWindow(autre);
  if (f->style & WS_VISIBLE) {
    // The bit is cleared before any handler of this window's teardown runs, so IsWindowVisible
    // already answers FALSE there.
    f->style &= ~WS_VISIBLE;
    if (f->cadre) f->cadre->hide();
  }
  Retirer_annonce(f);
  Oublier_fenetre_saisie(h);
  Envoyer_destruction(f);
  Envoyer_fin(f);
  return TRUE;
}

BOOL WINAPI IsWindow(HWND h) { return Trouver_fenetre(h) != nullptr || Est_mandataire(h); }

BOOL WINAPI IsWindowVisible(HWND h) {
  // The window and every ancestor up to the top-level one must be visible; a missing parent on the
  // way gives FALSE.
  for (Fenetre* f = Trouver_fenetre(h); f; f = f->Enfant() ? Trouver_fenetre(f->parent) : nullptr) {
    if (!(f->style & WS_VISIBLE)) return FALSE;
    if (!f->Enfant()) return TRUE;
  }
  return FALSE;
}

// True at any depth, not just for direct children; a window is not its own child, and ownership
// does not count.
BOOL WINAPI IsChild(HWND parent, HWND h) {
  for (Fenetre* f = Trouver_fenetre(h); f && f->Enfant(); f = Trouver_fenetre(f->parent))
    if (f->parent == parent) return TRUE;
  return FALSE;
}

HWND WINAPI GetParent(HWND h) {
  Fenetre* f = Trouver_fenetre(h);
  if (!f) return nullptr;
  if (f->Enfant()) return f->parent;
  // The owner is reported for popups only; an owned overlapped window gets null, though GW_OWNER
  // does return its owner.
  return (f->style & WS_POPUP) ? f->proprietaire : nullptr;
}

HWND kelm_plateforme::Fenetre_de_premier_niveau(HWND h) {
  Fenetre* f = Trouver_fenetre(h);
  while (f && f->Enfant()) f = Trouver_fenetre(f->parent);
  return f ? f->hwnd : nullptr;
}

HWND WINAPI GetDesktopWindow() { return nullptr; }

HWND WINAPI GetWindow(HWND h, UINT relation) {
  Fenetre* f = Trouver_fenetre(h);
  if (!f) return nullptr;
  if (relation == GW_CHILD) return f->enfants.empty() ? nullptr : f->enfants.front();
  if (relation == GW_OWNER) return f->Enfant() ? nullptr : f->proprietaire;
  // Siblings are the parent's child list, or for a top-level window all the live top-level windows
  // in creation order. First and last may be h itself; next and previous return null at the ends.
  std::vector<HWND> freres;
  if (f->Enfant()) {
    if (Fenetre* p = Trouver_fenetre(f->parent)) freres = p->enfants;
  } else {
    for (HWND a : Toutes_les_fenetres())
      if (Fenetre* fa = Trouver_fenetre(a); fa && !fa->Enfant()) freres.push_back(a);
  }
  auto it = std::find(freres.begin(), freres.end(), h);
  switch (relation) {
    case GW_HWNDFIRST: return freres.empty() ? nullptr : freres.front();
    case GW_HWNDLAST: return freres.empty() ? nullptr : freres.back();
    case GW_HWNDNEXT: return (it == freres.end() || it + 1 == freres.end()) ? nullptr : *(it + 1);
    case GW_HWNDPREV: return (it == freres.end() || it == freres.begin()) ? nullptr : *(it - 1);
    default: return nullptr;
  }
}

int WINAPI GetDlgCtrlID(HWND h) {
  Fenetre* f = Trouver_fenetre(h);
  // In a top-level window the same field holds the menu argument, so it is not given out as an
  // identifier.
  return (f && f->Enfant()) ? static_cast<int>(f->identifiant) : 0;
}

// ---- Window longs -----------------------------------------------------------

LONG_PTR WINAPI GetWindowLongPtrA(HWND h, int index) {
  Fenetre* f = Trouver_fenetre(h);
  if (!f) return 0;
  switch (index) {
    case GWL_WNDPROC: return reinterpret_cast<LONG_PTR>(f->procedure);
    case GWL_HINSTANCE: return reinterpret_cast<LONG_PTR>(f->instance);
    case GWL_HWNDPARENT: return reinterpret_cast<LONG_PTR>(f->Enfant() ? f->parent : f->proprietaire);
    case GWL_ID: return static_cast<LONG_PTR>(f->identifiant);
    case GWL_STYLE: return static_cast<LONG_PTR>(static_cast<LONG>(f->style));
    case GWL_EXSTYLE: return static_cast<LONG_PTR>(static_cast<LONG>(f->style_etendu));
    case GWL_USERDATA: return f->donnees_utilisateur;
    default:
      // The whole LONG must fit in the class's extra bytes: with 8 bytes and a 4-byte LONG, index
      // 4 is accepted and 5 refused. An accepted index that was never written reads as 0.
      if (index < 0 || index + static_cast<int>(sizeof(LONG)) > f->classe->octets_fenetre) return 0;
      auto it = f->longs.find(index);
      return it == f->longs.end() ? 0 : it->second;
  }
}

LONG_PTR WINAPI SetWindowLongPtrA(HWND h, int index, LONG_PTR valeur) {
  Fenetre* f = Trouver_fenetre(h);
  if (!f) return 0;
  const LONG_PTR ancien = GetWindowLongPtrA(h, index);
  switch (index) {
    case GWL_WNDPROC:
      // A null procedure is refused, so the window keeps one that can be called.
      if (!valeur) return 0;
      f->procedure = reinterpret_cast<WNDPROC>(valeur);
      break;
    case GWL_HINSTANCE: f->instance = reinterpret_cast<HINSTANCE>(valeur); break;
    case GWL_ID: f->identifiant = static_cast<UINT_PTR>(valeur); break;
    case GWL_HWNDPARENT:
      // The new owner is reduced to its top-level window, as at creation; a child's parent is left
      // alone here.
      if (!f->Enfant()) f->proprietaire = Fenetre_de_premier_niveau(reinterpret_cast<HWND>(valeur));
      break;
    case GWL_STYLE: {
      // These four bits describe state that other calls manage, so the current ones win: writing
      // WS_BORDER to a visible window leaves WS_BORDER and WS_VISIBLE.
      const DWORD garde = WS_VISIBLE | WS_DISABLED | WS_MINIMIZE | WS_MAXIMIZE;
      f->style = (static_cast<DWORD>(valeur) & ~garde) | (f->style & garde);
      break;
    }
    case GWL_EXSTYLE: f->style_etendu = static_cast<DWORD>(valeur); break;
    case GWL_USERDATA: f->donnees_utilisateur = valeur; break;
    default:
      if (index < 0 || index + static_cast<int>(sizeof(LONG)) > f->classe->octets_fenetre) return 0;
      f->longs[index] = valeur;
  }
  return ancien;
}

LONG_PTR WINAPI GetWindowLongA(HWND h, int index) { return GetWindowLongPtrA(h, index); }
LONG_PTR WINAPI SetWindowLongA(HWND h, int index, LONG_PTR valeur) { return SetWindowLongPtrA(h, index, valeur); }

LRESULT WINAPI CallWindowProcA(WNDPROC procedure, HWND h, UINT message, WPARAM wparam, LPARAM lparam) {
  if (!procedure) return 0;
  return procedure(h, message, wparam, lparam);
}

// ---- Texts --------------------------------------------------------------------

BOOL WINAPI SetWindowTextA(HWND h, LPCSTR texte) {
  if (!Trouver_fenetre(h)) return FALSE;
  // The text goes through a message so that the window's procedure can treat it in its own way;
  // DefWindowProcA stores it otherwise. Null is sent as an empty text.
  return SendMessageA(h, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(texte ? texte : "")) != 0;
}

int WINAPI GetWindowTextA(HWND h, LPSTR texte, int taille) {
  if (!texte || taille <= 0) return 0;
  // The buffer is a valid empty string even when the window is gone or its procedure writes
  // nothing.
  texte[0] = 0;
  if (!Trouver_fenetre(h)) return 0;
  return static_cast<int>(SendMessageA(h, WM_GETTEXT, static_cast<WPARAM>(taille), reinterpret_cast<LPARAM>(texte)));
}

int WINAPI GetWindowTextLengthA(HWND h) {
  if (!Trouver_fenetre(h)) return 0;
  return static_cast<int>(SendMessageA(h, WM_GETTEXTLENGTH, 0, 0));
}

// ---- Enabling -----------------------------------------------------------------

BOOL WINAPI EnableWindow(HWND h, BOOL activer) {
  Fenetre* f = Trouver_fenetre(h);
  if (!f) return FALSE;
  const BOOL etait_desactivee = (f->style & WS_DISABLED) ? TRUE : FALSE;
  // Already in the wanted state: no message is sent. The result always tells whether the window
  // was disabled before the call.
  if (!!activer == !etait_desactivee) return etait_desactivee;
  // Taking the focus away sends messages whose handlers may destroy the window before WM_ENABLE.
  Garde_fenetre garde(f);
  if (activer) f->style &= ~WS_DISABLED;
  else f->style |= WS_DISABLED;
  // A top-level frame stays enabled: Qt would disable the owned windows with it
  // (a modal dialog over its disabled owner).
  if (f->Enfant() && f->cadre) f->cadre->setEnabled(activer != 0);
  if (!f->Enfant() && f->zone_client) f->zone_client->setEnabled(activer != 0);
  if (!f->Enfant() && f->barre_menu) f->barre_menu->setEnabled(activer != 0);
  if (!activer) {
    HWND focus = GetFocus();
    // A disabled window must not keep the keyboard, nor may any window inside it.
    if (focus == h || IsChild(h, focus)) Changer_focus(nullptr);
  }
  Appeler_procedure(f, WM_ENABLE, activer ? TRUE : FALSE, 0);
  return etait_desactivee;
}

BOOL WINAPI IsWindowEnabled(HWND h) {
  Fenetre* f = Trouver_fenetre(h);
  return f && !(f->style & WS_DISABLED);
}

// ---- Search -------------------------------------------------------------------

namespace {

bool Correspond(Fenetre* f, LPCSTR classe, LPCSTR titre) {
  if (classe) {
    if (IS_INTRESOURCE(classe)) {
      // An atom is resolved to its class object and compared by identity; a name is compared with
      // ASCII case ignored. A null class or title matches any window.
      if (Trouver_classe(classe) != f->classe) return false;
    } else if (!Egal_sans_casse(f->classe->nom, classe)) {
      return false;
    }
  }
  // The title must match exactly, and it is read from the record without sending WM_GETTEXT.
  return !titre || f->texte == titre;
}

}  // namespace

HWND WINAPI FindWindowExA(HWND parent, HWND apres, LPCSTR classe, LPCSTR titre) {
  std::vector<HWND> candidats;
  if (parent) {
    Fenetre* fp = Trouver_fenetre(parent);
    if (!fp) return nullptr;
    candidats = fp->enfants;
  } else {
    for (HWND h : Toutes_les_fenetres())
      if (!Trouver_fenetre(h)->Enfant()) candidats.push_back(h);
  }
  auto it = candidats.begin();
  if (apres) {
    it = std::find(candidats.begin(), candidats.end(), apres);
    // The window to start after must be among the candidates; otherwise the search fails rather
    // than starting from the top.
    if (it == candidats.end()) return nullptr;
    ++it;
  }
  for (; it != candidats.end(); ++it)
    if (Fenetre* f = Trouver_fenetre(*it); f && Correspond(f, classe, titre)) return *it;
  return nullptr;
}

HWND WINAPI FindWindowA(LPCSTR classe, LPCSTR titre) {
  // Windows of this process come first; the search beyond it runs only for a class name that is
  // not empty, with no title.
  if (HWND h = FindWindowExA(nullptr, nullptr, classe, titre)) return h;
  // A running copy of the program is found by its main window's class.
  if (classe && !IS_INTRESOURCE(classe) && !titre && *classe) return Chercher_instance_distante(classe);
  return nullptr;
}
