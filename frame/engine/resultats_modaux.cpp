// Result files of the modal and buckling runs: the modes file, the
// buckling file of a study and the modal masses report.

#include "frame/engine/calcul_ossature.h"

#include "frame/engine/element_poutre.h"
#include "frame/engine/forces_elementaires.h"
#include "frame/engine/maillage_ossature.h"
#include "frame/engine/masses.h"

#include "foundation/ligne_fichier_texte.h"
#include "foundation/textes.h"
#include "foundation/utilitaires.h"
#include "foundation/valeurs_rapport.h"
#include "model/ossature/ossature.h"
#include "model/maillage/reperes_maillage.h"
#include "model/ossature/ressorts.h"
#include "numerics/formats_calcul.h"

#include <cmath>
#include <numbers>

namespace {

std::string R18(double x) { return Reel_en_texte_18(x); }
std::string R11(double x) { return Format_reel(11, -1, x); }
std::string R16(double x) { return Format_reel(16, -1, x); }
// The frequency as the modes file holds it: the mode report computes its
// pulsation from that text, the modal masses table does the same.
double Frequence_ecrite(double f) {
  double lue = f;
  return Texte_en_reel(R11(f), lue) ? lue : f;
}
std::string A_droite(const std::string& s, std::size_t largeur) {
  return s.size() >= largeur ? s : std::string(largeur - s.size(), ' ') + s;
}

}  // namespace

void TCalcul_ossature::Ecrire_noeuds_mode(TFichier_texte& f, std::int32_t m) const {
  const std::vector<double> U = Mode(m);
  f.Ecrire_ligne("noeuds");
  for (std::int32_t i = 1; i <= Maillage->Noeuds->nombre; ++i) {
    double D[6];
    // As the solution holds them: in the node's frame where it has one.
    Deplacements_noeud(i, U, D);
    std::string ligne = Entier_en_texte(i, 3) + " ";
    for (double d : D) ligne += R18(d) + " ";
    f.Ecrire_ligne(ligne + "0");
  }
  f.Ecrire_ligne(Entier_en_texte(0, 3));
}

bool TCalcul_ossature::Creer_fichier_resultats(TFichier_texte& f, const std::string& nom) {
  // Written beside the old file and renamed over it: a reader meanwhile, or
  // a run cut short, finds the old results whole. The box is the writer's.
  if (f.Creer_remplacement(nom)) return true;
  erreur = true;
  return false;
}

void TCalcul_ossature::Fermer_fichier_resultats(TFichier_texte& f) {
  if (!f.Fermer()) erreur = true;
}

void TCalcul_ossature::Ecrire_entete_resultats(TFichier_texte& f) const {
  f.Ecrire_ligne("$debut");
  f.Ecrire_ligne("$heure");
  f.Ecrire_ligne(ossature->Heure);
  f.Ecrire_ligne("$version");
  f.Ecrire_ligne(Version_texte());
}

void TCalcul_ossature::Ecrire_debut_mode(TFichier_texte& f, std::int32_t m) const {
  f.Ecrire_ligne("$mode");
  f.Ecrire_ligne(std::to_string(m));
  f.Ecrire_ligne("frequence");
  f.Ecrire_ligne(R11(valeurs_propres[m]));
}

void TCalcul_ossature::Ecrire_modes() {
  const std::string nom = Nom_modes();
  const std::string ecrit = Message(314) + nom;
  journal.Ecrire_ligne(ecrit);
  TFichier_texte f;
  if (!Creer_fichier_resultats(f, nom)) return;
  Ecrire_entete_resultats(f);
  Maillage->Ecrire(f);
  const std::int32_t nb = Parametres(false).nombre;
  for (std::int32_t m = 1; m <= nb; ++m) {
    Ecrire_debut_mode(f, m);
    Ecrire_noeuds_mode(f, m);
    if (!energies.empty()) {
      f.Ecrire_ligne("energie");
      const auto& d = energies[static_cast<std::size_t>(2 * m - 2)];
      const auto& c = energies[static_cast<std::size_t>(2 * m - 1)];
      for (std::size_t j = 0; j < d.size(); ++j) f.Ecrire_ligne(R18(d[j]) + " " + R18(c[j]));
    }
    f.Ecrire_ligne("////");
  }
  f.Ecrire_ligne("$fin");
  Fermer_fichier_resultats(f);
}

void TCalcul_ossature::Ecrire_flambement() {
  const std::string nom = Nom_flambement();
  TFichier_texte f;
  if (!Creer_fichier_resultats(f, nom)) return;
  Ecrire_entete_resultats(f);
  const std::int32_t nb = Parametres(true).nombre;
  f.Ecrire_ligne("$nombre");
  f.Ecrire_ligne(std::to_string(nb));
  Maillage->Ecrire(f);
  for (std::int32_t m = 1; m <= nb; ++m) {
    Ecrire_debut_mode(f, m);
    Ecrire_noeuds_mode(f, m);
    f.Ecrire_ligne("////");
  }
  f.Ecrire_ligne("$fin du fichier");
  Fermer_fichier_resultats(f);
}

void TCalcul_ossature::Ecrire_masses_modales() {
  TFichier_texte f;
  if (!Creer_fichier_resultats(f, Nom_masses_modales())) return;
  // A report cut short (no mass, a null mode) keeps what it holds.
  Ecrire_masses_modales(f);
  Fermer_fichier_resultats(f);
}

void TCalcul_ossature::Ecrire_masses_modales(TFichier_texte& f) {
  for (int k = 0; k < 3; ++k) f.Ecrire_ligne("");
  f.Ecrire_ligne(Message(66) + nom_donnees);
  f.Ecrire_ligne("");
  f.Ecrire_ligne(Message(65) + Date_texte());
  f.Ecrire_ligne("");
  f.Ecrire_ligne("");
  f.Ecrire_ligne(Majuscules_sans_accents(Message(837)) + " :");
  // The springs' masses are in the mass matrix too.
  double Mt = (Masses ? Masses->Masse_totale(ossature) : 0) + Masse_ossature(ossature);
  for (std::int32_t r = 1; ossature->Ressorts && r <= ossature->Ressorts->nombre; ++r)
    Mt += ossature->Ressorts->Ressort(r)->Masse;
  if (Mt < 1e-5) return;
  f.Ecrire_ligne("");
  f.Ecrire_ligne("");
  f.Ecrire_ligne(Message(1529) + " :");
  f.Ecrire_ligne("");
  f.Ecrire_ligne(Message(1527) + "  " + Message(1528) + "  " + Message(1530) + A_droite("ki", 12) + A_droite("mi", 17));
  f.Ecrire_ligne("");
  const std::int32_t nb = Parametres(false).nombre;
  const std::size_t N = static_cast<std::size_t>(n);
  std::vector<std::vector<double>> modes;
  std::vector<double> masses_generalisees;
  std::vector<double> b(N, 0.0);
  for (std::int32_t m = 1; m <= nb; ++m) {
    std::vector<double> phi = Mode(m);
    phi.erase(phi.begin());
    seconde_matrice->Produit(phi.data(), b.data());
    double mi = 0;
    for (std::int32_t e = 0; e < nf; ++e) mi += phi[static_cast<std::size_t>(e)] * b[static_cast<std::size_t>(e)];
    if (mi < 1e-12) return;
    const double fm = Frequence_ecrite(valeurs_propres[m]);
    const double w = 2 * std::numbers::pi * fm;
    f.Ecrire_ligne(Entier_en_texte(m, 3) + Format_reel(13, 3, fm) + "    " + Format_reel(13, 3, w) + "          " +
                   R16(w * w * mi) + "  " + R16(mi));
    modes.push_back(std::move(phi));
    masses_generalisees.push_back(mi);
  }
  f.Ecrire_ligne("");
  f.Ecrire_ligne("");
  f.Ecrire_ligne(Message(1522) + " = " + Format_reel_compact(16, 3, Mt) + " Kg");
  const char* lettres = "xyz";
  // Every direction's factors and effective masses first: a mode that does
  // not move along a direction has round-off there, read beside the largest
  // of all directions.
  struct Participation {
    double gamma = 0, Me = 0;
  };
  std::vector<Participation> participations[3];
  TParticipations_modales table;
  for (int d = 0; d < 3; ++d) {
    if (type_probleme == 7 && d == 2) continue;
    if (type_probleme == 9 && d < 2) continue;
    // The global unit vector in each node's unknowns (a hinge node's are
    // its model node's, a cut point has no frame).
    std::vector<double> r(N, 0.0);
    const std::int32_t nm = Maillage->Noeuds->nombre_noeuds_modele;
    for (std::int32_t i = 1; i <= Maillage->Noeuds->nombre; ++i) {
      double v[3] = {0, 0, 0};
      v[d] = 1;
      const std::int32_t modele = i <= nm ? i : Maillage->Noeud_du_modele(i);
      if (modele >= 1 && modele <= nm && ossature->Reperes->Indice_noeud(modele) != 0)
        ossature->Reperes->Vers_local(modele, v);
      std::int32_t L[6];
      Ddl_noeud(i, L);
      for (int k = 0; k < 3; ++k)
        if (L[k] > 0 && L[k] <= nf) r[static_cast<std::size_t>(L[k] - 1)] = v[k];
    }
    seconde_matrice->Produit(r.data(), b.data());
    for (std::size_t m = 0; m < modes.size(); ++m) {
      double Lm = 0;
      for (std::int32_t e = 0; e < nf; ++e)
        Lm += modes[m][static_cast<std::size_t>(e)] * b[static_cast<std::size_t>(e)];
      Participation p;
      p.gamma = Lm / masses_generalisees[m];
      p.Me = Lm * p.gamma;
      table.Noter(p.gamma, p.Me);
      participations[d].push_back(p);
    }
  }
  for (int d = 0; d < 3; ++d) {
    if (type_probleme == 7 && d == 2) continue;
    if (type_probleme == 9 && d < 2) continue;
    f.Ecrire_ligne("");
    f.Ecrire_ligne("");
    f.Ecrire_ligne(Message(1354) + " : " + lettres[d]);
    f.Ecrire_ligne("");
    f.Ecrire_ligne(Message(1527) + "   " + Message(1524) + "   " + Message(1523) + "   % " + Message(1522));
    f.Ecrire_ligne("");
    double total = 0;
    for (std::size_t m = 0; m < participations[d].size(); ++m) {
      const Participation& p = participations[d][m];
      total += table.Masse(p.Me);
      f.Ecrire_ligne(table.Ligne(static_cast<std::int32_t>(m + 1), p.gamma, p.Me, Mt));
    }
    f.Ecrire_ligne("");
    f.Ecrire_ligne(Message(1525) + Format_reel_compact(16, 3, total) + " Kg = " + Format_reel(5, 2, 100 * total / Mt) +
                   " % " + Message(1522));
  }
}
