// A calculation output for tests: message texts "<n>" (with "%s" where the
// catalogue's text takes parameters), the window's lines and the error
// boxes kept for inspection, and a work folder of its own.
#pragma once

#include "numerics/sortie_calcul.h"
#include "test/dossier_temporaire.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

class TSortie_test : public TSortie_calcul {
 public:
  std::string Message(int numero) override {
    // Appended piece by piece: GCC 12 warns wrongly of "<" + a moved string.
    std::string texte = "<";
    texte += std::to_string(numero);
    switch (numero) {
      case 233:
      case 1253:
      case 1309:
      case 1356:
      case 1357:
      case 1496:
      case 1500:
      case 1501:
      case 5254: texte += " %s"; break;
      case 1256:
      case 1257:
      case 1304:
      case 1328:
      case 1358:
      case 5253:
      case 7732: texte += " %s %s"; break;
      default: break;
    }
    return texte + ">";
  }
  void Nouvelle_ligne() override { lignes.emplace_back(); }
  void Ecrire_ligne(int colonne, const std::string& texte) override {
    lignes.emplace_back();
    Ecrire_texte(colonne, texte);
  }
  void Ecrire_texte(int colonne, const std::string& texte) override {
    if (lignes.empty()) lignes.emplace_back();
    std::string& l = lignes.back();
    std::size_t debut = static_cast<std::size_t>(colonne - 1);
    if (l.size() < debut + texte.size()) l.resize(debut + texte.size(), ' ');
    l.replace(debut, texte.size(), texte);
  }
  void Boite_erreur(const std::string& texte, const std::string& titre) override {
    erreurs.push_back(titre + "|" + texte);
  }
  void Message_erreur(const std::string& texte) override { messages_erreur.push_back(texte); }
  bool Place_donnees(int64_t octets) override {
    demandes_place.push_back(octets);
    return place;
  }
  double Aleatoire() override { return Tirage_aleatoire(etat); }

  std::vector<std::string> lignes, erreurs, messages_erreur;
  std::vector<int64_t> demandes_place;
  bool place = true;
  uint32_t etat = 58236726u;
};

// A fresh folder under the system's temporary folder, removed at the end.
class TDossier_test {
 private:
  kelm_test::Dossier_temporaire dossier_{"kelm_numerics"};

 public:
  std::string Prefixe() const { return chemin + "/$TC"; }
  std::vector<std::string> Fichiers() const {
    std::vector<std::string> noms;
    for (const auto& f : std::filesystem::directory_iterator(chemin)) noms.push_back(f.path().filename().string());
    return noms;
  }
  const std::string chemin = dossier_.chemin();
};
