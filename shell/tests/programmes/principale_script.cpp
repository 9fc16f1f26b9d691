// A main window driven end to end by a KELM_SCRIPT file:
//   principale_script FOLDER
// The folder holds the model file and the trace this program writes, one
// line a step: the view after a zoom, the save and the reading of the model
// through its header. Its own commands: 1001 save FOLDER/MODELE.POR, 1002
// read it back, 1003 open a calculation window, 1004 close it, 1005 write the
// view. Its own script actions: "impression LENGTH_CM" answers the print
// form, "ouverte" fails unless the main window still exists.

#include "shell/fenetre_dessin.h"
#include "shell/fenetre_principale.h"

#include "foundation/application.h"
#include "foundation/controles.h"
#include "foundation/imprimante.h"
#include "foundation/installation.h"
#include "foundation/outils_graphiques.h"
#include "foundation/programme.h"
#include "foundation/textes.h"
#include "foundation/unites.h"
#include "test/reponses_dialogues.h"
#include "test/script.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

namespace {

// Set once by main with the closing slash already added, so paths here are built by plain
// concatenation.
std::string dossier;
// Each step ends its line with std::endl, which flushes, so the steps already traced are on disk
// even if the program stops abruptly.
std::ofstream trace;

// The reals of the trace, view bounds and version alike, pass through here so that they share one
// format.
std::string Texte(double x) { return Supprimer_blancs(Format_reel(30, 12, x)); }

class Dessin_script : public TFenetre_dessin {
 public:
  using TFenetre_dessin::TFenetre_dessin;
  void Peindre(HDC dc) override {
    // The fill runs from (10, 10) to (90, 40), ten units inside the frame on each side. The four
    // segments after it run head to tail and close at (0, 0).
    Rectangle_plein(dc, 15, 15, 10, 10, 90, 40);
    Segment(dc, 121, 0, 0, 100, 0);
    Segment(dc, 121, 100, 0, 100, 50);
    Segment(dc, 121, 100, 50, 0, 50);
    Segment(dc, 121, 0, 50, 0, 0);
  }
};

class Principale_script : public TFenetre_principale {
 public:
  // Kept between commands 1003 and 1004, so that the second can free the window the first opened.
  TWindow* calcul = nullptr;

  Principale_script() : TFenetre_principale(nullptr, "principale_script", 640, 480) {
    Vues_permises = true;
    Dessin = new Dessin_script(this, std::string(), 100, 100);
    TLargeurs_parties parties;
    parties.nombre = 1;
    // Parts are numbered from 1, so the width of the single part goes in entry 1.
    parties.largeurs[1] = 120;
    Barre_d_etat = new TStatusBar(this, parties);
  }
  // The base runs first and its result is returned unchanged after the framing. Dessin must
  // already exist, which the constructor ensures.
  bool Apres_creation() override {
    const bool ok = TFenetre_principale::Apres_creation();
    Dessin->Cadrer(0, 0, 100, 50);
    // Copied after Cadrer, so that the reference view is the framed one, 0..100 by 0..50, and not
    // the bounds held before it.
    Dessin->Xmin_ref = Dessin->Xmin;
    Dessin->Ymin_ref = Dessin->Ymin;
    Dessin->Xmax_ref = Dessin->Xmax;
    Dessin->Ymax_ref = Dessin->Ymax;
    Dessin->Echelle_ref = Dessin->Echelle;
    return ok;
  }
  void Executer_commande(TMessage_fenetre& m) override {
    // The name carries no extension. Both header calls receive ".POR" apart, so 1002 reads the
    // file that 1001 wrote.
    const std::string modele = dossier + "MODELE";
    switch (Numero_commande(m)) {
      case 1001: {
        TFichier_texte f;
        bool ok = Ecrire_entete_fichier(modele, ".POR", f);
        if (ok) {
          f.Ecrire_ligne("$fin du fichier");
          // Fermer can still fail after the header and the last line went through, so its result
          // replaces ok and is what the trace reports.
          ok = f.Fermer();
        }
        trace << "enregistre " << ok << " " << Nom_fichier << std::endl;
        break;
      }
      case 1002: {
        TFichier_texte f;
        std::uint8_t octet = 0;
        const double v = Lire_entete_fichier(f, modele, ".POR", octet);
        // The cast matters: a std::uint8_t would be streamed as a character, and version byte 6
        // would not show as a digit.
        trace << "relu " << Texte(v) << " " << int(octet) << std::endl;
        break;
      }
      case 1003:
        calcul = new TWindow(nullptr, "calcul");
        calcul->genre = 9;
        Ouvrir_fenetre(calcul);
        break;
      case 1004:
        if (calcul) calcul->Liberer();
        // Cleared so that a second 1004 does nothing instead of freeing the same window twice.
        calcul = nullptr;
        break;
      case 1005:
        // These are the current bounds, not the _ref copies, so a zoom made since the start shows
        // in the line.
        trace << "vue " << Texte(Dessin->Xmin) << " " << Texte(Dessin->Ymin) << " " << Texte(Dessin->Xmax) << " "
              << Texte(Dessin->Ymax) << " " << Texte(Dessin->Echelle) << std::endl;
        break;
      default: TFenetre_principale::Executer_commande(m); break;
    }
  }
};

class Application_script : public TApplication {
 public:
  void Creer_fenetre_principale() override { fenetre_principale = new Principale_script; }
};

using kelm_plateforme::script::Resultat_action;

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  dossier = std::string(argv[1]) + "/";
  trace.open(dossier + "trace.txt");
  GetSystemMetrics(SM_CXSCREEN);

  TInstallation installation;
  installation.dossier_travail = dossier;
  installation.dossier_donnees = dossier;
  installation.bibliotheque_messages = LoadLibraryA("messkelm6.dll");
  Installation = &installation;
  TOutils_graphiques outils;
  outils.Creer_outils();
  Outils_graphiques = &outils;
  TUnites unites("ossatures");
  Unites = &unites;
  // Held by pointer so that it can be destroyed by hand below, while the graphic tools, units and
  // installation still exist.
  auto imprimante = std::make_unique<TImprimante>();
  Imprimante = imprimante.get();

  kelm_plateforme::script::Enregistrer_action("impression", [](const std::vector<std::string>& a, std::string* erreur) {
    if (a.size() != 1) {
      if (erreur) *erreur = "impression takes the printed length in cm";
      return Resultat_action::erreur;
    }
    // This only prepares the answer and returns at once, so a script must call it before the
    // command that opens the print form.
    kelm_test::Attendre_dialogue(
        "", {kelm_test::Cocher(100, 1), kelm_test::Mettre_texte(200, a[0]), kelm_test::Appuyer(IDOK)});
    return Resultat_action::fait;
  });
  kelm_plateforme::script::Enregistrer_action("ouverte", [](const std::vector<std::string>&, std::string* erreur) {
    const TWindow* f = Application_courante ? Application_courante->fenetre_principale : nullptr;
    // The handle is also checked with IsWindow, because the object may still hold the number of a
    // window already destroyed.
    if (f && f->handle && IsWindow(f->handle)) return Resultat_action::fait;
    if (erreur) *erreur = "the main window was closed";
    return Resultat_action::erreur;
  });

  Application_script application;
  Application_courante = &application;
  application.Initialiser_instance();
  // A failed start leaves here, before the "fin" line, so the trace then has no such ending.
  if (application.statut != 0) return 1;
  application.Boucle_de_messages();
  Application_courante = nullptr;
  Imprimante = nullptr;
  imprimante.reset();
  Outils_graphiques = nullptr;
  Unites = nullptr;
  Installation = nullptr;
  // A script cut short (the window closed too early) shows here.
  trace << "fin " << kelm_plateforme::script::Script_en_cours() << std::endl;
  return application.statut;
}
