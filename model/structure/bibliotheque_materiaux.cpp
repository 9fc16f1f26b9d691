// The materials library "materiau.dat": its rows and the list from which
// the user copies one into a material of the model.

#include "foundation/boite_de_dialogue.h"
#include "foundation/dialogues_parametres.h"
#include "foundation/installation.h"
#include "foundation/ligne_fichier_texte.h"
#include "foundation/textes.h"
#include "foundation/utilitaires.h"
#include "model/structure/materiaux.h"

#include <cctype>

namespace {

// The text of the catalogue that names the standards the library follows.
constexpr std::int32_t message_reference = 5070;

// Reads lines up to and including the first one that begins with one of the
// keys; false at the end of the file.
template <typename Test>
bool Passer_jusqu_a(TFichier_texte& fichier, Test test) {
  TLigne_fichier_texte ligne;
  while (!fichier.Fin()) {
    ligne.Lire(fichier);
    if (test(ligne)) return true;
  }
  return false;
}

// The cast to unsigned char matters for accented letters: a negative char passed to toupper is
// undefined behaviour.
std::string Majuscules(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// The name is padded to exactly 20 characters so that the numbers line up from row to row.
// Property 4 is printed before property 3, and property 3 is scaled to go with its fixed suffix:
// 1.2e-5 shows as 12.0E-6.
std::string Texte_ligne(const TMateriau& m) {
  std::string nom = Couper(m.nom, 20);
  nom.resize(20, ' ');
  return nom + Format_reel(7, 0, m.propriete[0]) + Format_reel(6, 2, m.propriete[1]) +
         Format_reel(7, 0, m.propriete[2]) + Format_reel(6, 0, m.propriete[4]) + "  " +
         Format_reel(5, 1, m.propriete[3] * 1e6) + "E-6" + Format_reel(8, 2, m.propriete[5]) +
         Format_reel(9, 2, m.propriete[6]);
}

}  // namespace

// Appends to materiaux without clearing it. False means only that the file could not be opened; a
// file lacking the expected markers still returns true, perhaps with nothing added.
bool Lire_bibliotheque_materiaux(const std::string& chemin, TObjets& materiaux) {
  TFichier_texte fichier;
  if (!fichier.Ouvrir_lecture(chemin)) return false;
  Passer_jusqu_a(fichier, [](const TLigne_fichier_texte& l) { return l.Commence_par("$DEB"); });
  std::int32_t version = 0;
  TLigne_fichier_texte ligne;
  while (!fichier.Fin()) {
    ligne.Lire(fichier);
    if (ligne.Commence_par("$ATT")) break;
    if (ligne.Commence_par("$ver")) {
      ligne.Lire(fichier);
      // The number stands on the line after "$ver". An unreadable one counts as version 0, as does
      // a file without "$ver", and so triggers the capacity conversion below.
      if (!ligne.Mot_entier(1, version)) version = 0;
    }
  }
  std::uint8_t nombre_codes = 0;
  TCodes_colonnes codes;
  Lire_liste_codes(fichier, nombre_codes, codes);
  Passer_jusqu_a(fichier,
                 [](const TLigne_fichier_texte& l) { return l.Commence_par("$DAT") || l.Commence_par("$mat"); });
  static constexpr const char* cles[7] = {"MOD", "POI", "MAS", "DIL", "LIM", "CON", "CAP"};
  static constexpr int proprietes[7] = {0, 1, 2, 3, 4, 5, 6};
  while (!fichier.Fin()) {
    ligne.Lire(fichier);
    if (ligne.Commence_par("$fin")) break;
    if (ligne.nombre_mots == 0) continue;
    auto* m = new TMateriau;
    m->nom = Couper(ligne.Texte_apres('*'), 20);
    // Values stand before the '*' and the name after it, so spaces in a name cannot shift the
    // columns.
    const std::int32_t valeurs = ligne.Mots_avant('*');
    // Word i belongs to code i, words counting from 1 and codes from 0. Surplus words or codes are
    // ignored, and a short line leaves the remaining properties at their initial values.
    for (std::int32_t i = 1; i <= nombre_codes && i <= valeurs; ++i) {
      const std::string code = Majuscules(codes[static_cast<std::size_t>(i - 1)]);
      for (int k = 0; k < 7; ++k) {
        if (code != cles[k]) continue;
        double x = 0;
        ligne.Mot_reel(i, x);
        // Expansion is written in millionths: 12 in the file is stored as 1.2e-5.
        m->propriete[proprietes[k]] = k == 3 ? x * 1e-6 : x;
      }
    }
    // Version 0 holds the capacity per unit volume; a zero density leaves
    // it as read.
    if (version == 0 && m->propriete[2] > 0) {
      // Done after all columns are read, since the density may follow the capacity: 3.9 with a
      // density of 7800 gives 500 J/(kg.K).
      m->propriete[6] = m->propriete[6] * 1e6 / m->propriete[2];
    }
    materiaux.Ajouter(m);
  }
  return true;
}

// Returns true only when a line was chosen; on every other path materiau is left untouched.
bool Choisir_materiau_bibliotheque(TWindowsObject* parent, TMateriau& materiau) {
  if (!Installation || Installation->dossier_bibliotheque.empty()) return false;
  const std::string chemin = Installation->dossier_bibliotheque + "materiau.dat";
  if (!Fichier_existe(chemin)) {
    Erreur_fichier(chemin);
    return false;
  }
  TObjets lignes(50, TObjets::maximum_absolu, 50);
  if (!Lire_bibliotheque_materiaux(chemin, lignes)) {
    Verifier_es(chemin);
    return false;
  }
  auto* boite = new TBoite_de_dialogue_liste(Message_numero(641));
  // The rows are aligned with spaces, which needs a fixed-width font.
  boite->fonte_fixe = true;
  boite->Ajouter_texte(1, 1, Message_numero(69) + " " + Message_numero(message_reference));
  // The headings' columns are those of the material lines below them.
  boite->Ajouter_texte(2, 1, Message_numero(8935));
  boite->Ajouter_texte(3, 1, Message_numero(8936));
  boite->Ajouter_texte(4, 1,
                       "                        MPa         kg/m3   MPa    1/K     "
                       "W/(m.K)  J/(kg.K)");
  boite->Ajouter_liste(80, 12);
  auto* dialogue = new TDialogue_liste(parent, boite);
  dialogue->chaines = new TChaines;
  // One string per material, in the same order, so the chosen line number indexes lignes directly.
  for (std::int32_t i = 1; i <= lignes.nombre; ++i) {
    dialogue->chaines->Ajouter(new TChaine(Texte_ligne(*static_cast<TMateriau*>(lignes.Element(i)))));
  }
  dialogue->Executer();
  // Taken before the dialogue is released; zero or less means no choice.
  const std::int32_t k = dialogue->ligne_choisie;
  dialogue->Liberer();
  const auto* choisi = k > 0 ? static_cast<const TMateriau*>(lignes.Element(k)) : nullptr;
  if (!choisi) return false;
  materiau.nom = choisi->nom;
  for (int p = 0; p < 7; ++p) materiau.propriete[p] = choisi->propriete[p];
  // The library keeps these two in MPa while the caller receives Pa: 210000 becomes 2.1e11. The
  // list above shows the unconverted values.
  materiau.propriete[0] *= 1e6;
  materiau.propriete[4] *= 1e6;
  return true;
}

// An index without a material does nothing, and a cancelled choice leaves the material as it was.
void TMateriaux::Choisir_dans_bibliotheque(TWindowsObject* parent, std::int32_t i) {
  if (TMateriau* m = Materiau(i)) Choisir_materiau_bibliotheque(parent, *m);
}
