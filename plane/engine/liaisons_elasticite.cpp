// Supports of the plane elasticity models.

#include "plane/engine/liaisons_elasticite.h"

#include "foundation/geometrie_plane.h"
#include "foundation/ligne_fichier_texte.h"
#include "foundation/textes.h"
#include "plane/engine/structure_plane.h"

TLiaisons_elasticite::TLiaisons_elasticite(TStructure_plane* structure)
    : TLiaisons_plan(structure), Structure_plane(structure) {}

void TLiaisons_elasticite::Ecrire(TFichier_texte& f) const {
  if (nombre == 0) return;
  f.Ecrire_ligne("$liaisons");
  f.Ecrire_ligne(Entier_en_texte_court(nombre));
  for (std::int32_t i = 1; i <= nombre; ++i) {
    const TLiaison* l = Liaison(i);
    std::string ligne;
    if (l->genre == 1 || l->genre == 2) ligne = "sup " + Entier_en_texte_court(l->genre);
    else if (l->genre == 11 || l->genre == 12)
      ligne = "imp " + Entier_en_texte_court(l->genre - 10) + " " + Reel_en_texte_exact(l->valeur);
    else if (l->genre == 21 || l->genre == 22)
      ligne = "ela " + Entier_en_texte_court(l->genre - 20) + " " + Reel_en_texte_exact(l->valeur);
    else if (l->genre == 30) ligne = "rot";
    else continue;
    f.Ecrire_ligne(ligne + " " + Entier_en_texte_court(l->noeud));
  }
}

void TLiaisons_elasticite::Lire(TFichier_texte& f, std::vector<std::string>* rejets) {
  Vider();
  TLigne_fichier_texte tete;
  tete.Lire(f);
  std::int32_t compte = 0;
  if (!tete.Mot_entier(1, compte) || compte < 0) compte = 0;
  const std::int32_t N = Structure_plane != nullptr ? Structure_plane->noeuds->nombre : 0;
  // Before the mesh is read any positive node passes.
  auto noeud_valide = [N](std::int32_t n) { return n >= 1 && (N == 0 || n <= N); };
  // A count beyond the file's lines ends with the file.
  for (std::int32_t i = 0; i < compte && !f.Fin(); ++i) {
    TLigne_fichier_texte l;
    l.Lire(f);
    std::int32_t code = 0, degre = 0, noeud = 0;
    double valeur = 0;
    bool bon = false;
    if (l.Commence_par("SUP")) {
      bon = l.Mot_entier(2, code) && (code == 1 || code == 2) && l.Mot_entier(3, noeud);
    } else if (l.Commence_par("IMP") || l.Commence_par("ELA")) {
      const std::int32_t base = l.Commence_par("IMP") ? 10 : 20;
      bon = l.Mot_entier(2, degre) && (degre == 1 || degre == 2) && l.Mot_reel(3, valeur) && l.Mot_entier(4, noeud);
      code = base + degre;
    } else if (l.Commence_par("ROT")) {
      code = 30;
      bon = l.Mot_entier(2, noeud);
    } else if (l.Commence_par("INC")) {
      double angle = 0;
      bon = l.Mot_reel(2, angle) && l.Mot_entier(3, noeud) && noeud_valide(noeud);
      // An inclined roller of older files: a frame at the node, its first
      // axis blocked.
      if (bon && Structure_plane != nullptr) Structure_plane->Definir_repere(noeud, Radians(angle));
      code = 1;
    } else {
      // A key line: the count ran past the block's lines, and the block
      // that follows would be lost.
      if (rejets != nullptr && l.Commence_par("$")) rejets->push_back(Message_numero(271) + " : " + l.Texte());
      continue;
    }
    if (bon && noeud_valide(noeud)) Ajouter(new TLiaison(noeud, code, valeur));
    else if (rejets != nullptr) rejets->push_back(Message_numero(271) + " : " + l.Texte());
  }
  Regrouper();
}
