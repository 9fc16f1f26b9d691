#include "numerics/fenetre_calcul.h"

#include "foundation/installation.h"
#include "foundation/programme.h"
#include "foundation/textes.h"
#include "foundation/types_calcul.h"

namespace {

std::int32_t Taille_bloc_reglee() { return Parametres_calcul ? Parametres_calcul->bloc_matrice : 12000; }

}  // namespace

TFenetre_calcul::TFenetre_calcul(TWindowsObject* parent_, const std::string& nom)
    : TFenetre_edition(parent_, nom), TSolveur_calcul(*this, nom, Prefixe_temporaire_c(), Taille_bloc_reglee()) {
  genre = genre_calcul;
}

TFenetre_calcul::~TFenetre_calcul() {
  // Here the overrides are still reached; the solver's own destructor would
  // call them on a window already gone.
  Terminer();
}

bool TFenetre_calcul::Demarrer(const std::string& lettre, bool ecrire_log) {
  Mettre_a_jour();
  return TSolveur_calcul::Demarrer(lettre, ecrire_log);
}

void TFenetre_calcul::Detruire_fenetre() {
  Terminer();
  TFenetre_edition::Detruire_fenetre();
}

std::string TFenetre_calcul::Message(int numero) { return Message_numero(numero); }

void TFenetre_calcul::Nouvelle_ligne() { TFenetre_edition::Nouvelle_ligne(); }

void TFenetre_calcul::Ecrire_ligne(int colonne, const std::string& texte) {
  TFenetre_edition::Ecrire_ligne(colonne, texte);
}

void TFenetre_calcul::Ecrire_texte(int colonne, const std::string& texte) {
  if (!handle) return;
  // A repaint still owed would wipe the text as soon as it ran.
  if (GetUpdateRect(handle, nullptr, FALSE)) UpdateWindow(handle);
  Ecrire_texte_case_simple(nullptr, couleur_texte, colonne, Ligne_courante(), Couper(texte, 80));
}

void TFenetre_calcul::Boite_erreur(const std::string& texte, const std::string& titre) {
  MessageBoxA(handle, Couper(texte, 80).c_str(), Couper(titre, 80).c_str(), MB_ICONHAND);
}

void TFenetre_calcul::Message_erreur(const std::string& texte) { ::Message_erreur(texte); }

bool TFenetre_calcul::Place_donnees(int64_t octets) {
  // Without an installation there is no data folder to measure.
  return Installation == nullptr || Installation->Place_donnees(octets);
}

double TFenetre_calcul::Aleatoire() { return Nombre_aleatoire(); }
