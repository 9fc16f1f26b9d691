// Load combinations: their text, their entry form, the renumbering after
// load cases are deleted, the "$combinaisons" block, and the static studies.

#include "model/structure/combinaisons.h"

#include "foundation/dialogue_standard.h"
#include "foundation/ligne_fichier_texte.h"
#include "foundation/textes.h"
#include "model/structure/structure.h"

#include <cmath>

// Keeps weighted sums of load cases and turns them into text, form fields, file lines and a list
// of static studies. An entry form or a file block yields a TTermes record, which becomes a
// TCombinaison held in TCombinaisons; TEtudes_statiques then puts the load cases and copies of
// those combinations into one flat list. Lists count from 1, and index 0 means a separate item
// kept outside the list, while the term arrays count from 0. Because the studies are copies,
// Initialiser has to run again after cases or combinations change.
TCombinaison::TCombinaison(std::int32_t cas) {
  if (cas != 0) {
    Termes.nombre = 1;
    Termes.cas[0] = cas;
    Termes.coefficient[0] = 1.0;
  }
}

std::int32_t TCombinaison::Cas(std::int32_t i) const {
  return (i >= 1 && i <= TTermes::maximum) ? Termes.cas[i - 1] : 0;
}

double TCombinaison::Coefficient(std::int32_t i) const {
  return (i >= 1 && i <= TTermes::maximum) ? Termes.coefficient[i - 1] : 0;
}

std::string TCombinaison::Texte() const {
  if (Numero == 0) return Message_numero(1592);
  if (Termes.nombre == 1) return Message_numero(904) + " " + std::to_string(Termes.cas[0]);
  std::string t = Message_numero(890) + std::to_string(Numero) + " = ";
  for (std::int32_t i = 0; i < Termes.nombre && i < TTermes::maximum; ++i) {
    const double c = Termes.coefficient[i];
    if (c < 0) {
      t += " - ";
    } else if (i > 0) {
      t += " + ";
    }
    // The sign is already in the text, hence fabs here. Only a coefficient of +1 is left out: -1
    // lies 2 away from 1, so its value is still written after the minus.
    if (std::fabs(1 - c) > 1e-6) t += Format_reel_compact(5, 2, std::fabs(c)) + " ";
    t += Message_numero(889) + std::to_string(Termes.cas[i]);
  }
  return t;
}

bool TCombinaison::Est_cas_simple() const {
  return Numero == 0 || (Termes.nombre == 1 && std::fabs(Termes.coefficient[0] - 1) < 0.01);
}

// ---------------------------------------------------------------- combinations

TCombinaisons::TCombinaisons() : TObjets(5, nombre_maximal, 5), combinaison_0(std::make_unique<TCombinaison>(0)) {}

TCombinaisons::~TCombinaisons() = default;

// Numbers the item on each access, so a number always matches the current position even after
// deletions. Combinations added by Lire carry 0 until they are fetched through here.
TCombinaison* TCombinaisons::Combinaison(std::int32_t i) const {
  TCombinaison* c = i == 0 ? combinaison_0.get() : static_cast<TCombinaison*>(Element(i));
  if (c) c->Numero = i;
  return c;
}

// Rebuilds each term list with the surviving cases only. If case 2 of 3 is deleted the table
// starts 1, 0, 2, and 1.35 x case 1 + 1.5 x case 2 + 0.9 x case 3 becomes 1.35 x case 1 + 0.9 x
// case 2.
void TCombinaisons::Retirer_cas(const TTable_cas& table) {
  std::vector<std::int32_t> a_supprimer;
  for (std::int32_t i = 1; i <= nombre; ++i) {
    TTermes& t = static_cast<TCombinaison*>(Element(i))->Termes;
    TTermes gardes;
    for (std::int32_t j = 0; j < t.nombre && j < TTermes::maximum; ++j) {
      const std::int32_t c = t.cas[j];
      const std::int32_t nouveau = (c >= 1 && c <= cas_maximal) ? table[c - 1] : 0;
      if (nouveau == 0) continue;
      // The kept terms follow their case to its new number.
      gardes.cas[gardes.nombre] = nouveau;
      gardes.coefficient[gardes.nombre] = t.coefficient[j];
      ++gardes.nombre;
    }
    t = gardes;
    if (t.nombre == 0) a_supprimer.push_back(i);
  }
  // Deletes from the highest index down, since a deletion moves the later items and would make the
  // remaining indices wrong.
  for (auto it = a_supprimer.rbegin(); it != a_supprimer.rend(); ++it) Supprimer(*it);
}

// Skips rows with a case outside 1 to nombre_cas or a coefficient of at most 0.01 in size, and
// packs the others together. On false, termes keeps its former content.
bool TCombinaisons::Termes_saisis(const std::int32_t* cas, const double* coefficients, std::int32_t nombre_lignes,
                                  std::int32_t nombre_cas, TTermes& termes) {
  TTermes t;
  for (std::int32_t i = 0; i < nombre_lignes && t.nombre < TTermes::maximum; ++i) {
    if (cas[i] < 1 || cas[i] > nombre_cas || std::fabs(coefficients[i]) <= 0.01) continue;
    t.cas[t.nombre] = cas[i];
    t.coefficient[t.nombre] = coefficients[i];
    ++t.nombre;
  }
  if (t.nombre == 0) return false;
  if (t.nombre == 1 && std::fabs(t.coefficient[0] - 1) < 0.0001) return false;
  termes = t;
  return true;
}

bool TCombinaisons::Saisir(TWindowsObject* parent, bool avec_coefficients, std::int32_t nombre_cas,
                           std::int32_t indice) {
  TTermes termes;
  std::string titre = Message_numero(900);
  if (indice > 0) {
    const TCombinaison* c = Combinaison(indice);
    if (!c) return false;
    termes = c->Termes;
    titre = Message_numero(901) + Entier_en_texte(indice, 3);
  }
  TDialogue_standard formulaire(parent, titre);
  for (std::int32_t i = 0; i < TTermes::maximum; ++i) {
    formulaire.Ajouter_entier(Message_numero(903), termes.cas[i], 3, 0, nombre_cas);
    if (avec_coefficients) {
      formulaire.Ajouter_reel(Message_numero(5071), termes.coefficient[i], 6, 2, -200, 200);
    }
  }
  if (!formulaire.Executer()) return false;
  const std::int32_t par_ligne = avec_coefficients ? 2 : 1;
  std::int32_t cas[TTermes::maximum];
  double coefficients[TTermes::maximum];
  for (std::int32_t i = 0; i < TTermes::maximum; ++i) {
    // Form fields count from 1. With coefficients, row 2 (i = 1) holds its case in field 3 and its
    // coefficient in field 4; without them its case is field 2.
    cas[i] = formulaire.Lire_entier(i * par_ligne + 1);
    coefficients[i] = avec_coefficients ? formulaire.Lire_reel(i * par_ligne + 2) : 1.0;
  }
  TTermes saisis;
  if (!Termes_saisis(cas, coefficients, TTermes::maximum, nombre_cas, saisis)) return false;
  if (indice == 0) {
    // The number given here is provisional, as Combinaison replaces it with the position.
    return Ajouter(new TCombinaison(nombre, saisis)) > 0;
  }
  return Remplacer(indice, new TCombinaison(indice, saisis)) > 0;
}

void TCombinaisons::Ecrire(TFichier_texte& fichier) const {
  if (nombre == 0) return;
  fichier.Ecrire_ligne("$combinaisons");
  fichier.Ecrire_ligne(std::to_string(nombre));
  for (std::int32_t i = 1; i <= nombre; ++i) {
    const TTermes& t = static_cast<TCombinaison*>(Element(i))->Termes;
    // A line holds the term count, then a case and a coefficient for each term, the same word
    // order that Lire expects.
    std::string ligne = std::to_string(t.nombre);
    for (std::int32_t j = 0; j < t.nombre && j < TTermes::maximum; ++j) {
      ligne += Entier_en_texte(t.cas[j], 3) + " " + Supprimer_blancs(Format_reel_fidele(9, 4, t.coefficient[j]));
    }
    fichier.Ecrire_ligne(ligne);
  }
}

// Expects the "$combinaisons" heading to have been consumed, as the first line read is the count.
// The list is emptied first, so a refused line leaves the combinations accepted before it.
bool TCombinaisons::Lire(TFichier_texte& fichier, double) {
  Vider();
  TLigne_fichier_texte ligne;
  ligne.Lire(fichier);
  std::int32_t n = 0;
  if (!ligne.Mot_entier(1, n) || n < 0) return false;
  for (std::int32_t i = 0; i < n; ++i) {
    if (fichier.Fin()) return false;
    ligne.Lire(fichier);
    TTermes t;
    if (!ligne.Mot_entier(1, t.nombre) || t.nombre < 0 || t.nombre > TTermes::maximum) {
      return false;
    }
    for (std::int32_t j = 0; j < t.nombre; ++j) {
      // Word 1 is the term count, so term j = 1 has its case in word 4 and its coefficient in word
      // 5.
      if (!ligne.Mot_entier(2 + 2 * j, t.cas[j]) || t.cas[j] < 1 || t.cas[j] > cas_maximal ||
          !ligne.Mot_reel(3 + 2 * j, t.coefficient[j])) {
        return false;
      }
    }
    Ajouter(new TCombinaison(0, t));
  }
  return true;
}

// ---------------------------------------------------------------- studies

TEtudes_statiques::TEtudes_statiques(TStructure* structure)
    : TObjets(10, 40, 10), Structure(structure), Etude_defaut(std::make_unique<TCombinaison>(0)) {}

// Load cases come first, then combinations: with 3 cases and 2 combinations, studies 4 and 5 are
// combinations 1 and 2.
void TEtudes_statiques::Initialiser(bool avec_defaut) {
  Vider();
  Premier_indice = avec_defaut ? 0 : 1;
  // The default study outlives Vider, so its mark must be cleared by hand; the other studies are
  // created anew.
  Etude_defaut->Marque = false;
  for (std::int32_t c = 1; c <= Structure->Nombre_de_cas; ++c) {
    auto* etude = new TCombinaison(c);
    etude->Numero = c;
    Ajouter(etude);
  }
  const TCombinaisons& combinaisons = *Structure->Combinaisons;
  for (std::int32_t i = 1; i <= combinaisons.nombre; ++i) {
    Ajouter(new TCombinaison(i, combinaisons.Combinaison(i)->Termes));
  }
}

// Leaves Numero alone, unlike Combinaison, because the numbers of the combination studies start
// again at 1.
TCombinaison* TEtudes_statiques::Etude(std::int32_t i) const {
  return i == 0 ? Etude_defaut.get() : static_cast<TCombinaison*>(Element(i));
}

void TEtudes_statiques::Marquer_etude(std::int32_t i) {
  if (TCombinaison* e = Etude(i)) e->Marque = true;
}
