#include "numerics/journal_calcul.h"

#include "numerics/formats_calcul.h"
#include "platform/kernel/chemins.h"
#include "foundation/textes.h"

#include <fcntl.h>
#include <unistd.h>

TJournal_calcul::~TJournal_calcul() { Fermer(); }

bool TJournal_calcul::Creer(const std::string& nom) {
  Fermer();
  // Replaced, not truncated through a link that someone left in its place.
  kelm_plateforme::Supprimer_fichier(nom);
  int fd = kelm_plateforme::Ouvrir_descripteur(nom, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  fichier = ::fdopen(fd, "w");
  if (fichier == nullptr) {
    ::close(fd);
    return false;
  }
  nom_fichier = nom;
  return true;
}

void TJournal_calcul::Ecrire_ligne(const std::string& texte) {
  if (fichier == nullptr) return;
  std::fwrite(texte.data(), 1, texte.size(), fichier);
  std::fputc('\n', fichier);
}

void TJournal_calcul::Ecrire_titre_encadre(const std::string& titre) {
  std::string t = Couper(titre, 80);
  std::string cadre = std::string(t.size() + 2, '-');
  cadre.insert(cadre.begin(), '+');
  cadre.push_back('+');
  Ligne_vide();
  Ecrire_ligne(cadre);
  Ecrire_ligne("| " + t + " |");
  Ecrire_ligne(cadre);
  Ligne_vide();
}

void TJournal_calcul::Fermer() {
  if (fichier != nullptr) {
    std::fclose(fichier);
    fichier = nullptr;
  }
}
