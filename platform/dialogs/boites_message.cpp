// MessageBoxA over QMessageBox, answered by the test driver when it drives.
#include "win_dialogs.h"

#include "application_qt.h"
#include "dialogs/fenetre_proprietaire.h"
#include "test/reponses_dialogues.h"
#include "user/fenetres_internes.h"

#include <QApplication>
#include <QMessageBox>

#include <vector>

namespace {

using kelm_plateforme::Qt_de_cp1252;

// Shows a message box and returns the Windows identifier of the button that closed it. MessageBoxA
// turns the style into a list of buttons, then takes the answer from the test driver or from
// Montrer, which runs a QMessageBox. Both ways check the answer against that list and fall back on
// Reponse_de_fermeture, so the result is always one of the box's buttons. The order of the list
// matters, since the default button is an index into it.
std::vector<int> Boutons_du_style(UINT style) {
  switch (style & MB_TYPEMASK) {
    case MB_OKCANCEL: return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE: return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO: return {IDYES, IDNO};
    case MB_RETRYCANCEL: return {IDRETRY, IDCANCEL};
    default: return {IDOK};
  }
}

// What closing the box without choosing gives, as Escape does on Windows.
int Reponse_de_fermeture(const std::vector<int>& boutons) {
  // IDCANCEL wins wherever it stands; otherwise the last button does, so MB_YESNO gives IDNO and
  // MB_ABORTRETRYIGNORE gives IDIGNORE. The list must not be empty.
  for (int b : boutons)
    if (b == IDCANCEL) return IDCANCEL;
  if (boutons.size() == 1) return boutons.front();
  return boutons.back();
}

QMessageBox::StandardButton Bouton_qt(int bouton) {
  switch (bouton) {
    case IDOK: return QMessageBox::Ok;
    case IDCANCEL: return QMessageBox::Cancel;
    case IDABORT: return QMessageBox::Abort;
    case IDRETRY: return QMessageBox::Retry;
    case IDIGNORE: return QMessageBox::Ignore;
    case IDYES: return QMessageBox::Yes;
    case IDNO: return QMessageBox::No;
    default: return QMessageBox::NoButton;
  }
}

QMessageBox::Icon Icone_qt(UINT style) {
  switch (style & MB_ICONMASK) {
    case MB_ICONHAND: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONEXCLAMATION: return QMessageBox::Warning;
    case MB_ICONASTERISK: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

int Montrer(HWND proprietaire, const QString& texte, const QString& titre, UINT style,
            const std::vector<int>& boutons) {
  kelm_plateforme::Assurer_application_qt();
  QMessageBox boite(Icone_qt(style), titre, texte, QMessageBox::NoButton,
                    kelm_plateforme::Widget_proprietaire(proprietaire));
  // By default Qt guesses the format, and a message that looks like HTML would lose its markup.
  boite.setTextFormat(Qt::PlainText);
  if (style & (MB_SYSTEMMODAL | MB_TASKMODAL)) boite.setWindowModality(Qt::ApplicationModal);
  for (int b : boutons) boite.addButton(Bouton_qt(b));
  // MB_DEFBUTTON2 is 0x100, so the shift gives 1, the second button. An index past the list, such
  // as 2 with MB_YESNO, leaves the default to Qt.
  const std::size_t defaut = ((style & MB_DEFMASK) >> 8);
  if (defaut < boutons.size()) boite.setDefaultButton(Bouton_qt(boutons[defaut]));
  boite.setEscapeButton(Bouton_qt(Reponse_de_fermeture(boutons)));
  const int choix = boite.exec();
  // exec answers with Qt's button code, which the same list turns back into the Windows
  // identifier.
  for (int b : boutons)
    if (choix == Bouton_qt(b)) return b;
  return Reponse_de_fermeture(boutons);
}

}  // namespace

int WINAPI MessageBoxA(HWND proprietaire, LPCSTR texte, LPCSTR titre, UINT style) {
  const std::string t = texte ? texte : "";
  const std::string c = titre ? titre : "";
  const std::vector<int> boutons = Boutons_du_style(style);
  int reponse = 0;
  if (auto r = kelm_test::Prendre_reponse(kelm_test::Genre_dialogue::Boite_message, c, t)) {
    reponse = r->bouton;
    bool permis = false;
    for (int b : boutons) permis = permis || b == reponse;
    if (!permis) {
      // An answer of 0 stands for closing the box without choosing and is accepted silently. Any
      // other button the box lacks is reported as a failure, and the program still gets the
      // closing answer so that it can go on.
      if (reponse != 0)
        kelm_test::Signaler_echec("the message box \"" + t + "\" has no button " + std::to_string(reponse));
      reponse = Reponse_de_fermeture(boutons);
    }
  } else {
    reponse = Montrer(proprietaire, Qt_de_cp1252(t), Qt_de_cp1252(c), style, boutons);
  }
  kelm_test::Noter_dialogue({kelm_test::Genre_dialogue::Boite_message, c, t, style, reponse, proprietaire});
  return reponse;
}

BOOL WINAPI MessageBeep(UINT) {
  kelm_plateforme::Assurer_application_qt();
  QApplication::beep();
  return TRUE;
}
