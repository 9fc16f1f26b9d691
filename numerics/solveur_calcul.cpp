/*
 * Sets up and winds down one skyline calculation: the log and messages, the numbering of
 * equations, the cut of the profile into blocks, and the matrices, vector files and scratch files
 * that rest on it. The calls build on one another: the number of unknowns, then the groups, then
 * the column heights, which give the diagonal addresses, then the blocks, without which no matrix
 * can be created. The solver owns the objects it creates and hands out plain pointers to them.
 * Failures are shown to the user and mostly kept in the erreur flag rather than thrown, so callers
 * must test results as they go.
 */
#include "numerics/solveur_calcul.h"

#include "numerics/formats_calcul.h"
#include "platform/kernel/chemins.h"
#include "foundation/textes.h"
#include "numerics/fichiers_travail.h"

#include <cerrno>
#include <cstring>

#include <algorithm>
#include <fcntl.h>
#include <memory>
#include <utility>
#include <unistd.h>

// The block size is held between 100 and 200000, so a request for 50 gives 100.
TSolveur_calcul::TSolveur_calcul(TSortie_calcul& sortie_, std::string nom_donnees_, std::string prefixe_travail_,
                                 int32_t taille_bloc_)
    : nom_donnees(std::move(nom_donnees_)),
      prefixe_travail(std::move(prefixe_travail_)),
      taille_bloc(std::clamp(taille_bloc_, 100, 200000)),
      sortie(sortie_) {}

TSolveur_calcul::~TSolveur_calcul() { Terminer(); }

std::string TSolveur_calcul::Couper_texte_80(const std::string& texte) { return Couper(texte, 80); }

// The return value tells whether the run may go on; a failed memory probe or log creation returns
// false without raising erreur.
bool TSolveur_calcul::Demarrer(const std::string& lettre_, bool ecrire_log) {
  std::string lettre = Couper(lettre_, 3);
  debut = Temps_ms();
  erreur = false;
  journal.Fermer();
  {
    // A trial allocation in its own scope: if it fails, the run stops before a log is created.
    TBloc_memoire sonde(2048000);
    if (sonde.donnees == nullptr) {
      sortie.Message_erreur(Couper(Message(241), 80));
      return false;
    }
  }
  // Without a log the start ends here, so the trial of the work folder is not made either.
  if (!ecrire_log) return true;
  std::string nom_log = nom_donnees + ".res";
  if (!journal.Creer(nom_log)) {
    // Say why the calculation does not start.
    sortie.Message_erreur(Inserer_chemin(Message(1356), nom_log, 80));
    return false;
  }
  std::string titre;
  // Only the first character chooses the title; another letter, or none, leaves it empty.
  char c = lettre.empty() ? ' ' : lettre[0];
  if (c == 'e') titre = Message(668);
  else if (c == 'p') titre = Message(672);
  else if (c == 'o') titre = Message(662);
  journal.Ecrire_titre_encadre(Couper(titre, 80));
  journal.Ecrire_ligne(Avec_blanc_final(Message(66)) + nom_donnees);
  journal.Ligne_vide();
  journal.Ecrire_ligne(Avec_blanc_final(Message(65)) + Date_texte());
  journal.Ecrire_ligne(Avec_blanc_final(Message(67)) + Heure_texte());
  return Dossier_travail_inscriptible();
}

bool TSolveur_calcul::Dossier_travail_inscriptible() {
  if (prefixe_travail.empty()) return true;
  // Tried before any work: a run whose scratch files the folder refuses
  // would otherwise end at once as if it had nothing to do.
  const std::string essai = Nom_fichier_travail(prefixe_travail, 0) + "essai";
  const int fd = Creer_fichier_exclusif(essai);
  if (fd >= 0) {
    ::close(fd);
    kelm_plateforme::Supprimer_fichier(essai);
    return true;
  }
  // errno is read before the messages are built, since later calls may change it; EIO stands in
  // when it is zero.
  const std::string raison = Cp1252(std::strerror(errno ? errno : EIO));
  Erreur(Inserer_chemin(Message(7732), kelm_plateforme::Partie_dossier(prefixe_travail), 80, raison));
  return false;
}

// Shows the text, copies it to the log if one is open and raises erreur. It returns normally, so
// the caller must stop or fall back by itself.
void TSolveur_calcul::Erreur(const std::string& texte_) {
  std::string texte = Couper(texte_, 80);
  sortie.Boite_erreur(texte, Message(232));
  if (journal.Ouvert()) {
    journal.Ecrire_titre_encadre(Message(232));
    if (!texte.empty()) journal.Ecrire_ligne(texte);
  }
  erreur = true;
}

void TSolveur_calcul::Memoire_insuffisante() { Erreur(Message(241)); }

void TSolveur_calcul::Terminer() {
  if (termine) return;
  // Set first, so that the destructor's call does nothing after an explicit one.
  termine = true;
  rigidite = seconde_matrice = nullptr;
  fichier_modes = second_fichier = nullptr;
  // The matrices go before blocs because their files hold a plain pointer to it. The scratch files
  // are erased at the very end, once the objects using them are gone.
  matrices.clear();
  fichiers.clear();
  blocs.reset();
  if (journal.Ouvert()) {
    sortie.Ecrire_ligne(11, Couper(Avec_blanc_final(Message(314)) + nom_donnees + ".res", 80));
    journal.Ligne_vide();
    journal.Ecrire_ligne(Message(1248));
    journal.Ligne_vide();
    journal.Ecrire_ligne(Avec_blanc_final(Message(1249)) + Texte_duree(Temps_ms() - debut));
    journal.Ligne_vide();
    if (!journal.Fermer()) {
      // The old log stays; this run is not to be taken as whole.
      sortie.Message_erreur(Inserer_chemin(Message(1356), journal.Nom(), 80));
      erreur = true;
    }
  }
  if (!prefixe_travail.empty()) Effacer_fichiers_travail(prefixe_travail);
}

// Releases the same objects as Terminer, in the same order, but leaves the log open and the
// scratch files in place. Pointers obtained earlier from the Creer methods are dangling
// afterwards.
void TSolveur_calcul::Liberer_objets() {
  rigidite = seconde_matrice = nullptr;
  fichier_modes = second_fichier = nullptr;
  matrices.clear();
  fichiers.clear();
  blocs.reset();
}

void TSolveur_calcul::Initialiser_equations(int32_t n_) {
  // A negative count becomes 0, and one above ddl_maximal is reported and also becomes 0, so the
  // allocations below stay bounded.
  n = std::max(0, n_);
  if (n > ddl_maximal) {
    Erreur(Inserer_parametres(Message(1358), {Texte_entier_calcul(n), Texte_entier_calcul(ddl_maximal)}));
    n = 0;
  }
  // Addresses are counted from 1 and run one past the last column, hence n + 2 entries: for n = 3,
  // indices 1 to 4 are used.
  adresses.assign(static_cast<std::size_t>(n) + 2, 0);
  numerotation = std::make_unique<TEntiers>(n);
}

void TSolveur_calcul::Definir_groupes(int32_t ddl, int32_t N1_) {
  ddl_par_noeud = ddl;
  N1 = N1_;
  // Both group methods recompute the total from the current N1 and N2, so they may be called in
  // either order.
  nombre_equations = N1 + N2;
}

void TSolveur_calcul::Definir_second_groupe(int32_t N2_, std::span<const double> valeurs) {
  N2 = N2_;
  nombre_equations = N1 + N2;
  if (N2 <= 0) return;
  // The vector written always has n terms: with n = 6 and four values, two zeros follow; values
  // beyond n are dropped. n must therefore be set beforehand.
  std::vector<double> termes(static_cast<std::size_t>(n), 0.0);
  std::copy_n(valeurs.begin(), std::min(valeurs.size(), termes.size()), termes.begin());
  Ecrire_vecteur_temporaire(28, 0, termes.data());
}

// Turns the heights above the diagonal into running addresses: column j holds the terms
// adresses[j] to adresses[j + 1] - 1. Heights 0, 1, 2, 3 give addresses 1, 1, 2, 4, 7, six terms
// in all. hauteurs is indexed from 0 and must hold N entries.
void TSolveur_calcul::Adresses_diagonales(const int32_t* hauteurs) {
  nombre_equations = N1 + N2;
  const int32_t N = nombre_equations;
  if (adresses.size() < static_cast<std::size_t>(N) + 2) adresses.resize(static_cast<std::size_t>(N) + 2, 0);
  adresses[1] = 1;
  int32_t plus_haute = 0;
  for (int32_t i = 2; i <= N + 1; ++i) {
    adresses[i] = adresses[i - 1] + hauteurs[i - 2];
    plus_haute = std::max(plus_haute, hauteurs[i - 2]);
  }
  // At least the tallest column, so that any single column fits in a block.
  capacite_bloc = std::max<int64_t>(plus_haute, taille_bloc);
}

// Fills blocks with whole consecutive columns until the next would exceed the capacity. With a
// capacity of 100, heights 60, 30 and 20 add up to 60, 90, 110, so the third column opens a new
// block and the sum restarts at 20. Adresses_diagonales must have run.
void TSolveur_calcul::Decouper_en_blocs() {
  const int32_t N = nombre_equations;
  const int64_t* D = adresses.data();
  auto hauteur = [D](int32_t j) { return D[j + 1] - D[j]; };
  blocs = std::make_unique<TBlocs>();
  auto nouveau = [this](int32_t premiere) {
    auto bloc = std::make_unique<TBloc>();
    bloc->premiere_colonne = premiere;
    return blocs->Ajouter_bloc(std::move(bloc));
  };
  nouveau(1);
  // The loop starts at column 2, so a first group of a single column has to be counted here.
  blocs->blocs_premier_groupe = N1 == 1 ? 1 : 0;
  int64_t somme = 0;
  for (int32_t j = 2; j <= N; ++j) {
    somme += hauteur(j);
    // The cut at N1 + 1 keeps a block from straddling the two groups, even when there is room
    // left.
    if (somme > capacite_bloc || j == N1 + 1) {
      blocs->Bloc(blocs->Nombre())->derniere_colonne = j - 1;
      nouveau(j);
      somme = hauteur(j);
    }
    if (j == N1) blocs->blocs_premier_groupe = blocs->Nombre();
  }
  blocs->Bloc(blocs->Nombre())->derniere_colonne = N;
  int64_t plus_grand = 0;
  for (int b = 1; b <= blocs->Nombre(); ++b) {
    TBloc& B = *blocs->Bloc(b);
    if (B.derniere_colonne < B.premiere_colonne) {  // N = 0: one empty block
      B.decalage = 0;
      B.nombre_termes = 0;
      B.premier_bloc_requis = b;
      continue;
    }
    // decalage turns a global address into one counted from 1 within the block.
    B.decalage = D[B.premiere_colonne] - 1;
    B.nombre_termes = D[B.derniere_colonne + 1] - D[B.premiere_colonne];
    // m becomes the smallest first row of the block's columns, capped at N1. The cap makes a block
    // of the second group reach back at least to the first block of that group.
    int64_t m = N1;
    for (int32_t j = B.premiere_colonne; j <= B.derniere_colonne; ++j) m = std::min(m, j - hauteur(j));
    B.premier_bloc_requis = b;
    // Looks for the earliest block holding a column beyond m. Column m itself is not needed: the
    // reduction sum of a column's first row is empty.
    for (int k = 1; k < b; ++k)
      if (blocs->Bloc(k)->derniere_colonne > m) {
        B.premier_bloc_requis = k;
        break;
      }
    plus_grand = std::max(plus_grand, B.nombre_termes);
  }
  // From here on the capacity is the size of the largest block actually formed, which sizes the
  // matrix files.
  capacite_bloc = plus_grand;

  const int64_t T = D[N + 1] - 1;
  std::string termes(" ");
  termes += Message(1353);
  std::string titre = Message(1266) + " : ";
  journal.Ligne_vide();
  Log(titre);
  journal.Ligne_vide();
  sortie.Ecrire_ligne(15, Couper_texte_80(titre));
  std::string lignes[3] = {
      "   " + Avec_blanc_final(Message(1349)) + Texte_entier_calcul(N + T) + termes + " = " +
          Texte_entier_calcul((N + T) * 8 / 1024) + " Ko",
      "   " + Message(1339) + " : " + Texte_entier_calcul(N) + termes,
      "   " + Inserer_parametres(Message(1328), {Texte_entier_calcul(T), Texte_entier_calcul(blocs->Nombre())})};
  for (const std::string& ligne : lignes) {
    Log(ligne);
    sortie.Ecrire_ligne(14, Couper_texte_80(ligne));
  }
  Log("   " + Message(1350) + " : " + Texte_entier_calcul(capacite_bloc) + termes);
  journal.Ligne_vide();
}

// The matrix file borrows blocs, so the blocks must exist first and outlive it. The returned
// pointer belongs to matrices and stays valid as that list grows; on failure the matrix is
// destroyed and null returned.
TMatrice_globale* TSolveur_calcul::Creer_matrice(int numero) {
  if (blocs == nullptr) {
    erreur = true;
    return nullptr;
  }
  auto matrice = std::make_unique<TMatrice_globale>(*this, numero);
  matrice->N1 = N1;
  matrice->N2 = N2;
  matrice->fichier = std::make_unique<TFichier_blocs>(numero, blocs->Nombre(), capacite_bloc, nombre_equations,
                                                      prefixe_travail, &sortie);
  matrice->fichier->Definir_blocs(blocs.get());
  if (!matrice->fichier->Preallouer()) {
    erreur = true;
    Log(Message(242));
    return nullptr;
  }
  matrices.push_back(std::move(matrice));
  return matrices.back().get();
}

void TSolveur_calcul::Liberer_matrice(TMatrice_globale* matrice) {
  std::erase_if(matrices, [matrice](const auto& m) { return m.get() == matrice; });
}

// The file is only registered here; the caller still has to preallocate and open it, as
// Ouvrir_fichier_modes does.
TFichier_vecteurs* TSolveur_calcul::Creer_fichier_vecteurs(int numero, int m) {
  fichiers.push_back(std::make_unique<TFichier_vecteurs>(numero, m, n, prefixe_travail, &sortie));
  return fichiers.back().get();
}

void TSolveur_calcul::Liberer_fichier(TFichier_vecteurs* fichier) {
  // The shortcuts are cleared before the object is destroyed, so neither is left pointing at it.
  if (fichier == fichier_modes) fichier_modes = nullptr;
  if (fichier == second_fichier) second_fichier = nullptr;
  std::erase_if(fichiers, [fichier](const auto& f) { return f.get() == fichier; });
}

TFichier_vecteurs* TSolveur_calcul::Ouvrir_fichier_modes(int p) {
  // The previous mode file is released before another with the same number 34 is created; if that
  // fails, fichier_modes stays null.
  if (fichier_modes != nullptr) Liberer_fichier(fichier_modes);
  TFichier_vecteurs* modes = Creer_fichier_vecteurs(34, p);
  if (!modes->Preallouer() || !modes->Ouvrir()) {
    Liberer_fichier(modes);
    Erreur(Message(242));
    return nullptr;
  }
  fichier_modes = modes;
  return modes;
}

std::string TSolveur_calcul::Nom_vecteur_temporaire(int numero, int indice) const {
  return Nom_fichier_travail(prefixe_travail, numero) + std::to_string(indice);
}

// Writes n doubles from vecteur, which must hold at least that many.
void TSolveur_calcul::Ecrire_vecteur_temporaire(int numero, int indice, const double* vecteur) {
  std::string nom = Nom_vecteur_temporaire(numero, indice);
  int fd = Creer_fichier_exclusif(nom);
  bool bon = fd >= 0;
  if (bon) {
    const char* octets = reinterpret_cast<const char*>(vecteur);
    std::size_t reste = static_cast<std::size_t>(n) * sizeof(double);
    while (reste > 0) {
      // write may take only part of the bytes, so the loop resumes where it stopped; zero counts
      // as failure, or the loop might not end.
      ssize_t fait = ::write(fd, octets, reste);
      if (fait <= 0) {
        bon = false;
        break;
      }
      octets += fait;
      reste -= static_cast<std::size_t>(fait);
    }
    ::close(fd);
  }
  if (!bon) Erreur(Inserer_parametres(Message(1357), {nom}));
}

// If the file cannot be opened, a message is shown and vecteur is left untouched.
void TSolveur_calcul::Lire_vecteur_temporaire(int numero, int indice, double* vecteur) {
  std::string nom = Nom_vecteur_temporaire(numero, indice);
  int fd = kelm_plateforme::Ouvrir_descripteur(nom, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    sortie.Message_erreur(Couper_texte_80(Inserer_parametres(Message(233), {nom})));
    return;
  }
  // Reading goes through a zeroed buffer, so terms beyond the end of a short file come out as 0.
  std::vector<double> lu(static_cast<std::size_t>(n), 0.0);
  char* octets = reinterpret_cast<char*>(lu.data());
  std::size_t reste = lu.size() * sizeof(double);
  while (reste > 0) {
    ssize_t fait = ::read(fd, octets, reste);
    if (fait <= 0) break;
    octets += fait;
    reste -= static_cast<std::size_t>(fait);
  }
  ::close(fd);
  std::copy(lu.begin(), lu.end(), vecteur);
}

void TSolveur_calcul::Copier_vecteur(const double* source, double* destination) const {
  std::copy(source, source + n, destination);
}

// Gives, for each column, the first row stored in its profile, the top that Reduire_colonnes
// expects: column 5 with height 2 holds rows 3 and 4, so top is 3. A column of height 0 gives its
// own number. Entry 0 is unused.
std::vector<int32_t> TSolveur_calcul::Premiers_blocs() const {
  const int32_t N = nombre_equations;
  std::vector<int32_t> top(static_cast<std::size_t>(N) + 1, 0);
  for (int32_t j = 1; j <= N; ++j) top[j] = static_cast<int32_t>(j - (adresses[j + 1] - adresses[j]));
  return top;
}

// Gives the base such that base[j] + r is the place, from 0, of row r of column j in its block.
// With addresses 1, 1, 2, 4, 7 and a block starting at column 3, decalage is 1: base[3] is -1,
// putting rows 1 and 2 at 0 and 1, and base[4] is 1, putting rows 1 to 3 at 2 to 4. A negative
// base is thus normal.
std::vector<int64_t> TSolveur_calcul::Blocs_des_colonnes() const {
  const int32_t N = nombre_equations;
  std::vector<int64_t> base(static_cast<std::size_t>(N) + 1, 0);
  if (blocs == nullptr) return base;
  for (int b = 1; b <= blocs->Nombre(); ++b) {
    const TBloc& B = *blocs->Bloc(b);
    for (int32_t j = B.premiere_colonne; j <= B.derniere_colonne; ++j) base[j] = adresses[j + 1] - j - B.decalage - 1;
  }
  return base;
}

// Searches the numbering in reverse, one unknown after another, so the cost grows with n. With 3
// unknowns per node, position 8 gives node 3, unknown 2. Both results stay 0 when the equation is
// not found.
void TSolveur_calcul::Noeud_de_l_equation(int32_t equation, int32_t& noeud, int32_t& ddl) const {
  noeud = ddl = 0;
  if (ddl_par_noeud <= 0) return;
  for (int32_t i = 1; i <= n; ++i)
    if (numerotation->Valeur(i) == equation) {
      noeud = (i - 1) / ddl_par_noeud + 1;
      ddl = (i - 1) % ddl_par_noeud + 1;
      return;
    }
}
