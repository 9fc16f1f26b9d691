// The constrained Delaunay mesher of plane domains: nodes on an integer grid,
// a triangle table grown by cavity insertion, boundary segments forced back
// by diagonal swaps, refinement towards the boundary sizes and smoothing.
// The section windows and the plane modeller mesh a boundary discretisation
// with it; the mesh model receives the result.
#pragma once

#include "foundation/listes.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TMaillage;
class TMaillage_frontiere;
class TParametres_du_maillage;
class TWindowsObject;
class TTriangulation_de_Delaunay;
class TNoeuds_Delaunay;

// Where the mesher writes its progress and its one error box; the progress
// window in the programs, a recorder in the tests.
class TSortie_Delaunay {
 public:
  virtual ~TSortie_Delaunay() = default;
  virtual void Fixer_ligne(std::int32_t n) = 0;
  virtual void Ajouter_ligne(const std::string& texte) = 0;
  virtual void Ecrire_case(std::int32_t colonne, std::int32_t ligne, const std::string& texte,
                           std::int32_t couleur) = 0;
  virtual void Message_erreur(const std::string& texte) = 0;
  virtual void Curseur(bool attente) = 0;
};

std::int32_t Orientation(std::int32_t xa, std::int32_t ya, std::int32_t xb, std::int32_t yb, std::int32_t xc,
                         std::int32_t yc);

// Blocks for the objects the mesher makes and frees by the hundred thousand
// (triangles, cavity sides, interior sides, nodes), one free list per kind
// and per thread in place of the general allocator; a block of another size
// goes to the general allocator.
enum class TReserve_Delaunay { triangles, aretes, segments_interieurs, noeuds };
void* Prendre_bloc(TReserve_Delaunay reserve, std::size_t taille);
void Rendre_bloc(TReserve_Delaunay reserve, void* bloc, std::size_t taille);
// The slabs of this thread's reserves that no block uses any more go back to
// the general allocator (the programs count unreturned memory at their end).
void Rendre_reserves();

// The allocation of a class whose objects come from the reserve R.
template <TReserve_Delaunay R>
struct TBlocs_Delaunay {
  static void* operator new(std::size_t taille) { return Prendre_bloc(R, taille); }
  static void operator delete(void* bloc, std::size_t taille) { Rendre_bloc(R, bloc, taille); }
};

class TNoeud_Delaunay : public Classkelm, public TBlocs_Delaunay<TReserve_Delaunay::noeuds> {
 public:
  std::int32_t x = 0;
  std::int32_t y = 0;
  // 1 contour middle node or grid corner, 2 boundary end node, 3 isolated
  // point, 4 refinement node.
  std::int32_t type = 0;
  double taille = 0;

  TNoeud_Delaunay(std::int32_t x, std::int32_t type, std::int32_t y) : x(x), y(y), type(type) {}
  void Coordonnees(std::int32_t& xn, std::int32_t& yn) const {
    xn = x;
    yn = y;
  }
};

class TNoeuds_Delaunay : public TObjets {
 public:
  static constexpr double echelle_grille = 44340.0;

  TTriangulation_de_Delaunay* proprietaire;
  double xmin = 0;
  double ymin = 0;
  double echelle = 1;
  std::int32_t coins[4] = {0, 0, 0, 0};

  explicit TNoeuds_Delaunay(TTriangulation_de_Delaunay* proprietaire);
  void Construire();
  void Vider() override { Construire(); }
  std::int32_t Ajouter(Classkelm* objet) override;
  TNoeud_Delaunay* Noeud(std::int32_t i) const { return static_cast<TNoeud_Delaunay*>(Element(i)); }
  void Vers_grille(double x, double y, std::int32_t& ix, std::int32_t& iy) const;
  std::int32_t Orientation(std::int32_t i, std::int32_t j, std::int32_t k) const;
  double Distance(std::int32_t i, std::int32_t j) const;
  std::int32_t Noeud_proche(std::int32_t ix, std::int32_t iy) const;
  // A node whose distance to the point is below its own size.
  bool Dans_une_taille(double x, double y) const;
  void Fixer_taille(std::int32_t i, double h);
  void Supprimer(std::int32_t i) override;
  // Nodes were moved: the search grid is rebuilt at its next use.
  void Invalider() { grille_valide = false; }

 private:
  // Search grid over the nodes, giving the list scans' answers.
  static constexpr std::int32_t cote_case = 256;
  static constexpr std::int32_t origine_grille = -1024;
  static constexpr std::int32_t cases = 182;
  mutable std::vector<std::vector<std::int32_t>> grille;
  mutable bool grille_valide = false;
  double taille_maximale = 0;
  void Indexer() const;
  void Ranger(std::int32_t i) const;
  template <typename Test>
  bool Chercher(double x, double y, double rayon, Test&& test) const;
};

class TTriangle : public Classkelm, public TBlocs_Delaunay<TReserve_Delaunay::triangles> {
 public:
  std::int32_t v1, v2, v3;
  double cx = 0;
  double cy = 0;
  double rayon = 0;
  TNoeuds_Delaunay* noeuds;

  TTriangle(std::int32_t a, std::int32_t b, std::int32_t c, TNoeuds_Delaunay* noeuds)
      : v1(a), v2(b), v3(c), noeuds(noeuds) {}
  TTriangle* Copie() const { return new TTriangle(*this); }
  void Coordonnees(std::int32_t (&x)[3], std::int32_t (&y)[3]) const;
  void Sommets_cycle(std::int32_t (&s)[4]) const {
    s[0] = v1;
    s[1] = v2;
    s[2] = v3;
    s[3] = v1;
  }
  std::int32_t Double_aire() const;
  double Longueur_cote(std::int32_t k) const;
  void Autres_sommets(std::int32_t v, std::int32_t& p, std::int32_t& q) const;
  bool Contient_arete(std::int32_t a, std::int32_t b) const {
    return (a == v1 && b == v2) || (a == v2 && b == v3) || (a == v3 && b == v1);
  }
  bool A_sommet(std::int32_t v) const { return v == v1 || v == v2 || v == v3; }
  std::int32_t Sommet_oppose(std::int32_t a, std::int32_t b) const;
  void Cercle_circonscrit();
  bool Dans_cercle(double x, double y) const;
  bool Contient_point(std::int32_t x, std::int32_t y) const;
  bool Contient_point_strict(std::int32_t x, std::int32_t y) const;
  bool Point_sur_cote(std::int32_t x, std::int32_t y, std::int32_t& a, std::int32_t& b) const;
  bool Du_meme_cote(std::int32_t a, std::int32_t b) const;
  double Qualite() const;

 private:
  void Orientations(std::int32_t x, std::int32_t y, std::int32_t (&o)[3]) const;
  // An error box of the mesher with the text of message.
  void Signaler(std::int32_t message) const;
};

bool Echanger_diagonale(TNoeuds_Delaunay* noeuds, TTriangle* t1, TTriangle* t2);

class TArete : public Classkelm, public TBlocs_Delaunay<TReserve_Delaunay::aretes> {
 public:
  std::int32_t de, vers;
  TArete(std::int32_t a, std::int32_t b) : de(a), vers(b) {}
};

// Directed edges in which an edge cancels its reverse.
class TAretes : public TObjets {
 public:
  TAretes() : TObjets(20, maximum_absolu, 20) {}
  std::int32_t Ajouter(Classkelm* objet) override;
  TArete* Arete(std::int32_t i) const { return static_cast<TArete*>(Element(i)); }
};

class TTable_triangles : public TObjets {
 public:
  TTable_triangles(std::int32_t initial, std::int32_t maximum, std::int32_t croissance, bool non_proprietaire = false)
      : TObjets(initial, maximum, croissance, non_proprietaire) {}
  TTriangle* Triangle(std::int32_t i) const { return static_cast<TTriangle*>(Element(i)); }
};

class TListe_triangles;

// Directed side key -> a number (a triangle position), in one open-addressed
// block: a lookup touches one or two cache lines where a node map chases
// pointers.
class TCotes_triangles {
 public:
  // 0 when absent.
  std::int32_t Trouver(std::int64_t cle) const {
    if (cases.empty()) return 0;
    for (std::size_t k = Case(cle);; k = (k + 1) & masque) {
      if (cases[k].cle == cle) return cases[k].valeur;
      if (cases[k].cle == 0) return 0;
    }
  }
  void Fixer(std::int64_t cle, std::int32_t valeur) { *Place(cle) = valeur; }
  void Ajouter_si_absent(std::int64_t cle, std::int32_t valeur) {
    std::int32_t* v = Place(cle);
    if (*v == 0) *v = valeur;
  }
  // Keeps the smaller of the value held and the one given (0 is none).
  void Fixer_minimum(std::int64_t cle, std::int32_t valeur) {
    std::int32_t* v = Place(cle);
    if (*v == 0 || *v > valeur) *v = valeur;
  }
  void Effacer(std::int64_t cle) { Effacer_si(cle, 0); }
  // Erases the key when it holds that value; any value when 0.
  void Effacer_si(std::int64_t cle, std::int32_t valeur);
  void Vider(std::size_t prevus);

 private:
  // Key and value side by side: a probe reads one cache line. Keys of nodes
  // numbered from 1 are never 0, the empty slot's key.
  struct Entree {
    std::int64_t cle;
    std::int32_t valeur;
  };
  std::vector<Entree> cases;
  std::size_t masque = 0;
  std::size_t occupes = 0;
  // The top bits of the product: both nodes of a side reach them, where the
  // middle bits see little of the first.
  std::uint32_t decalage = 58;
  std::size_t Case(std::int64_t cle) const {
    return static_cast<std::size_t>((static_cast<std::uint64_t>(cle) * 0x9E3779B97F4A7C15ull) >> decalage);
  }
  // The value slot of the key, made (value 0) when absent.
  std::int32_t* Place(std::int64_t cle);
};

class TTriangles_Delaunay : public TTable_triangles {
 public:
  static constexpr std::int32_t maximum_programmes = 7000;

  TTriangulation_de_Delaunay* proprietaire;
  TNoeuds_Delaunay* noeuds = nullptr;

  TTriangles_Delaunay(TTriangulation_de_Delaunay* proprietaire, std::int32_t maximum);
  void Initialiser();
  void Vider() override { Initialiser(); }
  std::int32_t Ajouter(Classkelm* objet) override;
  std::int32_t Remplacer(std::int32_t i, Classkelm* objet) override;
  void Supprimer(std::int32_t i) override;
  // Positions added or replaced since the last call, each once, in order;
  // false when a removal moved positions and every one must be taken.
  bool Prendre_touches(std::vector<std::int32_t>& positions);
  // Triangles were changed in place: the side index is rebuilt at its next use.
  void Invalider_aretes() { aretes_valides = false; }
  // The triangles, and the nodes, made again in table and list order, side
  // by side in memory; no triangle or node may be held elsewhere meanwhile.
  // croissance: only when the table has grown enough since the last time.
  void Ranger(bool croissance = false);
  // A triangle near (x, y), where later walks to points about it start.
  void Retenir(std::int32_t i, std::int32_t x, std::int32_t y);

  std::int32_t Triangle_contenant(std::int32_t ix, std::int32_t iy) const;
  std::int32_t Triangle_par_cote(std::int32_t ix, std::int32_t iy, std::int32_t& a, std::int32_t& b) const;
  std::int32_t Triangle_par_arete(std::int32_t a, std::int32_t b) const;
  std::unique_ptr<TListe_triangles> Triangles_autour(std::int32_t v) const;
  void Supprimer_noeud(std::int32_t k);
  // The removal of a node's ball: the triangles at positions p and q and the
  // node itself, at once or, between the two calls below, at their end.
  void Retirer_boule(std::int32_t p, std::int32_t q, std::int32_t k);
  // Removals kept back: positions and node numbers stay those of the start,
  // each ball found from a node's triangle list, and one pass at the end
  // leaves the table and nodes as the removals one by one would.
  void Differer_retraits();
  void Appliquer_retraits();
  bool Inserer_noeud(std::int32_t k);
  std::int32_t Triangle_de_depart(std::int32_t a, std::int32_t b) const;
  void Supprimer_exterieur();
  void Lisser_noeud(std::int32_t v, const std::int32_t* boule, std::int32_t n);
  void Echanger_plus_long_cote(std::int32_t i);

 private:
  // The least quality of the ball, or any one not above plancher.
  double Qualite_minimale(const std::int32_t* boule, std::int32_t n, double plancher = -1e300) const;
  // The candidates of an insertion that can join its cavity, in table
  // order, found by a walk and a search across sides; false when the walk
  // cannot reach the point, and the table is scanned instead.
  bool Candidats_voisins(std::int32_t x, std::int32_t y, TListe_triangles& liste);
  void Indexer_aretes() const;
  void Indexer(const TTriangle* t, std::int32_t i) const;
  void Desindexer(const TTriangle* t, std::int32_t i) const;
  // Directed side -> the first triangle holding it, kept up to date by
  // additions and replacements.
  mutable TCotes_triangles par_arete;
  // Marks of the triangles met by one cavity search, and of those it kept,
  // by its number; its stack and finds, kept between insertions.
  std::vector<std::uint32_t> vus;
  std::vector<std::uint32_t> gardes;
  std::uint32_t recherche = 0;
  std::vector<std::int32_t> pile_recherche;
  // A find and the triangles across its three sides (0 for none), looked up
  // once for the search and the cavity's outline.
  struct TTrouve {
    std::int32_t position;
    std::int32_t voisins[3];
    bool operator<(const TTrouve& autre) const { return position < autre.position; }
  };
  std::vector<TTrouve> trouves_recherche;
  friend class TListe_triangles;
  mutable bool aretes_valides = false;
  mutable std::int32_t nombre_indexe = 0;
  std::int32_t dernier = 0;
  std::vector<std::int32_t> touches;
  bool touches_sures = false;
  // Kept-back removals: the live positions about each node, in table order,
  // the removed positions and nodes.
  bool differe = false;
  std::vector<std::vector<std::int32_t>> autour;
  std::vector<bool> retires;
  std::vector<bool> noeuds_retires;
  void Oter_autour(const TTriangle* t, std::int32_t i);
  void Mettre_autour(const TTriangle* t, std::int32_t i);
  std::int32_t nombre_range = 0;
  // Start triangles of the walks by cell of the grid: any start gives the
  // same answer, a near one a short walk.
  static constexpr std::int32_t cases_depart = 64;
  std::vector<std::int32_t> departs;
  static std::int32_t Case_depart(std::int32_t x, std::int32_t y);
};

// Triangles of the table gathered for one operation (an insertion cavity,
// the ball of a node, the chain crossed by a segment), with their positions
// in the table.
class TListe_triangles : public TTable_triangles {
 public:
  TTriangulation_de_Delaunay* proprietaire;
  TNoeuds_Delaunay* noeuds;
  TTriangles_Delaunay* table;
  std::int32_t noeud = 0;
  std::vector<std::int32_t> positions;
  std::unique_ptr<TAretes> aretes = std::make_unique<TAretes>();
  std::vector<std::int32_t> contour;
  std::unique_ptr<TTable_triangles> nouveaux;
  // The list holds the triangles whose circle holds the node, reached from
  // the one holding it through shared sides (an insertion's search): every
  // one is selected, and a side is on the cavity's outline when the
  // triangle across it was not kept.
  bool voisinage = false;

  explicit TListe_triangles(TTriangulation_de_Delaunay* proprietaire);
  std::int32_t Ajouter_position(TTriangle* t, std::int32_t position);
  void Retirer(std::int32_t i);
  void Aretes_cavite();
  void Construire_cavite();
  bool Valider();
  void Forcer_segment(std::int32_t a, std::int32_t b);
  void Contour_cavite();
  bool Supprimer_noeud_4();
  bool Supprimer_noeud_3();

 private:
  bool Echanger_entrees(std::int32_t i, std::int32_t& j, std::int32_t a, std::int32_t b);
  void Aretes_voisinage();
  bool Selectionner();
  void Dernier_echange();
};

class TSegment_frontiere : public Classkelm {
 public:
  std::int32_t a, b;
  std::int32_t milieu;
  std::int32_t contour = 0;
  TSegment_frontiere(std::int32_t a, std::int32_t milieu, std::int32_t b) : a(a), b(b), milieu(milieu) {}
};

class TSegments_frontiere : public TObjets {
 public:
  TTriangulation_de_Delaunay* proprietaire;
  TNoeuds_Delaunay* noeuds;
  std::int32_t nombre_segments_contour = 0;
  std::int32_t nombre_contours = 0;

  explicit TSegments_frontiere(TTriangulation_de_Delaunay* proprietaire);
  void Construire();
  TSegment_frontiere* Segment(std::int32_t i) const { return static_cast<TSegment_frontiere*>(Element(i)); }
  bool Extremite_contour(std::int32_t v) const;
  bool Est_segment(std::int32_t u, std::int32_t v) const;
  double Aire_contour(std::int32_t c) const;
  void Restaurer(bool contours);
  // The segments of the group that are no side of the triangulation.
  std::int32_t Segments_manquants(bool contours) const;

 private:
  bool Contours();
  void Placer_par_contour();
  // Unordered node pairs of the segments, rebuilt when the count changes,
  // and the highest node they use.
  mutable TCotes_triangles paires;
  mutable std::int32_t paires_comptees = -1;
  mutable std::int32_t dernier_noeud_segments = 0;
};

class TSegment_interieur : public Classkelm, public TBlocs_Delaunay<TReserve_Delaunay::segments_interieurs> {
 public:
  std::int32_t a, b;
  TSegment_interieur(std::int32_t a, std::int32_t b) : a(a), b(b) {}
};

class TSegments_interieurs : public TObjets {
 public:
  TNoeuds_Delaunay* noeuds;
  explicit TSegments_interieurs(TNoeuds_Delaunay* noeuds) : TObjets(100, maximum_absolu, 100), noeuds(noeuds) {}
  std::int32_t Ajouter(Classkelm* objet) override;
  // Whether Ajouter would keep the side a -> b.
  bool Accepte(std::int32_t a, std::int32_t b) const;
  // The part of Accepte fixed by the nodes alone.
  bool Assez_long(std::int32_t a, std::int32_t b) const;
  TSegment_interieur* Segment(std::int32_t i) const { return static_cast<TSegment_interieur*>(Element(i)); }

 private:
  TCotes_triangles cles;
};

struct TResultat_Delaunay {
  std::int32_t reserve = 0;
  std::int32_t noeuds_frontiere = 0;
  std::int32_t noeuds_maillage = 0;
  std::int32_t elements_frontiere = 0;
  std::int32_t elements_maillage = 0;
  std::string duree;
};

class TTriangulation_de_Delaunay : public Classkelm {
 public:
  // The progress window of the programs' form, freed with the mesher.
  TWindowsObject* fenetre_messages = nullptr;
  TSortie_Delaunay* sortie = nullptr;
  std::int32_t numero_erreur = 0;
  std::string texte_erreur;
  std::uint32_t temps_depart = 0;
  TWindowsObject* parent = nullptr;
  TMaillage_frontiere* frontiere;
  TMaillage* maillage = nullptr;
  std::unique_ptr<TNoeuds_Delaunay> noeuds;
  std::unique_ptr<TTriangles_Delaunay> triangles;
  std::unique_ptr<TSegments_frontiere> segments;
  const TParametres_du_maillage* parametres = nullptr;
  std::uint8_t type_element = 11;
  std::int32_t niveau = 3;
  double limite_elements = 0.7;

  // The programs' form: the progress window on the parent, the parameters'
  // element type, level and limit.
  TTriangulation_de_Delaunay(TWindowsObject* parent, const TParametres_du_maillage& parametres, TMaillage& maillage,
                             TMaillage_frontiere& frontiere,
                             std::int32_t maximum_triangles = TTriangles_Delaunay::maximum_programmes);
  // Any output, no target mesh needed until the transfer.
  TTriangulation_de_Delaunay(TSortie_Delaunay& sortie, TMaillage_frontiere& frontiere, TMaillage* maillage,
                             std::uint8_t type_element, std::int32_t niveau, double limite_elements = 0.7,
                             std::int32_t maximum_triangles = TTriangles_Delaunay::maximum_programmes);
  ~TTriangulation_de_Delaunay() override;
  TTriangulation_de_Delaunay(const TTriangulation_de_Delaunay&) = delete;
  TTriangulation_de_Delaunay& operator=(const TTriangulation_de_Delaunay&) = delete;

  // The error number only goes from 0 to a non-zero value.
  void Erreur(std::int32_t numero, const std::string& texte);
  void Erreur(std::int32_t numero) { Erreur(numero, texte_erreur); }
  bool En_erreur() const { return numero_erreur != 0; }

  void Executer(TResultat_Delaunay* resultat = nullptr);
  // Every step before the transfer into the mesh.
  void Trianguler();
  void Preparer();
  void Raffiner();
  void Inserer_centres();
  bool Diviser_aretes();
  void Lisser();
  void Zones(TEntiers& zones);
  void Transferer();
  void Afficher_nombres();

 private:
  void Initialiser_commun(std::int32_t maximum_triangles);
  void Tailles_noeuds();
  void Inserer_noeuds_frontiere(bool contour);
  void Ajouter_point(double x, double y, double h);
  void Division_uniforme(std::int32_t a, std::int32_t b, std::int32_t n);
  void Division_geometrique(std::int32_t a, std::int32_t b, std::int32_t n, double r);
  void Triangles_autour_noeuds(std::vector<std::int32_t>& debuts, std::vector<std::int32_t>& boules) const;
  void Passe_lissage(const std::vector<std::int32_t>& debuts, const std::vector<std::int32_t>& boules);
  void Ajouter_noeud_maillage(double x, double y);
  void Bilan(TResultat_Delaunay& resultat) const;
  void Liberer_fenetre_messages();
  void Vider_elements_maillage();
  // The sides each pass of the refinement may divide, by table position (a
  // bit per side): rebuilt from the triangles changed since the last pass
  // alone; a pass reads it in table order.
  std::vector<std::uint8_t> cotes_longs;
  bool cotes_longs_valides = false;
  // Directed sides whose division added no node in this refinement.
  TCotes_triangles divisions_vaines;
  std::vector<std::int64_t> nouvelles_vaines;
  void Cotes_longs();
  // The node count dividing side a -> b, and its ratio (0 for equal parts).
  std::int32_t Divisions(std::int32_t a, std::int32_t b, double& r) const;
};

// Message numbers the mesher uses beyond the design's.
constexpr std::int32_t message_table_triangles_pleine = 5170;
constexpr std::int32_t message_ligne_frontiere = 5171;
