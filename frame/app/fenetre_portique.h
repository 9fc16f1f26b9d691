#pragma once
// The results layer of the frame main window: the result sets found on
// disk, their reading into the model's stores, the deformed shape, the
// result drawing modes, the floating results palette, the beam results
// window and the reports of the modes.

#include "frame/app/fenetre_ossature.h"
#include "shell/fenetre_outils.h"

#include <cstdint>
#include <string>

class TFenetre_poutre;
class TFenetre_portique;
class TResultat;

class TBitmaps_resultats_ossature : public TFenetre_bitmaps {
 public:
  explicit TBitmaps_resultats_ossature(TWindowsObject* proprietaire) : TFenetre_bitmaps(proprietaire, 9) {}
  void Dessiner_images() override;

 private:
  void Icone_coupe();
  void Icone_poutre();
  void Icone_flambement();
};

class TFenetre_outils_resultats_ossature : public TFenetre_outils {
 public:
  static constexpr std::uint8_t genre_outils_resultats = 8;

  explicit TFenetre_outils_resultats_ossature(TFenetre_portique* fenetre_);
  std::string Texte_bulle(std::int32_t identifiant) const override;
  void Traiter_message(TMessage_fenetre& message) override;
  void Activer_boutons() override;

 private:
  TFenetre_portique* fenetre;
};

class TFenetre_portique : public TFenetre_ossature {
 public:
  static constexpr std::int32_t resultats_statiques = 5;
  static constexpr std::int32_t resultats_modaux = 3;

  TFenetre_poutre* Fenetre_poutre = nullptr;
  TFenetre_outils_resultats_ossature* Outils_resultats = nullptr;

  TFenetre_portique();
  // The beam window outlives this part of the window while the base classes
  // destroy their children: it is told first.
  ~TFenetre_portique() override;

  void Masquer_enfants() override;
  void Aide_contextuelle() override;
  void Executer_commande(TMessage_fenetre& message) override;

  // The readers: false, the view unchanged, when the file is missing, older
  // than the model or damaged.
  bool Lire_resultats_statiques(std::int32_t k);
  bool Lire_resultats_modaux(std::int32_t k, bool afficher);
  bool Lire_mode_flambement(std::int32_t k, std::int32_t m, bool afficher);

  // Browsing.
  void Afficher_resultats();
  void Changer_etude();
  void Choisir_etude(const TResultat& r);
  void Calculer_deformee(std::int32_t s);
  void Montrer_deplacement_maximal(std::int32_t commande);
  void Retour_modele();
  // Drawing mode 30 or 38 of the energies of the mode on view; a warning
  // instead when the mode has none.
  void Mode_energies(std::int32_t mode);
  void Parametres_dessin();
  void Choisir_section_visible();
  void Orienter_vue();
  // The 3-D viewing box: what lies outside it is not drawn.
  void Limites_vue_3d();
  void Informations_calcul();
  void Ouvrir_fenetre_poutre();
  void Ouvrir_coupe();
  void Editer_resultats();
  void Editer_resultats_statiques();
  void Editer_resultats_elementaires();
  void Editer_resultats_modaux();
  void Editer_masses_modales();
  void Editer_fichier_res();
  // The modal report's text, written into nom; false when a mode could not
  // be read (the file is then left incomplete).
  bool Ecrire_rapport_modal(const std::string& nom);

  // Whether the window of that kind is open.
  bool Fenetre_ouverte(std::uint8_t genre) const;
};

// The program's main window.
class TWinoss : public TFenetre_portique {
 public:
  bool Apres_creation() override;
  void A_propos() override;
};
