// The frame model file: its blocks in writing order and the dispatcher that
// hands each block to the reader of the object that owns its data.

#include "frame/app/fichier_por.h"

#include "foundation/ligne_fichier_texte.h"
#include "foundation/textes.h"
#include "foundation/unites.h"
#include "frame/engine/charges.h"
#include "frame/engine/liaisons_ossature.h"
#include "frame/engine/masses.h"
#include "model/structure/combinaisons.h"
#include "model/structure/materiaux.h"
#include "model/ossature/noeuds_ossature.h"
#include "model/ossature/ossature.h"
#include "model/structure/parametres_analyse_modale.h"
#include "model/ossature/poutres.h"
#include "model/maillage/reperes_maillage.h"
#include "model/ossature/ressorts.h"
#include "model/ossature/sections_poutres.h"
#include "model/structure/symetries.h"

#include <cstring>

namespace {

const char* Mot_ossature(std::int32_t type) {
  switch (type) {
    case TOssature::portique_plan: return "plane";
    case TOssature::portique_spatial: return "spatiale";
    default: return "plancher";
  }
}

// A section the user has defined, even when no beam uses it yet: anything
// that differs from a new section.
bool Section_definie(const TSection_poutre& s, const TSection_poutre& neuve) {
  return s.Type_section != neuve.Type_section || s.Logo != neuve.Logo || !s.Nom.empty() || !s.Designation.empty() ||
         s.Nombre_de_dimensions != 0 || s.Angle_repere_naturel != 0 ||
         std::memcmp(s.Proprietes, neuve.Proprietes, sizeof s.Proprietes) != 0;
}

bool Materiau_defini(const TMateriau& m, const TMateriau& defaut) {
  return m.nom != defaut.nom || std::memcmp(m.propriete, defaut.propriete, sizeof m.propriete) != 0;
}

// A case number is one byte in the cases' work files and the result files.
constexpr std::int32_t maximum_cas = 255;

std::string Ligne_suivante(TFichier_texte& fichier) {
  std::string s;
  fichier.Lire_ligne(s);
  return s;
}

}  // namespace

bool Ecrire_blocs_por(TFichier_texte& f, TDonnees_por& d, const std::string& heure) {
  TOssature& o = d.ossature;
  bool complet = true;
  o.Heure = Couper(heure, 9);
  f.Ecrire_ligne("$HEURE");
  f.Ecrire_ligne(o.Heure);
  f.Ecrire_ligne("$OSSATURE");
  f.Ecrire_ligne(Mot_ossature(o.Type_de_probleme));
  o.Symetries->Ecrire(f);
  o.Noeuds->Ecrire(f);
  o.Poutres->Ecrire(f);
  o.Ressorts->Ecrire(f);
  o.Reperes->Ecrire(f);
  // Sections and materials nobody uses yet are kept when the user set them.
  f.Ecrire_ligne("$SECTIONS");
  const TSection_poutre neuve;
  for (std::int32_t n = 1; n <= TSections_poutres::nombre_sections; ++n) {
    if (o.Poutres->Section_utilisee(n) || Section_definie(*o.Sections->Section(n), neuve)) o.Sections->Ecrire(f, n);
  }
  f.Ecrire_ligne("0");
  f.Ecrire_ligne("$MATERIAUX");
  for (std::int32_t n = 1; n <= TMateriaux::nombre_materiaux; ++n) {
    const TMateriau& m = *o.Materiaux->Materiau(n);
    if (o.Poutres->Materiau_utilise(n) || Materiau_defini(m, *o.Materiaux->Materiau_defaut)) {
      Ecrire_materiau_ossature(f, n, m);
    }
  }
  f.Ecrire_ligne("0");
  d.liaisons.Ecrire(f);
  // Each case is read into a work copy so that the window's cases stay as
  // they are.
  for (std::int32_t k = 1; k <= o.Nombre_de_cas; ++k) {
    TCas_de_charges cas;
    if (cas.Charger(k)) {
      cas.Ecrire(f, k);
    } else {
      complet = false;
    }
  }
  d.masses.Ecrire(f);
  if (!o.Sans_cisaillement) f.Ecrire_ligne("$cisaillement");
  o.Combinaisons->Ecrire(f);
  o.Modes_propres->Ecrire(f);
  o.Flambement->Ecrire(f);
  f.Ecrire_ligne("$maillage");
  f.Ecrire_ligne(std::to_string(o.Nombre_de_subdivisions));
  f.Ecrire_ligne("$FIN DU FICHIER");
  return complet;
}

bool Lire_blocs_por(TFichier_texte& f, std::int32_t version, TDonnees_por& d, TRefus_por* refus) {
  TOssature& o = d.ossature;
  TRefus_por r;
  // The reading stops at the first refusal: the lines left after it tell
  // the caller which line to name.
  auto refuser_ici = [&](std::int32_t message, const std::string& bloc = std::string()) {
    r.message = message;
    r.bloc = bloc;
    r.lignes_restantes = 0;
    for (std::string reste; f.Lire_ligne(reste);) ++r.lignes_restantes;
  };
  auto refuser = [&](std::int32_t message, std::int32_t a, std::int32_t b = 0) {
    r.message = message;
    r.a = std::to_string(a);
    r.b = std::to_string(b);
  };
  // A list may take one item more than the model holds while its block is
  // read, so that a file holding too many shows itself instead of losing
  // the extra ones.
  auto lire_liste = [&](TObjets& liste, std::int32_t maximum, auto lire) {
    const std::int32_t capacite = liste.capacite_maximale;
    liste.capacite_maximale = maximum + 1;
    const bool lu = lire();
    liste.capacite_maximale = capacite;
    return lu;
  };
  // Frame files hold SI values whatever their header says; the last header
  // read (a refused file's, another kind's) must not convert these blocks.
  if (Unites) Unites->Fichier_en_SI = true;
  bool noeuds_lus = false, poutres_lues = false, fin = false;
  std::string ligne;
  while (r.message == 0 && f.Lire_ligne(ligne)) {
    ligne = Couper(ligne, 50);
    auto cle = [&](const char* k) { return Commence_par(ligne, k); };
    bool valide = true;
    if (cle("$NOM") || cle("$DAT")) {
      Ligne_suivante(f);
    } else if (cle("$HEU")) {
      o.Heure = Couper(Supprimer_blancs(Ligne_suivante(f)), 9);
    } else if (cle("$OSS")) {
      const std::string t = Supprimer_blancs(Ligne_suivante(f));
      const std::int32_t type = Commence_par(t, "PLANE")   ? TOssature::portique_plan
                                : Commence_par(t, "SPATI") ? TOssature::portique_spatial
                                : Commence_par(t, "PLANC") ? TOssature::plancher
                                                           : 0;
      // The beams read so far took their default axes from the kind they
      // were read in; another kind would give them other ones on reading
      // the saved file back.
      valide = !poutres_lues || type == o.Type_de_probleme;
      o.Type_de_probleme = type;
      fin = type == 0;
    } else if (cle("$NOE")) {
      // A second node block would replace the nodes the beams read so far
      // name.
      if (noeuds_lus) {
        refuser_ici(6006);
        break;
      }
      noeuds_lus = true;
      valide = lire_liste(*o.Noeuds, TNoeuds_ossature::maximum, [&] { return o.Noeuds->Lire(f, version); });
      if (o.Noeuds->nombre > TNoeuds_ossature::maximum) refuser(6004, TNoeuds_ossature::maximum);
    } else if (cle("$ELE") || cle("$POU")) {
      poutres_lues = true;
      const std::int32_t maximum = o.Poutres->Nombre_maximum;
      valide = lire_liste(*o.Poutres, maximum, [&] { return o.Poutres->Lire(f, version, &r.ligne_refusee); });
      if (o.Poutres->nombre > maximum) refuser(6005, maximum);
    } else if (cle("$RES")) {
      valide = o.Ressorts->Lire(f);
    } else if (cle("$repe")) {
      valide = o.Reperes->Lire(f);
    } else if (cle("$SEC")) {
      valide = o.Sections->Lire(version, f, &r.ligne_refusee);
    } else if (cle("$MAT")) {
      valide = o.Materiaux->Lire(f, version);
    } else if (cle("$LIA")) {
      valide = d.liaisons.Lire(f, version);
    } else if (cle("$CAS")) {
      if (o.Nombre_de_cas == maximum_cas) {
        refuser(6007, maximum_cas);
        break;
      }
      const std::int32_t n = ++o.Nombre_de_cas;
      TCas_de_charges cas;
      cas.Lire(f, version, n);
      cas.Numero = static_cast<std::uint8_t>(n);
      valide = cas.Sauver();
    } else if (cle("$MAS")) {
      d.masses.Lire(f, version);
    } else if (cle("$SYM")) {
      o.Symetries->Lire(f, version);
    } else if (cle("$XYS") || cle("$XZS") || cle("$YZS")) {
      double c = 0;
      Texte_en_reel(Supprimer_blancs(Ligne_suivante(f)), c);
      o.Symetries->Fixer(cle("$XYS") ? 41 : cle("$XZS") ? 42 : 43, 1, c);
    } else if (cle("$SUP") || cle("$COM")) {
      valide = o.Combinaisons->Lire(f, version);
    } else if (cle("$TRA") || cle("$cis")) {
      o.Sans_cisaillement = false;
    } else if (cle("$MOD")) {
      if (version >= 5) o.Modes_propres->Lire(f);
    } else if (cle("$mail")) {
      Texte_en_entier(Supprimer_blancs(Ligne_suivante(f)), o.Nombre_de_subdivisions);
    } else if (cle("$flam")) {
      o.Flambement->Lire(f);
    } else if (cle("$FIN")) {
      fin = true;
    }
    // Some readers go on past a refused entry: the block is named with the
    // line where its reading stopped.
    if (!valide && r.message == 0) refuser_ici(6000, ligne);
    if (fin) break;
  }
  // Every file this program writes ends with its end mark: one that stops
  // before it was cut, and what it held after the cut is lost.
  if (r.message == 0 && !fin) refuser_ici(6001);
  if (r.message == 0) {
    o.Noeuds->Placer_symetries(version);
    // A beam or spring naming a node the file does not hold is refused
    // rather than kept with a reference to nothing.
    const std::int32_t n = o.Noeuds->nombre;
    auto verifier = [&](std::int32_t message, std::int32_t i, std::int32_t a, std::int32_t b) {
      for (const std::int32_t k : {a, b})
        if (r.message == 0 && (k < 1 || k > n)) refuser(message, i, k);
    };
    for (std::int32_t i = 1; i <= o.Poutres->nombre; ++i)
      verifier(6002, i, o.Poutres->Poutre(i)->Noeud_1, o.Poutres->Poutre(i)->Noeud_2);
    for (std::int32_t i = 1; i <= o.Ressorts->nombre; ++i)
      verifier(6003, i, o.Ressorts->Ressort(i)->Noeud_1, o.Ressorts->Ressort(i)->Noeud_2);
  }
  if (refus) *refus = r;
  return r.message == 0;
}

std::string Texte_refus_por(const std::string& chemin, TRefus_por refus) {
  if (refus.lignes_restantes >= 0) {
    const TArret_lecture a = Retrouver_arret(chemin, refus.lignes_restantes, refus.bloc, refus.ligne_refusee, 50);
    if (a.refusee > 0) refus.message = 6850;
    if (refus.bloc.empty()) {
      refus.a = std::to_string(a.arret);
      refus.b = a.texte;
    } else {
      refus.a = std::to_string(a.debut_bloc);
      refus.b = std::to_string(a.refusee > 0 ? a.refusee : a.arret);
      refus.c = a.texte;
    }
  }
  return Message_formate(refus.message, {Nom_de_fichier(chemin), refus.a, refus.b, refus.c});
}
