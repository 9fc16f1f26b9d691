// The result files of the plate window read back: the list of the results
// present, one load case or combination, one mode, the modal masses.

#include "plane/app/fenetre_plaque.h"

#include "foundation/controles.h"
#include "foundation/ligne_fichier_texte.h"
#include "shell/fenetre_dessin.h"
#include "foundation/textes.h"
#include "foundation/unites.h"
#include "model/structure/combinaisons.h"
#include "model/structure/parametres_analyse_modale.h"
#include "model/structure/reactions.h"
#include "plane/app/resultats_module.h"
#include "plane/engine/liaisons_plaque.h"
#include "plane/engine/resultats_nodaux.h"
#include "plane/engine/structure_plane.h"

// Lists the results saved beside the plate model, lets the user choose one and loads it into the
// structure for display. Resultats gathers the list, Choisir_resultat asks, and Afficher_resultat
// sends the choice to the static or the modal reader. Those readers fill the shared nodal results
// first and change the menu, the result number and the tools only after a successful reading. A
// modified model shows no results, as the files no longer match it.
bool TFenetre_plaque::Resultats_presents() const {
  if (Nom_fichier.empty() || Est_modifie()) return false;
  for (const std::string& nom : {Nom_resultat(TResultat_plan::modes_plaque), Nom_resultat(TResultat_plan::plaque, 1),
                                 Nom_resultat(TResultat_plan::plaque, 0)})
    if (Fichier_existe(nom)) return true;
  return false;
}

void TFenetre_plaque::Resultats() {
  Masquer_enfants();
  if (Est_modifie()) return;
  TStructure_plane& s = *Structure;
  if (!s.Resultats_nodaux->Creer()) return;
  // The studies are set up before the search, and are told whether the supports impose any
  // displacement.
  s.Etudes->Initialiser(Liaisons->Nombre_deplacements_imposes() > 0);
  s.Chercher_resultats(Nom_fichier, s.Parametres_modaux->Nombre);
  if (s.Resultats->nombre == 0) {
    Avertir(Message_numero(251));
    return;
  }
  Choisir_resultat();
}

void TFenetre_plaque::Choisir_resultat() {
  TResultat* r = nullptr;
  if (Structure->Resultats->Choisir(this, r) && r != nullptr) Afficher_resultat(r->Nature, r->Numero);
}

void TFenetre_plaque::Afficher_resultat(std::int32_t nature, std::int32_t numero) {
  switch (nature) {
    case 1: Lire_resultats_statiques(numero); break;
    // Combinations are numbered after the load cases: with 3 cases, combination 2 is read as
    // result 5.
    case 2: Lire_resultats_statiques(Structure->Nombre_de_cas + numero); break;
    case 3: Lire_mode(numero, true); break;
    default: break;
  }
}

bool TFenetre_plaque::Lire_resultats_statiques(std::int32_t n) {
  TStructure_plane& s = *Structure;
  const std::string nom = Nom_resultat(TResultat_plan::plaque, n);
  // Results of an older model file are converted by their own factors,
  // whatever file was read last.
  struct Unites_du_modele {
    bool avant;
    explicit Unites_du_modele(bool si) : avant(Unites != nullptr && Unites->Fichier_en_SI) {
      // The flag is shared by the whole program, so the destructor puts it back on every way out,
      // early returns included. The object lives to the end of the function, so the model's
      // setting also holds while the deformed shape is shown.
      if (Unites != nullptr) Unites->Fichier_en_SI = si;
    }
    ~Unites_du_modele() {
      if (Unites != nullptr) Unites->Fichier_en_SI = avant;
    }
  } unites_du_modele(s.Resultats_en_SI);
  TFichier_texte f;
  // A file that cannot be opened leaves the menu and the current result number untouched.
  if (!s.Ouvrir_resultats(nom, f)) return false;
  std::string ligne;
  while (f.Lire_ligne(ligne)) {
    const std::string cle = Couper(ligne, 255);
    if (Commence_par(cle, "$NOE")) {
      if (!s.Resultats_nodaux->Lire_plaque(f, nom)) {
        f.Fermer();
        return false;
      }
      s.Resultats_nodaux->Fermer();
    } else if (Commence_par(cle, "$REA")) {
      s.Reactions->Lire(f);
    } else if (Commence_par(cle, "$SOM")) {
      TLigne_fichier_texte l;
      l.Lire(f);
      for (int k = 0; k < 3; ++k) l.Mot_reel(k + 1, s.Reactions->Somme[k]);
      // In files that are not in SI the last two sums are scaled by 0.001, so 2500 becomes 2.5;
      // the first is kept as read.
      if (!s.Resultats_en_SI) s.Reactions->Somme[1] *= 0.001, s.Reactions->Somme[2] *= 0.001;
    } else if (Commence_par(cle, "$FIN")) {
      break;
    }
  }
  f.Fermer();
  Menu->Changer(TMenu_elements_finis::resultats_statiques);
  // Set before Montrer_deformee and the tools, so that they run with the new number in place.
  Numero_resultat = n;
  if (Barre_d_etat != nullptr) Barre_d_etat->Ecrire_premiere(std::string());
  if (Dessin != nullptr) Dessin->Changer_mode(0);
  Montrer_deformee();
  Ouvrir_outils_resultats(4, 16);
  return true;
}

// With montrer false only the data of the mode are loaded: the menu, Numero_resultat and the
// drawing stay as they are, for a caller that needs the values alone.
bool TFenetre_plaque::Lire_mode(std::int32_t n, bool montrer) {
  if (montrer && Barre_d_etat != nullptr) Barre_d_etat->Ecrire_premiere(Message_numero(70));
  // A mode the file does not hold leaves the window as it was.
  if (!module_plan::Lire_mode(*this, *Structure, Nom_resultat(TResultat_plan::modes_plaque), n,
                              &TFichier_resultats::Lire_mode_plaque))
    return false;
  if (montrer) {
    Menu->Changer(TMenu_elements_finis::resultats_modaux);
    Numero_resultat = n;
    if (Barre_d_etat != nullptr) Barre_d_etat->Ecrire_premiere(std::string());
    Montrer_deformee();
    Ouvrir_outils_resultats(4, 15);
  }
  return true;
}

void TFenetre_plaque::Voir_pam() {
  const std::string nom = Nom_resultat(TResultat_plan::masses_plaque);
  // Without a mass file the command does nothing and shows no message.
  if (Fichier_existe(nom)) Ouvrir_dans_editeur(nom);
}
