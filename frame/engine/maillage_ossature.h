#pragma once
// The calculation mesh of a frame: calculation nodes (the model's nodes,
// then the cut points and the second nodes of hinged ends) and mesh
// elements (pieces of beams, then springs), the node renumbering that keeps
// the matrix profile small, and the beam element of a mesh element.

#include "foundation/listes.h"

#include <cstdint>
#include <memory>

class TElement_poutre;
class TMaillage_ossature;
class TOssature;
class TJournal_calcul;
class TFichier_texte;

class TNoeud_calcul : public Classkelm {
 public:
  double x = 0, y = 0, z = 0;
  std::uint8_t nombre_ddl = 6;
  std::int32_t numero_ordre = 0;
  TMaillage_ossature* proprietaire = nullptr;

  explicit TNoeud_calcul(TMaillage_ossature* p) : proprietaire(p) {}
};

class TNoeuds_calcul : public TObjets {
 public:
  TMaillage_ossature* proprietaire = nullptr;
  std::int32_t nombre_noeuds_modele = 0;

  explicit TNoeuds_calcul(TMaillage_ossature* p) : TObjets(100, maximum_absolu, 100), proprietaire(p) {}
  TNoeud_calcul* Noeud(std::int32_t i) const { return static_cast<TNoeud_calcul*>(Element(i)); }
  void Vider() override;
  // The axis (1 x, 2 y, 3 z) of the largest positive extent, 0 for none.
  std::int32_t Boite_englobante(double& etendue) const;
};

class TElement_ossature : public Classkelm {
 public:
  std::int32_t numero = 0;
  std::int32_t noeud_1 = 0, noeud_2 = 0;
  std::int32_t noeud_modele_origine = 0, noeud_modele_extremite = 0;
  std::uint8_t code = 0;
  double abscisse_1 = 0, abscisse_2 = 0;
  TMaillage_ossature* proprietaire = nullptr;

  explicit TElement_ossature(TMaillage_ossature* p) : proprietaire(p) {}
  // The end that carries an extra hinge node: its node and model node.
  bool Charniere_origine() const { return noeud_modele_origine != 0 && noeud_modele_origine != noeud_1; }
  bool Charniere_extremite() const { return noeud_modele_extremite != 0 && noeud_modele_extremite != noeud_2; }
};

class TElements_poutre : public TObjets {
 public:
  TMaillage_ossature* proprietaire = nullptr;

  explicit TElements_poutre(TMaillage_ossature* p) : TObjets(50, maximum_absolu, 50), proprietaire(p) {}
  TElement_ossature* Element(std::int32_t i) const { return static_cast<TElement_ossature*>(TObjets::Element(i)); }
  // A new element owned by the caller, none outside 1..count.
  std::unique_ptr<TElement_poutre> Element_poutre(std::int32_t i) const;
};

// The six components of model node noeud, in its nodal frame when it has
// one, back to global axes.
void Vers_global_noeud_modele(const TOssature& o, std::int32_t noeud, double (&D)[6]);

class TMaillage_ossature : public Classkelm {
 public:
  // The model meshed (the current one when none given).
  const TOssature* ossature = nullptr;
  std::unique_ptr<TNoeuds_calcul> Noeuds;
  std::unique_ptr<TElements_poutre> Elements;

  explicit TMaillage_ossature(const TOssature* modele = nullptr);
  ~TMaillage_ossature() override;

  const TOssature& Modele() const;
  void Vider();
  bool Construire(bool entier);
  bool Diviser_poutre(std::int32_t b, bool entier);
  bool Ajouter_ressorts();
  // False when the renumbering failed: the order numbers are the model's
  // then, extra nodes numbered after them in creation order.
  bool Numeroter();
  void Ordre_initial(TEntiers& P) const;
  void Rapport(TJournal_calcul& journal) const;
  std::int32_t Noeud_du_modele(std::int32_t noeud) const;
  // The six unknowns of a calculation node, as the solution and the result
  // files hold them, back to global axes: a model node's are in its nodal
  // frame, a hinge node's translations in its model node's frame, a cut
  // point's are global already.
  void Vers_global_noeud(std::int32_t noeud, double (&D)[6]) const;
  // The "$maillage" block; Lire follows its keyword line and refuses extra
  // node numbers other than N + 1 to N + m.
  void Ecrire(TFichier_texte& fichier) const;
  bool Lire(TFichier_texte& fichier);
  // The whole mesh in its work file, and back (no model node is added).
  bool Sauver_maillage_temporaire() const;
  bool Reconstruire_noeuds();

 private:
  std::int32_t Ajouter_noeud(double x, double y, double z);
};
