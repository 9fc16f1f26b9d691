// Reading of the frame result files into new stores, put in the model only
// once a file has been read whole.

#include "frame/app/lecture_resultats.h"

#include "foundation/ligne_fichier_texte.h"
#include "foundation/listes.h"
#include "foundation/programme.h"
#include "foundation/textes.h"
#include "foundation/types_calcul.h"
#include "frame/engine/charges_sur_poutres.h"
#include "frame/engine/forces_elementaires.h"
#include "frame/engine/maillage_ossature.h"
#include "model/ossature/deplacements.h"
#include "model/ossature/ossature.h"
#include "model/ossature/poutres.h"
#include "model/structure/reactions.h"

#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Besides showing message 271 with the file's name, this raises Erreur_globale, so a caller has
// only to return false. The two result readers lower the flag again only at their successful end.
void Fichier_endommage(const std::string& nom) {
  Message_erreur(Message_numero(271) + " : " + Nom_de_fichier(nom));
  Erreur_globale = true;
}

// At least n reals at the start of the line, into v.
bool Reels_de_ligne(const std::string& ligne, std::int32_t n, double* v) {
  TLigne_fichier_texte mots;
  // A line with too few words is refused before v is touched, and words past the n-th are ignored.
  // A word that does not read as a real can still leave the first entries of v written, so v
  // counts only when the result is true.
  if (mots.Decouper(ligne) < n) return false;
  for (std::int32_t k = 0; k < n; ++k)
    if (!mots.Mot_reel(k + 1, v[k])) return false;
  return true;
}

// The loads by beam 1 are written by their reader as soon as they are read:
// a copy of the former file puts them back when the rest of the file fails.
class TCopie_charges {
 public:
  // The path comes from a store numbered 1, so it follows that class's own naming. present becomes
  // true only when a former file existed and its copy succeeded.
  TCopie_charges() {
    TCharges_sur_poutres c;
    c.Numero = 1;
    original = c.Nom_fichier();
    copie = original + "copie";
    std::error_code e;
    present = fs::exists(original, e) && fs::copy_file(original, copie, fs::copy_options::overwrite_existing, e);
  }
  // Runs on every way out of the static reader. Unless garder was set, the former file is put
  // back, or the one just written is removed when there was none before. The calls take an error
  // code because a file system exception must not leave a destructor.
  ~TCopie_charges() {
    std::error_code e;
    if (!garder) {
      if (present) fs::copy_file(copie, original, fs::copy_options::overwrite_existing, e);
      else fs::remove(original, e);
    }
    fs::remove(copie, e);
  }
  // False until the whole read has succeeded, so an early return undoes the change without any
  // code of its own.
  bool garder = false;

 private:
  std::string original, copie;
  bool present = false;
};

}  // namespace

bool Ouvrir_fichier_resultats(const TOssature& o, const std::string& nom, TFichier_texte& f) {
  if (o.Ouvrir_resultats(nom, f)) return true;
  // The model refuses a file without its start mark (empty, binary, cut
  // before it) and says nothing: every other refusal was told.
  TFichier_texte g;
  if (!g.Ouvrir_lecture(nom)) return false;
  std::string ligne;
  // The scan goes through a second reader and leaves f alone. One line starting with $DEB is
  // enough to show that the refusal had another cause.
  while (g.Lire_ligne(ligne))
    if (Commence_par(Couper(ligne, 80), "$DEB")) return false;
  Fichier_endommage(nom);
  return false;
}

std::string Nom_fichier_energies(std::int32_t n) { return Nom_fichier_temporaire(n); }

bool Energies_modales_presentes() {
  // Both files are required: the mode reader writes the two together or erases the two together.
  return Fichier_existe(Nom_fichier_energies(13)) && Fichier_existe(Nom_fichier_energies(14));
}

// Sections are recognised by their key, in whatever order they come, and lines with an unknown key
// are passed over. Everything goes into local stores up to $FIN; the checks, the force store and
// the turning to global axes follow, and the model is changed last.
bool Lire_fichier_statique(TOssature& o, const std::string& nom, bool& avec_calcul) {
  avec_calcul = false;
  TFichier_texte f;
  if (!Ouvrir_fichier_resultats(o, nom, f)) return false;
  auto deplacements = std::make_unique<TDeplacements>();
  auto reactions = std::make_unique<TReactions>(&o);
  TInformation_calcul information;
  const std::int32_t nb = o.Poutres->nombre;
  std::vector<std::array<double, 18>> forces;
  // Must exist before the loop, since the $TRA section overwrites the loads file while the rest is
  // still unread.
  TCopie_charges copie;
  bool fin = false, noeuds = false, elements = false;
  std::string ligne;
  while (!fin && f.Lire_ligne(ligne)) {
    const std::string cle = Couper(ligne, 80);
    if (Commence_par(cle, "$HEU")) {
      std::string heure;
      if (!f.Lire_ligne(heure) || !o.Verifier_heure(Couper(heure, 80))) return false;
    } else if (Commence_par(cle, "$NOE")) {
      if (!deplacements->Lire(f)) {
        // Running out of memory says nothing about the file, so the flag is raised without the
        // damaged-file message.
        if (deplacements->Memoire_epuisee) Erreur_globale = true;
        else Fichier_endommage(nom);
        return false;
      }
      noeuds = true;
    } else if (Commence_par(cle, "$ELE")) {
      // The number of records comes from the model's beams, not from the file. Each record is
      // three lines of 6, 6 and 4 reals that fill R[0] to R[5], R[6] to R[11] and R[14] to R[17];
      // entries 12 and 13 are on no line and keep the zero given here.
      forces.assign(static_cast<std::size_t>(nb), {});
      for (auto& R : forces) {
        std::string l1, l2, l3;
        if (!f.Lire_ligne(l1) || !f.Lire_ligne(l2) || !f.Lire_ligne(l3) || !Reels_de_ligne(l1, 6, &R[0]) ||
            !Reels_de_ligne(l2, 6, &R[6]) || !Reels_de_ligne(l3, 4, &R[14])) {
          Fichier_endommage(nom);
          return false;
        }
      }
      elements = true;
    } else if (Commence_par(cle, "$TRA")) {
      TCharges_sur_poutres charges;
      if (!charges.Lire_resultats(f)) {
        Fichier_endommage(nom);
        return false;
      }
    } else if (Commence_par(cle, "$REA")) {
      if (!reactions->Lire(f)) {
        Fichier_endommage(nom);
        return false;
      }
    } else if (Commence_par(cle, "$SOM")) {
      std::string l;
      if (!f.Lire_ligne(l) || !Reels_de_ligne(l, 3, reactions->Somme)) {
        Fichier_endommage(nom);
        return false;
      }
    } else if (Commence_par(cle, "$CAL")) {
      information.Lire(f);
      // Set as soon as the block is met, so the caller can rely on it only when the function
      // returns true.
      avec_calcul = true;
    } else if (Commence_par(cle, "$FIN")) {
      fin = true;
    }
  }
  f.Fermer();
  // Displacements, element forces and the end mark are required; loads, reactions, their sum and
  // the calculation block may be absent. A file cut just after $ELE has the first two but no $FIN,
  // and is refused.
  if (!fin || !noeuds || !elements) {
    Fichier_endommage(nom);
    return false;
  }
  TForces_elementaires store;
  if (!store.Ouvrir_courant()) return false;
  // Beams count from 1 and forces from 0, so beam 1 takes forces[0]. A failed write returns before
  // garder is set, and the loads file is then restored as well.
  for (std::int32_t b = 1; b <= nb; ++b) {
    double R[18];
    std::copy(forces[static_cast<std::size_t>(b - 1)].begin(), forces[static_cast<std::size_t>(b - 1)].end(), R);
    if (!store.Ecrire(b, R)) return false;
  }
  // No failure return follows this line, so the new loads file can stay.
  copie.garder = true;
  // The file holds a framed node's displacements and reaction in its frame;
  // the drawings, the inspection, the reports and the beam window read
  // global components.
  deplacements->Tourner([&o](std::int32_t i, double(&d)[6]) { Vers_global_noeud_modele(o, i, d); });
  for (std::int32_t i = 1; i <= reactions->nombre; ++i) {
    TReaction& r = *reactions->Reaction(i);
    Vers_global_noeud_modele(o, r.Noeud, r.Valeurs);
  }
  // Called after the loop above so that it works on global components; values still in the nodes'
  // own frames could not be added together.
  reactions->Sommer_reactions();
  o.Deplacements = std::move(deplacements);
  o.Reactions = std::move(reactions);
  // Without a $CAL block the model keeps the calculation information it had.
  if (avec_calcul) *o.Information = information;
  Erreur_globale = false;
  return true;
}

// The outer loop goes through the file's sections and passes over the modes that are not wanted;
// the inner one reads the block of mode m up to its //// line. The model's stores are replaced
// only after the last check.
bool Lire_fichier_mode(TOssature& o, const std::string& nom, std::int32_t m) {
  TFichier_texte f;
  if (!Ouvrir_fichier_resultats(o, nom, f)) return false;
  auto deplacements = std::make_unique<TDeplacements_maillage>();
  std::vector<double> deformation, cinetique;
  std::unique_ptr<TMaillage_ossature> maillage;
  // Stays at -1 when no $MAI section came before the mode. The ENER loop then runs zero times and
  // no energies are kept.
  std::int32_t elements = -1;
  double frequence = 0;
  bool trouve = false, fin = false, noeuds = false;
  std::string ligne;
  while (!fin && f.Lire_ligne(ligne)) {
    const std::string cle = Couper(ligne, 80);
    if (Commence_par(cle, "$HEU")) {
      std::string heure;
      if (!f.Lire_ligne(heure) || !o.Verifier_heure(Couper(heure, 80))) return false;
    } else if (Commence_par(cle, "$MAI")) {
      maillage = std::make_unique<TMaillage_ossature>(&o);
      if (!maillage->Lire(f)) {
        Fichier_endommage(nom);
        return false;
      }
      elements = maillage->Elements->nombre;
    } else if (Commence_par(cle, "$MOD")) {
      std::int32_t k = 0;
      if (!f.Lire_ligne(ligne) || !Texte_en_entier(Supprimer_blancs(ligne), k)) break;
      if (k != m) {
        // Another mode: its block is passed over.
        while (f.Lire_ligne(ligne) && !Commence_par(Couper(ligne, 80), "////")) {
        }
        // The skipped block's closing line is already consumed, so the outer loop goes on with the
        // next section. For m = 3, blocks 1 and 2 are passed over this way.
        continue;
      }
      trouve = true;
      while (!fin && f.Lire_ligne(ligne)) {
        const std::string c = Couper(ligne, 80);
        if (Commence_par(c, "FREQ")) {
          // A frequency that does not read leaves the block with fin still false, which the test
          // after the loops reports as a damaged file.
          if (!f.Lire_ligne(ligne) || !Reels_de_ligne(ligne, 1, &frequence)) break;
        } else if (Commence_par(c, "NOEU")) {
          if (!deplacements->Lire(f)) {
            if (deplacements->Memoire_epuisee) Erreur_globale = true;
            else Fichier_endommage(nom);
            return false;
          }
          noeuds = true;
        } else if (Commence_par(c, "ENER")) {
          for (std::int32_t j = 1; j <= elements; ++j) {
            double e[2];
            if (!f.Lire_ligne(ligne) || !Reels_de_ligne(ligne, 2, e)) {
              Fichier_endommage(nom);
              return false;
            }
            // Each line holds one element's pair, strain share first and kinetic second, so both
            // lists keep the order of the mesh elements.
            deformation.push_back(e[0]);
            cinetique.push_back(e[1]);
          }
        } else if (Commence_par(c, "////")) {
          // The wanted mode read: nothing further is needed.
          fin = true;
        }
      }
    } else if (Commence_par(cle, "$FIN")) {
      break;
    }
  }
  f.Fermer();
  if (!trouve) {
    // No such mode in the file: nothing changes.
    Erreur_globale = true;
    return false;
  }
  if (!fin || !noeuds) {
    Fichier_endommage(nom);
    return false;
  }
  if (!deformation.empty()) {
    // One real per mesh element: the strain shares in 14, the kinetic in 13.
    for (auto [valeurs, n] : {std::pair{&deformation, 14}, {&cinetique, 13}}) {
      TReels liste(static_cast<std::int32_t>(valeurs->size()));
      for (double v : *valeurs) liste.Ajouter(v);
      liste.Ecrire_fichier(Nom_fichier_energies(n));
    }
  } else {
    // Files left by an earlier mode must go, or Energies_modales_presentes would answer for
    // energies that this mode does not have.
    Effacer_fichier(Nom_fichier_energies(13));
    Effacer_fichier(Nom_fichier_energies(14));
  }
  // Framed nodes' components back to global ones, as for a static file.
  deplacements->Tourner([&o, &maillage](std::int32_t i, double(&d)[6]) {
    // The node number i is looked up in the mesh read from this same file when there is one, and
    // in the model otherwise.
    if (maillage) maillage->Vers_global_noeud(i, d);
    else Vers_global_noeud_modele(o, i, d);
  });
  // The drawings of the mode rebuild this mesh from its scratch copy.
  if (maillage) maillage->Sauver_maillage_temporaire();
  o.Deplacements_maillage = std::move(deplacements);
  o.Frequence = frequence;
  Erreur_globale = false;
  return true;
}

// Opens the file directly, without the time stamp check of Ouvrir_fichier_resultats, so it can
// count the modes of a file that Lire_fichier_mode then refuses. Only the first $NOMBRE line is
// tried.
std::int32_t Nombre_modes_fichier(const std::string& nom) {
  TFichier_texte f;
  if (!Fichier_existe(nom) || !f.Ouvrir_lecture(nom)) return 0;
  std::string ligne;
  while (f.Lire_ligne(ligne)) {
    if (!Commence_par(Couper(ligne, 80), "$NOMBRE")) continue;
    std::int32_t n = 0;
    if (f.Lire_ligne(ligne) && Texte_en_entier(Supprimer_blancs(ligne), n)) return n;
    return 0;
  }
  return 0;
}
