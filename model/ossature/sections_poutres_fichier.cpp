// The section records of the frame model file: the current record, and the
// older upper-case record of files below version 5.

#include "foundation/ligne_fichier_texte.h"
#include "foundation/textes.h"
#include "foundation/utilitaires.h"
#include "model/ossature/sections_poutres.h"

#include <cmath>

namespace {

// Writes beam sections as text records and reads them back, each record running from a number line
// to a "///" line. The block readers check the number, put a new section in its place and let that
// section read its own record; files below version 5 go through Lire_ancien and its own record
// format. Kind and shape code come before the dimensions in a record, because reading the
// dimensions builds the geometry at once from both. Once an outline exists, the current reader
// prefers computed values to the written ones, whereas the old reader lets the written values win
// for constant sections. A false result from a record ends the whole block.
constexpr const char* mots_types[6] = {"", "QUELCONQUE", "PARAMETREE", "VARIABLE", "GEOMETRIE", "BIBLIOTHEQUE"};

// The results are the positions of the words in mots_types. Three letters are enough to tell the
// words apart; 0 stands for an unknown one, on which both record readers return false.
std::uint8_t Type_depuis_texte(const std::string& mot) {
  if (Commence_par(mot, "que")) return 1;
  if (Commence_par(mot, "par")) return 2;
  if (Commence_par(mot, "bib")) return 5;
  if (Commence_par(mot, "var")) return 3;
  if (Commence_par(mot, "geo")) return 4;
  return 0;
}

// Pairs a keyword with a property number. The writer uses it with full keywords, the reader with
// their first three letters.
struct Ligne_propriete {
  const char* cle;
  std::int32_t p;
};

// A geometry kind without an outline is read as a typed-in section, as an
// outline that cannot be closed is: written back, it would be read so.
void Sans_contour_tapee(TSection_poutre& s) {
  if (s.Type_section == TSection_poutre::geometrie && s.Geometrie->Nombre_lignes() == 0)
    s.Definir_type(TSection_poutre::quelconque);
}

}  // namespace

// The order of the lines matters: Lire_enregistrement refuses a kind or a shape code that comes
// after the lines depending on it.
void TSection_poutre::Ecrire(TFichier_texte& fichier, std::int32_t n) const {
  fichier.Ecrire_ligne(std::to_string(n));
  fichier.Ecrire_ligne(std::string("TYPE ") + (Type_section >= 1 && Type_section <= 5 ? mots_types[Type_section] : ""));
  fichier.Ecrire_ligne("NOM *" + Nom);
  fichier.Ecrire_ligne("DESIGNATION *" + Designation);
  fichier.Ecrire_ligne("LOGO " + std::to_string(Logo));
  const bool varie = Type_section == variable;
  if (Nombre_de_dimensions > 0) {
    fichier.Ecrire_ligne("DIMENSIONS " + std::to_string(Nombre_de_dimensions));
    for (std::size_t i = 0; i < Nombre_de_dimensions && i < 10; ++i) {
      std::string ligne = Format_reel_fidele(13, Dimensions_debut_[i]);
      // A varying section has both ends on the line, start then end. The reader expects the second
      // column for that kind alone.
      if (varie) ligne += " " + Format_reel_fidele(13, Dimensions_fin_[i]);
      fichier.Ecrire_ligne(ligne);
    }
  }
  if (Type_section == geometrie) Geometrie->Ecrire(fichier);
  // One value for a constant section and five for a varying one, in station order.
  auto ligne = [&](const char* cle, std::int32_t p) {
    std::string texte = cle;
    const std::int32_t stations = varie ? nombre_stations : 1;
    for (std::int32_t s = 1; s <= stations; ++s) {
      texte += " " + ((p == KYY || p == KZZ) ? Format_reel_fidele(10, 7, Valeur(p, s))
                                             : Format_reel_fidele(18, Valeur(p, s)));
    }
    fichier.Ecrire_ligne(texte);
  };
  ligne("AIRE", AIRE);
  ligne("IYY", IYY);
  ligne("IZZ", IZZ);
  // The geometry decides whether this property and those of the list below are written. A line
  // left out gives the reader the 0 of a new section, or what the built geometry supplies.
  if (Symetrie_propriete(ALPHA)) ligne("alpha", ALPHA);
  ligne("WPY", WPY);
  ligne("WPZ", WPZ);
  ligne("TORSION", TORSION);
  ligne("KYY", KYY);
  ligne("KZZ", KZZ);
  for (const Ligne_propriete& l : {Ligne_propriete{"IWW", IWW},
                                   {"YCISAILLEMENT", YCISAILLEMENT},
                                   {"ZCISAILLEMENT", ZCISAILLEMENT},
                                   {"BTY", BTY},
                                   {"BTZ", BTZ},
                                   {"BTW", BTW}}) {
    if (Symetrie_propriete(l.p)) ligne(l.cle, l.p);
  }
  // An angle this small is not written and reads back as 0, the value of a new section.
  if (std::fabs(Angle_repere_naturel) > 1e-5) {
    fichier.Ecrire_ligne("repere_naturel " + Format_reel_fidele(13, Angle_repere_naturel));
  }
  fichier.Ecrire_ligne("///");
}

// Ends with true at "///" or at the end of the file. On false, the lines before the refused one
// have already been applied to the section.
bool TSection_poutre::Lire_enregistrement(TFichier_texte& fichier) {
  TLigne_fichier_texte ligne;
  // Word 1 is the keyword, so station s is word s + 1. "AIRE 0.01" has two words: station 1 gets
  // 0.01, and stations 2 to 5 are set to 0, which a constant section does not read.
  auto lire_valeurs = [&](std::int32_t p) {
    double v[nombre_stations] = {};
    for (std::int32_t s = 1; s <= nombre_stations && s < ligne.nombre_mots; ++s) {
      ligne.Mot_reel(s + 1, v[s - 1]);
    }
    Definir_propriete(p, v);
  };
  // A section whose shape gives no outline (a library profile, or a shape
  // of an old file without its dimensions) keeps the values of its record,
  // as a typed-in section does: they were written from what it held.
  auto valeurs_tapees = [&] { return Type_section == quelconque || Geometrie->Nombre_lignes() == 0; };
  // What some lines give depends on the kind and the shape code read
  // before them. The record is written kind first, then the shape code,
  // then its dimensions or outline: a record in another order would not
  // read back as it was read.
  bool apres_type = false, forme_lue = false;
  while (!fichier.Fin()) {
    ligne.Lire(fichier);
    if (ligne.Commence_par("///")) return true;
    // These lines act differently according to the kind, so once one has been met a later kind
    // line is refused below.
    for (const char* cle : {"log", "dim", "par", "geo", "air", "iyy", "izz", "alp", "bty", "btz"})
      if (ligne.Commence_par(cle)) apres_type = true;
    if (ligne.Commence_par("typ")) {
      // A kind without its word would be written back without it and lose
      // the values it holds.
      const std::uint8_t type = Type_depuis_texte(Couper(ligne.Mot(2), 30));
      if (type == 0 || apres_type) return false;
      Definir_type(type);
    } else if (ligne.Commence_par("log")) {
      // The geometry was built or adopted under the earlier code, and changing Logo now would no
      // longer match it.
      if (forme_lue) return false;
      std::int32_t logo = 0;
      ligne.Mot_entier(2, logo);
      Logo = static_cast<std::int8_t>(logo);
    } else if (ligne.Commence_par("dim") || ligne.Commence_par("par")) {
      forme_lue = true;
      std::int32_t n = 0;
      ligne.Mot_entier(2, n);
      // Keeps the index within the ten dimensions that a section can hold.
      if (n < 0) n = 0;
      if (n > 10) n = 10;
      Nombre_de_dimensions = static_cast<std::uint8_t>(n);
      Dimensions_forme debut = Dimensions_debut_, fin = Dimensions_fin_;
      for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) {
        // This replaces the keyword line in ligne, so the count has to be taken from it before the
        // loop.
        ligne.Lire(fichier);
        debut[i] = 0;
        ligne.Mot_reel(1, debut[i]);
        fin[i] = debut[i];
        if (Type_section == variable) ligne.Mot_reel(2, fin[i]);
      }
      if (Type_section == variable) {
        Definir_dimensions_debut(debut);
        Definir_dimensions_fin(fin);
      } else {
        Definir_dimensions(debut);
      }
      // Built now and not at the end of the record, because valeurs_tapees looks at the outline to
      // decide whether the property lines that follow count.
      Construire_geometrie();
    } else if (ligne.Commence_par("geo")) {
      forme_lue = true;
      auto g = std::make_unique<TSection_droite>();
      g->Lire(fichier);
      // The outline is adopted only if its contours can be organised. Otherwise the kind becomes
      // typed-in, and the area and moment lines that follow are then accepted as values.
      if (g->Organiser_contours()) {
        Calculer_geometrie(std::move(g), false);
      } else {
        Definir_type(quelconque);
      }
    } else if (ligne.Commence_par("air") || ligne.Commence_par("iyy") || ligne.Commence_par("izz")) {
      // With an outline the computed values stay and the written ones are ignored.
      if (valeurs_tapees()) {
        lire_valeurs(ligne.Commence_par("air") ? AIRE : ligne.Commence_par("iyy") ? IYY : IZZ);
      }
    } else if (ligne.Commence_par("alp")) {
      // A free contour takes the written angle even though its outline has just supplied one; this
      // line comes later and replaces it.
      if (Type_section == geometrie || valeurs_tapees()) lire_valeurs(ALPHA);
    } else if (ligne.Commence_par("bty") || ligne.Commence_par("btz")) {
      if (Type_section == bibliotheque && valeurs_tapees()) lire_valeurs(ligne.Commence_par("bty") ? BTY : BTZ);
    } else if (ligne.Commence_par("nom") || ligne.Commence_par("des")) {
      std::string texte = ligne.Texte();
      // The text starts after the first star, so a name may itself contain blanks or further
      // stars. Without a star it is empty.
      const std::size_t etoile = texte.find('*');
      texte = etoile == std::string::npos ? std::string() : texte.substr(etoile + 1);
      (ligne.Commence_par("nom") ? Nom : Designation) = Couper_nom(texte, longueur_nom);
    } else if (ligne.Commence_par("rep")) {
      ligne.Mot_reel(2, Angle_repere_naturel);
    } else {
      // Prendre_proprietes supplies none of these, so they are taken from the record whatever the
      // kind. A keyword found nowhere is passed over without an error.
      for (const Ligne_propriete& l : {Ligne_propriete{"tor", TORSION},
                                       {"kyy", KYY},
                                       {"kzz", KZZ},
                                       {"iww", IWW},
                                       {"yci", YCISAILLEMENT},
                                       {"zci", ZCISAILLEMENT},
                                       {"btw", BTW},
                                       {"wpy", WPY},
                                       {"wpz", WPZ}}) {
        if (ligne.Commence_par(l.cle)) {
          lire_valeurs(l.p);
          break;
        }
      }
    }
  }
  return true;
}

namespace {

// The text of an old record's line after its three-letter keyword and the
// rest of that word.
std::string Apres_cle(const std::string& texte) {
  // Counts three characters that are not blanks, then drops the remaining letters of the word:
  // "AIRE 12.5" leaves " 12.5".
  std::size_t i = 0, lettres = 0;
  while (i < texte.size() && lettres < 3) {
    if (texte[i] != ' ') ++lettres;
    ++i;
  }
  while (i < texte.size() && std::isalpha(static_cast<unsigned char>(texte[i]))) ++i;
  return texte.substr(i);
}

double Reel_apres_cle(const std::string& texte) {
  TLigne_fichier_texte l;
  l.Decouper(Apres_cle(texte));
  double x = 0;
  l.Mot_reel(1, x);
  return x;
}

}  // namespace

// Properties are gathered in local variables and stored after the loop, because a PAR line builds
// the geometry, which writes area and moments into the same table.
bool TSection_poutre::Lire_enregistrement_ancien(TFichier_texte& fichier, std::int32_t version) {
  double A = 0, J = 0, Iyy = 0, Izz = 0, ky = 1, kz = 1, alpha = 0;
  std::string texte;
  // Lengths of files below version 4 are scaled, so a dimension of 200 becomes 0.2. Area, torsion
  // and moments have their own factors after the loop.
  const double echelle = version < 4 ? 0.001 : 1;
  auto lire_reel = [&](double& x) {
    x = 0;
    if (!fichier.Lire_ligne(texte)) return;
    TLigne_fichier_texte l;
    l.Decouper(texte);
    l.Mot_reel(1, x);
  };
  while (fichier.Lire_ligne(texte)) {
    const std::string cle = Debut_sans_blancs(3, texte);
    if (Commence_par(cle, "///")) break;
    // The text after the three keyword characters.
    std::size_t i = 0, lettres = 0;
    while (i < texte.size() && lettres < 3) {
      if (texte[i] != ' ') ++lettres;
      ++i;
    }
    // Names use this text, which still begins with the character following the keyword; that
    // character is dropped when the name is stored.
    const std::string reste = Couper(texte.substr(i), 30);
    if (cle == "TYP") {
      TLigne_fichier_texte l;
      l.Decouper(Apres_cle(texte));
      const std::uint8_t type = Type_depuis_texte(l.Mot(1));
      if (type == 0) return false;
      Definir_type(type);
    } else if (cle == "LOG") {
      TLigne_fichier_texte l;
      l.Decouper(Apres_cle(texte));
      std::int32_t logo = 0;
      l.Mot_entier(1, logo);
      Logo = static_cast<std::int8_t>(logo);
    } else if (cle == "AIR") {
      A = Reel_apres_cle(texte);
    } else if (cle == "TOR") {
      J = Reel_apres_cle(texte);
    } else if (cle == "IYY") {
      Iyy = Reel_apres_cle(texte);
    } else if (cle == "IZZ") {
      Izz = Reel_apres_cle(texte);
    } else if (cle == "ALP") {
      alpha = Reel_apres_cle(texte);
    } else if (cle == "KYY" || cle == "KZZ") {
      double k = Reel_apres_cle(texte);
      // A factor of 0, a negative one or one below 1e-5 is replaced by 1, the default of a new
      // section.
      if (k < 1e-5) k = 1;
      (cle == "KYY" ? ky : kz) = k;
    } else if (cle == "NOM" || cle == "DES") {
      (cle == "NOM" ? Nom : Designation) = Oem_vers_ansi(reste.empty() ? reste : reste.substr(1));
    } else if (cle == "PAR") {
      TLigne_fichier_texte l;
      l.Decouper(Apres_cle(texte));
      std::int32_t m = 0;
      l.Mot_entier(1, m);
      // For a varying section the count covers both ends: 8 means four starting dimensions
      // followed by four end dimensions, one to a line. The current format puts the two ends side
      // by side instead.
      if (Type_section == variable) m /= 2;
      if (m < 0) m = 0;
      if (m > 10) m = 10;
      Nombre_de_dimensions = static_cast<std::uint8_t>(m);
      Dimensions_forme d{};
      for (std::size_t k = 0; k < static_cast<std::size_t>(m); ++k) {
        lire_reel(d[k]);
        d[k] *= echelle;
      }
      // This sets both ends, so the end dimensions of a varying section have to be stored after
      // it.
      Definir_dimensions(d);
      if (Type_section == variable) {
        Dimensions_forme f{};
        for (std::size_t k = 0; k < static_cast<std::size_t>(m); ++k) {
          lire_reel(f[k]);
          f[k] *= echelle;
        }
        Definir_dimensions_fin(f);
      }
      Construire_geometrie();
    }
  }
  if (version < 4) {
    A *= 1e-4;
    J *= 1e-8;
    Iyy *= 1e-8;
    Izz *= 1e-8;
  }
  // A varying section keeps the areas and moments computed at its stations; a single written value
  // would flatten them. For the other kinds the written values replace the computed ones at all
  // five stations.
  if (Type_section != variable) {
    Definir_propriete_constante(AIRE, A);
    Definir_propriete_constante(IYY, Iyy);
    Definir_propriete_constante(IZZ, Izz);
    Definir_propriete_constante(TORSION, J);
  }
  Definir_propriete_constante(KYY, ky);
  Definir_propriete_constante(KZZ, kz);
  Definir_propriete_constante(ALPHA, alpha);
  return true;
}

// ---------------------------------------------------------------- the block

void TSections_poutres::Ecrire(TFichier_texte& fichier, std::int32_t n) const {
  if (const TSection_poutre* s = Section(n)) s->Ecrire(fichier, n);
}

namespace {

// Lines up to the end of a record whose number has no section.
void Passer_enregistrement(TFichier_texte& fichier) {
  // Consumes the "///" line as well, so that the next line read is the number of the following
  // record.
  std::string texte;
  while (fichier.Lire_ligne(texte)) {
    if (Commence_par(texte, "///")) return;
  }
}

}  // namespace

bool TSections_poutres::Lire(std::int32_t version, TFichier_texte& fichier, std::string* refusee) {
  if (version < 5) return Lire_ancien(version, fichier, refusee);
  bool valide = true;
  TLigne_fichier_texte ligne;
  while (!fichier.Fin()) {
    ligne.Lire(fichier);
    std::int32_t n = 0;
    // A line without a number, or with 0, closes the block. It has been consumed by then, and the
    // result still reports any section number refused earlier.
    if (!ligne.Mot_entier(1, n) || n == 0) return valide;
    TSection_poutre* s = (n >= 1 && n <= nombre_sections) ? Section(n) : nullptr;
    if (!s) {
      // Later refused numbers do not overwrite the first one. Number 81, for example, is reported
      // here, its record skipped, and the reading goes on.
      if (valide && refusee) *refusee = ligne.Texte();
      valide = false;
      Passer_enregistrement(fichier);
      continue;
    }
    // A record gives the whole section: one read again starts afresh, as
    // its writing would read back.
    Remplacer(n, s = new TSection_poutre);
    // The new section is already in the list, so after a refusal number n holds what was read up
    // to the refused line.
    if (!s->Lire_enregistrement(fichier)) return false;
    Sans_contour_tapee(*s);
  }
  return valide;
}

bool TSections_poutres::Lire_ancien(std::int32_t version, TFichier_texte& fichier, std::string* refusee) {
  // Nothing is read from files below version 3, and this counts as success.
  if (version < 3) return true;
  bool valide = true;
  std::string texte;
  while (fichier.Lire_ligne(texte)) {
    std::int32_t n = 0;
    // The section number is taken from the first three characters of the line alone, so text
    // further along does not disturb it.
    if (!Texte_en_entier(Supprimer_blancs(Couper(texte, 3)), n) || n == 0) return valide;
    TSection_poutre* s = (n >= 1 && n <= nombre_sections) ? Section(n) : nullptr;
    if (!s) {
      if (valide && refusee) *refusee = Couper(texte, TLigne_fichier_texte::longueur_maximale);
      valide = false;
      Passer_enregistrement(fichier);
      continue;
    }
    Remplacer(n, s = new TSection_poutre);
    if (!s->Lire_enregistrement_ancien(fichier, version)) return false;
    Sans_contour_tapee(*s);
  }
  return valide;
}
