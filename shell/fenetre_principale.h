#pragma once
// The base of every main window and secondary frame: the layout of its
// drawing window, status bar and toolbars, the document's name and modified
// flag, boxes and file dialogs, point and rectangle picks with the view
// commands, the header of every model file and the table of the commands all
// programs share. Program windows derive from it and create its children.

#include "foundation/fenetres.h"
#include "foundation/ligne_fichier_texte.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class TFenetre_dessin;
class TFenetre_messages;
class TStatusBar;
class TToolBar;
class TFenetre_principale;

// Keeps the owner's toolbars up to date.
class TBarres_outils : public Classkelm {
 public:
  TFenetre_principale* proprietaire = nullptr;  // not owned

  explicit TBarres_outils(TFenetre_principale* proprietaire_) : proprietaire(proprietaire_) {}
  void Actualiser();
};

class TFenetre_principale : public TWindow {
 public:
  std::int32_t Hauteur_par_defaut = 0;
  std::int32_t Largeur_par_defaut = 0;
  // The children, windows of the application's list; not owned.
  TFenetre_dessin* Dessin = nullptr;
  TStatusBar* Barre_d_etat = nullptr;
  std::unique_ptr<TBarres_outils> Porte_barres;
  TToolBar* Barre_haut = nullptr;
  TToolBar* Barre_gauche = nullptr;
  TToolBar* Barre_resultats = nullptr;
  TFenetre_messages* Volet_messages = nullptr;
  std::string Nom_fichier;  // at most 255 characters
  std::string Invite;  // at most 100 characters
  bool Volet_ouvert = false;
  bool Vues_permises = false;
  bool Modifie = false;
  // A window an owner opens beside its drawing when it is first shown.
  bool Ouvrir_pres_du_proprietaire = false;

  TFenetre_principale(TWindowsObject* parent_, const std::string& titre_, std::int32_t largeur_, std::int32_t hauteur_);
  ~TFenetre_principale() override;

  std::string Nom_de_classe() const override { return "kelm_vx_6.15_cadre_de_travail"; }
  void Remplir_classe(WNDCLASSA& classe) override;
  HICON Icone() const override;
  bool Apres_creation() override;
  bool Peut_fermer() override;
  void Masquer_enfants() override;
  void Traiter_message(TMessage_fenetre& message) override;
  void Dimensionnement(TMessage_fenetre& message) override;

  virtual void Zoom_fenetre();
  virtual void Vue_initiale();
  virtual void Document_modifie();
  virtual void Actualiser_commandes();
  virtual void A_propos() {}
  virtual void Aide_contextuelle() {}
  virtual void Executer_commande(TMessage_fenetre& message);
  // A file that a second start of the program handed over, one of the
  // program's own kinds (Extensions_du_programme): its opening as File > Open
  // does, the question about unsaved changes first (nom without its
  // extension, which is given as that list writes it).
  virtual void Ouvrir_transmis(const std::string& nom, const std::string& extension) {}

  // Layout and display.
  void Disposer_fenetres();
  void Afficher_titre(const std::string& texte);
  std::int32_t Etat_menu() const;
  void Ecrire_message(const std::string& texte);
  void Choisir_mode(std::int32_t mode);
  void Redessiner_tout();
  // Hides the window and closes its message pane when it is open.
  void Cacher_fenetre();
  void Marquer_enregistre() { Modifie = false; }
  bool Est_modifie() const { return Modifie; }

  // Boxes and dialogs, owned by this window.
  void Avertir(const std::string& texte);
  int Demander_enregistrement();
  int Demander_confirmation(const std::string& texte);
  void Dialogue_ouvrir(const std::string& extension, std::string& nom);
  void Dialogue_enregistrer_sous(const std::string& nom, const std::string& extension, std::string& resultat);
  void Ouvrir_dans_editeur(const std::string& nom);
  bool Ouvrir_fenetre(TWindowsObject* fenetre);
  // The message pane, made and opened once; true when it is open.
  bool Ouvrir_fenetre_messages();

  // Pointing and view.
  double Tolerance_pointage() const;
  double Tolerance_alignement() const;
  void Aligner_coordonnees(double& x, double& y, double x_ref, double y_ref) const;
  bool Pointer(double& x, double& y);
  void Pointer_rectangle(double& x1, double& y1, double& x2, double& y2);
  void Centrer_vue();
  void Zoomer(double facteur);
  void Zoom_avant();
  void Zoom_arriere();

  // The header of the model files. The written file replaces its target
  // only when the caller's Fermer succeeds; only then are the name, the
  // modified flag and the old result files brought up to date.
  bool Ecrire_entete_fichier(const std::string& nom, const std::string& extension, TFichier_texte& fichier);
  // The version read (0: refused, nothing left open) and its rounded byte.
  double Lire_entete_fichier(TFichier_texte& fichier, const std::string& nom, const std::string& extension,
                             std::uint8_t& octet_version);

  // The common commands.
  void Configurer_ecran();
  // The installation settings of the plane and beam programs are these.
  void Configurer_installation() { Configurer_ecran(); }
  void Choisir_unites();
  void Informations_systeme();
  void Ouvrir_page_locale();
  void Ouvrir_site_internet();
  void Aide_elasticite();
  void Imprimer_dessin();
  void Exporter_traceur(std::int32_t genre);
  void Exporter_hpgl() { Exporter_traceur(150); }
  void Exporter_hpgl2() { Exporter_traceur(151); }
  void Exporter_postscript();
  void Exporter_wmf();
  void Exporter_emf(bool vers_temporaire);
  void Afficher_emf();
  void Configurer_affichage();
  void Choisir_mode_commande(std::int32_t commande);

 protected:
  // The drawing window's journal of the current view into temporary file 2;
  // false (after saying why) when it could not be written.
  bool Ecrire_journal(bool niveaux_de_gris);

 private:
  std::string fichier_transmis;
  std::string extension_transmise;
  void Recevoir_fichier(TMessage_fenetre& message);
};

// The mode number of a mode command, 0 for any other number.
std::int32_t Mode_de_commande(std::int32_t commande);

// The author, the institution, the department and a contact address, from
// the installation's settings.
std::array<std::string, 4> Auteurs();
// The maker's web page.
std::string Adresse_site_internet();

void Afficher_a_propos(TWindowsObject* fenetre, const std::string& titre);
void Appeler_aide(TWindowsObject* fenetre, const std::string& fichier_aide, UINT commande, ULONG_PTR donnee);
void Ouvrir_document(TWindowsObject* fenetre, const std::string& chemin);
