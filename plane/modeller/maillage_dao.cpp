// The meshing commands of the geometry editor: free meshing through the
// Delaunay mesher with its parameters and statistics, block meshing with
// its detection, divisions and palette, the hand-over of the mesh to the
// analysis windows and the area properties window.

#include "plane/modeller/fenetre_dao.h"

#include "plane/modeller/courbes.h"
#include "plane/modeller/domaines_blocs.h"
#include "plane/modeller/fenetre_surface.h"
#include "plane/modeller/geometrie.h"
#include "plane/modeller/limites_zones.h"
#include "plane/modeller/maillage_blocs.h"
#include "plane/modeller/maillage_libre.h"
#include "plane/modeller/maillage_transfert.h"
#include "plane/modeller/menu_maillage_blocs.h"
#include "plane/modeller/points_geometrie.h"
#include "plane/modeller/proprietes_surface.h"

#include "foundation/application.h"
#include "foundation/boite_de_dialogue.h"
#include "foundation/dialogue_standard.h"
#include "foundation/dialogues_parametres.h"
#include "foundation/textes.h"
#include "model/maillage/elements_maillage.h"
#include "model/maillage/maillage.h"
#include "model/maillage/noeuds_maillage.h"
#include "numerics/delaunay.h"
#include "numerics/messages_delaunay.h"
#include "shell/fenetre_dessin.h"
#include "plane/modeller/commandes_dao.h"

// Carries out the meshing commands, which Executer_maillage hands out, on the one geometry and
// mesh of the window. Free meshing goes from Preparer_maillage_libre to Mailler; block meshing
// from Preparer_maillage_blocs through the divisions to the palette and Mailler_par_blocs.
// Preparations and changes of parameters empty the mesh first, so a mesh does not outlive the data
// it came from. Mode 17 is chosen while there is no mesh and mode 1 once a meshing has succeeded.
// Vers_module then passes the mesh on through a transfer file.
void TFenetre_dao::Document_modifie() {
  ++Revision;
  TFenetre_iddao::Document_modifie();
}

// True means that the command belongs here, not that it succeeded; false leaves it to the caller.
bool TFenetre_dao::Executer_maillage(std::int32_t commande) {
  switch (commande) {
    case cmd_dao_maillage_blocs: Preparer_maillage_blocs(); break;
    case cmd_dao_maillage_libre: Preparer_maillage_libre(); break;
    case cmd_dao_parametres_maillage: Parametres_maillage(); break;
    case cmd_dao_palette_blocs: Montrer_palette_blocs(); break;
    case cmd_dao_divisions_limites: Divisions_limites(); break;
    case cmd_dao_coefficient_taille: Coefficient_points(); break;
    case cmd_dao_mailler_tri3:
    case cmd_dao_mailler_tri6:
    case cmd_dao_mailler_tri6_deplaces: Mailler(commande); break;
    case cmd_dao_statistiques_maillage: Statistiques_maillage(); break;
    case cmd_dao_vers_plaque:
    case cmd_dao_vers_section:
    case cmd_dao_vers_elasticite: Vers_module(commande); break;
    case cmd_dao_proprietes_surface: Ouvrir_surface(); break;
    default: return false;
  }
  return true;
}

// ---------------------------------------------------------------- free meshing

void TFenetre_dao::Mode_frontiere() {
  // Puts the element type back to the three-node triangle, so a type left by an earlier run does
  // not carry over.
  Geometrie->parametres->type_element = 10;
  Dessin->Changer_mode(0);
  Choisir_mode(17);
}

void TFenetre_dao::Preparer_maillage_libre() {
  Masquer_enfants();
  Maillage->Vider();
  Reconstruire(false);
  TGeometrie& g = *Geometrie;
  // Written as a negated comparison so that an area that is not a number is refused as well as a
  // zero or negative one. The old mesh is already gone at this point, but the menu has not
  // changed.
  if (!g.frontieres->Construire() || !(g.frontieres->aire > 1e-10)) return;
  if (Edit_maillage && Edit_maillage->handle)
    SetWindowTextA(Edit_maillage->handle, std::to_string(g.parametres->nombre_elements).c_str());
  Menu->Changer(TMenu_geometrie::maillage_libre);
  // The free mesher works from a number of elements; the block preparation sets this to false.
  g.parametres->par_nombre_elements = true;
  g.Cadrer(*Dessin);
  if (g.limites->Construire()) {
    g.limites->Creer_noeuds();
    Mode_frontiere();
    if (Barre_d_etat) Barre_d_etat->Effacer();
  }
  Actualiser_commandes();
  Redessiner_tout();
}

bool TFenetre_dao::Parametres_maillage() {
  if (Sonde && Sonde->handle) Sonde->Cacher();
  // The edit field is read first because the dialogue takes its starting values from the
  // parameters.
  if (Edit_maillage) Edit_maillage->Lire_nombre();
  TParametres_du_maillage& p = *Geometrie->parametres;
  TDialogue_standard d(this, Message_numero(75));
  d.Ajouter_entier(Message_numero(1761) + " [ 1 .. 3000 ]", p.nombre_elements, 5, 1, 3000);
  d.Ajouter_entier(Message_numero(1764) + " : [ -2 .. 5 ] " + Message_numero(1487), p.lissage, 3, -2, 5);
  d.Ajouter_reel(Message_numero(1737) + " [ 0.4 .. 0.9 ]", p.limite_jacobien, 7, 2, 0.4, 0.9);
  if (!d.Executer()) return false;
  // Values are read back by position, in the order in which the fields were added above; a new
  // field must keep both lists in step.
  p.nombre_elements = d.Lire_entier(1);
  p.lissage = d.Lire_entier(2);
  p.limite_jacobien = d.Lire_reel(3);
  if (Edit_maillage && Edit_maillage->handle)
    SetWindowTextA(Edit_maillage->handle, std::to_string(p.nombre_elements).c_str());
  // Negative smoothing, -2 or -1, goes with the three-node triangle only.
  if (p.lissage < 0) p.type_element = 10;
  Maillage->Vider();
  Choisir_mode(17);
  Redessiner_tout();
  Document_modifie();
  return true;
}

void TFenetre_dao::Coefficient_points() {
  if (Sonde && Sonde->handle) Sonde->Cacher();
  // The mesh is emptied before the question, so cancelling the dialogue also leaves the window
  // without a mesh.
  Maillage->Vider();
  Mode_frontiere();
  TDialogue_standard d(this, Message_numero(560));
  if (!d.Demander_reel(Message_numero(5700) + "  [ 0.1 .. 30 ]", 1.0, 0.1, 30)) return;
  const double c = d.Reel();
  Invite = Couper(Message_numero(1759), 100);
  Ecrire_message(Invite);
  // The one coefficient goes to each point picked in turn, until a pick returns 0.
  for (;;) {
    const std::int32_t i = Geometrie->points->Designer_noeud(*this);
    if (i == 0) break;
    Geometrie->points->Point(i)->coefficient = c;
    Redessiner_tout();
    Document_modifie();
  }
  Invite.clear();
}

void TFenetre_dao::Mailler(std::int32_t commande) {
  if (Edit_maillage) Edit_maillage->Lire_nombre();
  Mode_frontiere();
  if (Sonde && Sonde->handle) Sonde->Cacher();
  Maillage->Vider();
  if (Barre_d_etat) Barre_d_etat->Effacer();
  Choisir_mode(17);
  // The report is created once and then overwritten in place, so whoever shares the pointer sees
  // the new run, and figures of an earlier one do not linger if this run fails.
  if (!Rapport_maillage) Rapport_maillage = std::make_shared<TResultat_Delaunay>();
  *Rapport_maillage = TResultat_Delaunay();
  auto* sortie = new TMessages_Delaunay(this);
  if (Application_courante) Application_courante->Creer_fenetre(sortie);
  // Starts as true so that the boundary message 1755 comes only when the mesher itself reports a
  // bad boundary, not for other failures.
  bool frontiere = true;
  const bool maille = Mailler_libre(*Geometrie, commande, *sortie, *Rapport_maillage, &frontiere, Dessin);
  sortie->Liberer();
  if (!frontiere) Avertir(Message_numero(1755));
  Choisir_mode(maille ? 1 : 17);
  Redessiner_tout();
  Document_modifie();
  Actualiser_commandes();
  // A count asked beyond the maximum (a file's) was brought down to it.
  if (maille && Geometrie->parametres->nombre_elements >= nombre_elements_maximum) Ecrire_message(Message_numero(7100));
}

void TFenetre_dao::Statistiques_maillage() {
  if (Maillage->elements->nombre == 0) return;
  // Without a report from this window an empty one is used; the elements of the mesh are passed
  // separately.
  const TResultat_Delaunay etat = Rapport_maillage ? *Rapport_maillage : TResultat_Delaunay();
  const std::vector<std::string> l = Lignes_statistiques(etat, *Maillage->elements);
  auto* boite = new TBoite_de_dialogue_information(Message_numero(1731));
  // Four counts, a line, quality and Jacobian, a line, the time.
  std::int32_t ligne = 0;
  for (std::size_t k = 0; k < l.size(); ++k) {
    // The separators take line numbers of their own: texts on 1 to 4, a rule on 5, texts on 6 and
    // 7, a rule on 8, the time on 9.
    if (k == 4 || k == 6) boite->Ajouter_trait(++ligne, 40);
    boite->Ajouter_texte(++ligne, 1, Couper(l[k], 80));
  }
  auto* dialogue = new TDialogue_information(this, boite);
  dialogue->Executer();
  dialogue->Liberer();
}

// ---------------------------------------------------------------- block meshing

void TFenetre_dao::Montrer_palette_blocs() {
  // Its buttons mesh the blocks that the preparation found: none before it.
  if (Menu->etat != TMenu_geometrie::maillage_blocs) return;
  Masquer_enfants();
  if (!Palette_blocs) {
    // The palette is made on first use and kept; later calls only show it again.
    Palette_blocs = new TMenu_maillage_blocs(this);
    if (Application_courante) Application_courante->Creer_fenetre(Palette_blocs);
  }
  static_cast<TMenu_maillage_blocs*>(Palette_blocs)->Montrer_et_activer();
}

void TFenetre_dao::Preparer_maillage_blocs() {
  Reconstruire(true);
  TGeometrie& g = *Geometrie;
  if (g.courbes->nombre == 0) return;
  g.parametres->par_nombre_elements = false;
  Maillage->Vider();
  g.Cadrer(*Dessin);
  TDetection_domaines detection;
  // The leading :: reaches the free function; without it the name would mean this method, which
  // takes no arguments.
  if (::Preparer_maillage_blocs(g, detection)) {
    Masquer_enfants();
    Ecrire_message(Message_numero(8750) + " : " + std::to_string(detection.domaines));
    Menu->Changer(TMenu_geometrie::maillage_blocs);
    Actualiser_commandes();
    Choisir_mode(17);
    Redessiner_tout();
    Montrer_palette_blocs();
    return;
  }
  Choisir_mode(17);
  // The picture is redrawn before the faulty points or sides are marked, since a redraw afterwards
  // would wipe the marks out.
  Redessiner_tout();
  if (detection.erreur == 1767) {
    // The offset follows the picking tolerance; each arrow joins a spot shifted by t in x and y to
    // the faulty point.
    const double t = 2 * Tolerance_pointage();
    for (std::int32_t i : detection.points_en_defaut) {
      const TPoint* p = g.points->Point(i);
      Dessin->Fleche_simple(nullptr, 121, p->x + t, p->y + t, p->x, p->y);
    }
    Avertir(Message_numero(1767));
  } else {
    for (std::int32_t k : detection.cotes_en_defaut)
      if (k >= 1 && k <= g.limites->nombre) g.limites->Limite(k)->Dessiner(*Dessin, nullptr, 114);
    Avertir(Texte_domaine_non_ferme());
  }
}

void TFenetre_dao::Divisions_limites() {
  TGeometrie& g = *Geometrie;
  if (Maillage->elements->nombre > 0) {
    Maillage->Vider();
    // Emptying the mesh also removed the nodes at the limit ends, so they are put back.
    g.limites->Creer_noeuds();
    Choisir_mode(17);
    Redessiner_tout();
  }
  // The outer loop asks for a count and the inner one applies it to limit after limit. A pick of 0
  // returns to the question, and cancelling the question ends the command.
  for (;;) {
    TDialogue_standard d(this, Message_numero(1769));
    if (!d.Demander_entier(Message_numero(1761) + " [ 1..100 ]", 1, 1, 100)) break;
    const std::int32_t n = d.Entier();
    if (n == 0) break;
    Invite = Couper(Message_numero(719), 100);
    Ecrire_message(Invite);
    for (;;) {
      const std::int32_t l = g.limites->Designer(*this);
      if (l == 0) break;
      // One pick can change several limits, so each limit returned is redrawn with its new
      // divisions, not just the one picked.
      for (std::int32_t k : Fixer_divisions_groupe(g, l, n)) {
        const TLimite_de_zone_dao* z = g.limites->Limite(k);
        z->Dessiner(*Dessin, nullptr, 0);
        z->Dessiner_divisions(*Dessin, nullptr);
      }
      Document_modifie();
    }
    Invite.clear();
    Redessiner_tout();
  }
}

void TFenetre_dao::Mailler_par_blocs(std::int32_t type) {
  const bool maille = ::Mailler_par_blocs(*Geometrie, Dessin, type);
  if (maille) Choisir_mode(1);
  // The marks drawn while meshing go with the whole picture.
  Redessiner_tout();
  // The summary is written after a failure too, when the mesh holds no elements.
  Ecrire_message(Maillage->Texte_bilan());
}

// ---------------------------------------------------------------- hand-over

void TFenetre_dao::Vers_module(std::int32_t requete) {
  const std::string chemin = Fichier_transfert_maillage();
  const std::string nom = Nom_fichier;
  // Nothing goes out on a file that is not whole.
  if (!Ecrire_maillage_transfert(*Geometrie, nom, chemin)) return;
  if (Maillage->elements->nombre == 0) return;
  // Request 207 asks for more than a mesh with elements: it must also suit plates. This is checked
  // before the geometry is closed, so a refusal leaves the user in the editor.
  if (requete == 207 && !Maillage_pour_plaques(*Maillage)) {
    Avertir(Message_numero(261));
    return;
  }
  // The user may refuse to close, and then no module opens.
  if (!Fermer_geometrie()) return;
  if (Proprietaire) Proprietaire->Ouvrir_module(requete, chemin);
}

// ---------------------------------------------------------------- area properties

void TFenetre_dao::Ouvrir_surface() {
  Document_modifie();
  // An earlier properties window is looked up by its class name and closed first. If it declines
  // to close, nothing more happens; a window without a known object is destroyed directly.
  if (HWND h = FindWindowA("kelm_vx_6.15_surface", nullptr)) {
    TWindowsObject* w = Application_courante ? Application_courante->fenetres->Chercher_hwnd(h) : nullptr;
    if (w && !w->Peut_fermer()) return;
    if (w) w->Liberer();
    else DestroyWindow(h);
  }
  // Cleared before the checks below, so an early return does not leave a pointer to the window
  // just released.
  Fenetre_surface = nullptr;
  Reconstruire(true);
  TFrontieres& f = *Geometrie->frontieres;
  if (!f.Construire() || !(f.aire > 1e-10)) return;
  f.Dessiner_sens(*Dessin);
  const TIntegrales_surface s = Integrales_surface(*Geometrie);
  // As with the area above, the negated test also stops a value that is not a number.
  if (!(s.S[1] >= 1e-10)) {
    Avertir(Message_numero(1746));
    return;
  }
  auto* w = new TFenetre_surface(this, s);
  if (!Application_courante || !Application_courante->Creer_fenetre(w) || !w->handle) {
    Avertir(Message_numero(241));
    return;
  }
  // Stored only once the window really exists, so after a failed creation the pointer stays null.
  Fenetre_surface = w;
}
