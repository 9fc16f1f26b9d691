// The plane program's mesh blocks "$NOEUDS", "$ELEMENTS" and "$limites de
// zones", shared by the mesh transfer file and the plane model files.

#include "model/maillage/contours_maillage.h"
#include "model/maillage/elements_maillage.h"
#include "model/structure/erreur_format.h"
#include "model/maillage/maillage.h"
#include "model/maillage/noeuds_maillage.h"

#include "foundation/geometrie_plane.h"
#include "foundation/ligne_fichier_texte.h"
#include "foundation/textes.h"
#include "foundation/unites.h"

#include <cmath>

namespace {

// Lengths in files not in SI are divided by a thousand on reading: 2500 becomes 2.5. Without
// Unites they are taken as they are.
double Facteur_fichier() { return (Unites && !Unites->Fichier_en_SI) ? 0.001 : 1.0; }

// The count line of a block.
bool Lire_nombre(TFichier_texte& f, std::int32_t& n, std::string& texte) {
  // Lines without words are skipped. texte gets the line that was read, for the caller's error
  // message, and is emptied when the file ends first.
  TLigne_fichier_texte ligne;
  while (!f.Fin()) {
    if (ligne.Lire(f) == 0) continue;
    texte = ligne.Texte();
    return ligne.Mot_entier(1, n) && n >= 0;
  }
  texte.clear();
  return false;
}

// The next line that holds words; false at the end of the file.
bool Ligne_suivante(TFichier_texte& f, TLigne_fichier_texte& ligne) {
  while (!f.Fin())
    if (ligne.Lire(f) > 0) return true;
  return false;
}

}  // namespace

std::string Entier_en_champ(std::int32_t n, std::int32_t largeur) {
  std::string t = Entier_en_texte(n, largeur);
  // A number that fills its field would touch the one before, as callers join some fields without
  // a separator: 1234 in a width of 4 gets a blank in front.
  if (Longueur_entier(n) >= largeur) t = " " + t;
  return t;
}

// ---------------------------------------------------------------- nodes

std::int32_t TNoeuds::Ajouter_noeud_supplementaire(TNoeud* noeud) {
  const std::int32_t i = noeuds_supplementaires->Ajouter(noeud);
  // Extra nodes are numbered after the principal ones: with 20 of those, the first extra node is
  // 21. Adding a principal node later would shift these numbers. 0 still means failure.
  return i == 0 ? 0 : i + nombre;
}

double TNoeuds::Distance(std::int32_t i, std::int32_t j) const {
  const TNoeud* a = Noeud(i);
  const TNoeud* b = Noeud(j);
  if (!a || !b) return 0;
  return std::hypot(b->x - a->x, b->y - a->y);
}

void TNoeuds::Numeroter() {
  for (std::int32_t i = 1; i <= nombre; ++i) Noeud_principal(i)->nouveau_numero = i;
}

// Only principal nodes are written, each under its place in the list. Lire goes by the order of
// the lines, not by this number.
void TNoeuds::Ecrire(TFichier_texte& f) const {
  f.Ecrire_ligne("$NOEUDS");
  f.Ecrire_ligne(Entier_en_texte_court(nombre));
  for (std::int32_t i = 1; i <= nombre; ++i) {
    const TNoeud* n = Noeud_principal(i);
    f.Ecrire_ligne(Entier_en_champ(i, 4) + " " + Format_reel_fidele(17, n->x) + " " + Format_reel_fidele(17, n->y) +
                   " " + Entier_en_champ(n->nouveau_numero, 5) + " " + Entier_en_champ(n->code, 5));
  }
}

// A refused block leaves the list empty, not half read. With refusee given, a line numbered 0 is
// refused and handed back there; without it Erreur_format is called and the reading goes on.
bool TNoeuds::Lire(TFichier_texte& f, std::string* refusee) {
  Vider();
  std::int32_t n = 0;
  std::string texte;
  if (!Lire_nombre(f, n, texte)) {
    Erreur_format_ligne(texte, refusee);
    return false;
  }
  const double facteur = Facteur_fichier();
  TLigne_fichier_texte ligne;
  for (std::int32_t k = 1; k <= n; ++k) {
    std::int32_t indice = 0, numero = 0, code = 0;
    double x = 0, y = 0;
    if (!Ligne_suivante(f, ligne) || !ligne.Mot_entier(1, indice) || !ligne.Mot_reel(2, x) || !ligne.Mot_reel(3, y) ||
        !ligne.Mot_entier(4, numero) || !ligne.Mot_entier(5, code) || !std::isfinite(x) || !std::isfinite(y)) {
      Vider();
      Erreur_format_ligne(ligne.Texte(), refusee);
      return false;
    }
    if (indice == 0) {
      if (refusee != nullptr) {
        Vider();
        *refusee = ligne.Texte();
        return false;
      }
      Erreur_format();
    }
    auto* noeud = new TNoeud(maillage, x * facteur, y * facteur, code);
    noeud->nouveau_numero = numero;
    if (Ajouter(noeud) == 0) {
      Vider();
      Erreur_format_ligne(ligne.Texte(), refusee);
      return false;
    }
  }
  return true;
}

// ---------------------------------------------------------------- elements

std::string Mot_type_element(std::int32_t type) {
  switch (type) {
    case 10: return "TRI3";
    case 11: return "TRI6";
    case 12: return "QUA4";
    case 13: return "QUA8";
    case 14: return "QUA9";
    default: return std::string();
  }
}

void TElements::Ecrire(TFichier_texte& f) const {
  // Without elements not even the heading is written.
  if (nombre == 0) return;
  f.Ecrire_ligne("$ELEMENTS");
  f.Ecrire_ligne(Entier_en_texte_court(nombre));
  for (std::int32_t i = 1; i <= nombre; ++i) {
    const TElement_maille* e = Element(i);
    std::string t = Entier_en_champ(i, 4) + " " + Mot_type_element(e->type_element) + " " +
                    Entier_en_texte_court(e->zone) + Entier_en_champ(e->region, 4) +
                    Entier_en_champ(e->attribut_materiau, 4) + Entier_en_champ(e->attribut_epaisseur, 4);
    for (std::int32_t k = 0; k < e->Nombre_de_noeuds(); ++k) t += " " + Entier_en_champ(e->noeuds[k], 6);
    f.Ecrire_ligne(t);
  }
}

// The nodes must be read first, as every node number is checked against their count. Refusals go
// through refuser, which empties the elements and the extra nodes together.
bool TElements::Lire(std::int32_t version, TFichier_texte& f, std::string* refusee) {
  Vider();
  maillage->noeuds->noeuds_supplementaires->Vider();
  std::int32_t n = 0;
  std::string texte;
  auto refuser = [&](const std::string& ligne) {
    Vider();
    maillage->noeuds->noeuds_supplementaires->Vider();
    Erreur_format_ligne(ligne, refusee);
    return false;
  };
  if (!Lire_nombre(f, n, texte)) return refuser(texte);
  const std::int32_t nombre_noeuds = maillage->noeuds->nombre;
  TLigne_fichier_texte ligne;
  for (std::int32_t k = 1; k <= n; ++k) {
    if (!Ligne_suivante(f, ligne)) return refuser(std::string());
    std::int32_t indice = 0;
    if (!ligne.Mot_entier(1, indice)) return refuser(ligne.Texte());
    if (indice == 0) {
      if (refusee != nullptr) return refuser(ligne.Texte());
      Erreur_format();
    }
    const std::string mot = ligne.Mot(2);
    std::int32_t type = 0;
    // The length test keeps out longer words that begin like a type, such as TRI31.
    for (std::int32_t t = 10; t <= 14; ++t)
      if (mot.size() == 4 && Commence_par(mot, Mot_type_element(t))) type = t;
    if (type == 0) return refuser(ligne.Texte());
    // Set again by each line, so the last element read decides.
    maillage->degre = (type == 10 || type == 12) ? 1 : 2;
    // mot_suivant moves only past words the file holds. Up to version 3, problem type 0 has no
    // material and thickness, which stay 11, and its nodes start at word 5; problem type 4 has no
    // structure, which stays 1, and its nodes start at word 6. Otherwise they start at word 7.
    std::int32_t mot_suivant = 3;
    std::int32_t structure = 1, region = 0, materiau = 11, epaisseur = 11;
    bool lu = true;
    if (!(maillage->Type_de_probleme == 4 && version <= 3)) lu = ligne.Mot_entier(mot_suivant++, structure);
    lu = lu && ligne.Mot_entier(mot_suivant++, region);
    if (!(maillage->Type_de_probleme == 0 && version <= 3)) {
      lu = lu && ligne.Mot_entier(mot_suivant++, materiau);
      lu = lu && ligne.Mot_entier(mot_suivant++, epaisseur);
    }
    // 255 is the most a byte holds: structure is stored as one below, and a larger number would
    // wrap.
    if (!lu || structure < 1 || structure > 255 || materiau < 1 || materiau > 20 || epaisseur < 1 || epaisseur > 20)
      return refuser(ligne.Texte());
    // Built without nodes only to ask how many the type has, before their numbers are read.
    TElement_maille modele(maillage, static_cast<std::uint8_t>(type), region, {});
    std::int32_t noeuds[9] = {};
    for (std::int32_t j = 0; j < modele.Nombre_de_noeuds(); ++j)
      if (!ligne.Mot_entier(mot_suivant++, noeuds[j]) || noeuds[j] < 1 || noeuds[j] > nombre_noeuds)
        return refuser(ligne.Texte());
    auto* e = new TElement_maille(maillage, static_cast<std::uint8_t>(type), region, noeuds);
    e->zone = static_cast<std::uint8_t>(structure);
    e->attribut_materiau = static_cast<std::uint8_t>(materiau);
    e->attribut_epaisseur = static_cast<std::uint8_t>(epaisseur);
    if (type == 13) e->Creer_noeud_central();
    if (Ajouter(e) == 0) return refuser(ligne.Texte());
  }
  return true;
}

// ---------------------------------------------------------------- zone limits

std::unique_ptr<TEntiers> TLimite_de_zone::Noeuds(std::int32_t depart) const {
  // The nodes between the ends are those bearing the limit's code, in the order of their numbers,
  // so the chain follows the line only if they are numbered along it. With ends 3 and 8 and coded
  // nodes 12 and 13, depart 3 gives 3, 12, 13, 8; any other depart gives 8, 13, 12, 3. The caller
  // owns the list.
  auto liste = std::make_unique<TEntiers>(100);
  const TNoeuds& n = *maillage->noeuds;
  if (depart == premier_noeud) {
    liste->Ajouter(premier_noeud);
    for (std::int32_t i = 1; i <= n.nombre; ++i)
      if (n.Noeud_principal(i)->code == code) liste->Ajouter(i);
    liste->Ajouter(dernier_noeud);
  } else {
    liste->Ajouter(dernier_noeud);
    for (std::int32_t i = n.nombre; i >= 1; --i)
      if (n.Noeud_principal(i)->code == code) liste->Ajouter(i);
    liste->Ajouter(premier_noeud);
  }
  return liste;
}

void TLimites_des_zones::Ecrire(TFichier_texte& f) const {
  f.Ecrire_ligne("$limites de zones");
  f.Ecrire_ligne(Entier_en_texte_court(nombre));
  for (std::int32_t i = 1; i <= nombre; ++i) {
    const TLimite_de_zone* l = Element_de_limite(i);
    f.Ecrire_ligne(Entier_en_champ(i, 3) + Entier_en_champ(l->premier_noeud, 5) + Entier_en_champ(l->dernier_noeud, 5));
  }
}

// The nodes must be read before, since both ends are checked against their count.
bool TLimites_des_zones::Lire(TFichier_texte& f, std::string* refusee) {
  Vider();
  std::int32_t n = 0;
  std::string texte;
  if (!Lire_nombre(f, n, texte)) {
    Erreur_format_ligne(texte, refusee);
    return false;
  }
  const std::int32_t nombre_noeuds = maillage->noeuds->nombre;
  TLigne_fichier_texte ligne;
  for (std::int32_t k = 1; k <= n; ++k) {
    std::int32_t numero = 0, a = 0, b = 0;
    if (!Ligne_suivante(f, ligne) || !ligne.Mot_entier(1, numero) || !ligne.Mot_entier(2, a) ||
        !ligne.Mot_entier(3, b) || a < 1 || a > nombre_noeuds || b < 1 || b > nombre_noeuds) {
      Vider();
      Erreur_format_ligne(ligne.Texte(), refusee);
      return false;
    }
    if (numero == 0) {
      if (refusee != nullptr) {
        Vider();
        *refusee = ligne.Texte();
        return false;
      }
      Erreur_format();
    }
    // The limit is given the next place in the list; the number in the file is only tested for 0.
    Ajouter(new TLimite_de_zone(maillage, nombre + 1, a, b));
  }
  return true;
}

// Goes through the limits in order and returns the first with a segment at the point, a and b
// being that segment's nodes; all three are 0 when there is none.
std::int32_t TLimites_des_zones::Segment_au_point(std::int32_t& a, std::int32_t& b, double x, double y,
                                                  double tolerance) const {
  a = 0;
  b = 0;
  const TNoeuds& n = *maillage->noeuds;
  for (std::int32_t i = 1; i <= nombre; ++i) {
    const TLimite_de_zone* l = Element_de_limite(i);
    auto chaine = l->Noeuds(l->premier_noeud);
    for (std::int32_t k = 1; k < chaine->nombre; ++k) {
      const TNoeud* p = n.Noeud(chaine->Valeur(k));
      const TNoeud* q = n.Noeud(chaine->Valeur(k + 1));
      if (!p || !q) continue;
      // Fresh copies for each segment, so that whatever the call does to its arguments, the next
      // test starts from the point asked.
      double xp = x, yp = y;
      if (Point_sur_segment(xp, yp, tolerance, p->x, p->y, q->x, q->y)) {
        a = chaine->Valeur(k);
        b = chaine->Valeur(k + 1);
        return i;
      }
    }
  }
  return 0;
}

std::int32_t TLimites_des_zones::Limite_au_point(double x, double y, double tolerance) const {
  std::int32_t a = 0, b = 0;
  return Segment_au_point(a, b, x, y, tolerance);
}
