#include "beam/actions_script_flexion.h"

#include "beam/dessin_poutre_flexion.h"
#include "foundation/application.h"
#include "test/pilote.h"
#include "test/script.h"

#include <fstream>
#include <string>
#include <vector>

namespace {

using kelm_plateforme::script::Resultat_action;

// texte_sonde FICHIER: the texts of the beam's probe, one a line.
Resultat_action Texte_sonde(const std::vector<std::string>& a, std::string* erreur)
{
  if (a.size() != 1) {
    if (erreur) *erreur = "texte_sonde takes a file name";
    return Resultat_action::erreur;
  }
  if (!Application_courante) return Resultat_action::attendre;
  for (HWND h : kelm_plateforme::pilote::Fenetres_de_classe("kelm_vx_6.15_analyse")) {
    const auto* sonde = dynamic_cast<const TAnalyse_flexion*>(Application_courante->fenetres->Chercher_hwnd(h));
    if (!sonde) continue;
    std::ofstream f(a[0], std::ios::binary);
    for (const std::string& l : sonde->Lignes()) f << l << "\n";
    if (f) return Resultat_action::fait;
    if (erreur) *erreur = "cannot write " + a[0];
    return Resultat_action::erreur;
  }
  return Resultat_action::attendre;
}

}  // namespace

void Enregistrer_actions_script_flexion() { kelm_plateforme::script::Enregistrer_action("texte_sonde", Texte_sonde); }
