// Beams of the frame model: local axes, the list with its duplicate rule,
// element counts, splitting, the "$poutres" block and the scratch copy.

#include "model/ossature/poutres.h"

#include "foundation/geometrie_plane.h"
#include "foundation/installation.h"
#include "foundation/ligne_fichier_texte.h"
#include "foundation/textes.h"
#include "model/structure/enregistrements_temporaires.h"
#include "model/ossature/noeuds_ossature.h"
#include "model/ossature/ossature.h"
#include "model/ossature/sections_poutres.h"
#include "model/structure/vecteurs_3d.h"
#include "shell/fenetre_dessin.h"

#include <cmath>
#include <numbers>

namespace {

// Keeps the beams of the frame, computes their geometry and local axes, and cuts, saves and
// reloads them. A beam stores only node numbers; coordinates, direction and length are looked up
// in Ossature_courante at each call, so they follow the current node list. The list has two ways
// in: Ajouter refuses a second beam between the same nodes, while Ajouter_direct takes the beam as
// given and serves the file and scratch readers. Nodes must be read before beams, because beam
// lines are checked against them.
const TNoeud_ossature* Noeud_courant(std::int32_t i) {
  return Ossature_courante ? Ossature_courante->Noeuds->Noeud(i) : nullptr;
}

// Read whenever a beam list is constructed, so a changed setting affects only lists made
// afterwards.
std::int32_t Maximum_poutres() {
  const TFichier_ini ini(Fichier_ini_donnees());
  return ini.Lire_entier("ossatures", "max_poutres", 3000, 3000, 7000);
}

}  // namespace

// ---------------------------------------------------------------- beam

TPoutre::TPoutre(std::int32_t premier, std::int32_t second) : Noeud_1(premier), Noeud_2(second) {
  // The section drawn with at the moment is taken over, while the axis is computed from the two
  // node numbers, which the initialiser list has already set. Code that builds a beam from stored
  // data overwrites both.
  if (Ossature_courante) Section = static_cast<std::uint8_t>(Ossature_courante->Section_courante);
  Axe_local_defaut();
}

// The caller owns the copy until it hands it to a list. The copy is visible even when the beam it
// came from is hidden.
TPoutre* TPoutre::Copie() const {
  auto* p = new TPoutre(*this);
  p->visible = true;
  return p;
}

// Outside plane frames the default axis is horizontal and square to the beam: direction (0.6, 0.8,
// 0) gives (0.8, -0.6, 0).
void TPoutre::Axe_local_defaut() {
  if (!Ossature_courante || Ossature_courante->Type_de_probleme == TOssature::portique_plan) {
    Axe_local[0] = 0;
    Axe_local[1] = 0;
    Axe_local[2] = 1;
    return;
  }
  double cx, cy, cz;
  Cosinus_directeurs(cx, cy, cz);
  const double h = std::sqrt(cx * cx + cy * cy);
  // A vertical beam has no horizontal part to divide by, so a fixed axis along -y is taken.
  if (h <= 1e-7) {
    Axe_local[0] = 0;
    Axe_local[1] = -1;
  } else {
    Axe_local[0] = cy / h;
    Axe_local[1] = -cx / h;
  }
  Axe_local[2] = 0;
}

void TPoutre::Normer_axe_local() {
  // A plane frame's local z is the plane's normal, either way up, whatever
  // the beam: a node read off the plane must not turn it across the beam,
  // or the file comes back changed.
  if (!Ossature_courante || Ossature_courante->Type_de_probleme == TOssature::portique_plan) {
    // Only the sign of the z component is kept: (0.3, 0, -0.8) becomes (0, 0, -1).
    const double sens = Axe_local[2] < 0 ? -1 : 1;
    Axe_local_defaut();
    Axe_local[2] = sens;
    return;
  }
  double x[3];
  Cosinus_directeurs(x[0], x[1], x[2]);
  double w[3], z[3];
  // The two products remove the part of the axis lying along the beam: for a beam along x, the
  // axis (1, 0, 1) gives (0, 0, 1). If the axis is parallel to the beam nothing is left to
  // normalise, and the default is used.
  Produit_vectoriel(Axe_local, x, w);
  if (!Normer_3d(w)) {
    Axe_local_defaut();
    return;
  }
  Produit_vectoriel(x, w, z);
  Normer_3d(z);
  // An axis already unit and square to the beam but for round-off (or the
  // default of a beam within 1e-7 of vertical) is kept as it is: turned
  // again, it would come back from every save a few digits changed. The
  // local frame is made square to the beam where it is used.
  bool garde = true;
  for (int i = 0; i < 3; ++i) garde = garde && std::fabs(z[i] - Axe_local[i]) <= 2e-7;
  if (garde) return;
  for (int i = 0; i < 3; ++i) Axe_local[i] = z[i];
}

// The point stays at (0, 0, 0) when the node or the current model does not exist; callers get no
// other sign of it.
void TPoutre::Origine(double& x, double& y, double& z) const {
  x = y = z = 0;
  if (const TNoeud_ossature* n = Noeud_courant(Noeud_1)) n->Coordonnees(x, y, z);
}

void TPoutre::Extremite(double& x, double& y, double& z) const {
  x = y = z = 0;
  if (const TNoeud_ossature* n = Noeud_courant(Noeud_2)) n->Coordonnees(x, y, z);
}

void TPoutre::Extremites(double (&p1)[3], double (&p2)[3]) const {
  Origine(p1[0], p1[1], p1[2]);
  Extremite(p2[0], p2[1], p2[2]);
}

double TPoutre::Longueur() const {
  double p1[3], p2[3];
  Extremites(p1, p2);
  return Distance_3d(p1[0], p1[1], p1[2], p2[0], p2[1], p2[2]);
}

void TPoutre::Cosinus_directeurs(double& cx, double& cy, double& cz) const {
  cx = cy = cz = 0;
  if (Ossature_courante) Ossature_courante->Noeuds->Cosinus_directeurs(Noeud_1, Noeud_2, cx, cy, cz);
}

// s is a length measured from the first node, not a fraction, and is not limited to the beam.
void TPoutre::Point_a_abscisse(double s, double& x, double& y, double& z) const {
  double cx, cy, cz;
  Cosinus_directeurs(cx, cy, cz);
  Origine(x, y, z);
  x += s * cx;
  y += s * cy;
  z += s * cz;
}

void TPoutre::Milieu(double& x, double& y, double& z) const { Point_a_abscisse(Longueur() / 2, x, y, z); }

// The rows of R are the local x, y and z axes, so R times a global vector gives its local
// components. z is computed again from x and y, which makes the frame square even if Axe_local is
// slightly off.
void TPoutre::Repere_local(double (&R)[9], double angle) const {
  double x[3], y[3], z[3];
  Cosinus_directeurs(x[0], x[1], x[2]);
  Produit_vectoriel(Axe_local, x, y);
  Produit_vectoriel(x, y, z);
  Normer_3d(y);
  Normer_3d(z);
  // The section's own angle is always added to the one asked for. A quarter turn puts the old z in
  // the y row and the reversed old y in the z row.
  const double t = Angle_section() + angle;
  for (int i = 0; i < 3; ++i) {
    R[i] = x[i];
    if (std::fabs(t) <= 1e-6) {
      R[3 + i] = y[i];
      R[6 + i] = z[i];
    } else {
      R[3 + i] = std::cos(t) * y[i] + std::sin(t) * z[i];
      R[6 + i] = -std::sin(t) * y[i] + std::cos(t) * z[i];
    }
  }
}

void TPoutre::Axes_locaux(double (&x)[3], double (&y)[3], double (&z)[3]) const {
  double R[9];
  Repere_local(R, 0);
  for (int i = 0; i < 3; ++i) {
    x[i] = R[i];
    y[i] = R[3 + i];
    z[i] = R[6 + i];
  }
}

void TPoutre::Vers_local(const double (&v)[3], double (&r)[3]) const {
  double R[9];
  Repere_local(R, 0);
  Produit_matrice_vecteur(R, v, r);
}

double TPoutre::Angle_axe_local() const {
  // Works on a copy, so the beam keeps its axis. The axis is expressed in the default frame and
  // its angle taken from that frame's z, in the plane of the cross-section; the part along the
  // beam, v[0], is left out.
  TPoutre reference(*this);
  reference.Axe_local_defaut();
  double R0[9], v[3];
  reference.Repere_local(R0, 0);
  Produit_matrice_vecteur(R0, Axe_local, v);
  return Angle_entre_vecteurs(0, 1, v[1], v[2], 0, 0);
}

double TPoutre::Angle_section() const {
  if (!Ossature_courante) return 0;
  const TSection_poutre* s = Ossature_courante->Sections->Section(Section);
  // A beam whose section number has no section is simply not turned.
  return s ? s->Angle_repere_naturel : 0;
}

// ---------------------------------------------------------------- list

TPoutres::TPoutres() : TObjets(100, Maximum_poutres(), 200) { Nombre_maximum = capacite_maximale; }

std::int32_t TPoutres::Nombre_actives() const {
  std::int32_t n = 0;
  for (std::int32_t i = 1; i <= nombre; ++i) n += Poutre(i)->Active() ? 1 : 0;
  return n;
}

// The list takes ownership in both cases: a duplicate is deleted here and 0 returned, so the
// caller must not use its pointer again before checking the result.
std::int32_t TPoutres::Ajouter(Classkelm* objet) {
  auto* p = static_cast<TPoutre*>(objet);
  if (Chercher_paire(p->Noeud_1, p->Noeud_2) != 0) {
    delete p;
    return 0;
  }
  return TObjets::Ajouter(p);
}

// No duplicate test, so what was stored comes back beam for beam. Verifier relies on this when it
// compares counts.
std::int32_t TPoutres::Ajouter_direct(TPoutre* poutre) { return TObjets::Ajouter(poutre); }

std::int32_t TPoutres::Chercher(std::int32_t a, std::int32_t b) const {
  for (std::int32_t i = 1; i <= nombre; ++i) {
    const TPoutre& p = *Poutre(i);
    // Inactive beams are passed over, so they do not prevent a new beam between the same nodes.
    if (p.Active() && p.Noeud_1 == a && p.Noeud_2 == b) return i;
  }
  return 0;
}

// Direction does not matter here: a beam from 3 to 7 is also found when asked for 7 and 3.
std::int32_t TPoutres::Chercher_paire(std::int32_t a, std::int32_t b) const {
  const std::int32_t k = Chercher(a, b);
  return k != 0 ? k : Chercher(b, a);
}

// Nodes go into the current model's list, whichever beam list this is called on. A node made for
// the first point stays there even if the beam is then refused.
std::int32_t TPoutres::Ajouter_entre_points(double tolerance, const double (&p1)[3], const double (&p2)[3]) {
  if (!Ossature_courante) return 0;
  TNoeuds_ossature& noeuds = *Ossature_courante->Noeuds;
  const std::int32_t a = noeuds.Ajouter_noeud(tolerance, p1[0], p1[1], p1[2]);
  if (a == 0) return 0;
  const std::int32_t b = noeuds.Ajouter_noeud(tolerance, p2[0], p2[1], p2[2]);
  // Both points fell on one node within the tolerance, which would make a beam of no length.
  if (b == 0 || b == a) return 0;
  return Ajouter(new TPoutre(a, b));
}

double TPoutres::Longueur_totale() const {
  double L = 0;
  for (std::int32_t i = 1; i <= nombre; ++i) {
    if (Poutre(i)->Active()) L += Poutre(i)->Longueur();
  }
  return L;
}

double TPoutres::Longueur_section(std::int32_t n) const {
  double L = 0;
  for (std::int32_t i = 1; i <= nombre; ++i) {
    if (Poutre(i)->Section == n) L += Poutre(i)->Longueur();
  }
  return L;
}

bool TPoutres::Materiau_utilise(std::int32_t n) const {
  for (std::int32_t i = 1; i <= nombre; ++i) {
    if (Poutre(i)->Materiau == n) return true;
  }
  return false;
}

bool TPoutres::Section_utilisee(std::int32_t n) const {
  for (std::int32_t i = 1; i <= nombre; ++i) {
    if (Poutre(i)->Section == n) return true;
  }
  return false;
}

bool TPoutres::Sections_circulaires() const {
  if (!Ossature_courante) return false;
  for (std::int32_t i = 1; i <= nombre; ++i) {
    const TSection_poutre* s = Ossature_courante->Sections->Section(Poutre(i)->Section);
    // A section of either shape counts only once it has dimensions.
    if (s && (s->Code_forme() == 1 || s->Code_forme() == 2) && s->Nombre_de_dimensions > 0) return true;
  }
  return false;
}

bool TPoutres::Sections_avec_contour() const {
  if (!Ossature_courante) return false;
  for (std::int32_t i = 1; i <= nombre; ++i) {
    const TSection_poutre* s = Ossature_courante->Sections->Section(Poutre(i)->Section);
    if (s && s->Geometrie->Nombre_lignes() > 0) return true;
  }
  return false;
}

void TPoutres::Calculer_subdivisions() {
  // Spreads the requested number of elements over the active beams in proportion to length. With a
  // total of 40 and 20 elements, l is 2, and a beam of length 7 gets 3.5: rounded to 4 in a list
  // of fewer than 10 beams, cut to 3 in a longer one.
  const double Lt = Longueur_totale();
  if (Lt <= 1e-6 || !Ossature_courante || Ossature_courante->Nombre_de_subdivisions < 1) return;
  const double l = Lt / Ossature_courante->Nombre_de_subdivisions;
  const bool plan = Ossature_courante->Type_de_probleme == TOssature::portique_plan;
  for (std::int32_t i = 1; i <= nombre; ++i) {
    TPoutre& p = *Poutre(i);
    if (!p.Active()) continue;
    const double q = p.Longueur() / l;
    double n = nombre < 10 ? std::nearbyint(q) : std::trunc(q);
    // Short beams still need one element. Release code 2 outside plane frames is held to a single
    // one, and the limit of 100 also keeps the count within its byte.
    if (n < 1) n = 1;
    if (p.Liaison == 2 && !plan) n = 1;
    if (n > 100) n = 100;
    p.Subdivisions = static_cast<std::uint8_t>(n);
  }
}

// ---------------------------------------------------------------- editing

namespace {

// The release code of the piece before a cut: the first end's condition is
// kept and the cut end is rigid. Cables and released beams stay so.
std::uint8_t Code_avant_coupure(std::uint8_t code) {
  // Together with Code_apres_coupure this shares a release out along the pieces: code 2 cut in
  // three gives 7, then 1, then 9. An inner piece goes through both functions and comes out as 1.
  switch (code) {
    case 2: return 7;
    case 4: return 3;
    case 6: return 5;
    case 9:
    case 10:
    case 11: return 1;
    default: return code;
  }
}

// The release code of the piece after a cut: rigid at the cut, the second
// end's condition kept.
std::uint8_t Code_apres_coupure(std::uint8_t code) {
  switch (code) {
    case 2: return 9;
    case 3:
    case 5:
    case 7: return 1;
    case 4: return 10;
    case 6: return 11;
    default: return code;
  }
}

}  // namespace

void TPoutres::Couper_poutre(TFenetre_dessin* fenetre, std::int32_t i, std::int32_t n) {
  TPoutre* p = Poutre(i);
  if (n < 2 || !p || !Ossature_courante) return;
  if (fenetre) p->Dessiner(*fenetre);
  // The code is saved before being set to 0 because the pieces are derived from it. The cut beam
  // stays in its place in the list, so the other beams keep their numbers.
  const std::uint8_t code = p->Liaison;
  p->Liaison = 0;
  // n pieces need n + 1 points, so 101 places serve up to 100 pieces.
  double x[101], y[101], z[101];
  const std::int32_t m = Ossature_courante->Noeuds->Points_intermediaires(p->Noeud_1, p->Noeud_2, n - 1, x, y, z);
  for (std::int32_t k = 0; k + 1 < m; ++k) {
    const double a[3] = {x[k], y[k], z[k]};
    const double b[3] = {x[k + 1], y[k + 1], z[k + 1]};
    const std::int32_t j = Ajouter_entre_points(Precision_geometrique(), a, b);
    // The piece has no length or its nodes are already joined; a beam already there is kept as it
    // is.
    if (j == 0) continue;
    TPoutre& nouvelle = *Poutre(j);
    nouvelle.Section = p->Section;
    nouvelle.Materiau = p->Materiau;
    // The constructor gave the piece a default axis; the parent's is copied so that its local axes
    // do not turn.
    for (int c = 0; c < 3; ++c) nouvelle.Axe_local[c] = p->Axe_local[c];
    // Only the ends of the whole beam keep its releases: a pinned member
    // stays pinned, its inner joints are rigid.
    std::uint8_t liaison = code;
    // With three pieces m is 4: k = 0 takes only the second rule, k = 1 takes both, and k = 2
    // takes only the first.
    if (k > 0) liaison = Code_apres_coupure(liaison);
    if (k + 2 < m) liaison = Code_avant_coupure(liaison);
    nouvelle.Liaison = liaison;
    if (fenetre) nouvelle.Dessiner_couleur(*fenetre, nullptr);
  }
}

void TPoutres::Couper_a_abscisse(TFenetre_dessin* fenetre, std::int32_t i, double s) {
  TPoutre* p = Poutre(i);
  if (!p || !Ossature_courante || s > p->Longueur()) return;
  double x, y, z;
  p->Point_a_abscisse(s, x, y, z);
  const std::int32_t n = Ossature_courante->Noeuds->Ajouter_noeud(Precision_geometrique(), x, y, z);
  // A point on one of the ends would make a beam of no length and lose this one.
  if (n == 0 || n == p->Noeud_1 || n == p->Noeud_2) return;
  // Each half starts as a full copy, so section, material and axis carry over; only one node and
  // the release code change.
  TPoutre* premiere = p->Copie();
  premiere->Noeud_2 = n;
  premiere->Liaison = Code_avant_coupure(p->Liaison);
  // Drawing comes before Ajouter, which deletes the piece if its nodes are already joined.
  if (fenetre) premiere->Dessiner_couleur(*fenetre, nullptr);
  Ajouter(premiere);
  TPoutre* seconde = p->Copie();
  seconde->Noeud_1 = n;
  seconde->Liaison = Code_apres_coupure(p->Liaison);
  if (fenetre) seconde->Dessiner_couleur(*fenetre, nullptr);
  Ajouter(seconde);
  if (fenetre) p->Dessiner(*fenetre);
  // Done last, since both halves copy the beam and derive their codes from its release.
  p->Liaison = 0;
}

// ---------------------------------------------------------------- file

void TPoutres::Ecrire(TFichier_texte& fichier) {
  // An empty list writes nothing, not even the keyword.
  if (nombre == 0) return;
  // Writing also refreshes the element counts held by the beams, although the lines below do not
  // contain them.
  Calculer_subdivisions();
  fichier.Ecrire_ligne("$poutres ( " + std::to_string(nombre) + " )");
  for (std::int32_t i = 1; i <= nombre; ++i) {
    const TPoutre& p = *Poutre(i);
    // Lire finds the words by position: number, release, two nodes, three axis components,
    // section, material. The order here must not change without it. Adding 0.0 to a component
    // turns a negative zero into a plain one, so no stray minus sign is written.
    std::string ligne = Entier_en_texte(i, 4) + " " + Code_liaison_texte(p.Liaison) + " " +
                        Entier_en_texte(p.Noeud_1, 5) + Entier_en_texte(p.Noeud_2, 5);
    // The axis is a unit vector, read back normalised again: written to the
    // nearest 1e-12, its components come back the same.
    for (double c : p.Axe_local) ligne += " " + Reel_en_texte_18(std::nearbyint(c * 1e12) / 1e12 + 0.0);
    ligne += " " + Entier_en_texte(p.Section, 2) + Entier_en_texte(p.Materiau, 3);
    fichier.Ecrire_ligne(ligne);
  }
  // The line holding 0 is the end mark; Lire fails if the file stops before it.
  fichier.Ecrire_ligne(Entier_en_texte(0, 4));
}

namespace {

// Node, section and material numbers a beam line may carry. Section 0 is a
// beam drawn before any section was chosen: the model keeps it, and so must
// the file.
bool Numeros_valides(std::int32_t n1, std::int32_t n2, std::int32_t section, std::int32_t materiau) {
  // Without a current model the node count is 0, so all lines are refused. Callers may therefore
  // use Ossature_courante freely once a line has passed.
  const std::int32_t noeuds = Ossature_courante ? Ossature_courante->Noeuds->nombre : 0;
  return n1 >= 1 && n1 <= noeuds && n2 >= 1 && n2 <= noeuds && section >= 0 &&
         section <= TSections_poutres::nombre_sections && materiau >= 1 && materiau <= 20;
}

std::int32_t Mot_entier(const TLigne_fichier_texte& ligne, std::int32_t i) {
  std::int32_t n = 0;
  // An unreadable word becomes 0, which Numeros_valides refuses for a node or a material.
  return ligne.Mot_entier(i, n) ? n : 0;
}

double Mot_reel(const TLigne_fichier_texte& ligne, std::int32_t i) {
  double x = 0;
  return ligne.Mot_reel(i, x) ? x : 0;
}

}  // namespace

bool TPoutres::Lire(TFichier_texte& fichier, std::int32_t version, std::string* refusee) {
  // The older reader has three results; both a refused line and a short one become false here.
  if (version < 5) return Lire_ancien(fichier, version, refusee) > 0;
  TLigne_fichier_texte ligne;
  bool valide = true;
  for (;;) {
    if (ligne.Lire(fichier) == 0) return false;
    std::int32_t n = 0;
    // The block ends at 0 or at a line that does not begin with a number; the result still
    // remembers an earlier refusal.
    if (!ligne.Mot_entier(1, n) || n == 0) return valide;
    if (n < 0) continue;
    const std::int32_t n1 = Mot_entier(ligne, 3), n2 = Mot_entier(ligne, 4);
    const std::int32_t section = Mot_entier(ligne, 8), materiau = Mot_entier(ligne, 9);
    if (!Numeros_valides(n1, n2, section, materiau)) {
      // Only the first refused line is reported. Reading goes on to the end mark, so the file is
      // left in position for what follows the block.
      if (valide && refusee) *refusee = ligne.Texte();
      valide = false;
      continue;
    }
    auto* p = new TPoutre(n1, n2);
    p->Liaison = static_cast<std::uint8_t>(Texte_code_liaison(ligne.Mot(2)));
    for (int c = 0; c < 3; ++c) p->Axe_local[c] = Mot_reel(ligne, 5 + c);
    // Needs the nodes and all three components in place, as it squares the stored axis against the
    // beam.
    p->Normer_axe_local();
    p->Section = static_cast<std::uint8_t>(section);
    p->Materiau = static_cast<std::uint8_t>(materiau);
    Ajouter_direct(p);
  }
}

// 1 read, 0 refused, -1 a short line.
std::int32_t TPoutres::Lire_ancien(TFichier_texte& fichier, std::int32_t version, std::string* refusee) {
  TLigne_fichier_texte ligne;
  ligne.Lire(fichier);
  std::int32_t compte = 0;
  // The older block begins with a count instead of ending with a mark. No count, or one below 1,
  // means no beams and is not an error.
  if (!ligne.Mot_entier(1, compte) || compte < 1) return 1;
  constexpr double pi = std::numbers::pi;
  std::int32_t resultat = 1;
  for (std::int32_t k = 0; k < compte; ++k) {
    // Gives up at once; the beams already read stay in the list.
    if (ligne.Lire(fichier) < 7) return -1;
    const std::int32_t n1 = Mot_entier(ligne, 3), n2 = Mot_entier(ligne, 4);
    const std::int32_t section = Mot_entier(ligne, 5), materiau = Mot_entier(ligne, 6);
    if (!Numeros_valides(n1, n2, section, materiau)) {
      if (resultat != 0 && refusee) *refusee = ligne.Texte();
      resultat = 0;
      continue;
    }
    double t = Mot_reel(ligne, 7);
    // Versions before 4 store the angle in degrees, version 4 in radians.
    if (version < 4) t *= pi / 180;
    // Restores right angles blurred by the decimal text: 1.570796327 differs from pi/2 by about
    // 2e-10, so it becomes exactly pi/2.
    for (double a : {pi / 2, -pi / 2, pi}) {
      if (std::fabs(t - a) <= 1e-8) t = a;
    }
    auto* p = new TPoutre(n1, n2);
    p->Liaison = static_cast<std::uint8_t>(Texte_code_liaison(ligne.Mot(2)));
    // Must come before Repere_local below, which looks the section up for its own angle.
    p->Section = static_cast<std::uint8_t>(section);
    p->Materiau = static_cast<std::uint8_t>(materiau);
    if (Ossature_courante->Type_de_probleme == TOssature::portique_plan) {
      // A plane frame's axis can only point up or down: an angle of 0 gives 1, an angle of pi
      // gives -1. The other two components are already 0 from the constructor.
      p->Axe_local[2] = t <= 0 ? 1 : -1;
    } else {
      double R[9];
      p->Repere_local(R, t);
      // The third row of the turned frame is its local z, so the old angle is replaced by an axis.
      for (int c = 0; c < 3; ++c) p->Axe_local[c] = R[6 + c];
    }
    Ajouter_direct(p);
  }
  return resultat;
}

// Fixed records without a heading: two node numbers, four bytes, three reals. Charger_temporaire
// must read the same fields in the same order and widths.
bool TPoutres::Sauver_temporaire() const {
  TEnregistrements_temporaires f;
  if (!f.Creer(Nom_fichier_temporaire(8))) return false;
  for (std::int32_t i = 1; i <= nombre; ++i) {
    const TPoutre& p = *Poutre(i);
    f.Ecrire_entier(p.Noeud_1);
    f.Ecrire_entier(p.Noeud_2);
    f.Ecrire_octet(p.Liaison);
    f.Ecrire_octet(p.Section);
    f.Ecrire_octet(p.Materiau);
    f.Ecrire_octet(p.Subdivisions);
    for (double c : p.Axe_local) f.Ecrire_reel(c);
  }
  return f.Fermer();
}

bool TPoutres::Charger_temporaire() {
  // Emptied first, so a file that cannot be opened leaves an empty list, not the former beams.
  Vider();
  TEnregistrements_temporaires f;
  if (!f.Ouvrir(Nom_fichier_temporaire(8))) return false;
  for (;;) {
    std::int32_t n1, n2;
    std::uint8_t liaison, section, materiau, subdivisions;
    double a[3];
    if (!f.Lire_entier(n1) || !f.Lire_entier(n2) || !f.Lire_octet(liaison) || !f.Lire_octet(section) ||
        !f.Lire_octet(materiau) || !f.Lire_octet(subdivisions) || !f.Lire_reel(a[0]) || !f.Lire_reel(a[1]) ||
        !f.Lire_reel(a[2])) {
      // The normal way out: the end of the file, or a last record cut short, which is dropped. The
      // caller has to compare counts to tell the two apart.
      return true;
    }
    auto* p = new TPoutre(n1, n2);
    p->Liaison = liaison;
    p->Section = section;
    p->Materiau = materiau;
    p->Subdivisions = subdivisions;
    // The axis is copied without Normer_axe_local, because the node numbers belong to the saved
    // node list, which may no longer be the current one.
    for (int c = 0; c < 3; ++c) p->Axe_local[c] = a[c];
    Ajouter_direct(p);
  }
}
