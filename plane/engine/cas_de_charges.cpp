// Loads and load cases of the plane elasticity models.

#include "plane/engine/cas_de_charges.h"

#include "foundation/ligne_fichier_texte.h"
#include "foundation/textes.h"
#include "foundation/unites.h"
#include "foundation/octets.h"
#include "plane/engine/element_elasticite.h"
#include "plane/engine/structure_plane.h"

#include <cmath>
#include <fstream>
#include <numbers>
#include <utility>

namespace {

// Builds the loads of a plane elasticity case, keeps them in one list and carries them between a
// text block, a binary scratch file, drawing arrows and a nodal force vector. The Create functions
// make the load objects; genre decides how their node and value fields are to be read. Lire_tous
// and Charger_cas empty the case before filling it, and Ecrire_tous and Sauver go the other way.
// Forces_du_cas and Graphe_du_cas leave the case unchanged: the first stops with a message number
// on a bad node, the second passes over side loads with one.
constexpr double deux_pi = 2 * std::numbers::pi;

// Every real value of the text block goes through here, so changing the format changes all
// sections at once.
std::string Reel(double x) { return Format_reel_fidele(13, x); }

}  // namespace

// Returns a bare pointer from new, as the other Create functions do; the code here hands it
// straight to a list's Ajouter. noeud_2 and noeud_3 stay 0.
TCharge_elasticite* TCharge_elasticite::Create_nodale(std::int32_t noeud, double fx, double fy) {
  auto* c = new TCharge_elasticite;
  c->genre = nodale, c->noeud_1 = noeud, c->valeur_1 = fx, c->valeur_2 = fy;
  return c;
}

// On a three-node side b is the middle node and c3 the last. On a two-node side b is the last and
// c3 must be 0, because noeud_3 alone tells the two apart in Nombre_de_valeurs and Forces_du_cas.
TCharge_elasticite* TCharge_elasticite::Create_lineique(std::int32_t a, std::int32_t b, std::int32_t c3, double qx,
                                                        double qy) {
  auto* c = new TCharge_elasticite;
  c->genre = lineique, c->noeud_1 = a, c->noeud_2 = b, c->noeud_3 = c3;
  c->valeur_1 = qx, c->valeur_2 = qy;
  return c;
}

// Same node convention as Create_lineique. A positive p pushes along the left normal of the
// direction a to the last node, so reversing the nodes reverses the force.
TCharge_elasticite* TCharge_elasticite::Create_pression(std::int32_t a, std::int32_t b, std::int32_t c3, double p) {
  auto* c = new TCharge_elasticite;
  c->genre = pression, c->noeud_1 = a, c->noeud_2 = b, c->noeud_3 = c3, c->valeur_1 = p;
  return c;
}

TCharge_elasticite* TCharge_elasticite::Create_poids(double valeur) {
  auto* c = new TCharge_elasticite;
  c->genre = poids, c->valeur_1 = valeur;
  return c;
}

TCharge_elasticite* TCharge_elasticite::Create_inertie(double omega) {
  auto* c = new TCharge_elasticite;
  c->genre = inertie, c->valeur_1 = omega;
  return c;
}

TCharge_elasticite* TCharge_elasticite::Create_thermique(double T0) {
  auto* c = new TCharge_elasticite;
  c->genre = thermique, c->valeur_1 = T0;
  return c;
}

// Offsets must match Ecrire_enregistrement: four 4-byte integers at 0, 4, 8 and 12, then two
// 8-byte reals at 16 and 24, which fill the 32 bytes of taille_enregistrement. A new field means
// changing both functions and that size. The genre is taken as read, with no check against the
// known kinds.
TCharge_elasticite* TCharge_elasticite::Create_copie(const unsigned char (&e)[taille_enregistrement]) {
  auto* c = new TCharge_elasticite;
  c->genre = Prendre<std::int32_t>(e);
  c->noeud_1 = Prendre<std::int32_t>(e + 4);
  c->noeud_2 = Prendre<std::int32_t>(e + 8);
  c->noeud_3 = Prendre<std::int32_t>(e + 12);
  c->valeur_1 = Prendre<double>(e + 16);
  c->valeur_2 = Prendre<double>(e + 24);
  return c;
}

void TCharge_elasticite::Ecrire_enregistrement(unsigned char (&e)[taille_enregistrement]) const {
  Poser(e, genre);
  Poser(e + 4, noeud_1);
  Poser(e + 8, noeud_2);
  Poser(e + 12, noeud_3);
  Poser(e + 16, valeur_1);
  Poser(e + 24, valeur_2);
}

TCas_de_charges_elasticite::TCas_de_charges_elasticite() : TObjets(100, 2000, 100) {}

// Scans the whole list, which is numbered from 1. Ecrire_tous relies on this count being exactly
// the number of lines it then writes.
std::int32_t TCas_de_charges_elasticite::Nombre_du_type(std::int32_t g) const {
  std::int32_t n = 0;
  for (std::int32_t i = 1; i <= nombre; ++i) n += Charge(i)->genre == g ? 1 : 0;
  return n;
}

// The first thermal load gives the value. The 0 returned when there is none cannot be told from a
// stored 0, so use Nombre_du_type to know whether one exists.
double TCas_de_charges_elasticite::Valeur_thermique() const {
  for (std::int32_t i = 1; i <= nombre; ++i)
    if (Charge(i)->genre == TCharge_elasticite::thermique) return Charge(i)->valeur_1;
  return 0;
}

double TCas_de_charges_elasticite::Valeur_inertie() const {
  for (std::int32_t i = 1; i <= nombre; ++i)
    if (Charge(i)->genre == TCharge_elasticite::inertie) return Charge(i)->valeur_1;
  return 0;
}

// Stops at the first match, which is enough for weight, rotation and heat as long as they are set
// through the Fixer methods. Returning right after the removal also avoids walking on through a
// list that has just changed.
void TCas_de_charges_elasticite::Supprimer_premier(std::int32_t g) {
  for (std::int32_t i = 1; i <= nombre; ++i)
    if (Charge(i)->genre == g) {
      Supprimer(i);
      return;
    }
}

// Removing before adding keeps at most one weight in the case, and the next two methods do the
// same for their kinds. Ecrire_tous and Texte_resume test for a count of exactly 1, so a second
// entry would make the load vanish from both.
void TCas_de_charges_elasticite::Fixer_poids(double valeur) {
  Supprimer_poids();
  Ajouter(TCharge_elasticite::Create_poids(valeur));
}

void TCas_de_charges_elasticite::Fixer_inertie(double omega) {
  Supprimer_inertie();
  Ajouter(TCharge_elasticite::Create_inertie(omega));
}

void TCas_de_charges_elasticite::Fixer_thermique(double T0) {
  Supprimer_thermique();
  Ajouter(TCharge_elasticite::Create_thermique(T0));
}

bool TCas_de_charges_elasticite::Supprimer_au_noeud(std::int32_t noeud) {
  bool trouve = false;
  // Goes from last to first, so that entries which a removal may shift have already been tested.
  for (std::int32_t i = nombre; i >= 1; --i)
    if (Charge(i)->genre == TCharge_elasticite::nodale && Charge(i)->noeud_1 == noeud) {
      Supprimer(i);
      trouve = true;
    }
  return trouve;
}

bool TCas_de_charges_elasticite::Supprimer_sur_limite(const std::vector<std::int32_t>& noeuds, std::int32_t genre) {
  // Compares only the first two nodes of the load, in the order of the limit. For a three-node
  // side these are the first and the middle node; a load stored in the opposite direction does not
  // match.
  auto sur = [&](const TCharge_elasticite& c, std::size_t i) {
    return c.genre == genre && c.noeud_1 == noeuds[i] && c.noeud_2 == noeuds[i + 1];
  };
  // The test must come first, since sur reads noeuds[i + 1].
  if (noeuds.size() < 2) return false;
  bool premier = false;
  // Nothing is removed unless the first side of the limit carries a load of this kind, even if
  // later sides do.
  for (std::int32_t k = 1; k <= nombre && !premier; ++k) premier = sur(*Charge(k), 0);
  if (!premier) return false;
  // A two-node side covers one step of the limit, a three-node side two.
  for (std::size_t i = 0; i + 1 < noeuds.size();) {
    std::size_t pas = 1;
    for (std::int32_t k = nombre; k >= 1; --k)
      if (sur(*Charge(k), i)) {
        // The step is read before the removal, while the entry is still there. With nodes 1 2 3 4
        // 5 and loads (1,2,3) and (3,4,5), i goes 0, 2, 4 and the loop ends. Where no load
        // matches, the step stays 1 and the search goes on at the next node.
        pas = Charge(k)->Nombre_de_valeurs() == 3 ? 2 : 1;
        Supprimer(k);
      }
    i += pas;
  }
  return true;
}

// Each counted section has a keyword line, a count line and one line per load, the layout
// Lire_tous expects. Kinds without loads write no section, and values go out as held, without unit
// conversion.
void TCas_de_charges_elasticite::Ecrire_tous(TFichier_texte& f) const {
  f.Ecrire_ligne("$cas de charges");
  f.Ecrire_ligne(Entier_en_texte_court(numero));
  // Gives the node count, then the non-zero nodes: (5, 9, 0) becomes 2, 5, 9 and (5, 7, 9) becomes
  // 3, 5, 7, 9. Skipping the zero keeps the number of nodes equal to the count that cote reads
  // back.
  auto noeuds_du_cote = [](const TCharge_elasticite& c) {
    std::string s = " " + Entier_en_texte_court(c.Nombre_de_valeurs());
    for (std::int32_t n : {c.noeud_1, c.noeud_2, c.noeud_3})
      if (n != 0) s += " " + Entier_en_texte(n, 5);
    return s;
  };
  using C = TCharge_elasticite;
  if (const std::int32_t n = Nombre_du_type(C::nodale); n > 0) {
    f.Ecrire_ligne("nodales");
    f.Ecrire_ligne(Entier_en_texte_court(n));
    for (std::int32_t i = 1; i <= nombre; ++i)
      if (const C* c = Charge(i); c->genre == C::nodale)
        f.Ecrire_ligne(Entier_en_texte(c->noeud_1, 3) + " " + Reel(c->valeur_1) + " " + Reel(c->valeur_2));
  }
  if (const std::int32_t n = Nombre_du_type(C::lineique); n > 0) {
    f.Ecrire_ligne("uniformement reparties");
    f.Ecrire_ligne(Entier_en_texte_court(n));
    for (std::int32_t i = 1; i <= nombre; ++i)
      if (const C* c = Charge(i); c->genre == C::lineique)
        f.Ecrire_ligne(Reel(c->valeur_1) + " " + Reel(c->valeur_2) + noeuds_du_cote(*c));
  }
  if (const std::int32_t n = Nombre_du_type(C::pression); n > 0) {
    f.Ecrire_ligne("pression");
    f.Ecrire_ligne(Entier_en_texte_court(n));
    for (std::int32_t i = 1; i <= nombre; ++i)
      if (const C* c = Charge(i); c->genre == C::pression) f.Ecrire_ligne(Reel(c->valeur_1) + noeuds_du_cote(*c));
  }
  if (Nombre_du_type(C::poids) == 1) f.Ecrire_ligne("poids");
  if (Nombre_du_type(C::thermique) == 1) {
    f.Ecrire_ligne("thermique");
    f.Ecrire_ligne(Reel(Valeur_thermique()));
  }
  if (Nombre_du_type(C::inertie) == 1) {
    f.Ecrire_ligne("rotation");
    f.Ecrire_ligne(Reel(Valeur_inertie()));
  }
  f.Ecrire_ligne("///");
}

void TCas_de_charges_elasticite::Lire_tous(TFichier_texte& f, std::int32_t k, std::vector<std::string>* rejets) {
  using C = TCharge_elasticite;
  std::string texte;
  // Consumes the line with the case number; its content is dropped and k is used instead.
  f.Lire_ligne(texte);
  Vider();
  numero = k;
  // Without a Unites object the file is taken to be in SI.
  const bool si = Unites == nullptr || Unites->Fichier_en_SI;
  auto rejeter = [&](const std::string& ligne) {
    if (rejets != nullptr) rejets->push_back(Message_numero(271) + " : " + ligne);
  };
  // Reads the count line of a section. When it fails the section is left without a rejet, and its
  // following lines are read by the main loop as if they were keywords.
  auto compte = [&](std::int32_t& n) {
    TLigne_fichier_texte l;
    l.Lire(f);
    return l.Mot_entier(1, n) && n >= 0;
  };
  // Side loads: values, then m and m node numbers; m of 2 or 3 only. A
  // two-node side is kept as (first, last, 0).
  auto cote = [&](TLigne_fichier_texte& l, std::int32_t premier, std::int32_t(&n)[3]) {
    std::int32_t m = 0;
    n[0] = n[1] = n[2] = 0;
    // premier is the position of the word m, and the nodes follow it: a line load passes 3, a
    // pressure 2. In the line load "0 -5 2 4 8", m is 2 and the nodes are 4 and 8, with n[2] left
    // at 0.
    if (!l.Mot_entier(premier, m) || m < 2 || m > 3) return false;
    for (std::int32_t j = 0; j < m; ++j)
      if (!l.Mot_entier(premier + 1 + j, n[j]) || n[j] < 1) return false;
    return true;
  };
  while (f.Lire_ligne(texte)) {
    // Sections are recognised by their first two letters, tested on the first three characters. A
    // line that matches no branch is passed over without a rejet.
    const std::string cle = texte.substr(0, 3);
    if (Commence_par(cle, "NO")) {
      std::int32_t n = 0;
      if (!compte(n)) continue;
      // A count beyond the file's lines ends with the file.
      for (std::int32_t i = 0; i < n && !f.Fin(); ++i) {
        TLigne_fichier_texte l;
        l.Lire(f);
        std::int32_t N = 0;
        double fx = 0, fy = 0;
        // Checks only that the node number is at least 1. The mesh is not known here, so the upper
        // bound is tested in Forces_du_cas.
        if (l.Mot_entier(1, N) && N >= 1 && l.Mot_reel(2, fx) && l.Mot_reel(3, fy))
          Ajouter(C::Create_nodale(N, fx, fy));
        else rejeter(l.Texte());
      }
    } else if (Commence_par(cle, "UN")) {
      std::int32_t n = 0;
      if (!compte(n)) continue;
      // A count beyond the file's lines ends with the file.
      for (std::int32_t i = 0; i < n && !f.Fin(); ++i) {
        TLigne_fichier_texte l;
        l.Lire(f);
        double qx = 0, qy = 0;
        std::int32_t nn[3];
        if (l.Mot_reel(1, qx) && l.Mot_reel(2, qy) && cote(l, 3, nn)) {
          // Outside SI both components are multiplied by 1000, so 2.5 in the file is held as 2500.
          // Pressures below take a factor of 1e6, while nodal forces are kept as read.
          const double e = si ? 1 : 1000;
          Ajouter(C::Create_lineique(nn[0], nn[1], nn[2], qx * e, qy * e));
        } else {
          rejeter(l.Texte());
        }
      }
    } else if (Commence_par(cle, "PR")) {
      std::int32_t n = 0;
      if (!compte(n)) continue;
      // A count beyond the file's lines ends with the file.
      for (std::int32_t i = 0; i < n && !f.Fin(); ++i) {
        TLigne_fichier_texte l;
        l.Lire(f);
        double p = 0;
        std::int32_t nn[3];
        if (l.Mot_reel(1, p) && cote(l, 2, nn)) Ajouter(C::Create_pression(nn[0], nn[1], nn[2], si ? p : p * 1e6));
        else rejeter(l.Texte());
      }
    } else if (Commence_par(cle, "PO")) {
      Fixer_poids(1.0);
    } else if (Commence_par(cle, "TH") || Commence_par(cle, "RO")) {
      // Both sections hold one value on the next line. Outside SI a temperature goes from Celsius
      // to kelvin, 20 giving 293.15, and a speed from revolutions per minute to radians per
      // second, 3000 giving about 314.16.
      const bool th = Commence_par(cle, "TH");
      TLigne_fichier_texte l;
      l.Lire(f);
      double v = 0;
      if (!l.Mot_reel(1, v)) {
        rejeter(l.Texte());
        continue;
      }
      // A second section replaces the first.
      if (th) Fixer_thermique(si ? v : v + 273.15);
      else Fixer_inertie(si ? v : v * std::numbers::pi / 30);
    } else if (Commence_par(cle, "//")) {
      // The closing "///" line ends the case and leaves the file just after it, ready for the next
      // block. The end of the file ends the case too.
      return;
    }
  }
}

std::string TCas_de_charges_elasticite::Texte_resume() const {
  using C = TCharge_elasticite;
  std::string t = Message_numero(889) + " " + Entier_en_texte_court(numero) + " :";
  const std::pair<std::int32_t, const char*> comptes[] = {
      {C::nodale, "  nod = "}, {C::lineique, "  lin = "}, {C::pression, "  pre = "}};
  // Kinds without loads add nothing to the line. Weight, rotation and heat show a word without a
  // count, as a case holds one of each at most when set through the Fixer methods.
  for (const auto& [g, texte] : comptes)
    if (const std::int32_t n = Nombre_du_type(g); n > 0) t += texte + Entier_en_texte_court(n);
  if (Nombre_du_type(C::inertie) == 1) t += "  " + Message_numero(8944);
  if (Nombre_du_type(C::poids) == 1) t += "   " + Message_numero(8945);
  if (Nombre_du_type(C::thermique) == 1) t += "   " + Message_numero(8946);
  return Couper(t, 80);
}

// Takes ownership of objet, which must be a TGraphe_charge_elasticite because the cast is
// unchecked. After a merge the pointer is dead, so callers must not keep it. Forces (10, 0) and
// (0, 5) at node 7 end as one arrow (10, 5).
std::int32_t TGraphe_charges_elasticite::Ajouter(Classkelm* objet) {
  auto* nouveau = static_cast<TGraphe_charge_elasticite*>(objet);
  for (std::int32_t i = 1; i <= nombre; ++i) {
    TGraphe_charge_elasticite* g = Graphe(i);
    if (g->genre == nouveau->genre && g->noeud == nouveau->noeud) {
      g->fx += nouveau->fx;
      g->fy += nouveau->fy;
      delete nouveau;
      return 0;
    }
  }
  return TObjets::Ajouter(objet);
}

void Graphe_du_cas(const TStructure_plane& s, const TCas_de_charges_elasticite& cas,
                   TGraphe_charges_elasticite& graphe) {
  using C = TCharge_elasticite;
  const std::int32_t n = s.noeuds->Nombre_total();
  for (std::int32_t i = 1; i <= cas.nombre; ++i) {
    const C& c = *cas.Charge(i);
    if (c.genre == C::nodale) {
      // Nodal arrows are not checked against the mesh here, unlike side loads, so whoever draws
      // them must cope with an unknown node number.
      graphe.Ajouter(new TGraphe_charge_elasticite(1, c.noeud_1, c.valeur_1, c.valeur_2));
      continue;
    }
    if (c.genre != C::lineique && c.genre != C::pression) continue;
    std::vector<std::int32_t> nn = {c.noeud_1, c.noeud_2};
    if (c.noeud_3 != 0) nn.push_back(c.noeud_3);
    bool valide = true;
    for (std::int32_t N : nn) valide = valide && N >= 1 && N <= n;
    if (!valide) continue;
    std::vector<double> fx(nn.size(), 0.0), fy(nn.size(), 0.0);
    // Treats the side as one or two straight segments. Both ends of a segment receive its full
    // vector, not half, so these are lengths for drawing and not nodal forces. A load (0, -3) on
    // two segments of length 2 gives (0, -6) at the ends and (0, -12) in the middle.
    for (std::size_t j = 0; j + 1 < nn.size(); ++j) {
      const TNoeud* a = s.noeuds->Noeud(nn[j]);
      const TNoeud* b = s.noeuds->Noeud(nn[j + 1]);
      const double dx = b->x - a->x, dy = b->y - a->y, l = std::hypot(dx, dy);
      double vx = c.valeur_1 * l, vy = c.valeur_2 * l;
      if (c.genre == C::pression) {
        // Dividing by the length leaves a unit normal, so the arrow depends on the pressure and
        // not on the side: p = 5 from (0, 0) to (4, 0) gives (0, 5). Coincident nodes give zero
        // instead of a division by zero.
        vx = l > 0 ? -c.valeur_1 * dy / l : 0;
        vy = l > 0 ? c.valeur_1 * dx / l : 0;
      }
      fx[j] += vx, fy[j] += vy;
      fx[j + 1] += vx, fy[j + 1] += vy;
    }
    for (std::size_t j = 0; j < nn.size(); ++j) graphe.Ajouter(new TGraphe_charge_elasticite(14, nn[j], fx[j], fy[j]));
  }
}

// The name depends on numero, which must therefore be set before saving or loading.
std::string TCas_de_charges_elasticite::Nom_fichier() const {
  return Nom_fichier_temporaire(30) + Entier_en_texte_court(numero);
}

// Writes the records one after another with no header or count. An empty case leaves an empty
// file, which Charger_cas reads back as a case without loads.
bool TCas_de_charges_elasticite::Sauver() const {
  std::ofstream f(Nom_fichier(), std::ios::binary | std::ios::trunc);
  for (std::int32_t i = 1; i <= nombre; ++i) {
    unsigned char e[TCharge_elasticite::taille_enregistrement];
    Charge(i)->Ecrire_enregistrement(e);
    f.write(reinterpret_cast<const char*>(e), sizeof e);
  }
  return static_cast<bool>(f);
}

// numero is set before Nom_fichier is called, since the name is made from it. When the file cannot
// be opened the case is already empty and renumbered. An incomplete record at the end of the file
// is dropped, because read fails on it.
bool TCas_de_charges_elasticite::Charger_cas(std::int32_t k) {
  Vider();
  numero = k;
  std::ifstream f(Nom_fichier(), std::ios::binary);
  if (!f) return false;
  unsigned char e[TCharge_elasticite::taille_enregistrement];
  while (f.read(reinterpret_cast<char*>(e), sizeof e)) Ajouter(TCharge_elasticite::Create_copie(e));
  return true;
}

std::int32_t Forces_du_cas(const TStructure_plane& s, const TCas_de_charges_elasticite& cas, std::vector<double>& F,
                           std::string& texte) {
  using C = TCharge_elasticite;
  const std::int32_t n = s.noeuds->Nombre_total();
  // Only new entries are zeroed, so values already in F are kept and several cases can be summed.
  // On a non-zero return F already holds the loads handled before the failing one.
  F.resize(2 * static_cast<std::size_t>(n), 0.0);
  const bool axi = s.Axisymetrique();
  // Multiplies the force by the node's 2 by 2 matrix, stored by rows, before adding it. Node
  // numbers start at 1, so node 1 fills F[0] and F[1] and node 3 fills F[4] and F[5].
  auto ajouter = [&](std::int32_t N, double fx, double fy) {
    double R[4];
    s.Rotation_noeud(N, R);
    F[2 * N - 2] += R[0] * fx + R[1] * fy;
    F[2 * N - 1] += R[2] * fx + R[3] * fy;
  };
  auto valide = [n](std::int32_t N) { return N >= 1 && N <= n; };
  for (std::int32_t i = 1; i <= cas.nombre; ++i) {
    const C& c = *cas.Charge(i);
    const std::string nom = Entier_en_texte_court(cas.numero);
    switch (c.genre) {
      case C::nodale: {
        if (!valide(c.noeud_1)) {
          texte = Message_formate(5303, Entier_en_texte_court(c.noeud_1), nom);
          return 5303;
        }
        // In axisymmetry the value counts per unit of circumference and is multiplied by 2 pi x.
        // At x = 0.5 the factor is about 3.14, and a node on the axis receives nothing.
        const double f = axi ? deux_pi * s.noeuds->Noeud(c.noeud_1)->x : 1;
        ajouter(c.noeud_1, c.valeur_1 * f, c.valeur_2 * f);
        break;
      }
      case C::lineique:
      case C::pression: {
        const bool trois = c.noeud_3 != 0;
        // Puts the end nodes in slots 0 and 2 and the middle in slot 1, 0 meaning no middle node:
        // (5, 9, 0) becomes (5, 0, 9). The loops below rely on this order and skip the zero.
        const std::int32_t nn[3] = {c.noeud_1, trois ? c.noeud_2 : 0, trois ? c.noeud_3 : c.noeud_2};
        for (std::int32_t N : nn)
          if (N != 0 && !valide(N)) {
            texte = Message_formate(5303, Entier_en_texte_court(N), nom);
            return 5303;
          }
        // The owner is looked up from the first two neighbouring nodes of the side, which are its
        // ends only when there is no middle node.
        const std::int32_t proprietaire = s.elements->Element_du_cote(nn[0], trois ? nn[1] : nn[2]);
        if (proprietaire == 0) {
          texte = Message_formate(5301, Entier_en_texte_court(nn[0]) + "-" + Entier_en_texte_court(nn[2]), nom);
          return 5301;
        }
        const std::uint8_t attribut = s.elements->Element(proprietaire)->attribut_epaisseur;
        // An attribute above 20 gives thickness 0, so outside axisymmetry a pressure on that side
        // adds no force.
        const double epaisseur = attribut <= 20 ? s.epaisseurs[attribut] : 0;
        double xs[3] = {}, ys[3] = {};
        for (int k = 0; k < 3; ++k)
          if (nn[k] != 0) xs[k] = s.noeuds->Noeud(nn[k])->x, ys[k] = s.noeuds->Noeud(nn[k])->y;
        // A made-up midpoint lets the same quadratic formulas serve a straight two-node side. dx
        // and dy then come out constant, at half the side's extent.
        if (!trois) xs[1] = (xs[0] + xs[2]) / 2, ys[1] = (ys[0] + ys[2]) / 2;
        // Three Gauss points along the side, quadratic in its parameter.
        const double g = std::sqrt(0.6), zeta[3] = {-g, 0, g}, w[3] = {5.0 / 9, 8.0 / 9, 5.0 / 9};
        double f[3][2] = {};
        for (int p = 0; p < 3; ++p) {
          const double z = zeta[p];
          double N[3] = {z * (z - 1) / 2, 1 - z * z, z * (z + 1) / 2};
          const double dN[3] = {z - 0.5, -2 * z, z + 0.5};
          double x = 0, dx = 0, dy = 0;
          for (int k = 0; k < 3; ++k) x += N[k] * xs[k], dx += dN[k] * xs[k], dy += dN[k] * ys[k];
          // A two-node side switches to linear functions so that its ends share the whole load.
          // With the quadratic ones the middle's share would be lost, as slot 1 has no node. For a
          // uniform load q per unit length on a length of 2, each end gets q.
          if (!trois) N[0] = (1 - z) / 2, N[1] = 0, N[2] = (1 + z) / 2;
          // A pressure takes the thickness of the side's element; a line load
          // is per unit length already.
          const double r = axi ? deux_pi * x : c.genre == C::pression ? epaisseur : 1;
          // Pressure along the left normal (-dy, dx); a line load per unit length.
          double tx = -c.valeur_1 * dy, ty = c.valeur_1 * dx;
          if (c.genre == C::lineique) {
            // dx and dy already carry the length scale of the side, so the pressure above needs no
            // extra factor, while a line load has to be multiplied by ds.
            const double ds = std::hypot(dx, dy);
            tx = c.valeur_1 * ds, ty = c.valeur_2 * ds;
          }
          for (int k = 0; k < 3; ++k) {
            f[k][0] += w[p] * N[k] * tx * r;
            f[k][1] += w[p] * N[k] * ty * r;
          }
        }
        for (int k = 0; k < 3; ++k)
          if (nn[k] != 0) ajouter(nn[k], f[k][0], f[k][1]);
        break;
      }
      case C::poids:
      case C::inertie: {
        if (c.genre == C::inertie && !axi) {
          texte = Message_formate(5302, nom);
          return 5302;
        }
        std::vector<std::int32_t> codes(2 * static_cast<std::size_t>(n));
        // Gives each degree of freedom its own number, starting at 1, with none left out. Supports
        // therefore play no part in the loads assembled here.
        for (std::size_t d = 0; d < codes.size(); ++d) codes[d] = static_cast<std::int32_t>(d + 1);
        for (std::int32_t e = 1; e <= s.elements->nombre; ++e) {
          TElement_elasticite E;
          s.elements->Vers_element_plan(e, E);
          E.Structure = &s;
          // Elements add straight into F through this pointer, so F must keep its size during the
          // loop; it was resized at the start for that reason.
          E.Vecteur = F.data();
          E.Preparer(codes.data());
          if (c.genre == C::poids) E.Charges_de_poids();
          else E.Charges_centrifuges(c.valeur_1);
          // Stops at the first element in error and passes on its own number and text, which may
          // differ from the 53xx messages above.
          if (E.erreur != 0) {
            texte = E.texte_erreur;
            return E.erreur;
          }
        }
        break;
      }
      default: break;
    }
  }
  return 0;
}
