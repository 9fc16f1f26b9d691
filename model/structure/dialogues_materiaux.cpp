// The material dialogs: one form per family of problem kinds, each showing
// the properties that family uses.

#include "foundation/dialogue_standard.h"
#include "foundation/textes.h"
#include "foundation/unites.h"
#include "model/structure/materiaux.h"

#include <vector>

namespace {

// Describes the entry fields of a material and applies them to it. Champs picks the fields for a
// problem kind, and Modifier shows each value multiplied by its factor and divides by the same
// factor when reading it back. The order of the returned fields is also their order in the form,
// so both loops of Modifier must run over the same vector.
struct Champ_materiau {
  int propriete;  // from 0
  std::int32_t libelle;
  std::string unite;
  std::int32_t largeur;
  std::int32_t decimales;
  double minimum;
  double maximum;
  double facteur;  // from the value held to the value shown
};

std::vector<Champ_materiau> Champs(std::int32_t type, const TMateriau& m) {
  const std::int32_t decimales_module = m.propriete[0] >= 100 ? 0 : 2;
  // Moduli are held in Pa and shown in MPa: 2.1e11 appears as 210000. The bounds apply to the
  // shown value.
  const Champ_materiau module{0, 634, " [ MPa ]", 8, decimales_module, 1e-10, 1e8, 1e-6};
  const Champ_materiau poisson{1, 635, "", 8, 6, 0.01, 0.49, 1};
  const Champ_materiau masse{2, 636, " [ kg/m3 ]", 5, 0, 0.01, 100000, 1};
  const Champ_materiau dilatation{3, 637, " [ 1/K ]", 9, -1, 1e-10, 2, 1};
  const Champ_materiau limite{4, 638, " [ MPa ]", 5, 0, 1e-10, 2000, 1e-6};
  const Champ_materiau conductivite{5, 639, " [ W/(m.K) ]", 10, 4, 1e-10, 200000, 1};
  const Champ_materiau capacite{6, 640, " [ J/(kg.K) ]", 8, 2, 0.1, 10000, 1};
  switch (type) {
    case 4: return {module, poisson, masse, limite};
    case 5:
    case 6: return {masse, conductivite, capacite};
    case 7:
    case 8:
    case 9: {
      const std::string temperature = Unites ? Unites->Nom_temperature() : std::string("K");
      // These kinds use their own widths and bounds, for instance a modulus of at least 1 MPa, and
      // the expansion unit follows the temperature unit in use, or K when Unites is null.
      return {{0, 634, " [MPa]", 7, 0, 1, 800000, 1e-6},
              {1, 635, "", 6, 4, 0.01, 0.49, 1},
              {2, 636, " [kg/m3]", 5, 0, 1, 20000, 1},
              {3, 637, " [1/" + temperature + "]", 9, -1, 1e-10, 1, 1}};
    }
    default: return {module, poisson, masse, dilatation, limite, conductivite, capacite};
  }
}

}  // namespace

bool TMateriaux::Modifier(TWindowsObject* parent, std::int32_t type_probleme, std::int32_t i) {
  TMateriau* m = Materiau(i);
  if (!m) return false;
  const std::vector<Champ_materiau> champs = Champs(type_probleme, *m);
  TDialogue_standard formulaire(parent, Message_numero(631));
  formulaire.Ajouter_chaine(Message_numero(633), m->nom, 15);
  for (const Champ_materiau& c : champs) {
    formulaire.Ajouter_reel(Message_numero(c.libelle) + c.unite, m->propriete[c.propriete] * c.facteur, c.largeur,
                            c.decimales, c.minimum, c.maximum);
  }
  // Nothing has been written to the material yet, so a cancelled form leaves it unchanged.
  if (!formulaire.Executer()) return false;
  m->nom = Couper(formulaire.Lire_chaine(1), 20);
  for (std::size_t k = 0; k < champs.size(); ++k) {
    const Champ_materiau& c = champs[k];
    // Field 1 is the name, so property k = 0 is read from field 2. Properties that this problem
    // kind does not show keep their values.
    m->propriete[c.propriete] = formulaire.Lire_reel(static_cast<std::int32_t>(k) + 2) / c.facteur;
  }
  return true;
}
