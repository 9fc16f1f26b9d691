#pragma once
// What the elasticity and plate windows do alike with their model file,
// their one load case in memory and their runs. F is the module window: it
// has the model (Structure), the case (Cas) with its palette
// (Palette_des_charges), its menu (Menu) and its own Compacter_cas,
// Enregistrer_sous, Nouveau_cas and Choisir_cas. The two windows differ by
// their file kind, the writer of their file and the way their case is
// stored, which come as arguments.

#include "foundation/ligne_fichier_texte.h"
#include "foundation/textes.h"
#include "foundation/unites.h"
#include "model/maillage/grandeur_elements.h"
#include "plane/app/menu_elasticite.h"
#include "plane/engine/structure_plane.h"
#include "plane/modeller/maillage_transfert.h"
#include "plane/modeller/refus_fichier.h"
#include "shell/fenetre_principale.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

class TFenetre_calcul;

namespace module_plan {

// The calculation window of a run, or nullptr once message 241 is shown.
TFenetre_calcul* Fenetre_de_calcul(TFenetre_principale& f);

// The dialog of the program's limits (nodes, cases, materials...).
void Limites(TFenetre_principale& f);

// Opens the model file "nom" + extension (".cal", ".pla") past its header:
// the version read, or 0 once message 239 has named the file (with the
// system's reason when there is one).
double Ouvrir_modele(TFenetre_principale& f, TFichier_texte& fichier, const std::string& nom,
                     const std::string& extension, std::uint8_t& version);

// Reads the model file "nom" + extension into the window only once the whole
// file has read. "verifier" (file, version read, refus) reads the blocks
// after the header into a scratch model and says whether the file is taken
// whole; a refused file gets one box naming it and its line, and the model
// in hand, its name and its cases stay as they were. Otherwise the window's
// model is emptied and "lire" (file, version read) reads its blocks for good;
// the window then ties its symmetries and ends its reading. True when the
// file was taken.
template <class F, class V, class L>
bool Lire_modele_entier(F& f, const std::string& nom, const std::string& extension, V verifier, L lire) {
  const std::string nom_avant = f.Nom_fichier;
  std::uint8_t version = 0;
  double lue = 0;
  std::string chemin;
  {
    TFichier_texte fichier;
    lue = Ouvrir_modele(f, fichier, nom, extension, version);
    chemin = nom.empty() ? f.Nom_fichier : nom;
    if (lue == 0) {
      f.Nom_fichier = nom_avant;
      return false;
    }
    // Every mesh keeps its element values in the one scratch file, which
    // the scratch model's mesh makes anew and erases: the window's is put
    // aside meanwhile, its results still drawn from it afterwards.
    const std::string valeurs = Nom_fichier_temporaire(TGrandeur_elements::numero_fichier);
    const bool a_part = Renommer_fichier(valeurs, valeurs + "_");
    TRefus_fichier refus;
    const bool entier = verifier(fichier, lue, refus);
    if (a_part) Renommer_fichier(valeurs + "_", valeurs);
    fichier.Fermer();
    if (!entier) {
      f.Nom_fichier = nom_avant;
      f.Avertir(Texte_refus_fichier(chemin + extension, refus));
      return false;
    }
  }
  f.Nouveau_modele();
  TFichier_texte fichier;
  lue = Ouvrir_modele(f, fichier, chemin, extension, version);
  if (lue != 0 && lire(fichier, lue)) {
    fichier.Fermer();
    if (Unites != nullptr && !Unites->Fichier_en_SI) f.Structure->Resultats_en_SI = false;
    f.Structure->Rattacher_symetries(version);
    f.Terminer_lecture();
    return true;
  }
  // Changed since it was checked: nothing half-read stays under its name.
  f.Nouveau_modele();
  if (lue != 0) f.Avertir(Substituer(Message_numero(239), chemin + extension));
  return false;
}

// The window's palettes made once its own window is there, those its
// children's creation has not made already.
void Creer_palettes(std::initializer_list<TWindowsObject*> palettes);
// The palettes that still have their windows destroyed, before the window's.
void Detruire_palettes(std::initializer_list<TWindowsObject*> palettes);
// Closes the application's windows of these kinds (6 cut line, 7 Mohr...).
void Fermer_fenetres(std::initializer_list<std::uint8_t> genres);

// The message of the tooltip of a button both windows have; 0 for another.
std::int32_t Message_bulle(std::int32_t identifiant);

// The mesh of the transfer file "nom" (erased once read) as a new model.
// "accepter" may refuse the mesh read, saying why: the window is then
// left empty. "completer" adds what the window's request says before the
// model is shown.
template <class F, class A, class C>
void Importer_maillage(F& f, const std::string& nom, A accepter, C completer) {
  f.Nouveau_modele();
  TStructure_plane& s = *f.Structure;
  std::string nom_modele;
  std::vector<TPoint_transfert> points;
  // The zone limits follow the nodes they name: the reader takes two passes.
  const bool lu = Lire_maillage_transfert(nom, s, nom_modele, points);
  Effacer_fichier(nom);
  if (!lu) {
    f.Avertir(Substituer(Message_numero(239), nom));
    f.Nouveau_modele();
    return;
  }
  if (!accepter()) {
    f.Nouveau_modele();
    return;
  }
  f.Nom_fichier = Couper(nom_modele, 255);
  for (const TPoint_transfert& p : points) s.Points_a_mailler->Ajouter(new TPoint_a_mailler(p.x, p.y));
  completer();
  f.Terminer_lecture();
  if (s.elements->nombre > 0) f.Document_modifie();
}

// The save question before the model in hand is replaced, the model
// staying in the window: false when the user cancelled or the save asked
// for failed; a model not saved goes to the scratch copy.
template <class F>
bool Accepter_remplacement(F& f, bool (F::*ecrire)(const std::string&)) {
  f.Masquer_enfants();
  if (f.Structure->noeuds->nombre == 0 || !f.Est_modifie()) return true;
  const int r = f.Demander_enregistrement();
  if (r == IDCANCEL) return false;
  // A save that is called off or fails keeps the model on screen.
  if (r == IDYES) return f.Enregistrer_sous();
  // A scratch copy in the work folder; the window keeps its own name.
  (f.*ecrire)(std::string());
  return true;
}

// The file dialogs; "filtre" the kind the dialogs offer: "CAL", "PLA" for
// Open, the extension with its dot (".cal", ".pla") for the save dialogs,
// which add it to the name they propose.
// The model in hand stays until a file has been read whole in its place: a
// cancelled dialog or a refused file leaves it on screen.
template <class F>
void Ouvrir(F& f, const char* filtre, void (F::*lire)(const std::string&), bool (F::*ecrire)(const std::string&)) {
  if (!Accepter_remplacement(f, ecrire)) return;
  std::string choisi;
  f.Dialogue_ouvrir(filtre, choisi);
  if (!choisi.empty()) (f.*lire)(Nom_sans_extension(choisi));
}

// False when cancelled or when the file could not be written.
template <class F>
bool Enregistrer_sous(F& f, const char* filtre, bool (F::*ecrire)(const std::string&)) {
  std::string choisi;
  f.Dialogue_enregistrer_sous(f.Nom_fichier, filtre, choisi);
  if (choisi.empty()) return false;
  return (f.*ecrire)(Nom_sans_extension(choisi));
}

// False when the user cancelled or the save asked for failed; a model not
// saved goes to the scratch copy.
template <class F>
bool Fermer_modele(F& f, bool (F::*ecrire)(const std::string&)) {
  if (!Accepter_remplacement(f, ecrire)) return false;
  if (f.Structure->noeuds->nombre == 0) return true;
  f.Structure->Effacer();
  f.Choisir_mode(1);
  f.Redessiner_tout();
  return true;
}

// The structure closed as the frame program does: the save question when
// it is modified, then the window left empty in its first menu state.
template <class F>
void Fermer_structure(F& f) {
  if (f.Fermer_modele()) f.Nouveau_modele();
}

// The cases are compacted by "compacter" on the window's model.
template <class F, class C>
void Compacter_cas(F& f, C compacter) {
  f.Masquer_enfants();
  compacter();
  f.Menu->Completer();
  if (f.handle) DrawMenuBar(f.handle);
}

// "ranger" stores the case in memory in the cases' scratch file.
template <class F, class R>
void Choisir_cas(F& f, std::int32_t k, R ranger) {
  if (k < 1 || k > f.Structure->Nombre_de_cas) return;
  if (f.Cas->numero >= 1 && f.Cas->numero <= f.Structure->Nombre_de_cas) ranger();
  f.Cas->Charger_cas(k);
  f.Choisir_mode(12);
  if (f.Dessin != nullptr) f.Dessin->Mettre_a_jour();
  f.Masquer_enfants();
  f.Palette_des_charges->Afficher_cas();
  f.Palette_des_charges->Montrer_et_activer();
  f.Menu->Completer();
  if (f.handle) DrawMenuBar(f.handle);
}

template <class F, class R>
void Nouveau_cas(F& f, R ranger) {
  TStructure_plane& s = *f.Structure;
  if (s.Nombre_de_cas >= 20) return;
  if (f.Cas->numero >= 1 && f.Cas->numero <= s.Nombre_de_cas) ranger();
  const std::int32_t n = ++s.Nombre_de_cas;
  f.Cas->Vider();
  f.Cas->numero = n;
  ranger();
  f.Choisir_cas(n);
  f.Document_modifie();
}

// The loads command: the first case made, or the case in memory shown.
template <class F>
void Commande_charges(F& f) {
  if (f.Etat_menu() != TMenu_elements_finis::modele) return;
  if (f.Structure->Nombre_de_cas == 0) f.Nouveau_cas();
  else if (f.Cas->numero != 0) f.Choisir_cas(f.Cas->numero);
}

// Before a run: true when the model on disk serves, else the model is
// written under a name the user gives. An unmodified model is not written
// again while the results of the other run are there, since writing would
// erase them: "avant_statique" names those files for the static run (216),
// "avant_modal" for the modal one.
template <class F>
bool Preparer_calcul(F& f, std::int32_t commande, std::initializer_list<std::string> avant_statique,
                     std::initializer_list<std::string> avant_modal, const char* filtre,
                     bool (F::*ecrire)(const std::string&)) {
  f.Masquer_enfants();
  if (!f.Structure->Epaisseurs_valides()) {
    f.Avertir(Message_numero(262));
    return false;
  }
  if (!f.Nom_fichier.empty() && !f.Est_modifie())
    for (const std::string& nom : commande == 216 ? avant_statique : avant_modal)
      if (Fichier_existe(nom)) return true;
  f.Compacter_cas();
  std::string choisi;
  f.Dialogue_enregistrer_sous(f.Nom_fichier, filtre, choisi);
  if (choisi.empty()) return false;
  return (f.*ecrire)(Nom_sans_extension(choisi));
}

}  // namespace module_plan
