// A program holding a main window of a given class, for the single-instance
// test: instance_kelm CLASS READY_FILE. It writes READY_FILE once its window
// exists and runs until its window is closed or 60 seconds have passed.

#include "foundation/application.h"

#include <fstream>
#include <string>

namespace {

class Principale : public TWindow {
 public:
  explicit Principale(std::string classe) : TWindow(nullptr, "instance"), nom(std::move(classe)) {}
  std::string Nom_de_classe() const override { return nom; }
  void Traiter_message(TMessage_fenetre& m) override {
    if (m.Message == WM_TIMER) {
      Liberer();
      return;
    }
    TWindow::Traiter_message(m);
  }

 private:
  std::string nom;
};

class Application_instance : public TApplication {
 public:
  explicit Application_instance(std::string classe) : nom(std::move(classe)) {}
  void Creer_fenetre_principale() override { fenetre_principale = new Principale(nom); }

 private:
  std::string nom;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  // A program has measured the screen (its graphic tools) before its first
  // window; the layer's display comes up there.
  GetSystemMetrics(SM_CXSCREEN);
  Application_instance application(argv[1]);
  Application_courante = &application;
  application.Initialiser_instance();
  if (application.statut != 0) return 1;
  SetTimer(application.fenetre_principale->handle, 1, 60000, nullptr);
  std::ofstream(argv[2]) << "pret\n";
  application.Boucle_de_messages();
  Application_courante = nullptr;
  return application.statut;
}
