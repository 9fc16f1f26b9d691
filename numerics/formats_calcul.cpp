// Thin forms of the system's own text routines, as the solvers use them.
#include "numerics/formats_calcul.h"

#include <algorithm>

#include "foundation/textes.h"

#include <limits>

std::string Couper_texte(const std::string& texte, std::size_t longueur) { return Couper(texte, longueur); }

std::string Avec_blanc_final(const std::string& texte) {
  return texte.empty() || texte.back() == ' ' ? texte : texte + " ";
}

std::string Texte_entier_calcul(int64_t valeur, int largeur) {
  if (valeur >= std::numeric_limits<int32_t>::min() && valeur <= std::numeric_limits<int32_t>::max())
    return Entier_en_texte(static_cast<int32_t>(valeur), largeur);
  // Sizes of very large models pass 32 bits.
  std::string texte = std::to_string(valeur);
  if (largeur >= 1 && static_cast<int>(texte.size()) < largeur)
    texte.insert(0, static_cast<std::size_t>(largeur) - texte.size(), ' ');
  return Couper(texte, 30);
}

std::string Texte_reel_calcul(int largeur, int decimales, double x) { return Format_reel(largeur, decimales, x); }

std::string Texte_reel_compact_calcul(int largeur, int decimales, double x) {
  return Format_reel_compact(largeur, decimales, x);
}

std::string Texte_scientifique_23(double x) { return Reel_en_texte(x); }

std::string Inserer_parametres(const std::string& modele, std::initializer_list<std::string> parametres) {
  auto p = parametres.begin();
  std::string a = p != parametres.end() ? *p++ : std::string();
  std::string b = p != parametres.end() ? *p : std::string();
  return Substituer(modele, a, b);
}

std::string Inserer_chemin(const std::string& modele, const std::string& chemin,
                           std::size_t longueur) {
  const std::string complet = Inserer_parametres(modele, {chemin});
  if (complet.size() <= longueur) return complet;
  const std::size_t reste = Inserer_parametres(modele, {"..."}).size();
  if (reste >= longueur) return Couper_texte(complet, longueur);
  const std::size_t garde = std::min(chemin.size(), longueur - reste);
  return Inserer_parametres(modele, {"..." + chemin.substr(chemin.size() - garde)});
}

std::string Duree_texte_calcul(uint32_t duree_ms) { return Texte_duree(duree_ms); }

std::string Date_texte_calcul() { return Date_texte(); }

std::string Heure_texte_calcul() { return Heure_texte(); }

uint32_t Temps_ms_calcul() { return Temps_ms(); }
