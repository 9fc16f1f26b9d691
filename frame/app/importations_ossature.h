#pragma once
// A new frame from a drawing made elsewhere: every straight line of an IGES,
// DXF or ".geo" drawing becomes a beam, and ends that lie within the
// tolerance of a node share it. Arcs, circles and the other entities are not
// imported: the user is told how many of each kind were left out, and why.

#include "foundation/classkelm.h"

#include <cstdint>
#include <string>
#include <vector>

class TFenetre_principale;
class TNoeuds_ossature;
class TPoutres;

class TImporter_dessin : public Classkelm {
 public:
  TPoutres* Poutres = nullptr;  // of the current model, not owned
  TNoeuds_ossature* Noeuds = nullptr;  // of the current model, not owned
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

  // What the readers left out: a kind of entity (its name in the drawing),
  // the message that says why, and how many.
  struct TEcartees {
    std::string genre;
    std::int32_t raison = 0;
    std::int32_t nombre = 0;
  };
  std::vector<TEcartees> Ecartees;
  void Ecarter(const std::string& genre, std::int32_t raison);
  // A box listing them, when there are some.
  void Signaler_ecartees();

 private:
  void Prendre_modele();
};

// The file base + "." + extension as it stands on disk: the extension
// matched without regard to case; the given spelling when none exists.
std::string Nom_avec_extension(const std::string& base, const std::string& extension);
