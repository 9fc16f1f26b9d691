// The report writer.

#include "foundation/editions.h"

#include "foundation/installation.h"
#include "foundation/textes.h"
#include "foundation/unites.h"
#include "foundation/utilitaires.h"

namespace {

// A unit whose factor is 0 gives 0 rather than a division fault.
double Inverse(double facteur) { return facteur == 0 ? 0 : 1 / facteur; }

}  // namespace

TEditions::TEditions() {
  // Without global units the factors stay 1 and the names empty, so values are written
  // unconverted.
  if (!Unites) return;
  // The unit objects hold the opposite conversion, hence the inverse: a length factor of 1000 is
  // kept as 0.001, and a value of 5000 is then written as 5.
  facteur_longueur = Inverse(Unites->Facteur_longueur());
  facteur_surface = Inverse(Unites->Facteur_surface());
  facteur_volume = Inverse(Unites->Facteur_volume());
  facteur_angle = Inverse(Unites->Facteur_angle());
  facteur_force = Inverse(Unites->Facteur_force());
  facteur_moment = Inverse(Unites->Facteur_moment());
  facteur_force_lineique = Inverse(Unites->Facteur_force_lineique());
  facteur_force_bis = Inverse(Unites->Facteur_force_bis());
  facteur_poids_volumique = Inverse(Unites->Facteur_poids_volumique());
  facteur_contrainte = Inverse(Unites->Facteur_contrainte());

  nom_longueur = Couper(Unites->Nom_longueur(), 15);
  nom_surface = Couper(Unites->Nom_surface(), 15);
  nom_volume = Couper(Unites->Nom_volume(), 15);
  nom_angle = Couper(Unites->Nom_angle(), 15);
  nom_angle_long = Couper(Unites->Nom_angle_long(), 15);
  nom_force = Couper(Unites->Nom_force(), 15);
  nom_moment = Couper(Unites->Nom_moment(), 15);
  nom_force_lineique = Couper(Unites->Nom_force_lineique(), 15);
  nom_poids_volumique = Couper(Unites->Nom_pression_volumique(), 15);
  nom_force_bis = Couper(Unites->Nom_force_bis(), 15);
  nom_contrainte = Couper(Unites->Nom_contrainte(), 15);
}

TEditions::~TEditions() {
  if (bibliotheque) FreeLibrary(bibliotheque);
  bibliotheque = nullptr;
  // Only a successful Ouvrir sets ouvert, so a report that failed to start is never handed to the
  // editor.
  if (!ouvert) return;
  ouvert = false;
  // A report that could not be written whole is not shown as if it were.
  if (fichier.Fermer()) Editer_fichier(nom_fichier);
}

std::string TEditions::Chemin_bibliotheque() const {
  const std::string dossier = Installation ? Installation->dossier_programme : std::string();
  // The default langue of 33 takes the messkelm branch, and the major version in the name ties the
  // library to this program version.
  return dossier + (langue >= 1 ? "messkelm" : "messang") + Version_majeure() + ".dll";
}

bool TEditions::Ouvrir() {
  nom_fichier = Fichier_temp_txt();
  Effacer_fichier(nom_fichier);
  if (!fichier.Creer_temporaire(nom_fichier)) {
    SetLastError(0);
    return false;
  }
  fichier.Ecrire_en_utf8();
  const std::string chemin = Chemin_bibliotheque();
  bibliotheque = LoadLibraryA(chemin.c_str());
  // The file already exists at this point; it is closed here and ouvert stays false, which keeps
  // the destructor from showing an empty report.
  if (!bibliotheque) {
    Message_erreur(Message_formate(239, chemin));
    fichier.Fermer();
    return false;
  }
  ouvert = true;
  return true;
}

std::string TEditions::Message(std::int32_t n) const {
  if (!bibliotheque || n < 0) return std::string();
  char tampon[81] = {};
  // LoadStringA counts the final zero in the buffer size, so 81 bytes hold at most 80 characters.
  // It returns 0 for an unknown number, which becomes an empty text.
  const int longueur = LoadStringA(bibliotheque, static_cast<UINT>(n), tampon, sizeof tampon);
  return longueur > 0 ? Couper(std::string(tampon, static_cast<std::size_t>(longueur)), 80) : std::string();
}

std::string TEditions::Date_du_jour() const {
  std::int32_t jour = 0, mois = 0, annee = 0;
  ::Date_du_jour(jour, mois, annee);
  // Month names are messages 6 to 17 of the report's library: month 3 reads message 8. Without a
  // library the month is blank while day and year remain.
  return Couper(std::to_string(jour) + " " + Message(5 + mois) + " " + std::to_string(annee), 30);
}

void TEditions::Ecrire_titre(std::string_view titre) { Ecrire_titre_encadre(fichier, titre); }
