#pragma once
// The drawing window of the beam program: the data view (beam, supports,
// loads, abscissae), the section bands, the diagram of a result with its
// legend, the coloured stress view, and the right-click probe.

#include "shell/fenetre_dessin.h"
#include "shell/fenetres_annexes.h"

#include <cstdint>
#include <string>
#include <vector>

class TFenetre_poutre_flexion;
class TPoutre_droite;
class TLiaison_flexion;
class TCharge_flexion;

class TDessin_poutre_flexion;

// The probe window: a node's displacements and reactions or an element's
// end values, or their data before a solve.
class TAnalyse_flexion : public TFenetre_analyse {
 public:
  explicit TAnalyse_flexion(TDessin_poutre_flexion* dessin_);
  void Peindre(HDC dc) override;
  // The character columns the designation's texts need, at least minimum.
  std::int32_t Colonnes(std::int32_t minimum) const;
  // The texts it paints, in order.
  std::vector<std::string> Lignes() const;

 private:
  // One text of the window: its cell, colours (fond -1: none) and text.
  struct Case_sonde {
    std::int32_t fond, couleur, colonne, ligne;
    std::string texte;
  };
  std::string Titre() const;
  std::vector<Case_sonde> Listage() const;
  std::vector<Case_sonde> Cases_noeud() const;
  std::vector<Case_sonde> Cases_element() const;

  TDessin_poutre_flexion* dessin;
};

class TDessin_poutre_flexion : public TFenetre_dessin {
 public:
  TFenetre_poutre_flexion* proprietaire;  // not owned
  TAnalyse_flexion* sonde = nullptr;  // a child window
  double intensite_max = 0;
  double force_max = 0;

  explicit TDessin_poutre_flexion(TFenetre_poutre_flexion* proprietaire_);

  void Traiter_message(TMessage_fenetre& message) override;
  void Peindre(HDC dc) override;

  void Mise_en_page();
  void Dessiner_donnees(HDC dc);
  void Dessiner_sections(HDC dc);
  void Dessiner_diagramme(HDC dc, std::int32_t code);
  void Dessiner_contraintes(HDC dc);
  void Dessiner_liaison(HDC dc, const TLiaison_flexion& liaison);
  void Dessiner_charge(HDC dc, const TCharge_flexion& charge);
  // A right click: the probe designates the node or element under the
  // pixel and opens on it.
  void Clic(TMessage_fenetre& message) override;
  TPoutre_droite& Poutre() const;
  bool Resultat_dessine() const;

 private:
  void Axes_et_noeuds(HDC dc);
  void Fleche_charge(HDC dc, bool force, double p, double c, double x);
  // A diagram's title at height y, made to fit the window's width.
  void Titre_diagramme(HDC dc, double y, const std::string& titre);
  void Legende(HDC dc, std::int32_t code, double s);
  void Colorier_niveau(HDC dc, const double (&x)[3], const double (&y)[3], const double (&v)[3],
                       const double (&niveaux)[11], const std::int32_t (&couleurs)[10]);
};
