#pragma once
// A calculation output that shows nothing and keeps the errors, for the
// runs of the plane engine tests.

#include "numerics/sortie_calcul.h"

#include <cstdint>
#include <string>
#include <vector>

namespace essai_plan {

class Sortie_muette : public TSortie_calcul {
 public:
  std::string Message(int numero) override { return "<" + std::to_string(numero) + ">"; }
  void Nouvelle_ligne() override {}
  void Ecrire_ligne(int, const std::string&) override {}
  void Ecrire_texte(int, const std::string&) override {}
  void Boite_erreur(const std::string& texte, const std::string&) override { erreurs.push_back(texte); }
  void Message_erreur(const std::string& texte) override { erreurs.push_back(texte); }
  bool Place_donnees(int64_t) override { return true; }
  double Aleatoire() override { return Tirage_aleatoire(etat); }
  std::vector<std::string> erreurs;
  uint32_t etat = 1;
};

}  // namespace essai_plan
