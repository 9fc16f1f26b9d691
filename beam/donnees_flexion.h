#pragma once
// The nodes, supports and loads of a continuous beam: node abscissae with a
// selection flag each, support conditions and hinges at nodes, nodal and
// trapezoidal distributed loads, and the blocks of the beam file they read
// and write.

#include "foundation/listes.h"

#include <cstdint>

class TFichier_texte;
struct TRefus_lecture;

class TNoeuds_flexion : public TReels {
 public:
  static constexpr std::int32_t maximum = 200;

  TNoeuds_flexion() : TReels(maximum) {}

  // The new node's number, selected; 0 and nothing added past 200 nodes.
  std::int32_t Ajouter(double x) override;
  double Abscisse(std::int32_t n) const { return Valeur(n); }
  // The highest-numbered node within 0.001 m of x, 0 when none.
  std::int32_t Noeud_en(double x) const;
  bool Selectionne(std::int32_t n) const { return n >= 1 && n <= maximum && selection[n] != 0; }
  void Selectionner(std::int32_t n, bool oui) {
    if (n >= 1 && n <= maximum) selection[n] = oui ? 1 : 0;
  }
  std::int32_t Noeud_min() const { return Extreme(false, false); }
  std::int32_t Noeud_max() const { return Extreme(true, false); }
  std::int32_t Noeud_min_selectionne() const { return Extreme(false, true); }
  std::int32_t Noeud_max_selectionne() const { return Extreme(true, true); }

  // Block readers of the file: false at the first line refused (refus).
  bool Lire(TFichier_texte& fichier, TRefus_lecture& refus);
  void Ecrire(TFichier_texte& fichier) const;

 private:
  std::int32_t Extreme(bool plus_grand, bool selectionnes) const;
  std::uint8_t selection[maximum + 1] = {};
};

class TLiaison_flexion : public Classkelm {
 public:
  std::int32_t noeud;
  // 2 v blocked, 6 rotation blocked, 12 and 16 imposed, 22 and 26 springs,
  // 31 clamped, 50 internal hinge.
  std::int32_t code;
  double valeur;
  double reaction_y = 0;
  double reaction_mz = 0;

  TLiaison_flexion(std::int32_t noeud_, std::int32_t code_, double valeur_ = 0)
      : noeud(noeud_), code(code_), valeur(valeur_) {}
};

class TLiaisons_flexion : public TObjets {
 public:
  TLiaisons_flexion() : TObjets(10, maximum_absolu, 10) {}

  TLiaison_flexion* Liaison(std::int32_t i) const { return static_cast<TLiaison_flexion*>(Element(i)); }
  bool Rotule_en(std::int32_t n) const;
  std::int32_t Nombre_imposees() const;
  void Normaliser();
  // Read from the line after the key; an item whose node lies outside
  // 1..nombre_noeuds is refused.
  bool Lire(TFichier_texte& fichier, double v, std::int32_t nombre_noeuds, TRefus_lecture& refus);
  bool Lire_articulations(TFichier_texte& fichier, std::int32_t nombre_noeuds, TRefus_lecture& refus);
  // Writes the block, then normalises the list.
  void Ecrire(TFichier_texte& fichier);
};

class TCharge_flexion : public Classkelm {
 public:
  static constexpr std::int32_t nodale = 18;
  static constexpr std::int32_t trapeze = 4;

  std::int32_t code;
  std::int32_t noeud_1;
  std::int32_t noeud_2 = 0;
  // Nodal: FY (N) and MZ (N.m). Trapezoidal: p1 and p2 (N/m), p1 at the
  // node further left.
  double valeur_1;
  double valeur_2;

  static TCharge_flexion* Create_nodale(std::int32_t noeud, double fy, double mz);
  static TCharge_flexion* Create_trapeze(std::int32_t n1, std::int32_t n2, double p1, double p2);

 private:
  TCharge_flexion(std::int32_t c, std::int32_t n1, std::int32_t n2, double v1, double v2)
      : code(c), noeud_1(n1), noeud_2(n2), valeur_1(v1), valeur_2(v2) {}
};

class TCharges : public TObjets {
 public:
  bool poids_propre = false;

  TCharges() : TObjets(10, maximum_absolu, 10) {}

  TCharge_flexion* Charge(std::int32_t i) const { return static_cast<TCharge_flexion*>(Element(i)); }
  void Vider() override;
  std::int32_t Nombre_de_type(std::int32_t code) const;
  bool Vide() const { return nombre == 0 && !poids_propre; }

  // Readers of the current block and of the old ones; a load whose nodes lie
  // outside 1..nombre_noeuds is refused.
  bool Lire(TFichier_texte& fichier, std::int32_t nombre_noeuds, TRefus_lecture& refus);
  bool Lire_forces(TFichier_texte& fichier, double v, std::int32_t nombre_noeuds, TRefus_lecture& refus);
  bool Lire_couples(TFichier_texte& fichier, double v, std::int32_t nombre_noeuds, TRefus_lecture& refus);
  bool Lire_reparties(TFichier_texte& fichier, double v, std::int32_t nombre_noeuds, TRefus_lecture& refus);
  void Ecrire(TFichier_texte& fichier) const;
};
