// Added masses of the plane models.

#include "plane/engine/masses.h"

#include "foundation/ligne_fichier_texte.h"
#include "foundation/textes.h"

// Keeps the added masses and exchanges them with a text block: a count, then one line per mass
// with its kind, number and value. Reading replaces the whole list and passes over lines it cannot
// use.
TMasses_elements_finis::TMasses_elements_finis() : TObjets(5, 1000, 5) {}

void TMasses_elements_finis::Ecrire(TFichier_texte& f) const {
  if (nombre == 0) return;
  f.Ecrire_ligne("$masses");
  f.Ecrire_ligne(Entier_en_texte_court(nombre));
  for (std::int32_t i = 1; i <= nombre; ++i) {
    const TMasse_elements_finis* m = Masse(i);
    // Each mass gives exactly one line, so the count written above matches. Any kind other than
    // nodale is written as "lineique", which reads back as element.
    f.Ecrire_ligne(std::string(m->Genre == TMasse_elements_finis::nodale ? "nodale " : "lineique ") +
                   Entier_en_texte_court(m->Numero) + " " + Reel_en_texte_exact(m->Valeur));
  }
}

void TMasses_elements_finis::Lire(TFichier_texte& f, std::vector<std::string>* rejets) {
  Vider();
  TLigne_fichier_texte tete;
  tete.Lire(f);
  std::int32_t n = 0;
  if (!tete.Mot_entier(1, n) || n < 0) n = 0;
  // A count beyond the file's lines ends with the file.
  for (std::int32_t i = 0; i < n && !f.Fin(); ++i) {
    TLigne_fichier_texte l;
    l.Lire(f);
    // A kind still 0 after the two prefix tests marks an unknown keyword and sends the line to
    // rejets.
    std::int32_t genre = 0, numero = 0;
    double valeur = 0;
    if (l.Commence_par("NOD")) genre = TMasse_elements_finis::nodale;
    if (l.Commence_par("LIN")) genre = TMasse_elements_finis::element;
    if (genre != 0 && l.Mot_entier(2, numero) && numero >= 1 && l.Mot_reel(3, valeur))
      Ajouter(new TMasse_elements_finis(genre, valeur, numero));
    else if (rejets != nullptr) rejets->push_back(Message_numero(271) + " : " + l.Texte());
  }
}
