// The shared commands of the plane module windows.

#include "plane/engine/fenetre_structure_plane.h"

#include "foundation/application.h"
#include "foundation/controles.h"
#include "foundation/dialogue_standard.h"
#include "foundation/menus.h"
#include "foundation/outils_graphiques.h"
#include "foundation/textes.h"
#include "model/coupe_maillage.h"
#include "model/grandeur_elements.h"
#include "model/symetries.h"
#include "plane/engine/dessin_structure_plane.h"
#include "plane/engine/fenetre_coupe.h"
#include "plane/engine/fenetre_mohr.h"
#include "plane/engine/resultats_nodaux.h"
#include "plane/engine/structure_plane.h"

namespace {

// The cut of the module window's drawing, looked up anew at each use: the
// cut window outlives neither the drawing's cut nor, possibly, the window.
TCoupe* Coupe_du_module()
{
  if (Application_courante == nullptr) return nullptr;
  // The cast also yields null when the window found is of another class, and each later step
  // passes that null on.
  auto* f = dynamic_cast<TFenetre_structure_plane*>(
      Application_courante->Fenetre_de_type(TFenetre_structure_plane::genre_module));
  TDessin_structure_plane* d = f != nullptr ? f->Dessin_plan() : nullptr;
  // The mode is tested as well as the cut, so a cut kept while another picture is shown is not
  // returned. The drawing remains the owner of the result.
  return d != nullptr && d->Mode == 25 ? d->Coupe.get() : nullptr;
}

}  // namespace

// The window takes its size from the graphic tools when they exist, otherwise 640 by 480. The
// model is created here, so Structure can be used as soon as the window is built.
TFenetre_structure_plane::TFenetre_structure_plane(TWindowsObject* parent, const std::string& titre)
    : TFenetre_principale(parent, titre, Outils_graphiques ? Outils_graphiques->largeur_pixels : 640,
                          Outils_graphiques ? Outils_graphiques->hauteur_utile : 480),
      Structure(std::make_unique<TStructure_plane>())
{
  Vues_permises = true;
  genre = genre_module;
}

// Defined here and not in the header because unique_ptr needs the complete type TStructure_plane
// to delete the model, and the header only declares it.
TFenetre_structure_plane::~TFenetre_structure_plane() = default;

HICON TFenetre_structure_plane::Icone() const { return LoadIconA(Instance_programme(), "isoval"); }

TDessin_structure_plane* TFenetre_structure_plane::Dessin_plan() const
{
  return dynamic_cast<TDessin_structure_plane*>(Dessin);
}

bool TFenetre_structure_plane::Code_isovaleur(std::int32_t c)
{
  // Codes 374 and 384 lie between the ranges and are not result quantities, so they follow the
  // ordinary command path.
  return (c >= 362 && c <= 373) || (c >= 375 && c <= 383) || (c >= 385 && c <= 392);
}

void TFenetre_structure_plane::Executer_commande(TMessage_fenetre& message) { Commande(message); }

// The qualified call in the default case goes straight to the base class. A virtual call would
// return through Executer_commande to Commande and never end.
void TFenetre_structure_plane::Commande(TMessage_fenetre& message)
{
  const std::int32_t c = Numero_commande(message);
  if (Code_isovaleur(c)) {
    Montrer_isovaleurs(c);
    return;
  }
  switch (c) {
    case 128:
      if (Dessin != nullptr) Dessin->Changer_mode(90);
      break;
    case 188: Choisir_mode(10); break;
    case 189: Choisir_mode(11); break;
    case 218: Montrer_deformee(); break;
    case 330:
    case 331:
    case 332: Choisir_representation(c); break;
    case 393: Choisir_mode(29); break;
    case 394: Choisir_mode(30); break;
    case 501: Basculer_symetrie(42); break;
    case 503: Basculer_symetrie(41); break;
    case 551: Ouvrir_journal_calcul(); break;
    case 572: Montrer_modes_propres(); break;
    case 661: Choisir_mode(24); break;
    case 664:
    case 665: Tracer_coupe(c); break;
    case 671: Ouvrir_cercle_mohr(); break;
    default: TFenetre_principale::Executer_commande(message); break;
  }
}

void TFenetre_structure_plane::Designer_plan_symetrie(std::int32_t code)
{
  Invite = Cp1252("Désigner un noeud du plan de symétrie");
  const std::int32_t n = Structure->noeuds->Designer(*this);
  // Without a picked node nothing is changed and the document is not marked as modified.
  if (n < 1) return;
  const TNoeud* p = Structure->noeuds->Noeud(n);
  // The plane passes through the picked node: for a node at x = 3, y = 5, code 42 keeps 5 and code
  // 43 keeps 3. Other codes keep 0.
  const double c = code == 42 ? p->y : (code == 43 ? p->x : 0.0);
  Structure->Symetries->Fixer(code, n, c);
  if (Dessin != nullptr) Dessin->Mettre_a_jour();
  Document_modifie();
}

void TFenetre_structure_plane::Supprimer_symetrie(std::int32_t code)
{
  // Leaving early for an inactive plane avoids marking an unchanged document as modified.
  if (!Structure->Symetries->Active(code)) return;
  Structure->Symetries->Supprimer(code);
  Document_modifie();
  if (Dessin != nullptr) Dessin->Mettre_a_jour();
}

// Unlike Designer_plan_symetrie, switching on asks for no node: the plane is fixed with node 1 and
// coordinate 0.
void TFenetre_structure_plane::Basculer_symetrie(std::int32_t code)
{
  TSymetries& S = *Structure->Symetries;
  if (S.Active(code))
    S.Supprimer(code);
  else
    S.Fixer(code, 1, 0);
  Document_modifie();
  if (Dessin != nullptr) Dessin->Mettre_a_jour();
}

bool TFenetre_structure_plane::Parametres_modes_propres()
{
  TParametres_analyse_modale& p = *Structure->Parametres_modaux;
  TDialogue_standard d(this, Message_numero(827));
  d.Ajouter_entier(Message_numero(821), p.Nombre, 3, 0, 50);
  d.Ajouter_reel(Message_numero(74), p.Precision, 10, 6, 1e-5, 0.1);
  d.Ajouter_case(Message_numero(824), p.Energie);
  d.Ajouter_choix(Message_numero(1255) + Separateur + Message_numero(1502) + Separateur + Message_numero(1503), p.Nature == 1 ? 1 : 2);
  d.Ajouter_reel(Message_numero(822) + " [ Hz ]", p.Decalage, 10, -1, 0, 10000);
  // The parameters are written only after confirmation, so cancelling leaves the model as it was.
  if (!d.Executer()) return false;
  // Fields are read back by their rank in the order they were added, from 1 to 5. Inserting or
  // moving a field above means renumbering these reads.
  p.Nombre = d.Lire_entier(1);
  p.Precision = d.Lire_reel(2);
  p.Energie = d.Lire_case(3);
  // Anything other than 1 is stored as 2, the same reduction as when the dialog is filled, so
  // Nature leaves here as 1 or 2.
  p.Nature = d.Lire_choix(4) == 1 ? 1 : 2;
  p.Decalage = d.Lire_reel(5);
  Document_modifie();
  return true;
}

void TFenetre_structure_plane::Montrer_deformee()
{
  // In the modes' state the same mode must still repaint.
  if (Etat_menu() == 15 && Dessin != nullptr) Dessin->Changer_mode(0);
  Choisir_mode(22);
}

void TFenetre_structure_plane::Montrer_modes_propres()
{
  // As in Montrer_deformee, going through mode 0 makes the next choice a real change, so the
  // picture is repainted.
  if (Etat_menu() == 15 && Dessin != nullptr) Dessin->Changer_mode(0);
  Choisir_mode(31);
}

// The command number itself, 330 to 332, is stored as the representation. Without a plane drawing
// only the child windows are hidden.
void TFenetre_structure_plane::Choisir_representation(std::int32_t code)
{
  Masquer_enfants();
  if (TDessin_structure_plane* d = Dessin_plan()) d->Representation = code;
}

void TFenetre_structure_plane::Montrer_isovaleurs(std::int32_t code)
{
  TGrandeur_elements& E = *Structure->grandeurs;
  // The code must be set before Graphe_coupe, which receives E and works on the quantity chosen
  // there. If it fails, the current picture stays.
  E.code_grandeur = code;
  if (!Structure->Resultats_nodaux->Graphe_coupe(E)) return;
  // Two quantities share mode 20, so passing from one to the other needs this detour through mode
  // 0 to be repainted.
  if (Dessin != nullptr) Dessin->Changer_mode(0);
  Choisir_mode(20);
}

void TFenetre_structure_plane::Tracer_coupe(std::int32_t commande)
{
  TDessin_structure_plane* d = Dessin_plan();
  // The old cut is dropped first, even when a cut window is already open and the command then
  // stops, so that window finds no cut from then on.
  if (d != nullptr) d->Coupe.reset();
  Masquer_enfants();
  if (Application_courante == nullptr || Application_courante->Fenetre_de_type(TFenetre_coupe_elements_finis::genre_coupe))
    return;
  // The window is given the lookup function and not a pointer to the cut, because the drawing may
  // replace or free its cut while the window is open.
  auto* fenetre = new TFenetre_coupe_elements_finis(this, Structure.get(), Coupe_du_module);
  Application_courante->Creer_fenetre(fenetre);
  std::unique_ptr<TCoupe> coupe =
      commande == 665 ? Structure->Coupe_contour(*this) : Structure->Coupe_droite(*this);
  if (!coupe || coupe->nombre == 0 || d == nullptr) return;
  if (Barre_d_etat != nullptr)
    Barre_d_etat->Ecrire_premiere(Cp1252("Axe défini par ") + Entier_en_texte_court(coupe->nombre) + " points");
  // The move empties coupe, so the point count is written to the status bar before it.
  // Coupe_du_module needs both the stored cut and mode 25, so both are in place before the curve
  // is invalidated.
  d->Coupe = std::move(coupe);
  Choisir_mode(25);
  fenetre->Courbe->Invalider();
  fenetre->Montrer(SW_SHOWNORMAL);
}

void TFenetre_structure_plane::Ouvrir_cercle_mohr()
{
  Masquer_enfants();
  // Only one Mohr window may exist at a time; a second request ends here.
  if (Application_courante == nullptr || Application_courante->Fenetre_de_type(TFenetre_mohr::genre_mohr)) return;
  Choisir_mode(15);
  const std::int32_t n = Structure->noeuds->Designer(*this);
  // The window is created only once a node is known, so giving up the pick leaves no window
  // behind, though mode 15 stays chosen.
  if (n < 1) return;
  auto* mohr = new TFenetre_mohr(this, n, Structure.get());
  Application_courante->Creer_fenetre(mohr);
  mohr->Montrer(SW_SHOWNORMAL);
}

void TFenetre_structure_plane::Ouvrir_journal_calcul() { Ouvrir_dans_editeur(Nom_fichier + ".res"); }
