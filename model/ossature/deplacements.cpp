// The displacement stores of the frame results, read from the result
// files, with their maxima, and the deformed shape's segment list.

#include "model/ossature/deplacements.h"

#include "foundation/ligne_fichier_texte.h"
#include "foundation/textes.h"
#include "model/ossature/noeuds_ossature.h"
#include "model/ossature/ossature.h"
#include "model/structure/vecteurs_3d.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <stdexcept>

namespace {

// Free-format numbers of a text file, across line ends.
class TLecteur_nombres {
 public:
  explicit TLecteur_nombres(TFichier_texte& f) : fichier(f) {}

  bool Mot(std::string& mot) {
    // A loop rather than a test: a blank line splits into no words, so reading goes on until a
    // line has one or the file ends.
    while (indice > ligne.nombre_mots) {
      if (!fichier.Lire_ligne(texte)) return false;
      ligne.Decouper(texte);
      indice = 1;
    }
    mot = ligne.Mot(indice++);
    return true;
  }
  bool Entier(std::int32_t& n) {
    std::string mot;
    return Mot(mot) && Texte_en_entier(mot, n);
  }
  bool Reel(double& x) {
    std::string mot;
    return Mot(mot) && Texte_en_reel(mot, x);
  }
  // Putting the index past the last word makes the next Mot fetch a fresh line, so whatever is
  // left on the current one is dropped.
  void Fin_de_ligne() { indice = ligne.nombre_mots + 1; }

 private:
  TFichier_texte& fichier;
  TLigne_fichier_texte ligne;
  std::string texte;
  std::int32_t indice = 1;
};

// The six numbers may run over several lines; only after the sixth is the rest of its line
// skipped. On failure d may be partly filled.
bool Lire_composantes(TLecteur_nombres& lecteur, double (&d)[6]) {
  for (double& c : d) {
    if (!lecteur.Reel(c)) return false;
  }
  lecteur.Fin_de_ligne();
  return true;
}

}  // namespace

void TDeplacements_base::Remettre_a_zero() {
  Nombre_de_noeuds = 0;
  Memoire_epuisee = false;
  for (int k = 0; k < 8; ++k) {
    Maxima[k] = 0;
    Noeuds_des_maxima[k] = 0;
  }
  enregistrements.clear();
}

bool TDeplacements_base::Ajouter_enregistrement(const double (&d)[6]) {
  try {
    enregistrements.insert(enregistrements.end(), d, d + 6);
    return true;
  } catch (const std::bad_alloc&) {
  } catch (const std::length_error&) {
  }
  // The memory back before the box needs some.
  Remettre_a_zero();
  // Clearing the vector keeps its capacity, so the storage is asked back separately.
  enregistrements.shrink_to_fit();
  // This must follow the reset, which clears the flag; the caller reads it to tell a memory
  // failure from a damaged file.
  Memoire_epuisee = true;
  Message_erreur(Message_numero(6700));
  return false;
}

// The comparisons are strict, so the first node to reach a value keeps it, and a component that is
// zero everywhere leaves node 0. A translation (3, -4, 0) gives 4 for the second component and a
// norm of 5 in entry 8. Entry 7 is not written here and stays 0.
void TDeplacements_base::Mettre_a_jour_maxima(std::int32_t n, const double (&d)[6]) {
  for (int k = 0; k < 6; ++k) {
    if (std::fabs(d[k]) > Maxima[k]) {
      Maxima[k] = std::fabs(d[k]);
      Noeuds_des_maxima[k] = n;
    }
  }
  const double norme = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
  if (norme > Maxima[7]) {
    Maxima[7] = norme;
    Noeuds_des_maxima[7] = n;
  }
}

void TDeplacements_base::Maximum(std::int32_t k, double& valeur, std::int32_t& noeud) const {
  valeur = 0;
  noeud = 0;
  if (k < 1 || k > 8) return;
  valeur = Maxima[k - 1];
  noeud = Noeuds_des_maxima[k - 1];
}

bool TDeplacements_base::Noeud(std::int32_t i, double (&translation)[3], double (&rotation)[3]) const {
  for (int k = 0; k < 3; ++k) translation[k] = rotation[k] = 0;
  if (i < 1 || i > Nombre_de_noeuds) return false;
  // Six values per record, numbered from 1: record 3 starts at index 12.
  const double* d = enregistrements.data() + 6 * static_cast<std::size_t>(i - 1);
  for (int k = 0; k < 3; ++k) {
    translation[k] = d[k];
    rotation[k] = d[3 + k];
  }
  return true;
}

void TDeplacements_base::Tourner(const std::function<void(std::int32_t, double (&)[6])>& tourner) {
  // A turned vector keeps its norm but not its components, so the old maxima cannot stand.
  for (int k = 0; k < 8; ++k) {
    Maxima[k] = 0;
    Noeuds_des_maxima[k] = 0;
  }
  for (std::int32_t i = 1; i <= Nombre_de_noeuds; ++i) {
    double* e = enregistrements.data() + 6 * static_cast<std::size_t>(i - 1);
    double d[6];
    std::copy(e, e + 6, d);
    tourner(i, d);
    std::copy(d, d + 6, e);
    Mettre_a_jour_maxima(i, d);
  }
}

void TDeplacements::Initialiser() {
  Ouvert = true;
  Remettre_a_zero();
}

void TDeplacements::Effacer() {
  Ouvert = false;
  Remettre_a_zero();
}

// Without a current model no line is expected and the reading succeeds empty. After a short file
// the records already read stay in the store, counted.
bool TDeplacements::Lire(TFichier_texte& fichier) {
  Initialiser();
  const std::int32_t n = Ossature_courante ? Ossature_courante->Noeuds->nombre : 0;
  TLecteur_nombres lecteur(fichier);
  for (std::int32_t i = 1; i <= n; ++i) {
    double d[6];
    // A damaged file is the caller's to name.
    if (!Lire_composantes(lecteur, d)) return false;
    if (!Ajouter_enregistrement(d)) return false;
    // Counted only once the record is stored, so that Noeud never reaches past the data.
    Nombre_de_noeuds = i;
    Mettre_a_jour_maxima(i, d);
  }
  return true;
}

void TDeplacements::Translation(std::int32_t i, double (&translation)[3]) const {
  double rotation[3];
  Noeud(i, translation, rotation);
}

// First-order elongation: the relative displacement projected on the undeformed line from i to j,
// positive when the nodes move apart. Nodes 4 apart along x with a relative displacement (0.002,
// 0.5, 0) give 0.008 / 4 = 0.002; the sideways part does not count.
double TDeplacements::Allongement(std::int32_t i, std::int32_t j) const {
  if (!Ouvert || !Ossature_courante) return 0;
  const TNoeud_ossature* a = Ossature_courante->Noeuds->Noeud(i);
  const TNoeud_ossature* b = Ossature_courante->Noeuds->Noeud(j);
  double di[3], dj[3];
  if (!a || !b) return 0;
  Translation(i, di);
  Translation(j, dj);
  const double L = Distance_3d(a->x, a->y, a->z, b->x, b->y, b->z);
  if (L <= 1e-13) return 0;
  const double e = (dj[0] - di[0]) * (b->x - a->x) + (dj[1] - di[1]) * (b->y - a->y) + (dj[2] - di[2]) * (b->z - a->z);
  return e / L;
}

void TDeplacements_maillage::Initialiser() { Remettre_a_zero(); }

bool TDeplacements_maillage::Lire(TFichier_texte& fichier) {
  Initialiser();
  TLecteur_nombres lecteur(fichier);
  for (;;) {
    std::string mot;
    // The end of the file closes the section just as its 0 does.
    if (!lecteur.Mot(mot)) break;
    std::int32_t n = 0;
    double d[6];
    // The components are read for a positive number only, so d must not be used before the two
    // tests below have passed.
    if (!Texte_en_entier(mot, n) || (n > 0 && !Lire_composantes(lecteur, d))) return false;
    if (n == 0) break;
    if (n < 0) continue;
    if (!Ajouter_enregistrement(d)) return false;
    ++Nombre_de_noeuds;
    // Records are kept in order of arrival; the file's own number n goes only to the maxima.
    Mettre_a_jour_maxima(n, d);
  }
  return true;
}

// Only the maxima are cleared; the segments and Etude stay as they are.
void TDeformee::Zero_maxima() {
  for (int k = 0; k < 4; ++k) {
    Fleches_maximales[k] = 0;
    Abscisses_des_maxima[k] = 0;
    Poutres_des_maxima[k] = 0;
  }
}
