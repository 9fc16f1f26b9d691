// The status bar and command bars shared by the module windows.

#include "plane/app/barres_module.h"

#include "foundation/outils_graphiques.h"
#include "foundation/textes.h"
#include "foundation/unites.h"
#include "foundation/utilitaires.h"
#include "plane/app/fenetres/fenetre_structure_plane.h"
#include "plane/engine/structure_plane.h"
#include "shell/barre_outils_kelm.h"
#include "shell/fenetre_bitmaps.h"

#include <cstdio>
#include <utility>

namespace module_plan {

namespace {

std::string En_largeur(std::int32_t n, int w) {
  char t[16];
  std::snprintf(t, sizeof t, "%*d", w, n);
  return t;
}

}  // namespace

TMessages_plan::TMessages_plan(TFenetre_structure_plane* fenetre_, std::function<std::int32_t()> liaisons_,
                               std::function<std::string()> resume_cas_, std::function<std::string()> resume_resultat_)
    : TStatusBar(fenetre_, Parties_barre_d_etat()),
      fenetre(fenetre_),
      liaisons(std::move(liaisons_)),
      resume_cas(std::move(resume_cas_)),
      resume_resultat(std::move(resume_resultat_)) {}

bool TMessages_plan::Apres_creation() {
  const bool ok = TStatusBar::Apres_creation();
  Actualiser();
  return ok;
}

void TMessages_plan::Effacer() { Actualiser(); }

void TMessages_plan::Actualiser() { Actualiser_barre_d_etat(*this, *fenetre, liaisons(), resume_cas, resume_resultat); }

TLargeurs_parties Parties_barre_d_etat() {
  TLargeurs_parties p;
  p.nombre = 3;
  p.largeurs[1] = 15 * Largeur_caractere();
  p.largeurs[2] = 15 * Largeur_caractere();
  p.largeurs[3] = 25 * Largeur_caractere();
  return p;
}

void Actualiser_barre_d_etat(TStatusBar& barre, const TFenetre_structure_plane& f, std::int32_t liaisons,
                             const std::function<std::string()>& resume_cas,
                             const std::function<std::string()>& resume_resultat) {
  if (!barre.handle) return;
  const TStructure_plane& s = *f.Structure;
  barre.Ecrire(3, " " + (Unites ? Unites->Texte() : std::string()));
  barre.Ecrire(1, " " + std::to_string(s.noeuds->nombre) + " " + Message_numero(780));
  barre.Ecrire(2, " " + std::to_string(s.elements->nombre) + " " + Message_numero(792));
  std::string t;
  switch (f.Dessin ? f.Dessin->Mode : 0) {
    case 8: t = std::to_string(liaisons) + " liaison(s) nodale(s) "; break;
    case 10: t = En_largeur(s.Nombre_de_materiaux(), 3) + Cp1252(" groupe(s) de matériau "); break;
    case 11: t = En_largeur(s.Nombre_d_epaisseurs(), 3) + Cp1252(" groupe(s) d'épaisseur "); break;
    case 12:
    case 13: t = resume_cas() + " "; break;
    default:
      if (resume_resultat) t = resume_resultat();
      break;
  }
  barre.Ecrire(0, Couper(t, 100));
}

void Images_barre_horizontale(TFenetre_bitmaps& b) {
  b.Choisir_case(1), b.Icone_ouvrir();
  b.Choisir_case(2), b.Icone_enregistrer();
  b.Choisir_case(3), b.Icone_imprimer();
  b.Choisir_case(4), b.Icone_editions();
  b.Choisir_case(5), b.Icone_redessiner();
  for (std::int32_t k = 1; k <= 4; ++k) b.Choisir_case(5 + k), b.Icone_loupe(k);
  b.Choisir_case(10), b.Icone_calcul_statique();
  b.Choisir_case(11), b.Icone_calcul_modal();
  b.Choisir_case(12), b.Icone_aide();
  b.Choisir_case(13), b.Icone_unites();
}

void Boutons_barre_horizontale(TBarre_outils_kelm& b, bool thermique) {
  for (auto [c, i] : {std::pair{145, 1}, {143, 2}, {148, 3}, {147, 4}}) b.Ajouter_bouton(c, i);
  b.Ajouter_separateur();
  for (auto [c, i] : {std::pair{175, 5}, {171, 6}, {172, 7}, {173, 8}, {174, 9}}) b.Ajouter_bouton(c, i);
  b.Ajouter_separateur();
  if (thermique) b.Ajouter_bouton(667, 14);
  for (auto [c, i] : {std::pair{216, 10}, {217, 11}}) b.Ajouter_bouton(c, i);
  b.Ajouter_separateurs(2);
  b.Ajouter_bouton(109, 13);
  b.Ajouter_separateur();
  b.Ajouter_bouton(108, 12);
}

}  // namespace module_plan
