// Plate supports and their block.

#include "plane/engine/liaisons_plaque.h"

#include "foundation/ligne_fichier_texte.h"
#include "foundation/textes.h"
#include "foundation/unites.h"

#include <numbers>

namespace {

// Saves a plate model's supports as text, a count and then one line per support, and rebuilds the
// list from that text. Reading empties the list first, then adds the lines that can be read,
// converting the values of files that are not in SI. For kinds 1 to 26 the tens tell the action
// and the units digit the dof, and writing, reading and conversion all rely on this.
constexpr double pi = std::numbers::pi;

// Old files held millimetres, degrees, N/mm and N.mm/degree.
double Vers_SI(std::int32_t genre, double v) {
  // Dofs 1 to 3 take lengths and the others angles: kind 13 gives 3, so 2 mm becomes 0.002 m,
  // while kind 14 gives 4 and 90 degrees become 1.5708 rad.
  const std::int32_t ddl = genre % 10;
  if (genre >= 11 && genre <= 16) return ddl <= 3 ? v * 0.001 : v * pi / 180;
  if (genre >= 21 && genre <= 26) return ddl <= 3 ? v * 1000 : v * 0.001 * 180 / pi;
  return v;
}

}  // namespace

TLiaisons_plaque::TLiaisons_plaque(TStructure* structure) : TLiaisons_plan(structure) {}

void TLiaisons_plaque::Ecrire(TFichier_texte& f) const {
  if (nombre == 0) return;
  f.Ecrire_ligne("$LIAISONS");
  f.Ecrire_ligne(Entier_en_texte_court(nombre));
  for (std::int32_t i = 1; i <= nombre; ++i) {
    const TLiaison* l = Liaison(i);
    const std::int32_t g = l->genre;
    std::string s;
    if (g >= 1 && g <= 6) s = "SUP " + Entier_en_texte_court(g) + " ";
    else if (g >= 11 && g <= 16)
      s = "IMP " + Entier_en_texte_court(g - 10) + " " + Format_reel_fidele(13, l->valeur) + " ";
    else if (g >= 21 && g <= 26)
      s = "ELA " + Entier_en_texte_court(g - 20) + " " + Format_reel_fidele(13, l->valeur) + " ";
    else if (g == encastrement) s = "ENC ";
    f.Ecrire_ligne(s + Entier_en_texte_court(l->noeud));
  }
}

void TLiaisons_plaque::Lire(TFichier_texte& f, std::vector<std::string>* rejets) {
  Vider();
  const bool si = Unites == nullptr || Unites->Fichier_en_SI;
  auto rejeter = [&](const std::string& ligne) {
    if (rejets != nullptr) rejets->push_back(Message_numero(271) + " : " + ligne);
  };
  TLigne_fichier_texte l;
  l.Lire(f);
  std::int32_t n = 0;
  if (!l.Mot_entier(1, n) || n < 0) {
    // Without a usable count nothing more is read, and the list stays empty.
    rejeter(l.Texte());
    return;
  }
  for (std::int32_t i = 0; i < n && !f.Fin(); ++i) {
    l.Lire(f);
    const std::string cle = l.Mot(1).substr(0, 3);
    std::int32_t genre = 0, d = 0, noeud = 0;
    double valeur = 0;
    // The node is the last word whatever the keyword, so one test serves lines of different
    // lengths.
    bool lu = l.nombre_mots >= 1 && l.Mot_entier(l.nombre_mots, noeud) && noeud >= 1;
    if (cle == "SUP") {
      lu = lu && l.Mot_entier(2, genre);
    } else if (cle == "IMP" || cle == "ELA") {
      lu = lu && l.Mot_entier(2, d) && l.Mot_reel(3, valeur);
      genre = d + (cle == "IMP" ? 10 : 20);
      if (!si) valeur = Vers_SI(genre, valeur);
    } else if (cle == "ENC") {
      genre = encastrement;
    }
    if (lu) Ajouter(new TLiaison(noeud, genre, valeur));
    else rejeter(l.Texte());
  }
}
