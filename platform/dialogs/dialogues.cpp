// Dialog boxes from in-memory templates: the template read, the dialog font
// and units, the controls created in template order, WM_SETFONT and
// WM_INITDIALOG, and the modal loop with its owner disabled. When the test
// driver answers, the modal loop plays its actions once the queue is idle.
#include "dialogs/dialogues_internes.h"
#include "kernel/tas.h"
#include "dialogs/modele_dialogue.h"

#include "controls/groupes.h"
#include "test/reponses_dialogues.h"
#include "win_gdi.h"

#include <QGuiApplication>
#include <QScreen>

#include <vector>

namespace kelm_plateforme {

namespace {

// Builds dialogs from templates and runs the modal ones to their end. Both entry points share
// Creer, which makes the window and controls and sends WM_INITDIALOG; the modal one then enters
// Boucle_modale, which handles messages until EndDialog sets fini. The Donnees_dialogue attached
// to the window carries the result, that flag and the disabled owner between EndDialog and the
// loop. The stack here holds the running modal dialogs, innermost last, and Dialogue_modal_courant
// reads its top.
std::vector<HWND>& Dialogues_modaux() {
  static std::vector<HWND> pile;
  return pile;
}

std::string Ansi(const std::u16string& texte) {
  return Cp1252_de_qt(QString::fromUtf16(texte.data(), static_cast<qsizetype>(texte.size())));
}

// An ordinal 101 becomes "#101", the form in which Windows resource functions accept a number as a
// name.
std::string Titre_element(const Element_modele& e) {
  if (!e.texte.present) return {};
  if (e.texte.est_ordinal) return "#" + std::to_string(e.texte.ordinal);
  return Ansi(e.texte.texte);
}

// The dialog's window rectangle, in screen coordinates.
QRect Rect_dialogue(const Description_dialogue& m, const Donnees_dialogue& d, HWND proprietaire) {
  // The template gives the size of the client area in dialog units, so the frame's margins are
  // added around it.
  const int largeur = Pixels_x(d, m.largeur), hauteur = Pixels_y(d, m.hauteur);
  const QMargins marges = Marges_non_client(m.style, m.style_etendu, false, 0);
  const QSize taille(largeur + marges.left() + marges.right(), hauteur + marges.top() + marges.bottom());
  // DS_CENTER ignores both the template's position and the owner, and centres on the primary
  // screen's available area.
  if (m.style & DS_CENTER) {
    QScreen* ecran = QGuiApplication::primaryScreen();
    const QRect zone = ecran ? ecran->availableGeometry() : QRect(0, 0, 1024, 768);
    return QRect(zone.center() - QPoint(taille.width() / 2, taille.height() / 2), taille);
  }
  QPoint origine(0, 0);
  // The template's position counts from the corner of the owner's client area, or from the
  // screen's corner with DS_ABSALIGN or without an owner.
  if (proprietaire && !(m.style & DS_ABSALIGN)) {
    POINT p{0, 0};
    ClientToScreen(proprietaire, &p);
    origine = QPoint(p.x, p.y);
  }
  return QRect(origine + QPoint(Pixels_x(d, m.x), Pixels_y(d, m.y)), taille);
}

// Builds the dialog and its controls, up to WM_INITDIALOG; null on failure.
HWND Creer(HINSTANCE instance, LPCDLGTEMPLATEA modele, HWND parent, DLGPROC procedure, LPARAM parametre, bool modal) {
  const auto description = Lire_modele_dialogue(modele, Taille_maximale_modele);
  if (!description) return nullptr;
  const Description_dialogue& m = *description;
  auto* d = new Donnees_dialogue;
  d->modal = modal;
  HFONT fonte = nullptr;
  if (m.a_fonte) {
    const std::string face = Ansi(m.fonte);
    // Points become pixels at 96 dpi, rounded by adding half of 72: 8 points give (768 + 36) / 72
    // = 11. The minus sign asks for character height rather than cell height.
    fonte = CreateFontA(-((m.points * 96 + 36) / 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                        OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, face.c_str());
    d->fonte_creee = fonte;
  }
  // Dialog units depend on the font, so it has to exist before any position or size is computed.
  Unites_de_base(fonte ? fonte : reinterpret_cast<HFONT>(GetStockObject(SYSTEM_FONT)), d->unite_x, d->unite_y);

  HWND proprietaire = parent ? Fenetre_de_premier_niveau(parent) : nullptr;
  const QRect r = Rect_dialogue(m, *d, proprietaire);
  // "#32770" is the class name of the standard Windows dialog; it also serves when the template
  // gives its class as an ordinal.
  const std::string classe = m.classe.present && !m.classe.est_ordinal ? Ansi(m.classe.texte) : "#32770";
  const std::string titre = Ansi(m.titre);
  // Created hidden, so that the dialog appears only after WM_INITDIALOG has filled its controls.
  const DWORD style = m.style & ~WS_VISIBLE;
  HWND dialogue = CreateWindowExA(m.style_etendu, classe.c_str(), titre.c_str(), style, r.x(), r.y(), r.width(),
                                  r.height(), proprietaire, nullptr, instance, nullptr);
  if (dialogue == nullptr) {
    // The data is not yet attached to a window, so this path must free it and the font itself.
    delete d;
    if (fonte) DeleteObject(fonte);
    return nullptr;
  }
  d->fonte = fonte;
  Attacher_donnees(dialogue, d);
  // Set after creation, so the dialog procedure does not see the messages CreateWindowExA sends.
  SetWindowLongPtrA(dialogue, DWLP_DLGPROC, reinterpret_cast<LONG_PTR>(procedure));
  if (fonte) SendMessageA(dialogue, WM_SETFONT, reinterpret_cast<WPARAM>(fonte), FALSE);

  // Creation order becomes sibling order, on which tab order and the WS_GROUP groups depend.
  for (const Element_modele& e : m.elements) {
    const std::string nom_classe = e.Nom_classe();
    const std::string texte = Titre_element(e);
    HWND controle = CreateWindowExA(
        e.style_etendu | WS_EX_NOPARENTNOTIFY, nom_classe.c_str(), texte.c_str(), (e.style | WS_CHILD) & ~WS_POPUP,
        Pixels_x(*d, e.x), Pixels_y(*d, e.y), Pixels_x(*d, e.largeur), Pixels_y(*d, e.hauteur), dialogue,
        reinterpret_cast<HMENU>(static_cast<UINT_PTR>(e.identifiant)), instance,
        e.donnees_creation.empty() ? nullptr : const_cast<BYTE*>(e.donnees_creation.data()));
    if (controle == nullptr) {
      // DS_NOFAILCREATE goes on without the control; otherwise one failure takes down the whole
      // dialog.
      if (m.style & DS_NOFAILCREATE) continue;
      DestroyWindow(dialogue);
      return nullptr;
    }
    if (fonte) SendMessageA(controle, WM_SETFONT, reinterpret_cast<WPARAM>(fonte), FALSE);
  }
  // The program's code can run during the messages sent above and destroy the dialog, so the
  // handle is tested before further use, and again after WM_INITDIALOG.
  if (!IsWindow(dialogue)) return nullptr;

  HWND premier = GetNextDlgTabItem(dialogue, nullptr, FALSE);

  const LRESULT donner_focus = SendMessageA(dialogue, WM_INITDIALOG, reinterpret_cast<WPARAM>(premier), parametre);
  if (!IsWindow(dialogue)) return nullptr;
  // A modal dialog is shown even without WS_VISIBLE, since its owner is about to be disabled; a
  // modeless one waits for the program to show it.
  if (m.style & WS_VISIBLE || modal) ShowWindow(dialogue, SW_SHOWNORMAL);
  // A nonzero answer to WM_INITDIALOG asks for the default focus; zero means the procedure has
  // placed the focus itself.
  if (donner_focus && premier && IsWindow(premier)) Donner_focus_dialogue(dialogue, premier);
  return dialogue;
}

bool Queue_vide() {
  MSG m;
  // The message is left in the queue, so the loop still receives it in the normal way.
  return !PeekMessageA(&m, nullptr, 0, 0, PM_NOREMOVE);
}

// One action of the test driver's answer, as a user would do it.
void Jouer(HWND dialogue, const kelm_test::Action_dialogue& a) {
  using Genre = kelm_test::Action_dialogue::Genre;
  HWND controle = a.identifiant != 0 ? GetDlgItem(dialogue, a.identifiant) : nullptr;
  // An action whose control is not found breaks out of the switch to the failure report at the
  // end; completed actions return before it.
  const bool sans_controle = a.identifiant != 0 && controle == nullptr;
  switch (a.genre) {
    case Genre::Texte:
      if (sans_controle) break;
      SetWindowTextA(controle, a.texte.c_str());
      return;
    case Genre::Cocher:
      if (sans_controle) break;
      // A button already in the wanted state is left alone, as a click would change it. Automatic
      // buttons are clicked so that the program is notified as by a user; the others have their
      // state set directly.
      if (static_cast<int>(SendMessageA(controle, BM_GETCHECK, 0, 0)) != a.valeur) {
        const DWORD type = Style(controle) & BS_TYPEMASK;
        if (type == BS_AUTOCHECKBOX || type == BS_AUTORADIOBUTTON || type == BS_AUTO3STATE)
          SendMessageA(controle, BM_CLICK, 0, 0);
        else SendMessageA(controle, BM_SETCHECK, static_cast<WPARAM>(a.valeur), 0);
      }
      return;
    case Genre::Choisir_ligne:
      if (sans_controle) break;
      SendMessageA(controle, LB_SETCURSEL, static_cast<WPARAM>(a.valeur), 0);
      // LB_SETCURSEL sends no notification, so the one a user's choice would cause is sent here.
      if (Style(controle) & LBS_NOTIFY) Notifier(controle, LBN_SELCHANGE);
      return;
    case Genre::Appuyer:
      if (controle) {
        SendMessageA(controle, BM_CLICK, 0, 0);
      } else if (a.identifiant == IDOK || a.identifiant == IDCANCEL) {
        // Enter and Escape give these even without such a button.
        SendMessageA(dialogue, WM_COMMAND, MAKEWPARAM(a.identifiant, BN_CLICKED), 0);
      } else {
        break;
      }
      return;
    case Genre::Touche: {
      HWND focus = GetFocus();
      // Keys go to the focused control if it belongs to this dialog, otherwise to the dialog. They
      // are posted so that they pass through the loop and IsDialogMessageA, which handles Tab,
      // Enter and Escape.
      HWND cible = focus && (focus == dialogue || IsChild(dialogue, focus)) ? focus : dialogue;
      const auto vk = static_cast<WPARAM>(a.valeur);
      PostMessageA(cible, WM_KEYDOWN, vk, 1);
      PostMessageA(cible, WM_KEYUP, vk, static_cast<LPARAM>(0xC0000001u));
      return;
    }
    case Genre::Appeler:
      if (a.appel) a.appel(dialogue);
      return;
  }
  char titre[128] = {};
  GetWindowTextA(dialogue, titre, sizeof titre);
  kelm_test::Signaler_echec("the dialog \"" + std::string(titre) + "\" has no control " +
                            std::to_string(a.identifiant));
}

INT_PTR Boucle_modale(HWND dialogue, HWND proprietaire) {
  auto* d = Donnees<Donnees_dialogue>(dialogue);
  if (d == nullptr) return -1;
  // An owner that was already disabled is not this loop's to enable again at the end.
  const bool desactive_ici = proprietaire && IsWindowEnabled(proprietaire);
  if (desactive_ici) {
    EnableWindow(proprietaire, FALSE);
    d->proprietaire_desactive = proprietaire;
  }
  {
    // The stack of modal dialogs keeps its room for the whole process.
    Hors_compte_tas hors_compte;
    Dialogues_modaux().push_back(dialogue);
  }
  char titre[256] = {};
  GetWindowTextA(dialogue, titre, sizeof titre);
  std::optional<kelm_test::Reponse_dialogue> reponse =
      kelm_test::Prendre_reponse(kelm_test::Genre_dialogue::Dialogue, titre);
  std::size_t action = 0;
  bool annule = false;
  bool quitter = false;
  int code_quitter = 0;
  // IsWindow is tested first, so d is read only while its window lives.
  while (IsWindow(dialogue) && !d->fini) {
    // Waiting for an empty queue lets the messages of one action be handled before the next is
    // played. Once the actions run out, IDCANCEL is sent a single time; if the dialog is still
    // open at the next idle turn, EndDialog closes it.
    if (reponse && Queue_vide()) {
      if (action < reponse->actions.size()) {
        Jouer(dialogue, reponse->actions[action++]);
      } else if (!annule) {
        // The answer ran out with the dialog still open: close it as Escape would.
        if (!reponse->actions.empty())
          kelm_test::Signaler_echec("the dialog \"" + std::string(titre) + "\" is still open after its answer");
        annule = true;
        SendMessageA(dialogue, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
      } else {
        EndDialog(dialogue, IDCANCEL);
      }
      continue;
    }
    MSG m;
    // A zero return means WM_QUIT, which is now out of the queue. Its code is kept and posted
    // again after the dialog is destroyed, so that the outer loop ends too.
    if (!GetMessageA(&m, nullptr, 0, 0)) {
      quitter = true;
      code_quitter = static_cast<int>(m.wParam);
      break;
    }
    // A message taken by IsDialogMessageA is already handled; dispatching it as well would deliver
    // it twice.
    if (!IsDialogMessageA(dialogue, &m)) {
      TranslateMessage(&m);
      DispatchMessageA(&m);
    }
  }
  const bool vivant = IsWindow(dialogue);
  // A dialog destroyed without EndDialog leaves no result to read, which gives -1.
  const INT_PTR resultat = vivant ? d->resultat : -1;
  // EndDialog clears proprietaire_desactive once it has enabled the owner. The loop does it only
  // in the remaining cases: WM_QUIT, or a dialog destroyed from elsewhere.
  const bool reactiver = desactive_ici && (!vivant || d->proprietaire_desactive != nullptr);
  kelm_test::Noter_dialogue({kelm_test::Genre_dialogue::Dialogue, titre, {}, 0, static_cast<int>(resultat)});
  Dialogues_modaux().pop_back();
  // The owner comes back before the dialog goes, so that it gets the activation.
  if (reactiver && IsWindow(proprietaire)) EnableWindow(proprietaire, TRUE);
  if (IsWindow(dialogue)) DestroyWindow(dialogue);
  if (quitter) PostQuitMessage(code_quitter);
  return resultat;
}

}  // namespace

HWND Dialogue_modal_courant() { return Dialogues_modaux().empty() ? nullptr : Dialogues_modaux().back(); }

}  // namespace kelm_plateforme

using namespace kelm_plateforme;

INT_PTR WINAPI DialogBoxIndirectParamA(HINSTANCE instance, LPCDLGTEMPLATEA modele, HWND parent, DLGPROC procedure,
                                       LPARAM parametre) {
  if (modele == nullptr) return -1;
  HWND proprietaire = parent ? Fenetre_de_premier_niveau(parent) : nullptr;
  HWND dialogue = Creer(instance, modele, parent, procedure, parametre, true);
  if (dialogue == nullptr) return -1;
  // If EndDialog was already called during WM_INITDIALOG, fini is set and the loop body does not
  // run; the result is returned all the same.
  return Boucle_modale(dialogue, proprietaire);
}

// Returns as soon as the dialog is built; the caller's own message loop must call IsDialogMessageA
// for the dialog keys to work.
HWND WINAPI CreateDialogIndirectParamA(HINSTANCE instance, LPCDLGTEMPLATEA modele, HWND parent, DLGPROC procedure,
                                       LPARAM parametre) {
  if (modele == nullptr) return nullptr;
  return Creer(instance, modele, parent, procedure, parametre, false);
}

// Records the result and returns without waiting for the dialog to go. A modeless dialog is not
// hidden or destroyed here, and a window without dialog data gives FALSE.
BOOL WINAPI EndDialog(HWND dialogue, INT_PTR resultat) {
  auto* d = Donnees<Donnees_dialogue>(dialogue);
  if (d == nullptr) return FALSE;
  d->resultat = resultat;
  d->fini = true;
  // A modal dialog is destroyed by its loop; the owner is enabled before the
  // dialog hides, so that the activation goes back to it.
  if (d->modal) {
    if (d->proprietaire_desactive && IsWindow(d->proprietaire_desactive)) EnableWindow(d->proprietaire_desactive, TRUE);
    // An empty field tells Boucle_modale that the owner is already enabled.
    d->proprietaire_desactive = nullptr;
    ShowWindow(dialogue, SW_HIDE);
    // Ended from a notification Qt delivered while the loop waits for a
    // message (a button clicked): the loop must wake to see it.
    PostMessageA(dialogue, WM_NULL, 0, 0);
  }
  return TRUE;
}
