// A host of the geometry editor for whole-window scripts until the
// program's workspace owns it: the editor is the main window, over a stub
// workspace that records its requests. Arguments: the work folder, then
// an optional ".geo" to open. The script may also click at model
// coordinates ("point x y"), press a palette's button ("palette k b", k
// from 0 in the editor's order), wait until no command of the editor or
// of a palette runs ("pret": posted commands would otherwise be taken by
// the picking and dialog loops of the one before) and write the counts of
// the geometry to the trace file ("compter", which waits likewise).

#include "plane/modeller/courbes.h"
#include "plane/modeller/fenetre_dao.h"
#include "plane/modeller/geometrie.h"

#include "foundation/application.h"
#include "foundation/imprimante.h"
#include "foundation/installation.h"
#include "foundation/outils_graphiques.h"
#include "foundation/unites.h"
#include "shell/fenetre_dessin.h"
#include "shell/fenetre_outils.h"
#include "test/pilote.h"
#include "test/script.h"

#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>
#include <string>

namespace {

std::string dossier;
std::string geo;
std::ofstream trace;
TFenetre_dao* editeur = nullptr;
int commandes_en_cours = 0;
// Palettes whose button was pressed; each hides while its command runs.
std::set<int> palettes_pressees;

class Cadre_script : public TProprietaire_dao {
 public:
  void Ouvrir_module(std::int32_t requete, const std::string& nom) override {
    trace << "requete " << requete << " " << nom << std::endl;
  }
  void A_propos_programme() override { trace << "a_propos" << std::endl; }
};

Cadre_script cadre;

class Editeur_script : public TFenetre_dao {
 public:
  Editeur_script() : TFenetre_dao(nullptr, &cadre) {}
  bool Apres_creation() override {
    const bool ok = TFenetre_dao::Apres_creation();
    if (!geo.empty()) Ouvrir_geo(geo);
    return ok;
  }
  void Executer_commande(TMessage_fenetre& message) override {
    ++commandes_en_cours;
    TFenetre_dao::Executer_commande(message);
    --commandes_en_cours;
  }
};

class Application_script : public TApplication {
 public:
  void Creer_fenetre_principale() override {
    editeur = new Editeur_script;
    fenetre_principale = editeur;
  }
};

using kelm_plateforme::script::Resultat_action;

Resultat_action Point(const std::vector<std::string>& a, std::string* erreur) {
  if (a.size() != 2 || !editeur || !editeur->Dessin || !editeur->Dessin->handle) {
    if (erreur) *erreur = "point takes x y in model units";
    return Resultat_action::erreur;
  }
  std::int32_t px = 0, py = 0;
  editeur->Dessin->Vers_ecran(std::atof(a[0].c_str()), std::atof(a[1].c_str()), px, py);
  HWND h = editeur->Dessin->handle;
  kelm_plateforme::pilote::Deplacer_souris(h, px, py);
  return kelm_plateforme::pilote::Cliquer(h, px, py) ? Resultat_action::fait : Resultat_action::erreur;
}

Resultat_action Palette(const std::vector<std::string>& a, std::string* erreur) {
  const int k = a.size() == 2 ? std::atoi(a[0].c_str()) : -1;
  if (k < 0 || k > 6 || !editeur || !editeur->Palettes[k] || !editeur->Palettes[k]->handle) {
    if (erreur) *erreur = "palette takes a palette number 0..6 and a button";
    return Resultat_action::erreur;
  }
  palettes_pressees.insert(k);
  PostMessageA(editeur->Palettes[k]->handle, WM_COMMAND, static_cast<WPARAM>(std::atoi(a[1].c_str())), 0);
  return Resultat_action::fait;
}

bool Occupe() {
  for (auto i = palettes_pressees.begin(); i != palettes_pressees.end();) {
    if (IsWindowVisible(editeur->Palettes[*i]->handle)) i = palettes_pressees.erase(i);
    else ++i;
  }
  return commandes_en_cours > 0 || !palettes_pressees.empty();
}

Resultat_action Pret(const std::vector<std::string>&, std::string*) {
  return Occupe() ? Resultat_action::attendre : Resultat_action::fait;
}

Resultat_action Compter(const std::vector<std::string>&, std::string*) {
  if (Occupe()) return Resultat_action::attendre;
  const TGeometrie& g = *editeur->Geometrie;
  trace << "compte " << g.points->nombre << " " << g.courbes->Nombre_segments() << " " << g.courbes->Nombre_arcs()
        << std::endl;
  return Resultat_action::fait;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  dossier = std::string(argv[1]) + "/";
  if (argc > 2) geo = argv[2];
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
  TUnites unites("elasticite");
  unites.Fichier_en_SI = true;
  Unites = &unites;
  auto imprimante = std::make_unique<TImprimante>();
  Imprimante = imprimante.get();
  kelm_plateforme::script::Enregistrer_action("point", Point);
  kelm_plateforme::script::Enregistrer_action("palette", Palette);
  kelm_plateforme::script::Enregistrer_action("compter", Compter);
  kelm_plateforme::script::Enregistrer_action("pret", Pret);

  Application_script application;
  Application_courante = &application;
  application.Initialiser_instance();
  if (application.statut != 0) return 1;
  application.Boucle_de_messages();
  Application_courante = nullptr;
  Imprimante = nullptr;
  imprimante.reset();
  Outils_graphiques = nullptr;
  Unites = nullptr;
  Installation = nullptr;
  trace << "fin " << kelm_plateforme::script::Script_en_cours() << std::endl;
  return application.statut;
}
