// The result files of the elasticity window read back: the list of the
// results present, one load case or combination, one mode, the modal
// masses.

#include "plane/app/fenetre_elasticite.h"

#include "foundation/controles.h"
#include "foundation/ligne_fichier_texte.h"
#include "shell/fenetre_dessin.h"
#include "foundation/textes.h"
#include "model/combinaisons.h"
#include "model/parametres_analyse_modale.h"
#include "model/reactions.h"
#include "plane/app/menu_elasticite.h"
#include "plane/engine/liaisons_elasticite.h"
#include "plane/engine/resultats_nodaux.h"
#include "plane/engine/structure_plane.h"

bool TFenetre_elasticite::Resultats_presents() const
{
  if (Nom_fichier.empty() || Est_modifie()) return false;
  for (const char* e : {".ed", ".e1", ".e0", ".et", ".es"})
    if (Fichier_existe(Nom_resultat(e))) return true;
  return false;
}

void TFenetre_elasticite::Resultats()
{
  Masquer_enfants();
  if (Est_modifie()) return;
  TStructure_plane& s = *Structure;
  if (!s.Resultats_nodaux->Creer()) return;
  s.Etudes->Initialiser(Liaisons->Nombre_deplacements_imposes() > 0);
  s.Chercher_resultats(Nom_fichier, s.Parametres_modaux->Nombre);
  if (s.Resultats->nombre == 0) {
    Avertir(Message_numero(251));
    return;
  }
  TResultat* r = nullptr;
  if (s.Resultats->Choisir(this, r) && r != nullptr) Afficher_resultat(r->Nature, r->Numero);
}

void TFenetre_elasticite::Choisir_resultat()
{
  TResultat* r = nullptr;
  if (Structure->Resultats->Choisir(this, r) && r != nullptr) Afficher_resultat(r->Nature, r->Numero);
}

void TFenetre_elasticite::Afficher_resultat(std::int32_t nature, std::int32_t numero)
{
  switch (nature) {
    case 1: Lire_resultats_cas(numero); break;
    case 2: Lire_resultats_cas(Structure->Nombre_de_cas + numero); break;
    case 3: Lire_modes(numero, true); break;
    default: break;
  }
}

void TFenetre_elasticite::Lire_resultats_cas(std::int32_t k)
{
  TStructure_plane& s = *Structure;
  const std::string nom = Nom_resultat(".E" + Entier_en_texte_court(k));
  TFichier_texte f;
  if (!s.Ouvrir_resultats(nom, f)) return;
  std::string ligne;
  while (f.Lire_ligne(ligne)) {
    if (Commence_par(ligne, "$HEU")) {
      std::string heure;
      f.Lire_ligne(heure);
      if (!s.Verifier_heure(Couper(heure, 30))) return;
    } else if (Commence_par(ligne, "$NOE")) {
      if (!s.Resultats_nodaux->Lire_elasticite(f, nom)) return;
      s.Resultats_nodaux->Fermer();
    } else if (Commence_par(ligne, "$REA")) {
      s.Reactions->Lire(f);
    } else if (Commence_par(ligne, "$SOM")) {
      TLigne_fichier_texte l;
      l.Lire(f);
      l.Mot_reel(1, s.Reactions->Somme[0]);
      l.Mot_reel(2, s.Reactions->Somme[1]);
    } else if (Commence_par(ligne, "$FIN")) {
      break;
    }
  }
  f.Fermer();
  if (Barre_d_etat != nullptr) Barre_d_etat->Ecrire_premiere(std::string());
  Menu->Changer(TMenu_elements_finis::resultats_statiques);
  Numero_resultat = k;
  if (Dessin != nullptr) Dessin->Changer_mode(0);
  Montrer_deformee();
}

bool TFenetre_elasticite::Lire_modes(std::int32_t m, bool montrer)
{
  TStructure_plane& s = *Structure;
  const std::string nom = Nom_resultat(".ed");
  TFichier_texte f;
  if (!s.Ouvrir_resultats(nom, f)) return false;
  bool lu = false, fin = false;
  std::string ligne;
  while (!fin && f.Lire_ligne(ligne)) {
    const std::string cle = Couper(ligne, 15);
    if (Commence_par(cle, "$HEU")) {
      std::string heure;
      f.Lire_ligne(heure);
      if (!s.Verifier_heure(Couper(heure, 30))) return false;
    } else if (Commence_par(cle, "$MOD")) {
      TLigne_fichier_texte l;
      std::int32_t numero = 0;
      l.Lire(f);
      if (!l.Mot_entier(1, numero) || numero != m) continue;
      while (f.Lire_ligne(ligne)) {
        if (Commence_par(ligne, "FREQ")) {
          l.Lire(f);
          l.Mot_reel(1, s.Frequence);
        } else if (Commence_par(ligne, "NOEU")) {
          if (!s.Resultats_nodaux->Lire_mode(f, nom)) return false;
          s.Resultats_nodaux->Fermer();
          lu = true;
        } else if (Commence_par(ligne, "ENER")) {
          TReels deformation(s.elements->nombre + 1), cinetique(s.elements->nombre + 1);
          for (std::int32_t e = 1; e <= s.elements->nombre; ++e) {
            double a = 0, b = 0;
            l.Lire(f);
            l.Mot_reel(1, a);
            l.Mot_reel(2, b);
            deformation.Ajouter(a);
            cinetique.Ajouter(b);
          }
          deformation.Ecrire_fichier(Nom_fichier_temporaire(14));
          cinetique.Ecrire_fichier(Nom_fichier_temporaire(13));
        } else if (Commence_par(ligne, "////")) {
          fin = true;
          break;
        }
      }
    } else if (Commence_par(cle, "$FIN")) {
      break;
    }
  }
  f.Fermer();
  // A mode the file does not hold leaves the window as it was.
  if (!lu) {
    Avertir(Substituer(Message_numero(5620), Entier_en_texte_court(m)));
    return false;
  }
  if (montrer) {
    Menu->Changer(TMenu_elements_finis::resultats_modaux);
    Numero_resultat = m;
    if (Barre_d_etat != nullptr) Barre_d_etat->Ecrire_premiere(std::string());
    Montrer_modes_propres();
  }
  return true;
}

void TFenetre_elasticite::Voir_masses_modales()
{
  const std::string nom = Nom_resultat(".eam");
  if (Fichier_existe(nom)) Ouvrir_dans_editeur(nom);
}
