// Load records, load lists, load cases, their temporary files and the
// "$CAS DE CHARGES" block.

#include "frame/engine/charges.h"

#include "foundation/ligne_fichier_texte.h"
#include "foundation/textes.h"
#include "foundation/octets.h"
#include "kernel/chemins.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>

namespace {

void Copier(double* cible, const double (&v)[3]) {
  for (int k = 0; k < 3; ++k) cible[k] = v[k];
}

// Only the ASCII letters a to z are raised; other bytes pass through unchanged. Lire relies on it
// to accept keys in either case, such as the "poids" and "crep" that Ecrire puts out in lower
// case.
std::string Majuscules(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

std::string Cible(std::int32_t n) { return " " + Entier_en_texte(n, 4); }

std::string R18(double x) { return " " + Reel_en_texte_exact(x); }

void Erreur_fichier(const std::string& nom) {
  // A scratch file the data folder refused has been said, as the folder's fault.
  if (!Temporaire_refuse(nom)) Message_erreur(Message_chemin(1357, nom));
}

}  // namespace

// ---------------------------------------------------------------- TCharge

TCharge::TCharge(std::int32_t genre_) : genre(genre_) {}

void TCharge::Initialiser() {
  cible = 0;
  genre = 0;
  repere = 2;
  inutilise = 0;
  for (double& x : d) x = 0;
}

// True for the kinds whose cible is a beam number. Nodal loads, the case-wide weight and
// temperature, and charge_poids_propre, which is created without a target, give false.
bool TCharge::Charge_de_poutre() const {
  switch (genre) {
    case charge_uniforme:
    case charge_lineaire:
    case charge_force_travee:
    case charge_couple_travee:
    case charge_partielle:
    case charge_verticale:
    case charge_couple_reparti:
    case charge_temperature_poutre: return true;
    default: return false;
  }
}

// Rebuilds a load from its fixed record: four 32-bit integers at bytes 0, 4, 8 and 12, then eight
// doubles from byte 16, so bytes 0 to 79 must be readable at e. The object is allocated here and
// passes to the caller; Charger hands it to the list.
TCharge* TCharge::Create_copie(const unsigned char* e) {
  auto* c = new TCharge;
  c->cible = Prendre<std::int32_t>(e);
  c->genre = Prendre<std::int32_t>(e + 4);
  c->repere = Prendre<std::int32_t>(e + 8);
  c->inutilise = Prendre<std::int32_t>(e + 12);
  for (int k = 0; k < 8; ++k) c->d[k] = Prendre<double>(e + 16 + 8 * k);
  return c;
}

// The mirror of Create_copie. Sauver writes with one and Charger reads with the other, so any
// change of offset or field must be made in both, and the buffer must hold at least 80 bytes.
void TCharge::Enregistrement(unsigned char* e) const {
  Poser(e, cible);
  Poser(e + 4, genre);
  Poser(e + 8, repere);
  Poser(e + 12, inutilise);
  for (int k = 0; k < 8; ++k) Poser(e + 16 + 8 * k, d[k]);
}

TCharge* TCharge::Create_nodale(std::int32_t genre, const double (&v)[3], std::int32_t noeud) {
  auto* c = new TCharge(genre);
  c->cible = noeud;
  Copier(c->d, v);
  return c;
}

TCharge* TCharge::Create_uniforme(std::int32_t poutre, const double (&v)[3]) {
  auto* c = new TCharge(charge_uniforme);
  c->cible = poutre;
  Copier(c->d, v);
  return c;
}

TCharge* TCharge::Create_lineaire(std::int32_t poutre, const double (&v1)[3], const double (&v2)[3]) {
  auto* c = new TCharge(charge_lineaire);
  c->cible = poutre;
  Copier(c->d, v1);
  Copier(c->d + 3, v2);
  return c;
}

// The vector takes d[0] to d[2] and the position along the beam goes to d[6], clear of the six
// places that Decupler scales.
TCharge* TCharge::Create_en_travee(std::int32_t genre, const double (&v)[3], double abscisse, std::int32_t poutre) {
  auto* c = new TCharge(genre);
  c->cible = poutre;
  Copier(c->d, v);
  c->d[6] = abscisse;
  return c;
}

// The value v1 belongs to the position a1 in d[6] and v2 to a2 in d[7]. The positions are stored
// as given, without being put in order; only Lire swaps them.
TCharge* TCharge::Create_partielle(std::int32_t poutre, const double (&v1)[3], const double (&v2)[3], double a1,
                                   double a2) {
  auto* c = Create_lineaire(poutre, v1, v2);
  c->genre = charge_partielle;
  c->d[6] = a1;
  c->d[7] = a2;
  return c;
}

TCharge* TCharge::Create_couple_reparti(std::int32_t poutre, const double (&v1)[3], const double (&v2)[3], double a1,
                                        double a2) {
  auto* c = Create_partielle(poutre, v1, v2, a1, a2);
  c->genre = charge_couple_reparti;
  return c;
}

TCharge* TCharge::Create_verticale(std::int32_t poutre, double intensite) {
  auto* c = new TCharge(charge_verticale);
  c->cible = poutre;
  c->d[0] = intensite;
  return c;
}

TCharge* TCharge::Create_poids(double facteur) {
  auto* c = new TCharge(charge_poids);
  c->d[0] = facteur;
  return c;
}

TCharge* TCharge::Create_temperature(double valeur) {
  auto* c = new TCharge(charge_temperature);
  c->d[0] = valeur;
  return c;
}

TCharge* TCharge::Create_temperature_poutre(std::int32_t poutre, double valeur) {
  auto* c = new TCharge(charge_temperature_poutre);
  c->cible = poutre;
  c->d[0] = valeur;
  return c;
}

TCharge* TCharge::Create_poids_propre(const double (&v)[3]) {
  auto* c = new TCharge(charge_poids_propre);
  Copier(c->d, v);
  return c;
}

// Only the six vector components are scaled. d[6] and d[7] hold positions along the beam and must
// keep their values.
void TCharge::Decupler() {
  for (int k = 0; k < 6; ++k) d[k] *= 10;
}

// Turns a load given in global axes into the beam's axes, in place. R is stored by rows, each row
// being a local axis in global components. The frame mark is not changed afterwards, so a second
// call would turn a global load again: call it once per load, on a copy if the original is still
// needed.
void TCharge::Vers_repere_local(const double (&R)[9], double longueur, std::int32_t type_probleme) {
  auto tourner = [&R](double* v) {
    // The three components are copied first because v is overwritten while the later rows still
    // need the old values.
    const double a[3] = {v[0], v[1], v[2]};
    for (int i = 0; i < 3; ++i) v[i] = R[3 * i] * a[0] + R[3 * i + 1] * a[1] + R[3 * i + 2] * a[2];
  };
  switch (genre) {
    case charge_uniforme:
    case charge_force_travee:
    case charge_couple_travee:
    case charge_poids_propre:
      if (En_repere_global()) tourner(d);
      break;
    case charge_lineaire:
    case charge_partielle:
    case charge_couple_reparti:
      if (En_repere_global()) {
        tourner(d);
        tourner(d + 3);
      }
      // A linear load becomes a partial one ending at the beam's length, so later code has one
      // kind fewer to treat. Only the end is written: the start in d[6] is used as it stands and
      // must be 0 for the load to cover the whole beam.
      if (genre == charge_lineaire) {
        genre = charge_partielle;
        d[7] = longueur;
      }
      break;
    case charge_verticale: {
      // The intensity is per horizontally projected length; R's first row
      // holds the beam's direction cosines.
      const double q = d[0];
      const double cx = R[0], cy = R[1];
      d[0] = 0;
      // The load is first built in global axes, along the second axis for problem type 7 and the
      // third otherwise, then turned whatever the frame mark says. Outside type 7, q = 10 on a
      // beam with cosines (0.6, 0, 0.8) gives a global (0, 0, 6) per unit of beam length, whose
      // component along the beam is 0.8 x 6 = 4.8.
      d[1] = type_probleme == 7 ? std::fabs(cx) * q : 0;
      d[2] = type_probleme == 7 ? 0 : std::sqrt(cx * cx + cy * cy) * q;
      tourner(d);
      genre = charge_uniforme;
      break;
    }
    default: break;
  }
}

// Removes from a vector what problem types 7 and 9 do not carry. Type 7 loses the global third
// component of forces and the first two of couples; type 9 does the reverse. The vector must
// already be in the axes described by R, so a global beam load goes through Vers_repere_local
// first. Other problem types, and kinds not listed in the switch, are left unchanged.
void TCharge::Garder_dans_le_probleme(const double (&R)[9], std::int32_t type_probleme) {
  if (type_probleme != 7 && type_probleme != 9) return;
  int vecteurs = 1;
  switch (genre) {
    case charge_force_noeud:
    case charge_couple_noeud:
    case charge_uniforme:
    case charge_force_travee:
    case charge_couple_travee: break;
    case charge_lineaire:
    case charge_partielle:
    case charge_couple_reparti: vecteurs = 2; break;
    default: return;
  }
  const bool couple = genre == charge_couple_noeud || genre == charge_couple_travee || genre == charge_couple_reparti;
  for (int j = 0; j < vecteurs; ++j) {
    double* v = d + 3 * j;
    // The global components dropped, taken off in the vector's own axes: a
    // vector with none keeps its figures exactly.
    double e[3];
    // The transpose of R takes the vector back to global axes, which holds only if R is a
    // rotation.
    for (int i = 0; i < 3; ++i) e[i] = R[i] * v[0] + R[3 + i] * v[1] + R[6 + i] * v[2];
    // What stays in e is the part to remove, not the part to keep. For type 7 with R the identity,
    // a force (3, 4, 5) leaves e = (0, 0, 5) and becomes (3, 4, 0); a couple (3, 4, 5) leaves e =
    // (3, 4, 0) and becomes (0, 0, 5).
    if ((type_probleme == 7) != couple) e[0] = e[1] = 0;
    else e[2] = 0;
    for (int i = 0; i < 3; ++i) v[i] -= R[3 * i] * e[0] + R[3 * i + 1] * e[1] + R[3 * i + 2] * e[2];
  }
}

// ---------------------------------------------------------------- lists and cases

std::int32_t TListe_charges::Nombre_de_type(std::int32_t genre) const {
  std::int32_t n = 0;
  for (std::int32_t i = 1; i <= nombre; ++i)
    if (Charge(i)->genre == genre) ++n;
  return n;
}

// Positions run from 1, so 0 can mean that no load matches. With several matches the first is
// returned.
std::int32_t TListe_charges::Indice_charge(std::int32_t genre, std::int32_t cible) const {
  for (std::int32_t i = 1; i <= nombre; ++i)
    if (Charge(i)->genre == genre && Charge(i)->cible == cible) return i;
  return 0;
}

// Stops at the first weight found: the removal changes the list being walked, so the loop must not
// go on. Imposer_poids calls this before adding, which keeps it from stacking a second weight on
// an existing one.
void TCas_de_charges::Supprimer_poids() {
  for (std::int32_t i = 1; i <= nombre; ++i)
    if (Charge(i)->genre == charge_poids) return Supprimer(i);
}

void TCas_de_charges::Supprimer_temperature() {
  for (std::int32_t i = 1; i <= nombre; ++i)
    if (Charge(i)->genre == charge_temperature) return Supprimer(i);
}

void TCas_de_charges::Imposer_poids(double facteur) {
  Supprimer_poids();
  Ajouter(TCharge::Create_poids(facteur));
}

void TCas_de_charges::Imposer_temperature(double valeur) {
  Supprimer_temperature();
  Ajouter(TCharge::Create_temperature(valeur));
}

// Gives 0 when the case has no temperature load, which the caller cannot tell from a temperature
// imposed at 0.
double TCas_de_charges::Temperature() const {
  for (std::int32_t i = 1; i <= nombre; ++i)
    if (Charge(i)->genre == charge_temperature) return Charge(i)->d[0];
  return 0;
}

// The digits of n are appended to 30, not added to it: case 7 gives 307 and case 12 gives 3012.
std::string TCas_de_charges::Nom_fichier(std::int32_t n) {
  return Nom_fichier_temporaire(std::stoi("30" + std::to_string(n)));
}

// The file is an 81-byte header followed by one fixed record per load, in list order. The case
// number is not inside: it is carried by the file name, and Charger takes it from its argument.
bool TCas_de_charges::Sauver() const {
  const std::string nom = Nom_fichier(Numero);
  std::FILE* f = Creer_flux_exclusif(nom);
  if (f == nullptr) {
    Erreur_fichier(nom);
    return false;
  }
  // One length byte and 80 bytes of name. Cutting the name to 80 keeps the copy within the array,
  // and the zero fill gives the unused bytes a fixed value.
  unsigned char tete[81] = {};
  const std::string n = Couper(Nom, 80);
  tete[0] = static_cast<unsigned char>(n.size());
  std::memcpy(tete + 1, n.data(), n.size());
  bool ecrit = std::fwrite(tete, 1, sizeof tete, f) == sizeof tete;
  for (std::int32_t i = 1; ecrit && i <= nombre; ++i) {
    unsigned char e[TCharge::taille_enregistrement];
    Charge(i)->Enregistrement(e);
    ecrit = std::fwrite(e, 1, sizeof e, f) == sizeof e;
  }
  // fclose stands first in the test so that the stream is closed even after a failed write, and
  // because buffered data may fail to reach the disk only at that point.
  if (std::fclose(f) != 0 || !ecrit) {
    Erreur_fichier(nom);
    return false;
  }
  return true;
}

// The case is emptied before the file is opened and loads are added only once the whole content
// has been checked, so a failure leaves a case without loads or name, never a partly read one.
bool TCas_de_charges::Charger(std::int32_t n) {
  Vider();
  Numero = static_cast<std::uint8_t>(n);
  Nom.clear();
  const std::string nom = Nom_fichier(n);
  std::FILE* f = kelm_plateforme::Ouvrir_flux(nom, "rb");
  if (f == nullptr) {
    Erreur_fichier(nom);
    return false;
  }
  std::string contenu;
  char tampon[65536];
  std::size_t lus;
  while ((lus = std::fread(tampon, 1, sizeof tampon, f)) > 0) contenu.append(tampon, lus);
  const bool erreur = std::ferror(f) != 0;
  std::fclose(f);
  const std::size_t taille = TCharge::taille_enregistrement;
  // The content must be the header plus a whole number of records. Exactly 81 bytes is valid and
  // means a case without loads; a truncated last record refuses the whole file.
  if (erreur || contenu.size() < 81 || (contenu.size() - 81) % taille != 0) {
    Erreur_fichier(nom);
    return false;
  }
  const auto* p = reinterpret_cast<const unsigned char*>(contenu.data());
  // The length byte is limited to 80 so that a damaged header cannot draw the records into the
  // name.
  Nom.assign(contenu.data() + 1, std::min<std::size_t>(p[0], 80));
  for (std::size_t position = 81; position < contenu.size(); position += taille)
    Ajouter(TCharge::Create_copie(p + position));
  return true;
}

// ---------------------------------------------------------------- the model-file block

void TCas_de_charges::Ecrire(TFichier_texte& fichier, std::int32_t n) const {
  fichier.Ecrire_ligne("$CAS DE CHARGES");
  fichier.Ecrire_ligne(std::to_string(n));
  if (!Nom.empty()) fichier.Ecrire_ligne("NOM " + Nom);
  for (std::int32_t i = 1; i <= nombre; ++i) {
    const TCharge& c = *Charge(i);
    // The frame is saved through the keyword alone: a fourth letter L, as in FUNL or crel, means
    // local axes, and Lire tests that letter.
    const bool global = c.En_repere_global();
    std::string ligne;
    auto vecteur = [&](int debut) {
      for (int k = debut; k < debut + 3; ++k) ligne += R18(c.d[k]);
    };
    switch (c.genre) {
      case charge_force_noeud:
        ligne = "FNOD" + Cible(c.cible);
        vecteur(0);
        break;
      case charge_couple_noeud:
        ligne = "CNOD" + Cible(c.cible);
        vecteur(0);
        break;
      case charge_uniforme:
        ligne = (global ? "FUNI" : "FUNL") + Cible(c.cible);
        vecteur(0);
        break;
      case charge_lineaire:
        ligne = (global ? "FLIN" : "FLIL") + Cible(c.cible);
        vecteur(0);
        vecteur(3);
        break;
      case charge_force_travee:
      case charge_couple_travee:
        // The position is written before the vector, the order in which Lire takes the words.
        ligne = std::string(c.genre == charge_force_travee ? (global ? "FTRA" : "FTRL") : (global ? "CTRA" : "CTRL")) +
                Cible(c.cible) + R18(c.d[6]);
        vecteur(0);
        break;
      case charge_partielle:
      case charge_couple_reparti:
        ligne = std::string(c.genre == charge_partielle ? (global ? "FPAR" : "FPAL") : (global ? "crep" : "crel")) +
                Cible(c.cible) + " " + Format_reel_fidele(13, c.d[6]) + R18(c.d[7]);
        vecteur(0);
        vecteur(3);
        break;
      case charge_verticale: ligne = "FVER" + Cible(c.cible) + R18(c.d[0]); break;
      case charge_poids: ligne = "poids" + Cible(0); break;
      // For both temperature keywords the value comes before the target, unlike the other loads;
      // Lire picks the words in that order.
      case charge_temperature: ligne = "TEMP " + Reel_en_texte_exact(c.d[0]) + Cible(0); break;
      case charge_temperature_poutre: ligne = "THPO " + Reel_en_texte_exact(c.d[0]) + Cible(c.cible); break;
      // A kind without a keyword, such as charge_poids_propre, writes no line at all.
      default: continue;
    }
    fichier.Ecrire_ligne(ligne);
  }
  fichier.Ecrire_ligne("////");
}

// Replaces the whole case with the lines up to "////" or the end of the file. Lines with an
// unknown key are skipped. The version decides only whether the values are scaled.
void TCas_de_charges::Lire(TFichier_texte& fichier, std::int32_t version, std::int32_t n) {
  Vider();
  Nom.clear();
  Numero = static_cast<std::uint8_t>(n);
  std::string ligne;
  TLigne_fichier_texte mots;
  while (fichier.Lire_ligne(ligne)) {
    const std::string cle = Majuscules(Couper(ligne, 4));
    if (Commence_par(cle, "////")) break;
    // The values follow the four characters of the key.
    mots.Decouper(ligne.size() > 4 ? std::string_view(ligne).substr(4) : std::string_view());
    // Takes an index from 0 while the word list counts from 1. A missing word gives 0, so a short
    // line still makes a load, with zeros in the places not filled.
    auto reel = [&mots](int i) {
      double x = 0;
      if (i < mots.nombre_mots) mots.Mot_reel(i + 1, x);
      return x;
    };
    auto entier = [&mots](int i) {
      std::int32_t k = 0;
      if (i < mots.nombre_mots) mots.Mot_entier(i + 1, k);
      return k;
    };
    if (Commence_par(cle, "NOM")) {
      std::string reste = ligne.size() > 4 ? ligne.substr(4) : std::string();
      Nom = Couper(reste, 80);
      continue;
    }
    // Only the key counts here: the factor is set to 1 whatever follows on the line. Going through
    // Imposer_poids means a repeated line replaces the weight instead of doubling it.
    if (Commence_par(cle, "POID")) {
      Imposer_poids(1.0);
      continue;
    }
    if (Commence_par(cle, "TEMP")) {
      Imposer_temperature(reel(0));
      continue;
    }
    // These keys are handled before the general ones because their value precedes the beam number,
    // and because the L of THEL must not reach the local-frame test below.
    if (Commence_par(cle, "THEL") || Commence_par(cle, "THPO")) {
      Ajouter(TCharge::Create_temperature_poutre(entier(1), reel(0)));
      continue;
    }
    std::int32_t genre = 0;
    // Kinds that exist in both frames are matched on three letters, so FUNI and FUNL give the same
    // genre; the fourth letter is examined once the values are read.
    if (Commence_par(cle, "FNOD")) genre = charge_force_noeud;
    else if (Commence_par(cle, "CNOD")) genre = charge_couple_noeud;
    else if (Commence_par(cle, "FUN")) genre = charge_uniforme;
    else if (Commence_par(cle, "FLI")) genre = charge_lineaire;
    else if (Commence_par(cle, "FPA")) genre = charge_partielle;
    else if (Commence_par(cle, "FTR")) genre = charge_force_travee;
    else if (Commence_par(cle, "CTR")) genre = charge_couple_travee;
    else if (Commence_par(cle, "FVER")) genre = charge_verticale;
    else if (Commence_par(cle, "CRE")) genre = charge_couple_reparti;
    if (genre == 0) continue;
    auto* c = new TCharge(genre);
    c->cible = entier(0);
    switch (genre) {
      case charge_force_noeud:
      case charge_couple_noeud:
      case charge_uniforme:
        for (int k = 0; k < 3; ++k) c->d[k] = reel(1 + k);
        break;
      case charge_lineaire:
        for (int k = 0; k < 6; ++k) c->d[k] = reel(1 + k);
        break;
      case charge_force_travee:
      case charge_couple_travee:
        // Word 0 is the beam, word 1 the position and words 2 to 4 the vector: "FTRA 5 2.5 0 0
        // -10" gives cible 5, d[6] = 2.5 and d[0] to d[2] = (0, 0, -10).
        c->d[6] = reel(1);
        for (int k = 0; k < 3; ++k) c->d[k] = reel(2 + k);
        break;
      case charge_partielle:
      case charge_couple_reparti:
        c->d[6] = reel(1);
        c->d[7] = reel(2);
        for (int k = 0; k < 6; ++k) c->d[k] = reel(3 + k);
        // Ends typed the wrong way round (a file edited by hand or made
        // elsewhere) are put in order with their values, as the input
        // dialog does: a reversed stretch would carry nothing.
        if (c->d[6] > c->d[7]) {
          std::swap(c->d[6], c->d[7]);
          for (int k = 0; k < 3; ++k) std::swap(c->d[k], c->d[3 + k]);
        }
        break;
      case charge_verticale: c->d[0] = reel(1); break;
      default: break;
    }
    if (cle.size() >= 4 && cle[3] == 'L') c->Passer_en_repere_local();
    // Files before version 4 have their load values multiplied by ten. Temperatures and the weight
    // left the loop earlier and are not scaled, and Decupler spares the positions.
    if (version < 4) c->Decupler();
    Ajouter(c);
  }
}

// The loads are counted in two groups by the numeric values of genre, so a new kind must be added
// to one of the sums to appear. A group with no load is left out, and the text is cut to 255
// characters.
std::string TCas_de_charges::Texte_resume() const {
  std::string texte = Message_numero(904) + Entier_en_texte(Numero, 3) + " :";
  const std::int32_t n1 = Nombre_de_type(1) + Nombre_de_type(2) + Nombre_de_type(5) + Nombre_de_type(6);
  const std::int32_t n2 =
      Nombre_de_type(8) + Nombre_de_type(3) + Nombre_de_type(7) + Nombre_de_type(4) + Nombre_de_type(22);
  if (n1 > 0) texte += "   " + std::to_string(n1) + " " + Message_numero(907);
  if (n2 > 0) texte += "   " + std::to_string(n2) + " " + Message_numero(908);
  if (Nombre_de_type(charge_poids) == 1) texte += "   " + Message_numero(859);
  if (Nombre_de_type(charge_temperature) == 1) texte += "   " + Message_numero(861);
  return Couper(texte, 255);
}
