// Frame drawing settings: the "ossatures" section of the data ini file and
// the two pages of their form.

#include "model/ossature/parametres_dessin.h"

#include "foundation/dialogue_standard.h"
#include "foundation/installation.h"
#include "foundation/textes.h"
#include "foundation/unites.h"

#include <cmath>

namespace {

// Loads the drawing settings from the ini file, lets the user change them on one of two form
// pages, and writes them back. Constructing the object already reads the file, and Modifier saves
// as soon as the form is accepted, so settings persist without a separate call. Limits appear both
// in Lire and in the form and have to be kept in step. The force, length and angle units are
// written here too, but Lire does not read them.
constexpr const char* section = "ossatures";

}  // namespace

TParametres_dessin::TParametres_dessin() { Lire(); }

void TParametres_dessin::Lire() {
  const TFichier_ini ini(Fichier_ini_donnees());
  // Only the first two letters count: "epais" gives 4, while "fin" or another word gives 1. Ecrire
  // writes one of these two words, so the choice survives a round trip.
  Trait_poutre = Commence_par(ini.Lire_texte(section, "trait_poutre", "epais"), "ep") ? 4 : 1;
  Npoints_effort = ini.Lire_entier(section, "npoints_effort", 100, 50, 1000);
  Npoints_deformee = ini.Lire_entier(section, "npoints_deformee", 100, 50, 400);
  // The filter is not stored in the file; each reading drops it, which makes all beams pickable
  // again.
  Filtre_section = 0;
  Echelle_deformee_angulaire = ini.Lire_entier(section, "echelle_deformee_angulaire", 30, 15, 60);
  Echelle_logo = ini.Lire_entier(section, "echelle_logo", 10, 3, 20);
  Echelle_force = ini.Lire_entier(section, "echelle_force", 15, 6, 20);
  Echelle_effort = ini.Lire_entier(section, "echelle_effort", 30, 15, 50);
  Echelle_deformee = ini.Lire_entier(section, "echelle_deformee", 15, 15, 50);
  Sections_visibles = ini.Lire_booleen(section, "sections_visibles", true);
}

bool TParametres_dessin::Modifier(TWindowsObject* parent, std::int32_t page) {
  TDialogue_standard formulaire(parent, Message_numero(75));
  const std::string logos_visibles = Message_numero(8924);
  if (page == 2) {
    formulaire.Ajouter_case(Message_numero(992), Trait_poutre == 4);
    formulaire.Ajouter_reel(Message_numero(8925) + " [ 4..20 ] mm", Echelle_logo, 3, 0, 3, 20);
    formulaire.Ajouter_reel(Message_numero(8926) + " [ 6..20 ] mm", Echelle_force, 3, 0, 6, 20);
    formulaire.Ajouter_case(logos_visibles, Sections_visibles);
    // Cancelling returns before a member is touched or the file written.
    if (!formulaire.Executer()) return false;
    // Fields are read back by their position in the form, counted from 1 and with check boxes
    // included. Adding or moving a field above means renumbering these calls.
    Trait_poutre = formulaire.Lire_case(1) ? 4 : 1;
    Echelle_logo = formulaire.Lire_reel(2);
    Echelle_force = formulaire.Lire_reel(3);
    Sections_visibles = formulaire.Lire_case(4);
  } else {
    formulaire.fonte_fixe = true;
    // The font is fixed: each scale line sits under the dash of its count line.
    const std::string deformee = Message_numero(464), efforts = Message_numero(8927), echelle = Message_numero(8928),
                      points = Message_numero(345);
    // The padding is one longer than the word: a 4-letter word puts its " - " dash in column 6,
    // and 5 blanks followed by "- " put the second dash there too.
    const auto sous = [](const std::string& mot) { return std::string(mot.size() + 1, ' '); };
    formulaire.Ajouter_entier(deformee + " - [50..400] " + points, Npoints_deformee, 5, 50, 400);
    formulaire.Ajouter_reel(sous(deformee) + "- " + echelle + " [15..50] mm", Echelle_deformee, 5, 0, 15, 50);
    formulaire.Ajouter_entier(efforts + " - [50..1000] " + points, Npoints_effort, 5, 50, 1000);
    formulaire.Ajouter_reel(sous(efforts) + "- " + echelle + " [15..50] mm", Echelle_effort, 5, 0, 15, 50);
    formulaire.Ajouter_entier(Message_numero(8929) + " - " + echelle + Cp1252(" [15..60] °"),
                              Echelle_deformee_angulaire, 5, 15, 60);
    formulaire.Ajouter_case(logos_visibles, Sections_visibles);
    if (!formulaire.Executer()) return false;
    // Same rule as on the other page: the numbers follow the order in which the six fields were
    // added.
    Npoints_deformee = formulaire.Lire_entier(1);
    Echelle_deformee = formulaire.Lire_reel(2);
    Npoints_effort = formulaire.Lire_entier(3);
    Echelle_effort = formulaire.Lire_reel(4);
    Echelle_deformee_angulaire = formulaire.Lire_entier(5);
    Sections_visibles = formulaire.Lire_case(6);
  }
  Ecrire();
  return true;
}

void TParametres_dessin::Ecrire() const {
  TFichier_ini ini(Fichier_ini_donnees());
  // Scales are decimal in memory but whole in the file: 12.6 mm is used as it is until the next
  // reading, which gives 13. By default nearbyint takes a half to the even side, so 12.5 is stored
  // as 12.
  auto arrondi = [](double x) { return static_cast<std::int32_t>(std::nearbyint(x)); };
  // The model can work without a units object; newtons, metres and radians are then written.
  ini.Ecrire_texte(section, "force", Unites ? Unites->Nom_force() : std::string("N"));
  ini.Ecrire_texte(section, "longueur", Unites ? Unites->Nom_longueur() : std::string("m"));
  const bool radians = !Unites || Unites->code_angle == 1;
  ini.Ecrire_texte(section, "angle", radians ? "radian" : Cp1252("degré"));
  // Any value other than 1 is saved as thick, matching Lire, which yields only 4 or 1.
  ini.Ecrire_texte(section, "trait_poutre", Trait_poutre != 1 ? "epais" : "fin");
  ini.Ecrire_entier(section, "echelle_logo", arrondi(Echelle_logo));
  ini.Ecrire_entier(section, "echelle_force", arrondi(Echelle_force));
  ini.Ecrire_entier(section, "npoints_deformee", Npoints_deformee);
  ini.Ecrire_entier(section, "echelle_deformee", arrondi(Echelle_deformee));
  ini.Ecrire_entier(section, "npoints_effort", Npoints_effort);
  ini.Ecrire_entier(section, "echelle_effort", arrondi(Echelle_effort));
  ini.Ecrire_entier(section, "echelle_deformee_angulaire", Echelle_deformee_angulaire);
  ini.Ecrire_booleen(section, "sections_visibles", Sections_visibles);
}
