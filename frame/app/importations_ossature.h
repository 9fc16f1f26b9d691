#pragma once
// A new frame from a drawing made elsewhere: every straight line of an IGES,
// DXF or ".geo" drawing becomes a beam, and ends that lie within the
// tolerance of a node share it. Arcs and circles are not imported.

#include "foundation/classkelm.h"

#include <cstdint>
#include <string>

class TFenetre_principale;
class TNoeuds_ossature;
class TPoutres;

class TImporter_dessin : public Classkelm {
 public:
  TPoutres* Poutres = nullptr;          // of the current model, not owned
  TNoeuds_ossature* Noeuds = nullptr;   // of the current model, not owned
  TFenetre_principale* Proprietaire = nullptr;
  std::string Nom_fichier;
  // Metres: two ends nearer than this give one node.
  double Tolerance = 0.001;
  // 1 for a drawing in metres, 0.001 in millimetres.
  double Echelle = 1.0;

  // Command 156 (IGES), 157 (DXF) or 161 (".geo") into the current model,
  // which the caller has emptied; the owner's file name is emptied after.
  void Importer(TFenetre_principale* proprietaire, std::int32_t commande);
  // The file and, in a second form, its unit and tolerance; false when
  // the file dialog was cancelled.
  bool Choisir_fichier(const std::string& extension);

  // The readers work on Nom_fichier and the current model (Ossature_courante).
  void Lire_dxf();
  void Lire_iges();
  void Lire_geo();

 private:
  void Prendre_modele();
};

// The file base + "." + extension as it stands on disk: the extension
// matched without regard to case; the given spelling when none exists.
std::string Nom_avec_extension(const std::string& base, const std::string& extension);
