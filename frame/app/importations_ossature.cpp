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
#include "model/ossature/noeuds_ossature.h"
#include "model/ossature/ossature.h"
#include "model/ossature/poutres.h"
#include "shell/fenetre_principale.h"

#include <algorithm>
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

// One code/value pair after another; a group may be handed back once so that
// the next reader starts on it.
class TGroupes_dxf {
 public:
  std::int32_t code = 0;
  std::string texte;
  double reel = 0;
  std::int32_t entier = 0;

  TGroupes_dxf(TFichier_texte& fichier_, double echelle_) : fichier(fichier_), echelle(echelle_) {}

  // False at the end of the file or on a code line that is not a number.
  bool Lire() {
    if (rendu) {
      rendu = false;
      return true;
    }
    texte.clear();
    reel = 0;
    std::string ligne;
    if (fichier.Fin() || !fichier.Lire_ligne(ligne)) return false;
    if (!Texte_en_entier(Sans_blancs_aux_bords(ligne), code)) return false;
    if (fichier.Fin() || !fichier.Lire_ligne(ligne)) return false;
    const std::string valeur = Sans_blancs_aux_bords(ligne);
    if (code >= 0 && code <= 9) {
      texte = valeur;
    } else if ((code >= 10 && code <= 59) || (code >= 210 && code <= 239)) {
      if (!Texte_en_reel(valeur, reel)) reel = 0;
      reel *= echelle;
    } else if (code >= 60 && code <= 79) {
      if (!Texte_en_entier(valeur, entier)) entier = 0;
    }
    return true;
  }
  void Rendre() { rendu = true; }
  bool Est(std::int32_t c, const char* t) const { return code == c && Majuscules(texte) == t; }

 private:
  TFichier_texte& fichier;
  double echelle;
  bool rendu = false;
};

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

class TLecture_dxf {
 public:
  TLecture_dxf(TFichier_texte& f, double echelle, double tolerance_, bool spatial_, TImporter_dessin& importation_)
      : g(f, echelle), tolerance(tolerance_), spatial(spatial_), importation(importation_) {}

  TFin_dxf Executer() {
    if (!Lire_couches()) return TFin_dxf::fin_de_fichier;
    if (fin_atteinte) return TFin_dxf::complete;
    // The sections after the entities hold objects, not drawing.
    bool entites = true;
    for (;;) {
      if (!g.Lire()) return TFin_dxf::fin_de_fichier;
      if (g.code != 0) continue;
      if (g.Est(0, "EOF")) return TFin_dxf::complete;
      TFin_dxf r = TFin_dxf::complete;
      if (g.Est(0, "LINE")) r = Lire_ligne();
      else if (g.Est(0, "POLYLINE")) r = Lire_polyligne();
      else if (g.Est(0, "ENDSEC")) entites = false;
      else if (entites) Ecarter(Majuscules(g.texte));
      if (r != TFin_dxf::complete) return r;
    }
  }

 private:
  TGroupes_dxf g;
  double tolerance;
  bool spatial;
  TImporter_dessin& importation;
  bool fin_atteinte = false;
  std::vector<TCouche_dxf> couches;

  // An entity left out. The parts of another (an insert's attributes, the
  // end of a sequence) are not counted apart from it.
  void Ecarter(const std::string& genre) {
    if (genre == "ATTRIB" || genre == "SEQEND" || genre == "VERTEX") return;
    const bool courbe = genre == "ARC" || genre == "CIRCLE" || genre == "ELLIPSE" || genre == "SPLINE";
    importation.Ecarter(genre, courbe ? raison_courbe : raison_pas_une_ligne);
  }

  // The layer table, up to the entities; blocks are passed over, their
  // entities being only definitions.
  bool Lire_couches() {
    for (;;) {
      if (!g.Lire()) return false;
      if (g.Est(0, "EOF")) {
        fin_atteinte = true;
        return true;
      }
      if (g.Est(2, "ENTITIES")) return true;
      if (!g.Est(0, "LAYER") || couches.size() >= maximum_couches) continue;
      TCouche_dxf c;
      for (;;) {
        if (!g.Lire()) return false;
        if (g.code == 0) {
          g.Rendre();
          break;
        }
        if (g.code == 2) c.nom = Majuscules(g.texte);
        if (g.code == 6) {
          c.garde = Type_garde(g.texte) != 0;
          break;
        }
      }
      couches.push_back(c);
    }
  }

  bool Couche_gardee(const std::string& nom, bool defaut) const {
    const std::string n = Majuscules(nom);
    for (const TCouche_dxf& c : couches)
      if (c.nom == n) return c.garde;
    return defaut;
  }

  // The flags of one entity: its layer's and its own line type's.
  struct TFiltre {
    bool couche = true;
    std::int32_t type = -1;
    bool Garde() const { return type < 0 ? couche : type == 1; }
  };

  // The groups every entity shares; false on a space-frame y without its z.
  bool Groupe_commun(TFiltre& filtre, bool& attendre_z) {
    if (attendre_z && g.code != 30 && g.code != 31) return false;
    attendre_z = spatial && (g.code == 20 || g.code == 21);
    if (g.code == 8) filtre.couche = Couche_gardee(g.texte, filtre.couche);
    if (g.code == 6) filtre.type = Type_garde(g.texte);
    return true;
  }

  void Ajouter(const double (&a)[3], const double (&b)[3]) {
    if (Ossature_courante) Ossature_courante->Poutres->Ajouter_entre_points(tolerance, a, b);
  }

  TFin_dxf Lire_ligne() {
    TFiltre filtre;
    bool attendre_z = false;
    double p1[3] = {}, p2[3] = {};
    const std::int32_t dernier = spatial ? 31 : 21;
    for (;;) {
      if (!g.Lire()) return TFin_dxf::fin_de_fichier;
      if (!Groupe_commun(filtre, attendre_z)) return TFin_dxf::sans_z;
      if (g.code == 0) {
        // An entity that ends before its second point adds nothing.
        g.Rendre();
        return TFin_dxf::complete;
      }
      switch (g.code) {
        case 10: p1[0] = g.reel; break;
        case 20: p1[1] = g.reel; break;
        case 30: p1[2] = g.reel; break;
        case 11: p2[0] = g.reel; break;
        case 21: p2[1] = g.reel; break;
        case 31: p2[2] = g.reel; break;
        default: break;
      }
      if (g.code == dernier) {
        if (!spatial) p1[2] = p2[2] = 0;
        if (filtre.Garde()) Ajouter(p1, p2);
        else importation.Ecarter("LINE", raison_trait);
        return TFin_dxf::complete;
      }
    }
  }

  TFin_dxf Lire_polyligne() {
    TFiltre filtre;
    bool attendre_z = false;
    bool fermee = false;
    for (;;) {
      if (!g.Lire()) return TFin_dxf::fin_de_fichier;
      if (!Groupe_commun(filtre, attendre_z)) return TFin_dxf::sans_z;
      if (g.code == 70) fermee = (g.entier & 1) != 0;
      if (g.code == 0) break;
    }
    const bool garde = filtre.Garde();
    if (!garde) importation.Ecarter("POLYLINE", raison_trait);
    double premier[3] = {}, precedent[3] = {}, p[3] = {};
    std::int32_t sommets = 0;
    while (g.Est(0, "VERTEX")) {
      p[0] = p[1] = p[2] = 0;
      for (;;) {
        if (!g.Lire()) return TFin_dxf::fin_de_fichier;
        if (spatial && attendre_z && g.code != 30) return TFin_dxf::sans_z;
        attendre_z = spatial && g.code == 20;
        if (g.code == 0) break;
        if (g.code == 10) p[0] = g.reel;
        if (g.code == 20) p[1] = g.reel;
        if (g.code == 30 && spatial) p[2] = g.reel;
      }
      if (garde && sommets > 0) Ajouter(precedent, p);
      if (sommets == 0) std::copy(p, p + 3, premier);
      std::copy(p, p + 3, precedent);
      ++sommets;
    }
    // The group after the vertices: SEQEND, or the next entity.
    if (!g.Est(0, "SEQEND")) g.Rendre();
    if (garde && fermee && sommets > 2) Ajouter(precedent, premier);
    return TFin_dxf::complete;
  }
};

// The drawing opened for reading; false, with the error shown, when it
// cannot be.
bool Ouvrir_dessin(TFichier_texte& f, const std::string& nom) {
  if (f.Ouvrir_lecture(nom)) return true;
  Message_erreur(Message_formate(239, nom));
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
  const std::string extension = commande == 156 ? "IGS" : (commande == 157 ? "DXF" : "GEO");
  if (!Poutres || !Choisir_fichier(extension)) return;
  if (commande == 156) Lire_iges();
  else if (commande == 157) Lire_dxf();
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
  TFichier_texte f;
  if (!Ouvrir_dessin(f, Nom_fichier)) return;
  TLecture_dxf lecture(f, Echelle, Tolerance, Ossature_courante->Type_de_probleme == TOssature::portique_spatial,
                       *this);
  const TFin_dxf fin = lecture.Executer();
  f.Fermer();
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
