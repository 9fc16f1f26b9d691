// Beam orientation in the frame main window: the local y axis of picked
// beams turned by an angle, pointed at a node or a point, or, on plane
// frames and grids, flipped.
//
// The beam keeps its orientation as the reference of its local z axis (its
// local y is that reference crossed with the beam's direction), so a wanted
// y direction v is stored as x × v.

#include "frame/app/fenetre_ossature.h"

#include "foundation/boite_de_dialogue.h"
#include "foundation/controles.h"
#include "foundation/dialogue_indirect.h"
#include "foundation/dialogue_standard.h"
#include "foundation/geometrie_plane.h"
#include "foundation/programme.h"
#include "foundation/textes.h"
#include "foundation/unites.h"
#include "frame/app/dessin_ossature.h"
#include "model/ossature/noeuds_ossature.h"
#include "model/ossature/ossature.h"
#include "model/ossature/poutres.h"
#include "model/structure/vecteurs_3d.h"

#include <cmath>
#include <numbers>

namespace {

constexpr std::int32_t premier_choix = 102;
constexpr std::int32_t nombre_choix = 7;
constexpr std::int32_t angle_donne = 106;
constexpr std::int32_t vers_noeud = 107;
constexpr std::int32_t vers_point = 108;

class TDialogue_orientation_poutres : public TDialogue_indirect {
 public:
  std::int32_t choix = 0;

  explicit TDialogue_orientation_poutres(TWindowsObject* parent_) : TDialogue_indirect(parent_, Boite()) {
    for (std::int32_t k = 0; k < nombre_choix; ++k) radios[k] = new TRadioButton(this, premier_choix + k);
  }

  bool Apres_creation() override {
    const bool ok = TDialogue_indirect::Apres_creation();
    radios[0]->Cocher();
    return ok;
  }

  void Valider() override {
    for (std::int32_t k = 0; k < nombre_choix; ++k)
      if (radios[k]->Etat() == 1) choix = premier_choix + k;
    TDialogue_indirect::Valider();
  }

 private:
  TRadioButton* radios[nombre_choix] = {};

  static TBoite_de_dialogue* Boite() {
    auto* b = new TBoite_de_dialogue(Message_numero(989), 20, 20, 200, 40);
    TElement_dialogue e;
    for (std::int32_t k = 0; k < nombre_choix; ++k) {
      static const char* const angles[] = {"0", "90", "45", "180"};
      const std::string texte = k < 4 ? Message_formate(994, angles[k]) : Message_numero(995 + k - 4);
      b->Element_radio(e, Couper(texte, 80));
      if (k == 0) e.style |= WS_GROUP;
      e.x = 10;
      e.y = static_cast<std::int16_t>(8 + 14 * k);
      e.largeur = 180;
      e.hauteur = 12;
      e.identificateur = static_cast<std::uint16_t>(premier_choix + k);
      b->Ajouter(e);
    }
    b->Ajuster();
    b->Ajouter_OK_Annuler(50);
    return b;
  }
};

// The reference that gives the beam the local y axis v (v not along it).
bool Orienter_y(TPoutre& p, const double (&v)[3]) {
  double x[3], z[3];
  p.Cosinus_directeurs(x[0], x[1], x[2]);
  Produit_vectoriel(x, v, z);
  if (std::sqrt(z[0] * z[0] + z[1] * z[1] + z[2] * z[2]) <= 1e-8) return false;
  Normer_3d(z);
  for (int i = 0; i < 3; ++i) p.Axe_local[i] = z[i];
  return true;
}

bool Orienter_vers_point(TPoutre& p, const double (&point)[3]) {
  double o[3];
  p.Origine(o[0], o[1], o[2]);
  const double d[3] = {point[0] - o[0], point[1] - o[1], point[2] - o[2]};
  return Orienter_y(p, d);
}

}  // namespace

void TFenetre_ossature::Orienter_poutres() {
  if (Ossature->Poutres->nombre == 0) return;
  Choisir_mode(60);
  Redessiner_tout();
  const bool retourner = Ossature->Type_de_probleme != TOssature::portique_spatial;
  std::int32_t choix = 0;
  double angle = 0;
  if (!retourner) {
    auto* d = new TDialogue_orientation_poutres(this);
    const bool ok = d->Executer() == IDOK;
    choix = d->choix;
    d->Liberer();
    if (!ok || choix == 0) return;
    if (choix == angle_donne) {
      TDialogue_standard a(this, Message_numero(80));
      if (!a.Demander_reel(Message_numero(1936), 0, -360, 360)) return;
      angle = Radians(a.Reel());
    } else if (choix < angle_donne) {
      static constexpr double angles[] = {0, std::numbers::pi / 2, std::numbers::pi / 4, std::numbers::pi};
      angle = angles[choix - premier_choix];
    }
  }
  TFenetre_dessin& dessin = *Dessin;
  for (;;) {
    Invite = Message_numero(711);
    const std::int32_t b = Ossature->Poutres->Designer_poutre(*this);
    if (b == 0) return;
    TPoutre& p = *Ossature->Poutres->Poutre(b);
    if (choix == vers_noeud || choix == vers_point) p.Dessiner_repere_local(dessin, nullptr, 121);
    TPoutre nouvelle(p);
    if (retourner) {
      // Turned end over end: y and z both change sign. On a plane frame the
      // reference is (0, 0, ±1), on a grid it lies in the plane.
      for (double& a : nouvelle.Axe_local) a = -a;
    } else if (choix == vers_noeud) {
      Invite = Message_numero(742);
      const std::int32_t n = Ossature->Noeuds->Designer_noeud(*this);
      if (n == 0) return;
      const TNoeud_ossature& q = *Ossature->Noeuds->Noeud(n);
      if (!Orienter_vers_point(nouvelle, {q.x, q.y, q.z})) return;
    } else if (choix == vers_point) {
      const double f = Unites ? Unites->Facteur_longueur() : 1.0;
      const std::string unite = Unites ? " (" + Unites->Nom_longueur() + ")" : std::string();
      TDialogue_standard d(this, Message_numero(1868));
      for (const char* axe : {"x", "y", "z"}) d.Ajouter_reel(axe + unite, 0, 14, 3, -1e30, 1e30);
      if (!d.Executer()) return;
      if (!Orienter_vers_point(nouvelle, {d.Lire_reel(1) * f, d.Lire_reel(2) * f, d.Lire_reel(3) * f})) return;
    } else {
      // The section's own turn comes on top of the chosen one.
      nouvelle.Axe_local_defaut();
      double R[9];
      nouvelle.Repere_local(R, angle - p.Angle_section());
      const double y[3] = {R[3], R[4], R[5]};
      Orienter_y(nouvelle, y);
    }
    dessin.Noir_et_blanc();
    p.Dessiner_repere_local(dessin, nullptr, 121);
    p.Dessiner_section(dessin, nullptr, 131);
    dessin.Couleur();
    for (int i = 0; i < 3; ++i) p.Axe_local[i] = nouvelle.Axe_local[i];
    p.Dessiner_repere_local(dessin, nullptr, 121);
    p.Dessiner_section(dessin, nullptr, 131);
    Document_modifie();
  }
}
