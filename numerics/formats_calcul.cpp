// Log formats built on the system's own text routines.
#include "numerics/formats_calcul.h"

#include "foundation/textes.h"

#include <algorithm>
#include <limits>

std::string Avec_blanc_final(const std::string& texte) {
  // Empty text stays empty, so a missing label does not print a lone blank.
  return texte.empty() || texte.back() == ' ' ? texte : texte + " ";
}

std::string Texte_entier_calcul(int64_t valeur, int largeur) {
  if (valeur >= std::numeric_limits<int32_t>::min() && valeur <= std::numeric_limits<int32_t>::max())
    return Entier_en_texte(static_cast<int32_t>(valeur), largeur);
  // Sizes of very large models pass 32 bits.
  std::string texte = std::to_string(valeur);
  // Padding only fills: a number wider than largeur keeps its digits.
  if (largeur >= 1 && static_cast<int>(texte.size()) < largeur)
    texte.insert(0, static_cast<std::size_t>(largeur) - texte.size(), ' ');
  return Couper(texte, 30);
}

std::string Inserer_parametres(const std::string& modele, std::initializer_list<std::string> parametres) {
  auto p = parametres.begin();
  std::string a = p != parametres.end() ? *p++ : std::string();
  std::string b = p != parametres.end() ? *p : std::string();
  return Substituer(modele, a, b);
}

std::string Inserer_chemin(const std::string& modele, const std::string& chemin, std::size_t longueur,
                           const std::string& raison) {
  const std::string complet = Inserer_parametres(modele, {chemin, raison});
  if (complet.size() <= longueur) return complet;
  const std::size_t reste = Inserer_parametres(modele, {"...", raison}).size();
  // When the template, "..." and the reason already fill longueur, no part of the path can be
  // kept, and the end of the whole text is cut instead.
  if (reste >= longueur) return Couper(complet, longueur);
  // The path gets what the rest leaves, counted with its "..." included. For "Open %s" within 20
  // characters, reste is 8, so the last 12 characters of the path are kept.
  const std::size_t garde = std::min(chemin.size(), longueur - reste);
  return Inserer_parametres(modele, {"..." + chemin.substr(chemin.size() - garde), raison});
}
