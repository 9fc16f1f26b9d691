// Added masses and their block in the model file.

#include "frame/engine/masses.h"

#include "foundation/ligne_fichier_texte.h"
#include "foundation/textes.h"
#include "model/ossature/ossature.h"
#include "model/ossature/poutres.h"

// Counts, totals, writes and reads the masses added to a frame. Kind 1 aims at a node; the total
// takes any other kind as a mass per length of the target beam. Ecrire and Lire share one line
// layout of kind, target and value, so a change to one needs the other.
std::int32_t TMasses::Nombre_de_type(std::int32_t genre) const {
  std::int32_t n = 0;
  for (std::int32_t i = 1; i <= nombre; ++i)
    if (Masse(i)->genre == genre) ++n;
  return n;
}

double TMasses::Masse_totale(const TOssature* modele) const {
  const TOssature* o = modele ? modele : Ossature_courante;
  double m = 0;
  for (std::int32_t i = 1; i <= nombre; ++i) {
    const TMasse* a = Masse(i);
    if (a->genre == 1) {
      m += a->valeur;
    } else {
      const TPoutre* p = o && o->Poutres ? o->Poutres->Poutre(a->cible) : nullptr;
      // A value of 20 on a beam of length 5 adds 100; a missing beam adds nothing.
      if (p) m += a->valeur * p->Longueur();
    }
  }
  return m;
}

void TMasses::Ecrire(TFichier_texte& fichier) const {
  // An empty list leaves no block at all.
  if (nombre == 0) return;
  fichier.Ecrire_ligne("$masses ( " + std::to_string(nombre) + " )");
  for (std::int32_t i = 1; i <= nombre; ++i) {
    const TMasse* a = Masse(i);
    fichier.Ecrire_ligne(std::string(a->genre == 1 ? "nodale " : "uniforme ") + std::to_string(a->cible) + " " +
                         Format_reel_fidele(12, a->valeur));
  }
  fichier.Ecrire_ligne("///");
}

void TMasses::Lire(TFichier_texte& fichier, std::int32_t version) {
  Vider();
  TLigne_fichier_texte ligne;
  auto cle = [&ligne](std::string_view k) {
    // Compared in capitals, so the "nodale" that Ecrire puts out matches "NOD".
    std::string t = ligne.Texte();
    for (char& c : t)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return Commence_par(t, k);
  };
  auto lire_masse = [&](std::int32_t genre) {
    std::int32_t cible = 0;
    double valeur = 0;
    ligne.Mot_entier(2, cible);
    ligne.Mot_reel(3, valeur);
    Ajouter(new TMasse(genre, valeur, cible));
  };
  // From version 5 the block runs to its "///" line and unknown lines are skipped; older blocks
  // start with their count.
  if (version >= 5) {
    while (!fichier.Fin()) {
      ligne.Lire(fichier);
      if (cle("///")) break;
      if (cle("NOD")) lire_masse(1);
      else if (cle("UNI")) lire_masse(2);
    }
    return;
  }
  ligne.Lire(fichier);
  std::int32_t n = 0;
  ligne.Mot_entier(1, n);
  for (std::int32_t i = 0; i < n && !fichier.Fin(); ++i) {
    ligne.Lire(fichier);
    lire_masse(cle("NOD") ? 1 : cle("UNI") ? 2 : 0);
  }
}
