// Support reactions of a static result and their "$reactions" block.

#include "model/structure/reactions.h"

#include "foundation/ligne_fichier_texte.h"
#include "foundation/textes.h"
#include "foundation/unites.h"
#include "model/structure/structure.h"

#include <cmath>

// Keeps the support reactions by node, writes and reads their block, and sums the forces of
// frames. The problem kind of the structure sets how many components a line holds, so it must be
// known before Lire or Ecrire. Lire refills the list through Ajouter, which keeps one reaction per
// node, then calls Sommer_reactions.
double TReaction::Force_resultante() const {
  return std::sqrt(Valeurs[0] * Valeurs[0] + Valeurs[1] * Valeurs[1] + Valeurs[2] * Valeurs[2]);
}

double TReaction::Moment_resultant() const {
  return std::sqrt(Valeurs[3] * Valeurs[3] + Valeurs[4] * Valeurs[4] + Valeurs[5] * Valeurs[5]);
}

TReactions::TReactions(TStructure* structure) : TObjets(20, maximum_absolu, 10), Structure(structure) {}

std::int32_t TReactions::Ajouter(Classkelm* objet) {
  auto* nouvelle = static_cast<TReaction*>(objet);
  // A null object, like a node not yet listed, gives 0 and goes to the base list.
  const std::int32_t i = nouvelle ? Indice_noeud(nouvelle->Noeud) : 0;
  if (i == 0) return TObjets::Ajouter(objet);
  TReaction* existante = Reaction(i);
  for (int k = 0; k < 6; ++k) {
    if (nouvelle->Codes[k] == 'A') existante->Codes[k] = 'A';
  }
  // The merged object is freed here, so the caller must not use its pointer after Ajouter. Its
  // values are dropped; only the 'A' codes pass to the first reaction.
  delete nouvelle;
  return i;
}

std::int32_t TReactions::Indice_noeud(std::int32_t n) const {
  for (std::int32_t i = 1; i <= nombre; ++i) {
    if (Reaction(i)->Noeud == n) return i;
  }
  // Indices start at 1, so 0 can mean absent.
  return 0;
}

void TReactions::Effacer_valeurs() {
  // Somme is cleared, while Somme_reactions and the codes of each reaction are kept.
  for (double& s : Somme) s = 0;
  for (std::int32_t i = 1; i <= nombre; ++i) {
    for (double& v : Reaction(i)->Valeurs) v = 0;
  }
}

std::int32_t TReactions::Nombre_composantes() const {
  const std::int32_t type = Structure ? Structure->Type_de_probleme : 0;
  if (type >= 1 && type <= 3) return 2;
  if (type == 4) return 3;
  if (type >= 7 && type <= 9) return 6;
  // For an unknown kind, or without a structure, lines hold the node number alone.
  return 0;
}

void TReactions::Ecrire(TFichier_texte& fichier) const {
  const std::int32_t n = Nombre_composantes();
  fichier.Ecrire_ligne("$reactions");
  fichier.Ecrire_ligne(std::to_string(nombre));
  for (std::int32_t i = 1; i <= nombre; ++i) {
    const TReaction* r = Reaction(i);
    std::string ligne = std::to_string(r->Noeud) + " ";
    for (std::int32_t k = 0; k < n; ++k) ligne += Format_reel_fidele(13, r->Valeurs[k]) + " ";
    fichier.Ecrire_ligne(ligne);
  }
}

bool TReactions::Lire(TFichier_texte& fichier) {
  Vider();
  const std::int32_t n = Nombre_composantes();
  const std::int32_t type = Structure ? Structure->Type_de_probleme : 0;
  const bool en_si = !Unites || Unites->Fichier_en_SI;
  TLigne_fichier_texte ligne;
  ligne.Lire(fichier);
  std::int32_t compte = 0;
  // A negative or unreadable count makes the read fail before the loop starts.
  bool complet = ligne.Mot_entier(1, compte) && compte >= 0;
  for (std::int32_t i = 0; complet && i < compte; ++i) {
    // A block shorter than its count ends with the file.
    if (fichier.Fin()) {
      complet = false;
      break;
    }
    ligne.Lire(fichier);
    auto* r = new TReaction;
    complet = ligne.Mot_entier(1, r->Noeud);
    // Word 1 is the node, so component k is word 2 + k: a frame line takes its six values from
    // words 2 to 7.
    for (std::int32_t k = 0; complet && k < n; ++k) complet = ligne.Mot_reel(2 + k, r->Valeurs[k]);
    if (!complet) {
      // This reaction has not entered the list yet, so it must be freed here.
      delete r;
      break;
    }
    // An old plate file holds its moments Mx and My in N.mm; Fz is in N.
    if (!en_si && type == 4) {
      r->Valeurs[1] *= 0.001;
      r->Valeurs[2] *= 0.001;
    }
    Ajouter(r);
  }
  // The sums are taken even after a failed read, over the reactions accepted so far.
  Sommer_reactions();
  return complet;
}

void TReactions::Sommer_reactions() {
  for (double& s : Somme_reactions) s = 0;
  const std::int32_t type = Structure ? Structure->Type_de_probleme : 0;
  // Kinds other than 7 to 9 leave the three sums at zero.
  if (type < 7 || type > 9) return;
  for (std::int32_t i = 1; i <= nombre; ++i) {
    for (int k = 0; k < 3; ++k) Somme_reactions[k] += Reaction(i)->Valeurs[k];
  }
}
