// kelmsolid's result files read back over the model they belong to, by the
// readers the elasticity and plate windows use: the first byte picks a
// static (".E"), modes (".ed"), heat (".et"), section (".es"), plate static
// (".p") or plate modes (".pd") file and the mode wanted; the model's text
// (".cal", or ".pla" for the plate files), the line "@@@@" and the result
// file follow.
#include "foundation/ligne_fichier_texte.h"
#include "foundation/textes.h"
#include "fuzz/cible.h"
#include "model/structure/reactions.h"
#include "plane/app/fichier_cal.h"
#include "plane/app/fichier_pla.h"
#include "plane/app/resultats_module.h"
#include "plane/engine/cas_de_charges.h"
#include "plane/engine/charges_plaque.h"
#include "plane/engine/charges_thermiques.h"
#include "plane/engine/liaisons_elasticite.h"
#include "plane/engine/liaisons_plaque.h"
#include "plane/engine/resultats_nodaux.h"
#include "plane/engine/structure_plane.h"
#include "shell/fenetre_principale.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

enum Genre { statique, modes, thermique, section, plaque, modes_plaque, nombre_genres };

// A model with what its file holds beyond the structure, alive as long as
// the structure that may refer to it.
struct TModele_plan {
  TStructure_plane s;
  TLiaisons_elasticite liaisons{&s};
  TCas_de_charges_elasticite cas;
  TCharges_thermiques thermiques{TCharges_thermiques::permanente};
  TCharges_thermiques transitoires{TCharges_thermiques::transitoire};
  TLiaisons_plaque liaisons_plaque{&s};
  TCas_de_charges_plaque cas_plaque;
  bool kirchhoff = false;
};

// The model file read as its window reads it; false when it is refused.
bool Lire_modele(TFenetre_principale& fenetre, const std::string& sans_extension, bool plaque_, TModele_plan& p) {
  TFichier_texte f;
  std::uint8_t version = 0;
  const double v = fenetre.Lire_entete_fichier(f, sans_extension, plaque_ ? ".PLA" : ".CAL", version);
  if (v == 0) return false;
  std::vector<std::string> rejets;
  bool lu = true;
  p.cas.structure = &p.s;
  p.cas.numero = 1;
  p.cas_plaque.numero = 1;
  if (plaque_) {
    TModele_pla m{p.s, p.liaisons_plaque, p.cas_plaque, p.kirchhoff};
    lu = Lire_blocs_pla(f, v, m, rejets);
  } else {
    TModele_cal m{p.s, p.liaisons, p.cas, &p.thermiques, &p.transitoires};
    Lire_blocs_cal(f, v, m, rejets);
  }
  f.Fermer();
  if (!lu) return false;
  p.s.Rattacher_symetries(version);
  p.s.Renumeroter();
  return true;
}

// A static, heat or section file: its time, node block, reactions and sums.
void Lire_resultats(TStructure_plane& s, const std::string& nom, Genre genre) {
  TFichier_texte f;
  if (!s.Ouvrir_resultats(nom, f)) return;
  TFichier_resultats& R = *s.Resultats_nodaux;
  std::string ligne;
  while (f.Lire_ligne(ligne)) {
    if (Commence_par(ligne, "$HEU")) {
      std::string heure;
      f.Lire_ligne(heure);
      if (!s.Verifier_heure(Couper(heure, 30))) break;
    } else if (Commence_par(ligne, "$NOE")) {
      bool lu = false;
      if (genre == statique) lu = R.Lire_elasticite(f, nom);
      if (genre == thermique) lu = R.Lire_thermique(f, nom);
      if (genre == plaque) lu = R.Lire_plaque(f, nom);
      if (genre == section) {
        TResultat_section_droite& S = *s.Resultat_section;
        S.AIR = S.HME = S.hfy = S.hfz = S.TOR = S.hci = 1;
        lu = R.Creer() && R.Lire_section(f, S, nom);
      }
      if (!lu) break;
      R.Fermer();
    } else if (Commence_par(ligne, "$REA")) {
      s.Reactions->Lire(f);
    } else if (Commence_par(ligne, "$FIN")) {
      break;
    }
  }
  f.Fermer();
}

}  // namespace

KELM_CIBLE_FUZZ(resultats_plans) {
  if (taille > (1u << 17) || taille < 1) return 0;
  std::string modele, resultats;
  if (!kelm_fuzz::Modele_et_resultats(donnees + 1, taille - 1, modele, resultats)) return 0;
  kelm_fuzz::Preparer_programme();
  static constexpr const char* extensions[] = {".E1", ".ed", ".et", ".es", ".p1", ".pd"};
  const auto genre = static_cast<Genre>(donnees[0] % nombre_genres);
  const std::int32_t mode = donnees[0] / nombre_genres % 4 + 1;
  const bool plaque_ = genre == plaque || genre == modes_plaque;
  const auto octets = [](const std::string& t) { return reinterpret_cast<const std::uint8_t*>(t.data()); };
  const std::string chemin_modele =
      kelm_fuzz::Fichier_entree(plaque_ ? "modele.PLA" : "modele.CAL", octets(modele), modele.size());
  const std::string sans_extension = chemin_modele.substr(0, chemin_modele.size() - 4);
  const std::string chemin = sans_extension + extensions[genre];
  {
    TFichier_texte f;
    if (f.Creer(chemin)) {
      f.Ecrire(resultats);
      f.Fermer();
    }
  }
  // Kept for the whole run and never freed: the process ends with it.
  static TFenetre_principale* fenetre = new TFenetre_principale(nullptr, "fuzz", 100, 100);
  TModele_plan p;
  TStructure_plane& s = p.s;
  if (Lire_modele(*fenetre, sans_extension, plaque_, p)) {
    if (genre == modes || genre == modes_plaque)
      module_plan::Lire_mode(*fenetre, s, chemin, mode,
                             genre == modes ? &TFichier_resultats::Lire_mode : &TFichier_resultats::Lire_mode_plaque);
    else Lire_resultats(s, chemin, genre);
  }
  std::remove(chemin.c_str());
  std::remove(chemin_modele.c_str());
  kelm_fuzz::Oublier_boites();
  return 0;
}
