#pragma once
// The node and beam palette of the frame modeller: nodes by coordinates,
// polar or between nodes, splits and divisions of beams, beams between
// nodes, in chains, along axes and prolonging others, springs, the model
// library and deletions, each run on the current model through the owner's
// drawing window.

#include "shell/barre_outils_kelm.h"
#include "shell/fenetre_bitmaps.h"
#include "shell/fenetre_outils.h"

#include <cstdint>
#include <string>

class TFenetre_geometrie_ossature;

class TBitmaps_noeuds_poutres : public TFenetre_bitmaps {
 public:
  explicit TBitmaps_noeuds_poutres(TWindowsObject* barre) : TFenetre_bitmaps(barre, 24) {}
  void Dessiner_images() override;

 private:
  void Axes(bool spatial);
  void Poutre_axe(std::int32_t axe, bool spatial);
  void Suppression(double x, double y);
};

class TBarre_outils_noeuds_poutres : public TBarre_outils_kelm {
 public:
  explicit TBarre_outils_noeuds_poutres(TWindowsObject* proprietaire);
};

class TMenu_noeuds_poutres : public TFenetre_outils {
 public:
  TFenetre_geometrie_ossature* Proprietaire = nullptr;  // not owned

  explicit TMenu_noeuds_poutres(TFenetre_geometrie_ossature* proprietaire);

  std::string Texte_bulle(std::int32_t identifiant) const override;
  void Executer_commande(std::int32_t commande) override;
  void Activer_boutons() override;

  void Noeud_par_coordonnees();
  void Noeud_polaire();
  void Noeud_milieu();
  void Noeuds_intermediaires();
  void Couper_a_distance();
  void Noeud_sur_poutre();
  void Modifier_noeud();
  void Saisir_poutres();
  void Chaine_de_poutres();
  void Poutre_parallele_x() { Poutre_parallele('x'); }
  void Poutre_parallele_y() { Poutre_parallele('y'); }
  void Poutre_parallele_z() { Poutre_parallele('z'); }
  void Diviser_poutres();
  void Prolonger_poutre();
  void Bibliotheque_modeles();
  void Saisir_ressorts();
  void Supprimer_poutres();
  void Supprimer_poutres_section();
  void Supprimer_poutres_fenetre();
  void Supprimer_ressorts();

  // Beam i cut into n equal beams; the end pieces keep the releases of its
  // ends, the inner ones are rigid.
  void Diviser(std::int32_t i, std::int32_t n);

 private:
  void Poutre_parallele(char lettre);
  void Noeuds_entre(std::int32_t k);
  void Dessiner_noeud(std::int32_t i) const;
  void Supprimer(std::int32_t i) const;
};

// Says once that the beam list is full (its limit is the max_poutres key).
void Signaler_liste_poutres_pleine();
// True when one more beam would pass the list's limit.
bool Liste_poutres_pleine();
