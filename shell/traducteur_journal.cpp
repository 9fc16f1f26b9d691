// Reading and dispatching the records of a drawing journal.

#include "shell/traducteur_journal.h"

#include "foundation/textes.h"

#include <cctype>

namespace {

// Splits off the blank-separated words of s from position p, at most n.
std::vector<std::string> Mots(const std::string& s, std::size_t& p, std::size_t n) {
  std::vector<std::string> mots;
  while (mots.size() < n) {
    while (p < s.size() && s[p] == ' ') ++p;
    if (p >= s.size()) break;
    const std::size_t debut = p;
    while (p < s.size() && s[p] != ' ') ++p;
    mots.push_back(s.substr(debut, p - debut));
  }
  return mots;
}

bool Reels(const std::vector<std::string>& mots, std::size_t debut, std::size_t n, double* sortie) {
  if (mots.size() < debut + n) return false;
  for (std::size_t i = 0; i < n; ++i) {
    if (!Texte_en_reel(mots[debut + i], sortie[i])) return false;
  }
  return true;
}

bool Entier(const std::vector<std::string>& mots, std::size_t i, std::int32_t& n) {
  return i < mots.size() && Texte_en_entier(mots[i], n);
}

// A message and the file it is about, on one line of a message box: a long
// path gives up its beginning, never its file name.
std::string Message_fichier(std::int32_t numero, const std::string& nom) {
  const std::string debut = Message_numero(numero) + " : ";
  if (debut.size() + nom.size() <= 80 || debut.size() + 3 >= 80) return debut + nom;
  return debut + "..." + nom.substr(nom.size() - (80 - debut.size() - 3));
}

}  // namespace

bool TLecteur_journal::Lire(TEnregistrement_journal& e) {
  std::string ligne;
  if (!fichier.Lire_ligne(ligne)) return false;
  e = TEnregistrement_journal();
  if (ligne.empty()) return true;
  e.lettre = static_cast<char>(std::toupper(static_cast<unsigned char>(ligne[0])));
  std::size_t p = 1;
  switch (e.lettre) {
    case 'F':
    case 'R': {
      const auto m = Mots(ligne, p, 4);
      e.valide = Reels(m, 0, 4, e.reels);
      break;
    }
    case 'S':
    case 'C': {
      const auto m = Mots(ligne, p, 5);
      e.valide = Reels(m, 0, 4, e.reels) && Entier(m, 4, e.code);
      break;
    }
    case 'A': {
      const auto m = Mots(ligne, p, 7);
      e.valide = Reels(m, 0, 6, e.reels) && Entier(m, 6, e.code);
      break;
    }
    case 'T': {
      const auto m = Mots(ligne, p, 6);
      e.valide = Reels(m, 0, 5, e.reels) && Entier(m, 5, e.code);
      // The text runs from the blank after the code to the end of the line.
      if (p < ligne.size()) e.texte = Couper(ligne.substr(p + 1), longueur_texte);
      break;
    }
    case 'E': {
      const auto m = Mots(ligne, p, 5);
      e.valide = Entier(m, 0, e.couleur) && Entier(m, 1, e.contour) && Reels(m, 2, 3, e.reels);
      break;
    }
    case 'P': {
      const auto m = Mots(ligne, p, 3);
      std::int32_t n = 0;
      e.valide = Entier(m, 0, e.couleur) && Entier(m, 1, e.contour) && Entier(m, 2, n);
      if (!e.valide) break;
      // The vertex lines are passed even when the polygon is refused, so the
      // next record is read from its own line.
      for (std::int32_t i = 0; i < n; ++i) {
        std::string sommet;
        if (!fichier.Lire_ligne(sommet)) {
          e.valide = false;
          break;
        }
        std::size_t q = 0;
        double xy[2];
        if (!Reels(Mots(sommet, q, 2), 0, 2, xy)) e.valide = false;
        e.xs.push_back(xy[0]);
        e.ys.push_back(xy[1]);
      }
      if (n < 1 || n > sommets_maximum) e.valide = false;
      break;
    }
    default: break;
  }
  return true;
}

bool TTraducteur_journal::Traduire(const std::string& journal, const std::string& sortie) {
  if (!fichier_sortie.Creer(sortie)) {
    Verifier_es(sortie);
    return false;
  }
  const auto echouer = [&](const std::string& texte) {
    fichier_sortie.Fermer();
    Effacer_fichier(sortie);
    if (!texte.empty()) Message_erreur(texte);
    return false;
  };
  Debut();
  TLecteur_journal lecteur;
  if (!lecteur.Ouvrir(journal)) {
    Verifier_es(journal);
    return echouer(std::string());
  }
  TEnregistrement_journal e;
  bool cadre_vu = false;
  while (lecteur.Lire(e)) {
    if (!cadre_vu) {
      // A frame that reads, with a width to scale by, must come first.
      if (e.lettre != 'F' || !e.valide || !(e.reels[1] > e.reels[0])) {
        return echouer(Message_fichier(5050, journal));
      }
      cadre_vu = true;
      Entete(e.reels[0], e.reels[2], e.reels[1], e.reels[3]);
      continue;
    }
    if (e.valide) Traduire_enregistrement(e);
  }
  if (!cadre_vu) return echouer(Message_fichier(5050, journal));
  Fin();
  if (!fichier_sortie.Fermer()) {
    Effacer_fichier(sortie);
    Message_erreur(Message_fichier(250, sortie));
    return false;
  }
  return true;
}

void TTraducteur_journal::Traduire_enregistrement(const TEnregistrement_journal& e) {
  const double* v = e.reels;
  switch (e.lettre) {
    case 'S':
      Avant_enregistrement(e.lettre);
      Segment(e.code, v[0], v[1], v[2], v[3]);
      break;
    case 'C':
      Avant_enregistrement(e.lettre);
      Cercle(e.code, v[0], v[1], v[2], v[3]);
      break;
    case 'A':
      Avant_enregistrement(e.lettre);
      Arc(e.code, v[0], v[1], v[2], v[3], v[4], v[5]);
      break;
    case 'T':
      Avant_enregistrement(e.lettre);
      Texte(e.code, e.texte, v[0], v[1], v[2], v[3], v[4]);
      break;
    case 'R':
      Avant_enregistrement(e.lettre);
      Limiter(v[0], v[1], v[2], v[3]);
      break;
    case 'P': {
      // Only the outline is drawn, in the thin solid pen of its colour.
      const std::size_t n = e.xs.size();
      for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        Segment(e.contour * 10 + 1, e.xs[i], e.ys[i], e.xs[j], e.ys[j]);
      }
      break;
    }
    case 'E': Cercle(e.contour * 10 + 1, v[0], v[1], v[0] + v[2], v[1]); break;
    default: break;  // a later frame or an unknown letter
  }
}
