// The pop-up menu of the result quantities of a plane model, by the menu
// state of its window.

#include "foundation/menus.h"
#include "foundation/textes.h"
#include "plane/engine/resultats_nodaux.h"
#include "plane/engine/structure_plane.h"
#include "shell/fenetre_principale.h"

#include <cmath>

std::unique_ptr<TMenu_popup> TStructure_plane::Menu_resultats(TFenetre_principale& fenetre) const {
  const std::int32_t etat = fenetre.Etat_menu();
  if (etat == 0) return nullptr;
  auto menu = std::make_unique<TMenu_popup>(&fenetre);
  const HMENU h = menu->handle;
  const bool plaque = Type_de_probleme == 4;
  const std::string a1(1, Nom_axe_1()), a2(1, Nom_axe_2());
  const std::string a3 = Probleme_axisymetrique(Type_de_probleme) ? "t" : "z";
  auto texte = [h](std::int32_t c, const std::string& t) { TMenu::Ajouter(h, c, Couper(t, 80)); };
  auto message = [&](std::int32_t c, std::int32_t n) { texte(c, Message_numero(n)); };
  auto separateur = [h] { TMenu::Ajouter_separateur(h); };
  auto deplacements = [&] {
    if (plaque) {
      texte(370, Message_formate(955, "z"));
      texte(372, Message_formate(1590, " x"));
      texte(373, Message_formate(1590, " y"));
    } else {
      texte(368, Message_formate(955, a1));
      texte(369, Message_formate(955, a2));
      message(371, 1647);
    }
  };
  switch (etat) {
    case 14:
      deplacements();
      separateur();
      if (plaque) {
        texte(362, "Sigma xx");
        texte(363, "Sigma yy");
        texte(364, "Sigma xy");
      } else {
        texte(362, "Sigma " + a1 + a1);
        texte(363, "Sigma " + a2 + a2);
        texte(364, "Sigma " + a1 + a2);
        if (Type_de_probleme != 1) texte(365, "Sigma " + a3 + a3);
      }
      separateur();
      message(366, 1632);
      message(367, 1633);
      texte(382, Message_numero(1646) + " SXX");
      texte(383, Message_numero(1646) + " SYY");
      if (plaque) {
        separateur();
        texte(375, "Mxx");
        texte(376, "Myy");
        texte(377, "Mxy");
      }
      break;
    case 15: deplacements(); break;
    case 4:
      message(378, 1404);
      message(379, 1394);
      texte(380, Message_formate(1406, a1));
      texte(381, Message_formate(1406, a2));
      break;
    case 6: {
      message(385, 561);
      message(386, 562);
      message(387, 563);
      separateur();
      message(390, 469);
      message(391, 1633);
      separateur();
      texte(388, "Sigma xy");
      texte(389, "Sigma xz");
      message(392, 1446);
      const TResultat_section_droite* R = Resultat_section.get();
      const double flexion = R ? std::fabs(R->N) + std::fabs(R->Mfy) + std::fabs(R->Mfz) : 0;
      const double cisaillement = R ? std::fabs(R->Ty) + std::fabs(R->Tz) + std::fabs(R->Mx) : 0;
      if (flexion < 1e-6) menu->Griser(390);
      if (cisaillement < 1e-6)
        for (std::int32_t c : {388, 389, 392}) menu->Griser(c);
      if (flexion < 1e-6 && cisaillement < 1e-6) menu->Griser(391);
      break;
    }
    default: break;
  }
  return menu;
}
