// Thermal loads and the time parameters of a heat-conduction model.

#include "plane/engine/charges_thermiques.h"

#include "foundation/ligne_fichier_texte.h"
#include "foundation/textes.h"
#include "foundation/unites.h"

#include <cmath>

// Holds the loads of a heat model with its time parameters and carries both to and from a keyword
// block of a text file. Lire empties the list, then passes the loads it reads through Ajouter, so
// a later line for the same target replaces an earlier one. Ecrire puts the loads out in list
// order, with the word order Lire expects, so the two must change together. Genre_liste sets the
// key line and whether time lines are written; Lire accepts time lines in either kind of list.
TCharges_thermiques::TCharges_thermiques(std::int32_t genre_liste)
    : TObjets(100, nombre_maximal, 100), Genre_liste(genre_liste) {
  Vider();
}

// The iteration settings and Temperature_initiale are left as they are, so a cleared or reloaded
// list keeps them.
void TCharges_thermiques::Vider() {
  TObjets::Vider();
  Pas = 20;
  Heures = Minutes = 0;
  Secondes = 60.0;
  Alpha = 0.66666666;
}

std::int32_t TCharges_thermiques::Ajouter(Classkelm* objet) {
  auto* c = static_cast<TCharge_thermique*>(objet);
  if (c == nullptr) return 0;
  using T = TCharge_thermique;
  for (std::int32_t i = 1; i <= nombre; ++i) {
    const T* a = Charge(i);
    if (a->genre != c->genre) continue;
    const bool meme_noeud = a->noeud_1 == c->noeud_1;
    // Sides compare their first two nodes in order: 4 7 9 replaces 4 7, while 7 4 stays a separate
    // load. Sources match neither test, so several can be held for one zone.
    if (((c->genre == T::imposee || c->genre == T::nodale) && meme_noeud) ||
        (c->Sur_cote() && meme_noeud && a->noeud_2 == c->noeud_2))
      return Remplacer(i, c);
  }
  return TObjets::Ajouter(c);
}

std::int32_t TCharges_thermiques::Nombre_de_type(std::int32_t genre) const {
  std::int32_t n = 0;
  for (std::int32_t i = 1; i <= nombre; ++i)
    if (Charge(i)->genre == genre) ++n;
  return n;
}

// The three fields are summed, so minutes may exceed 59: 1 h, 2 min and 30 s give 3600 + 120 + 30
// = 3750 s.
double TCharges_thermiques::Duree_totale() const { return Heures * 3600.0 + Minutes * 60.0 + Secondes; }

double TCharges_thermiques::Flux_maximum() const {
  double q = 0;
  for (std::int32_t i = 1; i <= nombre; ++i)
    if (Charge(i)->genre == TCharge_thermique::surfacique) q = std::max(q, std::abs(Charge(i)->B));
  return q;
}

void TCharges_thermiques::Ecrire(TFichier_texte& f) const {
  // An empty transient list leaves its time parameters out of the file as well.
  if (nombre == 0) return;
  f.Ecrire_ligne(Genre_liste == transitoire ? "$tthermique" : "$thermique");
  auto R = [](double x) { return Reel_en_texte_exact(x) + " "; };
  // Writes the node count first, since Lire needs it to know how many nodes follow: "2 4 7" or "3
  // 4 7 9".
  auto cote = [](const TCharge_thermique& c) {
    std::string s = Entier_en_texte_court(c.Nombre_de_valeurs());
    for (std::int32_t n : {c.noeud_1, c.noeud_2, c.noeud_3})
      if (n != 0) s += " " + Entier_en_texte_court(n);
    return s;
  };
  using T = TCharge_thermique;
  for (std::int32_t i = 1; i <= nombre; ++i) {
    const T& c = *Charge(i);
    switch (c.genre) {
      case T::imposee: f.Ecrire_ligne("imp " + R(c.A) + Entier_en_texte_court(c.noeud_1)); break;
      case T::nodale: f.Ecrire_ligne("nod " + R(c.B) + Entier_en_texte_court(c.noeud_1)); break;
      case T::surfacique: f.Ecrire_ligne("sur " + R(c.B) + cote(c)); break;
      case T::source_totale: f.Ecrire_ligne("str " + Reel_en_texte_exact(c.B)); break;
      case T::source_zone: f.Ecrire_ligne("dom " + R(c.B) + Entier_en_texte_court(c.noeud_1)); break;
      case T::source_element: f.Ecrire_ligne("ele " + R(c.B) + Entier_en_texte_court(c.noeud_1)); break;
      case T::convection: f.Ecrire_ligne("con " + R(c.B) + R(c.A) + cote(c)); break;
      case T::rayonnement: f.Ecrire_ligne("ray " + R(c.B) + R(c.A) + R(c.C) + cote(c)); break;
      default: break;
    }
  }
  if (Genre_liste == transitoire) {
    // Hours and minutes may be left out at zero because Lire starts from zero for both. Seconds
    // start from 60 there, so a zero must be written to be read back.
    if (Heures != 0) f.Ecrire_ligne("heu " + Entier_en_texte_court(Heures));
    if (Minutes != 0) f.Ecrire_ligne("min " + Entier_en_texte_court(Minutes));
    f.Ecrire_ligne("sec " + Reel_en_texte_exact(Secondes));
    f.Ecrire_ligne("npas " + Entier_en_texte_court(Pas));
    f.Ecrire_ligne("alpha " + Reel_en_texte_exact(Alpha));
  }
  f.Ecrire_ligne("///");
}

void TCharges_thermiques::Lire(TFichier_texte& f, std::vector<std::string>* rejets) {
  using T = TCharge_thermique;
  Vider();
  // Older files hold imposed and ambient temperatures in degrees Celsius;
  // their radiation lines were already in kelvin.
  const double decalage = (Unites == nullptr || Unites->Fichier_en_SI) ? 0.0 : 273.15;
  TLigne_fichier_texte l;
  while (!f.Fin()) {
    if (l.Lire(f) == 0) continue;
    if (l.Commence_par("///")) return;
    auto rejeter = [&] {
      if (rejets != nullptr) rejets->push_back(Message_numero(271) + " : " + l.Texte());
    };
    // The side's node count at word m, its nodes after it; 2 or 3 nodes.
    auto cote = [&](std::int32_t m, T& c) {
      std::int32_t k = 0;
      std::int32_t n[3] = {};
      // The count is checked before the loop, which keeps j inside n; the nodes go into the load
      // once they have been read and found to be at least 1.
      if (!l.Mot_entier(m, k) || k < 2 || k > 3) return false;
      for (std::int32_t j = 0; j < k; ++j)
        if (!l.Mot_entier(m + 1 + j, n[j]) || n[j] < 1) return false;
      c.noeud_1 = n[0], c.noeud_2 = n[1], c.noeud_3 = n[2];
      return true;
    };
    auto cible = [&](std::int32_t m, T& c) { return l.Mot_entier(m, c.noeud_1) && c.noeud_1 >= 1; };
    // Made before the key is known; a time line, an unknown key or a failed read deletes it at the
    // end of the turn.
    auto* c = new T(0);
    bool bon = false, charge = true;
    if (l.Commence_par("imp")) {
      c->genre = T::imposee;
      bon = l.Mot_reel(2, c->A) && cible(3, *c);
      // In an older file 20 becomes 293.15 K. A failed read is shifted too, without effect, as the
      // load is then deleted.
      c->A += decalage;
    } else if (l.Commence_par("nod")) {
      c->genre = T::nodale;
      bon = l.Mot_reel(2, c->B) && cible(3, *c);
    } else if (l.Commence_par("sur")) {
      c->genre = T::surfacique;
      bon = l.Mot_reel(2, c->B) && cote(3, *c);
    } else if (l.Commence_par("str")) {
      c->genre = T::source_totale;
      bon = l.Mot_reel(2, c->B);
    } else if (l.Commence_par("dom")) {
      c->genre = T::source_zone;
      bon = l.Mot_reel(2, c->B) && cible(3, *c);
    } else if (l.Commence_par("ele")) {
      c->genre = T::source_element;
      bon = l.Mot_reel(2, c->B) && cible(3, *c);
    } else if (l.Commence_par("con")) {
      c->genre = T::convection;
      bon = l.Mot_reel(2, c->B) && l.Mot_reel(3, c->A) && cote(4, *c);
      c->A += decalage;
    } else if (l.Commence_par("ray")) {
      c->genre = T::rayonnement;
      bon = l.Mot_reel(2, c->B) && l.Mot_reel(3, c->A) && l.Mot_reel(4, c->C) && cote(5, *c);
    } else {
      charge = false;
      std::int32_t n = 0;
      double x = 0;
      if (l.Commence_par("heu")) {
        // A rejected value leaves the field at its default or at what an earlier line gave.
        bon = l.Mot_entier(2, n) && n >= 0;
        if (bon) Heures = n;
      } else if (l.Commence_par("min")) {
        bon = l.Mot_entier(2, n) && n >= 0;
        if (bon) Minutes = n;
      } else if (l.Commence_par("npa")) {
        bon = l.Mot_entier(2, n) && n >= 0;
        if (bon) Pas = n;
      } else if (l.Commence_par("sec")) {
        bon = l.Mot_reel(2, x) && x >= 0;
        if (bon) Secondes = x;
      } else if (l.Commence_par("alp")) {
        bon = l.Mot_reel(2, x) && x >= 0 && x <= 1;
        if (bon) Alpha = x;
      } else {
        bon = true;  // a line of no key is passed over
      }
    }
    if (!bon) rejeter();
    if (charge && bon) {
      // A full list frees the load itself.
      Ajouter(c);
    } else {
      delete c;
    }
  }
}
