// Result files of the plane elasticity runs.

#include "foundation/ligne_fichier_texte.h"
#include "foundation/textes.h"
#include "model/reactions.h"
#include "plane/engine/contraintes.h"
#include "plane/engine/structure_plane.h"
#include "plane/engine/thermo_elasticite.h"

namespace {

void Entete(TFichier_texte& f, const std::string& heure)
{
  f.Ecrire_ligne("$debut");
  f.Ecrire_ligne("$heure");
  f.Ecrire_ligne(heure);
  f.Ecrire_ligne("$version");
  f.Ecrire_ligne(Version_texte());
}

}  // namespace

std::vector<double> TThermo_elasticite::Solution_par_ddl(const std::vector<double>& u)
{
  std::vector<double> d(static_cast<std::size_t>(Solveur.n), 0.0);
  for (std::int32_t i = 1; i <= Solveur.n; ++i) {
    const std::int32_t q = Solveur.Equation(i);
    if (q > 0 && q <= static_cast<std::int32_t>(u.size())) d[static_cast<std::size_t>(i - 1)] = u[static_cast<std::size_t>(q - 1)];
  }
  return d;
}

bool TThermo_elasticite::Ecrire_resultats_cas(const std::string& nom, std::int32_t k,
                                              const std::vector<double>& u, TContraintes& store)
{
  TFichier_texte f;
  if (!f.Creer_remplacement(nom + ".E" + Entier_en_texte_court(k))) return false;
  Entete(f, Structure.Heure);
  f.Ecrire_ligne("$noeuds");
  for (std::int32_t j = 1; j <= Structure.noeuds->Nombre_total(); ++j) {
    double u1, u2;
    Deplacement_noeud(j, u, u1, u2);
    double r[10];
    store.Lire(j, r);
    std::string ligne;
    for (double v : {u1, u2, r[0], r[1], r[2], r[5], r[9]}) ligne += Reel_en_texte_18_blanc(v);
    f.Ecrire_ligne(ligne);
  }
  store.Fermer();
  Structure.Reactions->Ecrire(f);
  f.Ecrire_ligne("$somme");
  f.Ecrire_ligne(Reel_en_texte(Structure.Reactions->Somme[0]) + " " +
                 Reel_en_texte(Structure.Reactions->Somme[1]));
  f.Ecrire_ligne("$fin");
  return f.Fermer();
}

bool TThermo_elasticite::Ecrire_modes(const std::string& nom, const std::vector<double>& frequences)
{
  if (Solveur.fichier_modes == nullptr) return false;
  TFichier_texte f;
  if (!f.Creer_remplacement(nom + ".ed")) return false;
  Entete(f, Structure.Heure);
  std::vector<double> v(static_cast<std::size_t>(Solveur.n), 0.0);
  for (std::size_t m = 1; m <= frequences.size(); ++m) {
    if (!Solveur.fichier_modes->Lire(static_cast<int>(m), v.data())) {
      f.Abandonner();
      return false;
    }
    Centres_QUA8(v);
    f.Ecrire_ligne("$mode");
    f.Ecrire_ligne(Entier_en_texte_court(static_cast<std::int32_t>(m)));
    f.Ecrire_ligne("frequence");
    f.Ecrire_ligne(Reel_en_texte_18(frequences[m - 1]));
    f.Ecrire_ligne("noeuds");
    for (std::int32_t j = 1; j <= Structure.noeuds->Nombre_total(); ++j) {
      double u1, u2;
      Deplacement_noeud(j, v, u1, u2);
      f.Ecrire_ligne(Reel_en_texte_18_blanc(u1) + Reel_en_texte_18(u2));
    }
    f.Ecrire_ligne("////");
  }
  f.Ecrire_ligne("$fin");
  return f.Fermer();
}
