// The runs of the elasticity window: the model written when the run needs
// it, then the static or modal driver on a calculation window.

#include "plane/app/fenetre_elasticite.h"

#include "foundation/application.h"
#include "foundation/textes.h"
#include "model/structure/liaisons.h"
#include "model/structure/combinaisons.h"
#include "model/structure/parametres_analyse_modale.h"
#include "numerics/fenetre_calcul.h"
#include "plane/app/fenetre_module.h"
#include "plane/app/menu_elasticite.h"
#include "plane/engine/analyse_thermique.h"
#include "plane/engine/calcul.h"
#include "plane/engine/charges_thermiques.h"
#include "plane/engine/section_plane.h"
#include "plane/engine/cas_de_charges.h"
#include "plane/engine/liaisons_elasticite.h"
#include "plane/engine/structure_plane.h"

// Hands the shared preparation this window's result names, its file extension and its own writing
// method. The callers pass 216 for the static run and 217 for the modal one, and go on only when
// it returns true.
bool TFenetre_elasticite::Preparer_calcul(std::int32_t commande) {
  return module_plan::Preparer_calcul(
      *this, commande, {Nom_resultat(TResultat_plan::modes_elasticite)},
      {Nom_resultat(TResultat_plan::elasticite, 1), Nom_resultat(TResultat_plan::elasticite, 0)}, ".CAL",
      &TFenetre_elasticite::Ecrire_cal);
}

bool TFenetre_elasticite::Calcul_thermique() {
  bool bon = false;
  if (TFenetre_calcul* w = module_plan::Fenetre_de_calcul(*this)) {
    if (w->Demarrer("e", true)) {
      TAnalyse_thermique analyse(*w, *Structure, *Charges_thermiques, *Charges_transitoires, Nom_fichier);
      bon = Transitoire() ? analyse.Calcul_transitoire() : analyse.Calcul_permanent();
      // A driver that reports success still counts as failed when the calculation window holds an
      // error. Calculer relies on this before it uses the temperatures.
      bon = bon && !w->erreur;
    }
    // The analysis lives in the inner block, so it is destroyed before the window it refers to is
    // released. The release also happens when Demarrer refuses.
    w->Liberer();
  }
  return bon;
}

// Does nothing for a steady problem; the critical step is worked out only for a transient one.
void TFenetre_elasticite::Pas_critique() {
  if (!Transitoire()) return;
  if (TFenetre_calcul* w = module_plan::Fenetre_de_calcul(*this)) {
    if (w->Demarrer("e", false)) {
      TAnalyse_thermique analyse(*w, *Structure, *Charges_thermiques, *Charges_transitoires, Nom_fichier);
      analyse.Pas_de_temps_critique();
    }
    w->Liberer();
  }
}

void TFenetre_elasticite::Calcul_section() {
  if (TFenetre_calcul* w = module_plan::Fenetre_de_calcul(*this)) {
    if (w->Demarrer("c", false)) {
      TCalcul_section_plane section(*w, *Structure, Nom_fichier);
      section.Executer_elements_finis();
    }
    w->Liberer();
  }
}

void TFenetre_elasticite::Calculer() {
  // The temperatures of an earlier heat run must not serve this one.
  Effacer_fichier(Nom_fichier_temporaire(26));
  if (!Preparer_calcul(216) || Nom_fichier.empty()) {
    Actualiser_commandes();
    return;
  }
  TStructure_plane& s = *Structure;
  const std::int32_t type = s.Type_de_probleme;
  // Types 5 and 6 stop after the heat run, and 11 goes to the section run. For the other types the
  // condition short-circuits: without thermal loads no heat run is made, and with them the static
  // run needs Calcul_thermique to return true.
  if (type == 5 || type == 6) {
    Calcul_thermique();
  } else if (type == 11) {
    Calcul_section();
  } else if (!Avec_charges_thermiques() || Calcul_thermique()) {
    // A thermo-elastic run goes on only on the temperatures of a heat run
    // that succeeded. The driver reads every case from its scratch file.
    if (Cas->numero >= 1 && Cas->numero <= s.Nombre_de_cas) Cas->Sauver();
    // The studies are set up before the driver starts, and told only whether displacements are
    // imposed: a count of 0 gives false, 2 gives true.
    s.Etudes->Initialiser(Liaisons->Nombre_deplacements_imposes() > 0);
    if (TFenetre_calcul* w = module_plan::Fenetre_de_calcul(*this)) {
      if (w->Demarrer("e", true)) {
        TCalcul calcul(*w, s, Liaisons.get(), Nom_fichier);
        calcul.Calcul_statique();
      }
      w->Liberer();
    }
  }
  Actualiser_commandes();
}

void TFenetre_elasticite::Calculer_modes() {
  // The file is erased before the parameters are asked for, so it is gone even when the run is
  // then given up.
  Effacer_fichier(Nom_fichier_temporaire(26));
  // The parameters are asked for first, so Nombre is read after any change to it. A refusal or a
  // count of zero leaves before the model is prepared.
  if (!Parametres_modes_propres() || Structure->Parametres_modaux->Nombre == 0) return;
  if (Preparer_calcul(217) && !Nom_fichier.empty()) {
    if (TFenetre_calcul* w = module_plan::Fenetre_de_calcul(*this)) {
      if (w->Demarrer("e", true)) {
        TCalcul calcul(*w, *Structure, Liaisons.get(), Nom_fichier);
        calcul.Calcul_modal();
      }
      w->Liberer();
    }
  }
  Actualiser_commandes();
}
