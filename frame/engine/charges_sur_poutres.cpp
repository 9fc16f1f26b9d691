// Loads by beam of a static study and their work file.

#include "frame/engine/charges_sur_poutres.h"

#include "foundation/ligne_fichier_texte.h"
#include "foundation/textes.h"
#include "kernel/chemins.h"
#include "model/structure/combinaisons.h"
#include "model/ossature/ossature.h"
#include "model/ossature/poutres.h"

#include <cmath>
#include <cstdio>

// The digits of Numero are joined to "23" as text, not added: study 1 gives 231 and study 12 gives
// 2312. Sauver and Charger both go through this name, so Numero must be set before either is
// called.
std::string TCharges_sur_poutres::Nom_fichier() const {
  return Nom_fichier_temporaire(std::stoi("23" + std::to_string(Numero)));
}

// Without a matching study the loop is skipped and an empty list is saved. A case that fails to
// load returns at once, leaving the list partly filled and Sauver not called.
bool TCharges_sur_poutres::Construire(const TOssature* modele) {
  Vider();
  const TOssature* o = modele ? modele : Ossature_courante;
  if (o == nullptr) return false;
  const TCombinaison* etude = o->Etudes ? o->Etudes->Etude(Numero) : nullptr;
  double poids = 0, temperature = 0;
  TCas_de_charges cas;
  for (std::int32_t i = 1; etude && i <= etude->Termes.nombre; ++i) {
    const double f = etude->Coefficient(i);
    if (!cas.Charger(etude->Cas(i))) return false;
    for (std::int32_t k = 1; k <= cas.nombre; ++k) {
      const TCharge* q = cas.Charge(k);
      if (q->genre == charge_poids) {
        poids += f;
        continue;
      }
      if (q->genre == charge_temperature) {
        // Temperatures merge into one sum over the cases: 20 with factor 1.5 and -10 with factor 1
        // leave 20.
        temperature += f * q->d[0];
        continue;
      }
      if (!q->Charge_de_poutre()) continue;
      auto* c = new TCharge(*q);
      // Only the two vectors take the factor. d[6] and d[7] are positions along the beam and must
      // stay as they are.
      for (int j = 0; j < 6; ++j) c->d[j] *= f;
      const TPoutre* b = o->Poutres ? o->Poutres->Poutre(q->cible) : nullptr;
      // A load in global axes cannot be turned without its beam, so the copy is dropped. One
      // already in local axes is kept even when the beam is not found.
      if (q->En_repere_global() && b == nullptr) {
        delete c;
        continue;
      }
      if (b) {
        double R[9];
        b->Repere_local(R, 0);
        if (q->En_repere_global()) {
          c->Vers_repere_local(R, b->Longueur(), o->Type_de_probleme);
          c->Passer_en_repere_local();
        }
        // This must follow the change of axes, because R has to describe the axes in which the
        // vectors are now written.
        c->Garder_dans_le_probleme(R, o->Type_de_probleme);
      }
      Ajouter(c);
    }
  }
  // Sums that cancel, such as factors 1 and -1 on the same temperature, add no load.
  if (std::fabs(temperature) > 1e-6) Ajouter(TCharge::Create_temperature(temperature));
  if (std::fabs(poids) > 1e-6) Ajouter(TCharge::Create_poids(poids));
  return Sauver();
}

bool TCharges_sur_poutres::Sauver() const {
  if (Numero <= 0) return true;
  const std::string nom = Nom_fichier();
  std::FILE* f = Creer_flux_exclusif(nom);
  if (f == nullptr) return false;
  bool ecrit = true;
  for (std::int32_t i = 1; ecrit && i <= nombre; ++i) {
    unsigned char e[TCharge::taille_enregistrement];
    Charge(i)->Enregistrement(e);
    ecrit = std::fwrite(e, 1, sizeof e, f) == sizeof e;
  }
  // fclose comes first in the test so that the file is closed even after a failed write, and an
  // error while flushing also counts as failure.
  return std::fclose(f) == 0 && ecrit;
}

bool TCharges_sur_poutres::Charger() {
  Vider();
  if (Numero <= 0) return true;
  std::FILE* f = kelm_plateforme::Ouvrir_flux(Nom_fichier(), "rb");
  if (f == nullptr) return false;
  unsigned char e[TCharge::taille_enregistrement];
  std::size_t lus;
  while ((lus = std::fread(e, 1, sizeof e, f)) == sizeof e) Ajouter(TCharge::Create_copie(e));
  // The last read must return 0 bytes. A file of 200 bytes yields two loads, then 40 stray bytes,
  // and the result is false with those two loads still in the list.
  const bool bon = std::ferror(f) == 0 && lus == 0;
  std::fclose(f);
  return bon;
}

bool TCharges_sur_poutres::Ouvrir_courant() {
  Vider();
  Numero = 1;
  return Charger();
}

std::unique_ptr<TCharges_sur_poutre> TCharges_sur_poutres::Charges_de_poutre(std::int32_t b) const {
  auto liste = std::make_unique<TCharges_sur_poutre>();
  for (std::int32_t i = 1; i <= nombre; ++i) {
    const TCharge* c = Charge(i);
    if (c->cible == b || c->genre == charge_poids || c->genre == charge_temperature) liste->Ajouter(new TCharge(*c));
  }
  return liste;
}

void TCharges_sur_poutres::Indexer() const {
  if (nombre_indexe == nombre) return;
  index.clear();
  partout.clear();
  for (std::int32_t i = 1; i <= nombre; ++i) {
    const TCharge* c = Charge(i);
    if (c->genre == charge_poids || c->genre == charge_temperature) {
      partout.push_back(i);
    } else if (c->cible > 0) {
      // The beam number is the subscript itself, so target 7 needs 8 entries and entry 0 stays
      // empty.
      if (index.size() <= static_cast<std::size_t>(c->cible)) index.resize(static_cast<std::size_t>(c->cible) + 1);
      index[static_cast<std::size_t>(c->cible)].push_back(i);
    }
  }
  nombre_indexe = nombre;
}

void TCharges_sur_poutres::Charges_de_poutre(std::int32_t b, TListe_charges& vue) const {
  Indexer();
  // The view receives this list's own pointers, so it must not be used after these loads are gone.
  vue.non_proprietaire = true;
  vue.Vider();
  // List order: merge the beam's own positions with the common ones.
  static const std::vector<std::int32_t> aucune;
  const auto& propres =
      b > 0 && static_cast<std::size_t>(b) < index.size() ? index[static_cast<std::size_t>(b)] : aucune;
  std::size_t i = 0, j = 0;
  while (i < propres.size() || j < partout.size()) {
    // Both position lists are ascending, so taking the smaller head restores list order: 2, 5 and
    // 3, 6 give 2, 3, 5, 6.
    const bool prendre_propre = j >= partout.size() || (i < propres.size() && propres[i] < partout[j]);
    vue.Ajouter(Charge(prendre_propre ? propres[i++] : partout[j++]));
  }
}

bool TCharges_sur_poutres::Lire_resultats(TFichier_texte& fichier) {
  Vider();
  Numero = 1;
  std::string ligne;
  std::int32_t n = 0;
  if (!fichier.Lire_ligne(ligne) || !Texte_en_entier(ligne, n)) return false;
  TLigne_fichier_texte mots;
  for (std::int32_t i = 0; i < n && fichier.Lire_ligne(ligne); ++i) {
    // A blank line still uses up one of the n announced lines, as does an unknown letter.
    if (ligne.empty()) continue;
    const char lettre = ligne[0];
    mots.Decouper(std::string_view(ligne).substr(1));
    auto reel = [&mots](int k) {
      double x = 0;
      mots.Mot_reel(k, x);
      return x;
    };
    auto* c = new TCharge;
    std::int32_t cible = 0;
    mots.Mot_entier(1, cible);
    c->cible = cible;
    c->repere = 1;
    switch (lettre) {
      case 'U':
        c->genre = charge_uniforme;
        for (int k = 0; k < 3; ++k) c->d[k] = reel(2 + k);
        break;
      case 'T':
        c->genre = charge_lineaire;
        for (int k = 0; k < 6; ++k) c->d[k] = reel(2 + k);
        break;
      case 'F':
      case 'C':
        c->genre = lettre == 'F' ? charge_force_travee : charge_couple_travee;
        // Word 1 is the beam and word 2 the abscissa, so words 4 2.5 0 -10 0 put the vector (0,
        // -10, 0) at 2.5 on beam 4.
        c->d[6] = reel(2);
        for (int k = 0; k < 3; ++k) c->d[k] = reel(3 + k);
        break;
      case 'P':
      case 'M':
        c->genre = lettre == 'P' ? charge_partielle : charge_couple_reparti;
        c->d[6] = reel(2);
        c->d[7] = reel(3);
        for (int k = 0; k < 6; ++k) c->d[k] = reel(4 + k);
        break;
      case 'K':
        c->genre = charge_temperature_poutre;
        c->d[0] = reel(2);
        break;
      case 'G':
      case 'D':
        c->genre = lettre == 'G' ? charge_poids : charge_temperature;
        // These loads name no beam: word 1 is their value, so the target read from it above is
        // cleared.
        c->cible = 0;
        c->repere = 2;
        c->d[0] = reel(1);
        break;
      default: delete c; continue;
    }
    Ajouter(c);
  }
  return Sauver();
}
