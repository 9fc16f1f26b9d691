// Mesh nodes, their lists and the node file.

#include "model/maillage/noeuds_maillage.h"

#include "foundation/ligne_fichier_texte.h"
#include "foundation/textes.h"
#include "foundation/octets.h"
#include "kernel/chemins.h"

#include <algorithm>
#include <cmath>
#include <cstring>

// Keeps mesh nodes in memory and parks them in a binary file. Numbers start at 1 and run through
// the main list first, then through the extra list held as a member. The file is an 8-byte header
// with the two counts, followed by one 32-byte record per node in that same order. Reading
// rebuilds each node through the constructor that mirrors the record writer, so the offsets in
// both must change together.
TNoeud::TNoeud(TMaillage* maillage, double x, double y, std::int32_t code)
    : x(x), y(y), code(code), maillage(maillage) {}

// Bytes 25 to 27 belong to no field. The mesh pointer is not in the record and comes from the
// caller.
TNoeud::TNoeud(TMaillage* maillage, const unsigned char (&e)[taille_enregistrement])
    : x(Prendre<double>(e)),
      y(Prendre<double>(e + 8)),
      nouveau_numero(Prendre<std::int32_t>(e + 16)),
      code(Prendre<std::int32_t>(e + 20)),
      marque(e[24]),
      reserve(Prendre<std::int32_t>(e + 28)),
      maillage(maillage) {}

void TNoeud::Ecrire_enregistrement(unsigned char (&e)[taille_enregistrement]) const {
  // Clears the bytes no field covers, so the file never receives leftover stack contents.
  std::memset(e, 0, sizeof e);
  Poser(e, x);
  Poser(e + 8, y);
  Poser(e + 16, nouveau_numero);
  Poser(e + 20, code);
  e[24] = marque;
  Poser(e + 28, reserve);
}

// The comparison is strict: a zero tolerance matches nothing, not even the exact point.
bool TNoeud::Proche_de(double xp, double yp, double tolerance) const { return std::hypot(x - xp, y - yp) < tolerance; }

// ---------------------------------------------------------------- TNoeuds

TNoeuds::TNoeuds(TMaillage* maillage)
    : TObjets(1000, maximum_absolu, 1000),
      maillage(maillage),
      noeuds_supplementaires(std::make_unique<TObjets>(1, maximum_absolu, 20)) {}

TNoeuds::~TNoeuds() { noeuds_supplementaires.reset(); }

void TNoeuds::Vider() {
  TObjets::Vider();
  noeuds_supplementaires->Vider();
}

std::int32_t TNoeuds::Nombre_total() const { return nombre + noeuds_supplementaires->nombre; }

TNoeud* TNoeuds::Noeud(std::int32_t i) const {
  if (i >= 1 && i <= nombre) return static_cast<TNoeud*>(Element(i));
  // With 10 main nodes and 3 extra ones, number 12 is extra element 2. Adding a main node
  // therefore shifts the number of every extra node.
  if (i > nombre && i <= Nombre_total()) return static_cast<TNoeud*>(noeuds_supplementaires->Element(i - nombre));
  Message_erreur(Message_numero(761) + " " + Entier_en_texte_court(i));
  return nullptr;
}

// Scans the main list only and returns the lowest number within tolerance, which need not be the
// nearest node.
std::int32_t TNoeuds::Chercher(double xp, double yp, double tolerance) const {
  for (std::int32_t i = 1; i <= nombre; ++i)
    if (Noeud_principal(i)->Proche_de(xp, yp, tolerance)) return i;
  return 0;
}

void TNoeuds::Coordonnees_de_deux(std::int32_t a, std::int32_t b, double& xa, double& ya, double& xb,
                                  double& yb) const {
  // A number outside both lists leaves its pair of outputs as the caller set them.
  if (const TNoeud* n = Noeud(a)) n->Coordonnees(xa, ya);
  if (const TNoeud* n = Noeud(b)) n->Coordonnees(xb, yb);
}

void TNoeuds::Limites(double& dx, double& dy) const {
  dx = 0;
  dy = 0;
  // Without this return, the starting bounds would give an extent of -2e10.
  if (nombre == 0) return;
  double xmin = 1e10, xmax = -1e10, ymin = 1e10, ymax = -1e10;
  for (std::int32_t i = 1; i <= nombre; ++i) {
    const TNoeud* n = Noeud_principal(i);
    xmin = std::min(xmin, n->x);
    xmax = std::max(xmax, n->x);
    ymin = std::min(ymin, n->y);
    ymax = std::max(ymax, n->y);
  }
  dx = xmax - xmin;
  dy = ymax - ymin;
}

std::string TNoeuds::Nom_fichier() { return Nom_fichier_temporaire(numero_fichier); }

bool TNoeuds::Ecrire_fichier() const {
  std::FILE* f = Creer_flux_exclusif(Nom_fichier());
  if (f == nullptr) return false;
  unsigned char tete[8];
  Poser(tete, nombre);
  Poser(tete + 4, noeuds_supplementaires->nombre);
  bool ecrit = std::fwrite(tete, 1, sizeof tete, f) == sizeof tete;
  const std::int32_t total = Nombre_total();
  for (std::int32_t i = 1; ecrit && i <= total; ++i) {
    unsigned char e[TNoeud::taille_enregistrement];
    const TNoeud* n =
        i <= nombre ? Noeud_principal(i) : static_cast<TNoeud*>(noeuds_supplementaires->Element(i - nombre));
    n->Ecrire_enregistrement(e);
    ecrit = std::fwrite(e, 1, sizeof e, f) == sizeof e;
  }
  // Closing comes first in the test, so the stream is released even after a failed write, and an
  // error while flushing also returns false.
  return std::fclose(f) == 0 && ecrit;
}

bool TNoeuds::Lire_fichier() {
  // Emptied before the file is opened, so any failure leaves both lists empty.
  Vider();
  std::FILE* f = kelm_plateforme::Ouvrir_flux(Nom_fichier(), "rb");
  if (f == nullptr) return false;
  std::string contenu;
  char tampon[65536];
  std::size_t lus;
  while ((lus = std::fread(tampon, 1, sizeof tampon, f)) > 0) contenu.append(tampon, lus);
  std::fclose(f);
  const auto* p = reinterpret_cast<const unsigned char*>(contenu.data());
  if (contenu.size() < 8) return false;
  const std::int32_t n_principal = Prendre<std::int32_t>(p);
  const std::int32_t n_supplementaire = Prendre<std::int32_t>(p + 4);
  // Counts that the file's length cannot hold are refused before any read.
  const std::int64_t total = static_cast<std::int64_t>(n_principal) + n_supplementaire;
  // The size must match exactly: 3 main and 2 extra nodes need 8 + 5 * 32 = 168 bytes. The 64-bit
  // sum keeps two large counts from overflowing.
  if (n_principal < 0 || n_supplementaire < 0 || n_principal > capacite_maximale ||
      n_supplementaire > noeuds_supplementaires->capacite_maximale ||
      8 + total * static_cast<std::int64_t>(TNoeud::taille_enregistrement) != static_cast<std::int64_t>(contenu.size()))
    return false;
  unsigned char e[TNoeud::taille_enregistrement];
  for (std::int64_t k = 0; k < total; ++k) {
    std::memcpy(e, p + 8 + k * TNoeud::taille_enregistrement, sizeof e);
    auto* noeud = new TNoeud(maillage, e);
    // Records come back in the order written, so each node regains its former number.
    if (k < n_principal) Ajouter(noeud);
    else noeuds_supplementaires->Ajouter(noeud);
  }
  return true;
}
