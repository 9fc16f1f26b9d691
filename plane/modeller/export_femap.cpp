/*
 * Turns the plane mesh into a neutral text file, from the user's command down to the disk.
 * Exporter_neu checks the element types, asks for a name and hands the mesh to Ecrire_neu, which
 * builds the whole text in memory, block by block, with Bloc_neu and Element_neu. Only a complete
 * text is written, under a temporary name that is then changed to the real one. A failure travels
 * back as a message number, 0 meaning success, and Exporter_neu shows it.
 */
#include "plane/modeller/export_femap.h"

#include "plane/modeller/fenetre_iddao.h"

#include "foundation/textes.h"
#include "model/maillage/elements_maillage.h"
#include "model/maillage/maillage.h"
#include "model/maillage/noeuds_maillage.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace {

std::string Droite(const std::string& s, std::size_t largeur) {
  return s.size() >= largeur ? s : std::string(largeur - s.size(), ' ') + s;
}

}  // namespace

// The same -1 line opens and closes a block: Bloc_neu(403) starts one, Bloc_neu(0) gives the bare
// line that ends it. Each opening in Ecrire_neu therefore needs its Bloc_neu(0).
std::string Bloc_neu(std::int32_t identifiant) {
  std::string s = Droite("-1", 5) + "\n";
  if (identifiant != 0) s += Droite(std::to_string(identifiant), 6) + "\n";
  return s;
}

std::string Element_neu(std::int32_t numero, std::int32_t type, const std::int32_t (&noeuds)[9]) {
  // Entries of the form's 20 node places, by element type: corners first,
  // then the mid-sides, the fourth place of a six-node triangle left empty.
  // The plane element order runs corner, mid-side, corner...
  static constexpr int tri3[] = {0, 1, 2};
  // A -1 marks a place written as 0. Nodes stored as 1 to 6 around the triangle come out as
  // 1,3,5,0,2,4,6.
  static constexpr int tri6[] = {0, 2, 4, -1, 1, 3, 5};
  static constexpr int qua4[] = {0, 1, 2, 3};
  static constexpr int qua8[] = {0, 2, 4, 6, 1, 3, 5, 7};
  const int* places = nullptr;
  // m counts the places filled, the empty one included, hence 7 for a six-node triangle.
  int m = 0, topologie = 0, genre = 0;
  switch (type) {
    case 10: places = tri3, m = 3, topologie = 2, genre = 19; break;
    case 11: places = tri6, m = 7, topologie = 3, genre = 20; break;
    case 12: places = qua4, m = 4, topologie = 4, genre = 19; break;
    case 13: places = qua8, m = 8, topologie = 5, genre = 20; break;
    default: return std::string();
  }
  std::string s = std::to_string(numero) + ",124,1," + std::to_string(genre) + "," + std::to_string(topologie) +
                  ",1,0,1,0,0,0,0,0\n";
  for (int k = 0; k < m; ++k) s += (places[k] < 0 ? std::string("0") : std::to_string(noeuds[places[k]])) + ",";
  s += "\n";
  for (int k = m; k < 10; ++k) s += "0,";
  s += "0,0,0,0,0,0,0,0,0,0,\n";
  for (int k = 0; k < 3; ++k) s += "0.,0.,0.,\n";
  for (int k = 0; k < 16; ++k) s += "0,";
  s += "\n";
  return s;
}

std::int32_t Ecrire_neu(const TMaillage& maillage, const std::string& nom) {
  const TElements& elements = *maillage.elements;
  const TNoeuds& noeuds = *maillage.noeuds;
  // Checked before anything is made, so that a refused mesh leaves no file.
  for (std::int32_t k = 1; k <= elements.nombre; ++k) {
    // The types accepted must be those Element_neu knows. Its empty answer for another type would
    // otherwise drop the element from the file without a word.
    const std::int32_t type = elements.Element(k)->type_element;
    if (type < 10 || type > 13) return 5721;
  }
  std::string texte = Bloc_neu(100) + "<NULL>\n6.\n" + Bloc_neu(0) + Bloc_neu(403);
  for (std::int32_t k = 1; k <= noeuds.nombre; ++k) {
    const TNoeud* n = noeuds.Noeud(k);
    // A node is known in the file by its rank from 1, and the element lines use the numbers held
    // in noeuds. The mesh is plane, so the third coordinate is a constant 0.0.
    texte += std::to_string(k) + ",0,0,1,46,0,0,0,0,0,0," + Reel_en_texte_18(n->x) + "," + Reel_en_texte_18(n->y) +
             ",0.0,0,\n";
  }
  texte += Bloc_neu(0) + Bloc_neu(404);
  for (std::int32_t k = 1; k <= elements.nombre; ++k) {
    const TElement_maille* e = elements.Element(k);
    texte += Element_neu(k, e->type_element, e->noeuds);
  }
  texte += Bloc_neu(0);
  // Written aside, then put in place whole.
  const std::string provisoire = nom + ".tmp";
  {
    // Binary mode keeps each line end as the single character put in the text, where Windows text
    // mode would add a carriage return.
    std::ofstream f(provisoire, std::ios::binary | std::ios::trunc);
    f << texte;
    f.close();
    // Tested after close, so a fault that shows only when the last buffer is flushed, such as a
    // full disk, is caught as well.
    if (!f) {
      std::error_code e;
      std::filesystem::remove(provisoire, e);
      return 5722;
    }
  }
  std::error_code e;
  // The rename replaces an existing file of that name. If it fails, the temporary file is removed
  // and the old one stays.
  std::filesystem::rename(provisoire, nom, e);
  if (e) {
    std::filesystem::remove(provisoire, e);
    return 5722;
  }
  return 0;
}

bool TFenetre_iddao::Exporter_neu() {
  const std::int32_t n = Maillage->elements->nombre;
  for (std::int32_t k = 1; k <= n; ++k) {
    const std::int32_t type = Maillage->elements->Element(k)->type_element;
    // The same test as in Ecrire_neu, made earlier so that the user is not asked for a name for a
    // mesh that will be refused.
    if (type < 10 || type > 13) {
      Message_erreur(Message_numero(5721));
      return false;
    }
  }
  std::string choisi;
  Dialogue_enregistrer_sous(Nom_fichier, ".NEU", choisi);
  // No name means the dialog was cancelled: nothing is written and no error is shown.
  if (choisi.empty()) return false;
  const std::string nom = choisi + ".NEU";
  const std::int32_t erreur = Ecrire_neu(*Maillage, nom);
  if (erreur != 0) {
    Message_erreur(Couper(Message_numero(erreur) + " : " + Nom_de_fichier(nom), 80));
    return false;
  }
  Ouvrir_dans_editeur(nom);
  return true;
}
