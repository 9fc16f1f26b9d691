// The model and static results reports of the elasticity window, and its
// own modal report.

#include "plane/app/editions_elasticite.h"

#include "foundation/dialogue_standard.h"
#include "foundation/textes.h"
#include "foundation/unites.h"
#include "foundation/utilitaires.h"
#include "model/combinaisons.h"
#include "model/parametres_analyse_modale.h"
#include "model/reactions.h"
#include "model/symetries.h"
#include "plane/app/fenetre_elasticite.h"
#include "plane/app/menu_elasticite.h"
#include "plane/engine/cas_de_charges.h"
#include "plane/engine/liaisons_elasticite.h"
#include "plane/engine/resultats_nodaux.h"
#include "plane/engine/structure_plane.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace {

std::string Droite(const std::string& t, std::size_t n) { return t.size() >= n ? t : std::string(n - t.size(), ' ') + t; }

// The options dialog of a report: one box a section, all checked. False
// when cancelled or with nothing checked.
bool Choisir_sections(TWindowsObject* parent, std::int32_t titre, std::initializer_list<std::int32_t> sections,
                      std::vector<bool>& choix)
{
  TDialogue_standard d(parent, Message_numero(titre));
  for (std::int32_t s : sections) d.Ajouter_case(Message_numero(s), true);
  choix.assign(sections.size(), false);
  if (!d.Executer()) return false;
  bool un = false;
  for (std::size_t i = 0; i < choix.size(); ++i) un = (choix[i] = d.Lire_case(static_cast<std::int32_t>(i + 1))) || un;
  return un;
}


}  // namespace

TEditions_elasticite::TEditions_elasticite(TFenetre_elasticite* fenetre)
    : TEditions_structure_plane(fenetre->Structure.get(), fenetre->Nom_fichier), Fenetre(fenetre)
{
}

std::string TEditions_elasticite::A() const { return std::string(1, Structure->Nom_axe_1()); }
std::string TEditions_elasticite::B() const { return std::string(1, Structure->Nom_axe_2()); }

void TEditions_elasticite::Editer_modele()
{
  std::vector<bool> c;
  if (!Choisir_sections(Fenetre, 71, {780, 764, 644, 642, 1568, 879, 828, 343}, c) || !Ouvrir()) return;
  Ecrire_entete();
  if (Liaisons != nullptr && Liaisons->nombre > 0)
    fichier.Ecrire_ligne(Entier_en_texte_court(Liaisons->nombre) + Message(1568));
  if (c[0]) Ecrire_noeuds();
  if (c[1]) Ecrire_elements();
  if (c[2]) Ecrire_epaisseurs();
  if (c[3]) Ecrire_materiaux();
  if (c[4]) {
    Ecrire_liaisons();
    Ecrire_symetries();
  }
  if (c[5])
    for (std::int32_t k = 1; k <= Structure->Nombre_de_cas; ++k) {
      TCas_de_charges_elasticite cas;
      cas.structure = Structure;
      if (cas.Charger_cas(k) && cas.nombre > 0) Ecrire_cas(cas);
    }
  if (c[6]) Ecrire_masses();
}

void TEditions_elasticite::Ecrire_liaisons()
{
  TFichier_texte& f = fichier;
  const bool vide = Liaisons == nullptr || Liaisons->nombre == 0;
  if (vide && !Structure->Symetries->Existe()) return;
  const std::string L1 = "d" + A() + " = ", L2 = "d" + B() + " = ";
  if (!vide) {
    Ecrire_titre(Entier_en_texte_court(Liaisons->nombre) + " " + Message(1568));
    for (std::int32_t i = 1; i <= Liaisons->nombre; ++i) {
      const TLiaison* l = Liaisons->Liaison(i);
      std::string t = Droite(Message(761), 5) + Entier_en_texte(l->noeud, 4) + " : ";
      const std::string d = Format_reel_compact(5, 2, l->valeur * facteur_longueur) + " " + nom_longueur;
      switch (l->genre) {
        case 1: t += L1 + "0"; break;
        case 2: t += L2 + "0"; break;
        case 30: t += L1 + "0   " + L2 + "0"; break;
        case 11: t += Message(1579) + " : " + L1 + d; break;
        case 12: t += Message(1579) + " : " + L2 + d; break;
        default: break;
      }
      f.Ecrire_ligne(t);
    }
  }
  f.Ecrire_ligne();
}

void TEditions_elasticite::Ecrire_cas(const TCas_de_charges_elasticite& cas)
{
  TFichier_texte& f = fichier;
  using C = TCharge_elasticite;
  const bool axi = Probleme == 3;
  Ecrire_titre(Message(879) + " " + Entier_en_texte_court(cas.numero));
  if (cas.Nombre_du_type(C::poids) > 0) {
    f.Ecrire_ligne(Message(880));
    f.Ecrire_ligne();
  }
  if (cas.Nombre_du_type(C::inertie) > 0) {
    f.Ecrire_ligne(Message(877) + " " + Format_reel_compact(8, 3, cas.Valeur_inertie() * 30 / std::numbers::pi) + " " +
                   Message(222) + "/min");
    f.Ecrire_ligne();
  }
  if (const std::int32_t n = cas.Nombre_du_type(C::nodale); n > 0) {
    const double ff = axi ? facteur_force_lineique : facteur_force;
    f.Ecrire_ligne(Entier_en_texte_court(n) + Message(881) + " [ " + (axi ? nom_force_lineique : nom_force) + " ]");
    f.Ecrire_ligne();
    for (std::int32_t i = 1; i <= cas.nombre; ++i)
      if (const C* c = cas.Charge(i); c->genre == C::nodale)
        f.Ecrire_ligne(Message(761) + Entier_en_texte(c->noeud_1, 4) + "  :  Fx =" + Format_reel(11, 2, c->valeur_1 * ff) +
                       "   Fy =" + Format_reel(11, 2, c->valeur_2 * ff));
    f.Ecrire_ligne();
  }
  auto noeuds = [&](const C& c) {
    std::string t = "  - " + Message(780) + " : ";
    const std::int32_t n[3] = {c.noeud_1, c.noeud_2, c.noeud_3};
    // A two-node side is kept as (first, last, 0).
    for (std::int32_t k = 0; k < 3; ++k)
      if (n[k] != 0) t += Entier_en_texte(n[k], 4);
    return t;
  };
  if (const std::int32_t n = cas.Nombre_du_type(C::lineique); n > 0) {
    const double fq = axi ? facteur_contrainte : facteur_force_lineique;
    f.Ecrire_ligne(Entier_en_texte_court(n) + Message(883) + " [ " + (axi ? nom_contrainte : nom_force_lineique) + " ]");
    f.Ecrire_ligne();
    f.Ecrire_ligne();
    for (std::int32_t i = 1; i <= cas.nombre; ++i)
      if (const C* c = cas.Charge(i); c->genre == C::lineique)
        f.Ecrire_ligne("p" + A() + " = " + Format_reel(8, 2, c->valeur_1 * fq) + "  p" + B() + " = " +
                       Format_reel(8, 2, c->valeur_2 * fq) + noeuds(*c));
    f.Ecrire_ligne();
  }
  if (const std::int32_t n = cas.Nombre_du_type(C::pression); n > 0) {
    f.Ecrire_ligne(Entier_en_texte_court(n) + Message(873) + " [ " + nom_contrainte + " ]");
    f.Ecrire_ligne();
    const std::int32_t code = Unites != nullptr ? Unites->code_contrainte : 1;
    const std::int32_t dp = code == 1 || code == 2 ? -1 : 2;
    for (std::int32_t i = 1; i <= cas.nombre; ++i)
      if (const C* c = cas.Charge(i); c->genre == C::pression)
        f.Ecrire_ligne("p = " + Format_reel_compact(10, dp, c->valeur_1 * facteur_contrainte) + noeuds(*c));
    f.Ecrire_ligne();
  }
  if (cas.Nombre_du_type(C::thermique) > 0) {
    const double T0 = cas.Valeur_thermique();
    // Kelvin (code 1) or degrees Celsius.
    const double t = Unites != nullptr && Unites->code_temperature == 2 ? T0 - 273.15 : T0;
    f.Ecrire_ligne(Message(861) + " - " + Message(1381) + " = " + Format_reel_compact(12, 2, t) + " " +
                   (Unites != nullptr ? Unites->Nom_temperature() : std::string("K")));
  }
}

void TEditions_elasticite::Editer_resultats(std::int32_t n)
{
  std::vector<bool> c;
  if (!Choisir_sections(Fenetre, 72, {1547, 1548, 1549}, c) || !Ouvrir()) return;
  const TCombinaison* etude = Structure->Etudes->Etude(n);
  Ecrire_titre(Couper(Message(93) + " : " + (etude != nullptr ? etude->Texte() : std::string()), 255));
  fichier.Ecrire_ligne(Message(66) + Fenetre->Nom_fichier);
  if (c[0]) Ecrire_deplacements();
  if (c[1]) Ecrire_contraintes();
  if (c[2]) Ecrire_reactions();
}

void TEditions_elasticite::Ecrire_deplacements()
{
  TFichier_texte& f = fichier;
  Ecrire_titre(Message(1547) + " [ " + nom_longueur + " ]");
  const std::string dA = "d" + A(), dB = "d" + B();
  f.Ecrire_ligne(Droite(Message(761), 5) + Droite(dA, 9) + Droite(dB, 12) + Droite(Message(761), 10) + Droite(dA, 9) +
                 Droite(dB, 12) + Droite(Message(761), 10) + Droite(dA, 9) + Droite(dB, 12));
  f.Ecrire_ligne();
  TFichier_resultats& R = *Structure->Resultats_nodaux;
  if (!R.Ouvrir()) return;
  const std::int32_t n = Structure->noeuds->nombre;
  for (std::int32_t i = 1; i <= n; ++i) {
    double u = 0, v = 0;
    if (auto r = R.Lire_noeud(i)) u = r->Valeur_1(), v = r->Valeur_2();
    const std::string valeurs =
        " " + Format_reel(11, -1, u * facteur_longueur) + " " + Format_reel(11, -1, v * facteur_longueur);
    if (i % 3 == 1)
      f.Ecrire(Entier_en_texte(i, 4) + valeurs + "   ");
    else if (i % 3 == 2)
      f.Ecrire(Entier_en_texte(i, 4) + valeurs);
    else
      f.Ecrire_ligne(Entier_en_texte(i, 7) + valeurs);
  }
  R.Fermer();
  // The first ends a line the last node may have left open.
  if (n % 3 != 0) f.Ecrire_ligne();
  f.Ecrire_ligne();
  const std::pair<std::int32_t, std::string> grandeurs[] = {
      {368, Message_formate(1550, A())}, {369, Message_formate(1550, B())}, {371, Message(1551)}};
  for (const auto& [code, libelle] : grandeurs) {
    TGraphe_resultats G(R.Nombre_noeuds);
    R.Graphe_grandeur(code, G);
    const std::string ou = G.noeud_maximum_absolu > 0
                               ? " [ " + Message(761) + " " + Entier_en_texte_court(G.noeud_maximum_absolu) + " ]"
                               : " [ " + Message(1545) + " ]";
    f.Ecrire_ligne(Couper(libelle, 30) + Format_reel(12, -1, G.maximum_absolu) + ou);
  }
  f.Ecrire_ligne();
}

void TEditions_elasticite::Ecrire_contraintes()
{
  TFichier_texte& f = fichier;
  const std::string C(1, Structure->Nom_axe_3());
  Ecrire_titre(Message(1636) + " [ " + nom_contrainte + " " + nom_angle_long + " ]");
  f.Ecrire_ligne(Message_formate(1637, C));
  f.Ecrire_ligne(Substituer(Message(1638), "Angle", A()));
  f.Ecrire_ligne();
  f.Ecrire_ligne(Droite(Message(761), 5) + "     S" + A() + A() + "      S" + B() + B() + "      S" + A() + B());
  f.Ecrire_ligne("          SXX      SYY      S" + C + C + "    Angle   Tresca    Mises    Delta");
  f.Ecrire_ligne();
  TFichier_resultats& R = *Structure->Resultats_nodaux;
  if (!R.Ouvrir()) return;
  auto s = [&](double v) { return Format_reel(9, 2, v * facteur_contrainte); };
  for (std::int32_t i = 1; i <= Structure->noeuds->nombre; ++i) {
    const std::unique_ptr<TResultat_nodal> r = R.Lire_noeud(i);
    if (!r) continue;
    f.Ecrire_ligne(Entier_en_texte(i, 4) + s(r->Sigma_xx()) + s(r->Sigma_yy()) + s(r->Sigma_xy()));
    f.Ecrire_ligne("    " + s(r->Sigma_max()) + s(r->Sigma_min()) + s(r->Sigma_3()) +
                   Format_reel(9, 2, r->Angle() * facteur_angle) + s(r->Tresca()) + s(r->Von_Mises()) +
                   s(r->Valeur_8()));
  }
  R.Fermer();
}

void TEditions_elasticite::Ecrire_reactions()
{
  TFichier_texte& f = fichier;
  Ecrire_titre(Message(1549) + " [ " + nom_force + " ]");
  f.Ecrire_ligne(Droite(Message(761), 5) + Droite("R" + A(), 8) + Droite("R" + B(), 11));
  f.Ecrire_ligne();
  const TReactions& R = *Structure->Reactions;
  for (std::int32_t i = 1; i <= R.nombre; ++i) {
    const TReaction* r = R.Reaction(i);
    f.Ecrire_ligne(Entier_en_texte(r->Noeud, 4) + " " + Format_reel(11, 2, r->Valeurs[0] * facteur_force) + " " +
                   Format_reel(11, 2, r->Valeurs[1] * facteur_force));
  }
  f.Ecrire_ligne();
  f.Ecrire_ligne(Message(1586));
  f.Ecrire_ligne();
  if (Probleme != 3) f.Ecrire_ligne("  F" + A() + " = " + Reel_en_texte(R.Somme[0] * facteur_force));
  f.Ecrire_ligne("  F" + B() + " = " + Reel_en_texte(R.Somme[1] * facteur_force));
  f.Ecrire_ligne();
}

// ---------------------------------------------------------------- window

void TFenetre_elasticite::Editions()
{
  const std::int32_t etat = Etat_menu();
  if (etat == TMenu_elements_finis::resultats_modaux) {
    Editer_modes();
    return;
  }
  TEditions_elasticite e(this);
  if (etat == TMenu_elements_finis::modele) {
    e.Liaisons = Liaisons.get();
    e.Editer_modele();
  } else if (etat == TMenu_elements_finis::resultats_statiques) {
    e.Liaisons = Liaisons.get();
    e.Editer_resultats(Numero_resultat);
  }
}

void TFenetre_elasticite::Editer_modes()
{
  TStructure_plane& s = *Structure;
  TFichier_texte f;
  const std::string nom = Fichier_temp_txt();
  if (!f.Creer_temporaire(nom)) return;
  Ecrire_titre_encadre(f, Cp1252("Résultats de l'étude dynamique"));
  f.Ecrire_ligne("Nom du projet : " + Nom_fichier);
  const std::int32_t montre = Numero_resultat;
  const std::string a1(1, s.Nom_axe_1()), a2(1, s.Nom_axe_2());
  for (std::int32_t m = 1; m <= s.Parametres_modaux->Nombre; ++m) {
    if (!Lire_modes(m, false)) break;
    TFichier_resultats& R = *s.Resultats_nodaux;
    R.Ouvrir();
    Ecrire_titre_encadre(f, "Mode propre " + Entier_en_texte_court(m));
    f.Ecrire_ligne("Pulsation = " + Format_reel(10, 3, 2 * std::numbers::pi * s.Frequence) + " rad/s");
    f.Ecrire_ligne(Cp1252("Fréquence = ") + Format_reel(10, 3, s.Frequence) + " Hz");
    f.Ecrire_ligne();
    f.Ecrire_ligne("Vecteur propre");
    f.Ecrire_ligne();
    std::string tete;
    for (int g = 0; g < 3; ++g) tete += "   Noeud" + Droite("d" + a1, 12) + Droite("d" + a2, 12);
    f.Ecrire_ligne(tete);
    std::string ligne;
    const std::int32_t n = s.noeuds->nombre;
    for (std::int32_t i = 1; i <= n; ++i) {
      double u = 0, v = 0;
      if (auto r = R.Lire_noeud(i)) u = r->Valeur_1(), v = r->Valeur_2();
      ligne += Entier_en_texte(i, 8) + Format_reel(12, -1, u) + Format_reel(12, -1, v);
      if (i % 3 == 0 || i == n) {
        f.Ecrire_ligne(ligne);
        ligne.clear();
      }
    }
    f.Ecrire_ligne();
    R.Fermer();
    if (s.Parametres_modaux->Energie) {
      TReels es(s.elements->nombre + 1), ek(s.elements->nombre + 1);
      es.Lire_fichier(Nom_fichier_temporaire(14));
      ek.Lire_fichier(Nom_fichier_temporaire(13));
      f.Ecrire_ligne(Cp1252("Energie de déformation - Energie cinétique ( par unité de volume )"));
      f.Ecrire_ligne();
      f.Ecrire_ligne(Cp1252("Elément   Energie de déformation  Energie cinétique"));
      f.Ecrire_ligne();
      for (std::int32_t e = 1; e <= s.elements->nombre && e <= es.nombre && e <= ek.nombre; ++e)
        f.Ecrire_ligne(Entier_en_texte(e, 4) + Format_reel(18, 3, es.Valeur(e)) + Format_reel(24, 3, ek.Valeur(e)));
      f.Ecrire_ligne();
    }
  }
  if (!f.Fermer()) return;
  if (montre > 0) Lire_modes(montre, false);
  Ouvrir_dans_editeur(nom);
}
