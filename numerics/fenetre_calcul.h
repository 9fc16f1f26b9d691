// The calculation window: the text window on which an analysis driver shows
// its progress, holding the solver state, the ".res" log and the error flag.
// The frame, section and plane drivers derive from it.
#pragma once

#include "foundation/fenetre_edition.h"
#include "numerics/solveur_calcul.h"
#include "numerics/sortie_calcul.h"

#include <cstdint>
#include <string>

class TFenetre_calcul : public TSortie_calcul, public TFenetre_edition, public TSolveur_calcul {
 public:
  static constexpr std::uint8_t genre_calcul = 9;

  // nom: the data file name, also the window's title. The creator makes the
  // native window (Creer_fenetre) before Demarrer.
  TFenetre_calcul(TWindowsObject* parent_, const std::string& nom);
  ~TFenetre_calcul() override;

  // Repaints at once, then starts the run (log, error flag, start time).
  bool Demarrer(const std::string& lettre, bool ecrire_log);

  // Log footer and work files are done while the window still shows, since
  // the footer writes a last line on it.
  void Detruire_fenetre() override;

  // TSortie_calcul.
  std::string Message(int numero) override;
  void Nouvelle_ligne() override;
  void Ecrire_ligne(int colonne, const std::string& texte) override;
  void Ecrire_texte(int colonne, const std::string& texte) override;
  using TWindow::Ecrire_texte;
  void Boite_erreur(const std::string& texte, const std::string& titre) override;
  void Message_erreur(const std::string& texte) override;
  bool Place_donnees(int64_t octets) override;
  double Aleatoire() override;
};
