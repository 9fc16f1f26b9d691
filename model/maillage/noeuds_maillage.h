#pragma once
// Mesh nodes: the node record, the owning node list with its second list of
// extra nodes numbered after the main one, and the binary node file that
// parks the nodes during an analysis.

#include "foundation/listes.h"

#include "windows.h"

#include <cstdint>
#include <memory>
#include <string>

class TFenetre_dessin;
class TFenetre_principale;
class TFichier_texte;
class TMaillage;

class TNoeud : public Classkelm {
 public:
  double x = 0;
  double y = 0;
  // Position in the equation numbering; 0 until numbered.
  std::int32_t nouveau_numero = 0;
  std::int32_t code = 0;
  std::uint8_t marque = 1;
  std::int32_t reserve = 0;
  TMaillage* maillage = nullptr;

  static constexpr std::size_t taille_enregistrement = 32;

  TNoeud(TMaillage* maillage, double x, double y, std::int32_t code);
  // From a 32-byte record of the node file.
  TNoeud(TMaillage* maillage, const unsigned char (&enregistrement)[taille_enregistrement]);
  void Ecrire_enregistrement(unsigned char (&enregistrement)[taille_enregistrement]) const;

  void Coordonnees(double& xn, double& yn) const {
    xn = x;
    yn = y;
  }
  void Definir_coordonnees(double xn, double yn) {
    x = xn;
    y = yn;
  }
  bool Proche_de(double xp, double yp, double tolerance) const;
  bool Dans_fenetre(const TFenetre_dessin& fenetre) const;
  void Dessiner(TFenetre_dessin& fenetre, HDC dc) const;

  // The plane program's additions: shown when the mesh shows every
  // structure or this node's; " [ x , y unit ]" in the user's length unit.
  bool Visible() const;
  std::string Texte_coordonnees() const;
};

class TNoeuds : public TObjets {
 public:
  static constexpr std::int32_t numero_fichier = 4;

  TMaillage* maillage = nullptr;
  std::unique_ptr<TObjets> noeuds_supplementaires;

  explicit TNoeuds(TMaillage* maillage);
  ~TNoeuds() override;

  void Vider() override;
  std::int32_t Nombre_total() const;
  // Node i of both lists; nil and message 761 outside them.
  TNoeud* Noeud(std::int32_t i) const;
  TNoeud* Noeud_principal(std::int32_t i) const { return static_cast<TNoeud*>(Element(i)); }
  std::int32_t Chercher(double xp, double yp, double tolerance) const;
  void Coordonnees_de_deux(std::int32_t a, std::int32_t b, double& xa, double& ya, double& xb, double& yb) const;
  void Limites(double& dx, double& dy) const;
  // Picks until a node is hit; 0 when the pick is cancelled.
  std::int32_t Designer(TFenetre_principale& fenetre) const;
  void Dessiner_segment(TFenetre_dessin& fenetre, HDC dc, std::int32_t a, std::int32_t b, std::int32_t code) const;
  bool Ecrire_fichier() const;
  // Empties both lists; false when the file is missing or inconsistent.
  bool Lire_fichier();
  static std::string Nom_fichier();

  // The plane program's additions. The global number of an extra node.
  std::int32_t Ajouter_noeud_supplementaire(TNoeud* noeud);
  double Distance(std::int32_t i, std::int32_t j) const;
  // Every main node's number becomes its position.
  void Numeroter();
  // "$NOEUDS"; the extra nodes are not written.
  void Ecrire(TFichier_texte& fichier) const;
  // After the key; replaces both lists. False (message 271 with the line,
  // lists emptied) when a line does not read; with refusee, the line is
  // kept there instead of shown, and a node numbered 0 is refused too.
  bool Lire(TFichier_texte& fichier, std::string* refusee = nullptr);
  void Dessiner_tous(TFenetre_dessin& fenetre, HDC dc) const;
  void Dessiner_numero(TFenetre_dessin& fenetre, std::int32_t couleur, std::int32_t i) const;
  void Dessiner_numeros(TFenetre_dessin& fenetre, std::int32_t couleur) const;
  // Within the window's alignment tolerance of the segment from i to j.
  bool Point_sur_segment(TFenetre_principale& fenetre, std::int32_t i, std::int32_t j, double x, double y) const;
  // The visible nodes framed with a margin (screen units); without nodes
  // the box from (0, 0) to the default corner. Becomes the reference view.
  void Boite_englobante(TFenetre_dessin& fenetre, double marge, double x_defaut, double y_defaut) const;
};
