// Reading and writing of the beam file's blocks, each block by the list
// that owns it.

#include "beam/fichier_flexion.h"

#include "beam/lecture_flexion.h"
#include "beam/poutre_droite.h"
#include "foundation/ligne_fichier_texte.h"
#include "foundation/textes.h"
#include "shell/fenetre_principale.h"

namespace {

void Lire_materiau(TFichier_texte& f, double v, TMateriau& m) {
  m.Lire_defaut();
  std::string ligne;
  TLigne_fichier_texte mots;
  while (f.Lire_ligne(ligne)) {
    const std::string cle = Cle_ligne(ligne, 3);
    if (cle == "///") break;
    if (cle == "NOM") {
      m.nom = Couper(ligne.size() > 4 ? std::string_view(ligne).substr(4) : "", 20);
      continue;
    }
    double x = 0;
    mots.Decouper(ligne);
    if (cle != "MOD" && cle != "MAS" && cle != "LIM") continue;
    if (!mots.Mot_reel(2, x)) {
      Erreur_lecture_ligne(ligne);
      continue;
    }
    if (cle == "MOD") m.Fixer_propriete(1, v < 4 ? x * 10 : x);
    if (cle == "MAS") m.Fixer_propriete(3, x);
    if (cle == "LIM") m.Fixer_propriete(5, v < 4 ? x * 1e6 : x);
  }
}

}  // namespace

void Ecrire_blocs_flexion(TFichier_texte& f, TPoutre_droite& p) {
  f.Ecrire_ligne("$materiau");
  f.Ecrire_ligne("NOM " + Couper(p.materiau.nom, 20));
  f.Ecrire_ligne("MOD " + Format_reel_compact(12, -1, p.materiau.Propriete(1)));
  f.Ecrire_ligne("MAS " + Format_reel_compact(12, -1, p.materiau.Propriete(3)));
  f.Ecrire_ligne("LIM " + Format_reel_compact(12, -1, p.materiau.Propriete(5)));
  f.Ecrire_ligne("///");
  p.noeuds.Ecrire(f);
  p.sections.Ecrire(f);
  p.liaisons.Ecrire(f);
  p.charges.Ecrire(f);
  f.Ecrire_ligne("$fin du fichier");
}

void Lire_blocs_flexion(TFichier_texte& f, double v, TPoutre_droite& p) {
  std::string ligne;
  while (f.Lire_ligne(ligne)) {
    const std::string debut = Couper(ligne, 30);
    const std::int32_t n = p.noeuds.nombre;
    if (Commence_par(debut, "$FIN")) break;
    if (Commence_par(debut, "$MAT")) Lire_materiau(f, v, p.materiau);
    else if (Commence_par(debut, "$NOE")) p.noeuds.Lire(f);
    else if (Commence_par(debut, "$SEC")) p.sections.Lire(f, v, n);
    else if (Commence_par(debut, "$LIA")) p.liaisons.Lire(f, v, n);
    else if (Commence_par(debut, "$ART")) p.liaisons.Lire_articulations(f, n);
    else if (Commence_par(debut, "$char")) p.charges.Lire(f, n);
    else if (Commence_par(debut, "$FOR")) p.charges.Lire_forces(f, v, n);
    else if (Commence_par(debut, "$COU")) p.charges.Lire_couples(f, v, n);
    else if (Commence_par(debut, "$REP")) p.charges.Lire_reparties(f, v, n);
    else if (Commence_par(debut, "$POI")) p.charges.poids_propre = true;
  }
}

bool Ecrire_fichier_flexion(TFenetre_principale& fenetre, const std::string& nom,
                            TPoutre_droite& poutre) {
  TFichier_texte f;
  if (!fenetre.Ecrire_entete_fichier(nom, ".fle", f)) return false;
  Ecrire_blocs_flexion(f, poutre);
  return f.Fermer();
}

double Lire_fichier_flexion(TFenetre_principale& fenetre, const std::string& nom,
                            TPoutre_droite& poutre) {
  TFichier_texte f;
  std::uint8_t octet = 0;
  const double v = fenetre.Lire_entete_fichier(f, nom, ".fle", octet);
  if (v < 3) return 0;
  Lire_blocs_flexion(f, v, poutre);
  f.Fermer();
  return v;
}
