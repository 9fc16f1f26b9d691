// The mesher's progress window and the programs' form of the mesher.
#include "numerics/messages_delaunay.h"

#include "foundation/application.h"
#include "foundation/outils_graphiques.h"
#include "foundation/textes.h"

// Shows the mesher's steps in a child window: added lines advance the shared row counter, while
// cells go to the row given and leave it alone.
TMessages_Delaunay::TMessages_Delaunay(TWindowsObject* parent_) : TWindow(parent_, Message_numero(1731)) {
  style = WS_CHILD | WS_VISIBLE | WS_CAPTION | WS_BORDER;
  RECT r{};
  if (auto* fenetre = dynamic_cast<TWindow*>(parent_)) fenetre->Rectangle_client(r);
  x = r.left + Hauteur_bouton_pixels() + 2 * Largeur_caractere();
  // Twenty character heights up, for a window sixteen high, leaves four below it.
  y = r.bottom - 20 * Hauteur_caractere();
  largeur = 50 * Largeur_caractere();
  hauteur = 16 * Hauteur_caractere();
}

void TMessages_Delaunay::Ajouter_ligne(const std::string& texte) {
  std::string t = Couper(texte, 80);
  // Advances even for an empty text or without a handle; from the initial 1, the first line lands
  // on row 2.
  ++ligne;
  if (!t.empty() && handle) Ecrire_texte_case_simple(nullptr, 14, 2, ligne, t);
}

void TMessages_Delaunay::Ecrire_case(std::int32_t colonne, std::int32_t numero_ligne, const std::string& texte,
                                     std::int32_t couleur) {
  if (!handle) return;
  Ecrire_texte_case_simple(nullptr, couleur, colonne, numero_ligne, texte);
}

// Without the leading :: the method would call itself endlessly.
void TMessages_Delaunay::Message_erreur(const std::string& texte) { ::Message_erreur(texte); }

void TMessages_Delaunay::Curseur(bool attente) {
  if (attente) Curseur_attente();
  else Curseur_normal();
}
