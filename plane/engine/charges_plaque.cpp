// Plate loads and load cases.

#include "plane/engine/charges_plaque.h"

#include "foundation/ligne_fichier_texte.h"
#include "foundation/textes.h"
#include "foundation/unites.h"
#include "foundation/octets.h"

#include <fstream>

// Builds plate loads and keeps each case as a list of loads plus a poids flag for self-weight,
// with transfers to a text block and a binary scratch file. Loads share one object whose genre
// decides whether cible is a node, a zone, an element or unused. Lire_tous and Charger_cas both
// begin with Vider and set numero before adding loads. The weight is not in the list: the scratch
// file carries it as a marker record, which Charger_cas turns back into the flag.
TCharge_plaque::TCharge_plaque(const Enregistrement& e)
    : genre(Prendre<std::int32_t>(e)),
      cible(Prendre<std::int32_t>(e + 4)),
      noeud_2(Prendre<std::int32_t>(e + 8)),
      noeud_3(Prendre<std::int32_t>(e + 12)) {
  for (int k = 0; k < 3; ++k) valeurs[k] = Prendre<double>(e + 16 + 8 * k);
}

// Uses the same offsets as the constructor from a record: integers at 0, 4, 8 and 12, reals at 16,
// 24 and 32, 40 bytes in all. Both must change together.
void TCharge_plaque::Ecrire_enregistrement(Enregistrement& e) const {
  Poser(e, genre);
  Poser(e + 4, cible);
  Poser(e + 8, noeud_2);
  Poser(e + 12, noeud_3);
  for (int k = 0; k < 3; ++k) Poser(e + 16 + 8 * k, valeurs[k]);
}

TCharge_plaque* TCharge_plaque::Create_nodale(std::int32_t noeud, double Fz, double Mx, double My) {
  auto* c = new TCharge_plaque;
  c->genre = nodale, c->cible = noeud;
  c->valeurs[0] = Fz, c->valeurs[1] = Mx, c->valeurs[2] = My;
  return c;
}

// cible holds the first node. For a two-node side b is the last node and c3 must be 0, which is
// how Ecrire_tous knows to leave it out.
TCharge_plaque* TCharge_plaque::Create_lineique(std::int32_t a, std::int32_t b, std::int32_t c3, double fz, double mx,
                                                double my) {
  auto* c = new TCharge_plaque;
  c->genre = lineique, c->cible = a, c->noeud_2 = b, c->noeud_3 = c3;
  c->valeurs[0] = fz, c->valeurs[1] = mx, c->valeurs[2] = my;
  return c;
}

TCharge_plaque* TCharge_plaque::Create_surfacique(std::int32_t genre, double p, std::int32_t cible) {
  auto* c = new TCharge_plaque;
  // A load on the whole plate has no target, so cible is forced to 0 whatever was passed. Other
  // kinds keep it, as a zone or element number.
  c->genre = genre, c->cible = genre == plaque ? 0 : cible, c->valeurs[0] = p;
  return c;
}

TCas_de_charges_plaque::TCas_de_charges_plaque() : TObjets(10, 1000, 10) {}

// The flag lives outside the list, so emptying the list alone would carry the weight of the old
// case into the next one read.
void TCas_de_charges_plaque::Vider() {
  TObjets::Vider();
  poids = false;
}

std::int32_t TCas_de_charges_plaque::Nombre_du_type(std::int32_t g) const {
  std::int32_t n = 0;
  for (std::int32_t i = 1; i <= nombre; ++i) n += Charge(i)->genre == g ? 1 : 0;
  return n;
}

std::string TCas_de_charges_plaque::Resume() const {
  std::string s = Message_numero(889) + " " + Entier_en_texte_court(numero) + " : ";
  using C = TCharge_plaque;
  const std::int32_t nod = Nombre_du_type(C::nodale), lin = Nombre_du_type(C::lineique);
  // The three surface kinds are shown as one count, just as they share one section of the text
  // block.
  const std::int32_t surf = Nombre_du_type(C::plaque) + Nombre_du_type(C::zone) + Nombre_du_type(C::element);
  if (nod > 0) s += "  nod = " + Entier_en_texte_court(nod);
  if (lin > 0) s += "  lin = " + Entier_en_texte_court(lin);
  if (surf > 0) s += "  surf = " + Entier_en_texte_court(surf);
  if (poids) s += "   " + Message_numero(8945);
  return Couper(s, 80);
}

// Writes only the sections that have loads, each with its count first, then the weight as a bare
// keyword. A list entry of another genre, such as the 0 made by Lire_tous, appears in no section
// and no count.
void TCas_de_charges_plaque::Ecrire_tous(TFichier_texte& f) const {
  using C = TCharge_plaque;
  f.Ecrire_ligne("$CAS DE CHARGES");
  f.Ecrire_ligne(Entier_en_texte_court(numero));
  if (const std::int32_t n = Nombre_du_type(C::nodale); n > 0) {
    f.Ecrire_ligne("NODALES");
    f.Ecrire_ligne(Entier_en_texte_court(n));
    for (std::int32_t i = 1; i <= nombre; ++i)
      if (const C* c = Charge(i); c->genre == C::nodale)
        f.Ecrire_ligne(Entier_en_texte(c->cible, 3) + " " + Reel_en_texte_exact(c->valeurs[0]) + " " +
                       Reel_en_texte_exact(c->valeurs[1]) + " " + Reel_en_texte_exact(c->valeurs[2]));
  }
  if (const std::int32_t n = Nombre_du_type(C::lineique); n > 0) {
    f.Ecrire_ligne("LINEIQUES");
    f.Ecrire_ligne(Entier_en_texte_court(n));
    for (std::int32_t i = 1; i <= nombre; ++i)
      if (const C* c = Charge(i); c->genre == C::lineique) {
        std::string s;
        for (double v : c->valeurs) s += Reel_en_texte_exact(v) + " ";
        s += Entier_en_texte(c->Nombre_de_valeurs(), 3);
        // A blank before every node, so that five digits never run into
        // the field before.
        for (std::int32_t m : {c->cible, c->noeud_2, c->noeud_3})
          if (m != 0) s += " " + Entier_en_texte(m, 4);
        f.Ecrire_ligne(s);
      }
  }
  // This count must cover exactly the three kinds written in the loop below, otherwise the reader
  // would take too many or too few lines.
  const std::int32_t surf = Nombre_du_type(C::plaque) + Nombre_du_type(C::zone) + Nombre_du_type(C::element);
  if (surf > 0) {
    f.Ecrire_ligne("SURFACIQUES");
    f.Ecrire_ligne(Entier_en_texte_court(surf));
    for (std::int32_t i = 1; i <= nombre; ++i) {
      const C* c = Charge(i);
      const std::string v = Reel_en_texte_exact(c->valeurs[0]);
      if (c->genre == C::plaque) f.Ecrire_ligne("PLA " + v);
      if (c->genre == C::zone) f.Ecrire_ligne("DOM " + Entier_en_texte_court(c->cible) + " " + v);
      if (c->genre == C::element) f.Ecrire_ligne("ELE " + Entier_en_texte_court(c->cible) + " " + v);
    }
  }
  if (poids) f.Ecrire_ligne("POIDS");
  f.Ecrire_ligne("///");
}

void TCas_de_charges_plaque::Lire_tous(TFichier_texte& f, std::int32_t k, std::vector<std::string>* rejets) {
  using C = TCharge_plaque;
  std::string texte;
  // Skips the line with the case number, since k replaces it.
  f.Lire_ligne(texte);
  Vider();
  numero = k;
  const bool si = Unites == nullptr || Unites->Fichier_en_SI;
  auto rejeter = [&](const std::string& ligne) {
    if (rejets != nullptr) rejets->push_back(Message_numero(271) + " : " + ligne);
  };
  // The count line of a section; false (the line rejected) when it does not read.
  auto compte = [&](std::int32_t& n) {
    TLigne_fichier_texte l;
    l.Lire(f);
    // A negative count is refused like an unreadable one, while 0 is accepted and gives an empty
    // section.
    const bool lu = l.Mot_entier(1, n) && n >= 0;
    if (!lu) rejeter(l.Texte());
    return lu;
  };
  while (f.Lire_ligne(texte)) {
    TLigne_fichier_texte cle_ligne;
    cle_ligne.Decouper(texte);
    const std::string cle = cle_ligne.Mot(1).substr(0, 3);
    std::int32_t n = 0;
    // compte consumes a line, so it must stay after the key test and run only for the matching
    // section. If it fails, no other branch matches, and the lines of the section are then read as
    // keywords.
    if (cle == "NOD" && compte(n)) {
      for (std::int32_t i = 0; i < n && !f.Fin(); ++i) {
        TLigne_fichier_texte l;
        l.Lire(f);
        std::int32_t N = 0;
        double v[3];
        if (l.Mot_entier(1, N) && N >= 1 && l.Mot_reel(2, v[0]) && l.Mot_reel(3, v[1]) && l.Mot_reel(4, v[2])) {
          // Outside SI only the two moments are scaled, 250 becoming 0.25; the force is kept as
          // read.
          const double e = si ? 1 : 0.001;
          Ajouter(C::Create_nodale(N, v[0], v[1] * e, v[2] * e));
        } else {
          rejeter(l.Texte());
        }
      }
    } else if (cle == "LIN" && compte(n)) {
      for (std::int32_t i = 0; i < n && !f.Fin(); ++i) {
        TLigne_fichier_texte l;
        l.Lire(f);
        double v[3];
        std::int32_t c = 0, m[3] = {};
        bool lu = l.Mot_reel(1, v[0]) && l.Mot_reel(2, v[1]) && l.Mot_reel(3, v[2]) && l.Mot_entier(4, c) &&
                  (c == 2 || c == 3);
        // Nodes start at word 5, after three values and the node count. With a count of 2, m[2]
        // keeps its 0, the mark of a two-node side.
        for (std::int32_t j = 0; lu && j < c; ++j) lu = l.Mot_entier(5 + j, m[j]) && m[j] >= 1;
        // Here the scaling is the other way round from nodal loads: outside SI the force per
        // length is multiplied by 1000, 12.5 becoming 12500, and the moments per length are
        // unchanged.
        if (lu) Ajouter(C::Create_lineique(m[0], m[1], m[2], si ? v[0] : v[0] * 1000, v[1], v[2]));
        else rejeter(l.Texte());
      }
    } else if (cle == "SUR" && compte(n)) {
      for (std::int32_t i = 0; i < n && !f.Fin(); ++i) {
        TLigne_fichier_texte l;
        l.Lire(f);
        const std::string mot = l.Mot(1).substr(0, 3);
        // Outside SI a surface load is multiplied by 1e6, so 0.002 is held as 2000.
        const double e = si ? 1 : 1e6;
        double p = 0;
        std::int32_t cible = 0;
        // The value is word 2 for the whole plate but word 3 for a zone or an element, whose
        // number comes first: "DOM 4 0.002" loads zone 4.
        if (mot == "PLA" && l.Mot_reel(2, p)) {
          Ajouter(C::Create_surfacique(C::plaque, p * e, 0));
        } else if ((mot == "DOM" || mot == "ELE") && l.Mot_entier(2, cible) && cible >= 1 && l.Mot_reel(3, p)) {
          Ajouter(C::Create_surfacique(mot == "DOM" ? C::zone : C::element, p * e, cible));
        } else if (mot == "PLA" || mot == "DOM" || mot == "ELE") {
          // A known word with a bad number or value is reported, while an unknown word is not.
          rejeter(l.Texte());
        } else {
          // An unknown word: a load that no run uses and no writer writes.
          Ajouter(C::Create_surfacique(0, 0, 0));
        }
      }
    } else if (cle == "POI") {
      // Setting a flag makes a repeated section harmless.
      poids = true;
    } else if (Commence_par(cle, "//")) {
      return;
    }
  }
}

std::string TCas_de_charges_plaque::Nom_fichier() const {
  return Nom_fichier_temporaire(30) + Entier_en_texte_court(numero);
}

// Saves the list as consecutive records without a count, replacing any earlier file of the same
// number.
bool TCas_de_charges_plaque::Ranger_cas() const {
  std::ofstream f(Nom_fichier(), std::ios::binary | std::ios::trunc);
  auto ecrire = [&](const TCharge_plaque& c) {
    TCharge_plaque::Enregistrement e;
    c.Ecrire_enregistrement(e);
    f.write(reinterpret_cast<const char*>(e), sizeof e);
  };
  for (std::int32_t i = 1; i <= nombre; ++i) ecrire(*Charge(i));
  if (poids) {
    // The marker goes last and only its genre matters. Without it the weight would be lost, as the
    // flag has no place in a load record.
    TCharge_plaque marque;
    marque.genre = TCharge_plaque::poids;
    ecrire(marque);
  }
  return static_cast<bool>(f);
}

// Emptying and renumbering come before the opening, so a missing file leaves an empty case
// numbered k and returns false. An existing empty file returns true.
bool TCas_de_charges_plaque::Charger_cas(std::int32_t k) {
  Vider();
  numero = k;
  std::ifstream f(Nom_fichier(), std::ios::binary);
  if (!f) return false;
  TCharge_plaque::Enregistrement e;
  while (f.read(reinterpret_cast<char*>(e), sizeof e)) {
    auto* c = new TCharge_plaque(e);
    // The marker is freed and not added to the list, so nombre counts real loads only and saving
    // again does not write the weight twice.
    if (c->genre == TCharge_plaque::poids) {
      poids = true;
      delete c;
    } else {
      Ajouter(c);
    }
  }
  return true;
}
