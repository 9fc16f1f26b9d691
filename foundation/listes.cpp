// Lists of objects and typed arrays.

#include "foundation/listes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Sets the block to n entries, zero-filling new ones. Storage is reserved
// geometrically: the capacity steps of the lists are small and fixed.
template <typename T>
void Ajuster_bloc(std::vector<T>& bloc, std::int32_t n) {
  // A negative size counts as 0.
  const auto voulu = static_cast<std::size_t>(std::max(n, 0));
  // At least doubling the storage keeps a list that grows by small steps from moving its content
  // at each of them.
  if (voulu > bloc.capacity()) bloc.reserve(std::max(voulu, 2 * bloc.capacity()));
  bloc.resize(voulu);
  // Storage is given back only when large and mostly unused: for 1000 entries a capacity of 5000
  // shrinks, for 1300 it stays.
  if (bloc.capacity() > 1024 && bloc.capacity() > 4 * voulu) bloc.shrink_to_fit();
}

template <typename T>
void Remettre_a_zero(std::vector<T>& bloc) {
  std::fill(bloc.begin(), bloc.end(), T{});
}

// The typed arrays grow by 100 entries at a time, up to a million.
constexpr std::int32_t pas_tableaux = 100;
constexpr std::int32_t maximum_tableaux = 1000000;

// Room for one more item: a full list grows by pas first; false when it
// cannot grow.
bool Place_pour_un(TListe& liste, std::int32_t pas) {
  // The capacity is held to the list's maximum: at 950 with a step of 100 and a maximum of 1000 it
  // becomes 1000. A list already at its maximum stays full, and the answer is false.
  if (liste.capacite <= liste.nombre) liste.Fixer_capacite(liste.capacite + pas);
  return liste.nombre < liste.capacite;
}

}  // namespace

// ---------------------------------------------------------------- TListe

TListe::TListe(std::int32_t initial, std::int32_t maximum, std::int32_t taille) : taille_element(taille) {
  // Ensures 1 <= capacite_initiale <= capacite_maximale, which std::clamp in Fixer_capacite relies
  // on. An initial size of 200 with a maximum of 50 becomes 50.
  capacite_initiale = std::max(initial, 1);
  capacite_maximale = std::max(maximum, 5);
  if (capacite_maximale < capacite_initiale) capacite_initiale = capacite_maximale;
  capacite = capacite_initiale;
}

void TListe::Fixer_capacite(std::int32_t n) {
  if (n != capacite) capacite = std::clamp(n, capacite_initiale, capacite_maximale);
}

// ---------------------------------------------------------------- TObjets

TObjets::TObjets(std::int32_t initial, std::int32_t maximum, std::int32_t croissance, bool non_proprietaire_)
    : TListe(initial, std::min(maximum, maximum_absolu), 4),
      pas_croissance(croissance < 1 ? 1 : croissance),
      non_proprietaire(non_proprietaire_) {
  // The block always has capacite entries, and those past nombre are null; the methods below keep
  // it so.
  Ajuster_bloc(donnees, capacite);
}

TObjets::~TObjets() {
  if (!non_proprietaire) {
    for (std::int32_t i = 0; i < nombre; ++i) delete donnees[static_cast<std::size_t>(i)];
  }
}

void TObjets::Fixer_capacite(std::int32_t n) {
  // A capacity that would not exceed the item count is ignored, so no item is ever cut off.
  if (n <= nombre) return;
  const std::int32_t avant = capacite;
  TListe::Fixer_capacite(n);
  if (capacite != avant) Ajuster_bloc(donnees, capacite);
}

void TObjets::Vider() {
  // Detach the items first: a destructor may look at the list it was in.
  const std::int32_t n = nombre;
  // Fixer_capacite below also needs the count at 0, or it could refuse to go back to the initial
  // capacity.
  nombre = 0;
  if (!non_proprietaire) {
    for (std::int32_t i = 0; i < n; ++i) {
      Classkelm* objet = donnees[static_cast<std::size_t>(i)];
      donnees[static_cast<std::size_t>(i)] = nullptr;
      delete objet;
    }
  }
  Fixer_capacite(capacite_initiale);
  // A list that does not own its items still has their pointers in its slots; they are cleared
  // here.
  Remettre_a_zero(donnees);
}

bool TObjets::Agrandir_si_plein() { return Place_pour_un(*this, pas_croissance); }

// Returns the new item's number, from 1, or 0 when the list is at its maximum. An owning list has
// then already deleted the object, so the caller must not use it again.
std::int32_t TObjets::Ajouter(Classkelm* objet) {
  if (!Agrandir_si_plein()) {
    if (!non_proprietaire) delete objet;
    return 0;
  }
  donnees[static_cast<std::size_t>(nombre)] = objet;
  return ++nombre;
}

void TObjets::Supprimer(std::int32_t i) {
  if (i < 1 || i > nombre) return;
  Classkelm* objet = donnees[static_cast<std::size_t>(i - 1)];
  donnees.erase(donnees.begin() + (i - 1));
  // The null put at the end makes up for the erased slot, keeping the block at capacite entries.
  donnees.push_back(nullptr);
  --nombre;
  // Deleted last, once the list is consistent again, in case the destructor looks at it.
  if (!non_proprietaire) delete objet;
}

// As with Ajouter, a refused object is deleted by an owning list and 0 is returned.
std::int32_t TObjets::Remplacer(std::int32_t i, Classkelm* objet) {
  if (i < 1 || i > nombre) {
    if (!non_proprietaire) delete objet;
    return 0;
  }
  Classkelm*& place = donnees[static_cast<std::size_t>(i - 1)];
  // Replacing an item by itself must leave it alive.
  if (place != objet) {
    Classkelm* ancien = place;
    place = objet;
    if (!non_proprietaire) delete ancien;
  }
  return i;
}

std::int32_t TObjets::Inserer(std::int32_t i, Classkelm* objet) {
  // nombre + 1 is allowed and adds at the end.
  if (i < 1 || i > nombre + 1) {
    // Out of range: refused like a full list, so nothing leaks.
    if (!non_proprietaire) delete objet;
    return 0;
  }
  if (!Agrandir_si_plein()) {
    if (!non_proprietaire) delete objet;
    return 0;
  }
  // There is a spare slot at the end by now; dropping it before the insertion keeps the block's
  // size unchanged.
  donnees.pop_back();
  donnees.insert(donnees.begin() + (i - 1), objet);
  ++nombre;
  return i;
}

// Unlike Remplacer, this deletes nothing: the item that was there, or an object refused for its
// number, remains the caller's to handle.
void TObjets::Placer(std::int32_t i, Classkelm* objet) {
  if (i >= 1 && i <= nombre) donnees[static_cast<std::size_t>(i - 1)] = objet;
}

// Compares addresses, not contents; 0 means the object is not in the list.
std::int32_t TObjets::Indice(const Classkelm* objet) const {
  for (std::int32_t i = 0; i < nombre; ++i) {
    if (donnees[static_cast<std::size_t>(i)] == objet) return i + 1;
  }
  return 0;
}

// ---------------------------------------------------------------- typed arrays

TReels::TReels(std::int32_t initial) : TListe(initial, maximum_tableaux, 8) { Ajuster_bloc(donnees, capacite); }

void TReels::Fixer_capacite(std::int32_t n) {
  // Never below the item count, so the stored values survive any request.
  TListe::Fixer_capacite(std::max(n, nombre));
  Ajuster_bloc(donnees, capacite);
}

std::int32_t TReels::Ajouter(double x) {
  if (!Place_pour_un(*this, pas_tableaux)) return 0;
  donnees[static_cast<std::size_t>(nombre)] = x;
  return ++nombre;
}

void TReels::Supprimer(std::int32_t i) {
  if (i < 1 || i > nombre) return;
  donnees.erase(donnees.begin() + (i - 1));
  donnees.push_back(0.0);
  --nombre;
}

// Empties the list but keeps its capacity, unlike TObjets::Vider.
void TReels::Vider() {
  nombre = 0;
  Remettre_a_zero(donnees);
}

TEntiers::TEntiers(std::int32_t initial) : TListe(initial, maximum_tableaux, 4) { Ajuster_bloc(donnees, capacite); }

void TEntiers::Fixer_capacite(std::int32_t n) {
  TListe::Fixer_capacite(std::max(n, nombre));
  Ajuster_bloc(donnees, capacite);
}

std::int32_t TEntiers::Ajouter(std::int32_t n) {
  if (!Place_pour_un(*this, pas_tableaux)) return 0;
  donnees[static_cast<std::size_t>(nombre)] = n;
  return ++nombre;
}

void TEntiers::Vider() {
  nombre = 0;
  Remettre_a_zero(donnees);
}

bool TEntiers::Copier_dans(TEntiers* autre) const {
  // The target must already have at least this capacity; it is not enlarged.
  if (!autre || autre->donnees.empty() || autre->capacite < capacite) return false;
  // Copies the whole capacity, unused entries included, and leaves the target's own count as it
  // was.
  std::copy(donnees.begin(), donnees.begin() + capacite, autre->donnees.begin());
  return true;
}

TBooleens::TBooleens(std::int32_t initial) : TListe(initial, maximum_tableaux, 1) { Ajuster_bloc(donnees, capacite); }

void TBooleens::Fixer_capacite(std::int32_t n) {
  TListe::Fixer_capacite(std::max(n, nombre));
  Ajuster_bloc(donnees, capacite);
}

// ---------------------------------------------------------------- TPoints_2d

TPoints_2d::TPoints_2d(std::int32_t initial) : TListe(initial, maximum_tableaux, 8) {
  // The coordinates lie in two parallel blocks, which must always be resized together.
  Ajuster_bloc(x, capacite);
  Ajuster_bloc(y, capacite);
}

void TPoints_2d::Fixer_capacite(std::int32_t n) {
  TListe::Fixer_capacite(std::max(n, nombre));
  Ajuster_bloc(x, capacite);
  Ajuster_bloc(y, capacite);
}

void TPoints_2d::Fixer_parametre(std::int32_t n) { parametre = std::clamp(n, 1, 1000); }

std::int32_t TPoints_2d::Ajouter(double px, double py) {
  if (!Place_pour_un(*this, pas_tableaux)) return 0;
  x[static_cast<std::size_t>(nombre)] = px;
  y[static_cast<std::size_t>(nombre)] = py;
  return ++nombre;
}

// A number out of range gives the point (0, 0) and false, so the outputs are always set.
bool TPoints_2d::Point(std::int32_t i, double& px, double& py) const {
  if (i < 1 || i > nombre) {
    px = 0;
    py = 0;
    return false;
  }
  px = x[static_cast<std::size_t>(i - 1)];
  py = y[static_cast<std::size_t>(i - 1)];
  return true;
}

void TPoints_2d::Modifier(std::int32_t i, double px, double py) {
  if (i < 1 || i > nombre) return;
  x[static_cast<std::size_t>(i - 1)] = px;
  y[static_cast<std::size_t>(i - 1)] = py;
}

// Segment i joins points i and i + 1, and the result is that of the second point: with 4 points,
// segment 4 gives false. The caller must pass i from 1.
bool TPoints_2d::Segment(std::int32_t i, double& x1, double& y1, double& x2, double& y2) const {
  Point(i, x1, y1);
  return Point(i + 1, x2, y2);
}

// A number out of range counts as the origin, as Point returns it.
double TPoints_2d::Distance(std::int32_t i, std::int32_t j) const {
  double xi, yi, xj, yj;
  Point(i, xi, yi);
  Point(j, xj, yj);
  return std::sqrt((xj - xi) * (xj - xi) + (yj - yi) * (yj - yi));
}

// ---------------------------------------------------------------- TChaine

TChaine::TChaine(const std::string& s) : texte(s.substr(0, longueur_maximale)) {}

// ---------------------------------------------------------------- TBloc_memoire

TBloc_memoire::TBloc_memoire(std::int64_t n) {
  if (n <= 0) return;
  donnees = static_cast<unsigned char*>(std::calloc(static_cast<std::size_t>(n), 1));
  // The size is set only when the allocation succeeded, so it never promises memory that is not
  // there. calloc has already filled the block with zeros.
  if (donnees) taille = n;
}

// Memory from calloc must go back through free, which accepts a null pointer.
TBloc_memoire::~TBloc_memoire() { std::free(donnees); }
