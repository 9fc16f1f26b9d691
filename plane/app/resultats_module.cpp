// The modal result file read back for one mode.

#include "plane/app/resultats_module.h"

#include "foundation/ligne_fichier_texte.h"
#include "foundation/textes.h"
#include "foundation/unites.h"
#include "plane/engine/resultats_nodaux.h"
#include "plane/engine/structure_plane.h"
#include "shell/fenetre_principale.h"

namespace module_plan {

// Finds one mode in a result file by its keyword lines and hands each block to its reader, and
// gives unit factors and names with a fallback when no units are loaded. The caller supplies the
// nodal reader as a member pointer, so the same scan serves different nodal layouts. The frequency
// waits in a local variable until the scan has succeeded, while nodal values and energies are
// passed on as they are met.
double Facteur(double (TUnites::*f)() const) { return Unites != nullptr ? (Unites->*f)() : 1.0; }

std::string Nom(std::string (TUnites::*f)() const, const char* defaut) {
  return Unites != nullptr ? (Unites->*f)() : std::string(defaut);
}

bool Lire_mode(TFenetre_principale& fenetre, TStructure_plane& s, const std::string& nom, std::int32_t m,
               bool (TFichier_resultats::*lire_noeuds)(TFichier_texte&, const std::string&)) {
  TFichier_texte f;
  if (!s.Ouvrir_resultats(nom, f)) return false;
  bool lu = false, fin = false;
  double frequence = 0;
  std::string ligne;
  while (!fin && f.Lire_ligne(ligne)) {
    const std::string cle = Couper(ligne, 15);
    if (Commence_par(cle, "$HEU")) {
      std::string heure;
      f.Lire_ligne(heure);
      // The time recorded in the file is checked against the model; a refusal ends the reading
      // before a mode is looked at.
      if (!s.Verifier_heure(heure)) {
        f.Fermer();
        return false;
      }
    } else if (Commence_par(cle, "$MOD")) {
      TLigne_fichier_texte l;
      std::int32_t numero = 0;
      l.Lire(f);
      // For another mode the outer loop goes on and passes over its lines, since they match none
      // of its keywords, until the next $MOD.
      if (!l.Mot_entier(1, numero) || numero != m) continue;
      while (f.Lire_ligne(ligne)) {
        if (Commence_par(ligne, "FREQ")) {
          l.Lire(f);
          l.Mot_reel(1, frequence);
        } else if (Commence_par(ligne, "NOEU")) {
          if (!((*s.Resultats_nodaux).*lire_noeuds)(f, nom)) {
            f.Fermer();
            return false;
          }
          s.Resultats_nodaux->Fermer();
          // Only a nodal block counts as success: a mode with a frequency but no NOEU block is
          // reported as not found.
          lu = true;
        } else if (Commence_par(ligne, "ENER")) {
          TReels deformation(s.elements->nombre + 1), cinetique(s.elements->nombre + 1);
          for (std::int32_t e = 1; e <= s.elements->nombre; ++e) {
            double a = 0, b = 0;
            l.Lire(f);
            l.Mot_reel(1, a);
            l.Mot_reel(2, b);
            deformation.Ajouter(a);
            cinetique.Ajouter(b);
          }
          deformation.Ecrire_fichier(Nom_fichier_temporaire(14));
          cinetique.Ecrire_fichier(Nom_fichier_temporaire(13));
        } else if (Commence_par(ligne, "////")) {
          // The break leaves only the inner loop; fin stops the outer one, so later modes are not
          // read.
          fin = true;
          break;
        }
      }
    } else if (Commence_par(cle, "$FIN")) {
      break;
    }
  }
  f.Fermer();
  if (!lu) {
    fenetre.Avertir(Substituer(Message_numero(5620), Entier_en_texte_court(m)));
    return false;
  }
  s.Frequence = frequence;
  return true;
}

}  // namespace module_plan
