#include "plane/modeller/importer_dessin.h"

#include "plane/modeller/courbes.h"
#include "plane/modeller/fenetre_dao.h"
#include "plane/modeller/geometrie.h"
#include "plane/modeller/lecture_dxf.h"
#include "plane/modeller/points_geometrie.h"

#include "foundation/dialogue_fichier.h"
#include "foundation/dialogue_standard.h"
#include "foundation/ligne_fichier_texte.h"
#include "foundation/textes.h"
#include "model/echanges/importer_iges.h"
#include "shell/fenetre_dessin.h"
#include "plane/modeller/commandes_dao.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

void Erreur_lecture(const std::string& detail) { Message_erreur(Couper(Message_numero(271) + " : " + detail, 80)); }

}  // namespace

bool Lire_contours_iges(const std::string& nom, std::vector<TTrace_courbe>& courbes, std::string& erreur) {
  courbes.clear();
  erreur.clear();
  std::ifstream f(nom);
  if (!f) {
    erreur = Nom_de_fichier(nom);
    return false;
  }
  std::string ligne;
  while (std::getline(f, ligne)) {
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    if (Commence_par(ligne, "fin")) return true;
    const bool segment = Commence_par(ligne, "seg");
    if (!segment && !Commence_par(ligne, "arc")) continue;
    std::istringstream mots(ligne);
    std::string mot;
    mots >> mot;
    std::string champs[7];
    for (std::string& c : champs) mots >> c;
    std::int32_t code = 0;
    double v[6];
    bool lu = Texte_en_entier(champs[0], code) && code >= 0 && code <= 255;
    for (int k = 0; lu && k < 6; ++k) lu = Texte_en_reel(champs[k + 1], v[k]);
    if (!lu) {
      courbes.clear();
      erreur = ligne;
      return false;
    }
    // An outline drawn with no pattern is a solid one.
    if (code % 10 == 3) code -= 2;
    TTrace_courbe t;
    t.code = code;
    if (segment) {
      t.genre = 1;
      t.x1 = v[0];
      t.y1 = v[1];
      t.x2 = v[3];
      t.y2 = v[4];
    } else {
      t.xc = v[0];
      t.yc = v[1];
      t.x1 = v[2];
      t.y1 = v[3];
      t.x2 = v[4];
      t.y2 = v[5];
      t.genre = (t.x1 == t.x2 && t.y1 == t.y2) ? 9 : 2;
    }
    courbes.push_back(t);
  }
  // The list always ends with its mark; a file without it was cut short.
  courbes.clear();
  erreur = Nom_de_fichier(nom);
  return false;
}

bool TImporter_dessin_dao::Choisir_fichier(bool iges) {
  nom_fichier = Fichier_a_lire(proprietaire, iges ? "*.igs;*.iges;*.IGS;*.IGES;*.Igs;*.Iges" : "*.dxf;*.DXF;*.Dxf");
  if (nom_fichier.empty()) return false;
  TDialogue_standard d(proprietaire, Message_numero(75));
  d.Ajouter_choix(Message_numero(211) + Separateur + "mm" + Separateur + "m", 2);
  d.Ajouter_reel(Message_numero(5720) + " : ", 0.001, 10, 6, 1e-8, 10);
  if (!d.Executer()) {
    nom_fichier.clear();
    return false;
  }
  echelle = d.Lire_choix(1) == 1 ? 0.001 : 1.0;
  tolerance = d.Lire_reel(2) * echelle;
  return true;
}

bool TImporter_dessin_dao::Lire_dxf() {
  TDessin_dxf dessin;
  const bool entier = Lire_fichier_dxf(nom_fichier, echelle, dessin);
  courbes = std::move(dessin.courbes);
  if (!entier) {
    // A damaged drawing is imported as far as it reads, the user told
    // where it stopped; one that yields nothing leaves the geometry.
    if (dessin.ligne_erreur > 0)
      Message_erreur(Message_chemin(courbes.empty() ? 6902 : 6900, Nom_de_fichier(nom_fichier),
                                    std::to_string(dessin.ligne_erreur)));
    else Erreur_lecture(Nom_de_fichier(nom_fichier));
    if (courbes.empty()) return false;
  }
  if (dessin.sommets_perdus) Message_erreur(Message_numero(6901));
  return true;
}

bool TImporter_dessin_dao::Lire_iges() {
  // The lines, each ended by a line feed alone, copied into a scratch file.
  const std::string copie = Nom_fichier_temporaire(101) + ".igs";
  std::ifstream source(nom_fichier, std::ios::binary);
  TFichier_texte f;
  if (!source || !f.Creer_temporaire(copie)) {
    Erreur_lecture(Nom_de_fichier(source ? copie : nom_fichier));
    return false;
  }
  std::string ligne;
  // A last line without its line feed is copied too.
  while (std::getline(source, ligne)) f.Ecrire_ligne(ligne);
  const bool lu = !source.bad();
  if (!f.Fermer() || !lu) {
    Effacer_fichier(copie);
    Erreur_lecture(Nom_de_fichier(lu ? copie : nom_fichier));
    return false;
  }
  nom_copie = copie;
  return true;
}

bool TImporter_dessin_dao::Lire_liste_iges() {
  courbes.clear();
  TImporter_iges iges;
  // The reader shows its own errors.
  const bool iges_lu = iges.Importer(nom_copie.empty() ? nom_fichier : nom_copie, echelle);
  if (!nom_copie.empty()) Effacer_fichier(nom_copie);
  nom_copie.clear();
  if (!iges_lu) return false;
  const std::string contours = iges.Nom_fichier_contours();
  std::string erreur;
  const bool lu = Lire_contours_iges(contours, courbes, erreur);
  Effacer_fichier(contours);
  if (!lu) Erreur_lecture(Couper(erreur, 60));
  return lu;
}

void TImporter_dessin_dao::Construire(TFenetre_iddao& fenetre) const {
  for (const TTrace_courbe& c : courbes) {
    if (c.genre == 1) fenetre.Ajouter_segment(c.code, c.x1, c.y1, c.x2, c.y2, tolerance);
    else fenetre.Ajouter_arc(c.code, c.x1, c.y1, c.x2, c.y2, c.xc, c.yc, tolerance);
  }
}

void TImporter_dessin_dao::Couper_courbes(TFenetre_iddao& fenetre) const {
  TGeometrie& g = *fenetre.Geometrie;
  const std::int32_t n = g.points->nombre;
  for (std::int32_t p = 1; p <= n; ++p) {
    const TPoint* point = g.points->Point(p);
    if (!point) continue;
    // Every curve through p is split, not only the first: a line may end
    // where two others cross. A split adds curves behind the one split;
    // they end at p and are passed over.
    for (std::int32_t i = 1; i <= g.courbes->nombre; ++i) {
      TCourbe* c = g.courbes->Courbe(i);
      if (c->point_1 == p || c->point_2 == p) continue;
      double x = point->x, y = point->y;
      if (!c->Point_proche(x, y, tolerance)) continue;
      if (!c->Est_arc()) {
        fenetre.Couper_segment(i, p);
      } else {
        fenetre.Couper_arc(i, p);
        const std::int32_t avant = g.courbes->nombre;
        g.courbes->Recentrer_arcs(p);
        // A degenerate arc deleted moves the curves behind it: look again
        // from the start, where every curve split so far now ends at p.
        if (g.courbes->nombre != avant) i = 0;
      }
    }
  }
}

bool TImporter_dessin_dao::Importer(TFenetre_dao& proprietaire_, std::int32_t commande) {
  proprietaire = &proprietaire_;
  tolerance = 0.001;
  echelle = 1.0;
  courbes.clear();
  const bool iges = commande == cmd_dao_importer_iges || commande == cmd_dao_importer_iges_unix;
  if (!iges && commande != cmd_dao_importer_dxf) return false;
  if (!Choisir_fichier(iges)) return false;
  nom_copie.clear();
  const bool lu = commande == cmd_dao_importer_dxf
                      ? Lire_dxf()
                      : (commande == cmd_dao_importer_iges || Lire_iges()) && Lire_liste_iges();
  if (!lu) return false;
  if (!proprietaire->Fermer_geometrie()) return false;
  proprietaire->Vider_geometrie();
  Construire(*proprietaire);
  if (proprietaire->Geometrie->points->nombre > 0) {
    if (proprietaire->Dessin) proprietaire->Geometrie->Cadrer(*proprietaire->Dessin);
    Couper_courbes(*proprietaire);
    proprietaire->Nom_fichier = Nom_sans_extension(nom_fichier);
  }
  // The adding services drop what no longer fits: the user is told the
  // geometry may not hold the whole drawing.
  const TGeometrie& g = *proprietaire->Geometrie;
  if (g.courbes->nombre >= TCourbes::nombre_maximal || g.points->nombre >= TPoints::nombre_maximal)
    Message_erreur(Message_numero(5723));
  return true;
}
