/*
 * Passes log lines to a text file that exists only between Creer and Fermer. The destructor closes
 * too but drops the result, so only a direct call to Fermer tells of a failure.
 */
#include "numerics/journal_calcul.h"

#include "numerics/formats_calcul.h"
#include "foundation/textes.h"

TJournal_calcul::~TJournal_calcul() { Fermer(); }

bool TJournal_calcul::Creer(const std::string& nom) {
  Fermer();
  fichier.Sans_boite();
  if (!fichier.Creer_remplacement(nom)) return false;
  nom_fichier = nom;
  return true;
}

void TJournal_calcul::Ecrire_ligne(const std::string& texte) {
  if (fichier.Ouvert()) fichier.Ecrire_ligne(texte);
}

void TJournal_calcul::Ecrire_titre_encadre(const std::string& titre) {
  std::string t = Couper(titre, 80);
  // The two extra dashes cover the blanks beside the title.
  std::string cadre = std::string(t.size() + 2, '-');
  cadre.insert(cadre.begin(), '+');
  cadre.push_back('+');
  Ligne_vide();
  Ecrire_ligne(cadre);
  Ecrire_ligne("| " + t + " |");
  Ecrire_ligne(cadre);
  Ligne_vide();
}

bool TJournal_calcul::Fermer() {
  if (!fichier.Ouvert()) return true;
  return fichier.Fermer();
}
