// The workspace: its menu bar, its heading, the commands it keeps for
// itself and the opening of the module windows.

#include "plane/app/cadre_de_travail.h"

#include "foundation/application.h"
#include "foundation/installation.h"
#include "foundation/outils_graphiques.h"
#include "foundation/programme.h"
#include "foundation/textes.h"
#include "plane/app/fenetre_elasticite.h"
#include "plane/app/fenetre_plaque.h"
#include "shell/fenetre_dessin.h"
#include "shell/fenetre_titre.h"
#include "shell/menu_aide.h"
#include "plane/app/commandes_elasticite.h"

#include <filesystem>

TMenu_principal::TMenu_principal(TWindowsObject* proprietaire_) : TMenu(proprietaire_, 0) {
  Ajouter_message(handle, cmd_fermer, 336);
  Ajouter_message(handle, cmd_ouvrir_geometrie, 682);
  Ajouter_message(handle, cmd_ouvrir_elasticite, 548);
  Ajouter_message(handle, cmd_ouvrir_plaque, 550);
  HMENU aide = CreatePopupMenu();
  // The tab puts "F1" in the shortcut column of the menu item; it is display text and binds no
  // key.
  Ajouter(aide, cmd_aide_contextuelle, Texte(452) + "\tF1");
  Ajouter_message(aide, cmd_aide_elasticite, 453);
  Ajouter_message(aide, cmd_page_locale, 460);
  Ajouter_separateur(aide);
  Ajouter_fin_menu_aide(
      aide, {{cmd_informations_systeme}, {cmd_configurer_ecran}, {}, {cmd_rapport, 415}, {}, {cmd_site_internet}});
  Ajouter_sous_menu(handle, aide, 452);
}

// ---------------------------------------------------------------- frame

TCadre_de_travail::TCadre_de_travail(TWindowsObject* parent, const std::string& titre)
    : TFenetre_principale(parent, titre, Outils_graphiques ? Outils_graphiques->largeur_pixels : 800,
                          Outils_graphiques ? Outils_graphiques->hauteur_utile : 600) {
  // Without WS_VISIBLE, creating the window does not show it; it appears only once it is shown
  // explicitly.
  style &= ~WS_VISIBLE;
  auto* menu = new TMenu_principal(this);
  // Ownership of the menu passes on as a unique_ptr; the raw pointer serves only to read the
  // handle in the same call.
  Attacher_menu(std::unique_ptr<Classkelm>(menu), menu->handle);
}

bool TCadre_de_travail::Apres_creation() { return TFenetre_principale::Apres_creation(); }

// Commands go to the virtual Executer_commande, so TWinkelm sees them first, then this class, then
// the base. Other messages go straight to the base.
void TCadre_de_travail::Traiter_message(TMessage_fenetre& m) {
  if (m.Message == WM_COMMAND) {
    Executer_commande(m);
    return;
  }
  TFenetre_principale::Traiter_message(m);
}

void TCadre_de_travail::Peindre(HDC dc) {
  const std::string titre = "KELM - " + Message_numero(62) + " " + Version_texte() + " - " + Date_version_texte();
  Ecrire_texte_case_simple(dc, 2, 2, 2, Couper(titre, 80));
}

void TCadre_de_travail::A_propos() { Afficher_a_propos(this, Message_numero(663)); }

void TCadre_de_travail::Aide_contextuelle() { Appeler_aide(this, Fichier_aide_programme(), HELP_CONTENTS, 0); }

void TCadre_de_travail::Executer_commande(TMessage_fenetre& m) {
  switch (Numero_commande(m)) {
    case cmd_aide_contextuelle: Aide_contextuelle(); break;
    case cmd_aide_elasticite: Aide(Fichier_aide_elasticite(), 10); break;
    case cmd_fermer: Fermer(); break;
    case cmd_editeur_seul: Ouvrir_dans_editeur(std::string()); break;
    default: TFenetre_principale::Executer_commande(m); break;
  }
}

// ---------------------------------------------------------------- workspace

TWinkelm::TWinkelm() : TCadre_de_travail(nullptr, Message_numero(663)) {}

// Compares addresses only and does not dereference f before it is found in the list, so a pointer
// to a destroyed window may be passed in. The list counts from 1 to nombre inclusive.
TWindowsObject* TWinkelm::Valide(TWindowsObject* f) const {
  if (f == nullptr || Application_courante == nullptr) return nullptr;
  // A window destroyed since leaves the application's list.
  const TListe_fenetres& l = *Application_courante->fenetres;
  for (std::int32_t i = 1; i <= l.nombre; ++i)
    if (l.Fenetre(i) == f) return f;
  return nullptr;
}

TFenetre_elasticite* TWinkelm::Elasticite() const { return dynamic_cast<TFenetre_elasticite*>(Valide(elasticite)); }

TWindowsObject* TWinkelm::Geometrie() const { return Valide(geometrie); }

void TWinkelm::Rendre_clavier_au_module() {
  // The first window that exists and is visible takes the focus, in the order elasticity,
  // geometry, plate.
  for (TWindowsObject* f : {Valide(elasticite), Valide(geometrie), Valide(plaque)})
    if (f != nullptr && f->handle != nullptr && IsWindowVisible(f->handle)) {
      SetFocus(f->handle);
      return;
    }
}

// Asks the application for a window of kind genre_module rather than testing the three fields, so
// the answer does not depend on which field was set.
bool TWinkelm::Module_ouvert() const {
  return Application_courante != nullptr && Application_courante->Fenetre_de_type(genre_module) != nullptr;
}

bool TWinkelm::Apres_creation() {
  const bool ok = TCadre_de_travail::Apres_creation();
  // A recreated installation is configured before any document from the command line is opened.
  if (Installation && Installation->recree) Configurer_installation();
  if (Application_courante == nullptr || !Programme_avec_parametres()) return ok;
  // The extensions are tried in the order given and the first one with a file on the command line
  // wins; the rest are ignored.
  for (const std::string& e : Extensions_du_programme('E')) {
    const std::string nom = Application_courante->Fichier_en_parametre(e);
    if (nom.empty()) continue;
    // The document keeps its folder, so that saves and results stay beside it.
    Ouvrir_document(std::filesystem::absolute(nom).string(), e);
    break;
  }
  return ok;
}

// The extension is compared exactly, with its dot and in lower case; an unknown one does nothing.
// Both callers come here with no module open. The window is opened with false, so that it does not
// start its own Ouvrir, and is looked up again before reading because its creation may have
// failed.
void TWinkelm::Ouvrir_document(const std::string& nom, const std::string& extension) {
  if (extension == ".cal") {
    Ouvrir_elasticite(false);
    if (TFenetre_elasticite* f = Elasticite()) f->Lire_cal(nom);
  } else if (extension == ".geo") {
    Ouvrir_geometrie();
    if (auto* g = dynamic_cast<TFenetre_dao*>(Geometrie())) g->Ouvrir_geo(nom);
  } else if (extension == ".pla") {
    Ouvrir_plaque(false);
    if (auto* f = dynamic_cast<TFenetre_plaque*>(Valide(plaque))) f->Lire_pla(nom);
  }
}

void TWinkelm::Ouvrir_transmis(const std::string& nom, const std::string& extension) {
  // One module at a time: the open one asks its own question about its
  // model first, and kept, it keeps the workspace.
  for (TWindowsObject* f : {Valide(elasticite), Valide(geometrie), Valide(plaque)})
    if (f != nullptr) f->Fermer();
  if (Module_ouvert()) return;
  Ouvrir_document(nom, extension);
  Rendre_clavier_au_module();
}

bool TWinkelm::Peut_fermer() {
  if (!TCadre_de_travail::Peut_fermer()) return false;
  for (TWindowsObject* f : {Valide(elasticite), Valide(geometrie), Valide(plaque)}) {
    if (f == nullptr) continue;
    // A refusal stops the whole closing at once. A window that agrees is released before the next
    // one is asked, so f must not be used after Liberer.
    if (!f->Peut_fermer()) return false;
    f->Liberer();
  }
  return true;
}

// Only the three opening commands are taken here; the rest go on to TCadre_de_travail.
void TWinkelm::Executer_commande(TMessage_fenetre& m) {
  switch (Numero_commande(m)) {
    case cmd_ouvrir_plaque: Ouvrir_plaque(true); break;
    case cmd_ouvrir_geometrie: Ouvrir_geometrie(); break;
    case cmd_ouvrir_elasticite: Ouvrir_elasticite(true); break;
    default: TCadre_de_travail::Executer_commande(m); break;
  }
}

void TWinkelm::Ouvrir_geometrie() {
  if (Module_ouvert() || Application_courante == nullptr) return;
  auto* f = new TFenetre_dao(this, this);
  // The field is set before creation and put back to null on failure, so it does not keep the
  // address of a window that never came up. The two other openings follow the same pattern.
  geometrie = f;
  if (Application_courante->Creer_fenetre(f) == nullptr) {
    geometrie = nullptr;
    Avertir(Message_numero(241));
  }
}

void TWinkelm::Ouvrir_elasticite(bool demander) {
  if (Module_ouvert() || Application_courante == nullptr) return;
  auto* f = new TFenetre_elasticite(this);
  elasticite = f;
  if (Application_courante->Creer_fenetre(f) == nullptr) {
    elasticite = nullptr;
    Avertir(Message_numero(241));
    return;
  }
  // "demander" is true for the menu commands; callers that bring their own file or mesh pass
  // false.
  if (demander) f->Ouvrir();
}

void TWinkelm::Ouvrir_plaque(bool demander) {
  if (Module_ouvert() || Application_courante == nullptr) return;
  auto* f = new TFenetre_plaque(this);
  plaque = f;
  if (Application_courante->Creer_fenetre(f) == nullptr) {
    plaque = nullptr;
    Avertir(Message_numero(241));
    return;
  }
  if (demander) f->Ouvrir();
}

void TWinkelm::Ouvrir_module(std::int32_t requete, const std::string& texte) {
  // Requests 207 and 210 lead to the plate window, 209, 211 and 660 to the elasticity window;
  // other numbers are ignored before any window is closed.
  if (requete != 209 && requete != 211 && requete != 660 && requete != 207 && requete != 210) return;
  // The geometry window is asked to close first; if a module window is still open afterwards, the
  // request is dropped.
  if (TWindowsObject* g = Geometrie()) g->Fermer();
  if (Module_ouvert()) return;
  if (requete == 207 || requete == 210) {
    Ouvrir_plaque(false);
    auto* f = dynamic_cast<TFenetre_plaque*>(Valide(plaque));
    // Request 210 leaves the new plate window without a mesh; 207 imports the one named in
    // "texte".
    if (f != nullptr && requete == 207) f->Importer_maillage(Couper(texte, 255));
    return;
  }
  Ouvrir_elasticite(false);
  TFenetre_elasticite* f = Elasticite();
  // Request 209 opens the window without a mesh. 211 and 660 import one, and the number goes along
  // so that the import can tell them apart.
  if (f != nullptr && requete != 209) f->Importer_maillage(requete, Couper(texte, 255));
}
