// The space tower of the frame benchmarks: nx by ny by nz nodes at 3 m, bars
// along the three axes, every beam of section 1 and material 11 (steel),
// the base clamped; and the scratch data folder a frame run needs.
#pragma once

#include "foundation/installation.h"
#include "foundation/types_calcul.h"
#include "numerics/sortie_calcul.h"

#include <filesystem>
#include <string>

class TLiaisons_ossature;
class TOssature;

constexpr double pas_tour = 3.0;

// Section 1 of the tower; shear is neglected when k is 0, else both shear
// areas are k times the area.
struct TSection_tour {
  double A, Iyy, Izz, J;
  double k = 0;
};

// Node (i, j, k) of the tower, from 1, x fastest.
inline int Noeud_tour(int nx, int ny, int i, int j, int k) { return 1 + i + nx * (j + ny * k); }

void Construire_tour(TOssature& o, TLiaisons_ossature& liaisons, int nx, int ny, int nz, const TSection_tour& section);

// A scratch data folder whose ini lets the beam list hold 7,000 beams, set
// as the installation's with default calculation settings while it lives.
// It must exist before the model: the list reads its limit when made.
class TDossier_banc_ossature {
 public:
  explicit TDossier_banc_ossature(const std::string& nom);
  ~TDossier_banc_ossature();
  TDossier_banc_ossature(const TDossier_banc_ossature&) = delete;
  TDossier_banc_ossature& operator=(const TDossier_banc_ossature&) = delete;

  std::filesystem::path dossier;
  TInstallation installation;
  TParametres_calcul parametres;
};

// The calculation's output thrown away, its errors on stderr.
class TSortie_muette : public TSortie_calcul {
 public:
  std::string Message(int) override { return std::string(); }
  void Nouvelle_ligne() override {}
  void Ecrire_ligne(int, const std::string&) override {}
  void Ecrire_texte(int, const std::string&) override {}
  void Boite_erreur(const std::string& texte, const std::string&) override;
  void Message_erreur(const std::string& texte) override;
  bool Place_donnees(int64_t) override { return true; }
  // The eigen solvers' starting vectors must differ from one another.
  double Aleatoire() override { return Tirage_aleatoire(etat); }
  uint32_t etat = 1;
};
