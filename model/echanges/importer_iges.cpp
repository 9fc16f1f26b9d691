// IGES reader: lines (110) and circular arcs (100), moved by their
// transformation matrices (124), written as contour text.

#include "model/echanges/importer_iges.h"

#include "foundation/ligne_fichier_texte.h"
#include "foundation/textes.h"
#include "kernel/chemins.h"

#include <cmath>
#include <cstdio>
#include <vector>

void TTransformation_iges::Appliquer(double& x, double& y, double& z) const {
  // The point is copied first because each row needs all three old coordinates.
  const double a = x, b = y, c = z;
  x = R[0] * a + R[1] * b + R[2] * c + T[0];
  y = R[3] * a + R[4] * b + R[5] * c + T[1];
  z = R[6] * a + R[7] * b + R[8] * c + T[2];
}

// Fields stand end to end over the two joined records: field 10 starts at 72 and field 11 at 80,
// where the second record begins. A k outside 1..20 or an entry not yet filled gives an empty
// text.
std::string TDirectory_iges::Champ(std::int32_t k) const {
  const std::size_t debut = static_cast<std::size_t>(8 * (k - 1));
  if (k < 1 || k > 20 || debut >= enregistrements.size()) return std::string();
  return enregistrements.substr(debut, 8);
}

std::string TImporter_iges::Nom_fichier_contours() const { return Nom_fichier_temporaire(numero_contours); }

namespace {

// One reading of lines already in memory. Preparer comes first, then Lire_delimiteurs, then
// Lire_entites, which needs the section starts and the separators. An e other than 0 stops the
// reading. Lines must be 80 characters long, since columns are indexed without a length test. The
// caller owns and closes contours.
class TLecture_iges {
 public:
  std::int32_t e = 0;
  std::string texte;

  TLecture_iges(std::vector<std::string>& lignes, std::FILE* contours, double facteur)
      : lignes(lignes), contours(contours), facteur(facteur) {}

  // Sections are noted while the records are copied; false with e set.
  bool Preparer() {
    std::int32_t t = 0;
    for (std::size_t k = 0; k < lignes.size() && e == 0; ++k) {
      const std::int32_t numero = static_cast<std::int32_t>(k) + 1;
      const char section = lignes[k][72];
      if (section == 'G' && premier_G == 0) premier_G = numero;
      if (section == 'D' && premier_D == 0) premier_D = numero;
      if (section == 'P' && premier_P == 0) premier_P = numero;
      if (section == 'T' && t == 0) {
        t = numero;
        // The first T record carries the lengths of the D and P sections. With D starting at
        // record 5, P at 9 and T at 11, it must say 4 and 2; another count gives 271, an
        // unreadable one 272.
        std::int32_t nombre_D = 0, nombre_P = 0;
        if (!Texte_en_entier(lignes[k].substr(17, 7), nombre_D) || !Texte_en_entier(lignes[k].substr(25, 7), nombre_P))
          e = 272;
        else if (nombre_D != premier_P - premier_D || nombre_P != t - premier_P) e = 271;
      }
    }
    if (e == 0 && t == 0) e = 277;
    if (e == 0 && premier_P == 0) e = 271;
    dernier = t;
    return e == 0;
  }

  // The first G record declares both separators, each as 1H and the character, or left empty for
  // the default. "1H,,1H;," gives g[2] ',' and g[6] ';'; a record starting with ",," gives the
  // same two by default.
  void Lire_delimiteurs() {
    if (premier_G == 0) return;
    const std::string& g = lignes[static_cast<std::size_t>(premier_G - 1)];
    if (g[0] == ',') {
      parametre = ',';
      enregistrement = g[1] == ',' ? ';' : g[3];
    } else {
      parametre = g[2];
      enregistrement = g[4] == parametre ? ';' : g[6];
    }
    if (parametre == enregistrement || parametre == ' ' || enregistrement == ' ') e = 271;
  }

  void Lire_entites() {
    // An entry takes two records: D at 5 and P at 9 give entries at 5 and 7. A 124 is converted
    // only when an entity points to it.
    for (std::int32_t r = premier_D; r + 1 < premier_P && e == 0; r += 2) {
      TDirectory_iges d;
      if (!Lire_directory(r, d)) break;
      if (d.type_entite == 110) Convertir_ligne(d);
      if (d.type_entite == 100) Convertir_arc(d);
    }
  }

 private:
  std::vector<std::string>& lignes;
  std::FILE* contours;
  double facteur;
  std::int32_t premier_G = 0, premier_D = 0, premier_P = 0, dernier = 0;
  char parametre = ',';
  char enregistrement = ';';

  bool Champ_entier(const TDirectory_iges& d, std::int32_t k, std::int32_t& n) {
    if (Texte_en_entier(d.Champ(k), n)) return true;
    e = 272;
    texte = d.Champ(k);
    return false;
  }

  // The entry whose first record is r; false with e set. Only lines, arcs
  // and transformations are read past their type.
  bool Lire_directory(std::int32_t r, TDirectory_iges& d) {
    // A file without a directory section has premier_D 0: no record 0.
    if (r < 1 || r < premier_D || r + 1 >= premier_P) {
      e = 271;
      return false;
    }
    d.enregistrements = lignes[static_cast<std::size_t>(r - 1)] + lignes[static_cast<std::size_t>(r)];
    if (!Champ_entier(d, 1, d.type_entite)) return false;
    if (d.type_entite != 110 && d.type_entite != 100 && d.type_entite != 124) return true;
    std::int32_t motif = 0, couleur = 0;
    if (!Champ_entier(d, 2, d.pointeur_parametres) || !Champ_entier(d, 4, motif) || !Champ_entier(d, 13, couleur) ||
        !Champ_entier(d, 14, d.nombre_lignes_parametres) || !Champ_entier(d, 7, d.pointeur_transformation))
      return false;
    // The pattern gives the units digit and the colour the rest: pattern 1 with colour 0 becomes 1
    // + 10 * 15 = 151.
    const std::int32_t s = motif == 1 ? 1 : (motif == 2 || motif == 3 || motif == 5) ? 2 : 3;
    std::int32_t c = 10;
    switch (couleur) {
      case 0:
      case 1:
      case 8: c = 15; break;
      case 2: c = 12; break;
      case 3: c = 10; break;
      case 4: c = 9; break;
      case 5: c = 14; break;
      case 6: c = 13; break;
      case 7: c = 11; break;
      default: c = 10; break;
    }
    d.code_trace = s + 10 * c;
    return true;
  }

  // Parameters of the entity, its type dropped; false with e set.
  bool Lire_parametres(const TDirectory_iges& d, TParametres_iges& p) {
    // Pointers count P records from 1. With P at 9, pointer 3 and 2 records, records 11 and 12 are
    // read, so T must be at 13 or later.
    const std::int32_t debut = premier_P + d.pointeur_parametres - 1;
    const std::int32_t n = std::min(d.nombre_lignes_parametres, 20);
    if (d.pointeur_parametres < 1 || n < 1 || debut + n - 1 >= dernier) {
      e = 271;
      return false;
    }
    // Value 0 starts as the entity type and is dropped at the end. A value may run on into the
    // next record, since only a separator opens a new one.
    p.nombre = 1;
    p.valeurs[0].clear();
    char dernier_vu = 0;
    for (std::int32_t r = debut; r < debut + n; ++r) {
      const std::string& ligne = lignes[static_cast<std::size_t>(r - 1)];
      for (std::size_t k = 0; k < 64; ++k) {
        const char c = ligne[k];
        dernier_vu = c;
        if (c == enregistrement) break;
        if (c == parametre) {
          // Fields past the 29th are beyond what the reader holds.
          if (p.nombre < 29) p.valeurs[p.nombre++].clear();
          continue;
        }
        std::string& v = p.valeurs[p.nombre - 1];
        if (v.size() < 70) v += c;
      }
    }
    // The test looks at the last character read, so the closing separator must be met in the last
    // record read, not only in an earlier one.
    if (dernier_vu != enregistrement) {
      e = 271;
      return false;
    }
    for (std::int32_t k = 1; k < p.nombre; ++k) p.valeurs[k - 1] = p.valeurs[k];
    --p.nombre;
    return true;
  }

  bool Reels(const TParametres_iges& p, std::int32_t nombre, double* v, std::int32_t code) {
    for (std::int32_t k = 0; k < nombre; ++k) {
      if (k >= p.nombre || !Texte_en_reel(p.valeurs[k], v[k])) {
        e = code;
        texte = Couper(k < p.nombre ? p.valeurs[k] : std::string(), 50);
        return false;
      }
    }
    return true;
  }

  bool Lire_transformation(std::int32_t pointeur, TTransformation_iges& tr) {
    TDirectory_iges d;
    if (pointeur < 1 || !Lire_directory(premier_D + pointeur - 1, d)) {
      // A pointer below 1 fails before Lire_directory could set e, so 271 is given here; an error
      // it did set is kept.
      e = e != 0 ? e : 271;
      return false;
    }
    TParametres_iges p;
    if (!Lire_parametres(d, p)) return false;
    double v[12];
    if (!Reels(p, 12, v, 273)) return false;
    // Each row of the matrix is three rotation terms and then its shift. Negative places mean T,
    // starting at -1 because 0 is a valid index of R: v[3] goes to T[0] and v[7] to T[1].
    const int place[12] = {0, 1, 2, -1, 3, 4, 5, -2, 6, 7, 8, -3};
    for (int k = 0; k < 12; ++k) {
      if (place[k] >= 0) tr.R[place[k]] = v[k];
      else tr.T[-place[k] - 1] = v[k];
    }
    return true;
  }

  // Rounding residues of a rotation, such as 6e-17 for a zero, become a plain 0.
  double Echelle(double v) const {
    v *= facteur;
    return std::fabs(v) > 1e-10 ? v : 0.0;
  }

  // Scaling happens here, after any matrix, so callers pass drawing units and the shift is scaled
  // too.
  void Ecrire(const char* genre, std::int32_t code, const double* v, int nombre) {
    std::string ligne = std::string(genre) + " " + std::to_string(code) + " ";
    for (int k = 0; k < nombre; ++k) ligne += Reel_en_texte_18_blanc(Echelle(v[k]));
    ligne += '\n';
    std::fputs(ligne.c_str(), contours);
  }

  void Convertir_ligne(const TDirectory_iges& d) {
    TParametres_iges p;
    if (!Lire_parametres(d, p)) return;
    double v[6];
    if (!Reels(p, 6, v, 272)) return;
    if (d.pointeur_transformation != 0) {
      TTransformation_iges tr;
      if (!Lire_transformation(d.pointeur_transformation, tr)) return;
      tr.Appliquer(v[0], v[1], v[2]);
      tr.Appliquer(v[3], v[4], v[5]);
    }
    Ecrire("seg", d.code_trace, v, 6);
  }

  void Convertir_arc(const TDirectory_iges& d) {
    TParametres_iges p;
    if (!Lire_parametres(d, p)) return;
    double v[7];
    if (!Reels(p, 7, v, 273)) return;
    if (d.pointeur_transformation != 0) {
      TTransformation_iges tr;
      if (!Lire_transformation(d.pointeur_transformation, tr)) return;
      // The pairs (1,2), (3,4) and (5,6) are the centre, start and end. z is made anew for each
      // because Appliquer overwrites it.
      for (int k = 1; k <= 5; k += 2) {
        double z = 0;
        tr.Appliquer(v[k], v[k + 1], z);
      }
      // A mirror turns the counterclockwise arc round: the reader takes
      // arcs counterclockwise, so start and end change places.
      if (tr.Determinant_plan() < 0) {
        std::swap(v[3], v[5]);
        std::swap(v[4], v[6]);
      }
    }
    Ecrire("arc", d.code_trace, v + 1, 6);
  }
};

}  // namespace

// Each step runs only while erreur is 0, and failures meet at the one message at the end. When
// Preparer fails the contour file is deleted; when an entity fails it stays, with what was
// converted before.
bool TImporter_iges::Importer(const std::string& nom_fichier, double facteur) {
  erreur = 0;
  texte_erreur.clear();
  const std::string nom_contours = Nom_fichier_contours();
  TFichier_texte source;
  std::vector<std::string> lignes;
  if (!source.Ouvrir_lecture(nom_fichier)) {
    erreur = 271;
    texte_erreur = Couper(nom_fichier, 50);
  } else {
    std::string ligne;
    while (source.Lire_ligne(ligne)) {
      // Short records read as blank-padded to their 80 columns.
      ligne = Couper(ligne, 80);
      ligne.resize(80, ' ');
      lignes.push_back(ligne);
    }
  }
  std::FILE* contours = nullptr;
  if (erreur == 0) {
    contours = Creer_flux_exclusif(nom_contours);
    if (contours == nullptr) {
      erreur = 271;
      texte_erreur = Couper(nom_contours, 50);
    }
  }
  if (erreur == 0) {
    TLecture_iges lecture(lignes, contours, facteur);
    if (!lecture.Preparer()) {
      std::fclose(contours);
      Effacer_fichier(nom_contours);
      contours = nullptr;
    } else {
      lecture.Lire_delimiteurs();
      lecture.Lire_entites();
      std::fputs("fin\n", contours);
      // Buffered text may reach the disk only at the close, so its failure counts as an error,
      // without hiding an earlier one.
      if (std::fclose(contours) != 0 && lecture.e == 0) lecture.e = 271;
    }
    erreur = lecture.e;
    texte_erreur = lecture.texte;
  }
  if (erreur != 0) Message_erreur(Couper(Message_numero(erreur) + " [ " + texte_erreur + " ]", 50));
  return erreur == 0;
}
