#pragma once
// The results of one beam of the static study on view in a window of its
// own: one quantity plotted along the beam, its value at a chosen abscissa,
// and every internal force at an abscissa in the message pane.

#include "foundation/menus.h"
#include "shell/fenetre_dessin.h"
#include "shell/fenetre_secondaire.h"

#include <cstdint>
#include <string>
#include <vector>

class TFenetre_portique;
class TFenetre_poutre;
class TPoutre;

// The values of one quantity along one beam, in display units; the stress
// quantities 560 and 567 have a second curve, the other extreme fibre.
class TValeurs_poutre {
 public:
  std::int32_t poutre = 0;
  std::int32_t grandeur = 0;
  std::vector<double> x;  // metres
  std::vector<double> v, w;

  explicit TValeurs_poutre(std::int32_t poutre_) : poutre(poutre_) {}
  void Calculer(std::int32_t q);
  bool Deux_courbes() const { return grandeur == 560 || grandeur == 567; }
  // x in metres, kept 1e-8 inside the beam; false outside every interval.
  bool Valeur_en(double abscisse, double& a, double& b) const;
};

class TDessin_poutre : public TFenetre_dessin {
 public:
  explicit TDessin_poutre(TFenetre_poutre* fenetre_);
  void Peindre(HDC dc) override;

 private:
  TFenetre_poutre* fenetre;
};

class TMenu_poutre : public TMenu {
 public:
  explicit TMenu_poutre(TWindowsObject* proprietaire_);
};

class TFenetre_poutre : public TFenetre_secondaire {
 public:
  static constexpr std::uint8_t genre_fenetre_poutre = 5;

  std::int32_t Numero_poutre;
  const TPoutre* Poutre;
  std::int32_t Grandeur = 0;
  TValeurs_poutre Valeurs;
  // The value at a point last asked, shown under the diagram.
  std::string Texte_point;

  TFenetre_poutre(TFenetre_portique* proprietaire_, std::int32_t b);
  ~TFenetre_poutre() override;
  // Its main window is being destroyed: nothing of it is touched any more.
  void Proprietaire_detruit() { proprietaire = nullptr; }

  bool Apres_creation() override;
  void Executer_commande(TMessage_fenetre& message) override;
  void Choisir_grandeur(std::int32_t q);
  void Valeurs_en_un_point();
  void Efforts_en_un_point();
  // The text command 561 writes for the abscissa x given in display units.
  std::string Texte_valeur_en(double x) const;
  // The six lines of command 573 at x in display units: label, value text
  // (empty where the frame kind has no such force).
  std::vector<std::pair<std::string, std::string>> Lignes_efforts(double x) const;
  // The items greyed at creation for the problem kind.
  static std::vector<std::int32_t> Items_grises(std::int32_t type_probleme, bool sections_avec_contour);
  // The quantity shown when the window opens: the frame's own diagram where
  // the window has it, else the first quantity its menu offers.
  static std::int32_t Grandeur_initiale(std::int32_t type_probleme, bool sections_avec_contour,
                                        std::int32_t mode_portique);

 private:
  TFenetre_portique* proprietaire;
};
