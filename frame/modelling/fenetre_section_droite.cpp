// The cross-section window: creation, the two entries and the closing that
// clears its owner's reference.

#include "frame/modelling/fenetre_section_droite.h"

#include "frame/modelling/fenetre_ossature_principale.h"

TFenetre_section_droite::TFenetre_section_droite(TFenetre_ossature_principale* proprietaire_,
                                                 std::int32_t etat_)
    : TFenetre_principale(proprietaire_, "", 600, 400), proprietaire(proprietaire_), etat(etat_) {
  genre = genre_section;
}

TFenetre_section_droite::~TFenetre_section_droite() {
  genre = 0;
  if (proprietaire && proprietaire->Fenetre_section == this) proprietaire->Fenetre_section = nullptr;
}

void TFenetre_section_droite::Montrer_section(std::int32_t) { Fermer(); }

void TFenetre_section_droite::Afficher_poutre(std::int32_t) {}
