/*
 * Names, creates, transfers and deletes the numbered scratch files of a calculation. The base
 * class reserves a file at its full size, then moves records at explicit offsets, opening the file
 * for a single transfer when it is not already open. Creation must come first, since opening does
 * not create. A numero of 0 marks a file that was refused or could not be made: opening it fails
 * and the destructor leaves the disk alone. The block file stores a vector of N terms ahead of its
 * blocks.
 */
#include "numerics/fichiers_travail.h"

#include "numerics/blocs_profil.h"
#include "numerics/sortie_calcul.h"

#include "platform/kernel/chemins.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

std::string Nom_fichier_travail(const std::string& prefixe, int numero) {
  return prefixe + std::to_string(numero) + "$";
}

void Effacer_fichiers_travail(const std::string& prefixe) {
  if (kelm_plateforme::Partie_nom(prefixe).empty()) return;  // never a whole folder
  for (const auto& entree : kelm_plateforme::Lister(prefixe + "*.*"))
    if (!entree.dossier) kelm_plateforme::Supprimer_fichier(entree.chemin);
}

// Any old file goes first, because exclusive creation fails on an existing name. The caller owns
// the descriptor and must close it; a negative value means failure.
int Creer_fichier_exclusif(const std::string& nom) {
  kelm_plateforme::Supprimer_fichier(nom);
  int fd = kelm_plateforme::Creer_exclusif(nom);
  if (fd >= 0) ::fcntl(fd, F_SETFD, FD_CLOEXEC);
  return fd;
}

TFichier_temporaire::TFichier_temporaire(int numero_, std::string prefixe_, TSortie_calcul* sortie_)
    : numero(numero_), prefixe(std::move(prefixe_)), sortie(sortie_) {}

TFichier_temporaire::~TFichier_temporaire() {
  if (numero != 0) {
    Fermer();
    kelm_plateforme::Supprimer_fichier(Nom());
  }
}

// Opening twice is harmless, and a symbolic link under that name is refused.
bool TFichier_temporaire::Ouvrir() {
  if (numero == 0) return false;
  if (ouvert) return true;
  descripteur = kelm_plateforme::Ouvrir_descripteur(Nom(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
  ouvert = descripteur >= 0;
  return ouvert;
}

void TFichier_temporaire::Fermer() {
  if (ouvert) {
    ::close(descripteur);
    descripteur = -1;
    ouvert = false;
  }
}

// On success the file is left closed, so Ouvrir or a transfer must follow. Each failure sets
// numero to 0, which disables the object for good.
bool TFichier_temporaire::Creer_a_la_taille(int64_t octets) {
  if (numero == 0) return false;
  if (sortie != nullptr && !sortie->Place_donnees(octets)) {
    numero = 0;
    return false;
  }
  Fermer();
  int fd = Creer_fichier_exclusif(Nom());
  if (fd < 0) {
    numero = 0;
    return false;
  }
  // Reserve the blocks now so that a full disk shows here and not halfway
  // through a factorisation.
  int resultat = octets > 0 ? ::posix_fallocate(fd, 0, octets) : 0;
  // Some file systems cannot reserve blocks. The length is then set without reserving, and the
  // file still reads as zeros. posix_fallocate returns its error code, whereas ftruncate leaves it
  // in errno.
  if (resultat == EOPNOTSUPP || resultat == EINVAL) resultat = ::ftruncate(fd, octets) == 0 ? 0 : errno;
  ::close(fd);
  if (resultat != 0) {
    kelm_plateforme::Supprimer_fichier(Nom());
    numero = 0;
    return false;
  }
  return true;
}

bool TFichier_temporaire::Transferer_enregistrements(bool ecrire, int64_t position, int64_t nombre, double* tampon) {
  if (nombre <= 0) return true;
  bool etait_ouvert = ouvert;
  if (!etait_ouvert && !Ouvrir()) return false;
  auto* octets = reinterpret_cast<char*>(tampon);
  int64_t reste = nombre * taille_enregistrement;
  off_t ou = static_cast<off_t>(position) * taille_enregistrement;
  bool bon = true;
  while (reste > 0) {
    // One call may move fewer bytes than asked, so the loop advances until nothing is left.
    ssize_t fait = ecrire ? ::pwrite(descripteur, octets, static_cast<size_t>(reste), ou)
                          : ::pread(descripteur, octets, static_cast<size_t>(reste), ou);
    if (fait < 0 && errno == EINTR) continue;
    // Zero bytes on a read means the end of the file, which counts as a failure because the
    // records asked for are not all there.
    if (fait <= 0) {
      bon = false;
      break;
    }
    octets += fait;
    ou += fait;
    reste -= fait;
  }
  if (!etait_ouvert) Fermer();
  return bon;
}

TFichier_blocs::TFichier_blocs(int numero_, int nb_, int64_t cap_, int64_t N_, std::string prefixe_,
                               TSortie_calcul* sortie_)
    : TFichier_temporaire(numero_, std::move(prefixe_), sortie_), nb(nb_), cap(cap_), N(N_) {}

// N = 100 with blocks of 400 and 250 terms gives 750 x 8 = 6000 bytes.
int64_t TFichier_blocs::Taille() const {
  int64_t termes = N;
  if (blocs != nullptr)
    for (int i = 1; i <= blocs->Nombre(); ++i) termes += blocs->Bloc(i)->nombre_termes;
  return termes * 8;
}

bool TFichier_blocs::Preallouer() {
  // The space check uses the bound nb x cap + N, as the file may grow to it.
  if (numero != 0 && sortie != nullptr && !sortie->Place_donnees((nb * cap + N) * 8)) {
    numero = 0;
    return false;
  }
  // The output is set aside so that creation does not repeat the space check with the smaller
  // actual size.
  TSortie_calcul* garde = sortie;
  sortie = nullptr;
  bool bon = Creer_a_la_taille(Taille());
  sortie = garde;
  return bon;
}

bool TFichier_blocs::Transferer(bool ecrire, int i, double* tampon) {
  if (i < 0 || i > nb || (i > 0 && (blocs == nullptr || blocs->Bloc(i) == nullptr))) {
    if (sortie != nullptr) sortie->Message_erreur(sortie->Message(290));
    return false;
  }
  if (i == 0) return Transferer_enregistrements(ecrire, 0, N, tampon);
  const TBloc* bloc = blocs->Bloc(i);
  // Block offsets count from the end of the vector: with N = 100, an offset of 400 starts at
  // record 500.
  return Transferer_enregistrements(ecrire, N + bloc->decalage, bloc->nombre_termes, tampon);
}

TFichier_vecteurs::TFichier_vecteurs(int numero_, int m_, int64_t L_, std::string prefixe_, TSortie_calcul* sortie_)
    : TFichier_temporaire(numero_, std::move(prefixe_), sortie_), m(m_), L(L_) {}
