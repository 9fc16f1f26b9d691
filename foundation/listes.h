#pragma once
// The growable arrays every model, window and solver of the system stands on:
// lists of objects counted from 1 that own their items, typed arrays of
// reals, integers, booleans and plane points, strings, and raw memory blocks.
// Capacities grow by a fixed step up to a maximum as the callers observe
// them; the storage underneath grows geometrically so that long appends stay
// cheap.

#include "foundation/classkelm.h"

#include <cstdint>
#include <string>
#include <vector>

class TListe : public Classkelm {
 public:
  std::int32_t taille_element;
  std::int32_t capacite;
  std::int32_t capacite_initiale;
  std::int32_t capacite_maximale;
  std::int32_t nombre = 0;

  TListe(std::int32_t initial, std::int32_t maximum, std::int32_t taille = 0);
  virtual void Fixer_capacite(std::int32_t n);
  std::int64_t Taille_en_octets() const { return static_cast<std::int64_t>(capacite) * taille_element; }
};

class TObjets : public TListe {
 public:
  static constexpr std::int32_t maximum_absolu = 1000000;

  std::int32_t pas_croissance;
  // False: the list frees its items when they are deleted, replaced or
  // cleared, and with itself.
  bool non_proprietaire = false;

  TObjets(std::int32_t initial, std::int32_t maximum, std::int32_t croissance, bool non_proprietaire = false);
  TObjets(const TObjets&) = delete;
  TObjets& operator=(const TObjets&) = delete;
  ~TObjets() override;

  void Fixer_capacite(std::int32_t n) override;
  virtual void Vider();
  virtual std::int32_t Ajouter(Classkelm* objet);
  virtual void Supprimer(std::int32_t i);
  virtual std::int32_t Remplacer(std::int32_t i, Classkelm* objet);
  virtual std::int32_t Inserer(std::int32_t i, Classkelm* objet);

  Classkelm* Element(std::int32_t i) const {
    return (i >= 1 && i <= nombre) ? donnees[static_cast<std::size_t>(i - 1)] : nullptr;
  }
  void Placer(std::int32_t i, Classkelm* objet);
  std::int32_t Indice(const Classkelm* objet) const;

 private:
  bool Agrandir_si_plein();
  // capacite slots, the unused ones null.
  std::vector<Classkelm*> donnees;
};

class TReels : public TListe {
 public:
  explicit TReels(std::int32_t initial);
  void Fixer_capacite(std::int32_t n) override;
  virtual std::int32_t Ajouter(double x);
  void Vider();
  // Removes value i (1..nombre), moving the later ones down; any other i
  // changes nothing.
  void Supprimer(std::int32_t i);
  // The whole block (capacity times 8 bytes, little-endian), raw.
  bool Ecrire_fichier(const std::string& nom) const;
  bool Lire_fichier(const std::string& nom);

  // Entries are addressed from 1 over the whole capacity, used or not.
  double& Valeur(std::int32_t i) { return donnees[static_cast<std::size_t>(i - 1)]; }
  double Valeur(std::int32_t i) const { return donnees[static_cast<std::size_t>(i - 1)]; }
  double* Donnees() { return donnees.data(); }
  const double* Donnees() const { return donnees.data(); }

 private:
  std::vector<double> donnees;
};

class TEntiers : public TListe {
 public:
  explicit TEntiers(std::int32_t initial);
  void Fixer_capacite(std::int32_t n) override;
  std::int32_t Ajouter(std::int32_t n);
  void Vider();
  bool Copier_dans(TEntiers* autre) const;

  std::int32_t& Valeur(std::int32_t i) { return donnees[static_cast<std::size_t>(i - 1)]; }
  std::int32_t Valeur(std::int32_t i) const { return donnees[static_cast<std::size_t>(i - 1)]; }
  std::int32_t* Donnees() { return donnees.data(); }
  const std::int32_t* Donnees() const { return donnees.data(); }

 private:
  std::vector<std::int32_t> donnees;
};

class TBooleens : public TListe {
 public:
  explicit TBooleens(std::int32_t initial);
  void Fixer_capacite(std::int32_t n) override;

  // One byte per entry, 0 or 1, addressed from 1.
  std::uint8_t& Valeur(std::int32_t i) { return donnees[static_cast<std::size_t>(i - 1)]; }
  std::uint8_t Valeur(std::int32_t i) const { return donnees[static_cast<std::size_t>(i - 1)]; }
  std::uint8_t* Donnees() { return donnees.data(); }

 private:
  std::vector<std::uint8_t> donnees;
};

class TPoints_2d : public TListe {
 public:
  // Number of equal parts a segment, arc or circle is cut into; 0 until set.
  std::int32_t parametre = 0;

  explicit TPoints_2d(std::int32_t initial);
  void Fixer_capacite(std::int32_t n) override;
  void Fixer_parametre(std::int32_t n);
  void Vider() { nombre = 0; }
  std::int32_t Ajouter(double x, double y);
  bool Point(std::int32_t i, double& x, double& y) const;
  void Modifier(std::int32_t i, double x, double y);
  bool Segment(std::int32_t i, double& x1, double& y1, double& x2, double& y2) const;
  double Distance(std::int32_t i, std::int32_t j) const;

  double* X() { return x.data(); }
  double* Y() { return y.data(); }

 private:
  std::vector<double> x;
  std::vector<double> y;
};

class TChaine : public Classkelm {
 public:
  static constexpr std::size_t longueur_maximale = 255;

  explicit TChaine(const std::string& s = std::string());
  const std::string& Valeur() const { return texte; }

 private:
  std::string texte;
};

class TChaines : public TObjets {
 public:
  TChaines() : TObjets(10, maximum_absolu, 10) {}
  TChaine* Chaine(std::int32_t i) const { return static_cast<TChaine*>(Element(i)); }
};

// Base of the model entities that can be drawn.
class TEntite_dessin : public Classkelm {
 public:
  bool visible = true;
};

class TBloc_memoire : public Classkelm {
 public:
  std::int64_t taille = 0;
  // Zero-filled, owned; null when the block could not be obtained.
  unsigned char* donnees = nullptr;

  explicit TBloc_memoire(std::int64_t n);
  TBloc_memoire(const TBloc_memoire&) = delete;
  TBloc_memoire& operator=(const TBloc_memoire&) = delete;
  ~TBloc_memoire() override;
  void Redimensionner(std::int64_t n);
};
