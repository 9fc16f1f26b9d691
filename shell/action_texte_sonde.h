// The script action "texte_sonde FICHIER": the lines of a program's probe
// window, one a line, for the whole-program tests. Sonde is the probe's
// class; it gives its texts through Lignes().
#pragma once

#include "foundation/application.h"
#include "test/pilote.h"
#include "test/script.h"

#include <fstream>
#include <string>
#include <vector>

template <class Sonde>
kelm_plateforme::script::Resultat_action Action_texte_sonde(const std::vector<std::string>& a, std::string* erreur) {
  using kelm_plateforme::script::Resultat_action;
  if (a.size() != 1) {
    if (erreur) *erreur = "texte_sonde takes a file name";
    return Resultat_action::erreur;
  }
  if (!Application_courante) return Resultat_action::attendre;
  for (HWND h : kelm_plateforme::pilote::Fenetres_de_classe("kelm_vx_6.15_analyse")) {
    const auto* sonde = dynamic_cast<const Sonde*>(Application_courante->fenetres->Chercher_hwnd(h));
    if (!sonde) continue;
    std::ofstream f(a[0], std::ios::binary);
    for (const std::string& l : sonde->Lignes()) f << l << "\n";
    if (f) return Resultat_action::fait;
    if (erreur) *erreur = "cannot write " + a[0];
    return Resultat_action::erreur;
  }
  return Resultat_action::attendre;
}

// Makes "texte_sonde" read the probe of class Sonde.
template <class Sonde>
void Enregistrer_action_texte_sonde() {
  kelm_plateforme::script::Enregistrer_action("texte_sonde", Action_texte_sonde<Sonde>);
}
