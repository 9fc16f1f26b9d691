#pragma once
// The geometry editor window of the solid program and its companions: the
// drawing window with its modes and quality maps, the probe window, the
// menu in its five states, the two toolbars, the element-count field and
// the status bar that counts the geometry or the mesh.

#include "plane/modeller/fenetre_iddao.h"

#include "foundation/controles.h"
#include "foundation/menus.h"
#include "shell/barre_outils_kelm.h"
#include "shell/fenetre_bitmaps.h"
#include "shell/fenetres_annexes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TFenetre_dao;
class TFenetre_outils;
class TMaillage_frontiere;
class TMenu_transformations_dao;
class TEtat_maillage;
struct TResultat_Delaunay;

// What the geometry window asks of the program's workspace that owns it.
class TProprietaire_dao {
 public:
  virtual ~TProprietaire_dao() = default;
  // 207, 211 and 660 hand a mesh over; the workspace ignores other numbers.
  virtual void Ouvrir_module(std::int32_t requete, const std::string& nom) = 0;
  virtual void A_propos_programme() = 0;
};

// The probe window: what a right click designated.
class TAnalyse_dessin : public TFenetre_analyse {
 public:
  std::int32_t Point_designe = 0;
  std::int32_t Segment_designe = 0;
  std::int32_t Arc_designe = 0;

  explicit TAnalyse_dessin(TWindowsObject* parent_);
  bool Apres_creation() override;
  void Peindre(HDC dc) override;
  void Effacer_tout();
  bool Designation_presente() const;
  // The title, then line k of the window at position k (the element's map
  // is drawn beside its lines).
  std::vector<std::string> Lignes() const;
};

class TDessin_geometrie : public TFenetre_dessin {
 public:
  TFenetre_dao* Parent = nullptr;
  TAnalyse_dessin* Sonde = nullptr;  // a child of the editor, not owned

  explicit TDessin_geometrie(TFenetre_dao* parent_);
  void Peindre(HDC dc) override;
  void Traiter_message(TMessage_fenetre& message) override;
  void Clic(TMessage_fenetre& message) override;
  // The designation of a click at model coordinates.
  void Designer(double x, double y);

  static std::int32_t Classe_qualite(double v);
  static std::int32_t Classe_rapport(double v) { return Classe_qualite(v); }
  static std::int32_t Classe_ecart(double v);

  void Dessiner_legende(HDC dc);
  void Dessiner_divisions(HDC dc);
  void Dessiner_limites_discretisees(HDC dc);
  // Modes 32, 33 and 34; false without element (nothing drawn).
  bool Dessiner_carte(HDC dc, std::int32_t mode);

 private:
  void Taille_reference();
};

class TMenu_geometrie : public TMenu {
 public:
  static constexpr std::int32_t vide = 1;
  static constexpr std::int32_t edition = 10;
  static constexpr std::int32_t maillage_libre = 11;
  static constexpr std::int32_t maillage_blocs = 12;
  static constexpr std::int32_t construction = 13;

  explicit TMenu_geometrie(TFenetre_dao* fenetre_);
  void Changer(std::int32_t nouvel_etat) override;
  void Actualiser() override;

 private:
  TFenetre_dao* fenetre;
  void Construire(std::int32_t s);
  void Menu_fichier_court();
  void Menu_aide(bool maillage);
  void Menu_edition();
  void Menu_maillage();
  void Menu_construction();
};

class TBitmaps_barre_horizontale_dao : public TFenetre_bitmaps {
 public:
  explicit TBitmaps_barre_horizontale_dao(TWindowsObject* p) : TFenetre_bitmaps(p, 16) {}
  void Dessiner_images() override;
};

class TBitmaps_barre_verticale_dao : public TFenetre_bitmaps {
 public:
  explicit TBitmaps_barre_verticale_dao(TWindowsObject* p) : TFenetre_bitmaps(p, 12) {}
  void Dessiner_images() override;
};

class TBarre_horizontale_dao : public TBarre_outils_kelm {
 public:
  explicit TBarre_horizontale_dao(TFenetre_dao* fenetre_);
  void Actualiser() override;
  // The buttons leave the element-count label and field their room, which
  // follow the last button.
  void Ajuster(std::int32_t largeur_max, std::int32_t hauteur_max, std::int32_t plafond = 0) override;
  // The element-count label, its box and the field's box beside the last
  // button; false before the bar is built.
  static std::string Texte_libelle();
  bool Places_champs(RECT& libelle, RECT& champ);

 private:
  TFenetre_dao* fenetre;
};

class TBarre_verticale_dao : public TBarre_outils_kelm {
 public:
  explicit TBarre_verticale_dao(TFenetre_dao* fenetre_);
  void Actualiser() override;

 private:
  TFenetre_dao* fenetre;
};

class TEdit_maillage_dao : public TEdit {
 public:
  TEdit_maillage_dao(TWindowsObject* parent_, std::uint16_t longueur, std::int32_t x, std::int32_t y, std::int32_t w,
                     std::int32_t h, std::intptr_t identifiant);
  void Lire_nombre();
  void Traiter_message(TMessage_fenetre& message) override;
};

class TMessages_dessin : public TStatusBar {
 public:
  explicit TMessages_dessin(TFenetre_dao* fenetre_);
  bool Apres_creation() override;
  void Effacer() override;
  // The texts of parts 0 to 4 as they were last written.
  std::string Partie(std::int32_t k) const { return k >= 0 && k <= 4 ? textes[k] : std::string(); }

 private:
  TFenetre_dao* fenetre;
  std::string textes[5];
  void Ecrire_partie(std::int32_t k, const std::string& t);
};

class TFenetre_dao : public TFenetre_iddao {
 public:
  TProprietaire_dao* Proprietaire = nullptr;  // not owned
  TEdit_maillage_dao* Edit_maillage = nullptr;
  TStatic* Libelle_maillage = nullptr;
  // Segments, arcs, points, straight lines, circles, fillets, line style.
  TFenetre_outils* Palettes[7] = {};
  TMenu_transformations_dao* Transformations = nullptr;
  TWindowsObject* Fenetre_surface = nullptr;
  TWindowsObject* Palette_blocs = nullptr;
  std::unique_ptr<TEtat_maillage> Etat;
  std::unique_ptr<TMaillage_frontiere> Frontiere;
  TWindowsObject* Fenetre_jacobien = nullptr;
  TMenu_geometrie* Menu = nullptr;  // owned by the window's menu slot
  TDessin_geometrie* Dessin_geometrie = nullptr;
  TAnalyse_dessin* Sonde = nullptr;

  TFenetre_dao(TWindowsObject* parent_, TProprietaire_dao* proprietaire_);
  ~TFenetre_dao() override;

  std::string Nom_de_classe() const override { return "kelm_vx_6.15_geometrie"; }
  bool Apres_creation() override;
  void Detruire_fenetre() override;
  bool Peut_fermer() override;
  void Masquer_enfants() override;
  std::string Texte_bulle(std::int32_t identifiant) const override;
  void A_propos() override;
  void Aide_contextuelle() override;
  void Executer_commande(TMessage_fenetre& message) override;
  void Actualiser_commandes() override;

  void Ouvrir_geo(const std::string& nom);
  void Vider_geometrie();
  void Afficher_titre_geometrie();
  bool Fermer_geometrie();
  // The save question of a modified geometry, which stays in the window:
  // false when the user called it off or the save asked for failed.
  bool Accepter_remplacement();
  void Nouvelle_geometrie();
  void Ouvrir();
  // False when nothing was written.
  bool Enregistrer();
  void Bibliotheque();
  void Importer(std::int32_t commande);
  void Retour_geometrie();
  void Configurer_dessin();
  void Afficher_limites();
  void Mesurer();
  void Cadrer_vue();
  void Decouper_vue();
  void Ouvrir_jacobien();
  void Editer_rapport();
  void Montrer_palette(std::int32_t k);
  // The text of the measure between two points, in the current units.
  static std::string Texte_mesure(double x1, double y1, double x2, double y2);

  // ------------------------------------------- meshing, hand-over, area
  // Bumped by every change of the document: the area window closes on it.
  std::int32_t Revision = 0;
  // The last free-meshing run's counts and time.
  std::shared_ptr<TResultat_Delaunay> Rapport_maillage;
  void Document_modifie() override;
  // False when the command is not one of these.
  bool Executer_maillage(std::int32_t commande);
  void Preparer_maillage_libre();
  void Mode_frontiere();
  bool Parametres_maillage();
  void Coefficient_points();
  void Mailler(std::int32_t commande);
  void Statistiques_maillage();
  void Preparer_maillage_blocs();
  // Command 465: the palette again, once the blocks are prepared.
  void Montrer_palette_blocs();
  void Divisions_limites();
  void Mailler_par_blocs(std::int32_t type);
  // 660, 211 or 207: the transfer file written, then the request.
  void Vers_module(std::int32_t requete);
  void Ouvrir_surface();
};
