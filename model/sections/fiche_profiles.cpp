// The family calculation: reading a ".SEC" family file, computing each size
// on the section contour, and writing the ".pro" sheet in the layout that the
// profiles library reads back.

#include "model/sections/fiche_profiles.h"

#include "foundation/ligne_fichier_texte.h"
#include "foundation/textes.h"

#include <cmath>
#include <cstdlib>

namespace {

// Turns a family file of dimensions into a sheet of section properties. Calculer_famille_profiles
// reads the keywords, has Calculer_taille_profile compute each size line, and passes the collected
// sizes to Ecrire_fiche_profiles; Calculer_bibliotheque_profiles repeats this for the families in
// an index. The keywords before the size list set the code, the mesh size and the comparison
// columns, so they must come first. Calculation runs in metres, while the sheet uses millimetres
// for dimensions and centimetres for properties. The first size that fails ends its family without
// a sheet.
bool Code_accepte(std::int32_t c) { return (c >= 1 && c <= 14) || (c >= 101 && c <= 110); }

// The next line's first word as an integer; 0 when absent.
std::int32_t Entier_ligne_suivante(TFichier_texte& fichier) {
  TLigne_fichier_texte l;
  l.Lire(fichier);
  std::int32_t n = 0;
  l.Mot_entier(1, n);
  return n;
}

// Takes the whole line after a keyword, cut to longueur characters.
std::string Ligne_suivante(TFichier_texte& fichier, std::size_t longueur) {
  std::string t;
  fichier.Lire_ligne(t);
  return Couper(t, longueur);
}

std::string V(std::int32_t largeur, std::int32_t decimales, double valeur) {
  return Texte_reel_adapte(largeur, decimales, valeur);
}

}  // namespace

// Small values gain one decimal for each threshold they lie under, to keep significant digits:
// 0.05 with 3 decimals is under 1 and 0.1, so it gets 5. A request for 0 decimals stays at 0, and
// magnitudes under 1e-8 are written as 0.0.
std::string Texte_reel_adapte(std::int32_t largeur, std::int32_t decimales, double valeur) {
  const double a = std::fabs(valeur);
  if (decimales > 0)
    for (double seuil : {1.0, 0.1, 0.01, 0.001})
      if (a < seuil) ++decimales;
  if (a < 1e-8) return "0.0";
  return Supprimer_zeros(Format_reel_compact(largeur, decimales, valeur));
}

// Builds a name from dimensions in millimetres, used when the size line gives none. Codes without
// a case yield an empty text.
std::string Designation_profile(std::int32_t code, const Dimensions_forme& d) {
  auto F = [](std::int32_t w, std::int32_t n, double v) { return Format_reel_compact(w, n, v); };
  std::string t;
  switch (std::abs(code)) {
    case 1: t = "d=" + F(6, 2, d[0]); break;
    case 2: t = "d=" + F(10, 1, d[0]) + " e=" + F(10, 1, d[1]); break;
    case 3: t = "c=" + F(6, 2, d[0]); break;
    case 4:
    case 105:
    case 109: t = "c=" + F(10, 1, d[0]) + " e=" + F(10, 1, d[1]); break;
    case 5: t = "[" + F(10, 0, d[0]) + "," + F(10, 0, d[1]) + "]"; break;
    case 6: t = "[" + F(10, 0, d[0]) + "," + F(10, 0, d[1]) + "," + F(10, 1, d[2]) + "," + F(10, 1, d[3]) + "]"; break;
    case 7:
    case 110: t = "[" + F(10, 0, d[0]) + "," + F(10, 0, d[1]) + "," + F(10, 1, d[2]) + "]"; break;
    case 101:
    case 102:
    case 103:
    case 104: t = F(6, 0, d[0]); break;
    case 106: t = "c=" + F(10, 1, d[0]) + " " + F(10, 1, d[1]) + " e=" + F(10, 1, d[2]); break;
    case 107: t = "h=" + F(10, 1, d[0]) + " b=" + F(10, 1, d[1]); break;
    // The name carries twice the first dimension: 100 gives 200.
    case 108: t = F(6, 0, 2 * d[0]); break;
    default: break;
  }
  return Couper(t, 30);
}

// genre 2 looks at Iyy, other values at Izz. valeur is a ratio without sign; indice counts from 1,
// stays 0 when no error exceeds 0, and keeps the first of equal errors.
void TCalculs_section::Erreur_maximale(std::int32_t genre, std::int32_t& indice, double& valeur) const {
  indice = 0;
  valeur = 0;
  for (std::int32_t i = 1; i <= nombre; ++i) {
    const TCalcul_taille_section* c = Calcul(i);
    const double e = std::fabs(genre == 2 ? c->erreur_iyy : c->erreur_izz);
    if (e > valeur) {
      valeur = e;
      indice = i;
    }
  }
}

// Computes one size line: the dimensions, then the reference Iyy and Izz if announced, then an
// optional name after '*'. On false, erreur holds the reason and p may be partly filled.
bool Calculer_taille_profile(const TLigne_fichier_texte& ligne, std::int32_t code, const TCalculs_section& calculs,
                             std::int32_t nombre_elements, const TAnalyse_profile& analyse, TSection_profile& p,
                             TCalcul_taille_section& calcul, std::string& erreur) {
  p = TSection_profile{};
  p.kyy = p.kzz = 0;
  const std::int32_t n = Nombre_dimensions_forme(code);
  const std::int32_t references = (calculs.reference_iyy ? 1 : 0) + (calculs.reference_izz ? 1 : 0);
  // The word count must match exactly. Two dimensions with both references need four words before
  // '*'.
  if (ligne.Mots_avant('*') - references != n) {
    erreur = ligne.Texte();
    return false;
  }
  Dimensions_forme d{};
  for (std::int32_t i = 1; i <= n; ++i) {
    if (!ligne.Mot_reel(i, d[static_cast<std::size_t>(i - 1)])) {
      erreur = ligne.Texte();
      return false;
    }
    p.Dimensions[i - 1] = d[static_cast<std::size_t>(i - 1)];
  }
  Dimensions_en_metres(code, d);
  if (!Dimensions_valides(code, d)) {
    erreur = Message_numero(274) + " - " + ligne.Texte();
    return false;
  }
  std::string designation = ligne.Texte_apres('*');

  TSection_droite complete;
  complete.Definir(code, d);
  complete.Construire();
  // The properties are read from the built contour, so the order is Definir, Construire, then this
  // call.
  complete.Calculer_proprietes(true);
  if (complete.aire < 0 || complete.Nombre_lignes() == 0) {
    erreur = ligne.Texte();
    return false;
  }
  double bty = 0, btz = 0;
  complete.Mailler_contour(bty, btz);
  const double Iyy = complete.I1, Izz = complete.I2;

  if (calculs.comparer) {
    // The first reference follows the dimensions directly, so Izz is word n + 2 after Iyy but word
    // n + 1 when it stands alone.
    std::int32_t mot = n + 1;
    double r = 0;
    if (calculs.reference_iyy) {
      ligne.Mot_reel(mot++, r);
      // The reference is in cm4, hence 1e-8 to reach m4. The error is relative to the computed
      // value: 105 against a computed 100 gives 0.05. A computed 0 gives error 0 and avoids the
      // division.
      calcul.erreur_iyy = static_cast<float>(Iyy != 0 ? (1e-8 * r - Iyy) / Iyy : 0);
    }
    if (calculs.reference_izz) {
      ligne.Mot_reel(mot, r);
      calcul.erreur_izz = static_cast<float>(Izz != 0 ? (1e-8 * r - Izz) / Izz : 0);
    }
  }

  TResultats_analyse_section a;
  // The analysis is optional. Without one, a keeps its initial values and the fields below are
  // filled from those.
  if (analyse && !analyse(code, d, complete, nombre_elements, a)) {
    erreur = ligne.Texte();
    return false;
  }
  calcul.noeuds = a.noeuds;
  calcul.elements = a.elements;

  Dimensions_forme mm = d;
  // The conversion works on a copy, since d has to stay in metres.
  Dimensions_en_millimetres(code, mm);
  if (designation.empty()) designation = Designation_profile(code, mm);
  // A round tube twists about its axis: J is the polar moment.
  const std::int32_t c = std::abs(code);
  double J = a.torsion;
  // Iyy and Izz are equal for a round shape, so their sum is 2 * Iyy. It replaces the torsion
  // value from the analysis.
  if (c == 1 || c == 2) J = 2 * Iyy;

  p.per = complete.Perimetre_exterieur() * 100;
  // The power of 100 follows the dimension of the quantity: 1e4 for an area, 1e6 for a modulus,
  // 1e8 for an inertia, 1e10 for m5 and 1e12 for m6. An area of 0.002 m2 becomes 20 cm2.
  p.AIR = complete.aire * 1e4;
  p.IYY = Iyy * 1e8;
  p.IZZ = Izz * 1e8;
  p.TOR = J * 1e8;
  p.alp = complete.alpha;
  // The sheet holds the inverse of the shear factor; a factor of 0 is written as 0 instead of
  // being divided by.
  p.kyy = a.facteur_cisaillement_y != 0 ? 1 / a.facteur_cisaillement_y : 0;
  p.kzz = a.facteur_cisaillement_z != 0 ? 1 / a.facteur_cisaillement_z : 0;
  p.iww = a.gauchissement * 1e12;
  p.btw = a.beta_w * 1e12;
  p.wpy = a.module_plastique_y * 1e6;
  p.wpz = a.module_plastique_z * 1e6;
  p.bty = bty * 1e10;
  p.btz = btz * 1e10;
  p.yci = a.y_cisaillement * 100;
  p.zci = a.z_cisaillement * 100;
  p.ysu = complete.y_max * 100;
  p.yin = complete.y_min * 100;
  p.zsu = complete.z_max * 100;
  p.zin = complete.z_min * 100;
  // Replaces the values typed in the file, stored above, with the ones converted back from metres.
  for (std::int32_t i = 0; i < n; ++i) p.Dimensions[i] = mm[static_cast<std::size_t>(i)];
  p.Fixer_nom(designation);
  return true;
}

// Writes the title lines, the property headings, one block per size and a closing summary.
// profiles and calculs must run in parallel, as size k + 1 takes its mesh counts and errors from
// the calculation of that number. False means that the file could not be created or closed
// properly.
bool Ecrire_fiche_profiles(const std::string& chemin, const TEntete_fiche& entete, const TCalculs_section& calculs,
                           const std::vector<TSection_profile>& profiles, const TOptions_fiche& options,
                           std::uint32_t debut_ms) {
  TFichier_texte f;
  if (!f.Creer(chemin)) return false;
  f.Ecrire_ligne();
  f.Ecrire_ligne("  " + Message_numero(662) + "  [ " + Message_numero(62) + " " + Version_texte() + " ]");
  f.Ecrire_ligne();
  f.Ecrire_ligne("  " + options.titre);
  f.Ecrire_ligne();
  // A date given in options replaces today's, as duree_ms from 0 upwards replaces the measured
  // time at the end. With both set, these lines no longer depend on the clock.
  f.Ecrire_ligne("  " + Message_numero(65) + (options.date.empty() ? Date_texte() : options.date));
  if (!entete.reference.empty()) {
    f.Ecrire_ligne();
    f.Ecrire_ligne("  " + Message_numero(8930) + " : " + entete.reference);
  }
  f.Ecrire_ligne();
  for (const std::string& t :
       {std::string("$debut du fichier"), std::string("$version"), std::string("1"), std::string("$nom"), entete.nom,
        std::string("$forme section"), std::to_string(entete.code), std::string("$dimensions [ mm ]"),
        std::to_string(entete.nombre_dimensions)})
    f.Ecrire_ligne(t);
  f.Ecrire_ligne("$caracteristiques");
  // These ten headings name the ten values on the first property line of a size, and the next list
  // those on the second. Adding or moving a heading means changing the matching loops of Case
  // numbers too.
  for (const char* t :
       {"perimètre extérieur [ cm ]", "aire [ cm2 ]", "torsion Saint Venant [ cm4 ]", "iyy [ cm4 ]", "izz [ cm4 ]",
        "y supérieur [ cm ]", "y inférieur [ cm ]", "z supérieur [ cm ]", "z inférieur [ cm ]", "alpha [ rad ]", "///"})
    f.Ecrire_ligne(Cp1252(t));
  f.Ecrire_ligne("$caracteristiques");
  for (const char* t :
       {"wpy   module plastique par rapport à y [ cm3 ]", "wpz   module plastique par rapport à z [ cm3 ]",
        "kyy   coefficient d'aire cisaillée sur y", "kzz   coefficient d'aire cisaillée sur z",
        "iww   constante de gauchissement [ cm6 ]", "bty   betay [ cm5 ]", "btz   betaz [ cm5 ]", "btw   betaw [ cm6 ]",
        "y cisaillement [ cm ]", "z cisaillement [ cm ]", "///"})
    f.Ecrire_ligne(Cp1252(t));

  for (std::size_t k = 0; k < profiles.size(); ++k) {
    TSection_profile p = profiles[k];
    // Calculations count from 1 while the vector counts from 0. A null result is written as 0
    // nodes and 0 elements.
    const TCalcul_taille_section* c = calculs.Calcul(static_cast<std::int32_t>(k + 1));
    f.Ecrire_ligne("$section " + std::to_string(k + 1));
    std::string t;
    for (std::int32_t i = 0; i < entete.nombre_dimensions; ++i) t += V(12, 3, p.Dimensions[i]) + " ";
    // The name follows '*', the same mark that separates it in the family file.
    f.Ecrire_ligne(t + "  *" + p.Texte_nom());
    t.clear();
    for (std::int32_t s : {0, 4, 1, 2, 3}) t += V(18, 6, p.Case(s)) + " ";
    for (std::int32_t s : {11, 10, 13, 12}) t += V(18, 3, p.Case(s)) + " ";
    t += V(18, 6, p.Case(7)) + " ";
    f.Ecrire_ligne(t);
    t.clear();
    for (std::int32_t s : {14, 15}) t += V(18, 6, p.Case(s)) + " ";
    for (std::int32_t s : {8, 9}) t += V(18, 4, p.Case(s)) + " ";
    for (std::int32_t s : {18, 19, 20, 21}) t += V(18, 6, p.Case(s)) + " ";
    for (std::int32_t s : {16, 17}) t += V(18, 3, p.Case(s)) + " ";
    f.Ecrire_ligne(t);
    f.Ecrire_ligne(Message_numero(683) + " : " + std::to_string(c ? c->noeuds : 0) + " " + Message_numero(780) + "  " +
                   std::to_string(c ? c->elements : 0) + " " + Message_numero(792));
    if (calculs.comparer && c) {
      t.clear();
      // The stored errors are ratios: 0.05 is written as 5 %.
      if (calculs.reference_iyy) t += "DIY = " + V(15, 5, 100.0 * c->erreur_iyy) + " %";
      if (calculs.reference_iyy && calculs.reference_izz) t += "   -   ";
      if (calculs.reference_izz) t += "DIZ = " + V(15, 5, 100.0 * c->erreur_izz) + " %";
      f.Ecrire_ligne(t);
    }
  }
  f.Ecrire_ligne("$fin du fichier");
  if (calculs.comparer && !profiles.empty()) {
    f.Ecrire_ligne();
    std::string t;
    std::int32_t i = 0;
    double e = 0;
    if (calculs.reference_iyy) {
      // genre 2 selects Iyy; i and e are then used again for Izz, after the text for Iyy is built.
      calculs.Erreur_maximale(2, i, e);
      t += Message_numero(1254) + " : DIY = " + V(12, 5, 100 * e) + " % [ " + Message_numero(8931) + " " +
           std::to_string(i) + " ]";
    }
    if (calculs.reference_iyy && calculs.reference_izz) t += "    -    ";
    if (calculs.reference_izz) {
      calculs.Erreur_maximale(1, i, e);
      t += "DIZ = " + V(12, 5, 100 * e) + " % [ " + Message_numero(8931) + " " + std::to_string(i) + " ]";
    }
    f.Ecrire_ligne(t);
  }
  f.Ecrire_ligne();
  f.Ecrire_ligne(Message_numero(1249) + (options.duree_ms >= 0
                                             ? Texte_duree(static_cast<std::uint32_t>(options.duree_ms))
                                             : Duree_texte(debut_ms)));
  return f.Fermer();
}

// Returns the number of sizes tried, including one that failed. It returns 0 when the file cannot
// be read, with erreur set, and also for a code that is not accepted, with erreur left empty.
std::int32_t Calculer_famille_profiles(const std::string& chemin, const TOptions_fiche& options, std::string& erreur) {
  erreur.clear();
  const std::uint32_t debut = Temps_ms();
  TFichier_texte fichier;
  if (!Fichier_existe(chemin) || !fichier.Ouvrir_lecture(chemin)) {
    erreur = Message_formate(239, chemin);
    return 0;
  }
  TEntete_fiche entete;
  std::int32_t version = 0;
  std::int32_t nombre_elements = 400;
  TCalculs_section calculs;
  std::vector<TSection_profile> profiles;
  TLigne_fichier_texte ligne;
  while (!fichier.Fin()) {
    ligne.Lire(fichier);
    if (ligne.Commence_par("$fin")) break;
    if (ligne.Commence_par("$ver")) {
      version = Entier_ligne_suivante(fichier);
    } else if (ligne.Commence_par("$ref")) {
      entete.reference = Ligne_suivante(fichier, 40);
    } else if (ligne.Commence_par("$nom")) {
      entete.nom = Ligne_suivante(fichier, 40);
    } else if (ligne.Commence_par("$con")) {
      calculs.comparer = calculs.reference_iyy = calculs.reference_izz = true;
    } else if (ligne.Commence_par("$ciz")) {
      calculs.comparer = calculs.reference_izz = true;
    } else if (ligne.Commence_par("$ciy")) {
      calculs.comparer = calculs.reference_iyy = true;
    } else if (ligne.Commence_par("$mail")) {
      TLigne_fichier_texte l;
      l.Lire(fichier);
      std::int32_t n = 400;
      if (!l.Mot_entier(1, n)) n = 400;
      // The requested number is held between 200 and 3000: 50 becomes 200 and 5000 becomes 3000. A
      // line without a readable number gives 400.
      nombre_elements = n < 200 ? 200 : (n > 3000 ? 3000 : n);
    } else if (ligne.Commence_par("$log") || ligne.Commence_par("$for")) {
      entete.code = std::abs(Entier_ligne_suivante(fichier));
      if (!Code_accepte(entete.code)) return 0;
    } else if (ligne.Commence_par("$dim") && version != 0) {
      // A size list needs a version other than 0 read earlier; without it the keyword is passed
      // over.
      if (entete.code == 0) return 0;
      entete.nombre_dimensions = Nombre_dimensions_forme(entete.code);
      while (!fichier.Fin()) {
        ligne.Lire(fichier);
        if (ligne.Commence_par("$fin")) break;
        auto* calcul = new TCalcul_taille_section;
        // Added before the calculation, so calculs.nombre is already the number of this size when
        // an error message quotes it.
        calculs.Ajouter(calcul);
        TSection_profile p;
        std::string raison;
        if (!Calculer_taille_profile(ligne, entete.code, calculs, nombre_elements, options.analyse, p, *calcul,
                                     raison)) {
          erreur = Message_numero(231) + " - " + Message_numero(1197) + " " + std::to_string(calculs.nombre) + " : " +
                   raison;
          if (options.avertir) Message_erreur(erreur);
          // Leaves before the sheet is written, so sizes that succeeded earlier are dropped as
          // well.
          return calculs.nombre;
        }
        profiles.push_back(p);
      }
      break;
    }
  }
  // Drops the last four characters, the extension: IPE.SEC leads to IPE.pro.
  std::string sortie = chemin.size() > 4 ? chemin.substr(0, chemin.size() - 4) : chemin;
  if (!Ecrire_fiche_profiles(sortie + ".pro", entete, calculs, profiles, options, debut))
    erreur = Message_formate(239, sortie + ".pro");
  return calculs.nombre;
}

// dossier is joined directly to the file names, so it must end with its separator. A family that
// fails does not stop the others; erreur keeps the first message and the result adds up the sizes
// tried.
std::int32_t Calculer_bibliotheque_profiles(const std::string& dossier, const TOptions_fiche& options,
                                            std::string& erreur) {
  erreur.clear();
  const std::string chemin = dossier + "profiles.bib";
  TFichier_texte index;
  if (!Fichier_existe(chemin) || !index.Ouvrir_lecture(chemin)) {
    erreur = Message_formate(239, "profiles.bib");
    return 0;
  }
  TLigne_fichier_texte ligne;
  bool dans_liste = false;
  std::vector<std::string> noms;
  while (!index.Fin()) {
    ligne.Lire(index);
    if (!dans_liste) {
      // Lines up to and including the $deb line are skipped.
      dans_liste = ligne.Commence_par("$deb");
      continue;
    }
    // Tested before the general '$' case, which would otherwise take the end mark for an entry.
    if (ligne.Commence_par("$fin")) break;
    if (!ligne.Commence_par("$")) continue;
    TLigne_fichier_texte suivante;
    // The family name is the first word of the line after a '$' line. Reading it here consumes
    // that line.
    suivante.Lire(index);
    std::string nom = Supprimer_blancs(suivante.Mot(1));
    for (char& c : nom)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (nom.empty() || nom[0] == '$') continue;
    // Names without a .SEC file in the folder are left out without an error.
    if (Fichier_existe(dossier + nom + ".SEC")) noms.push_back(nom);
  }
  std::int32_t total = 0;
  for (const std::string& nom : noms) {
    std::string e;
    total += Calculer_famille_profiles(dossier + nom + ".SEC", options, e);
    if (!e.empty() && erreur.empty()) erreur = e;
  }
  return total;
}
