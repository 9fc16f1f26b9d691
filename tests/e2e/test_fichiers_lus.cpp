// Every file a user reads, on every installed example in every state its
// program reaches: each report and each file handed to the text editor, as
// the editor gets it, is UTF-8, keeps its numbers apart, writes no value
// below 1e-9 of its column's largest but 0, and no signed zero.
#include "e2e.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <regex>

namespace {

using kelm_e2e::Lignes;
using kelm_e2e::Lire;
namespace fs = kelm_e2e::fs;

const fs::path exemples = fs::path(KELM_BIN_DIR) / "exemples";

// Well-formed UTF-8 (RFC 3629): no stray continuation byte, no overlong
// form, no surrogate, nothing above U+10FFFF.
bool Utf8(const std::string& t) {
  for (std::size_t i = 0; i < t.size();) {
    const auto c = static_cast<unsigned char>(t[i]);
    std::size_t n = 0;
    char32_t p = 0;
    if (c < 0x80) n = 0, p = c;
    else if (c >= 0xC2 && c <= 0xDF) n = 1, p = c & 0x1F;
    else if (c >= 0xE0 && c <= 0xEF) n = 2, p = c & 0x0F;
    else if (c >= 0xF0 && c <= 0xF4) n = 3, p = c & 0x07;
    else return false;
    if (i + n >= t.size()) return false;
    for (std::size_t k = 1; k <= n; ++k) {
      const auto s = static_cast<unsigned char>(t[i + k]);
      if ((s & 0xC0) != 0x80) return false;
      p = (p << 6) | (s & 0x3F);
    }
    if ((n == 2 && (p < 0x800 || (p >= 0xD800 && p <= 0xDFFF))) || (n == 3 && (p < 0x10000 || p > 0x10FFFF)))
      return false;
    i += n + 1;
  }
  return true;
}

// A number as the reports write one: fixed or exponent form.
const std::string nombre = "[-+]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([Ee][-+]?[0-9]+)?";

bool Est_nombre(const std::string& mot) {
  static const std::regex r(nombre);
  return std::regex_match(mot, r);
}

// Two numbers without a blank between them: "-76013.00-1092057.66",
// "1.0E+05-2.0E-03", "12.3412.34".
bool Colles(const std::string& mot) {
  static const std::regex signe(nombre + "[-+]([0-9]+\\.?[0-9]*|\\.[0-9]+)([Ee][-+]?[0-9]+)?");
  static const std::regex deux_points("[-+]?[0-9]*\\.[0-9]+\\.[0-9]*([Ee][-+]?[0-9]+)?");
  return std::regex_match(mot, signe) || std::regex_match(mot, deux_points);
}

std::vector<std::string> Mots(const std::string& ligne) {
  std::istringstream in(ligne);
  std::vector<std::string> m;
  for (std::string w; in >> w;) m.push_back(w);
  return m;
}

// A line's shape: its words with each number replaced by "#"; the lines of
// one table share it.
std::string Forme(const std::vector<std::string>& mots) {
  std::string f;
  for (const std::string& m : mots) f += (Est_nombre(m) ? std::string("#") : m) + " ";
  return f;
}

// What is wrong with a file the user reads, one fault a line; empty when
// nothing is.
std::string Fautes(const std::string& texte) {
  std::string fautes;
  if (!Utf8(texte)) fautes += "not UTF-8\n";
  const std::vector<std::string> lignes = Lignes(texte);
  for (const std::string& l : lignes)
    for (const std::string& m : Mots(l)) {
      if (Colles(m)) fautes += "numbers run together: " + l + "\n";
      if (Est_nombre(m) && m[0] == '-' && std::stod(m) == 0) fautes += "signed zero: " + l + "\n";
    }
  // Tables: runs of at least two lines of one shape holding numbers, blank
  // lines between them allowed. A column holds one quantity in every table
  // of its shape (the modes' vectors, one table a mode): each value is read
  // against the largest of its column in all of them.
  struct Table {
    std::size_t debut;
    std::vector<std::vector<std::string>> lignes;
  };
  std::map<std::string, std::vector<Table>> tables;
  for (std::size_t i = 0; i < lignes.size();) {
    const std::string forme = Forme(Mots(lignes[i]));
    Table t{i, {}};
    std::size_t j = i;
    for (; j < lignes.size(); ++j) {
      const std::vector<std::string> m = Mots(lignes[j]);
      if (m.empty()) continue;
      if (Forme(m) != forme) break;
      t.lignes.push_back(m);
    }
    if (forme.find('#') != std::string::npos && t.lignes.size() >= 2) tables[forme].push_back(t);
    i = std::max(j, i + 1);
  }
  for (const auto& [forme, liste] : tables) {
    const std::size_t colonnes = liste.front().lignes.front().size();
    for (std::size_t c = 0; c < colonnes; ++c) {
      double plus_grand = 0;
      for (const Table& t : liste)
        for (const auto& m : t.lignes)
          if (Est_nombre(m[c])) plus_grand = std::max(plus_grand, std::fabs(std::stod(m[c])));
      for (const Table& t : liste)
        for (const auto& m : t.lignes) {
          if (!Est_nombre(m[c])) continue;
          const double v = std::fabs(std::stod(m[c]));
          if (v != 0 && v < 1e-9 * plus_grand)
            fautes += "round-off " + m[c] + " beside " + std::to_string(plus_grand) + " in column " +
                      std::to_string(c + 1) + " of the table at: " + lignes[t.debut] + "\n";
        }
    }
  }
  return fautes;
}

}  // namespace

// The checks themselves, on texts whose faults are known.
TEST(Fichiers_lus, Fautes_reconnues) {
  const struct {
    const char* texte;
    bool faute;
  } cas[] = {
      {"  Noeud   dx   dy\n\n    1  1.0E-03  -2.5E-12\n    2  2.0E-03  -4.0E-03\n", true},
      {"    1  1.0E-03  0.0000E+00\n    2  2.0E-03  -4.0E-03\n", false},
      {"    1  1.0E-03  -0.0000E+00\n", true},
      {"  Fx = -0.00 kN\n", true},
      {"    1 -76013.00-1092057.66\n", true},
      {"    1 1.2345E+05-2.0000E-03\n", true},
      {"    1 12.3412.34\n", true},
      {"Date : 28/12/2026   09/05/30\nVersion 6.15\n", false},
      // Lines of other shapes are other tables; a column holds one quantity.
      {"  Fx = 3.0E-12 N\n  Mz = 20.0 N.m\n", false},
      {"   1     6048.209     3.292672293E+08     2.280001864E-01\n"
       "   2    11542.110     1.199248166E+09     2.280001864E-01\n",
       false},
      // The same component of the next mode, a table of the same shape.
      {"  2   -2.5152E-01  2.2716E-01\n  3   -2.4179E-05  2.2714E-01\n\nMode 3\n\n"
       "  2   -2.3218E-12  1.9155E-01\n  3    0.0000E+00 -2.6013E-01\n",
       true},
      {"Donn\xe9"
       "es\n",
       true},
      {"Données\n", false},
  };
  for (const auto& c : cas) EXPECT_EQ(!Fautes(c.texte).empty(), c.faute) << c.texte;
}

namespace {

// One state of one program on one example: what the script does once the
// window is there, and the names of the files it hands to the editor
// ("temp.txt": a report of the report writer, whose name is a scratch one).
struct Etat {
  const char* nom;
  const char* programme;
  const char* fichier;  // the installed example; none for dideded
  const char* fenetre;
  std::string script;
  std::vector<std::string> lus;
};

void PrintTo(const Etat& e, std::ostream* os) { *os << e.nom; }

const std::string rapport_donnees = "dialogue \"Rapport des donn\" | appuyer 1\ncommande 147\n";
const std::string resultats = "dialogue \"Rapport des r\" | appuyer 1\ncommande 147\n";
const std::string choix_1 = "dialogue \"Choix des r\" | ligne 101 0 | appuyer 1\n";
// Before a static or modal run the model is saved (@F@: the example).
const std::string enregistrer = "enregistrer @SORTIE@/@F@\n";
const std::string parametres_modes = "dialogue \"Param\" | appuyer 1\n";
// kelmframe: the static results of the first study and their report, the
// end forces of all studies and the journal.
std::string Statique_ossature(bool plusieurs_etudes) {
  return enregistrer + "commande 216\n" + (plusieurs_etudes ? choix_1 : std::string()) + "commande 214\n" + resultats +
         "dialogue \"Efforts aux extr\" | appuyer 1\ncommande 564\ncommande 551\n";
}
// The modes' report asks nothing.
const std::string modal_ossature = parametres_modes + enregistrer + "commande 217\n" + choix_1 +
                                   "commande 214\ncommande 147\ncommande 693\ncommande 551\n";
// The buckling modes of the first study, the first one drawn.
const std::string flambement_ossature = enregistrer + "commande 216\n" + choix_1 + "commande 214\n" + parametres_modes +
                                        "commande 577\ncommande 583\n" + resultats + "commande 551\n";
const std::string statique_plan = enregistrer + "commande 216\ncommande 214\n" + resultats + "commande 551\n";
const std::string modal_plan = parametres_modes + enregistrer + "commande 217\n" + choix_1 +
                               "commande 214\ncommande 147\ncommande 693\ncommande 551\n";
// The temperatures' report asks nothing.
const std::string thermique = enregistrer + "commande 216\ncommande 214\ncommande 147\ncommande 551\n";

const char* const ossatures = "kelm_vx_6.15_ossatures";
const char* const elasticite = "kelm_vx_6.15_elasticite";
const char* const plaques = "kelm_vx_6.15_plaques";

const Etat etats[] = {
    {"portique_modele", "kelmframe", "portique_plan.por", ossatures, rapport_donnees, {"temp.txt"}},
    {"portique_statique",
     "kelmframe",
     "portique_plan.por",
     ossatures,
     Statique_ossature(true),
     {"temp.txt", "temp.txt", "portique_plan.res"}},
    {"portique_modal",
     "kelmframe",
     "portique_plan.por",
     ossatures,
     modal_ossature,
     {"temp.txt", "portique_plan.oam", "portique_plan.res"}},
    {"portique_flambement",
     "kelmframe",
     "portique_plan.por",
     ossatures,
     flambement_ossature,
     {"temp.txt", "portique_plan.res"}},
    {"console_modele", "kelmframe", "console_spatiale.por", ossatures, rapport_donnees, {"temp.txt"}},
    {"console_statique",
     "kelmframe",
     "console_spatiale.por",
     ossatures,
     Statique_ossature(false),
     {"temp.txt", "temp.txt", "console_spatiale.res"}},
    {"console_modal",
     "kelmframe",
     "console_spatiale.por",
     ossatures,
     modal_ossature,
     {"temp.txt", "console_spatiale.oam", "console_spatiale.res"}},
    {"grillage_modele", "kelmframe", "grillage.por", ossatures, rapport_donnees, {"temp.txt"}},
    {"grillage_statique",
     "kelmframe",
     "grillage.por",
     ossatures,
     Statique_ossature(false),
     {"temp.txt", "temp.txt", "grillage.res"}},
    {"grillage_modal",
     "kelmframe",
     "grillage.por",
     ossatures,
     modal_ossature,
     {"temp.txt", "grillage.oam", "grillage.res"}},
    {"poutre_modele", "kelmbeam", "poutre_continue.fle", "kelm_vx_6.15_flexion", "commande 147\n", {"temp.txt"}},
    {"poutre_statique",
     "kelmbeam",
     "poutre_continue.fle",
     "kelm_vx_6.15_flexion",
     "commande 218\ncommande 147\n",
     {"temp.txt"}},
    {"plaque_trouee_modele", "kelmsolid", "plaque_trouee.cal", elasticite, rapport_donnees, {"temp.txt"}},
    {"plaque_trouee_statique",
     "kelmsolid",
     "plaque_trouee.cal",
     elasticite,
     statique_plan,
     {"temp.txt", "plaque_trouee.res"}},
    {"plaque_trouee_modal",
     "kelmsolid",
     "plaque_trouee.cal",
     elasticite,
     modal_plan,
     {"temp.txt", "plaque_trouee.eam", "plaque_trouee.res"}},
    {"cylindre_statique",
     "kelmsolid",
     "cylindre_epais.cal",
     elasticite,
     statique_plan,
     {"temp.txt", "cylindre_epais.res"}},
    {"cylindre_modal",
     "kelmsolid",
     "cylindre_epais.cal",
     elasticite,
     modal_plan,
     {"temp.txt", "cylindre_epais.eam", "cylindre_epais.res"}},
    {"mur_thermique", "kelmsolid", "mur_thermique.cal", elasticite, thermique, {"temp.txt", "mur_thermique.res"}},
    {"dalle_modele", "kelmsolid", "dalle.pla", plaques, rapport_donnees, {"temp.txt"}},
    {"dalle_statique", "kelmsolid", "dalle.pla", plaques, statique_plan, {"temp.txt", "dalle.res"}},
    {"dalle_modal", "kelmsolid", "dalle.pla", plaques, modal_plan, {"temp.txt", "dalle.pam", "dalle.res"}},
    {"rosette",
     "dideded",
     "",
     "kelm_vx_6.15_didededs",
     "dialogue Rosette | texte 100 500 | texte 200 300 | texte 300 -100 | appuyer 1\ncommande 680\nattendre\n"
     "commande 147\n",
     {"temp.txt"}},
};

class Fichier_lu : public kelm_e2e::Programme_cas, public ::testing::WithParamInterface<Etat> {
 protected:
  // The editor copies each file it is given to lus/, under its own process
  // number and the file's name.
  void SetUp() override {
    Programme_cas::SetUp();
    lus = racine / "lus";
    fs::create_directories(lus);
    const fs::path editeur = racine / "editeur";
    std::ofstream(editeur) << "#!/bin/sh\n[ -f \"$1\" ] || exit 0\ncp \"$1\" '" << lus.string()
                           << "'/$$-\"$(basename \"$1\")\"\n";
    fs::permissions(editeur, fs::perms::owner_all);
    std::string ini;
    for (const std::string& l : Lignes(Lire(donnees / "kelmdat.ini")))
      ini += (l.rfind("edit=", 0) == 0 ? "edit=" + editeur.string() : l) + "\n";
    std::ofstream(donnees / "kelmdat.ini", std::ios::binary) << ini;
  }
  fs::path lus;
};

}  // namespace

TEST_P(Fichier_lu, Utf8_colonnes_separees_sans_residu) {
  const Etat& e = GetParam();
  const std::string programme = e.programme;
  std::string script = std::string("attendre_fenetre ") + e.fenetre + "\ncible " + e.fenetre + "\n";
  if (*e.fichier) fs::copy_file(exemples / e.fichier, sortie / e.fichier);
  script += kelm_e2e::Cp1252(e.script) + "attendre_programmes\n";
  if (programme == "kelmsolid") script += "cible kelm_vx_6.15_elements_finis\n";
  script += "fermer\n";
  const auto r = Lancer_script(e.programme, Ecrire_script("etat", script, {{"F", e.fichier}}), e.fichier, 180);
  EXPECT_EQ(r.code, 0) << r.sortie;
  EXPECT_EQ(r.sortie.find("KELM_SCRIPT"), std::string::npos) << r.sortie;
  std::vector<std::string> noms;
  for (const auto& f : fs::directory_iterator(lus)) {
    const std::string nom = f.path().filename().string();
    const std::string original = nom.substr(nom.find('-') + 1);
    noms.push_back(original.size() > 8 && original.substr(original.size() - 8) == "temp.txt" ? "temp.txt" : original);
    // The path of the output folder says nothing about the file.
    std::string texte = Lire(f.path());
    for (std::size_t p; (p = texte.find(racine.string())) != std::string::npos;)
      texte.replace(p, racine.string().size(), "<racine>");
    EXPECT_EQ(Fautes(texte), "") << original << "\n" << texte;
  }
  std::sort(noms.begin(), noms.end());
  std::vector<std::string> attendus = e.lus;
  std::sort(attendus.begin(), attendus.end());
  EXPECT_EQ(noms, attendus);
}

INSTANTIATE_TEST_SUITE_P(Etats, Fichier_lu, ::testing::ValuesIn(etats),
                         [](const ::testing::TestParamInfo<Etat>& i) { return std::string(i.param.nom); });
