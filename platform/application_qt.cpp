#include "application_qt.h"

#include <QApplication>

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

void Lire_ligne_de_commande()
{
  std::ifstream f("/proc/self/cmdline", std::ios::binary);
  std::string argument;
  while (std::getline(f, argument, '\0')) arguments_qt.push_back(argument);
  if (arguments_qt.empty()) arguments_qt.push_back("kelm");
  for (auto& a : arguments_qt) argv_qt.push_back(a.data());
  argv_qt.push_back(nullptr);
  argc_qt = static_cast<int>(arguments_qt.size());
}

}  // namespace

QApplication* Assurer_application_qt()
{
  if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) return app;
  Lire_ligne_de_commande();
  auto* app = new QApplication(argc_qt, argv_qt.data());
  // Qt takes the user's locale; numbers in files and on screen are written
  // and read the same everywhere, with a decimal point.
  std::setlocale(LC_NUMERIC, "C");
  return app;
}

}  // namespace kelm_plateforme
