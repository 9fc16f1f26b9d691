// The plate window: its children, the model document with its file and
// mesh hand-over, the load cases, the runs and the command table.

#include "plane/app/fenetre_plaque.h"

#include "foundation/application.h"
#include "foundation/boite_de_dialogue.h"
#include "foundation/dialogues_parametres.h"
#include "foundation/textes.h"
#include "foundation/unites.h"
#include "foundation/utilitaires.h"
#include "model/combinaisons.h"
#include "model/liaisons.h"
#include "model/parametres_analyse_modale.h"
#include "model/symetries.h"
#include "numerics/fenetre_calcul.h"
#include "plane/app/dessin_plaque.h"
#include "plane/app/fichier_pla.h"
#include "plane/engine/charges_plaque.h"
#include "plane/engine/flexion_plaques.h"
#include "plane/engine/liaisons_plaque.h"
#include "plane/engine/palettes_plaque.h"
#include "plane/engine/resultats_nodaux.h"
#include "plane/engine/structure_plane.h"
#include "plane/modeller/maillage_transfert.h"

#include <cstdio>

// ---------------------------------------------------------------- menu

TMenu_plaque::TMenu_plaque(TFenetre_plaque* fenetre_) : TMenu_elements_finis(fenetre_), plaque(fenetre_) {}

void TMenu_plaque::Menu_modele_plaque()
{
  Menu_fichier(false, false);
  HMENU vue = CreatePopupMenu();
  Menu_affichage(vue);
  for (auto [c, n] : {std::pair{188, 342}, {189, 357}, {192, 437}}) Ajouter_message(vue, c, n);
  Ajouter_sous_menu(handle, vue, 420);
  modele_cas = CreatePopupMenu();
  HMENU reperes = CreatePopupMenu();
  Ajouter_message(reperes, 442, 331);
  Ajouter_message(reperes, 443, 332);
  Ajouter_sous_menu(modele_cas, reperes, 1344);
  for (auto [c, n] : {std::pair{395, 1627}, {220, 357}, {490, 342}, {500, 447}}) Ajouter_message(modele_cas, c, n);
  Ajouter_sous_menu(handle, modele_cas, 438);
  HMENU calcul = CreatePopupMenu();
  Ajouter_message(calcul, 216, 449);
  Ajouter_message(calcul, 217, 450);
  Ajouter_separateur(calcul);
  Ajouter_message(calcul, 125, 75);
  Ajouter_sous_menu(handle, calcul, 448);
  Ajouter_message(handle, 214, 451);
  Ajouter_message(handle, 109, 214);
  Menu_aide();
}

void TMenu_plaque::Changer(std::int32_t nouvel_etat)
{
  if (nouvel_etat == etat) return;
  TMenu::Changer(nouvel_etat);
  modele_cas = nullptr;
  plaque->handle_menu = handle;
  plaque->Masquer_enfants();
  TStructure_plane& s = *plaque->Structure;
  s.Resultats_nodaux->Fermer();
  switch (nouvel_etat) {
    case sans_modele: Menu_initial(); break;
    case modele:
      Menu_modele_plaque();
      if (s.Nombre_de_cas > 1) plaque->Cas->Charger_cas(1);
      Completer();
      if (plaque->Dessin != nullptr) plaque->Dessin->Mode = 1;
      if (plaque->Kirchhoff) CheckMenuItem(handle, 395, MF_BYCOMMAND | MF_CHECKED);
      break;
    case resultats_statiques:
    case resultats_modaux:
      if (nouvel_etat == resultats_statiques)
        Menu_resultats_statiques();
      else
        Menu_resultats_modaux();
      if (s.Resultats->nombre > 1) InsertMenuA(handle, 2, MF_BYPOSITION | MF_STRING, 225, Texte(361).c_str());
      for (std::int32_t c : {128, 332, 506, 384}) DeleteMenu(handle, static_cast<UINT>(c), MF_BYCOMMAND);
      if (!s.Parametres_modaux->Energie) {
        Griser(393);
        Griser(394);
      }
      break;
    default: break;
  }
  Attacher();
  plaque->Actualiser_commandes();
}

void TMenu_plaque::Actualiser()
{
  const TStructure_plane& s = *plaque->Structure;
  Activer(216, s.Nombre_de_cas > 0 || plaque->Liaisons->Nombre_deplacements_imposes() > 0);
  Activer(214, plaque->Resultats_presents());
}

// ---------------------------------------------------------------- window

TFenetre_plaque::TFenetre_plaque(TWindowsObject* parent)
    : TFenetre_structure_plane(parent, Message_numero(672)), Parent(parent)
{
  style &= ~WS_VISIBLE;
  Dessin = new TDessin_plaque(this);
  Barre_d_etat = new TMessages_plaque(this);
  Barre_gauche = new TBarre_verticale_plaque(this);
  Barre_haut = new TBarre_horizontale_plaque(this);
  Menu = new TMenu_plaque(this);
  Attacher_menu(std::unique_ptr<Classkelm>(Menu), Menu->handle);
  Liaisons = std::make_unique<TLiaisons_plaque>(Structure.get());
  Palette_des_liaisons = new TMenu_liaisons_plaque(this, Liaisons.get());
  Cas = std::make_unique<TCas_de_charges_plaque>();
  Cas->numero = 1;
  Palette_des_charges = new TMenu_charges_plaque(this, Cas.get());
  genre = genre_module;
}

TFenetre_plaque::~TFenetre_plaque() = default;

TModele_pla TFenetre_plaque::Modele() { return TModele_pla{*Structure, *Liaisons, *Cas, Kirchhoff}; }

bool TFenetre_plaque::Apres_creation()
{
  const bool ok = TFenetre_structure_plane::Apres_creation();
  Palette_des_liaisons->Creer_fenetre();
  Palette_des_charges->Creer_fenetre();
  Montrer_et_activer();
  Actualiser_titre();
  Actualiser_commandes();
  return ok;
}

void TFenetre_plaque::Detruire_fenetre()
{
  // The palettes go while their windows are still there.
  for (TWindowsObject* p : std::initializer_list<TWindowsObject*>{Palette_des_liaisons, Palette_des_charges})
    if (p != nullptr && p->handle != nullptr && IsWindow(p->handle)) p->Detruire_fenetre();
  TFenetre_structure_plane::Detruire_fenetre();
}

bool TFenetre_plaque::Peut_fermer() { return TFenetre_principale::Peut_fermer() && Fermer_modele(); }

void TFenetre_plaque::Masquer_enfants()
{
  TFenetre_structure_plane::Masquer_enfants();
  if (auto* d = dynamic_cast<TDessin_plaque*>(Dessin); d != nullptr && d->Sonde != nullptr) d->Sonde->Cacher();
  if (Application_courante == nullptr) return;
  for (std::uint8_t g : {std::uint8_t(7), std::uint8_t(6)})
    if (TWindowsObject* f = Application_courante->Fenetre_de_type(g)) f->Fermer();
}

std::string TFenetre_plaque::Texte_bulle(std::int32_t identifiant) const
{
  std::int32_t n = 0;
  switch (identifiant) {
    case 143: n = 413; break;
    case 145: n = 410; break;
    case 147: n = 414; break;
    case 148: n = 416; break;
    case 216: n = 449; break;
    case 217: n = 450; break;
    case 219: n = 374; break;
    case 220: n = 357; break;
    case 490: n = 342; break;
    case 500: n = 1588; break;
    default: return TFenetre_structure_plane::Texte_bulle(identifiant);
  }
  return Couper(Message_numero(n), 80);
}

void TFenetre_plaque::A_propos() { Afficher_a_propos(this, Message_numero(663)); }

void TFenetre_plaque::Basculer_coche_menu()
{
  if (Cas->numero >= 1 && Cas->numero <= 20) ::Basculer_coche_menu(handle_menu, static_cast<UINT>(240 + Cas->numero));
}

// ---------------------------------------------------------------- file

bool TFenetre_plaque::Ecrire_pla(const std::string& nom)
{
  Compacter_cas();
  TFichier_texte f;
  if (!Ecrire_entete_fichier(nom, ".pla", f)) return false;
  TModele_pla m = Modele();
  Ecrire_blocs_pla(f, m, Heure_texte());
  // A failed close has said why; the old file and its results are kept.
  if (!f.Fermer()) return false;
  Actualiser_titre();
  Actualiser_commandes();
  return true;
}

void TFenetre_plaque::Lire_pla(const std::string& nom)
{
  TFichier_texte f;
  std::uint8_t version = 0;
  const double version_lue = Lire_entete_fichier(f, nom, ".PLA", version);
  if (version_lue == 0) {
    if (!nom.empty()) Avertir(Substituer(Message_numero(239), nom + ".pla"));
    return;
  }
  TModele_pla m = Modele();
  std::vector<std::string> rejets;
  const bool plaque = Lire_blocs_pla(f, version_lue, m, rejets);
  f.Fermer();
  for (const std::string& r : rejets) Avertir(r);
  if (!plaque) {
    // A mesh the plate elements cannot take is not kept.
    Nouveau_modele();
    return;
  }
  if (Unites != nullptr && !Unites->Fichier_en_SI) Structure->Resultats_en_SI = false;
  Structure->Rattacher_symetries(version);
  Terminer_lecture();
}

void TFenetre_plaque::Importer_maillage(const std::string& nom)
{
  Nouveau_modele();
  TStructure_plane& s = *Structure;
  std::string nom_modele;
  std::vector<TPoint_transfert> points;
  const bool lu = Lire_maillage_transfert(nom, s, nom_modele, points);
  Effacer_fichier(nom);
  if (!lu) {
    Avertir(Substituer(Message_numero(239), nom));
    Nouveau_modele();
    return;
  }
  // A file can hold any element, whatever the geometry window sends.
  if (const std::string refus = Refus_elements_plaque(s); !refus.empty()) {
    Avertir(refus);
    Nouveau_modele();
    return;
  }
  Nom_fichier = Couper(nom_modele, 255);
  for (const TPoint_transfert& p : points) s.Points_a_mailler->Ajouter(new TPoint_a_mailler(p.x, p.y));
  Terminer_lecture();
  if (s.elements->nombre > 0) Document_modifie();
}

// ---------------------------------------------------------------- document

bool TFenetre_plaque::Fermer_modele()
{
  Masquer_enfants();
  if (Structure->noeuds->nombre == 0) return true;
  if (Est_modifie()) {
    const int r = Demander_enregistrement();
    if (r == IDCANCEL) return false;
    if (r == IDYES) {
      Enregistrer_sous();
    } else {
      // A scratch copy in the work folder; the window keeps its own name.
      const std::string nom = Nom_fichier;
      Ecrire_pla(std::string());
      Nom_fichier = nom;
    }
  }
  Structure->Effacer();
  Choisir_mode(1);
  Redessiner_tout();
  return true;
}

void TFenetre_plaque::Nouveau_modele()
{
  Structure->Effacer();
  Liaisons->Vider();
  Cas->Vider();
  Cas->numero = 1;
  Kirchhoff = false;
  Numero_resultat = 0;
  Menu->Changer(TMenu_elements_finis::sans_modele);
  Marquer_enregistre();
  Nom_fichier.clear();
  Actualiser_titre();
}

void TFenetre_plaque::Actualiser_titre()
{
  if (handle) Afficher_titre(Couper(Message_numero(672), 50));
}

void TFenetre_plaque::Ouvrir()
{
  if (!Fermer_modele()) return;
  Nouveau_modele();
  std::string choisi;
  Dialogue_ouvrir("PLA", choisi);
  if (!choisi.empty()) Lire_pla(Nom_sans_extension(choisi));
}

bool TFenetre_plaque::Enregistrer_sous()
{
  std::string choisi;
  Dialogue_enregistrer_sous(Nom_fichier, "pla", choisi);
  if (choisi.empty()) return false;
  return Ecrire_pla(Nom_sans_extension(choisi));
}

void TFenetre_plaque::Terminer_lecture()
{
  TStructure_plane& s = *Structure;
  s.Type_de_probleme = 4;
  if (Dessin != nullptr) {
    Dessin->Echelle_initiale();
    Dessin->Changer_mode(1);
  }
  Redessiner_tout();
  s.Renumeroter();
  s.contours->Construire();
  Menu->Changer(TMenu_elements_finis::modele);
  Actualiser_titre();
  Actualiser_commandes();
  Redessiner_tout();
}

void TFenetre_plaque::Compacter_cas()
{
  Masquer_enfants();
  TModele_pla m = Modele();
  Compacter_cas_plaque(m);
  Menu->Completer();
  if (handle) DrawMenuBar(handle);
}

// ---------------------------------------------------------------- load cases

void TFenetre_plaque::Choisir_cas(std::int32_t k)
{
  if (k < 1 || k > Structure->Nombre_de_cas) return;
  if (Cas->numero >= 1 && Cas->numero <= Structure->Nombre_de_cas) Cas->Ranger_cas();
  Cas->Charger_cas(k);
  Choisir_mode(12);
  if (Dessin != nullptr) Dessin->Mettre_a_jour();
  Masquer_enfants();
  Palette_des_charges->Afficher_cas();
  Palette_des_charges->Montrer_et_activer();
  Menu->Completer();
  if (handle) DrawMenuBar(handle);
}

void TFenetre_plaque::Nouveau_cas()
{
  TStructure_plane& s = *Structure;
  if (s.Nombre_de_cas >= 20) return;
  if (Cas->numero >= 1 && Cas->numero <= s.Nombre_de_cas) Cas->Ranger_cas();
  const std::int32_t n = ++s.Nombre_de_cas;
  Cas->Vider();
  Cas->numero = n;
  Cas->Ranger_cas();
  Choisir_cas(n);
  Document_modifie();
}

void TFenetre_plaque::Commande_charges()
{
  if (Etat_menu() != TMenu_elements_finis::modele) return;
  if (Structure->Nombre_de_cas == 0)
    Nouveau_cas();
  else if (Cas->numero != 0)
    Choisir_cas(Cas->numero);
}

void TFenetre_plaque::Palette_liaisons()
{
  Choisir_mode(8);
  Masquer_enfants();
  Palette_des_liaisons->Montrer_et_activer();
}

void TFenetre_plaque::Basculer_kirchhoff()
{
  Kirchhoff = !Kirchhoff;
  if (handle_menu) ::Basculer_coche_menu(handle_menu, 395);
  Document_modifie();
}

void TFenetre_plaque::Limites()
{
  auto* boite = new TBoite_de_dialogue_information(Message_numero(456));
  const std::int32_t limites[][2] = {{7000, 792}, {20, 632}, {20, 646}, {2000, 905},
                                     {20, 904},   {20, 906}, {50, 836}};
  std::int32_t ligne = 0;
  for (const auto& l : limites) {
    char nombre[16];
    std::snprintf(nombre, sizeof nombre, "%4d", l[0]);
    boite->Ajouter_texte(++ligne, 1, nombre, 2);
    boite->Ajouter_texte(ligne, 10, Couper(Message_numero(l[1]), 50));
  }
  auto* dialogue = new TDialogue_information(this, boite);
  dialogue->Executer();
  dialogue->Liberer();
}

void TFenetre_plaque::Retour_modele() { Menu->Changer(TMenu_elements_finis::modele); }

// ---------------------------------------------------------------- runs

namespace {

// The calculation window of a run, or nullptr once message 241 is shown.
TFenetre_calcul* Fenetre_de_calcul(TFenetre_plaque& f)
{
  auto* w = new TFenetre_calcul(&f, f.Nom_fichier);
  if (Application_courante == nullptr || Application_courante->Creer_fenetre(w) == nullptr) {
    f.Avertir(Message_numero(241));
    return nullptr;
  }
  return w;
}

}  // namespace

bool TFenetre_plaque::Preparer_calcul(std::int32_t commande)
{
  Masquer_enfants();
  if (!Structure->Epaisseurs_valides()) {
    Avertir(Message_numero(262));
    return false;
  }
  // Writing the model would erase the results of the other run.
  if (!Nom_fichier.empty() && !Est_modifie()) {
    if (commande == 216 && Fichier_existe(Nom_resultat(".pd"))) return true;
    if (commande == 217 && (Fichier_existe(Nom_resultat(".p1")) || Fichier_existe(Nom_resultat(".p0"))))
      return true;
  }
  Compacter_cas();
  std::string choisi;
  Dialogue_enregistrer_sous(Nom_fichier, "PLA", choisi);
  if (choisi.empty()) return false;
  return Ecrire_pla(Nom_sans_extension(choisi));
}

void TFenetre_plaque::Calculer()
{
  if (!Preparer_calcul(216) || Nom_fichier.empty()) {
    Actualiser_commandes();
    return;
  }
  TStructure_plane& s = *Structure;
  // The driver reads every case from its scratch file.
  if (Cas->numero >= 1 && Cas->numero <= s.Nombre_de_cas) Cas->Ranger_cas();
  s.Etudes->Initialiser(Liaisons->Nombre_deplacements_imposes() > 0);
  if (TFenetre_calcul* w = Fenetre_de_calcul(*this)) {
    if (w->Demarrer("p", true)) {
      TFlexion_des_plaques calcul(*w, s, Liaisons.get());
      calcul.Kirchhoff = Kirchhoff;
      calcul.Calcul_statique(Nom_fichier);
    }
    w->Liberer();
  }
  Actualiser_commandes();
}

bool TFenetre_plaque::Parametres_modaux()
{
  // The shared dialog shows and stores the solver's choice (1 subspace, 2
  // inverse iteration) in the kind field: the kind must stay vibration
  // modes, or the file would write another block and lose the modes.
  TParametres_analyse_modale& p = *Structure->Parametres_modaux;
  const std::int32_t nature = p.Nature;
  p.Nature = p.Methode == 2 ? 2 : 1;
  const bool ok = Parametres_modes_propres();
  p.Methode = p.Nature == 2 ? 2 : 1;
  p.Nature = nature;
  return ok;
}

void TFenetre_plaque::Calculer_modes()
{
  if (!Parametres_modaux() || Structure->Parametres_modaux->Nombre == 0) {
    Actualiser_commandes();
    return;
  }
  if (Preparer_calcul(217) && !Nom_fichier.empty()) {
    if (TFenetre_calcul* w = Fenetre_de_calcul(*this)) {
      if (w->Demarrer("p", true)) {
        const TParametres_analyse_modale& p = *Structure->Parametres_modaux;
        // A plate's modes are vibration modes: frequencies.
        const TParametres_valeurs_propres parametres{15, p.Nombre, p.Precision, p.Decalage};
        TFlexion_des_plaques calcul(*w, *Structure, Liaisons.get());
        calcul.Kirchhoff = Kirchhoff;
        calcul.Calcul_modal(Nom_fichier, parametres, p.Methode);
      }
      w->Liberer();
    }
  }
  Actualiser_commandes();
}

// ---------------------------------------------------------------- commands

void TFenetre_plaque::Executer_commande(TMessage_fenetre& m)
{
  const std::int32_t c = Numero_commande(m);
  if (c >= 241 && c <= 260) {
    Choisir_cas(c - 240);
    Actualiser_commandes();
    return;
  }
  switch (c) {
    case 101: A_propos(); break;
    case 106: Limites(); break;
    case 110: Informations_systeme(); break;
    case 114: Compacter_cas(); break;
    case 142: Fermer(); return;
    case 143: Enregistrer_sous(); break;
    case 145: Ouvrir(); break;
    case 147: Editions(); break;
    case 190: Choisir_mode(8); break;
    case 192: Choisir_mode(13); break;
    case 212: Retour_modele(); break;
    case 214: Resultats(); break;
    case 215: Parametres_modaux(); break;
    case 216: Calculer(); break;
    case 217: Calculer_modes(); break;
    case 219: Commande_charges(); break;
    case 223: Combinaisons(); break;
    case 225: Choisir_resultat(); break;
    case 227: Nouveau_cas(); break;
    case 395: Basculer_kirchhoff(); break;
    case 490: Palette_materiaux(); break;
    case 500: Palette_liaisons(); break;
    case 693: Voir_pam(); break;
    default: TFenetre_structure_plane::Executer_commande(m); return;
  }
  if (handle) Actualiser_commandes();
}
