// The frame main-window base and the way it opens the section window.

#include "frame/modelling/fenetre_ossature_principale.h"

#include "frame/modelling/fenetre_section_droite.h"

#include "foundation/application.h"
#include "foundation/outils_graphiques.h"
#include "foundation/textes.h"

TFenetre_ossature_principale::TFenetre_ossature_principale()
    : TFenetre_principale(nullptr, Message_numero(662), Outils_graphiques ? Outils_graphiques->largeur_pixels : 800,
                          Outils_graphiques ? Outils_graphiques->hauteur_utile : 600) {}

TFenetre_ossature_principale::~TFenetre_ossature_principale() {
  // The section window outlives nothing of ours but its owner pointer.
  if (Fenetre_section) Fenetre_section->proprietaire = nullptr;
}

TFenetre_section_droite* TFenetre_ossature_principale::Ouvrir_fenetre_section(std::int32_t etat) {
  if (Application_courante) {
    if (auto* ouverte = dynamic_cast<TFenetre_section_droite*>(
            Application_courante->Fenetre_de_type(TFenetre_section_droite::genre_section)))
      return ouverte;
  }
  auto* fenetre = new TFenetre_section_droite(this, etat);
  Fenetre_section = fenetre;
  if (Application_courante) Application_courante->Creer_fenetre(fenetre);
  return Fenetre_section;
}

void TFenetre_ossature_principale::Montrer_section(std::int32_t n) {
  TFenetre_section_droite* fenetre = Ouvrir_fenetre_section(2);
  // A beam window the user has open is left alone: the computation runs in
  // a section window of its own, which closes when it is done.
  if (fenetre && fenetre->Etat() != 2) {
    TFenetre_section_droite* precedente = Fenetre_section;
    fenetre = new TFenetre_section_droite(this, 2);
    Fenetre_section = fenetre;
    if (Application_courante) Application_courante->Creer_fenetre(fenetre);
    if (Fenetre_section == fenetre) fenetre->Montrer_section(n);
    if (Fenetre_section == nullptr) Fenetre_section = precedente;
    return;
  }
  if (fenetre) fenetre->Montrer_section(n);
}
