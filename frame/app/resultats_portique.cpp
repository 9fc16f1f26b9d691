// Browsing the results of the frame main window: the result sets on disk,
// their reading, the deformed shape of a static study with its largest
// displacements, the information box, the reports of the modes and the
// beam results window.

#include "frame/app/fenetre_portique.h"

#include "foundation/application.h"
#include "foundation/boite_de_dialogue.h"
#include "foundation/dialogue_standard.h"
#include "foundation/dialogues_parametres.h"
#include "foundation/outils_graphiques.h"
#include "foundation/programme.h"
#include "foundation/textes.h"
#include "foundation/types_calcul.h"
#include "foundation/unites.h"
#include "foundation/utilitaires.h"
#include "foundation/valeurs_rapport.h"
#include "frame/app/dessin_ossature.h"
#include "frame/app/diagrammes_ossature.h"
#include "frame/app/stations_poutre.h"
#include "frame/app/fenetre_poutre.h"
#include "frame/app/lecture_resultats.h"
#include "frame/engine/charges_sur_poutres.h"
#include "frame/engine/element_poutre.h"
#include "frame/engine/forces_elementaires.h"
#include "frame/engine/liaisons_ossature.h"
#include "frame/engine/noms_resultats.h"
#include "frame/modelling/fenetre_section_droite.h"
#include "model/structure/combinaisons.h"
#include "model/ossature/deplacements.h"
#include "model/ossature/noeuds_ossature.h"
#include "model/ossature/ossature.h"
#include "model/structure/parametres_analyse_modale.h"
#include "model/ossature/parametres_dessin.h"
#include "model/ossature/poutres.h"
#include "model/ossature/ressorts.h"
#include "shell/repere.h"
#include "frame/modelling/commandes_ossature.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Result files are read into the structure, and the window then shows one set at a time.
// Afficher_resultats lists what is on disk, Changer_etude lets the user pick, and Choisir_etude
// calls the matching reader, which records Nature_resultats and Etude_visible and changes the
// menu. For a static set, Calculer_deformee then stores the deformed shape as projected segments
// together with the largest displacements, so it must run again whenever the scale or the view
// changes. The modal report reads modes into the same structure and has to put the visible one
// back afterwards.
double Facteur_longueur() { return Unites ? Unites->Facteur_longueur() : 1.0; }
std::string Nom_longueur() { return Unites ? Unites->Nom_longueur() : std::string("m"); }

}  // namespace

// ---------------------------------------------------------------- readers

bool TFenetre_portique::Lire_resultats_statiques(std::int32_t k) {
  Ecrire_message(Message_numero(70));
  bool avec_calcul = false;
  const bool lu = Lire_fichier_statique(*Ossature, Nom_resultat_ossature(Nom_fichier, TResultat_ossature::statique, k),
                                        avec_calcul);
  Ecrire_message("");
  // After a failed read the recorded nature, the study number and the menu stay as they were.
  if (!lu) return false;
  Nature_resultats = resultats_statiques;
  Etude_visible = k;
  Menu->Changer(TMenu_ossature::resultats_statiques);
  // Without its calculation block the file has no statistics to show.
  if (!avec_calcul) Menu->Griser(cmd_informations_calcul);
  return true;
}

// With afficher false only the structure receives the mode, while the menu, the view and the
// recorded study stay unchanged. The report relies on this to run through the modes.
bool TFenetre_portique::Lire_resultats_modaux(std::int32_t k, bool afficher) {
  if (!Lire_fichier_mode(*Ossature, Nom_resultat_ossature(Nom_fichier, TResultat_ossature::modes), k)) return false;
  if (afficher) {
    Nature_resultats = resultats_modaux;
    Etude_visible = k;
    Menu->Changer(TMenu_ossature::resultats_modaux);
    Ecrire_message("");
    Choisir_mode(31);
    Choisir_mode(22);
  }
  return true;
}

// k selects the buckling file and m the mode inside it. Showing a mode records only m:
// Nature_resultats, Etude_visible and the menu are left alone.
bool TFenetre_portique::Lire_mode_flambement(std::int32_t k, std::int32_t m, bool afficher) {
  if (!Lire_fichier_mode(*Ossature, Nom_resultat_ossature(Nom_fichier, TResultat_ossature::flambement, k), m))
    return false;
  if (afficher) {
    Mode_flambement_visible = m;
    Ecrire_message("");
    // Clearing the mode first means the view is never already in mode 37 when Choisir_mode(37) is
    // called, even when going from one buckling mode to the next.
    if (Dessin) Dessin->Mode = 0;
    Choisir_mode(37);
  }
  return true;
}

// ---------------------------------------------------------------- result sets

void TFenetre_portique::Afficher_resultats() {
  // The results on disk are looked up by file name, so a document with unsaved changes shows none.
  if (Est_modifie()) return;
  Ossature->Parametres_dessin->Filtre_section = 0;
  if (Ossature->Noeuds->nombre == 0) return;
  Ossature->Etudes->Initialiser(Liaisons->Nombre_deplacements_imposes() > 0);
  // The list is rebuilt from the files at each call, which is why its count is tested only
  // afterwards.
  Ossature->Chercher_resultats(Nom_fichier, Ossature->Modes_propres->Nombre);
  if (Ossature->Resultats->nombre == 0) {
    Avertir(Message_numero(251));
    return;
  }
  Changer_etude();
}

void TFenetre_portique::Changer_etude() {
  if (Ossature->Resultats->nombre == 0) return;
  TResultat* r = nullptr;
  // r stays null unless the choice fills it, so both the answer and the pointer are checked.
  if (Ossature->Resultats->Choisir(this, r) && r) Choisir_etude(*r);
}

void TFenetre_portique::Choisir_etude(const TResultat& r) {
  Ossature->Parametres_dessin->Filtre_section = 0;
  bool lu = false;
  // Sets of nature 2 are numbered after the load cases in the static files: with 4 cases, number 2
  // is read as static result 6. Etude_visible then holds 6 as well. An unknown nature leaves lu
  // false and nothing is shown.
  if (r.Nature == 1) lu = Lire_resultats_statiques(r.Numero);
  else if (r.Nature == 2) lu = Lire_resultats_statiques(Ossature->Nombre_de_cas + r.Numero);
  else if (r.Nature == 3) lu = Lire_resultats_modaux(r.Numero, true);
  if (!lu) return;
  Masquer_enfants();
  // The reader has just changed the menu, so its state tells a static set from a modal one.
  if (Etat_menu() == TMenu_ossature::resultats_statiques) {
    Calculer_deformee(Etude_visible);
    // If the deformed shape is already on view, its mode does not change and a plain redraw shows
    // the new segments.
    if (Dessin->Mode == 22) Redessiner_tout();
    else Choisir_mode(22);
    if (Outils_resultats) {
      Outils_resultats->Activer_boutons();
      Outils_resultats->Montrer_et_activer();
    }
  } else if (Outils_resultats) {
    Outils_resultats->Cacher();
  }
  Actualiser_commandes();
}

// ---------------------------------------------------------------- deformed shape

void TFenetre_portique::Calculer_deformee(std::int32_t s) {
  // The stored segments are already amplified and projected, so they hold only for the current
  // view. The caller redraws after this call.
  TOssature& o = *Ossature;
  TDeformee& deformee = *o.Deformee;
  Curseur_attente();
  deformee.Vider();
  Ecrire_message(Message_numero(82));
  // The view is oriented and the initial scale set before anything else, because the amplification
  // below divides by Dessin->Echelle and the segments go through the same projection.
  if (o.Type_de_probleme == TOssature::portique_plan) Dessin->Repere->Orienter(0, 0);
  Dessin->Echelle_initiale();
  deformee.Zero_maxima();
  double m = 0;
  std::int32_t noeud = 0;
  o.Deplacements->Maximum_norme(m, noeud);
  // The nodes alone are not enough: a beam on two supports may have no translation at its ends and
  // its largest one at midspan. The stations along the beams therefore also count in m.
  const std::vector<Deplacements_poutre> points = Deplacements_le_long_des_poutres(o, Pas_deformee(o));
  for (const Deplacements_poutre& dp : points)
    for (const auto& g : dp.translations) m = std::max(m, std::sqrt(g[0] * g[0] + g[1] * g[1] + g[2] * g[2]));
  // The floor avoids a division by zero when nothing moves.
  m = std::max(m, 1e-15);
  // k brings the largest displacement to a chosen size on the drawing, since k × m × Echelle
  // equals Facteur_ecran() × Echelle_deformee. If that product is 20, with Echelle 100 and m =
  // 0.005, k is 40: the displacement becomes 0.2 in the model and 20 once scaled.
  const double k = Facteur_ecran() * o.Parametres_dessin->Echelle_deformee / (Dessin->Echelle * m);
  deformee.Etude = s;
  // The maxima come from the real displacements, not the amplified ones. The first three entries
  // are reported as x, y and z by Montrer_deplacement_maximal.
  const std::array<Maximum_le_long, 4> maxima = Maxima_le_long_des_poutres(o, points);
  for (int j = 0; j < 4; ++j) {
    deformee.Fleches_maximales[j] = maxima[j].valeur;
    deformee.Poutres_des_maxima[j] = maxima[j].poutre;
    deformee.Abscisses_des_maxima[j] = maxima[j].abscisse;
  }
  TRepere& repere = *Dessin->Repere;
  for (const Deplacements_poutre& dp : points) {
    const TPoutre& p = *o.Poutres->Poutre(dp.poutre);
    // An inactive beam adds no segment.
    if (!p.Active()) continue;
    double c[3], origine[3];
    p.Cosinus_directeurs(c[0], c[1], c[2]);
    p.Origine(origine[0], origine[1], origine[2]);
    double u0 = 0, v0 = 0;
    for (std::size_t i = 0; i < dp.translations.size(); ++i) {
      const auto& g = dp.translations[i];
      const double x = dp.abscisses[i];
      double u, v;
      repere.Projeter(origine[0] + x * c[0] + k * g[0], origine[1] + x * c[1] + k * g[1],
                      origine[2] + x * c[2] + k * g[2], u, v);
      // Each station is joined to the one before, so n stations give n - 1 segments and the first
      // only sets the starting point.
      if (i > 0) deformee.Ajouter(new TVecteur_deformee(u0, v0, u, v));
      u0 = u;
      v0 = v;
    }
  }
  // A spring is drawn as one straight segment between its displaced ends. The rotations are read
  // only because the call returns them.
  for (std::int32_t i = 1; i <= o.Ressorts->nombre; ++i) {
    const TRessort& r = *o.Ressorts->Ressort(i);
    double P1[3], P2[3], t1[3], t2[3], rot[3];
    r.Extremites(P1, P2);
    o.Deplacements->Noeud(r.Noeud_1, t1, rot);
    o.Deplacements->Noeud(r.Noeud_2, t2, rot);
    double u1, v1, u2, v2;
    repere.Projeter(P1[0] + k * t1[0], P1[1] + k * t1[1], P1[2] + k * t1[2], u1, v1);
    repere.Projeter(P2[0] + k * t2[0], P2[1] + k * t2[1], P2[2] + k * t2[2], u2, v2);
    deformee.Ajouter(new TVecteur_deformee(u1, v1, u2, v2));
  }
  Ecrire_message("");
  Curseur_normal();
}

void TFenetre_portique::Montrer_deplacement_maximal(std::int32_t commande) {
  // Commands 568 to 571 map to maxima 0 to 3.
  const std::int32_t j = commande - 568;
  if (j < 0 || j > 3) return;
  const TDeformee& d = *Ossature->Deformee;
  // Beam numbers start at 1. A zero means no maximum was recorded, and nothing is drawn or
  // written.
  const std::int32_t b = d.Poutres_des_maxima[j];
  const double x = d.Abscisses_des_maxima[j];
  const TPoutre* p = b > 0 ? Ossature->Poutres->Poutre(b) : nullptr;
  if (!p) return;
  if (Dessin && Dessin->handle) {
    // The mark goes with the deformed shape it was found on, never over
    // another diagram, and alone: the shape is drawn afresh, without the
    // mark of an earlier choice that the status bar no longer names.
    if (Dessin->Mode != mode_deformee) Choisir_mode(mode_deformee);
    else Dessin->Redessiner();
    // The pending repaint is carried out now. Otherwise it would come after the mark and paint
    // over it.
    UpdateWindow(Dessin->handle);
    double X, Y, Z, u, v;
    // The mark sits on the beam's own axis at that abscissa, not on the amplified curve.
    p->Point_a_abscisse(x, X, Y, Z);
    Dessin->Repere->Projeter(X, Y, Z, u, v);
    HDC dc = GetDC(Dessin->handle);
    Dessin->Marque_carree(dc, 144, u, v, 3 * Dessin->Hauteur_caractere());
    ReleaseDC(Dessin->handle, dc);
  }
  const double f = Facteur_longueur();
  // Values are kept in the internal length unit and divided by the factor for display.
  const std::string valeur = Format_reel_compact(10, -1, d.Fleches_maximales[j] / f) + " " + Nom_longueur();
  const std::string abscisse = Format_reel_compact(10, 3, x / f) + " " + Nom_longueur();
  const std::string poutre = std::to_string(b);
  if (j < 3) Ecrire_message(Message_formate(963, {std::string(1, "xyz"[j]), valeur, poutre, abscisse}));
  else Ecrire_message(Message_formate(964, {valeur, poutre, abscisse}));
}

// ---------------------------------------------------------------- model and view

void TFenetre_portique::Retour_modele() {
  Ossature->Parametres_dessin->Filtre_section = 0;
  if (Outils_resultats) Outils_resultats->Cacher();
  Choisir_mode(65);
  Menu->Changer(TMenu_ossature::edition);
}

void TFenetre_portique::Mode_energies(std::int32_t mode) {
  // Without modal energies the current view is kept and only the warning appears.
  if (!Energies_modales_presentes()) {
    Avertir(Message_numero(6020));
    return;
  }
  Choisir_mode(mode);
}

void TFenetre_portique::Parametres_dessin() {
  const std::int32_t etat = Etat_menu();
  if (!Ossature->Parametres_dessin->Modifier(this, etat)) return;
  Ossature->Parametres_dessin->Ecrire();
  // The displacement scale enters the stored segments, so they are recomputed before the redraw,
  // and an open beam window is closed.
  if (etat == TMenu_ossature::resultats_statiques && Nature_resultats == resultats_statiques) {
    Calculer_deformee(Etude_visible);
    if (Fenetre_poutre) Fenetre_poutre->Fermer();
  }
  if (Dessin) Dessin->Redessiner();
}

void TFenetre_portique::Limites_vue_3d() {
  if (!Dessin || !Dessin->Fenetre_3d) return;
  TFenetre_3d& boite = *Dessin->Fenetre_3d;
  const double f = Unites ? Unites->Facteur_longueur() : 1.0;
  const std::string unite = Unites ? Unites->Nom_longueur() : std::string("m");
  double bas[3], haut[3];
  boite.Lire(bas[0], bas[1], bas[2], haut[0], haut[1], haut[2]);
  TDialogue_standard d(this, Message_numero(376));
  d.Ajouter_case(Message_numero(377), boite.Active);
  d.Ajouter_groupe(Message_numero(5800) + Separateur + Message_numero(5801), 2, 3, 12);
  const char* axes[3] = {"x", "y", "z"};
  for (int k = 0; k < 3; ++k) {
    d.Ajouter_reels(std::string(axes[k]) + " [ " + unite + " ]" + Separateur + Format_reel_compact(12, 6, bas[k] / f) +
                        Separateur + Format_reel_compact(12, 6, haut[k] / f),
                    -2000000, 2000000);
  }
  if (!d.Executer()) return;
  // Field 1 is the check box and 2 the column heading, so the rows for x, y and z are fields 3 to
  // 5. Part 1 of a row is the lower limit and part 2 the upper, converted back from the display
  // unit.
  for (int k = 0; k < 3; ++k) {
    bas[k] = d.Lire_reel_partie(3 + k, 1) * f;
    haut[k] = d.Lire_reel_partie(3 + k, 2) * f;
  }
  boite.Active = d.Lire_case(1);
  boite.Definir(bas[0], bas[1], bas[2], haut[0], haut[1], haut[2]);
  // The view takes the new limits before the deformed shape is recomputed, since that shape is
  // stored in projected coordinates.
  Dessin->Preparer();
  if (Etat_menu() == TMenu_ossature::resultats_statiques && Nature_resultats == resultats_statiques)
    Calculer_deformee(Etude_visible);
  Dessin->Redessiner();
}

void TFenetre_portique::Choisir_section_visible() {
  TParametres_dessin& p = *Ossature->Parametres_dessin;
  // The command works as a toggle: a set filter is cleared, otherwise a section is designated. A
  // designation returning 0 leaves the filter off.
  if (p.Filtre_section == 0) {
    Ecrire_message(Message_numero(713));
    p.Filtre_section = Ossature->Poutres->Designer_section(*this);
  } else {
    p.Filtre_section = 0;
  }
  if (Dessin) Dessin->Redessiner();
}

void TFenetre_portique::Informations_calcul() {
  const TInformation_calcul& i = *Ossature->Information;
  auto* boite = new TBoite_de_dialogue_information(Message_numero(159));
  boite->Ajouter_texte(1, 1, Message_numero(1341) + " : ");
  boite->Ajouter_texte(2, 1, Message_numero(1342) + Format_reel_compact(25, -1, i.pivot));
  boite->Ajouter_texte(
      3, 1, Message_numero(761) + " = " + std::to_string(i.entier_1) + "       Ddl = " + std::to_string(i.entier_2));
  boite->Ajouter_trait(4, 50);
  auto* dialogue = new TDialogue_information(this, boite);
  dialogue->Executer();
  dialogue->Liberer();
}

// ---------------------------------------------------------------- windows

void TFenetre_portique::Ouvrir_fenetre_poutre() {
  if (Fenetre_poutre) Fenetre_poutre->Fermer();
  // If the pointer is still set after the request to close, the old window is still there and no
  // second one is opened.
  if (Fenetre_poutre) return;
  Invite = Message_numero(711);
  Ecrire_message(Invite);
  const std::int32_t b = Ossature->Poutres->Designer_poutre(*this);
  if (b <= 0 || !Application_courante) return;
  auto* f = new TFenetre_poutre(this, b);
  // Fenetre_poutre is set only once the window has been created. On failure the object is released
  // here and the pointer stays null.
  if (!Application_courante->Creer_fenetre(f)) {
    f->Liberer();
    return;
  }
  Fenetre_poutre = f;
  f->Montrer_et_activer();
}

void TFenetre_portique::Ouvrir_coupe() {
  // An open section window is closed first; the frame window opens the new one.
  if (Application_courante)
    if (TWindowsObject* ouverte = Application_courante->Fenetre_de_type(TFenetre_section_droite::genre_section))
      ouverte->Fermer();
  // A section window that is still open after Fermer stops the command, so two never stand side by
  // side.
  if (Fenetre_ouverte(TFenetre_section_droite::genre_section)) return;
  Afficher_section_poutre();
}

// ---------------------------------------------------------------- reports

void TFenetre_portique::Editer_resultats() {
  if (Nature_resultats == resultats_modaux) Editer_resultats_modaux();
  else if (Nature_resultats == resultats_statiques) Editer_resultats_statiques();
}

// The result is true only if every mode was read and the file closed properly. Each mode read
// replaces the previous one in the structure, so the caller must restore the visible one.
bool TFenetre_portique::Ecrire_rapport_modal(const std::string& nom) {
  TEntiers ddl(100);
  Degres_de_liberte_noeuds(ddl);
  TFichier_texte f;
  if (!f.Creer(nom)) return false;
  f.Ecrire_en_utf8();
  Ecrire_titre_encadre(f, Message_numero(8803));
  f.Ecrire_ligne(Message_numero(66) + Nom_de_fichier(Nom_fichier));
  bool complet = true;
  for (std::int32_t k = 1; k <= Ossature->Modes_propres->Nombre; ++k) {
    if (!Lire_resultats_modaux(k, false)) {
      complet = false;
      break;
    }
    const double fr = Ossature->Frequence;
    Ecrire_titre_encadre(f, Message_numero(8804) + " " + std::to_string(k));
    // The angular frequency is derived from the stored one: 5 Hz is written as 31.416 rad/s.
    f.Ecrire_ligne(Message_numero(8805) + " = " + Format_reel_compact(10, 3, 2 * std::numbers::pi * fr) + " rad/s");
    f.Ecrire_ligne(Message_numero(8761) + " = " + Format_reel_compact(10, 3, fr) + " Hz");
    f.Ecrire_ligne();
    f.Ecrire_ligne(Message_numero(8806) + " :       " + Message_numero(214) + " : m , rad");
    f.Ecrire_ligne();
    // The node column is 11 wide whatever the word.
    std::string tete = Message_numero(761);
    // A word of 5 characters gets 6 spaces. One of 11 or more still gets a single space, so it
    // never touches "dx".
    tete += std::string(tete.size() < 11 ? 11 - tete.size() : 1, ' ') + "dx";
    for (const char* c : {"dy", "dz", "rotx", "roty", "rotz"}) {
      std::string t = c;
      tete += std::string(12 - t.size(), ' ') + t;
    }
    f.Ecrire_ligne(tete);
    f.Ecrire_ligne();
    // One vector: its round-off beside its largest component reads 0 (the
    // translations of a span's supports may all be round-off).
    TColonne_rapport mode(12, -1);
    // All components are noted in a first pass, because the size below which a value counts as
    // round-off is known only after the whole vector has been seen. The inner k is a component and
    // hides the mode number.
    for (std::int32_t i = 1; i <= Ossature->Noeuds->nombre; ++i) {
      double t[3] = {}, r[3] = {};
      Ossature->Deplacements_maillage->Noeud(i, t, r);
      for (int k = 0; k < 3; ++k) {
        mode.Noter(t[k]);
        mode.Noter(r[k]);
      }
    }
    for (std::int32_t i = 1; i <= Ossature->Noeuds->nombre; ++i) {
      double t[3] = {}, r[3] = {};
      Ossature->Deplacements_maillage->Noeud(i, t, r);
      std::string l = Entier_en_texte(i, 3) + "  ";
      for (double v : t) l += mode.Texte(v);
      // Rotations are written only for nodes with six degrees of freedom. A node beyond the end of
      // ddl gets its translations alone.
      if (i <= ddl.nombre && ddl.Valeur(i) == 6)
        for (double v : r) l += mode.Texte(v);
      f.Ecrire_ligne(l);
    }
    f.Ecrire_ligne();
  }
  // The file is closed in a statement of its own, because complet && f.Fermer() would skip the
  // closing after a failed read.
  const bool ferme = f.Fermer();
  return complet && ferme;
}

void TFenetre_portique::Editer_resultats_modaux() {
  const std::string nom = Fichier_temp_txt();
  const bool complet = Ecrire_rapport_modal(nom);
  // An incomplete report is not opened in the editor.
  if (complet) Ouvrir_dans_editeur(nom);
  // The report leaves the last mode it read in the structure, so the mode on view is read again,
  // even after a failure, without touching the display.
  if (Nature_resultats == resultats_modaux && Etude_visible > 0) Lire_resultats_modaux(Etude_visible, false);
}

void TFenetre_portique::Editer_masses_modales() {
  const std::string nom = Nom_resultat_ossature(Nom_fichier, TResultat_ossature::masses_modales);
  // If the analysis has written no such file, the command does nothing.
  if (Fichier_existe(nom)) Ouvrir_dans_editeur(nom);
}

void TFenetre_portique::Editer_fichier_res() {
  if (Fichier_existe(Nom_fichier + ".res")) Ouvrir_dans_editeur(Nom_fichier + ".res");
}
