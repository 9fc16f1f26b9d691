// The pop-up menu of the result quantities of a plane model, by the menu
// state of its window.

#include "foundation/menus.h"
#include "foundation/textes.h"
#include "plane/engine/grandeurs_plan.h"
#include "plane/engine/resultats_nodaux.h"
#include "plane/engine/structure_plane.h"
#include "shell/fenetre_principale.h"

#include <cmath>

// Builds the pop-up of result quantities that suits the window's menu state and hands its
// ownership to the caller. State 14 offers displacements and stresses, 15 displacements alone, 4
// temperature and fluxes, and 6 the quantities of a cross-section. State 0 gives a null pointer,
// which the caller must expect, and a state without a case gives an empty menu. Small lambdas add
// the entries, so that labels and command numbers stay side by side.
std::unique_ptr<TMenu_popup> TStructure_plane::Menu_resultats(TFenetre_principale& fenetre) const {
  const std::int32_t etat = fenetre.Etat_menu();
  if (etat == 0) return nullptr;
  auto menu = std::make_unique<TMenu_popup>(&fenetre);
  const HMENU h = menu->handle;
  const bool plaque = Type_de_probleme == 4;
  const std::string a1(1, Nom_axe_1()), a2(1, Nom_axe_2());
  // The third direction is labelled t in axisymmetric problems and z in the others; only the
  // sigma_3 entry uses it.
  const std::string a3 = Probleme_axisymetrique(Type_de_probleme) ? "t" : "z";
  auto texte = [h](std::int32_t c, const std::string& t) { TMenu::Ajouter(h, c, Couper(t, 80)); };
  auto message = [&](std::int32_t c, std::int32_t n) { texte(c, Message_numero(n)); };
  auto separateur = [h] { TMenu::Ajouter_separateur(h); };
  // Shared by states 14 and 15. A plate shows its deflection and two rotations in place of the two
  // in-plane displacements and their total.
  auto deplacements = [&] {
    if (plaque) {
      texte(cmd_grandeur_deplacement_3, Message_formate(955, "z"));
      texte(cmd_grandeur_rotation_x, Message_formate(1590, " x"));
      texte(cmd_grandeur_rotation_y, Message_formate(1590, " y"));
    } else {
      texte(cmd_grandeur_deplacement_1, Message_formate(955, a1));
      texte(cmd_grandeur_deplacement_2, Message_formate(955, a2));
      message(cmd_grandeur_deplacement_total, 1647);
    }
  };
  switch (etat) {
    case 14:
      deplacements();
      separateur();
      if (plaque) {
        texte(cmd_grandeur_sigma_xx, "Sigma xx");
        texte(cmd_grandeur_sigma_yy, "Sigma yy");
        texte(cmd_grandeur_sigma_xy, "Sigma xy");
      } else {
        texte(cmd_grandeur_sigma_xx, "Sigma " + a1 + a1);
        texte(cmd_grandeur_sigma_yy, "Sigma " + a2 + a2);
        texte(cmd_grandeur_sigma_xy, "Sigma " + a1 + a2);
        // With axes x and y the entries read Sigma xx, yy and xy, then zz unless the problem is of
        // type 1, which gets no third normal stress.
        if (Type_de_probleme != 1) texte(cmd_grandeur_sigma_3, "Sigma " + a3 + a3);
      }
      separateur();
      message(cmd_grandeur_tresca, 1632);
      message(cmd_grandeur_von_mises, 1633);
      texte(cmd_grandeur_principale_1, Message_numero(1646) + " SXX");
      texte(cmd_grandeur_principale_2, Message_numero(1646) + " SYY");
      if (plaque) {
        separateur();
        texte(cmd_grandeur_moment_xx, "Mxx");
        texte(cmd_grandeur_moment_yy, "Myy");
        texte(cmd_grandeur_moment_xy, "Mxy");
      }
      break;
    case 15: deplacements(); break;
    case 4:
      message(cmd_grandeur_temperature, 1404);
      message(cmd_grandeur_flux, 1394);
      texte(cmd_grandeur_flux_1, Message_formate(1406, a1));
      texte(cmd_grandeur_flux_2, Message_formate(1406, a2));
      break;
    case 6: {
      message(cmd_grandeur_gauchissement, 561);
      message(cmd_grandeur_cisaillement_1, 562);
      message(cmd_grandeur_cisaillement_2, 563);
      separateur();
      message(cmd_grandeur_contrainte_normale, 469);
      message(cmd_grandeur_von_mises_section, 1633);
      separateur();
      texte(cmd_grandeur_section_tau_xy, "Sigma xy");
      texte(cmd_grandeur_section_tau_xz, "Sigma xz");
      message(cmd_grandeur_cisaillement, 1446);
      const TResultat_section_droite* R = Resultat_section.get();
      // Magnitudes are added so that opposite signs cannot cancel: N = 100 with Mfy = -100 gives
      // 200, not 0. The sum mixes forces and moments, so it serves only as a test for zero.
      // Without a section result both sums are 0.
      const double flexion = R ? std::fabs(R->N) + std::fabs(R->Mfy) + std::fabs(R->Mfz) : 0;
      const double cisaillement = R ? std::fabs(R->Ty) + std::fabs(R->Tz) + std::fabs(R->Mx) : 0;
      if (flexion < 1e-6) menu->Griser(cmd_grandeur_contrainte_normale);
      if (cisaillement < 1e-6)
        for (std::int32_t c : {cmd_grandeur_section_tau_xy, cmd_grandeur_section_tau_xz, cmd_grandeur_cisaillement})
          menu->Griser(c);
      // Von Mises needs either group of forces, so it is greyed only when both are absent. Warping
      // and the two shear entries at the top are not tied to these forces and stay enabled.
      if (flexion < 1e-6 && cisaillement < 1e-6) menu->Griser(cmd_grandeur_von_mises_section);
      break;
    }
    default: break;
  }
  return menu;
}
