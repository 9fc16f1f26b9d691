// Frame supports: the "$LIAISONS" block and inclined supports of old files.

#include "frame/engine/liaisons_ossature.h"

#include "foundation/ligne_fichier_texte.h"
#include "foundation/textes.h"
#include "model/ossature/ossature.h"
#include "model/ossature/ressorts.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// Keys are compared without regard to case.
bool Cle(const TLigne_fichier_texte& ligne, std::string_view cle) {
  // Only the start of the line is compared, so a three-letter key also accepts the full word:
  // "supprimer" matches SUP.
  std::string t = ligne.Texte();
  for (char& c : t)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return Commence_par(t, cle);
}

// The single-precision factors of the old files.
constexpr double facteur_degre = 0.0174532924;

}  // namespace

void TLiaison_ossature::Convertir_anciennes_unites() {
  // The genre tells the kind of value: 11 to 16 imposed, 21 to 26 elastic, the first three of each
  // for translations and the others for rotations. An imposed 5 of genre 11 becomes 0.005, and a
  // stiffness of 2 of genre 21 becomes 20000. Other genres carry no value to convert.
  if (genre >= 11 && genre <= 13) valeur *= 0.001;
  else if (genre >= 14 && genre <= 16) valeur *= facteur_degre;
  else if (genre >= 21 && genre <= 23) valeur *= 10 / 0.001;
  else if (genre >= 24 && genre <= 26) valeur *= 10 / facteur_degre;
}

TLiaisons_ossature::TLiaisons_ossature(TFenetre_principale* proprietaire, TOssature* ossature)
    : TLiaisons(ossature ? ossature : Ossature_courante), Proprietaire(proprietaire) {}

TOssature* TLiaisons_ossature::Ossature() const { return static_cast<TOssature*>(Structure); }

void TLiaisons_ossature::Ecrire(TFichier_texte& fichier) const {
  // The heading states the number of lines, so they are gathered first and the skipped supports
  // are not counted.
  std::vector<std::string> lignes;
  for (std::int32_t i = 1; i <= nombre; ++i) {
    const TLiaison& l = *Liaison(i);
    std::string ligne;
    if (l.genre >= 1 && l.genre <= 6) ligne = "supprimer " + std::to_string(l.genre);
    else if (l.genre >= 11 && l.genre <= 16)
      ligne = "imposer " + std::to_string(l.genre - 10) + " " + Format_reel_fidele(13, l.valeur);
    else if (l.genre >= 21 && l.genre <= 26)
      ligne = "elastique " + std::to_string(l.genre - 20) + " " + Format_reel_fidele(13, l.valeur);
    else if (l.genre == 30) ligne = "rotule";
    else if (l.genre == 31) ligne = "encastrement";
    // A line without its word, or without a node, would not read back.
    if (ligne.empty() || l.noeud <= 0) continue;
    lignes.push_back(ligne + " " + std::to_string(l.noeud));
  }
  if (lignes.empty()) return;
  fichier.Ecrire_ligne("$LIAISONS ( " + std::to_string(lignes.size()) + " )");
  for (const std::string& ligne : lignes) fichier.Ecrire_ligne(ligne);
  fichier.Ecrire_ligne("///");
}

// Gives the node a frame whose first axis is the direction d, so that an inclined support becomes
// an ordinary one on freedom 1 or 4. A zero direction adds no frame.
void TLiaisons_ossature::Repere_incline(std::int32_t noeud, const double (&d)[3]) const {
  TOssature* o = Ossature();
  const double n = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
  if (n == 0 || o == nullptr || !o->Reperes) return;
  const double a[3] = {d[0] / n, d[1] / n, d[2] / n};
  // A quarter turn of a in the plane: (0.6, 0.8) gives (-0.8, 0.6).
  double b[3] = {-a[1], a[0], 0};
  if (o->Type_de_probleme == TOssature::portique_spatial) {
    // In space the second axis is kept horizontal and is divided by h to have unit length. When a
    // is vertical that quotient has no meaning, and the y axis is taken.
    const double h = std::sqrt(a[0] * a[0] + a[1] * a[1]);
    if (std::fabs(h) > 1e-7) {
      b[0] = -a[1] / h;
      b[1] = a[0] / h;
    } else {
      b[0] = 0;
      b[1] = 1;
    }
  }
  o->Reperes->Ajouter(new TChangement_repere(noeud, a, b));
}

bool TLiaisons_ossature::Lire(TFichier_texte& fichier, std::int32_t version) {
  Vider();
  TLigne_fichier_texte ligne;
  auto entier = [&ligne](std::int32_t i) {
    // The result stays 0 when the word cannot be read, and a node of 0 makes the newer format skip
    // the line.
    std::int32_t n = 0;
    ligne.Mot_entier(i, n);
    return n;
  };
  auto reel = [&ligne](std::int32_t i) {
    double x = 0;
    ligne.Mot_reel(i, x);
    return x;
  };
  // The freedom of a "sup", "imp" or "ela" line: one of the six, else the
  // line is damaged and the reading stops there.
  auto liberte = [&](std::int32_t i, std::int32_t& k) {
    k = entier(i);
    return k >= 1 && k <= 6;
  };
  // From version 5 on, lines run up to "///" with no count needed; older files give the count
  // first.
  if (version >= 5) {
    while (!fichier.Fin()) {
      ligne.Lire(fichier);
      if (Cle(ligne, "///")) break;
      std::int32_t genre = 0, noeud = 0;
      double valeur = 0;
      double d[3] = {};
      bool direction = false;
      if (Cle(ligne, "SUP")) {
        if (!liberte(2, genre)) return false;
        noeud = entier(3);
      } else if (Cle(ligne, "IMP") || Cle(ligne, "ELA")) {
        if (!liberte(2, genre)) return false;
        // The freedom is shifted by 10 or 20 to make the genre, so "ela 3" gives 23. Ecrire takes
        // the same shift off.
        genre += Cle(ligne, "IMP") ? 10 : 20;
        valeur = reel(3);
        noeud = entier(4);
      } else if (Cle(ligne, "AIN") || Cle(ligne, "RIN")) {
        genre = Cle(ligne, "AIN") ? 1 : 4;
        for (int k = 0; k < 3; ++k) d[k] = reel(2 + k);
        direction = true;
        noeud = entier(5);
      } else if (Cle(ligne, "ROT") || Cle(ligne, "ENC")) {
        genre = Cle(ligne, "ROT") ? 30 : 31;
        noeud = entier(2);
      }
      // A line with an unknown word leaves noeud at 0 and is passed over here.
      if (noeud <= 0) continue;
      if (direction) Repere_incline(noeud, d);
      Ajouter(new TLiaison_ossature(noeud, genre, valeur));
    }
    return true;
  }
  ligne.Lire(fichier);
  const std::int32_t n = entier(1);
  for (std::int32_t i = 1; i <= n && !fichier.Fin(); ++i) {
    ligne.Lire(fichier);
    std::int32_t genre = 0, mot = 2;
    double valeur = 0;
    double d[3] = {};
    bool direction = false;
    if (Cle(ligne, "SUP") || Cle(ligne, "IMP") || Cle(ligne, "ELA")) {
      if (!liberte(2, genre)) return false;
      genre += Cle(ligne, "IMP") ? 10 : Cle(ligne, "ELA") ? 20 : 0;
      // mot is the position of the node number, which depends on the words before it: 3 after SUP,
      // 4 after IMP or ELA because of the value, 5 after a direction in space.
      mot = 3;
      if (!Cle(ligne, "SUP")) valeur = reel(mot++);
    } else if (Cle(ligne, "INC") && Ossature() && Ossature()->Type_de_probleme == TOssature::portique_plan) {
      genre = 1;
      // In a plane frame the direction is one angle in degrees: 30 gives (0.866, 0.5). This test
      // must come before the general one, which reads INC as three components.
      const double a = reel(2) * M_PI / 180;
      d[0] = std::cos(a);
      d[1] = std::sin(a);
      direction = true;
      mot = 3;
    } else if (Cle(ligne, "INC") || Cle(ligne, "AIN") || Cle(ligne, "RIN")) {
      genre = Cle(ligne, "RIN") ? 4 : 1;
      for (int k = 0; k < 3; ++k) d[k] = reel(2 + k);
      direction = true;
      mot = 5;
    } else if (Cle(ligne, "ROT") || Cle(ligne, "ENC")) {
      genre = Cle(ligne, "ROT") ? 30 : 31;
    }
    const std::int32_t noeud = entier(mot);
    if (direction) Repere_incline(noeud, d);
    auto* l = new TLiaison_ossature(noeud, genre, valeur);
    // Values are converted just for files older than version 4, and once, before the support joins
    // the list.
    if (version < 4) l->Convertir_anciennes_unites();
    Ajouter(l);
  }
  return true;
}

void TLiaisons_ossature::Regrouper_par_noeud() {
  // Grouping comes first, as it may leave elements of the base class. These are then replaced by
  // frame supports with the same node, genre and value, so the list holds a single type.
  Regrouper();
  for (std::int32_t i = 1; i <= nombre; ++i) {
    const TLiaison* l = static_cast<const TLiaison*>(Element(i));
    if (!dynamic_cast<const TLiaison_ossature*>(l)) Remplacer(i, new TLiaison_ossature(l->noeud, l->genre, l->valeur));
  }
}
