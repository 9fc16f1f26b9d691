#pragma once
// Reading a drawing journal back, record by record, for the devices that
// replay it (PostScript and plotter files). The translator owns the loop: it
// opens both files, refuses a journal without its frame, hands each record
// to the device's operation and removes the output of a failed conversion.

#include "foundation/classkelm.h"
#include "foundation/ligne_fichier_texte.h"

#include <cstdint>
#include <string>
#include <vector>

// One record of the journal. The reals keep the order of the line.
struct TEnregistrement_journal {
  char lettre = 0;  // capital; 0 for an empty line
  bool valide = false;
  double reels[6] = {};
  std::int32_t code = 0;
  std::int32_t couleur = 0;
  std::int32_t contour = 0;
  std::vector<double> xs, ys;  // the vertices of a polygon
  std::string texte;  // without the blank that starts it, at most 80
};

class TLecteur_journal {
 public:
  static constexpr std::int32_t sommets_maximum = 19;
  static constexpr std::size_t longueur_texte = 80;

  // Sets the pending result that Verifier_es reads.
  bool Ouvrir(const std::string& nom) { return fichier.Ouvrir_lecture(nom); }
  // The next record; false at the end. A record whose fields do not read
  // comes back with valide false; a polygon of more than 19 vertices too,
  // once its vertex lines are passed.
  bool Lire(TEnregistrement_journal& e);

 private:
  TFichier_texte fichier;
};

class TTraducteur_journal : public Classkelm {
 public:
  // Writes the output from the journal; false, with an error box naming the
  // file and no output left behind, when it could not be done.
  bool Traduire(const std::string& journal, const std::string& sortie);

 protected:
  TFichier_texte fichier_sortie;

  void Ligne(const std::string& texte) { fichier_sortie.Ecrire_ligne(texte); }

  // The lines before the frame.
  virtual void Debut() = 0;
  // Called with the letter of each record before it is translated.
  virtual void Avant_enregistrement(char lettre) {}
  virtual void Entete(double xmin, double ymin, double xmax, double ymax) = 0;
  virtual void Segment(std::int32_t code, double x1, double y1, double x2, double y2) = 0;
  virtual void Cercle(std::int32_t code, double xc, double yc, double xp, double yp) = 0;
  virtual void Arc(std::int32_t code, double xc, double yc, double x1, double y1, double x2, double y2) = 0;
  virtual void Texte(std::int32_t code, const std::string& texte, double x, double y, double angle, double hauteur,
                     double largeur) = 0;
  virtual void Limiter(double x1, double y1, double x2, double y2) = 0;
  // The lines after the last record.
  virtual void Fin() = 0;

 private:
  void Traduire_enregistrement(const TEnregistrement_journal& e);
};
