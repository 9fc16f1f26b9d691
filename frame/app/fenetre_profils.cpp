// The profiles library window: its menu, status bar and drawing, the meshing
// and analysis of one size, and the family and library calculations, which
// write each sheet beside a scratch copy and put it in place only when the
// whole family succeeded.

#include "frame/app/fenetre_profils.h"

#include "foundation/application.h"
#include "foundation/dialogue_fichier.h"
#include "foundation/installation.h"
#include "foundation/ligne_fichier_texte.h"
#include "foundation/outils_graphiques.h"
#include "foundation/programme.h"
#include "foundation/textes.h"
#include "foundation/types_calcul.h"
#include "frame/app/importations_ossature.h"
#include "frame/app/fenetre_ossature.h"
#include "frame/modelling/dessin_section_droite.h"
#include "frame/modelling/fenetre_section_droite.h"
#include "model/sections/fiche_profiles.h"
#include "model/sections/formes_parametrees.h"
#include "model/maillage/maillage.h"
#include "model/sections/maillage_frontiere.h"
#include "model/sections/profiles_standard.h"
#include "model/sections/section_droite.h"
#include "numerics/analyse_section.h"
#include "numerics/delaunay.h"
#include "frame/modelling/commandes_ossature.h"

#include <cmath>
#include <cstring>
#include <filesystem>

namespace {

// Both parts are 17 character widths wide. The array is filled from index 1, the same numbering
// Effacer uses when it writes to parts 1 and 2.
TLargeurs_parties Parties_profils() {
  TLargeurs_parties p;
  p.nombre = 2;
  for (std::int32_t i = 1; i <= 2; ++i) p.largeurs[i] = 17 * Largeur_caractere();
  return p;
}

std::string Dossier_bibliotheque() { return Installation ? Installation->dossier_bibliotheque : std::string(); }

bool Absolu(const std::string& nom) { return !nom.empty() && (nom[0] == '/' || nom[0] == '\\'); }

// Without an Installation the title is empty, so the families can still be calculated; otherwise
// it comes from the program's ini file, cut at 80.
std::string Titre_fiches() {
  if (!Installation) return std::string();
  return Couper(TFichier_ini(Installation->Fichier_ini_programme()).Lire_texte("profiles", "titre", ""), 80);
}

}  // namespace

// ---------------------------------------------------------------- menu, bar, drawing

TMenu_profiles::TMenu_profiles(TWindowsObject* fenetre) : TMenu(fenetre, 8) {
  HMENU fichier = CreatePopupMenu();
  Ajouter_message(fichier, cmd_nouvelle_famille, 511);
  Ajouter_message(fichier, cmd_modifier_famille, 512);
  Ajouter_separateur(fichier);
  Ajouter_message(fichier, cmd_lire_fiche, 513);
  Ajouter_message(fichier, cmd_index_bibliotheque, 514);
  Ajouter_separateur(fichier);
  Ajouter_message(fichier, cmd_exporter_fiche, 515);
  Ajouter_separateur(fichier);
  Ajouter_message(fichier, cmd_fermer, 336);
  Ajouter_sous_menu(handle, fichier, 409);
  HMENU calcul = CreatePopupMenu();
  Ajouter_message(calcul, cmd_calculer_famille, 570);
  Ajouter_message(calcul, cmd_calculer_toutes_familles, 569);
  Ajouter_sous_menu(handle, calcul, 448);
  HMENU verification = CreatePopupMenu();
  Ajouter_message(verification, cmd_liste_reference, 516);
  Ajouter_message(verification, cmd_verifier_bibliotheque, 517);
  // 458 already reads "Help" elsewhere: the check menu has a title of its own.
  Ajouter_sous_menu(handle, verification, 5740);
  Ajouter_message(handle, cmd_aide_contextuelle, 452);
}

TMessages_profiles::TMessages_profiles(TFenetre_profiles* fenetre_)
    : TStatusBar(fenetre_, Parties_profils()), fenetre(fenetre_) {}

// The base class blanks the parts first, then the counts of the current mesh are written back,
// which is why Mailler_section calls this after meshing. A zero count leaves its part blank, and a
// count of 1 takes its own message: 1 node uses 761, 2 nodes use 780.
void TMessages_profiles::Effacer() {
  TStatusBar::Effacer();
  if (!handle || !fenetre->Maillage) return;
  const std::int32_t noeuds = fenetre->Maillage->noeuds->nombre;
  const std::int32_t elements = fenetre->Maillage->elements->nombre;
  if (noeuds > 0) Ecrire(1, " " + Entier_en_texte_court(noeuds) + " " + Message_numero(noeuds == 1 ? 761 : 780));
  if (elements > 0) Ecrire(2, " " + Entier_en_texte_court(elements) + " " + Message_numero(elements == 1 ? 763 : 792));
}

TFenetre_dessin_profiles::TFenetre_dessin_profiles(TFenetre_profiles* fenetre)
    : TFenetre_dessin(fenetre, "", 100, 100), Fenetre(fenetre) {
  Echelle_initiale();
}

// Runs once from the constructor, when there may be no section to frame and the default scale is
// used, and again from Analyser_taille for each new size, so that a small profile and a large one
// both fill the view.
void TFenetre_dessin_profiles::Echelle_initiale() {
  if (!Cadrer_sur_section(*this, Fenetre ? Fenetre->Section.get() : nullptr)) TFenetre_dessin::Echelle_initiale();
}

// Dereferences Section without a test: Peindre has already returned when there is none.
void TFenetre_dessin_profiles::Contour(HDC dc) { Dessiner_contour_section(*this, dc, *Fenetre->Section); }

void TFenetre_dessin_profiles::Peindre(HDC dc) {
  if (!Fenetre || !Fenetre->Section || Fenetre->Section->code_forme == 0) return;
  // Mode 1 draws the elements, 35 the outline with a square on each boundary node, 65 the outline
  // alone; another mode draws nothing. Mailler_section chooses between 1 and 35.
  if (Mode == 1) {
    Fenetre->Maillage->elements->Dessiner(*this, dc);
  } else if (Mode == 35) {
    Contour(dc);
    // Dividing by Echelle keeps the squares the same size on screen at any zoom: with a character
    // 20 high and a scale of 1000, h is 0.7 * 20 / 1000 = 0.014 in section units.
    const double h = 0.7 * ::Hauteur_caractere() / Echelle;
    const TMaillage_frontiere& f = *Fenetre->Frontiere;
    for (std::int32_t i = 1; i <= f.noeuds->nombre; ++i)
      Carre(dc, 131, f.noeuds->Noeud(i)->x, f.noeuds->Noeud(i)->y, h);
  } else if (Mode == 65) {
    Contour(dc);
  }
}

// ---------------------------------------------------------------- window

TFenetre_profiles::TFenetre_profiles(TFenetre_principale* proprietaire)
    : TFenetre_principale(proprietaire, Message_numero(459),
                          (Outils_graphiques ? Outils_graphiques->largeur_pixels : 640) - 2 * Hauteur_caractere(),
                          (Outils_graphiques ? Outils_graphiques->hauteur_utile : 480) - 2 * Hauteur_caractere()),
      Proprietaire(proprietaire) {
  // The raw pointer is kept beside the unique_ptr so that the handle can be read in the same call,
  // whatever the order in which the arguments are evaluated.
  auto* m = new TMenu_profiles(this);
  Attacher_menu(std::unique_ptr<Classkelm>(m), m->handle);
  Dessin_profils = new TFenetre_dessin_profiles(this);
  Dessin = Dessin_profils;
  Barre_d_etat = new TMessages_profiles(this);
  Dossier = Dossier_bibliotheque();
  Vues_permises = true;
  // Set before the owner refreshes its commands, so that the refresh already sees a window of this
  // kind; the destructor puts 0 back before the same call for the opposite reason.
  genre = genre_profils;
  if (Proprietaire) Proprietaire->Actualiser_commandes();
  // Mailler_section and Analyser_taille use Maillage and Parametres without a null test, so both
  // must be in place before any size is calculated.
  Preparer_maillage_section(Frontiere, Maillage, Parametres);
}

TFenetre_profiles::~TFenetre_profiles() {
  // The explicit resets fix the order of release, the mesh before the boundary it was made from,
  // whatever the order in which the members are declared.
  Section.reset();
  Parametres.reset();
  Maillage.reset();
  Frontiere.reset();
  genre = 0;
  if (Proprietaire) Proprietaire->Actualiser_commandes();
}

bool TFenetre_profiles::Apres_creation() {
  if (!TFenetre_principale::Apres_creation()) return false;
  Centrer();
  // In the standard system menu, Restore, Move and Size hold positions 0 to 2, so position 3 is
  // Minimize. GetSystemMenu with FALSE gives this window its own copy, so other windows keep
  // theirs.
  if (HMENU systeme = GetSystemMenu(handle, FALSE)) DeleteMenu(systeme, 3, MF_BYPOSITION);
  return true;
}

HICON TFenetre_profiles::Icone() const { return LoadIconA(Instance_programme(), "profile"); }

void TFenetre_profiles::Aide_contextuelle() { Appeler_aide(this, Fichier_aide_programme(), HELP_CONTEXT, 262); }

void TFenetre_profiles::Executer_commande(TMessage_fenetre& m) {
  switch (const std::int32_t c = Numero_commande(m)) {
    case cmd_nouvelle_famille: Nouvelle_famille(); break;
    case cmd_modifier_famille:
    case cmd_lire_fiche: {
      // The two commands differ by the extension alone: SEC for the family's input, PRO for its
      // calculated sheet. An empty answer means that no file was chosen.
      const std::string base = Choisir(c == cmd_modifier_famille ? "SEC" : "PRO");
      if (base.empty()) break;
      const std::string nom = Chemin(base, c == cmd_modifier_famille ? "SEC" : "PRO");
      if (Fichier_existe(nom)) Ouvrir_dans_editeur(nom);
      break;
    }
    case cmd_index_bibliotheque: Ouvrir_dans_editeur(Chemin("profiles", "bib")); break;
    case cmd_exporter_fiche: Exporter_xls(); break;
    case cmd_fermer: Fermer(); break;
    // The empty name makes Calculer_famille ask for the file and open the finished sheet in the
    // editor.
    case cmd_calculer_famille: Calculer_famille(""); break;
    case cmd_calculer_toutes_familles: Calculer_bibliotheque(); break;
    case cmd_liste_reference: Editer_fichier(Chemin("profiles", "ver")); break;
    case cmd_verifier_bibliotheque: Verifier_bibliotheque(); break;
    case cmd_aide_contextuelle: Aide_contextuelle(); break;
    case cmd_aide_elasticite: Appeler_aide(this, Fichier_aide_elasticite(), HELP_CONTEXT, 10); break;
    default: TFenetre_principale::Executer_commande(m); break;
  }
}

// The folder and the name are simply joined, so Dossier has to end with a separator: "/lib/" and
// "profiles" give "/lib/profiles", to which the extension is then applied. A name starting with a
// slash or backslash is used as it is.
std::string TFenetre_profiles::Chemin(const std::string& nom, const std::string& extension) const {
  return Nom_avec_extension(Absolu(nom) ? nom : Dossier + nom, extension);
}

std::string TFenetre_profiles::Choisir(const std::string& extension) {
  TDialogue_fichier dialogue(this);
  std::strncpy(dialogue.dossier_initial.data(), Dossier.c_str(), dialogue.dossier_initial.size() - 1);
  // The pointer aims into the dialogue object itself, so it stays valid while Ouvrir runs. With an
  // empty folder the field keeps the dialogue's own default.
  if (dialogue.dossier_initial[0] != '\0') dialogue.enregistrement.lpstrInitialDir = dialogue.dossier_initial.data();
  return dialogue.Ouvrir(extension);
}

void TFenetre_profiles::Nouvelle_famille() {
  TDialogue_fichier dialogue(this);
  std::strncpy(dialogue.dossier_initial.data(), Dossier.c_str(), dialogue.dossier_initial.size() - 1);
  if (dialogue.dossier_initial[0] != '\0') dialogue.enregistrement.lpstrInitialDir = dialogue.dossier_initial.data();
  const std::string base = dialogue.Enregistrer("*.SEC");
  if (base.empty()) return;
  // The extension is appended as plain text, so base has to come without one.
  const std::string nom = (Absolu(base) ? base : Dossier + base) + ".SEC";
  TFichier_texte f;
  if (!f.Creer_remplacement(nom)) return;
  // A new family is a skeleton: the blank line after the name, shape and dimensions titles is
  // where the user types the value, while the version is already filled in.
  for (const std::string& t :
       {std::string(), std::string(), "  " + Date_texte(), std::string(), std::string("$debut du fichier"),
        std::string("$version"), std::string("1"), std::string("$nom du profil"), std::string(),
        std::string("$forme de la section"), std::string(), std::string("$dimensions"), std::string(),
        std::string("$fin du fichier")})
    f.Ecrire_ligne(t);
  if (f.Fermer()) Ouvrir_dans_editeur(nom);
}

// ---------------------------------------------------------------- one size

void TFenetre_profiles::Mailler_section() {
  // The mesh is emptied in place and the boundary replaced before Section is tested, so that
  // without a section nothing of the previous size remains.
  Maillage->Vider();
  Frontiere = std::make_unique<TMaillage_frontiere>();
  if (!Section) return;
  Section->Construire_maillage_frontiere(*Parametres, *Frontiere);
  // Leaves the mesh empty, which Analyser_taille takes as a failure of this size.
  if (Frontiere->noeuds->nombre == 0) return;
  // The boundary nodes enter the mesh first and in their own order, numbered from 1, before the
  // triangulation works on both objects.
  for (std::int32_t i = 1; i <= Frontiere->noeuds->nombre; ++i) {
    const TNoeud_frontiere* n = Frontiere->noeuds->Noeud(i);
    Maillage->noeuds->Ajouter(new TNoeud(Maillage.get(), n->x, n->y, 0));
  }
  {
    // The inner block ends the mesher, which was given the mesh and the boundary, before the nodes
    // are renumbered below.
    TTriangulation_de_Delaunay mailleur(this, *Parametres, *Maillage, *Frontiere);
    mailleur.Executer();
  }
  // Mode 35 stays when the triangulation gives no element, so the user still sees the outline and
  // the boundary nodes.
  std::int32_t mode = 35;
  if (Maillage->elements->nombre > 0) {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // A non-zero result names the kind of axis and fills the two points that define it, and the
    // nodes are then ordered about that axis; 0 means no axis, and the general renumbering is
    // used.
    if (const std::int32_t genre_axe = Section->Axe_de_symetrie(8, x1, y1, x2, y2); genre_axe != 0)
      Maillage->Ordonner_noeuds(genre_axe, x1, y1, x2, y2);
    else Maillage->Renumeroter_noeuds(*this);
    mode = 1;
  }
  if (Dessin) Dessin->Changer_mode(mode);
  Redessiner_tout();
  if (Barre_d_etat) Barre_d_etat->Effacer();
  Maillage->contours->Construire_cotes(*Frontiere);
}

// Calculates one size of a family, called back through options.analyse. Section may be reduced to
// half by its symmetry, so the area and inertias passed to the analysis come from the complete
// section. It returns false when there is no mesh, when the analysis window cannot be created or
// when the analysis fails; the node and element counts may already be filled in then.
bool TFenetre_profiles::Analyser_taille(std::int32_t code, const std::array<double, 10>& d,
                                        const TSection_droite& complete, std::int32_t nombre_elements,
                                        TResultats_analyse_section& resultats) {
  Section = std::make_unique<TSection_droite>();
  Section->Definir(code, d);
  // Asked for before Construire, so that the geometry is built with the symmetry taken into
  // account.
  Section->Utiliser_symetrie();
  Section->Construire();
  Section->Calculer_proprietes(true);
  if (Dessin) Dessin->Echelle_initiale();
  // Set again for each size, and before Mailler_section, which reads them for both the boundary
  // and the triangulation.
  Parametres->type_element = 11;
  Parametres->lissage = 3;
  Parametres->rapport = 1.2;
  Parametres->limite_jacobien = 0.7;
  Parametres->nombre_elements = nombre_elements;
  Mailler_section();
  if (Maillage->elements->nombre == 0) return false;
  resultats.noeuds = Maillage->noeuds->Nombre_total();
  resultats.elements = Maillage->elements->nombre;
  TSymetries_section symetries;
  // The planes of symmetry are declared to the analysis when half the section was meshed; a full
  // mesh keeps the default values.
  if (Section->Demi_section()) {
    symetries.plan_41 = Section->Symetrique_axe_1();
    symetries.plan_42 = Section->Symetrique_axe_2();
  }
  // The constants are geometric: any one homogeneous material gives them.
  TMateriau acier;
  acier.Fixer_propriete(1, 2.1e11);
  acier.Fixer_propriete(2, 0.3);
  Nom_fichier = Nom_fichier_temporaire(48);
  Analyse =
      new TAnalyse_section(this, Nom_fichier, *Maillage, complete.aire, complete.I1, complete.I2, symetries, &acier);
  if (!Analyse->Creer_fenetre()) {
    Avertir(Message_numero(241));
    Analyse->Liberer();
    // Cleared after the release so that the member does not keep the address of a window that is
    // gone.
    Analyse = nullptr;
    return false;
  }
  double r[9] = {};
  const bool bon = Analyse->Executer(8, r);
  // Released before the outcome is tested, so success and failure both pass through the same
  // clean-up. The values live in the local array r and outlast the analysis.
  Analyse->Liberer();
  Analyse = nullptr;
  Nom_fichier.clear();
  if (!bon) return false;
  resultats.y_cisaillement = r[0];
  resultats.z_cisaillement = r[1];
  resultats.torsion = r[2];
  resultats.facteur_cisaillement_y = r[3];
  resultats.facteur_cisaillement_z = r[4];
  resultats.gauchissement = r[5];
  resultats.beta_w = r[6];
  resultats.module_plastique_y = r[7];
  resultats.module_plastique_z = r[8];
  return true;
}

// ---------------------------------------------------------------- families

std::int32_t TFenetre_profiles::Calculer_famille(const std::string& nom) {
  // An empty name means an interactive call: the file is asked for here and the sheet opened at
  // the end. Calculer_bibliotheque passes names, so a whole library runs without opening an editor
  // for each family.
  const bool demande = nom.empty();
  std::string base = nom;
  if (demande) {
    base = Choisir("SEC");
    if (base.empty()) return 0;
  }
  const std::string famille = Chemin(base, "SEC");
  if (!Fichier_existe(famille)) return 0;
  namespace fs = std::filesystem;
  // The sheet is computed from a scratch copy beside the family, so that a
  // family that fails or computes nothing leaves the old sheet alone.
  const fs::path source(famille);
  // For /lib/HEA.SEC the scratch input is /lib/$$$HEA.SEC, its sheet /lib/$$$HEA.pro and the final
  // sheet /lib/HEA.pro. Staying in one folder lets the last step be a plain rename.
  const fs::path copie = source.parent_path() / ("$$$" + source.stem().string() + ".SEC");
  const fs::path fiche_copie = source.parent_path() / ("$$$" + source.stem().string() + ".pro");
  const std::string fiche = (source.parent_path() / (source.stem().string() + ".pro")).string();
  std::error_code e;
  // A scratch sheet left by an earlier run must go first, because its presence after the
  // calculation is the proof that a sheet was written. With the error code, a missing file raises
  // no exception.
  fs::remove(fiche_copie, e);
  if (!fs::copy_file(source, copie, fs::copy_options::overwrite_existing, e)) {
    Avertir(Message_formate(239, famille));
    return 0;
  }
  TOptions_fiche options;
  options.titre = Titre_fiches();
  options.avertir = false;
  // Each analysis runs in this window, so its drawing and status bar follow the sizes as they are
  // calculated.
  options.analyse = [this](std::int32_t c, const Dimensions_forme& d, const TSection_droite& complete, std::int32_t n,
                           TResultats_analyse_section& r) { return Analyser_taille(c, d, complete, n, r); };
  std::string erreur;
  const std::int32_t n = Calculer_famille_profiles(copie.string(), options, erreur);
  // Removed before the results are examined, so that none of the exits below leaves the scratch
  // input behind.
  fs::remove(copie, e);
  const bool ecrite = fs::exists(fiche_copie, e);
  if (!erreur.empty()) {
    fs::remove(fiche_copie, e);
    Avertir(erreur);
    return n;
  }
  if (!ecrite) return n;  // an invalid or missing shape code: nothing to say
  // A sheet was written but holds no size: it is dropped and the old one stays.
  if (n == 0) {
    fs::remove(fiche_copie, e);
    Avertir(Message_numero(231) + " - " + Message_numero(1197) + " 0");
    return 0;
  }
  // The old sheet is replaced at this point and not before; if the rename fails, the scratch sheet
  // is deleted and the message names the target.
  if (!Renommer_fichier(fiche_copie.string(), fiche)) {
    fs::remove(fiche_copie, e);
    Avertir(Message_formate(239, fiche));
    return n;
  }
  if (demande) Ouvrir_dans_editeur(fiche);
  return n;
}

std::int32_t TFenetre_profiles::Calculer_bibliotheque(bool demander) {
  if (demander && Demander_confirmation(Message_numero(569)) != IDYES) return 0;
  // Taken after the confirmation, so the time the user spends answering is not counted.
  const std::uint32_t debut = Temps_ms();
  const std::string index = Chemin("profiles", "bib");
  TFichier_texte f;
  if (!Fichier_existe(index) || !f.Ouvrir_lecture(index)) {
    Avertir(Message_formate(239, index));
    return 0;
  }
  std::vector<std::string> noms;
  TLigne_fichier_texte l;
  bool liste = false;
  while (!f.Fin()) {
    l.Lire(f);
    // Lines before the one starting with $deb are skipped. After it, a line starting with $ is a
    // title and the first word of the next line is a family name: a title followed by "hea" gives
    // HEA. A line starting with $fin ends the list.
    if (!liste) {
      liste = l.Commence_par("$deb");
      continue;
    }
    if (l.Commence_par("$fin")) break;
    if (!l.Commence_par("$") || f.Fin()) continue;
    TLigne_fichier_texte suivante;
    suivante.Lire(f);
    std::string nom = Supprimer_blancs(suivante.Mot(1));
    for (char& c : nom)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    // A word starting with $ is another title, not a name. Names without a .SEC file are passed
    // over without a message.
    if (!nom.empty() && nom[0] != '$' && Fichier_existe(Chemin(nom, "SEC"))) noms.push_back(nom);
  }
  f.Fermer();
  std::int32_t total = 0;
  // The names were all collected and the index closed beforehand, so the file is not held open
  // during the calculations.
  for (const std::string& nom : noms) total += Calculer_famille(nom);
  Avertir(Entier_en_texte_court(total) + " " + Message_numero(341) + " - " + Message_numero(1249) + Duree_texte(debut));
  return total;
}

// ---------------------------------------------------------------- export and check

std::string Texte_reel_virgule(std::int32_t largeur, std::int32_t decimales, double valeur) {
  const double a = std::fabs(valeur);
  // Small values gain one decimal for each threshold they fall below, so that they keep some
  // significant digits. With 3 decimals, 2.5 keeps 3, 0.05 is below 1 and 0.1 and gets 5, and
  // 0.0005 is below all four and gets 7. A request for 0 decimals is left alone.
  if (decimales >= 1)
    for (double seuil : {1.0, 0.1, 0.01, 0.001})
      if (a < seuil) ++decimales;
  std::string t = Format_reel_compact(largeur, decimales, valeur);
  for (char& c : t)
    if (c == '.') c = ',';
  return t;
}

// Writes the sizes as text with semicolons between cells: a line of titles, a line of units, then
// one line per size. The comma decimals of Texte_reel_virgule therefore do not clash with the
// separator.
bool Ecrire_xls(const std::string& chemin, std::int32_t code, std::int32_t n,
                const std::vector<TSection_profile>& profils) {
  TSection_droite s;
  // The dimensions are all zero because this section is not built; it serves to ask which
  // symmetries the shape code has.
  s.Definir(code, Dimensions_forme{});
  // Where the shape is symmetric the distances to the two extreme fibres are equal, so the lower
  // one gets no column.
  const bool yinf = !s.Symetrique_selon_Z(), zinf = !s.Symetrique_selon_Y();
  const bool alpha = s.Symetrie_propriete(14);
  const Noms_dimensions noms = Noms_dimensions_forme(code);
  // Optional columns after J: title, unit, slot, property number.
  struct TColonne {
    const char* titre;
    const char* unite;
    std::int32_t case_;
    std::int32_t propriete;
  };
  const TColonne fin[] = {{"Iw", "cm6", 18, 8},  {"Yc", "cm", 16, 6},    {"Zc", "cm", 17, 7},
                          {"BtY", "cm5", 19, 9}, {"BtZ", "cm5", 20, 10}, {"Btw", "cm6", 21, 15}};
  std::vector<std::string> titres{Message_numero(1073)}, unites{""};
  for (std::int32_t i = 0; i < n; ++i) {
    titres.push_back(noms[static_cast<std::size_t>(i)]);
    unites.push_back("mm");
  }
  std::vector<std::int32_t> cases;
  // Keeps titles, units and cases in step; the order of the calls is the order of the columns.
  // cases has no entry for the name and the dimensions: with n = 4, cases[0] belongs to the sixth
  // column.
  auto colonne = [&](const std::string& t, const char* u, std::int32_t k) {
    titres.push_back(t);
    unites.push_back(u);
    cases.push_back(k);
  };
  colonne(Message_numero(8815), "cm", 0);
  colonne(Message_numero(1075), "cm2", 4);
  colonne("IY", "cm4", 2);
  colonne("IZ", "cm4", 3);
  colonne("Ysup", "cm", 11);
  if (yinf) colonne("Yinf", "cm", 10);
  colonne("Zsup", "cm", 13);
  if (zinf) colonne("Zinf", "cm", 12);
  if (alpha) colonne("alpha", "rad", 7);
  colonne("WplY", "cm3", 14);
  colonne("WplZ", "cm3", 15);
  colonne("kY", "", 8);
  colonne("kZ", "", 9);
  colonne("J", "cm4", 1);
  for (const TColonne& c : fin)
    if (s.Symetrie_propriete(c.propriete)) colonne(c.titre, c.unite, c.case_);

  auto joindre = [](const std::vector<std::string>& cellules) {
    std::string t;
    for (std::size_t i = 0; i < cellules.size(); ++i) t += (i ? ";" : "") + cellules[i];
    return t;
  };
  TFichier_texte f;
  if (!f.Creer_remplacement(chemin)) return false;
  f.Ecrire_en_utf8();
  f.Ecrire_ligne(joindre(titres));
  f.Ecrire_ligne(joindre(unites));
  for (TSection_profile p : profils) {
    // The cells must follow the order of the titles: the name, the n dimensions, then the listed
    // cases.
    std::vector<std::string> cellules{p.Texte_nom()};
    for (std::int32_t i = 0; i < n; ++i) cellules.push_back(Texte_reel_virgule(12, 3, p.Dimensions[i]));
    for (std::int32_t k : cases) cellules.push_back(Texte_reel_virgule(16, 3, p.Case(k)));
    f.Ecrire_ligne(joindre(cellules));
  }
  return f.Fermer();
}

void TFenetre_profiles::Exporter_xls() {
  TFamille_profiles famille;
  std::string temporaire;
  Lire_famille_profiles(Proprietaire ? static_cast<TWindowsObject*>(Proprietaire) : this, 2, famille, temporaire);
  // No temporary file, no shape or no dimension means there is nothing to export.
  if (temporaire.empty() || famille.Forme == 0 || famille.Nombre_dimensions == 0) return;
  const std::vector<TSection_profile> profils = Lire_enregistrements_profiles(temporaire);
  // The records are in memory by now, so the temporary file can go before the export is written.
  Effacer_fichier(temporaire);
  const std::string sortie = famille.Chemin + ".XLS";
  if (Ecrire_xls(sortie, famille.Forme, famille.Nombre_dimensions, profils)) Ouvrir_dans_editeur(sortie);
}

// A reference line holds a first word starting with sec, the shape code, n dimensions and two
// reference inertias, so n + 4 words before any asterisk: 8 for a shape with 4 dimensions. The
// line is copied to the report first, so one that cannot be used still appears there, without
// results.
void Verifier_ligne(const TLigne_fichier_texte& ligne, TFichier_texte& rapport, TFenetre_principale* fenetre) {
  rapport.Ecrire_ligne();
  rapport.Ecrire_ligne(ligne.Texte());
  rapport.Ecrire_ligne();
  const std::int32_t mots = ligne.Mots_avant('*');
  if (mots < 4) return;
  std::int32_t code = 0;
  if (!ligne.Mot_entier(2, code)) return;
  const std::int32_t n = Nombre_dimensions_forme(code);
  if (n == 0 || mots != n + 4) return;
  Dimensions_forme d{};
  for (std::int32_t i = 0; i < n; ++i)
    if (!ligne.Mot_reel(3 + i, d[static_cast<std::size_t>(i)])) return;
  // Must come before the validity test and the geometry, so that I1 and I2 come out in m4.
  Dimensions_en_metres(code, d);
  if (!Dimensions_valides(code, d)) {
    if (fenetre) fenetre->Avertir(Message_numero(274));
    return;
  }
  TSection_droite s;
  s.Definir(code, d);
  s.Construire();
  if (s.Nombre_lignes() == 0) return;
  s.Calculer_proprietes(true);
  double reference[2];
  if (!ligne.Mot_reel(n + 3, reference[0]) || !ligne.Mot_reel(n + 4, reference[1])) return;
  const double valeurs[2] = {s.I1, s.I2};
  const char* debuts[2] = {"iyy = ", "izz = "};
  for (std::int32_t k = 0; k < 2; ++k) {
    const double I = valeurs[k];
    // The reference is in cm4 and 1e-8 brings it to m4. The gap is a percentage of the calculated
    // value: I = 1.01e-6 against a reference of 100 gives 1e-8 * 100 / 1.01e-6, about 0.99 %. A
    // zero inertia gives 0 instead of a division by zero.
    const double e = I != 0 ? std::fabs(I - 1e-8 * reference[k]) * 100 / I : 0;
    rapport.Ecrire_ligne(std::string(debuts[k]) + Format_reel_compact(17, 4, I * 1e8) + " cm4   " +
                         Message_numero(8816) + " = " + Format_reel_compact(15, 6, e) + " %");
  }
}

// Returns false when the list cannot be read or the report cannot be created or closed. Lines not
// starting with sec are ignored, and fenetre may be null, in which case invalid dimensions raise
// no message.
bool Verifier_profiles(const std::string& liste, const std::string& nom_rapport, TFenetre_principale* fenetre) {
  TFichier_texte f;
  if (!Fichier_existe(liste) || !f.Ouvrir_lecture(liste)) return false;
  TFichier_texte rapport;
  if (!rapport.Creer_remplacement(nom_rapport)) return false;
  rapport.Ecrire_en_utf8();
  TLigne_fichier_texte l;
  while (!f.Fin()) {
    l.Lire(f);
    if (l.Commence_par("$fin")) break;
    if (l.Commence_par("sec")) Verifier_ligne(l, rapport, fenetre);
  }
  f.Fermer();
  return rapport.Fermer();
}

void TFenetre_profiles::Verifier_bibliotheque() {
  const std::string rapport = Fichier_temp_txt();
  if (Verifier_profiles(Chemin("profiles", "ver"), rapport, this)) Editer_fichier(rapport);
}

// The ini setting wins and is returned without checking that the file exists; then comes the
// library's copy if there is one, then the program folder. The caller therefore has to handle an
// absent file, as Convertir_formes_sections does.
std::string Fichier_formes_sections() {
  if (!Installation) return "formes_profils.txt";
  const std::string reglage = TFichier_ini(Installation->Fichier_ini_programme()).Lire_texte("profiles", "formes", "");
  if (!reglage.empty()) return reglage;
  const std::string bibliotheque = Nom_avec_extension(Installation->dossier_bibliotheque + "formes_profils", "txt");
  if (Fichier_existe(bibliotheque)) return bibliotheque;
  return Installation->dossier_programme + "formes_profils.txt";
}

// ---------------------------------------------------------------- main-window commands

void TFenetre_ossature::Ouvrir_profils() {
  if (!Application_courante) return;
  if (TWindowsObject* ouverte = Application_courante->Fenetre_de_type(TFenetre_profiles::genre_profils))
    ouverte->Liberer();
  // Looks again after the release: if a profiles window is still registered, no second one is
  // opened.
  if (Application_courante->Fenetre_de_type(TFenetre_profiles::genre_profils)) return;
  Application_courante->Creer_fenetre(new TFenetre_profiles(this));
}

void TFenetre_ossature::Convertir_formes_sections() {
  if (!Installation) return;
  const std::string sortie = Installation->dossier_programme + "WProfils.dat";
  // Written beside the old table, which a failed conversion keeps.
  const std::string copie = Installation->dossier_programme + "$$$WProfils.dat";
  TFormes_section_parametrees formes;
  std::string erreur;
  const bool complet = formes.Convertir(Fichier_formes_sections(), copie, erreur);
  // The text is compared exactly, so it must stay identical to the one Convertir returns. With no
  // source there is nothing to list.
  if (erreur == "Fichier absent") {
    Message_erreur(erreur);
    return;
  }
  const std::string listing = Fichier_temp_txt();
  TFichier_texte f;
  // The listing is shown even after an incomplete conversion, so the user can see what was read.
  if (f.Creer_remplacement(listing)) {
    f.Ecrire_en_utf8();
    formes.Editer(f);
    if (f.Fermer()) Editer_fichier(listing);
  }
  // The rename is tried after a complete conversion alone, so the old table survives any other
  // outcome.
  if (complet && Renommer_fichier(copie, sortie)) return;
  Effacer_fichier(copie);
  // An empty erreur here means the conversion went through without a message, as when the rename
  // fails, so the message names the output file.
  Message_erreur(erreur.empty() ? Message_formate(239, sortie) : erreur);
}
