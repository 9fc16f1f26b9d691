// Reading and writing of the beam file's blocks, each block by the list
// that owns it.

#include "beam/fichier_flexion.h"

#include "beam/lecture_flexion.h"
#include "beam/poutre_droite.h"
#include "foundation/ligne_fichier_texte.h"
#include "foundation/programme.h"
#include "foundation/textes.h"
#include "shell/fenetre_principale.h"

namespace {

// Properties start from Lire_defaut, so a key absent from the block keeps its default, and an
// unknown key is skipped. Only "///" ends the block with success; the end of the file before it is
// a refusal.
bool Lire_materiau(TFichier_texte& f, double v, TMateriau& m, TRefus_lecture& refus) {
  m.Lire_defaut();
  TLigne_fichier_texte ligne;
  for (;;) {
    if (!Lire_ligne_bloc(f, ligne, refus)) return false;
    const std::string& texte = ligne.Texte();
    const std::string cle = Cle_ligne(texte, 3);
    if (cle == "///") return true;
    // The name starts at the fifth character, after "NOM" and its blank. The length test keeps
    // substr from throwing on a bare "NOM", which gives an empty name.
    if (cle == "NOM") {
      m.nom = Couper(texte.size() > 4 ? std::string_view(texte).substr(4) : "", 20);
      continue;
    }
    if (cle != "MOD" && cle != "MAS" && cle != "LIM") continue;
    double x = 0;
    // The value is the second word of the line. One that cannot be read stops the block, which
    // makes the caller refuse the whole file.
    if (!Mot_valeur(ligne, 2, x)) return Refuser_ligne(refus, texte);
    // Files before version 4 hold the modulus ten times smaller and the limit a million times
    // smaller: MOD 2.1e10 becomes 2.1e11, and LIM 250 becomes 2.5e8. The MAS value is the same in
    // both layouts.
    if (cle == "MOD") m.Fixer_propriete(1, v < 4 ? x * 10 : x);
    if (cle == "MAS") m.Fixer_propriete(3, x);
    if (cle == "LIM") m.Fixer_propriete(5, v < 4 ? x * 1e6 : x);
  }
}

// The lists' items change hands, the source giving up their ownership.
void Transferer(TObjets& de, TObjets& vers) {
  for (std::int32_t i = 1; i <= de.nombre; ++i) vers.Ajouter(de.Element(i));
  // For a moment both lists hold the same items. The flag makes Vider drop the pointers without
  // deleting what vers now owns, and is then put back so that de owns its later items.
  de.non_proprietaire = true;
  de.Vider();
  de.non_proprietaire = false;
}

// The data read take the place of the beam's, its results dropped.
void Remplacer_poutre(TPoutre_droite& lue, TPoutre_droite& poutre) {
  // This must come first, since it also resets the material and would undo the copy on the next
  // line.
  poutre.Reinitialiser();
  poutre.materiau = lue.materiau;
  // Nodes are added again in number order, because the sections, supports and loads moved
  // afterwards name their nodes by number.
  for (std::int32_t i = 1; i <= lue.noeuds.nombre; ++i) poutre.noeuds.Ajouter(lue.noeuds.Abscisse(i));
  Transferer(lue.sections, poutre.sections);
  Transferer(lue.liaisons, poutre.liaisons);
  // The self-weight is a flag of the list and not an item, so Transferer would leave it behind.
  poutre.charges.poids_propre = lue.charges.poids_propre;
  Transferer(lue.charges, poutre.charges);
}

}  // namespace

// The nodes go before the sections, supports and loads, whose readers are given the node count
// reached so far. Material values are written unscaled, so they read back unchanged only under a
// header version of 4 or more.
void Ecrire_blocs_flexion(TFichier_texte& f, TPoutre_droite& p) {
  f.Ecrire_ligne("$materiau");
  f.Ecrire_ligne("NOM " + Couper(p.materiau.nom, 20));
  f.Ecrire_ligne("MOD " + Supprimer_blancs(Format_reel_fidele(12, p.materiau.Propriete(1))));
  f.Ecrire_ligne("MAS " + Supprimer_blancs(Format_reel_fidele(12, p.materiau.Propriete(3))));
  f.Ecrire_ligne("LIM " + Supprimer_blancs(Format_reel_fidele(12, p.materiau.Propriete(5))));
  f.Ecrire_ligne("///");
  p.noeuds.Ecrire(f);
  p.sections.Ecrire(f);
  p.liaisons.Ecrire(f);
  p.charges.Ecrire(f);
  f.Ecrire_ligne("$fin du fichier");
}

bool Lire_blocs_flexion(TFichier_texte& f, double v, TPoutre_droite& p, TRefus_lecture& refus) {
  std::string ligne;
  while (f.Lire_ligne(ligne)) {
    const std::string debut = Couper(ligne, 30);
    // Taken again for each block, so that blocks after "$NOE" get the count just read; a block
    // placed before it would get 0.
    const std::int32_t n = p.noeuds.nombre;
    bool lu = true;
    if (Commence_par(debut, "$FIN")) return true;
    if (Commence_par(debut, "$MAT")) lu = Lire_materiau(f, v, p.materiau, refus);
    else if (Commence_par(debut, "$NOE")) lu = p.noeuds.Lire(f, refus);
    else if (Commence_par(debut, "$SEC")) lu = p.sections.Lire(f, v, n, refus);
    else if (Commence_par(debut, "$LIA")) lu = p.liaisons.Lire(f, v, n, refus);
    else if (Commence_par(debut, "$ART")) lu = p.liaisons.Lire_articulations(f, n, refus);
    else if (Commence_par(debut, "$char")) lu = p.charges.Lire(f, n, refus);
    else if (Commence_par(debut, "$FOR")) lu = p.charges.Lire_forces(f, v, n, refus);
    else if (Commence_par(debut, "$COU")) lu = p.charges.Lire_couples(f, v, n, refus);
    else if (Commence_par(debut, "$REP")) lu = p.charges.Lire_reparties(f, v, n, refus);
    else if (Commence_par(debut, "$POI")) p.charges.poids_propre = true;
    if (!lu) return false;
  }
  // Every file written ends with its end line: without it the file was cut.
  return Refuser_coupe(refus);
}

bool Ecrire_fichier_flexion(TFenetre_principale& fenetre, const std::string& nom, TPoutre_droite& poutre) {
  TFichier_texte f;
  if (!fenetre.Ecrire_entete_fichier(nom, ".fle", f)) return false;
  Ecrire_blocs_flexion(f, poutre);
  return f.Fermer();
}

double Lire_fichier_flexion(TFenetre_principale& fenetre, const std::string& nom, TPoutre_droite& poutre) {
  // The header reading can put the name chosen in the dialog into the window; this copy lets a
  // refusal restore the earlier one.
  const std::string nom_avant = fenetre.Nom_fichier;
  TFichier_texte f;
  std::uint8_t octet = 0;
  const double v = fenetre.Lire_entete_fichier(f, nom, ".fle", octet);
  // The name as opened: the one chosen in the dialog when nom is empty.
  const std::string fichier = (nom.empty() ? fenetre.Nom_fichier : nom) + ".fle";
  // Only a cancelled dialog leaves both the name and the error flag so.
  const bool annule = nom.empty() && fenetre.Nom_fichier.empty() && Erreur_globale;
  // Everything is read into a separate beam, so a refusal halfway leaves poutre untouched; only
  // the last step replaces it.
  TPoutre_droite lue;
  TRefus_lecture refus;
  // A version below 3 stops here with refus still empty, which is why the choice of message below
  // tests v before looking at refus.
  const bool lu = v >= 3 && Lire_blocs_flexion(f, v, lue, refus);
  if (v > 0) f.Fermer();
  if (!lu) {
    fenetre.Nom_fichier = nom_avant;
    if (annule) return 0;
    if (v < 3) Message_erreur(Message_lecture_impossible(fichier, f));
    // A box holds 80 characters: the file's own name and the line's start.
    else if (refus.coupe) Message_erreur(Message_formate(6300, Nom_de_fichier(fichier)));
    else if (refus.noeuds_maximum > 0)
      Message_erreur(Message_formate(7736, Nom_de_fichier(fichier), std::to_string(refus.noeuds_maximum)));
    else Message_erreur(Message_formate(6301, Nom_de_fichier(fichier), Couper(refus.ligne, 30)));
    return 0;
  }
  Remplacer_poutre(lue, poutre);
  return v;
}
