// The drawing imports into a frame: the DXF reader (lines and polylines of
// the entities section, filtered by line type), the IGES contour text, and
// the points and segments of a ".geo" geometry; and the list of what the
// DXF and IGES readers left out.

#include "frame/app/importations_ossature.h"

#include "foundation/boite_de_dialogue.h"
#include "foundation/dialogue_fichier.h"
#include "foundation/dialogues_parametres.h"
#include "foundation/dialogue_standard.h"
#include "foundation/ligne_fichier_texte.h"
#include "foundation/textes.h"
#include "frame/app/fenetre_ossature.h"
#include "model/echanges/importer_iges.h"
#include "model/echanges/lecture_dxf.h"
#include "model/ossature/noeuds_ossature.h"
#include "model/ossature/ossature.h"
#include "model/ossature/poutres.h"
#include "shell/fenetre_principale.h"
#include "frame/modelling/commandes_ossature.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <map>
#include <vector>

namespace {

std::string Majuscules(std::string t) {
  for (char& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return t;
}

std::string Sans_blancs_aux_bords(const std::string& t) {
  const auto debut = t.find_first_not_of(" \t");
  if (debut == std::string::npos) return std::string();
  return t.substr(debut, t.find_last_not_of(" \t") - debut + 1);
}

struct TCouche_dxf {
  std::string nom;  // upper-cased: layer names ignore case
  bool garde = true;
};

// The kept flag of a line type: continuous lines only; BYLAYER defers to the
// layer (-1).
std::int32_t Type_garde(const std::string& type) {
  const std::string t = Majuscules(type);
  if (t == "BYLAYER") return -1;
  return t.compare(0, 3, "CON") == 0 ? 1 : 0;
}

constexpr std::int32_t maximum_couches = 50;

// Why an entity was left out: a curve, something else than a line, or a
// line whose layer or line type is not continuous.
constexpr std::int32_t raison_courbe = 6011;
constexpr std::int32_t raison_pas_une_ligne = 6012;
constexpr std::int32_t raison_trait = 6013;

// The entity types of an IGES file's directory that the frame does not take:
// everything but lines (110) and transformation matrices (124), leaving out
// the structure entities (300 and above) that draw nothing.
void Ecarter_entites_iges(const std::string& nom, TImporter_dessin& importation) {
  TFichier_texte f;
  if (!f.Ouvrir_lecture(nom)) return;
  std::string ligne;
  while (f.Lire_ligne(ligne)) {
    if (ligne.size() < 74 || ligne[72] != 'D') continue;
    // Each entry takes two lines, the first of odd number; its type opens it.
    std::int32_t sequence = 0, type = 0;
    if (!Texte_en_entier(Sans_blancs_aux_bords(ligne.substr(73, 7)), sequence) || sequence % 2 == 0) continue;
    if (!Texte_en_entier(Sans_blancs_aux_bords(ligne.substr(0, 8)), type)) continue;
    if (type <= 0 || type == 110 || type == 124 || type >= 300) continue;
    const bool courbe = type == 100 || type == 102 || type == 104 || type == 112 || type == 126 || type == 130;
    importation.Ecarter("IGES " + std::to_string(type), courbe ? raison_courbe : raison_pas_une_ligne);
  }
}

// Why a DXF reading stopped short.
enum class TFin_dxf { complete, fin_de_fichier, sans_z };

// The frame's share of a drawing: its lines and polylines, in the space
// frame with their z, filtered by the line type of the entity or of its
// layer (the first 50 layers).
class TLecture_dxf {
 public:
  TLecture_dxf(const TContenu_dxf& contenu_, double echelle_, double tolerance_, bool spatial_,
               TImporter_dessin& importation_)
      : contenu(contenu_), echelle(echelle_), tolerance(tolerance_), spatial(spatial_), importation(importation_) {}

  TFin_dxf Executer() {
    for (const TCalque_dxf& c : contenu.calques) {
      if (couches.size() >= maximum_couches) break;
      couches.push_back({c.nom, !c.A_un_type() || Type_garde(c.type) != 0});
    }
    for (const TEntite_dxf& e : contenu.entites) {
      const bool ligne = e.genre == "LINE", polyligne = e.genre == "POLYLINE";
      if (!ligne && !polyligne) {
        Ecarter(e.genre);
        continue;
      }
      if (spatial && !Avec_z(e)) return TFin_dxf::sans_z;
      if (e.coupee) break;
      // A line that ends before its second point adds nothing.
      if (ligne && !e.complete) continue;
      if (!Garde(e)) importation.Ecarter(e.genre, raison_trait);
      else if (ligne) Ajouter(e.x1, e.y1, e.z1, e.x2, e.y2, e.z2);
      else Ajouter_polyligne(e);
    }
    return contenu.ligne_erreur == 0 ? TFin_dxf::complete : TFin_dxf::fin_de_fichier;
  }

 private:
  const TContenu_dxf& contenu;
  double echelle;
  double tolerance;
  bool spatial;
  TImporter_dessin& importation;
  std::vector<TCouche_dxf> couches;

  // An entity left out. The parts of another (an insert's attributes, the
  // end of a sequence) are not counted apart from it.
  void Ecarter(const std::string& genre) {
    if (genre == "ATTRIB" || genre == "SEQEND" || genre == "VERTEX") return;
    const bool courbe = genre == "ARC" || genre == "CIRCLE" || genre == "ELLIPSE" || genre == "SPLINE";
    importation.Ecarter(genre, courbe ? raison_courbe : raison_pas_une_ligne);
  }

  // A space frame needs every y of the entity followed at once by its z.
  bool Avec_z(const TEntite_dxf& e) const {
    const std::vector<TGroupe_dxf>& g = contenu.groupes;
    for (std::size_t k = e.debut; k + 1 < e.fin; ++k)
      if ((g[k].code == 20 || g[k].code == 21) && g[k + 1].code != g[k].code + 10) return false;
    return true;
  }

  // By the entity's own line type, or else (BYLAYER or none) by its layer's,
  // kept when it names no known layer.
  bool Garde(const TEntite_dxf& e) const {
    if (!e.type.empty() && Type_garde(e.type) >= 0) return Type_garde(e.type) == 1;
    if (e.calque.empty()) return true;
    const std::string n = Majuscules(e.calque);
    for (const TCouche_dxf& c : couches)
      if (c.nom == n) return c.garde;
    return true;
  }

  void Ajouter(double x1, double y1, double z1, double x2, double y2, double z2) {
    const double a[3] = {x1 * echelle, y1 * echelle, spatial ? z1 * echelle : 0};
    const double b[3] = {x2 * echelle, y2 * echelle, spatial ? z2 * echelle : 0};
    if (Ossature_courante) Ossature_courante->Poutres->Ajouter_entre_points(tolerance, a, b);
  }

  void Ajouter_polyligne(const TEntite_dxf& e) {
    const std::vector<TSommet_dxf>& s = e.sommets;
    for (std::size_t k = 1; k < s.size(); ++k) Ajouter(s[k - 1].x, s[k - 1].y, s[k - 1].z, s[k].x, s[k].y, s[k].z);
    if ((e.drapeaux & 1) != 0 && s.size() > 2) Ajouter(s.back().x, s.back().y, s.back().z, s[0].x, s[0].y, s[0].z);
  }
};

void Dessin_illisible(const std::string& nom) { Message_erreur(Message_formate(239, nom)); }

// The drawing opened for reading; false, with the error shown, when it
// cannot be.
bool Ouvrir_dessin(TFichier_texte& f, const std::string& nom) {
  if (f.Ouvrir_lecture(nom)) return true;
  Dessin_illisible(nom);
  return false;
}

}  // namespace

std::string Nom_avec_extension(const std::string& base, const std::string& extension) {
  namespace fs = std::filesystem;
  const std::string nom = base + "." + extension;
  std::error_code e;
  if (fs::exists(nom, e)) return nom;
  const fs::path chemin(nom);
  const fs::path dossier = chemin.has_parent_path() ? chemin.parent_path() : fs::path(".");
  const std::string cherche = Majuscules(chemin.filename().string());
  for (fs::directory_iterator i(dossier, e), fin; !e && i != fin; i.increment(e)) {
    if (Majuscules(i->path().filename().string()) == cherche)
      return (chemin.has_parent_path() ? (dossier / i->path().filename()) : i->path().filename()).string();
  }
  return nom;
}

void TImporter_dessin::Prendre_modele() {
  Poutres = Ossature_courante ? Ossature_courante->Poutres.get() : nullptr;
  Noeuds = Ossature_courante ? Ossature_courante->Noeuds.get() : nullptr;
}

void TImporter_dessin::Importer(TFenetre_principale* proprietaire, std::int32_t commande) {
  Prendre_modele();
  Proprietaire = proprietaire;
  Tolerance = 0.001;
  Echelle = 1.0;
  const std::string extension = commande == cmd_importer_iges ? "IGS" : (commande == cmd_importer_dxf ? "DXF" : "GEO");
  if (!Poutres || !Choisir_fichier(extension)) return;
  if (commande == cmd_importer_iges) Lire_iges();
  else if (commande == cmd_importer_dxf) Lire_dxf();
  else Lire_geo();
  if (Proprietaire) Proprietaire->Nom_fichier.clear();
  Signaler_ecartees();
}

void TImporter_dessin::Ecarter(const std::string& genre, std::int32_t raison) {
  for (TEcartees& e : Ecartees)
    if (e.genre == genre && e.raison == raison) {
      ++e.nombre;
      return;
    }
  Ecartees.push_back({genre, raison, 1});
}

void TImporter_dessin::Signaler_ecartees() {
  if (Ecartees.empty()) return;
  auto* boite = new TBoite_de_dialogue_information(Message_numero(6010));
  // The box keeps to a screen's height; the kinds past it are few in practice.
  constexpr std::int32_t lignes_maximum = 20;
  std::int32_t ligne = 0;
  for (const TEcartees& e : Ecartees) {
    if (ligne == lignes_maximum) break;
    char nombre[16];
    std::snprintf(nombre, sizeof nombre, "%6d", e.nombre);
    boite->Ajouter_texte(++ligne, 1, nombre, 2);
    boite->Ajouter_texte(ligne, 9, Couper(e.genre, 12));
    boite->Ajouter_texte(ligne, 22, Couper(Message_numero(e.raison), 50));
  }
  auto* dialogue = new TDialogue_information(Proprietaire, boite);
  dialogue->Executer();
  dialogue->Liberer();
}

bool TImporter_dessin::Choisir_fichier(const std::string& extension) {
  TDialogue_fichier dialogue(Proprietaire);
  const std::string base = dialogue.Ouvrir(extension);
  if (base.empty()) return false;
  Nom_fichier = Nom_avec_extension(base, extension);
  TDialogue_standard d(Proprietaire, Message_numero(75));
  d.Ajouter_choix(Message_numero(211) + Separateur + "mm" + Separateur + "m", 2);
  // 74 names the points of a diagram elsewhere: the tolerance has its own text.
  d.Ajouter_reel(Message_numero(5541) + " : ", 0.001, 10, 6, 1e-8, 10);
  if (d.Executer()) {
    if (d.Lire_choix(1) == 1) Echelle = 0.001;
    Tolerance = d.Lire_reel(2);
  }
  return true;
}

void TImporter_dessin::Lire_dxf() {
  Prendre_modele();
  if (!Ossature_courante) return;
  TContenu_dxf contenu;
  if (!Charger_dxf(Nom_fichier, contenu) && contenu.ligne_erreur == 0) {
    Dessin_illisible(Nom_fichier);
    return;
  }
  TLecture_dxf lecture(contenu, Echelle, Tolerance, Ossature_courante->Type_de_probleme == TOssature::portique_spatial,
                       *this);
  const TFin_dxf fin = lecture.Executer();
  if (fin == TFin_dxf::complete) return;
  Message_erreur(Message_numero(fin == TFin_dxf::sans_z ? 264 : 271));
  Ossature_courante->Effacer();
  // Nothing was imported: no list of what was left out.
  Ecartees.clear();
}

void TImporter_dessin::Lire_iges() {
  Prendre_modele();
  if (!Ossature_courante) return;
  TImporter_iges iges;
  if (!iges.Importer(Nom_fichier, Echelle)) return;
  Ecarter_entites_iges(Nom_fichier, *this);
  const std::string contours = iges.Nom_fichier_contours();
  TFichier_texte f;
  if (!f.Ouvrir_lecture(contours)) return;
  // Plane frames and grids lie in z = 0 whatever the drawing says.
  const bool plan = Ossature_courante->Type_de_probleme != TOssature::portique_spatial;
  TLigne_fichier_texte l;
  while (!f.Fin()) {
    l.Lire(f);
    if (!l.Commence_par("seg")) continue;
    double a[3], b[3];
    bool lu = true;
    for (std::int32_t k = 0; k < 3; ++k) lu = lu && l.Mot_reel(3 + k, a[k]) && l.Mot_reel(6 + k, b[k]);
    if (!lu) continue;
    if (plan) a[2] = b[2] = 0;
    Poutres->Ajouter_entre_points(Tolerance, a, b);
  }
  f.Fermer();
  Effacer_fichier(contours);
}

void TImporter_dessin::Lire_geo() {
  Prendre_modele();
  if (!Ossature_courante) return;
  TFichier_texte f;
  if (!Ouvrir_dessin(f, Nom_fichier)) return;
  const bool spatial = Ossature_courante->Type_de_probleme == TOssature::portique_spatial;
  // Lengths of a file without the SI line are millimetres.
  double facteur = 0.001;
  // The node of each point number read.
  std::map<std::int32_t, std::int32_t> noeuds;
  TLigne_fichier_texte l;
  bool relire = false;
  while (relire || !f.Fin()) {
    if (!relire) l.Lire(f);
    relire = false;
    if (l.Commence_par("$FIN")) break;
    if (l.Commence_par("$siunit")) {
      facteur = 1.0;
    } else if (l.Commence_par("$MAI")) {
      // The mesh parameters; older files list mesh points there.
      while (!f.Fin()) {
        l.Lire(f);
        if (l.Commence_par("///")) break;
        if (l.Commence_par("$fin")) {
          relire = true;
          break;
        }
      }
    } else if (l.Commence_par("$POI") && !l.Commence_par("$pointsa")) {
      TLigne_fichier_texte compte;
      compte.Lire(f);
      std::int32_t n = 0;
      if (!compte.Mot_entier(1, n)) continue;
      for (std::int32_t i = 0; i < n && !f.Fin(); ++i) {
        l.Lire(f);
        std::int32_t numero = 0;
        double x = 0, y = 0;
        if (!l.Mot_entier(1, numero) || numero == 0 || !l.Mot_reel(2, x) || !l.Mot_reel(3, y)) {
          relire = true;
          break;
        }
        x *= facteur;
        y *= facteur;
        auto* noeud = spatial ? new TNoeud_ossature(0, x, y) : new TNoeud_ossature(x, y, 0);
        const std::int32_t k = Noeuds->Ajouter(noeud);
        if (k > 0) noeuds[numero] = k;
      }
    } else if (l.Commence_par("$courb")) {
      while (!f.Fin()) {
        l.Lire(f);
        if (l.Commence_par("///")) break;
        if (!l.Commence_par("seg")) continue;
        std::int32_t m[4];
        bool lu = true;
        for (std::int32_t k = 0; k < 4; ++k) lu = lu && l.Mot_entier(2 + k, m[k]);
        if (!lu) break;
        const auto a = noeuds.find(m[0]), b = noeuds.find(m[1]);
        if (a == noeuds.end() || b == noeuds.end() || a->second == b->second) continue;
        Poutres->Ajouter(new TPoutre(a->second, b->second));
      }
    }
  }
  f.Fermer();
}

void TFenetre_ossature::Importer_dessin(std::int32_t commande) {
  if (!Proposer_enregistrement()) return;
  Effacer_structure();
  if (!Choisir_probleme()) return;
  Dessin->Repere->Initialiser(Ossature->Type_de_probleme);
  Ossature->Noeuds->Cadrer(*Dessin);
  {
    TImporter_dessin importation;
    importation.Importer(this, commande);
  }
  Preparer_affichage();
  if (Ossature->Noeuds->nombre > 0) Document_modifie();
}
