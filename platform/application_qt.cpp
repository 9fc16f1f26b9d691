#include "application_qt.h"

#include "kernel/tas.h"
#include "user/fenetres_internes.h"
#include "win_user.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QSessionManager>
#include <QTranslator>

#include <clocale>
#include <fstream>
#include <string>
#include <vector>

namespace kelm_plateforme {

namespace {

// Qt keeps references to argc and argv for the application's whole life.
int argc_qt = 0;
std::vector<std::string> arguments_qt;
std::vector<char*> argv_qt;

void Lire_ligne_de_commande() {
  std::ifstream f("/proc/self/cmdline", std::ios::binary);
  std::string argument;
  while (std::getline(f, argument, '\0')) arguments_qt.push_back(argument);
  if (arguments_qt.empty()) arguments_qt.push_back("kelm");
  for (auto& a : arguments_qt) argv_qt.push_back(a.data());
  argv_qt.push_back(nullptr);
  argc_qt = static_cast<int>(arguments_qt.size());
}

// The thread's interface language; English, Qt's own, until the program says.
LANGID langue_interface = MAKELANGID(LANG_ENGLISH, SUBLANG_DEFAULT);
QTranslator* traducteur_qt = nullptr;

// Qt's own texts (file and print dialogs, standard buttons) in the interface
// language, from the catalogues installed with Qt; English when none is there.
void Installer_traductions(QApplication* app) {
  // Kept for the whole process, as the application is.
  Hors_compte_tas hors_compte;
  if (traducteur_qt) {
    app->removeTranslator(traducteur_qt);
    delete traducteur_qt;
    traducteur_qt = nullptr;
  }
  const QString code = Code_langue(langue_interface);
  if (code.isEmpty() || code == QLatin1String("en")) return;
  auto* t = new QTranslator(app);
  if (!t->load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete t;
    return;
  }
  app->installTranslator(t);
  traducteur_qt = t;
}

}  // namespace

QString Code_langue(LANGID langue) {
  switch (PRIMARYLANGID(langue)) {
    case LANG_FRENCH: return QStringLiteral("fr");
    case LANG_ENGLISH: return QStringLiteral("en");
    default: return QString();
  }
}

QApplication* Assurer_application_qt() {
  if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) return app;
  Lire_ligne_de_commande();
  auto* app = new QApplication(argc_qt, argv_qt.data());
  // Only the program's own WM_CLOSE and WM_QUERYENDSESSION handling may end
  // it: Qt quitting on its own would lose unsaved work.
  app->setQuitOnLastWindowClosed(false);
#ifndef QT_NO_SESSIONMANAGER
  QObject::connect(
      app, &QGuiApplication::commitDataRequest, app,
      [](QSessionManager& gestionnaire) {
        // The windows may ask the user whether to save.
        const bool dialogue = gestionnaire.allowsInteraction();
        if (!Demander_fin_de_session()) gestionnaire.cancel();
        if (dialogue) gestionnaire.release();
      },
      Qt::DirectConnection);
#endif
  // Qt takes the user's locale; numbers in files and on screen are written
  // and read the same everywhere, with a decimal point.
  std::setlocale(LC_NUMERIC, "C");
  Installer_traductions(app);
  return app;
}

bool Demander_fin_de_session() {
  std::vector<HWND> principales;
  for (HWND h : Toutes_les_fenetres())
    if (Fenetre* f = Trouver_fenetre(h); f && !f->Enfant()) principales.push_back(h);
  // Every window is asked, even after a refusal; those that agreed then hear
  // whether the session really ends.
  std::vector<HWND> d_accord;
  for (HWND h : principales)
    if (IsWindow(h) && SendMessageA(h, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF) != 0) d_accord.push_back(h);
  const bool acceptee = d_accord.size() == principales.size();
  for (HWND h : d_accord)
    if (IsWindow(h)) SendMessageA(h, WM_ENDSESSION, acceptee ? TRUE : FALSE, ENDSESSION_LOGOFF);
  return acceptee;
}

}  // namespace kelm_plateforme

using namespace kelm_plateforme;

LANGID WINAPI SetThreadUILanguage(LANGID langue) {
  if (Code_langue(langue).isEmpty()) return 0;
  langue_interface = langue;
  if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) Installer_traductions(app);
  return langue;
}

LANGID WINAPI GetThreadUILanguage() { return langue_interface; }
