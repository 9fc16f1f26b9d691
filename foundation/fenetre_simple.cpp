// TWindow: the window that the system creates, with its dispatch of the
// creation, painting, size, move, notification and system messages, and the
// small window utilities.

#include "foundation/application.h"
#include "foundation/fenetres.h"
#include "foundation/outils_graphiques.h"
#include "foundation/textes.h"

#include <algorithm>
#include <cstring>

// Wraps one system window from its description to its messages. The constructor and setters fill
// fields, Creer_fenetre turns them into a handle, and Traiter_message then routes messages to
// handlers, several of which finish with Traitement_par_defaut. The geometry fields are input to
// the creation and are afterwards refreshed from the real window. For windows flagged
// clavier_dialogue, the focused child is remembered on deactivation or minimising and given back
// on return. The free functions at the end pump single messages, centre a raw handle and set the
// cursor.
TWindow::TWindow(TWindowsObject* parent_, const std::string& titre_) : TWindowsObject(parent_) {
  if (!parent_) {
    style = WS_OVERLAPPEDWINDOW;
  } else if (parent_->Client_MDI()) {
    // Creer_fenetre makes no window for this flag, so its creation ends with statut at -1.
    drapeaux |= enfant_mdi;
    style = WS_CLIPSIBLINGS;
  } else {
    style = WS_VISIBLE;
  }
  titre = Couper(titre_, 255);
}

// Stands for a control the dialog has already made: the flag makes Creer_fenetre look it up by
// identifiant instead of creating it. The zero geometry is replaced by the real one in
// Apres_creation.
TWindow* TWindow::Create_controle(TWindowsObject* parent_, std::intptr_t identifiant) {
  auto* controle = new TWindow(parent_, std::string());
  controle->drapeaux |= controle_de_dialogue;
  controle->style = 0;
  controle->style_etendu = 0;
  controle->x = controle->y = controle->largeur = controle->hauteur = 0;
  controle->identificateur = identifiant;
  return controle;
}

// Takes ownership of objet. The handle is only stored, and Creer_fenetre reads it, so a menu must
// be attached before the creation.
void TWindow::Attacher_menu(std::unique_ptr<Classkelm> objet, HMENU h) {
  menu = std::move(objet);
  handle_menu = h;
}

void TWindow::Restaurer_focus() {
  // The remembered child may have been destroyed since, hence IsWindow.
  if (enfant_focus && IsWindow(enfant_focus) && handle && !IsIconic(handle)) SetFocus(enfant_focus);
}

void TWindow::Memoriser_focus() {
  HWND focus = GetFocus();
  // Focus outside this window leaves the earlier child remembered.
  if (focus && handle && IsChild(handle, focus)) enfant_focus = focus;
}

void TWindow::Memoriser_position() {
  // A minimised or maximised rectangle is not the normal one, so the last normal position is kept.
  if (!handle || IsIconic(handle) || IsZoomed(handle)) return;
  RECT r{};
  GetWindowRect(handle, &r);
  POINT coin{r.left, r.top};
  if ((GetWindowLongA(handle, GWL_STYLE) & WS_CHILD) && GetParent(handle)) {
    // GetWindowRect answers in screen coordinates, while a child is placed relative to its
    // parent's client area.
    ScreenToClient(GetParent(handle), &coin);
  }
  x = coin.x;
  y = coin.y;
  largeur = r.right - r.left;
  hauteur = r.bottom - r.top;
}

void TWindow::Rectangle_client(RECT& rectangle) const {
  rectangle = RECT{};
  if (handle) GetClientRect(handle, &rectangle);
}

void TWindow::Centrer() {
  if (handle) {
    Centrer_fenetre(handle);
    return;
  }
  // Before creation only the fields are set, so largeur and hauteur must already be known. On a
  // 1920 pixel screen a width of 640 gives x = 640; a window wider than the screen starts at 0
  // rather than off its left edge.
  const std::int32_t ecran = Outils_graphiques ? Outils_graphiques->largeur_pixels : GetSystemMetrics(SM_CXSCREEN);
  const std::int32_t utile = Outils_graphiques ? Outils_graphiques->hauteur_utile : GetSystemMetrics(SM_CYMAXIMIZED);
  x = std::max(0, (ecran - largeur) / 2);
  y = std::max(0, (utile - hauteur) / 2);
}

void TWindow::Deplacer(std::int32_t px, std::int32_t py, std::int32_t l, std::int32_t h, bool repeindre) {
  if (handle) MoveWindow(handle, px, py, l, h, repeindre);
}

std::int32_t TWindow::Nombre_de_lignes() const {
  if (!handle) return 1;
  RECT r{};
  GetClientRect(handle, &r);
  // Only whole lines count: 410 pixels with 16 pixel characters give 25. The minimum of 1 prevents
  // a division by zero.
  return (r.bottom - r.top) / std::max(1, Hauteur_caractere());
}

void TWindow::Capturer_souris() {
  if (handle) SetCapture(handle);
}

void TWindow::Ecrire_texte(HDC dc, UINT alignement, std::int32_t fond, std::int32_t couleur, std::int32_t px,
                           std::int32_t py, const std::string& texte) {
  if (!handle) return;
  // A null dc means one is borrowed for this call and released at the end. A dc passed in stays
  // the caller's and keeps the alignment, colours and background mode set here.
  HDC contexte = dc ? dc : GetDC(handle);
  if (!contexte) return;
  SetTextAlign(contexte, alignement);
  if (fond == -1) SetBkMode(contexte, TRANSPARENT);
  else SetBkColor(contexte, Couleur(fond));
  SetTextColor(contexte, Couleur(couleur));
  const std::string t = Couper(texte, 100);
  TextOutA(contexte, px, py, t.c_str(), static_cast<int>(t.size()));
  if (!dc) ReleaseDC(handle, contexte);
}

void TWindow::Ecrire_texte_case(HDC dc, UINT alignement, std::int32_t fond, std::int32_t couleur, std::int32_t colonne,
                                std::int32_t ligne, const std::string& texte) {
  Ecrire_texte(dc, alignement, fond, couleur, (colonne - 1) * Largeur_caractere(),
               (ligne - 1) * Hauteur_caractere() + 1, texte);
}

void TWindow::Encadrer(HDC dc, std::int32_t code) {
  if (!handle || !Outils_graphiques) return;
  HDC contexte = dc ? dc : GetDC(handle);
  if (!contexte) return;
  RECT r{};
  GetClientRect(handle, &r);
  // The tens of the code choose the colour and a units digit of 1 the ordinary pen: 21 takes
  // plumes[2], 22 takes plumes_epaisses[2]. Tens beyond the table are clamped to its ends.
  const int i = std::clamp(code / 10, 0, nombre_couleurs - 1);
  HPEN plume = code % 10 == 1 ? Outils_graphiques->plumes[i] : Outils_graphiques->plumes_epaisses[i];
  HGDIOBJ ancienne = SelectObject(contexte, plume);
  const int droite = r.right - GetSystemMetrics(SM_CXBORDER);
  const int bas = r.bottom - GetSystemMetrics(SM_CYBORDER);
  MoveToEx(contexte, 0, 0, nullptr);
  LineTo(contexte, droite, 0);
  LineTo(contexte, droite, bas);
  LineTo(contexte, 0, bas);
  LineTo(contexte, 0, 0);
  // The pen belongs to Outils_graphiques and must not stay selected in a context that outlives
  // this call.
  SelectObject(contexte, ancienne);
  if (!dc) ReleaseDC(handle, contexte);
}

void TWindow::Aide(const std::string& fichier_aide, std::uint32_t contexte) {
  Ouvrir_aide(handle, fichier_aide, HELP_CONTEXT, contexte);
}

bool TWindow::Creer_fenetre() {
  // A failure leaves statut at -1, so a later call is refused here too.
  if (statut != 0) return false;
  Desactiver_creation_automatique();
  HWND parent_handle = parent ? parent->handle : nullptr;
  HWND h = nullptr;
  if (drapeaux & controle_de_dialogue) {
    h = GetDlgItem(parent_handle, static_cast<int>(identificateur));
  } else if (Enregistrer_classe()) {
    // CreateWindowExA has a single parameter for the menu handle or the child identifier, so an
    // attached menu overwrites identificateur.
    if (handle_menu) identificateur = reinterpret_cast<std::intptr_t>(handle_menu);
    // MDI children are used by no window of the system: only plain creation.
    if (!(drapeaux & enfant_mdi)) {
      const std::string classe = Nom_de_classe();
      h = CreateWindowExA(style_etendu, classe.c_str(), titre.c_str(), style, x, y, largeur, hauteur, parent_handle,
                          reinterpret_cast<HMENU>(identificateur), Instance_programme(), nullptr);
    }
  }
  if (h) {
    // The handle must be set before Apres_creation, which reads the window's position through it.
    handle = h;
    Apres_creation();
  } else {
    statut = -1;
  }
  // Reread rather than assumed, so a statut changed during Apres_creation also counts as a
  // failure.
  return statut == 0;
}

void TWindow::Remplir_classe(WNDCLASSA& classe) {
  classe.style = CS_VREDRAW | CS_HREDRAW;
  classe.lpfnWndProc = Procedure_fenetre;
  classe.hInstance = Instance_programme();
  classe.hIcon = Icone();
  classe.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  // A stock brush, which nobody has to delete; derived classes can replace it after calling this
  // method.
  classe.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  classe.lpszMenuName = nullptr;
}

bool TWindow::Apres_creation() {
  const bool ok = TWindowsObject::Apres_creation();
  Memoriser_position();
  // The handle statistics of the counter count nothing here: handles are
  // pointers, not the 32-bit values those counts watch.
  return ok;
}

void TWindow::Traitement_par_defaut(TMessage_fenetre& m) {
  m.Result = DefWindowProcA(handle, m.Message, m.WParam, m.LParam);
}

void TWindow::Traiter_message(TMessage_fenetre& m) {
  switch (m.Message) {
    case WM_CREATE: Creation(m); break;
    case WM_MOVE: Deplacement(m); break;
    case WM_SIZE: Dimensionnement(m); break;
    case WM_ACTIVATE: Activation(m); break;
    case WM_PAINT: Peinture(m); break;
    case WM_NOTIFY: Notification(m); break;
    case WM_SYSCOMMAND: Commande_systeme(m); break;
    default: TWindowsObject::Traiter_message(m); break;
  }
}

void TWindow::Defilement_vertical(TMessage_fenetre& m) { TWindowsObject::Defilement_vertical(m); }

void TWindow::Defilement_horizontal(TMessage_fenetre& m) { TWindowsObject::Defilement_horizontal(m); }

void TWindow::Activation(TMessage_fenetre& m) {
  TWindowsObject::Activation(m);
  if (!(drapeaux & clavier_dialogue)) return;
  if (LOWORD(m.WParam) != WA_INACTIVE) Restaurer_focus();
  else Memoriser_focus();
}

void TWindow::Peinture(TMessage_fenetre&) {
  // BeginPaint marks the area as valid; without it the system would keep sending WM_PAINT.
  PAINTSTRUCT ps{};
  HDC dc = BeginPaint(handle, &ps);
  if (dc) Peindre(dc);
  EndPaint(handle, &ps);
}

void TWindow::Notification(TMessage_fenetre& m) {
  auto* entete = reinterpret_cast<NMHDR*>(m.LParam);
  if (!entete || entete->code != TTN_NEEDTEXT) {
    Traitement_par_defaut(m);
    return;
  }
  auto* demande = reinterpret_cast<NMTTDISPINFOA*>(m.LParam);
  // szText holds 80 characters, so 79 leave room for the final zero. The second cut is needed
  // because the margins add four: a text of 79 would become 83.
  const std::string texte = Couper(Texte_bulle(static_cast<std::int32_t>(m.WParam)), 79);
  if (!texte.empty()) {
    const std::string bulle = Couper("  " + texte + "  ", 79);
    std::memcpy(demande->szText, bulle.c_str(), bulle.size() + 1);
    demande->lpszText = demande->szText;
    demande->hinst = nullptr;
  }
  m.Result = 1;
}

std::string TWindow::Texte_bulle(std::int32_t identifiant) const {
  static constexpr std::int32_t table[][2] = {{108, 452}, {109, 224}, {143, 413},  {145, 410}, {146, 363},
                                              {148, 416}, {171, 421}, {172, 422},  {173, 423}, {174, 424},
                                              {175, 427}, {176, 133}, {442, 1346}, {443, 1347}};
  // Each pair is a command identifier and its message number: 108 shows message 452. An unlisted
  // identifier yields an empty text, and Notification then leaves the request unfilled.
  for (const auto& ligne : table) {
    if (ligne[0] == identifiant) return Message_numero(ligne[1]);
  }
  return std::string();
}

void TWindow::Redessiner() { Rafraichir(); }

void TWindow::Rafraichir() {
  if (!handle) return;
  InvalidateRect(handle, nullptr, TRUE);
  // Paints before returning instead of waiting for the message loop.
  UpdateWindow(handle);
}

void TWindow::Dimensionnement(TMessage_fenetre& m) {
  if (m.WParam == SIZE_RESTORED) {
    largeur = LOWORD(m.LParam);
    hauteur = HIWORD(m.LParam);
  }
  Traitement_par_defaut(m);
}

void TWindow::Deplacement(TMessage_fenetre& m) {
  Memoriser_position();
  Traitement_par_defaut(m);
}

void TWindow::Commande_systeme(TMessage_fenetre& m) {
  // The system uses the low four bits of the command itself: 0xF122 must be masked to 0xF120 to be
  // recognised as SC_RESTORE.
  const WPARAM commande = m.WParam & 0xFFF0;
  const bool clavier = drapeaux & clavier_dialogue;
  // Saved before the default handling, since minimising takes the focus away from the child.
  if (clavier && commande == SC_MINIMIZE) Memoriser_focus();
  Traitement_par_defaut(m);
  // Restored only once the window is no longer minimised.
  if (clavier && commande == SC_RESTORE) Restaurer_focus();
}

// ---------------------------------------------------------------- utilities

void Liberer_souris() { ReleaseCapture(); }

namespace {

// Returns false only when the queue is empty; otherwise message receives the code of the message
// removed.
bool Traiter_un(UINT& message) {
  TBoucle_imbriquee boucle;
  MSG m{};
  if (!PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) return false;
  message = m.message;
  if (m.message == WM_QUIT) {
    // Left for the application's loop.
    PostQuitMessage(static_cast<int>(m.wParam));
    return true;
  }
  TranslateMessage(&m);
  DispatchMessageA(&m);
  return true;
}

}  // namespace

void Traiter_un_message() {
  UINT message = 0;
  Traiter_un(message);
}

void Vider_clics() {
  UINT message = 0;
  // Clicks are dispatched, not discarded. The first message of another kind is also dispatched and
  // ends the loop; WM_QUIT ends it too, otherwise the reposted one would be read again endlessly.
  while (Traiter_un(message)) {
    if (message != WM_LBUTTONDOWN && message != WM_RBUTTONDOWN) break;
  }
}

void Centrer_fenetre(HWND hwnd) {
  RECT r{};
  if (!GetWindowRect(hwnd, &r)) return;
  const int l = r.right - r.left;
  const int h = r.bottom - r.top;
  // A third of the spare height goes above the window, so it sits higher than the middle: 480
  // pixels on a 1080 pixel screen start at y = 200.
  MoveWindow(hwnd, (GetSystemMetrics(SM_CXSCREEN) - l) / 2, (GetSystemMetrics(SM_CYSCREEN) - h) / 3, l, h, TRUE);
}

void Curseur(LPCSTR identifiant) {
  HCURSOR c = LoadCursorA(nullptr, identifiant);
  // Falls back to the arrow when the requested cursor cannot be loaded, because SetCursor with
  // null would hide the pointer.
  SetCursor(c ? c : LoadCursorA(nullptr, IDC_ARROW));
}

void Curseur_attente() { Curseur(IDC_WAIT); }

void Curseur_normal() { Curseur(IDC_ARROW); }
