// The lightest-section search: bisection on one dimension for the solid
// circle and square, a pass over the records of a catalogue family.

#include "beam/recherche_section.h"

#include "beam/poutre_droite.h"
#include "foundation/textes.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>
#include <vector>

namespace {

// Sizes one working section that spans the whole beam until the largest deflection, rotation and
// stress come within the limits. Optimiser installs that section as the beam's only one, then a
// search writes trial properties into it and calls Evaluer, which solves the beam and reads back
// the maxima. A parametric trial goes through Fixer_dimension and a catalogue trial through
// Charger. Both searches end by solving again for the section they keep, so the beam, its results
// and the displayed texts agree.
double Reel_a(const unsigned char* octets, std::size_t position) {
  double x;
  std::memcpy(&x, octets + position, sizeof x);
  return x;
}

}  // namespace

// A short read counts as the end of the file, so a truncated last record is dropped and p keeps
// its former contents.
bool Lire_profil_catalogue(std::FILE* f, TProfil_catalogue& p) {
  unsigned char r[TRecherche_section::taille_enregistrement];
  if (std::fread(r, 1, sizeof r, f) != sizeof r) return false;
  p.inertie_cm4 = Reel_a(r, 24);
  p.aire_cm2 = Reel_a(r, 32);
  p.module_cm3 = Reel_a(r, 48);
  p.v_inf_cm = Reel_a(r, 80);
  p.v_sup_cm = Reel_a(r, 88);
  // Byte 256 holds the text length and the text follows it. The cap of 30 keeps the copy inside
  // the 288-byte record, since its last byte is then 286.
  const std::size_t n = std::min<std::size_t>(r[256], 30);
  p.designation.assign(reinterpret_cast<const char*>(r + 257), n);
  return true;
}

TRecherche_section::TRecherche_section(TPoutre_droite& p)
    : poutre(p), rot_adm(std::numbers::pi / 2), sigma_lim(p.materiau.Propriete(5)) {
  nom_famille = Couper(Message_numero(1080), 30);
  Effacer();
}

void TRecherche_section::Effacer() {
  resultat = false;
  for (auto& t : textes) t.clear();
}

TSection* TRecherche_section::Section_travail() const {
  return poutre.sections.nombre > 0 ? poutre.sections.Section(1) : nullptr;
}

// apres_essai runs before the solve: the count is already the new one, while the criteria texts
// still belong to the previous trial. A failed solve leaves all three outputs at zero.
bool TRecherche_section::Evaluer(double& v, double& rot, double& sigma) {
  ++nombre_essais;
  textes[0] = std::to_string(nombre_essais);
  if (apres_essai) apres_essai();
  // The limits hold over the whole beam, whatever stretch the user views.
  std::vector<bool> selection(static_cast<std::size_t>(poutre.noeuds.nombre) + 1);
  for (std::int32_t i = 1; i <= poutre.noeuds.nombre; ++i)
    selection[static_cast<std::size_t>(i)] = poutre.noeuds.Selectionne(i);
  poutre.Selectionner_tout();
  poutre.Resoudre();
  v = rot = sigma = 0;
  if (poutre.resultats_valides) {
    v = poutre.Maximum(218);
    rot = poutre.Maximum(552);
    sigma = poutre.Maximum(560);
    Afficher_criteres(sigma, rot, v);
  }
  for (std::int32_t i = 1; i <= poutre.noeuds.nombre; ++i)
    poutre.noeuds.Selectionner(i, selection[static_cast<std::size_t>(i)]);
  return poutre.resultats_valides;
}

void TRecherche_section::Afficher_criteres(double sigma, double rot, double v) {
  const double v_mm = v * 1000;
  textes[2] = v_mm > 1e4 ? "" : Format_reel(8, v_mm > 100 ? 0 : 4, v_mm);
  const double r = rot * 180 / std::numbers::pi;
  textes[3] = r > 90 ? "" : Format_reel(8, 3, r);
  const double s = sigma * 1e-6;
  textes[4] = s > 5e3 ? "" : Format_reel(8, s > 1e3 ? 0 : 2, s);
  textes[0] = std::to_string(nombre_essais);
}

void TRecherche_section::Fixer_dimension(double d) {
  TSection* s = Section_travail();
  if (!s) return;
  s->dimensions[0] = d;
  s->genre = famille == famille_section::carre ? 3 : 1;
  s->Calculer();
}

bool TRecherche_section::Optimiser() {
  const std::int32_t premier = poutre.Premier_noeud(), dernier = poutre.Dernier_noeud();
  poutre.sections.Vider();
  poutre.sections.Ajouter(new TSection(premier, dernier));
  resultat = false;
  const bool trouve = fichier_catalogue.empty() ? Recherche_parametrique() : Recherche_catalogue();
  if (!trouve) {
    for (auto& t : textes) t.clear();
    textes[1] = Couper(" " + Message_numero(265) + "    ", 30);
  }
  resultat = trouve;
  return trouve;
}

bool TRecherche_section::Bissection(std::int32_t critere, double& v, double& rot, double& sigma) {
  auto valeur = [&]() { return critere == 0 ? sigma : critere == 1 ? v : rot; };
  const double limite = critere == 0 ? sigma_lim : critere == 1 ? v_adm : rot_adm;
  double s = 0.001, g = 1.0;
  Fixer_dimension(s);
  if (!Evaluer(v, rot, sigma)) return false;
  double c_s = valeur();
  Fixer_dimension(g);
  if (!Evaluer(v, rot, sigma)) return false;
  double c_g = valeur();
  do {
    const double m = (g + s) / 2;
    Fixer_dimension(m);
    if (!Evaluer(v, rot, sigma)) return false;
    const double c_m = valeur();
    // The midpoint replaces g when both lie on the same side of the limit, otherwise s, so a
    // bracket that straddles the limit keeps straddling it. The first midpoint is 0.5005 m; if it
    // meets the limit as g = 1 does, the next is 0.25075 m.
    if ((limite - c_m) * (limite - c_g) >= 0) {
      g = m;
      c_g = c_m;
    } else {
      s = m;
      c_s = c_m;
    }
  } while (!(1e-4 * g > std::abs(g - s)));
  // Keep the end of the bracket that meets the limit, the larger first.
  double fin;
  if (c_g <= limite) fin = g;
  else if (c_s <= limite) fin = s;
  else return false;
  Fixer_dimension(fin);
  return Evaluer(v, rot, sigma);
}

// Stress is bisected first, and a later pass restarts from the full bracket on another criterion
// when the size found so far is not enough. Each pass controls one criterion alone, hence the
// check of all three at the end.
bool TRecherche_section::Recherche_parametrique() {
  textes[1].clear();
  nombre_essais = 0;
  double v = 0, rot = 0, sigma = 0;
  if (!Bissection(0, v, rot, sigma)) return false;
  if (v >= v_adm || rot >= rot_adm) {
    if (!Bissection(1, v, rot, sigma)) return false;
  }
  if (rot >= rot_adm || sigma >= sigma_lim) {
    if (!Bissection(2, v, rot, sigma)) return false;
  }
  if (sigma > sigma_lim || v > v_adm || rot > rot_adm) return false;
  if (const TSection* s = Section_travail()) textes[1] = Couper(s->designation, 30);
  return true;
}

// Needs a working section, which Optimiser has added. Centimetre units become metres: 1000 cm4
// gives 1e-5 m4 and 28.5 cm2 gives 0.00285 m2.
void TRecherche_section::Charger(const TProfil_catalogue& p) {
  TSection* s = Section_travail();
  s->genre = 21;
  s->aire = p.aire_cm2 * 1e-4;
  s->inertie = p.inertie_cm4 * 1e-8;
  s->v_sup = p.v_sup_cm * 0.01;
  s->v_inf = p.v_inf_cm * 0.01;
  s->nom = nom_famille;
  s->designation = Couper(p.designation, 80);
}

bool TRecherche_section::Recherche_catalogue() {
  std::FILE* f = std::fopen(fichier_catalogue.c_str(), "rb");
  if (!f) return false;
  textes[1] = Couper(nom_famille, 30);
  nombre_essais = 0;
  TSection* s = Section_travail();
  TProfil_catalogue p;
  double v = 0, rot = 0, sigma = 0;
  bool trouve = false;
  while (!trouve) {
    if (!Lire_profil_catalogue(f, p)) break;
    if (p.module_cm3 < 1e-13) {
      Boite_message(MB_OK | MB_ICONWARNING, Message_numero(266));
      std::fclose(f);
      return false;
    }
    Charger(p);
    if (!Evaluer(v, rot, sigma)) {
      std::fclose(f);
      return false;
    }
    trouve = v <= v_adm && rot <= rot_adm && sigma <= sigma_lim;
  }
  if (!trouve) {
    std::fclose(f);
    return false;
  }
  // A copy by value, because the following trials overwrite the working section in place.
  TSection meilleure = *s;
  textes[1] = Couper(s->designation, 30);
  // Lighter profiles after it replace it when they fit; each is measured
  // against the best kept so far.
  while (Lire_profil_catalogue(f, p)) {
    // Only a smaller area is worth a solve: with 28.5 cm2 kept, a 33.4 cm2 record is skipped at
    // once. From here a failed solve skips the record instead of ending the search.
    if (p.module_cm3 < 1e-10 || !(p.aire_cm2 * 1e-4 < meilleure.aire)) continue;
    Charger(p);
    if (!Evaluer(v, rot, sigma)) continue;
    if (v >= v_adm || rot >= rot_adm || sigma >= sigma_lim) continue;
    meilleure = *s;
    textes[1] = Couper(s->designation, 30);
  }
  std::fclose(f);
  s->genre = meilleure.genre;
  s->aire = meilleure.aire;
  s->inertie = meilleure.inertie;
  s->v_sup = meilleure.v_sup;
  s->v_inf = meilleure.v_inf;
  s->nom = meilleure.nom;
  s->designation = meilleure.designation;
  return Evaluer(v, rot, sigma);
}
