// The calculation commands of the frame main window: the static, modal and
// buckling runs of the frame engine in their log window, the check and save
// that keep result files tied to the model file on disk, and the settings.

#include "frame/app/fenetre_ossature.h"
#include "frame/app/execution_calcul.h"

#include "foundation/application.h"
#include "foundation/dialogue_standard.h"
#include "foundation/programme.h"
#include "foundation/textes.h"
#include "foundation/types_calcul.h"
#include "frame/app/dessin_ossature.h"
#include "frame/app/lecture_resultats.h"
#include "frame/engine/calcul_ossature.h"
#include "frame/engine/liaisons_ossature.h"
#include "frame/engine/masses.h"
#include "frame/engine/noms_resultats.h"
#include "model/structure/combinaisons.h"
#include "model/ossature/noeuds_ossature.h"
#include "model/ossature/ossature.h"
#include "model/structure/parametres_analyse_modale.h"
#include "model/ossature/poutres.h"
#include "model/ossature/ressorts.h"
#include "numerics/fenetre_calcul.h"
#include "frame/modelling/commandes_ossature.h"

#include <memory>

// Launches the static, modal and buckling runs of the window's model and ties their result files
// to the saved model. Each command returns if Calcul is already set or the model has no usable
// file, then hands a lambda to Executer_calcul. That function opens the log window, builds the
// engine on the window's model, supports and masses, and points Calcul at it for the length of the
// run. The test for a run in progress must come before any save, which could erase the files being
// written.
bool Executer_calcul(TFenetre_ossature& f, const std::function<void(TCalcul_ossature&)>& lancer) {
  if (f.Calcul_deja_en_cours()) return false;
  auto* fenetre = new TFenetre_calcul(&f, f.Nom_fichier);
  if (!Application_courante || !Application_courante->Creer_fenetre(fenetre)) {
    fenetre->Liberer();
    f.Avertir(Message_numero(241));
    return false;
  }
  bool ok = false;
  {
    // The inner block destroys the engine before the log window it was given is released; only its
    // error flag survives, in ok.
    TCalcul_ossature calcul(*fenetre, f.Nom_fichier, Prefixe_temporaire_c(), f.Ossature.get());
    calcul.Liaisons = f.Liaisons.get();
    calcul.Masses = f.Masses.get();
    // Forgotten however the run ends.
    struct Oubli {
      TFenetre_ossature& f;
      // Locals are destroyed in reverse order, so Calcul is cleared before the engine it points to
      // goes away, even when lancer throws.
      ~Oubli() { f.Calcul = nullptr; }
    } oubli{f};
    f.Calcul = &calcul;
    lancer(calcul);
    ok = !calcul.erreur;
  }
  fenetre->Liberer();
  return ok;
}

// Shows the warning itself, so a caller only has to return when this gives true.
bool TFenetre_ossature::Calcul_deja_en_cours() {
  if (!Calcul) return false;
  Avertir(Message_numero(5840));
  return true;
}

// A modified or unnamed model counts as having no results, since files under its name would
// describe another state. Otherwise one modal file or one static file, with index 1 or 0, is
// enough; buckling files are not looked at.
bool TFenetre_ossature::Resultats_presents() const {
  if (Nom_fichier.empty() || Est_modifie()) return false;
  return Fichier_existe(Nom_resultat_ossature(Nom_fichier, TResultat_ossature::modes)) ||
         Fichier_existe(Nom_resultat_ossature(Nom_fichier, TResultat_ossature::statique, 1)) ||
         Fichier_existe(Nom_resultat_ossature(Nom_fichier, TResultat_ossature::statique, 0));
}

std::int32_t TFenetre_ossature::Nombre_modes_flambement(std::int32_t etude) const {
  return Nombre_modes_fichier(Nom_resultat_ossature(Nom_fichier, TResultat_ossature::flambement, etude));
}

bool TFenetre_ossature::Preparer_calcul(std::int32_t commande) {
  Masquer_enfants();
  bool a_jour = !Nom_fichier.empty() && !Est_modifie();
  // An unchanged model skips the save dialogue only if the other kind of run has left a file:
  // modes for the static command, a static result for the modal one.
  if (a_jour && commande == cmd_calcul_statique)
    a_jour = Fichier_existe(Nom_resultat_ossature(Nom_fichier, TResultat_ossature::modes));
  if (a_jour && commande == cmd_analyse_modale)
    a_jour = Fichier_existe(Nom_resultat_ossature(Nom_fichier, TResultat_ossature::statique, 1)) ||
             Fichier_existe(Nom_resultat_ossature(Nom_fichier, TResultat_ossature::statique, 0));
  if (!a_jour) {
    Verifier_structure();
    // With no node, or with supports that fail the check, the dialogue is not shown and a_jour
    // stays false, so no run follows.
    if (Ossature->Noeuds->nombre > 0 && Ossature->Verifier_liaisons(Dessin)) {
      std::string choisi;
      Dialogue_enregistrer_sous(Nom_fichier, ".POR", choisi);
      // Only a model written to its file may have results under its name.
      a_jour = !choisi.empty() && Ecrire_fichier_por(Nom_sans_extension(choisi));
    }
  }
  // Checked even when the save was cancelled, so missing data is reported either way. Stiffnesses
  // are tested only once the sections are defined: message 258 is for sections, 268 for
  // stiffnesses.
  const bool sections = Ossature->Sections_definies();
  if (sections && Ossature->Ressorts->Raideurs_valides()) return a_jour;
  Avertir(Message_numero(sections ? 268 : 258));
  return false;
}

void TFenetre_ossature::Calcul_statique() {
  if (Ossature->Poutres->nombre == 0 && Ossature->Ressorts->nombre == 0) return;
  // Before the save of the preparation, which would erase the running
  // run's result files.
  if (Calcul_deja_en_cours()) return;
  if (!Preparer_calcul(216) || Nom_fichier.empty()) return;
  // A file name starting with '$' ends the command without a message; the empty test guards the
  // access to its first character.
  if (!Nom_de_fichier(Nom_fichier).empty() && Nom_de_fichier(Nom_fichier)[0] == '$') return;
  Ossature->Etudes->Initialiser(Liaisons->Nombre_deplacements_imposes() > 0);
  Executer_calcul(*this, [](TCalcul_ossature& c) { c.Calcul_statique(); });
  // Reached after a failed run too, because the result of Executer_calcul is not used.
  Actualiser_commandes();
}

void TFenetre_ossature::Analyse_modale() {
  if (Ossature->Poutres->nombre == 0 && Ossature->Ressorts->nombre == 0) return;
  if (Calcul_deja_en_cours()) return;
  TParametres_analyse_modale& p = *Ossature->Modes_propres;
  TDialogue_standard d(this, Message_numero(827));
  // The label announces 1 to 50 but the field accepts 0, which stores the settings without
  // starting a run.
  d.Ajouter_entier(Message_numero(821) + " " + Texte_intervalle(1, 50), p.Nombre, 3, 0, 50);
  d.Ajouter_entier(Message_numero(1761) + " " + Texte_intervalle(1, 4000), Ossature->Nombre_de_subdivisions, 6, 1,
                   4000);
  d.Ajouter_reel(Message_numero(74), p.Precision, 10, 6, 1e-5, 0.1);
  d.Ajouter_case(Message_numero(824), p.Energie);
  d.Ajouter_choix(Message_numero(1255) + Separateur + Message_numero(1502) + Separateur + Message_numero(1503),
                  p.Methode == 2 ? 2 : 1);
  d.Ajouter_reel(Message_numero(822), p.Decalage, 10, 3, 0, 10000);
  if (!d.Executer()) return;
  // A copy, not a reference: p is overwritten just below and the old values are needed for the
  // comparison.
  const TParametres_analyse_modale avant = p;
  const std::int32_t subdivisions = Ossature->Nombre_de_subdivisions;
  // Fields are read by their rank of creation, starting at 1, so a field inserted in the dialogue
  // shifts those after it. The buckling dialogue has its own order: precision is 4 there and 3
  // here.
  p.Nombre = d.Lire_entier(1);
  Ossature->Nombre_de_subdivisions = d.Lire_entier(2);
  p.Precision = d.Lire_reel(3);
  p.Energie = d.Lire_case(4);
  p.Methode = d.Lire_choix(5) == 2 ? 2 : 1;
  p.Decalage = d.Lire_reel(6);
  // Unchanged settings keep the file and its static results as they are.
  if (p.Nombre != avant.Nombre || subdivisions != Ossature->Nombre_de_subdivisions || p.Precision != avant.Precision ||
      p.Energie != avant.Energie || p.Methode != avant.Methode || p.Decalage != avant.Decalage)
    Document_modifie();
  if (p.Nombre == 0) return;
  if (!Preparer_calcul(217) || Nom_fichier.empty()) return;
  Ossature->Poutres->Calculer_subdivisions();
  Choisir_mode(1);
  Redessiner_tout();
  Executer_calcul(*this, [](TCalcul_ossature& c) { c.Calcul_modal(); });
  Actualiser_commandes();
}

// Unlike the static and modal commands, this one does not offer to save: a modified or unnamed
// model ends it silently.
void TFenetre_ossature::Calcul_flambement() {
  // Its file carries the saved model's time stamp: it must belong to it.
  if (Est_modifie() || Nom_fichier.empty()) return;
  if (Calcul_deja_en_cours()) return;
  TParametres_analyse_modale& p = *Ossature->Flambement;
  TDialogue_standard d(this, Message_numero(1539));
  d.Ajouter_entier(Message_numero(1520) + " " + Texte_intervalle(1, 20), p.Nombre, 3, 0, 20);
  d.Ajouter_entier(Message_numero(1761) + " " + Texte_intervalle(1, 4000), Ossature->Nombre_de_subdivisions, 6, 1,
                   4000);
  d.Ajouter_case(Message_numero(981), p.Energie);
  // Disabled rather than left out, so that precision keeps rank 4 for every type of problem.
  if (Ossature->Type_de_probleme == TOssature::portique_plan) d.Desactiver_champ(3);
  d.Ajouter_reel(Message_numero(74), p.Precision, 10, 6, 1e-5, 0.1);
  if (!d.Executer()) return;
  // Kept in the model for the next save, without marking it modified.
  p.Nombre = d.Lire_entier(1);
  Ossature->Nombre_de_subdivisions = d.Lire_entier(2);
  p.Methode = 1;
  p.Energie = d.Lire_case(3);
  p.Precision = d.Lire_reel(4);
  Ossature->Poutres->Calculer_subdivisions();
  Choisir_mode(1);
  Redessiner_tout();
  // With 0 modes the settings are kept and the drawing refreshed, but the existing buckling file
  // is left alone.
  if (p.Nombre == 0) return;
  // Copied so that the deletion and the run address the same study, even if Etude_visible changes
  // meanwhile.
  const std::int32_t etude = Etude_visible;
  // Removed first, so that a failed run cannot leave the modes of an earlier one to be read as
  // current.
  Effacer_fichier(Nom_resultat_ossature(Nom_fichier, TResultat_ossature::flambement, etude));
  Masquer_enfants();
  Executer_calcul(*this, [etude](TCalcul_ossature& c) { c.Calcul_flambement(etude); });
  Menu->Changer(0);
  Menu->Changer(TMenu_ossature::resultats_statiques);
}

void TFenetre_ossature::Parametres_calcul() {
  // The :: is needed: inside this method the plain name means the method itself, not the global
  // settings pointer, which may be null.
  if (!::Parametres_calcul) return;
  TParametres_calcul& p = *::Parametres_calcul;
  TDialogue_standard d(this, Message_numero(571));
  d.Ajouter_entier(Message_numero(1351) + " " + Texte_intervalle(100, 200000), p.bloc_matrice, 10, 100, 200000);
  d.Ajouter_reel(Message_numero(1657) + " " + p.Texte_bornes_pesanteur(), p.acceleration_pesanteur, 10, 2, 1, 200);
  if (!d.Executer()) return;
  p.bloc_matrice = d.Lire_entier(1);
  p.acceleration_pesanteur = d.Lire_reel(2);
  p.Ecrire();
}
