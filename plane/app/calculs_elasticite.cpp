// The runs of the elasticity window: the model written when the run needs
// it, then the static or modal driver on a calculation window.

#include "plane/app/fenetre_elasticite.h"

#include "foundation/application.h"
#include "foundation/textes.h"
#include "model/liaisons.h"
#include "model/combinaisons.h"
#include "model/parametres_analyse_modale.h"
#include "numerics/fenetre_calcul.h"
#include "plane/app/menu_elasticite.h"
#include "plane/engine/analyse_thermique.h"
#include "plane/engine/calcul.h"
#include "plane/engine/charges_thermiques.h"
#include "plane/engine/section_plane.h"
#include "plane/engine/cas_de_charges.h"
#include "plane/engine/liaisons_elasticite.h"
#include "plane/engine/structure_plane.h"

namespace {

// The calculation window of a run, or nullptr once message 241 is shown.
TFenetre_calcul* Fenetre_de_calcul(TFenetre_elasticite& f)
{
  auto* w = new TFenetre_calcul(&f, f.Nom_fichier);
  if (Application_courante == nullptr || Application_courante->Creer_fenetre(w) == nullptr) {
    f.Avertir(Message_numero(241));
    return nullptr;
  }
  return w;
}

}  // namespace

bool TFenetre_elasticite::Preparer_calcul(std::int32_t commande)
{
  Masquer_enfants();
  if (!Structure->Epaisseurs_valides()) {
    Avertir(Message_numero(262));
    return false;
  }
  // Writing the model would erase the results of the other run.
  if (!Nom_fichier.empty() && !Est_modifie()) {
    const char* autres_216[] = {".ed"};
    const char* autres_217[] = {".e1", ".e0"};
    if (commande == 216) {
      for (const char* e : autres_216)
        if (Fichier_existe(Nom_resultat(e))) return true;
    } else {
      for (const char* e : autres_217)
        if (Fichier_existe(Nom_resultat(e))) return true;
    }
  }
  Compacter_cas();
  std::string choisi;
  Dialogue_enregistrer_sous(Nom_fichier, "CAL", choisi);
  if (choisi.empty()) return false;
  return Ecrire_cal(Nom_sans_extension(choisi));
}

bool TFenetre_elasticite::Calcul_thermique()
{
  bool bon = false;
  if (TFenetre_calcul* w = Fenetre_de_calcul(*this)) {
    if (w->Demarrer("e", true)) {
      TAnalyse_thermique analyse(*w, *Structure, *Charges_thermiques, *Charges_transitoires, Nom_fichier);
      bon = Transitoire() ? analyse.Calcul_transitoire() : analyse.Calcul_permanent();
      bon = bon && !w->erreur;
    }
    w->Liberer();
  }
  return bon;
}

void TFenetre_elasticite::Pas_critique()
{
  if (!Transitoire()) return;
  if (TFenetre_calcul* w = Fenetre_de_calcul(*this)) {
    if (w->Demarrer("e", false)) {
      TAnalyse_thermique analyse(*w, *Structure, *Charges_thermiques, *Charges_transitoires, Nom_fichier);
      analyse.Pas_de_temps_critique();
    }
    w->Liberer();
  }
}

void TFenetre_elasticite::Calcul_section()
{
  if (TFenetre_calcul* w = Fenetre_de_calcul(*this)) {
    if (w->Demarrer("e", false)) {
      TCalcul_section_plane section(*w, *Structure, Nom_fichier);
      section.Executer_elements_finis();
    }
    w->Liberer();
  }
}

void TFenetre_elasticite::Calculer()
{
  // The temperatures of an earlier heat run must not serve this one.
  Effacer_fichier(Nom_fichier_temporaire(26));
  if (!Preparer_calcul(216) || Nom_fichier.empty()) {
    Actualiser_commandes();
    return;
  }
  TStructure_plane& s = *Structure;
  const std::int32_t type = s.Type_de_probleme;
  if (type == 5 || type == 6) {
    Calcul_thermique();
  } else if (type == 11) {
    Calcul_section();
  } else if (!Avec_charges_thermiques() || Calcul_thermique()) {
    // A thermo-elastic run goes on only on the temperatures of a heat run
    // that succeeded. The driver reads every case from its scratch file.
    if (Cas->numero >= 1 && Cas->numero <= s.Nombre_de_cas) Cas->Sauver();
    s.Etudes->Initialiser(Liaisons->Nombre_deplacements_imposes() > 0);
    if (TFenetre_calcul* w = Fenetre_de_calcul(*this)) {
      if (w->Demarrer("e", true)) {
        TCalcul calcul(*w, s, Liaisons.get(), Nom_fichier);
        calcul.Calcul_statique();
      }
      w->Liberer();
    }
  }
  Actualiser_commandes();
}

bool TFenetre_elasticite::Parametres_modaux()
{
  // The shared dialog shows and stores the solver's choice (1 subspace, 2
  // inverse iteration) in the kind field: the kind must stay vibration
  // modes, or the file would write a buckling block and lose the modes.
  TParametres_analyse_modale& p = *Structure->Parametres_modaux;
  const std::int32_t nature = p.Nature;
  p.Nature = p.Methode == 2 ? 2 : 1;
  const bool ok = Parametres_modes_propres();
  p.Methode = p.Nature == 2 ? 2 : 1;
  p.Nature = nature;
  return ok;
}

void TFenetre_elasticite::Calculer_modes()
{
  Effacer_fichier(Nom_fichier_temporaire(26));
  if (!Parametres_modaux() || Structure->Parametres_modaux->Nombre == 0) return;
  if (Preparer_calcul(217) && !Nom_fichier.empty()) {
    if (TFenetre_calcul* w = Fenetre_de_calcul(*this)) {
      if (w->Demarrer("e", true)) {
        TCalcul calcul(*w, *Structure, Liaisons.get(), Nom_fichier);
        calcul.Calcul_modal();
      }
      w->Liberer();
    }
  }
  Actualiser_commandes();
}
