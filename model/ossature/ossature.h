#pragma once
// The frame model: nodes, beams, springs, nodal frames and the 80 beam
// sections over the structure base, with the modal and buckling settings,
// the result stores and the deformed shape. The frame program keeps one
// current model; the parts of the model read it through Ossature_courante.

#include "model/structure/structure.h"

#include <cstdint>
#include <memory>

class TChangements_repere;
class TDeformee;
class TDeplacements;
class TDeplacements_maillage;
class TFenetre_dessin;
class TNoeuds_ossature;
class TParametres_analyse_modale;
class TParametres_dessin;
class TPoutres;
class TRessorts;
class TSections_poutres;

class TOssature : public TStructure {
 public:
  static constexpr std::int32_t portique_plan = 7;
  static constexpr std::int32_t portique_spatial = 8;
  static constexpr std::int32_t plancher = 9;

  std::unique_ptr<TParametres_analyse_modale> Modes_propres;
  std::unique_ptr<TParametres_analyse_modale> Flambement;
  std::unique_ptr<TNoeuds_ossature> Noeuds;
  std::unique_ptr<TPoutres> Poutres;
  std::unique_ptr<TRessorts> Ressorts;
  std::unique_ptr<TChangements_repere> Reperes;
  std::unique_ptr<TSections_poutres> Sections;
  std::int32_t Nombre_de_subdivisions = 20;
  std::int32_t Section_courante = 0;
  std::unique_ptr<TDeplacements> Deplacements;
  std::unique_ptr<TDeplacements_maillage> Deplacements_maillage;
  std::unique_ptr<TParametres_dessin> Parametres_dessin;
  std::unique_ptr<TDeformee> Deformee;

  TOssature();
  ~TOssature() override;

  void Effacer();
  std::int32_t Nombre_de_materiaux() const;
  std::int32_t Nombre_de_sections() const;
  void Verifier();
  // dessin: where the disconnected part is drawn; null draws nothing.
  bool Verifier_liaisons(TFenetre_dessin* dessin) const;
  bool Sections_definies() const;
};

// The current frame model; none until the frame main window makes one.
extern TOssature* Ossature_courante;

// Installs a model as the current one for its lifetime, restoring the
// previous one after; for the engine and tests that work without a window.
class TOssature_courante {
 public:
  explicit TOssature_courante(TOssature& ossature) : precedente(Ossature_courante) { Ossature_courante = &ossature; }
  ~TOssature_courante() { Ossature_courante = precedente; }
  TOssature_courante(const TOssature_courante&) = delete;
  TOssature_courante& operator=(const TOssature_courante&) = delete;

 private:
  TOssature* precedente;
};
