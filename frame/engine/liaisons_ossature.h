#pragma once
// The supports of a frame: blocked, imposed and elastic degrees of freedom,
// pins and clamps, their "$LIAISONS" block in the current and older
// layouts (inclined supports of older files become nodal frames) and the
// conversion of old units.

#include "model/structure/liaisons.h"

#include "windows.h"

#include <cstdint>

class TFenetre_dessin;
class TFenetre_principale;
class TFichier_texte;
class TOssature;

class TLiaison_ossature : public TLiaison {
 public:
  TLiaison_ossature(std::int32_t noeud_, std::int32_t genre_, double valeur_) : TLiaison(noeud_, genre_, valeur_) {}
  // Files before version 4 held millimetres, degrees and tens of newtons.
  void Convertir_anciennes_unites();
  // The symbol of the condition at its node, when the node is visible.
  void Dessiner(TFenetre_dessin& fenetre, HDC dc) const;
  void Effacer(TFenetre_dessin& fenetre) const;
};

class TLiaisons_ossature : public TLiaisons {
 public:
  // The owning main window; none for work copies.
  TFenetre_principale* Proprietaire = nullptr;

  // Supports of the given model (the current one when none).
  explicit TLiaisons_ossature(TFenetre_principale* proprietaire = nullptr, TOssature* ossature = nullptr);
  TLiaison_ossature* Liaison(std::int32_t i) const { return static_cast<TLiaison_ossature*>(Element(i)); }
  // Supports without a condition or a node (from old files) hold nothing
  // and are left out.
  void Ecrire(TFichier_texte& fichier) const;
  // The "$LIA" line has been read. False, the reading stopped at the line,
  // when a line names a freedom outside 1 to 6.
  bool Lire(TFichier_texte& fichier, std::int32_t version);
  void Dessiner(TFenetre_dessin& fenetre, HDC dc) const;
  // One record per node where a pin or a clamp stands for its freedoms,
  // else one per freedom; the records stay frame supports.
  void Regrouper_par_noeud();

 private:
  TOssature* Ossature() const;
  void Repere_incline(std::int32_t noeud, const double (&d)[3]) const;
};
