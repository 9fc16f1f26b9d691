// The result files of the elasticity window read back: the list of the
// results present, one load case or combination, one mode, the modal
// masses.

#include "plane/app/fenetre_elasticite.h"

#include "foundation/application.h"
#include "foundation/controles.h"
#include "foundation/ligne_fichier_texte.h"
#include "shell/fenetre_dessin.h"
#include "foundation/textes.h"
#include "model/structure/combinaisons.h"
#include "model/structure/parametres_analyse_modale.h"
#include "model/structure/reactions.h"
#include "plane/app/menu_elasticite.h"
#include "plane/app/resultats_module.h"
#include "foundation/dialogue_standard.h"
#include "foundation/unites.h"
#include "plane/engine/charges_thermiques.h"
#include "plane/engine/fichier_thermique.h"
#include "plane/engine/flux_limite.h"
#include "plane/app/reponse_temporelle.h"
#include "plane/engine/liaisons_elasticite.h"
#include "plane/engine/resultats_nodaux.h"
#include "plane/engine/structure_plane.h"

// A model with unsaved changes counts as having no results, whatever lies on the disk. Otherwise
// one existing file is enough, and its content is not looked at here: the time stamp is checked
// only when the file is read.
bool TFenetre_elasticite::Resultats_presents() const {
  if (Nom_fichier.empty() || Est_modifie()) return false;
  for (const std::string& nom :
       {Nom_resultat(TResultat_plan::modes_elasticite), Nom_resultat(TResultat_plan::elasticite, 1),
        Nom_resultat(TResultat_plan::elasticite, 0), Nom_resultat(TResultat_plan::thermique),
        Nom_resultat(TResultat_plan::section)})
    if (Fichier_existe(nom)) return true;
  return false;
}

// Builds the list of results, lets the user choose and passes the choice to Afficher_resultat. A
// cross-section (type 11) has a single result, so it skips the list and is read at once.
void TFenetre_elasticite::Resultats() {
  Masquer_enfants();
  if (Est_modifie()) return;
  TStructure_plane& s = *Structure;
  if (s.Type_de_probleme == 11) {
    s.Resultat_section->Initialiser();
    Lire_section();
    return;
  }
  // The readers reached from Afficher_resultat put their nodal values into Resultats_nodaux, so
  // nothing is offered when it cannot be created.
  if (!s.Resultats_nodaux->Creer()) return;
  s.Etudes->Initialiser(Liaisons->Nombre_deplacements_imposes() > 0);
  s.Chercher_resultats(Nom_fichier, s.Parametres_modaux->Nombre);
  // The thermal result is added here, after the search, as nature 4 with number 0.
  // Afficher_resultat ignores that number. The list is then not empty, so message 251 does not
  // appear for these problems.
  if (Avec_charges_thermiques() || Transitoire() || s.Type_de_probleme == 5 || s.Type_de_probleme == 6)
    s.Resultats->Ajouter(new TResultat(4, 0));
  if (s.Resultats->nombre == 0) {
    Avertir(Message_numero(251));
    return;
  }
  TResultat* r = nullptr;
  if (s.Resultats->Choisir(this, r) && r != nullptr) Afficher_resultat(r->Nature, r->Numero);
}

// Offers the list again as Resultats last left it, without a new search of the disk.
void TFenetre_elasticite::Choisir_resultat() {
  TResultat* r = nullptr;
  if (Structure->Resultats->Choisir(this, r) && r != nullptr) Afficher_resultat(r->Nature, r->Numero);
}

// The nature selects the reader: 1 a load case, 2 a combination, 3 a mode, 4 the thermal result.
// Another value does nothing.
void TFenetre_elasticite::Afficher_resultat(std::int32_t nature, std::int32_t numero) {
  switch (nature) {
    case 1: Lire_resultats_cas(numero); break;
    // Combinations are numbered after the load cases in the result files: with 3 cases,
    // combination 2 is read as result 5.
    case 2: Lire_resultats_cas(Structure->Nombre_de_cas + numero); break;
    case 3: Lire_modes(numero, true); break;
    case 4: Lire_resultats_thermiques(); break;
    default: break;
  }
}

// Reads result k key by key up to "$FIN" or the end of the file; unknown lines are passed over.
// The menu, Numero_resultat and the drawing change only after the loop, so a file that cannot be
// opened, or a time stamp or nodal block that is refused, leaves them as they were.
void TFenetre_elasticite::Lire_resultats_cas(std::int32_t k) {
  TStructure_plane& s = *Structure;
  const std::string nom = Nom_resultat(TResultat_plan::elasticite, k);
  TFichier_texte f;
  if (!s.Ouvrir_resultats(nom, f)) return;
  std::string ligne;
  while (f.Lire_ligne(ligne)) {
    if (Commence_par(ligne, "$HEU")) {
      std::string heure;
      f.Lire_ligne(heure);
      if (!s.Verifier_heure(Couper(heure, 30))) return;
    } else if (Commence_par(ligne, "$NOE")) {
      if (!s.Resultats_nodaux->Lire_elasticite(f, nom)) return;
      s.Resultats_nodaux->Fermer();
    } else if (Commence_par(ligne, "$REA")) {
      s.Reactions->Lire(f);
    } else if (Commence_par(ligne, "$SOM")) {
      TLigne_fichier_texte l;
      l.Lire(f);
      l.Mot_reel(1, s.Reactions->Somme[0]);
      l.Mot_reel(2, s.Reactions->Somme[1]);
    } else if (Commence_par(ligne, "$FIN")) {
      break;
    }
  }
  f.Fermer();
  if (Barre_d_etat != nullptr) Barre_d_etat->Ecrire_premiere(std::string());
  // Must come before Ouvrir_outils_resultats, because a change of state calls Masquer_enfants on
  // the window. When the static results are already shown, Changer returns at once and the bar is
  // kept.
  Menu->Changer(TMenu_elements_finis::resultats_statiques);
  Numero_resultat = k;
  if (Dessin != nullptr) Dessin->Changer_mode(0);
  Montrer_deformee();
  Ouvrir_outils_resultats(13, 16);
}

// With montrer false the mode is only read: the menu, Numero_resultat and the drawing stay as they
// are, and the caller has just the returned value to go by.
bool TFenetre_elasticite::Lire_modes(std::int32_t m, bool montrer) {
  // A mode the file does not hold leaves the window as it was.
  if (!module_plan::Lire_mode(*this, *Structure, Nom_resultat(TResultat_plan::modes_elasticite), m,
                              &TFichier_resultats::Lire_mode))
    return false;
  if (montrer) {
    Menu->Changer(TMenu_elements_finis::resultats_modaux);
    Numero_resultat = m;
    if (Barre_d_etat != nullptr) Barre_d_etat->Ecrire_premiere(std::string());
    Montrer_modes_propres();
    Ouvrir_outils_resultats(13, 15);
  }
  return true;
}

void TFenetre_elasticite::Voir_masses_modales() {
  const std::string nom = Nom_resultat(TResultat_plan::masses_elasticite);
  // Without the file the command does nothing and gives no message.
  if (Fichier_existe(nom)) Ouvrir_dans_editeur(nom);
}

// ---------------------------------------------------------------- heat

void TFenetre_elasticite::Lire_resultats_thermiques() {
  TStructure_plane& s = *Structure;
  // -1 means that no step is shown, and Texte_pas_affiche then gives an empty text. It is set
  // before any reading, so a failure further down cannot leave the number of an earlier step.
  Pas_affiche = -1;
  // The history is looked for only in a transient problem. When it is missing or refused,
  // transitoire is false and the values of the thermal result file are shown alone.
  const bool transitoire = Transitoire() && Lire_transitoire();
  if (Barre_d_etat != nullptr) Barre_d_etat->Ecrire_premiere(Message_numero(70));
  const std::string nom = Nom_resultat(TResultat_plan::thermique);
  TFichier_texte f;
  if (!s.Ouvrir_resultats(nom, f)) return;
  std::string ligne;
  while (f.Lire_ligne(ligne)) {
    if (Commence_par(ligne, "$HEU")) {
      std::string heure;
      f.Lire_ligne(heure);
      if (!s.Verifier_heure(Couper(heure, 30))) return;
    } else if (Commence_par(ligne, "$NOE")) {
      if (!s.Resultats_nodaux->Lire_thermique(f, nom)) return;
      s.Resultats_nodaux->Fermer();
    } else if (Commence_par(ligne, "$FIN")) {
      break;
    }
  }
  f.Fermer();
  Menu->Changer(TMenu_elements_finis::resultats_thermiques);
  Choisir_mode(27);
  Ouvrir_outils_resultats(17, 16);
  // The ".et" file holds the start of a transient run, its uniform initial
  // state: the last step, the one the run was asked for, is shown first.
  if (transitoire) Montrer_pas(Temperatures_transitoires->Dernier_pas);
}

// Copies the text history into Temperatures_transitoires, one record per node, step after step.
// With 100 nodes and Pas = 3, the steps 0 to 3 make 4 blocks and 400 records. A missing file
// returns false without a message; one that is read but does not match the model or the run is
// reported with message 5621.
bool TFenetre_elasticite::Lire_transitoire() {
  TStructure_plane& s = *Structure;
  TFichier_texte f;
  if (!f.Ouvrir_lecture(Nom_resultat(TResultat_plan::transitoire))) return false;
  TFichier_thermique& T = *Temperatures_transitoires;
  if (!T.Ouvrir()) return false;
  bool bon = true;
  std::int32_t n = 0, pas = 0;
  std::string ligne;
  while (bon && f.Lire_ligne(ligne)) {
    const std::string cle = Couper(ligne, 255);
    if (Commence_par(cle, "$heu")) {
      std::string heure;
      f.Lire_ligne(heure);
      // A history with another time stamp than the model's ends the loop here, and the warning
      // after it is given.
      bon = Couper(heure, 30) == s.Heure;
    } else if (Commence_par(cle, "$nnoe")) {
      TLigne_fichier_texte l;
      l.Lire(f);
      // A history of another mesh would give its values to the wrong nodes.
      // Each step holds the QUA8 centre points after the real nodes.
      bon = l.Mot_entier(1, n) && n == s.noeuds->Nombre_total();
      T.Noeuds = n;
      T.Dernier_pas = Charges_transitoires->Pas;
    } else if (Commence_par(cle, "$pas")) {
      // Counts the blocks begun, step 0 included: a run of 10 steps must end with pas at 11.
      ++pas;
      for (std::int32_t i = 1; i <= n && bon; ++i) {
        TLigne_fichier_texte l;
        TFichier_thermique::Enregistrement r;
        l.Lire(f);
        // The && chain writes a record only when its three values were read, and the first bad
        // line stops both loops.
        bon = l.Mot_reel(1, r.T) && l.Mot_reel(2, r.qx) && l.Mot_reel(3, r.qy) && T.Ecrire(r);
      }
    } else if (Commence_par(cle, "$fin")) {
      break;
    }
  }
  T.Fermer();
  f.Fermer();
  // An empty, binary or cut file holds fewer steps than the run wrote.
  bon = bon && pas == Charges_transitoires->Pas + 1;
  if (!bon) Avertir(Substituer(Message_numero(5621), Nom_resultat(TResultat_plan::transitoire)));
  return bon;
}

void TFenetre_elasticite::Choisir_pas() {
  TFichier_thermique& T = *Temperatures_transitoires;
  const std::int32_t dernier = T.Dernier_pas;
  TDialogue_standard d(this, Message_numero(1270));
  // Step 0, the start of the run, is among those offered, so there is one choice more than
  // Dernier_pas.
  if (!d.Demander_entier(Message_numero(5811), dernier, 0, dernier)) return;
  Montrer_pas(d.Entier());
  Choisir_mode(27);
  if (Dessin != nullptr) Dessin->Mettre_a_jour();
}

void TFenetre_elasticite::Montrer_pas(std::int32_t k) {
  // Pas_affiche changes only once the step has been read, so a failed reading keeps the number of
  // the step shown before.
  if (!Structure->Resultats_nodaux->Lire_pas_transitoire(*Temperatures_transitoires, k)) return;
  Pas_affiche = k;
  if (Barre_d_etat != nullptr) Barre_d_etat->Effacer();
}

std::string TFenetre_elasticite::Texte_pas_affiche() const {
  // The step number outlives a change of menu, hence the test of the state: the text belongs to
  // the thermal results only.
  if (Pas_affiche < 0 || Menu == nullptr || Menu->etat != TMenu_elements_finis::resultats_thermiques) return {};
  const std::int32_t pas = Charges_transitoires->Pas;
  // The steps share the total duration equally: step 10 of 50 over 200 gives 10 * 200 / 50 = 40.
  // With no step the time is 0, which avoids a division by zero.
  const double t = pas > 0 ? Pas_affiche * Charges_transitoires->Duree_totale() / pas : 0.0;
  return Message_formate(
      6100, {Entier_en_texte_court(Pas_affiche), Entier_en_texte_court(Temperatures_transitoires->Dernier_pas),
             Format_reel_compact(10, 2, t)});
}

void TFenetre_elasticite::Reponse_temporelle() {
  Invite = Couper(Message_numero(5810), 100);
  const std::int32_t noeud = Structure->noeuds->Designer(*this);
  // A number below 1 means that no node was designated.
  if (noeud < 1 || Application_courante == nullptr) return;
  using F = TFenetre_reponse_temporelle;
  // One response window at a time: the old one is asked to close, then looked for again. If it is
  // still there, no second one is opened.
  if (TWindowsObject* ancienne = Application_courante->Fenetre_de_type(F::genre_reponse)) ancienne->Fermer();
  if (Application_courante->Fenetre_de_type(F::genre_reponse) != nullptr) return;
  auto* f = new F(this);
  if (Application_courante->Creer_fenetre(f) == nullptr) return;
  f->Noeud = noeud;
  f->Duree = Charges_transitoires->Duree_totale();
  f->Pas = Charges_transitoires->Pas;
  f->Axe_1 = Structure->Nom_axe_1();
  f->Axe_2 = Structure->Nom_axe_2();
  double T[TFichier_thermique::historique_maximal], q1[TFichier_thermique::historique_maximal],
      q2[TFichier_thermique::historique_maximal];
  Temperatures_transitoires->Lire_historique(noeud, T, q1, q2);
  // The arrays are copied whole, whatever the number of steps. Those of the window must hold at
  // least historique_maximal values, since std::copy checks no bound.
  std::copy(std::begin(T), std::end(T), f->Temperatures.begin());
  std::copy(std::begin(q1), std::end(q1), f->Flux_1.begin());
  std::copy(std::begin(q2), std::end(q2), f->Flux_2.begin());
  f->Tracer(378);
  f->Montrer_et_activer();
}

void TFenetre_elasticite::Flux_limite() {
  Invite = Couper(Message_numero(731), 100);
  TStructure_plane& s = *Structure;
  double total = 0;
  // Limits are added to the total until the user cancels a designation.
  while (std::unique_ptr<TEntiers> limite = s.limites_des_zones->Designer_limite_orientee(*this)) {
    std::vector<std::int32_t> noeuds;
    // The order of the nodes is kept because the limit is oriented: Flux_a_travers_limite receives
    // them in the direction designated.
    for (std::int32_t i = 1; i <= limite->nombre; ++i) noeuds.push_back(limite->Valeur(i));
    TFichier_resultats& R = *s.Resultats_nodaux;
    // The results are open only during the computation of one limit, not while the user designates
    // the next. If they cannot be opened the loop ends, and the sum of the limits already taken is
    // still written: 12 W and -5 W give 7 W.
    if (!R.Ouvrir()) break;
    total += Flux_a_travers_limite(s, R, noeuds);
    R.Fermer();
  }
  if (Barre_d_etat != nullptr)
    Barre_d_etat->Ecrire_premiere(Message_numero(1416) + " = " + Format_reel(10, 2, total) + " W");
}

// ---------------------------------------------------------------- cross-section

void TFenetre_elasticite::Lire_section() {
  TStructure_plane& s = *Structure;
  TResultat_section_droite& S = *s.Resultat_section;
  if (Barre_d_etat != nullptr) Barre_d_etat->Ecrire_premiere(Message_numero(70));
  const std::string nom = Nom_resultat(TResultat_plan::section);
  TFichier_texte f;
  if (!s.Ouvrir_resultats(nom, f)) return;
  // One scalar block: the key, then where the first word of the next line goes and, for a block of
  // two values, the second. seconde is null for a single value.
  struct Cle {
    const char* cle;
    double* valeur;
    double* seconde;
  };
  // The pointers lead into S, so reading a block fills the result directly. The first key that
  // matches wins: a new key that begins with an earlier one, such as "$hfyz" after "$hfy", would
  // never be reached.
  const Cle cles[] = {{"$AXE", &S.AXE[0], &S.AXE[1]}, {"$CEN", &S.CEN[0], &S.CEN[1]}, {"$AIR", &S.AIR, nullptr},
                      {"$HME", &S.HME, nullptr},      {"$hfy", &S.hfy, nullptr},      {"$hfz", &S.hfz, nullptr},
                      {"$hci", &S.hci, nullptr},      {"$TOR", &S.TOR, nullptr},      {"$KYY", &S.KYY, nullptr},
                      {"$KYZ", &S.KYZ, nullptr},      {"$KZY", &S.KZY, nullptr},      {"$KZZ", &S.KZZ, nullptr},
                      {"$vyi", &S.vyi, nullptr},      {"$vys", &S.vys, nullptr},      {"$vzi", &S.vzi, nullptr},
                      {"$vzs", &S.vzs, nullptr},      {"$ANG", &S.ANG, nullptr},      {"$rme", &S.rme, nullptr},
                      {"$rfy", &S.rfy, nullptr},      {"$rfz", &S.rfz, nullptr},      {"$hgau", &S.hgau, nullptr},
                      {"$betay", &S.betay, nullptr},  {"$betaz", &S.betaz, nullptr},  {"$betaw", &S.betaw, nullptr}};
  std::string ligne;
  while (f.Lire_ligne(ligne)) {
    const std::string cle = Couper(ligne, 255);
    bool lue = false;
    for (const Cle& c : cles)
      if (Commence_par(cle, c.cle)) {
        TLigne_fichier_texte l;
        l.Lire(f);
        l.Mot_reel(1, *c.valeur);
        if (c.seconde != nullptr) l.Mot_reel(2, *c.seconde);
        lue = true;
        break;
      }
    if (lue) continue;
    if (Commence_par(cle, "$HEU")) {
      std::string heure;
      f.Lire_ligne(heure);
      if (!s.Verifier_heure(Couper(heure, 30))) return;
    } else if (Commence_par(cle, "$NOE")) {
      // The nodal block is read only when S is already valid, so the scalar blocks that Valide()
      // depends on must come before "$NOE" in the file.
      if (S.Valide()) {
        if (!s.Resultats_nodaux->Creer() || !s.Resultats_nodaux->Lire_section(f, S, nom)) return;
        s.Resultats_nodaux->Fermer();
      }
    } else if (Commence_par(cle, "$FIN")) {
      break;
    }
  }
  f.Fermer();
  // Without a valid section the menu and the drawing stay as they were.
  if (!S.Valide()) return;
  Menu->Changer(TMenu_elements_finis::resultats_section);
  Choisir_mode(81);
  Ouvrir_outils_resultats(11, 16);
}

// Asks for the axes and the six forces, then reads the section file again so that the stresses
// follow them. Returns true only when something changed; a cancelled dialogue or the same values
// return false and read nothing.
bool TFenetre_elasticite::Efforts_section() {
  TResultat_section_droite& S = *Structure->Resultat_section;
  // S keeps N and N.m. Values are divided by the factor for display and multiplied by it on
  // return: with a factor of 1000, 5000 N is shown as 5 and a typed 5 is stored as 5000.
  const double ff = Unites != nullptr ? Unites->Facteur_force() : 1,
               fm = Unites != nullptr ? Unites->Facteur_moment() : 1;
  const std::string nf = Unites != nullptr ? Unites->Nom_force() : "N",
                    nm = Unites != nullptr ? Unites->Nom_moment() : "N.m";
  TDialogue_standard d(this, Message_numero(1450));
  d.Ajouter_choix(
      Message_numero(90) + Separateur + Message_numero(1458) + "yz" + Separateur + Message_numero(1459) + "YZ",
      S.Axes_principaux ? 2 : 1);
  // Must keep the order of libelles, with the three forces first: k < 3 selects the force factor,
  // the other three take the moment factor.
  double* valeurs[6] = {&S.N, &S.Ty, &S.Tz, &S.Mx, &S.Mfy, &S.Mfz};
  const std::string libelles[6] = {
      Message_numero(958) + " [ " + nf + " ]",         Message_formate(959, "y/Y") + " [ " + nf + " ]",
      Message_formate(959, "z/Z") + " [ " + nf + " ]", Message_numero(956) + " [ " + nm + " ]",
      Message_formate(957, "y/Y") + " [ " + nm + " ]", Message_formate(957, "z/Z") + " [ " + nm + " ]"};
  for (int k = 0; k < 6; ++k) d.Ajouter_reel(libelles[k], *valeurs[k] / (k < 3 ? ff : fm), 12, -1, -1e12, 1e12);
  if (!d.Executer()) return false;
  // The same forces in the other axes give other stresses.
  const bool axes = d.Lire_choix(1) == 2;
  bool changees = axes != S.Axes_principaux;
  S.Axes_principaux = axes;
  for (int k = 0; k < 6; ++k) {
    // The choice of axes is item 1 of the dialogue, so the six reals are items 2 to 7.
    const double v = d.Lire_reel(k + 2) * (k < 3 ? ff : fm);
    changees = changees || v != *valeurs[k];
    *valeurs[k] = v;
  }
  // New forces, all zero ones included, give their own stresses.
  if (!changees) return false;
  Lire_section();
  return true;
}
