// The sections palette.

#include "frame/modelling/menu_sections.h"

#include "frame/modelling/fenetre_ossature_principale.h"
#include "frame/modelling/importer_section.h"
#include "frame/modelling/sections_parametrees.h"

#include "model/echanges/importer_iges.h"
#include "model/ossature/ossature.h"
#include "model/ossature/poutres.h"
#include "model/ossature/sections_poutres.h"
#include "shell/fenetre_dessin.h"

#include "foundation/boite_de_dialogue.h"
#include "foundation/controles.h"
#include "foundation/dialogue_fichier.h"
#include "foundation/dialogue_standard.h"
#include "foundation/outils_graphiques.h"
#include "foundation/programme.h"
#include "foundation/textes.h"
#include "foundation/validateurs.h"

#include <cmath>

namespace {

// Narrows without a check; the dialogue coordinates passed here are all below 300, well within
// range.
std::int16_t Court(std::int32_t v) { return static_cast<std::int16_t>(v); }

// Null without a model, like Sections below, so each command tests the result before it uses it.
TPoutres* Poutres() { return Ossature_courante ? Ossature_courante->Poutres.get() : nullptr; }
TSections_poutres* Sections() { return Ossature_courante ? Ossature_courante->Sections.get() : nullptr; }

// A record with every field of source, its outline duplicated.
std::unique_ptr<TSection_poutre> Copie_section(const TSection_poutre& s) {
  // Modifier_section lets the dialogues work on this copy, so a cancelled edit leaves the section
  // in the list as it was. A field added to TSection_poutre has to be added here as well, or it is
  // lost at the first edit.
  auto c = std::make_unique<TSection_poutre>();
  c->Logo = s.Logo;
  // The table is copied as one run of nombre_proprietes x nombre_stations values, starting at its
  // first element.
  std::copy(&s.Proprietes[0][0],
            &s.Proprietes[0][0] + TSection_poutre::nombre_proprietes * TSection_poutre::nombre_stations,
            &c->Proprietes[0][0]);
  c->Nom = s.Nom;
  c->Designation = s.Designation;
  c->Type_section = s.Type_section;
  c->Nombre_de_dimensions = s.Nombre_de_dimensions;
  c->Dimensions_debut_ = s.Dimensions_debut_;
  c->Dimensions_fin_ = s.Dimensions_fin_;
  c->Plus_grande_dimension = s.Plus_grande_dimension;
  // The outline is duplicated so that the copy does not share it with its source; a section
  // without one leaves the pointer null.
  if (s.Geometrie) c->Geometrie = s.Geometrie->Dupliquer();
  c->Angle_repere_naturel = s.Angle_repere_naturel;
  return c;
}

}  // namespace

// Builds the palette's template in memory. Each Element_ call prepares e for one kind of control,
// then placer gives it its number and place and adds it; the same e serves for all of them, so the
// two calls must stay paired. The constructor passes the result to its base class.
TBoite_de_dialogue* Boite_dialogue_sections() {
  auto* b = new TBoite_de_dialogue(Message_numero(1071), 20, 20, 270, 224);
  b->Invisible();
  TElement_dialogue e;
  auto placer = [&](std::int32_t id, std::int32_t x, std::int32_t y, std::int32_t l, std::int32_t h) {
    e.identificateur = static_cast<std::uint16_t>(id);
    e.x = Court(x);
    e.y = Court(y);
    e.largeur = Court(l);
    e.hauteur = Court(h);
    b->Ajouter(e);
  };
  for (std::int32_t i = 51; i <= 70; ++i) {
    b->Element_dessine(e);
    // Twenty cells in two rows of ten, 16 units apart: 51 stands at (11, 22), 60 at (155, 22) and
    // 61 starts the second row at (11, 38).
    placer(i, 11 + 16 * ((i - 51) % 10), i <= 60 ? 22 : 38, 12, 12);
  }
  // Elements 91, 92 and 94 are the continuous stroke, the dashed stroke and the sample of the
  // current choice, painted by Dessiner_bouton.
  b->Element_dessine(e);
  placer(91, 11, 54, 60, 10);
  b->Element_dessine(e);
  placer(92, 75, 54, 60, 10);
  b->Element_dessine(e);
  placer(94, 11, 120, 56, 10);
  // 107 is the page field and 108 its counter; 109 shows the resulting section number. The
  // constructor attaches its controls to these same numbers.
  b->Element_saisie(e);
  placer(107, 20, 81, 30, 12);
  b->Element_compteur(e);
  placer(108, 50, 79, 18, 18);
  b->Element_texte(e, std::string());
  placer(109, 35, 136, 20, 10);
  const struct {
    std::int32_t message, id, x, y, l, h;
  } groupes[] = {{125, 1001, 6, 8, 168, 61},
                 {128, 1002, 184, 7, 77, 125},
                 {126, 1003, 184, 142, 77, 51},
                 {140, 1004, 80, 85, 57, 69},
                 {141, 1005, 7, 104, 64, 49}};
  // The order of this table counts: the loops below place the first six buttons, then the third
  // group, then the others by index. A button inserted among the first six moves that limit.
  const struct {
    std::int32_t message, id, x, y, l;
  } boutons[] = {{88, 97, 190, 19, 68},   {988, 98, 190, 38, 68},   {987, 99, 190, 57, 68},  {130, 100, 190, 76, 68},
                 {319, 102, 190, 95, 68}, {320, 101, 190, 114, 68}, {97, 104, 190, 155, 68}, {986, 103, 190, 174, 68},
                 {131, 105, 11, 175, 58}, {763, 93, 84, 96, 48},    {83, 95, 84, 116, 48},   {132, 96, 84, 135, 48}};
  // Group boxes after the buttons they frame would hide them from the tab
  // order; the template keeps the order of the items given.
  for (std::size_t k = 0; k < 2; ++k) {
    b->Element_groupe(e, Message_numero(groupes[k].message));
    placer(groupes[k].id, groupes[k].x, groupes[k].y, groupes[k].l, groupes[k].h);
  }
  for (std::size_t k = 0; k < 6; ++k) {
    b->Element_bouton(e);
    e.texte = Message_numero(boutons[k].message);
    placer(boutons[k].id, boutons[k].x, boutons[k].y, boutons[k].l, 14);
  }
  b->Element_groupe(e, Message_numero(groupes[2].message));
  placer(groupes[2].id, groupes[2].x, groupes[2].y, groupes[2].l, groupes[2].h);
  for (std::size_t k = 6; k < std::size(boutons); ++k) {
    b->Element_bouton(e);
    e.texte = Message_numero(boutons[k].message);
    placer(boutons[k].id, boutons[k].x, boutons[k].y, boutons[k].l, 14);
  }
  for (std::size_t k = 3; k < 5; ++k) {
    b->Element_groupe(e, Message_numero(groupes[k].message));
    placer(groupes[k].id, groupes[k].x, groupes[k].y, groupes[k].l, groupes[k].h);
  }
  b->Element_bouton_defaut(e);
  e.texte = Message_numero(336);
  // Centred in the width of 270: 270 / 2 - 29 is 106, and a width of 58 ends at 164. The number 2
  // is that of IDCANCEL, so the Escape key and this button give the same command.
  placer(2, 270 / 2 - 29, 224 - 21, 58, 14);
  return b;
}

TMenu_sections::TMenu_sections(TFenetre_ossature_principale* proprietaire)
    : TMenu_attribut(proprietaire, Boite_dialogue_sections(), 3), Proprietaire(proprietaire) {
  Edit_page = new TEdit(this, 107, 2);
  // Two pages only, 0 and 1; Page_modifiee holds to the same range while the user is typing.
  Edit_page->Affecter_validateur(new TValidateur_entier(0, 1));
  Compteur_page = new TUpdown(this, 108);
  Texte_numero = new TStatic(this, 109);
}

bool TMenu_sections::Apres_creation() {
  // The base class goes first, because the texts and bounds below are written to windows that must
  // already exist.
  const bool ok = TMenu_attribut::Apres_creation();
  if (Edit_page) Edit_page->Ecrire_titre("0");
  if (Compteur_page) Compteur_page->Ecrire_bornes(0, 1);
  // Gives the model a current section as soon as the palette opens, before any choice is made.
  Actualiser_numero();
  return ok;
}

// Page is 0 or 1, Style 0 or 20 and Attribut 1 to 20, so each combination has its own number from
// 1 to 80. Page 1 with a dashed stroke and colour 5 gives 40 + 20 + 5 = 65.
std::int32_t TMenu_sections::Numero_section() const { return 40 * Page + Style + Attribut; }

// To be called after each change of Page, Style or Attribut, since the model and the number shown
// hold copies of the result.
void TMenu_sections::Actualiser_numero() {
  if (Ossature_courante) Ossature_courante->Section_courante = Numero_section();
  if (Texte_numero) Texte_numero->Ecrire_titre(Entier_en_texte_court(Numero_section()));
  if (Proprietaire && Proprietaire->Barre_d_etat) Proprietaire->Barre_d_etat->Effacer();
}

void TMenu_sections::Choisir(std::uint8_t indice) {
  // The colour stays 1..20 so that the number stays 1..80.
  if (indice >= 1 && indice <= 20) Attribut = indice;
  // Done even when the index was refused, because Trait_continu and Trait_discontinu come through
  // here to show a new style with the colour unchanged.
  Redessiner_element(94);
  Actualiser_numero();
}

void TMenu_sections::Trait_continu() {
  // The style must change before Choisir, which redraws the sample and works out the number from
  // it.
  Style = 0;
  Choisir(static_cast<std::uint8_t>(Attribut));
}

void TMenu_sections::Trait_discontinu() {
  Style = 20;
  Choisir(static_cast<std::uint8_t>(Attribut));
}

void TMenu_sections::Page_modifiee() {
  if (!Edit_page) return;
  std::int32_t p = 0;
  const std::string texte = Edit_page->Lire_titre();
  // An empty or half-typed field is left alone so that the user can go on typing. The comparison
  // with Page also ends the further change notice caused by writing the page back below.
  if (texte.empty() || !Texte_en_entier_court(texte, p) || p == Page) return;
  if (p != 0 && p != 1) {
    // The keystroke comes before any range check: the page shown stays.
    Edit_page->Ecrire_titre(Entier_en_texte_court(Page));
    return;
  }
  Page = p;
  Actualiser_numero();
}

void TMenu_sections::Dessiner_bouton(HDC dc, std::int32_t id, std::int32_t gauche, std::int32_t haut,
                                     std::int32_t droite, std::int32_t bas) {
  if (id != 91 && id != 92 && id != 94) {
    TMenu_attribut::Dessiner_bouton(dc, id, gauche, haut, droite, bas);
    return;
  }
  RECT r{gauche, haut, droite, bas};
  FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  // The stroke follows the screen scale but never falls below one pixel.
  const std::int32_t t = std::max(1, static_cast<std::int32_t>(std::lround(2 * Facteur_ecran())));
  // The sample takes the chosen colour, while the two style buttons always use colour 0.
  const COLORREF c = id == 94 ? Couleur(Attribut) : Couleur(0);
  HPEN plume = CreatePen(PS_SOLID, t, c);
  HGDIOBJ ancienne = SelectObject(dc, plume);
  const std::int32_t y = (haut + bas) / 2;
  const bool tirets = id == 92 || (id == 94 && Style == 20);
  if (!tirets) {
    MoveToEx(dc, gauche, y, nullptr);
    LineTo(dc, droite, y);
  } else {
    // Dashes of length t separated by gaps of t, the last one cut at the right edge. With t = 2
    // between 0 and 9 they run 0-2, 4-6 and 8-9.
    for (std::int32_t x = gauche; x < droite; x += 2 * t) {
      MoveToEx(dc, x, y, nullptr);
      LineTo(dc, std::min(x + t, droite), y);
    }
  }
  // The pen has to leave the device context before it is deleted, as GDI does not delete an object
  // still selected.
  SelectObject(dc, ancienne);
  DeleteObject(plume);
}

// Commands handled here do not reach the base class. Any other command, such as those of the
// colour cells, and any other message go on to it.
void TMenu_sections::Traiter_message(TMessage_fenetre& m) {
  if (m.Message == WM_COMMAND) {
    switch (LOWORD(m.WParam)) {
      case 91: Trait_continu(); return;
      case 92: Trait_discontinu(); return;
      case 93: Affecter_par_poutre(); return;
      case 95: Affecter_par_groupe(); return;
      case 96: Affecter_par_fenetre(); return;
      case 97: Section_quelconque(); return;
      case 98: Section_parametree(); return;
      case 99: Section_variable(); return;
      case 100: Section_bibliotheque(); return;
      case 101: Importer_geo(); return;
      case 102: Importer_iges(); return;
      case 103: Tourner_section(); return;
      case 104: Modifier_section_designee(); return;
      case 105: Aide(); return;
      case 107:
        // The other notices of the page field stop here as well, with no effect.
        if (HIWORD(m.WParam) == EN_CHANGE) Page_modifiee();
        return;
      default: break;
    }
  }
  TMenu_attribut::Traiter_message(m);
}

void TMenu_sections::Aide() { Appeler_aide(this, Fichier_aide_programme(), HELP_CONTEXT, 130); }

// ---------------------------------------------------------------- commands

void TMenu_sections::Avant_commande() {
  // An error left by an earlier command would otherwise look like a cancelled pick in this one, as
  // in Affecter_par_fenetre.
  Erreur_globale = false;
  // The palette is hidden so that it does not cover the drawing during the picks. Every path after
  // this call must reach Apres_commande, which is why the commands make their early returns before
  // it.
  if (handle) Cacher();
}

void TMenu_sections::Apres_commande() {
  if (handle) Montrer_et_activer();
}

void TMenu_sections::Modifie() {
  if (Proprietaire) Proprietaire->Document_modifie();
}

// Gives beam b the current number. The beam is drawn once while it still has its old section and
// again after the change, so the order of these lines matters. Numbers outside the list are
// ignored.
void TMenu_sections::Affecter_section(std::int32_t b) {
  TPoutres* poutres = Poutres();
  if (!poutres || b < 1 || b > poutres->nombre) return;
  TPoutre& p = *poutres->Poutre(b);
  TFenetre_dessin* d = Proprietaire ? Proprietaire->Dessin : nullptr;
  if (d) p.Dessiner(*d);
  // The number is at most 80 and fits the byte.
  p.Section = static_cast<std::uint8_t>(Numero_section());
  if (d && p.Active()) p.Dessiner_si_active(*d, nullptr);
}

void TMenu_sections::Affecter_par_poutre() {
  TPoutres* poutres = Poutres();
  if (!poutres || !Proprietaire) return;
  Avant_commande();
  Proprietaire->Invite = Message_numero(711);
  // Each beam is assigned as soon as it is picked; the first pick that gives no beam ends the
  // command.
  for (std::int32_t b; (b = poutres->Designer_poutre(*Proprietaire)) > 0;) {
    Affecter_section(b);
    Modifie();
  }
  Apres_commande();
}

void TMenu_sections::Affecter_par_groupe() {
  TPoutres* poutres = Poutres();
  if (!poutres || !Proprietaire) return;
  Avant_commande();
  Proprietaire->Invite = Message_numero(713);
  for (std::int32_t b; (b = poutres->Designer_poutre(*Proprietaire)) > 0;) {
    // The group is copied before the loop, since the picked beam is itself renumbered on the way.
    // Inactive beams of the group are renumbered with the others, unlike in Affecter_par_fenetre.
    const std::uint8_t groupe = poutres->Poutre(b)->Section;
    for (std::int32_t i = 1; i <= poutres->nombre; ++i)
      if (poutres->Poutre(i)->Section == groupe) Affecter_section(i);
    Modifie();
  }
  Apres_commande();
}

void TMenu_sections::Affecter_par_fenetre() {
  TPoutres* poutres = Poutres();
  if (!poutres || !Proprietaire || !Proprietaire->Dessin) return;
  Avant_commande();
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  Proprietaire->Pointer_rectangle(x1, y1, x2, y2);
  // When the rectangle was not completed nothing is assigned, but the palette still has to come
  // back.
  if (!Erreur_globale) {
    for (std::int32_t i = 1; i <= poutres->nombre; ++i)
      if (poutres->Poutre(i)->Active() && poutres->Poutre(i)->Dans_rectangle(*Proprietaire->Dessin, x1, y1, x2, y2))
        Affecter_section(i);
    Modifie();
  }
  Apres_commande();
}

// Gives the section a command is to work on, or -1 when there is no active beam or none was
// picked. Callers go on only from 1 upwards.
std::int32_t TMenu_sections::Section_designee() {
  TPoutres* poutres = Poutres();
  if (!poutres || poutres->Nombre_actives() == 0 || !Proprietaire) return -1;
  std::int32_t b = 1;
  // With fewer than two sections there is nothing to choose between, so no pick is asked for and
  // beam 1 supplies the number.
  if (Ossature_courante->Nombre_de_sections() >= 2) {
    Proprietaire->Invite = Message_numero(713);
    b = poutres->Designer_poutre(*Proprietaire);
    if (b <= 0) return -1;
  }
  return poutres->Poutre(b)->Section;
}

// Takes over the section. The list receives it by raw pointer through release(); when S is out of
// range it is simply destroyed with the argument.
void TMenu_sections::Remplacer(std::int32_t S, std::unique_ptr<TSection_poutre> section) {
  TSections_poutres* sections = Sections();
  if (!sections || S < 1 || S > sections->nombre) return;
  sections->Remplacer(S, section.release());
}

void TMenu_sections::Section_quelconque() {
  Avant_commande();
  const std::int32_t S = Section_designee();
  if (S >= 1) {
    // The entry starts from a new record and not from the section in place, which is replaced only
    // when the dialogue is accepted.
    auto s = std::make_unique<TSection_poutre>();
    s->Definir_type(TSection_poutre::quelconque);
    s->Nom = "Quelconque";
    if (Saisir_section_quelconque(Proprietaire, S, *s)) {
      Remplacer(S, std::move(s));
      if (Proprietaire && Proprietaire->Dessin) Proprietaire->Dessin->Mettre_a_jour();
      Modifie();
    }
  }
  Apres_commande();
}

void TMenu_sections::Section_bibliotheque() {
  Avant_commande();
  const std::int32_t S = Section_designee();
  if (S >= 1) {
    auto s = std::make_unique<TSection_poutre>();
    s->Definir_type(TSection_poutre::bibliotheque);
    s->Nom = Cp1252("Bibliothèque");
    // As above, the list is touched only after a section has been chosen; otherwise the record is
    // dropped.
    if (Section_de_bibliotheque(Proprietaire, *s)) {
      Remplacer(S, std::move(s));
      if (Proprietaire && Proprietaire->Dessin) Proprietaire->Dessin->Mettre_a_jour();
      Modifie();
    }
  }
  Apres_commande();
}

void TMenu_sections::Section_parametree() { Section_de_forme(true); }

void TMenu_sections::Section_variable() { Section_de_forme(false); }

// Works in two steps: a first dialogue chooses the shape, a second takes its dimensions. Giving up
// either one leaves the section as it was.
void TMenu_sections::Section_de_forme(bool constante) {
  Avant_commande();
  const std::int32_t S = Section_designee();
  if (S >= 1) {
    auto* choix = new TSection_parametree(Proprietaire, constante);
    const bool ok = choix->Executer() == IDOK;
    // Read before Liberer, after which the dialogue can no longer be used. A code of 0 stands for
    // a refused dialogue.
    const std::int32_t code = ok ? choix->Code_forme() : 0;
    choix->Liberer();
    if (code != 0) {
      auto s = std::make_unique<TSection_poutre>();
      s->Logo = static_cast<std::int8_t>(code);
      s->Definir_type(constante ? TSection_poutre::parametree : TSection_poutre::variable);
      if (constante ? Saisir_section_parametree(Proprietaire, S, *s) : Saisir_section_variable(Proprietaire, S, *s)) {
        Remplacer(S, std::move(s));
        if (Proprietaire) {
          Proprietaire->Redessiner_tout();
          Proprietaire->Montrer_section(S);
        }
        Modifie();
      }
    }
  }
  Apres_commande();
}

// Common end of both imports. It takes over the outline, has the section's properties worked out
// from it and puts the result in place of section S, so it is called only after a successful read.
void TMenu_sections::Adopter_contour(std::int32_t S, std::unique_ptr<TSection_droite> contour) {
  auto s = std::make_unique<TSection_poutre>();
  s->Definir_type(TSection_poutre::geometrie);
  s->Logo = TGeometrie_section_droite::code_contour_libre;
  s->Calculer_geometrie(std::move(contour), true);
  Remplacer(S, std::move(s));
  if (Proprietaire) {
    if (Proprietaire->Dessin) Proprietaire->Dessin->Mettre_a_jour();
    Proprietaire->Montrer_section(S);
  }
  Modifie();
}

void TMenu_sections::Importer_iges() {
  Avant_commande();
  const std::int32_t S = Section_designee();
  std::string nom;
  if (S >= 1) {
    // Both spellings of the extension are offered; the chosen file opens
    // under its own name, whatever its case.
    nom = Fichier_a_lire(Proprietaire, "*.igs;*.iges;*.IGS;*.IGES");
  }
  // The name is also empty when no section was picked, so this one test covers both cases.
  if (!nom.empty()) {
    TDialogue_standard d(Proprietaire, Message_numero(75));
    d.Ajouter_choix(Message_numero(211) + Separateur + "mm" + Separateur + "m", 1);
    // 74 names the points of a diagram elsewhere: the tolerance has its own text.
    d.Ajouter_reel(Message_numero(5541) + " : ", 0.001, 10, 6, 1e-8, 10);
    if (d.Executer()) {
      // The first choice, mm, gives 0.001, so 250 becomes 0.25; the second, m, leaves the values
      // alone.
      const double facteur = d.Lire_choix(1) == 2 ? 1.0 : 0.001;
      TImporter_iges iges;
      if (iges.Importer(nom, facteur)) {
        // The IGES reader has already been given the unit factor, so the scale here is 1 and the
        // tolerance applies unchanged.
        TImporter_une_section_droite importeur(1.0, d.Lire_reel(2));
        if (importeur.Lire_fichier_contours(iges.Nom_fichier_contours())) Adopter_contour(S, importeur.Section_lue());
      }
    }
  }
  Apres_commande();
}

void TMenu_sections::Importer_geo() {
  Avant_commande();
  const std::int32_t S = Section_designee();
  std::string nom;
  if (S >= 1) {
    nom = Fichier_a_lire(Proprietaire, "*.geo;*.GEO");
  }
  if (!nom.empty()) {
    // With a scale of 1 the file's coordinates are taken as metres, and points nearer than 1e-5
    // are merged.
    TImporter_une_section_droite importeur(1.0, 1e-5);
    if (importeur.Lire_fichier_geo(nom)) Adopter_contour(S, importeur.Section_lue());
  }
  Apres_commande();
}

// Opens the dialogue that fits the section's type on a copy, and swaps the copy in only when it is
// accepted. False means that S is out of range or the dialogue was given up, with nothing changed
// in either case.
bool TMenu_sections::Modifier_section(std::int32_t S) {
  TSections_poutres* sections = Sections();
  if (!sections || S < 1 || S > sections->nombre) return false;
  std::unique_ptr<TSection_poutre> copie = Copie_section(*sections->Section(S));
  bool ok = false;
  switch (copie->Type_section) {
    case TSection_poutre::parametree: ok = Saisir_section_parametree(Proprietaire, S, *copie); break;
    case TSection_poutre::variable: ok = Saisir_section_variable(Proprietaire, S, *copie); break;
    case TSection_poutre::bibliotheque:
      // A library section that has dimensions is edited like a parametric one; without them it
      // goes to the free entry.
      ok = copie->Nombre_de_dimensions > 0 ? Saisir_section_parametree(Proprietaire, S, *copie)
                                           : Saisir_section_quelconque(Proprietaire, S, *copie);
      break;
    default: ok = Saisir_section_quelconque(Proprietaire, S, *copie); break;
  }
  if (!ok) return false;
  Remplacer(S, std::move(copie));
  if (Proprietaire) {
    Proprietaire->Montrer_section(S);
    if (Proprietaire->Dessin) Proprietaire->Dessin->Mettre_a_jour();
  }
  Modifie();
  return true;
}

void TMenu_sections::Modifier_section_designee() {
  Avant_commande();
  const std::int32_t S = Section_designee();
  // The result can be ignored, as Modifier_section marks the document itself when something
  // changed.
  if (S >= 1) Modifier_section(S);
  Apres_commande();
}

void TMenu_sections::Tourner_section() {
  TPoutres* poutres = Poutres();
  TSections_poutres* sections = Sections();
  // Tested before Avant_commande, so that a return here does not leave the palette hidden.
  if (!poutres || !sections || !Proprietaire || poutres->Nombre_actives() == 0) return;
  Avant_commande();
  Proprietaire->Invite = Message_numero(713);
  bool tourne = false;
  for (;;) {
    // With a single section there is nothing to pick: it is turned once and the loop ends.
    // Otherwise each pick turns one section by 90 degrees until a pick gives no beam.
    const bool une_seule = Ossature_courante->Nombre_de_sections() == 1;
    const std::int32_t b = une_seule ? 1 : poutres->Designer_poutre(*Proprietaire);
    if (b <= 0) break;
    const std::int32_t S = poutres->Poutre(b)->Section;
    if (S < 1 || S > sections->nombre) break;
    TSection_poutre& s = *sections->Section(S);
    const std::int32_t c = s.Code_forme();
    if (c < 5) break;
    // These shapes are not turned; their dialogue is opened instead and the command ends.
    // Modifier_section marks the document itself, so tourne stays as it was.
    if (c == 5 || c == 6 || c == 7 || c == 35 || c == 37) {
      Modifier_section(S);
      break;
    }
    TFenetre_dessin* d = Proprietaire->Dessin;
    // The beams of this section are drawn before the turn, while the record still has its old
    // position, and again after it. Without a drawing window both loops are skipped and the
    // section is turned all the same.
    for (std::int32_t i = 1; i <= poutres->nombre && d; ++i)
      if (poutres->Poutre(i)->Section == S) poutres->Poutre(i)->Dessiner_logo(*d);
    s.Tourner_90();
    tourne = true;
    for (std::int32_t i = 1; i <= poutres->nombre && d; ++i)
      if (poutres->Poutre(i)->Section == S) poutres->Poutre(i)->Dessiner_section(*d, nullptr, 131);
    if (une_seule) break;
  }
  // One mark is enough for however many turns were made, and none is set when nothing was turned.
  if (tourne) Modifie();
  Apres_commande();
}
