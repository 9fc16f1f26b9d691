// The elasticity window: its children, the model document with its file
// and mesh hand-over, the load cases and the command table.

#include "plane/app/fenetre_elasticite.h"

#include "foundation/application.h"
#include "foundation/boite_de_dialogue.h"
#include "foundation/dialogue_standard.h"
#include "foundation/dialogues_parametres.h"
#include "foundation/installation.h"
#include "foundation/textes.h"
#include "foundation/unites.h"
#include "foundation/utilitaires.h"
#include "model/combinaisons.h"
#include "model/dialogue_combinaisons.h"
#include "model/symetries.h"
#include "plane/app/dessin_elasticite.h"
#include "plane/app/fichier_cal.h"
#include "plane/app/menu_elasticite.h"
#include "plane/app/probleme_elements_finis.h"
#include "plane/engine/cas_de_charges.h"
#include "plane/engine/charges_thermiques.h"
#include "plane/engine/fichier_thermique.h"
#include "plane/engine/menu_thermique.h"
#include "plane/engine/palettes_elasticite.h"
#include "plane/engine/liaisons_elasticite.h"
#include "plane/engine/resultats_nodaux.h"
#include "plane/engine/structure_plane.h"
#include "plane/modeller/maillage_transfert.h"

#include <cmath>
#include <cstdio>

TFenetre_elasticite::TFenetre_elasticite(TWindowsObject* parent)
    : TFenetre_structure_plane(parent, Message_numero(663)), Parent(parent)
{
  style &= ~WS_VISIBLE;
  Dessin = new TDessin_elasticite(this);
  Barre_d_etat = new TMessages_elasticite(this);
  Barre_gauche = new TBarre_verticale_elasticite(this);
  Barre_haut = new TBarre_horizontale_elasticite(this);
  Menu = new TMenu_elasticite(this);
  Attacher_menu(std::unique_ptr<Classkelm>(Menu), Menu->handle);
  Liaisons = std::make_unique<TLiaisons_elasticite>(Structure.get());
  Cas = std::make_unique<TCas_de_charges_elasticite>();
  Cas->structure = Structure.get();
  Cas->numero = 1;
  Charges_thermiques = std::make_unique<TCharges_thermiques>(TCharges_thermiques::permanente);
  Charges_transitoires = std::make_unique<TCharges_thermiques>(TCharges_thermiques::transitoire);
  Temperatures_transitoires = std::make_unique<TFichier_thermique>();
  Palette_des_liaisons = new TMenu_liaisons_elasticite(this, Liaisons.get());
  Palette_des_charges = new TMenu_charges_elasticite(this, Cas.get());
  Palette_des_charges_thermiques = new TMenu_thermique(this, Charges_thermiques.get());
  Palette_des_charges_transitoires = new TMenu_thermique(this, Charges_transitoires.get());
  genre = genre_module;
}

TFenetre_elasticite::~TFenetre_elasticite() = default;

TModele_cal TFenetre_elasticite::Modele()
{
  return TModele_cal{*Structure, *Liaisons, *Cas, Charges_thermiques.get(), Charges_transitoires.get()};
}

bool TFenetre_elasticite::Avec_charges_thermiques() const { return Charges_thermiques->nombre > 0; }
bool TFenetre_elasticite::Transitoire() const { return Charges_transitoires->nombre > 0; }

std::string TFenetre_elasticite::Nom_resultat(const std::string& extension) const
{
  return Nom_fichier + extension;
}

bool TFenetre_elasticite::Apres_creation()
{
  const bool ok = TFenetre_structure_plane::Apres_creation();
  for (TWindowsObject* p : std::initializer_list<TWindowsObject*>{Palette_des_liaisons, Palette_des_charges,
                                                                  Palette_des_charges_thermiques,
                                                                  Palette_des_charges_transitoires})
    p->Creer_fenetre();
  Montrer_et_activer();
  Actualiser_titre();
  Actualiser_commandes();
  return ok;
}

void TFenetre_elasticite::Detruire_fenetre()
{
  // The palettes go while their windows are still there.
  for (TWindowsObject* p : std::initializer_list<TWindowsObject*>{Palette_des_liaisons, Palette_des_charges,
                                                                  Palette_des_charges_thermiques,
                                                                  Palette_des_charges_transitoires})
    if (p != nullptr && p->handle != nullptr && IsWindow(p->handle)) p->Detruire_fenetre();
  TFenetre_structure_plane::Detruire_fenetre();
}

bool TFenetre_elasticite::Peut_fermer()
{
  return TFenetre_principale::Peut_fermer() && Fermer_modele();
}

void TFenetre_elasticite::Masquer_enfants()
{
  TFenetre_structure_plane::Masquer_enfants();
  if (auto* d = dynamic_cast<TDessin_elasticite*>(Dessin); d != nullptr && d->Sonde != nullptr)
    d->Sonde->Cacher();
  if (Application_courante == nullptr) return;
  for (std::uint8_t g : {std::uint8_t(7), std::uint8_t(6), std::uint8_t(11)})
    if (TWindowsObject* f = Application_courante->Fenetre_de_type(g)) f->Fermer();
}

std::string TFenetre_elasticite::Texte_bulle(std::int32_t identifiant) const
{
  std::int32_t n = 0;
  switch (identifiant) {
    case 143: n = 413; break;
    case 145: n = 410; break;
    case 147: n = 414; break;
    case 148: n = 416; break;
    case 206: n = 343; break;
    case 216: n = 449; break;
    case 217: n = 450; break;
    case 219: n = 374; break;
    case 220: n = 357; break;
    case 228: n = 799; break;
    case 490: n = 342; break;
    case 500: n = 447; break;
    case 667: n = 1376; break;
    case 672: n = 379; break;
    default: return TFenetre_structure_plane::Texte_bulle(identifiant);
  }
  return Couper(Message_numero(n), 80);
}

void TFenetre_elasticite::A_propos() { Afficher_a_propos(this, Message_numero(663)); }

void TFenetre_elasticite::Basculer_coche_menu()
{
  if (Cas->numero >= 1 && Cas->numero <= 20) ::Basculer_coche_menu(handle_menu, static_cast<UINT>(240 + Cas->numero));
}

// ---------------------------------------------------------------- file

bool TFenetre_elasticite::Ecrire_cal(const std::string& nom)
{
  TFichier_texte f;
  if (!Ecrire_entete_fichier(nom, ".cal", f)) return false;
  Compacter_cas();
  TModele_cal m = Modele();
  Ecrire_blocs_cal(f, m, Heure_texte());
  // A failed close has said why; the old file and its results are kept.
  if (!f.Fermer()) return false;
  Actualiser_titre();
  Actualiser_commandes();
  return true;
}

void TFenetre_elasticite::Lire_cal(const std::string& nom)
{
  TFichier_texte f;
  std::uint8_t version = 0;
  const double version_lue = Lire_entete_fichier(f, nom, ".CAL", version);
  if (version_lue == 0) {
    if (!nom.empty()) Avertir(Substituer(Message_numero(239), nom + ".cal"));
    return;
  }
  TModele_cal m = Modele();
  std::vector<std::string> rejets;
  Lire_blocs_cal(f, version_lue, m, rejets);
  f.Fermer();
  if (Unites != nullptr && !Unites->Fichier_en_SI) Structure->Resultats_en_SI = false;
  Structure->Rattacher_symetries(version);
  for (const std::string& r : rejets) Avertir(r);
  Terminer_lecture();
}

void TFenetre_elasticite::Importer_maillage(std::int32_t requete, const std::string& nom)
{
  Nouveau_modele();
  TStructure_plane& s = *Structure;
  std::string nom_modele;
  std::vector<TPoint_transfert> points;
  // The zone limits follow the nodes they name: the reader takes two passes.
  const bool lu = Lire_maillage_transfert(nom, s, nom_modele, points);
  Effacer_fichier(nom);
  if (!lu) {
    Avertir(Substituer(Message_numero(239), nom));
    Nouveau_modele();
    return;
  }
  Nom_fichier = Couper(nom_modele, 255);
  for (const TPoint_transfert& p : points) s.Points_a_mailler->Ajouter(new TPoint_a_mailler(p.x, p.y));
  if (requete == 211) s.Type_de_probleme = 11;
  Terminer_lecture();
  if (s.elements->nombre > 0) Document_modifie();
}

// ---------------------------------------------------------------- document

bool TFenetre_elasticite::Fermer_modele()
{
  Masquer_enfants();
  if (Structure->noeuds->nombre == 0) return true;
  if (Est_modifie()) {
    const int r = Demander_enregistrement();
    if (r == IDCANCEL) return false;
    if (r == IDYES)
      Enregistrer_sous();
    else
      // A scratch copy in the work folder; the window keeps its own name.
      Ecrire_cal(std::string());
  }
  Structure->Effacer();
  Choisir_mode(1);
  Redessiner_tout();
  return true;
}

void TFenetre_elasticite::Nouveau_modele()
{
  Structure->Effacer();
  Liaisons->Vider();
  Cas->Vider();
  Cas->numero = 1;
  Charges_thermiques->Vider();
  Charges_transitoires->Vider();
  // The temperatures of an older model must not serve a thermal case.
  Effacer_fichier(Nom_fichier_temporaire(26));
  Numero_resultat = 0;
  Menu->Changer(TMenu_elements_finis::sans_modele);
  Marquer_enregistre();
  Nom_fichier.clear();
  Actualiser_titre();
}

void TFenetre_elasticite::Actualiser_titre()
{
  std::int32_t n = 663;
  switch (Structure->Type_de_probleme) {
    case 1: n = 669; break;
    case 2: n = 670; break;
    case 3: n = 671; break;
    case 5: n = 674; break;
    case 6: n = 675; break;
    case 11: n = 676; break;
    default: break;
  }
  if (handle) Afficher_titre(Couper(Message_numero(n), 50));
}

void TFenetre_elasticite::Ouvrir()
{
  if (!Fermer_modele()) return;
  Nouveau_modele();
  std::string choisi;
  Dialogue_ouvrir("CAL", choisi);
  if (!choisi.empty()) Lire_cal(Nom_sans_extension(choisi));
}

bool TFenetre_elasticite::Enregistrer_sous()
{
  std::string choisi;
  Dialogue_enregistrer_sous(Nom_fichier, "cal", choisi);
  if (choisi.empty()) return false;
  return Ecrire_cal(Nom_sans_extension(choisi));
}

void TFenetre_elasticite::Choisir_probleme()
{
  auto* d = new TProbleme_elements_finis(this, Structure.get());
  d->Executer();
  d->Liberer();
}

void TFenetre_elasticite::Terminer_lecture()
{
  TStructure_plane& s = *Structure;
  if (Dessin != nullptr) {
    Dessin->Echelle_initiale();
    Dessin->Changer_mode(1);
  }
  Redessiner_tout();
  s.Renumeroter();
  s.contours->Construire();
  if (s.Type_de_probleme == 0) Choisir_probleme();
  Actualiser_titre();
  Menu->Changer(TMenu_elements_finis::modele);
  Palette_des_liaisons->Activer_boutons();
  Palette_des_charges->Activer_boutons();
  Actualiser_commandes();
  Redessiner_tout();
}

void TFenetre_elasticite::Compacter_cas()
{
  Masquer_enfants();
  TModele_cal m = Modele();
  ::Compacter_cas(m);
  Menu->Completer();
  DrawMenuBar(handle);
}

// ---------------------------------------------------------------- load cases

void TFenetre_elasticite::Choisir_cas(std::int32_t k)
{
  if (k < 1 || k > Structure->Nombre_de_cas) return;
  if (Cas->numero >= 1 && Cas->numero <= Structure->Nombre_de_cas) Cas->Sauver();
  Cas->Charger_cas(k);
  Choisir_mode(12);
  if (Dessin != nullptr) Dessin->Mettre_a_jour();
  Masquer_enfants();
  Palette_des_charges->Afficher_cas();
  Palette_des_charges->Montrer_et_activer();
  Menu->Completer();
  DrawMenuBar(handle);
}

void TFenetre_elasticite::Nouveau_cas()
{
  TStructure_plane& s = *Structure;
  if (s.Nombre_de_cas >= 20) return;
  if (Cas->numero >= 1 && Cas->numero <= s.Nombre_de_cas) Cas->Sauver();
  const std::int32_t n = ++s.Nombre_de_cas;
  Cas->Vider();
  Cas->numero = n;
  Cas->Sauver();
  Choisir_cas(n);
  Document_modifie();
}

void TFenetre_elasticite::Commande_charges()
{
  if (Etat_menu() != TMenu_elements_finis::modele) return;
  if (Structure->Nombre_de_cas == 0)
    Nouveau_cas();
  else if (Cas->numero != 0)
    Choisir_cas(Cas->numero);
}

void TFenetre_elasticite::Palette_liaisons()
{
  Masquer_enfants();
  Choisir_mode(8);
  Palette_des_liaisons->Montrer_et_activer();
}

void TFenetre_elasticite::Palette_thermique()
{
  Choisir_mode(9);
  Masquer_enfants();
  Palette_des_charges_thermiques->Montrer_et_activer();
}

void TFenetre_elasticite::Palette_thermique_transitoire()
{
  if (Dessin != nullptr) Dessin->Changer_mode(91);
  Masquer_enfants();
  Palette_des_charges_transitoires->Montrer_et_activer();
}

void TFenetre_elasticite::Limites()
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

void TFenetre_elasticite::Retour_modele() { Menu->Changer(TMenu_elements_finis::modele); }

// ---------------------------------------------------------------- commands

void TFenetre_elasticite::Executer_commande(TMessage_fenetre& m)
{
  const std::int32_t c = Numero_commande(m);
  if (c >= 241 && c <= 260) {
    Choisir_cas(c - 240);
    Actualiser_commandes();
    return;
  }
  switch (c) {
    case 106: Limites(); break;
    case 110: Informations_systeme(); break;
    case 114: Compacter_cas(); break;
    case 142: Fermer(); return;
    case 143: Enregistrer_sous(); break;
    case 145: Ouvrir(); break;
    case 147: Editions(); break;
    case 190: Choisir_mode(8); break;
    case 191: Choisir_mode(9); break;
    case 192: Choisir_mode(13); break;
    case 212: Retour_modele(); break;
    case 214: Resultats(); break;
    case 215: Parametres_modaux(); break;
    case 216:
    case 667: Calculer(); break;
    case 217: Calculer_modes(); break;
    case 219: Commande_charges(); break;
    case 206: Palette_thermique(); break;
    case 225: Choisir_resultat(); break;
    case 230: Pas_critique(); break;
    case 613: Efforts_section(); break;
    case 666: Choisir_mode(27); break;
    case 668: Flux_limite(); break;
    case 672: Palette_thermique_transitoire(); break;
    case 673: Choisir_pas(); break;
    case 674: Reponse_temporelle(); break;
    case 227: Nouveau_cas(); break;
    case 384: Choisir_mode(39); break;
    case 500: Palette_liaisons(); break;
    case 506: Choisir_mode(36); break;
    case 612: Choisir_mode(80); break;
    case 614: Choisir_mode(81); break;
    case 693: Voir_masses_modales(); break;
    default: TFenetre_structure_plane::Executer_commande(m); return;
  }
  if (handle) Actualiser_commandes();
}
