// The parts of the elasticity and plate windows that need no template.

#include "plane/app/fenetre_module.h"

#include "foundation/application.h"
#include "foundation/boite_de_dialogue.h"
#include "foundation/dialogues_parametres.h"
#include "foundation/ligne_fichier_texte.h"
#include "foundation/textes.h"
#include "foundation/utilitaires.h"
#include "numerics/fenetre_calcul.h"
#include "plane/app/commandes_elasticite.h"

#include <cctype>
#include <cstdio>

namespace module_plan {

// Callers test the pointer for null, run their driver only when Demarrer returns true, and end
// with Liberer in both cases, as the plate window's Calculer does.
TFenetre_calcul* Fenetre_de_calcul(TFenetre_principale& f) {
  auto* w = new TFenetre_calcul(&f, f.Nom_fichier);
  if (Application_courante == nullptr || Application_courante->Creer_fenetre(w) == nullptr) {
    f.Avertir(Message_numero(241));
    return nullptr;
  }
  return w;
}

double Ouvrir_modele(TFenetre_principale& f, TFichier_texte& fichier, const std::string& nom,
                     const std::string& extension, std::uint8_t& version) {
  // The header is checked against the upper-case form, ".pla" becoming ".PLA", while the message
  // below names the file with the extension as it was passed. The cast to unsigned char is needed
  // because toupper is undefined for negative char values.
  std::string majuscules = extension;
  for (char& c : majuscules) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  const double lue = f.Lire_entete_fichier(fichier, nom, majuscules, version);
  // With an empty name a failure returns 0 without a box.
  if (lue == 0 && !nom.empty()) f.Avertir(Message_lecture_impossible(nom + extension, fichier));
  return lue;
}

void Creer_palettes(std::initializer_list<TWindowsObject*> palettes) {
  // The window's children are made with it: a palette made a second time
  // would show a new empty window, its buttons left on the first.
  for (TWindowsObject* p : palettes)
    if (p != nullptr && (p->handle == nullptr || !IsWindow(p->handle))) p->Creer_fenetre();
}

void Detruire_palettes(std::initializer_list<TWindowsObject*> palettes) {
  // IsWindow is asked as well as the handle, since a handle may outlive its window; null entries
  // and palettes already destroyed are passed over.
  for (TWindowsObject* p : palettes)
    if (p != nullptr && p->handle != nullptr && IsWindow(p->handle)) p->Detruire_fenetre();
}

void Fermer_fenetres(std::initializer_list<std::uint8_t> genres) {
  if (Application_courante == nullptr) return;
  // The lookup is made once for each kind in the list, so a call closes at most one window per
  // kind.
  for (std::uint8_t g : genres)
    if (TWindowsObject* f = Application_courante->Fenetre_de_type(g)) f->Fermer();
}

std::int32_t Message_bulle(std::int32_t identifiant) {
  switch (identifiant) {
    case cmd_enregistrer: return 413;
    case cmd_ouvrir: return 410;
    case cmd_rapport: return 414;
    case cmd_imprimer: return 416;
    case cmd_calculer: return 449;
    case cmd_analyse_modale: return 450;
    case cmd_charges: return 374;
    case cmd_epaisseurs: return 357;
    // Both windows' vertical bars show the masses button.
    case cmd_masses: return 799;
    case cmd_materiaux: return 342;
    default: return 0;
  }
}

void Limites(TFenetre_principale& f) {
  auto* boite = new TBoite_de_dialogue_information(Message_numero(456));
  // Each pair is a limit and the number of the message that describes it; the loop takes its
  // length from the table.
  const std::int32_t limites[][2] = {{7000, 792}, {20, 632}, {20, 646}, {2000, 905}, {20, 904}, {20, 906}, {50, 836}};
  std::int32_t ligne = 0;
  for (const auto& l : limites) {
    char nombre[16];
    // Width 4 lines the figures up on the right: 20 is written with two leading spaces to stand
    // under 7000.
    std::snprintf(nombre, sizeof nombre, "%4d", l[0]);
    // Only this call advances the row, so a figure and its text share one; the first pair goes on
    // row 1.
    boite->Ajouter_texte(++ligne, 1, nombre, 2);
    boite->Ajouter_texte(ligne, 10, Couper(Message_numero(l[1]), 50));
  }
  auto* dialogue = new TDialogue_information(&f, boite);
  dialogue->Executer();
  dialogue->Liberer();
}

}  // namespace module_plan
