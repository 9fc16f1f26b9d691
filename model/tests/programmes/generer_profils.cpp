// Regenerates the installed profiles library: every family sheet ".pro" of
// a library folder from its ".SEC" family file, and the outline file of the
// previews from a shapes text file. The date and elapsed time written in the
// sheets are fixed, so that the same input always gives the same sheets.
// Each size's torsion, shear, warping and plastic constants come from the
// finite-element analysis of its meshed reduced outline.
//
//   generer_profils fiches FOLDER/ [DATE]
//   generer_profils formes SHAPES.txt OUTLINE.dat

#include "model/sections/fiche_profiles.h"
#include "model/sections/formes_parametrees.h"
#include "model/maillage/maillage.h"
#include "model/sections/maillage_frontiere.h"

#include "numerics/analyse_section.h"
#include "numerics/delaunay.h"
#include "numerics/solveur_calcul.h"

#include "foundation/installation.h"
#include "foundation/textes.h"
#include "foundation/types_calcul.h"

#include "windows.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// The mesher's progress goes nowhere; its one error is kept for the report.
class TSortie_maillage : public TSortie_Delaunay {
 public:
  void Fixer_ligne(std::int32_t) override {}
  void Ajouter_ligne(const std::string&) override {}
  void Ecrire_case(std::int32_t, std::int32_t, const std::string&, std::int32_t) override {}
  void Message_erreur(const std::string& texte) override { erreur = texte; }
  void Curseur(bool) override {}
  std::string erreur;
};

// The analysis's log window has no reader here; its errors go to stderr.
class TSortie_analyse : public TSortie_calcul {
 public:
  std::string Message(int numero) override { return Message_numero(numero); }
  void Nouvelle_ligne() override {}
  void Ecrire_ligne(int, const std::string&) override {}
  void Ecrire_texte(int, const std::string&) override {}
  void Boite_erreur(const std::string& texte, const std::string&) override {
    std::fprintf(stderr, "%s\n", texte.c_str());
  }
  void Message_erreur(const std::string& texte) override { std::fprintf(stderr, "%s\n", texte.c_str()); }
  bool Place_donnees(int64_t) override { return true; }
  // The same sequence every run keeps the sheets reproducible.
  double Aleatoire() override { return Tirage_aleatoire(etat); }
  std::uint32_t etat = 58236726u;
};

// The work files of the solver, in a folder of their own removed at exit.
class TDossier_travail {
 public:
  TDossier_travail() {
    std::string modele = (std::filesystem::temp_directory_path() / "kelm_profils_XXXXXX").string();
    if (mkdtemp(modele.data()) != nullptr) chemin = modele;
  }
  ~TDossier_travail() {
    std::error_code e;
    if (!chemin.empty()) std::filesystem::remove_all(chemin, e);
  }
  std::string chemin;
};

// Meshes the reduced outline of the size (six-node triangles, level 3, the
// family's element count), numbers its nodes along the symmetry line, and
// analyses it with the full section's area and moments.
bool Analyser_profile(const std::string& travail, std::int32_t code, const Dimensions_forme& d,
                      const TSection_droite& complete, std::int32_t nombre_elements,
                      TResultats_analyse_section& resultats) {
  TSection_droite section;
  section.Definir(code, d);
  section.Utiliser_symetrie();
  section.Construire();
  section.Calculer_proprietes(true);

  TParametres_du_maillage parametres;
  parametres.type_element = 11;
  parametres.lissage = 3;
  parametres.rapport = 1.2;
  parametres.nombre_elements = nombre_elements;
  TMaillage maillage;
  TMaillage_frontiere frontiere;
  section.Construire_maillage_frontiere(parametres, frontiere);
  if (frontiere.noeuds->nombre == 0) return false;
  for (std::int32_t i = 1; i <= frontiere.noeuds->nombre; ++i) {
    const TNoeud_frontiere* n = frontiere.noeuds->Noeud(i);
    maillage.noeuds->Ajouter(new TNoeud(&maillage, n->x, n->y, 0));
  }
  TSortie_maillage sortie_maillage;
  {
    TTriangulation_de_Delaunay mailleur(sortie_maillage, frontiere, &maillage,
                                        static_cast<std::uint8_t>(parametres.type_element), parametres.lissage,
                                        parametres.limite_jacobien);
    mailleur.Executer();
  }
  if (maillage.elements->nombre == 0) {
    std::fprintf(stderr, "%s\n", sortie_maillage.erreur.c_str());
    return false;
  }
  double x1, y1, x2, y2;
  if (const std::int32_t genre = section.Axe_de_symetrie(8, x1, y1, x2, y2); genre != 0)
    maillage.Ordonner_noeuds(genre, x1, y1, x2, y2);
  else maillage.Numeroter_par_tranches();
  resultats.noeuds = maillage.noeuds->Nombre_total();
  resultats.elements = maillage.elements->nombre;

  TSymetries_section symetries;
  if (section.Demi_section()) {
    symetries.plan_41 = section.Symetrique_axe_1();
    symetries.plan_42 = section.Symetrique_axe_2();
  }
  TMateriau acier;
  acier.Fixer_propriete(1, 2.1e11);
  acier.Fixer_propriete(2, 0.3);
  TSortie_analyse sortie;
  TSolveur_calcul solveur(sortie, travail + "/section", travail + "/$TC");
  TCalcul_section calcul(solveur, maillage, complete.aire, complete.I1, complete.I2, symetries, &acier);
  TResultats_section r;
  if (!calcul.Executer(8, r)) return false;
  resultats.y_cisaillement = r.x_centre;
  resultats.z_cisaillement = r.y_centre;
  resultats.torsion = r.J;
  resultats.facteur_cisaillement_y = r.k_xx;
  resultats.facteur_cisaillement_z = r.k_yy;
  resultats.gauchissement = r.I_omega;
  resultats.beta_w = r.omega_r2;
  resultats.module_plastique_y = r.module_plastique_x;
  resultats.module_plastique_z = r.module_plastique_y;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string commande = argc > 1 ? argv[1] : "";
  if (argc < 3 || (commande != "fiches" && commande != "formes") || (commande == "formes" && argc < 4)) {
    std::fprintf(stderr, "generer_profils fiches FOLDER/ [DATE] | formes SHAPES.txt OUTLINE.dat\n");
    return 2;
  }
  // The analysis parks each mesh's nodes in the data folder: the work folder.
  TDossier_travail travail;
  if (travail.chemin.empty()) {
    std::fprintf(stderr, "no work folder for the section analysis\n");
    return 1;
  }
  TInstallation installation;
  installation.dossier_donnees = travail.chemin + "/";
  installation.bibliotheque_messages = LoadLibraryA("messkelm6.dll");
  if (!installation.bibliotheque_messages) {
    std::fprintf(stderr, "messkelm6.dll: the message catalogue is missing\n");
    return 1;
  }
  Installation = &installation;
  std::string erreur;
  int code = 0;
  if (commande == "fiches") {
    TOptions_fiche options;
    options.date = argc > 3 ? argv[3] : "26/12/2026";
    options.duree_ms = 0;
    options.avertir = false;
    options.analyse = [&travail](std::int32_t c, const Dimensions_forme& d, const TSection_droite& complete,
                                 std::int32_t n, TResultats_analyse_section& r) {
      return Analyser_profile(travail.chemin, c, d, complete, n, r);
    };
    std::string dossier = argv[2];
    if (!dossier.empty() && dossier.back() != '/') dossier += '/';
    const std::int32_t n = Calculer_bibliotheque_profiles(dossier, options, erreur);
    std::printf("%d sizes\n", n);
  } else {
    TFormes_section_parametrees formes;
    formes.Convertir(argv[2], argv[3], erreur);
    std::printf("%d points, at most %d a contour\n", formes.nombre_points, formes.plus_grand_contour);
  }
  if (!erreur.empty()) {
    std::fprintf(stderr, "%s\n", erreur.c_str());
    code = 1;
  }
  Installation = nullptr;
  return code;
}
