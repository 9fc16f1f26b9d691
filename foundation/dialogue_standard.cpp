// Data-entry forms: fields, automatic layout, the run and the values read
// back.

#include "foundation/dialogue_standard.h"

#include "foundation/controles.h"
#include "foundation/dialogue_indirect.h"
#include "foundation/textes.h"
#include "foundation/validateurs.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Holds the fields of a data-entry form, lays them out in a dialog template, runs that dialog and
// writes the accepted values back into the fields. Each field packs its label, choices or values
// into one string split by a NUL character, and the layout, the run and the readers all pick parts
// by number. Executer calls Construire first, then ties edits, validators and button states to the
// template by control ID, so both must derive the same IDs from a field. Values are copied back
// only after OK, and this must happen before the dialog is freed.
std::string Joindre(const std::string& a, const std::string& b) {
  std::string r = a;
  r += Separateur;
  r += b;
  return r;
}

// One edit of a running form and whether the user changed its text.
struct Saisie_formulaire {
  // Borrowed pointer, used with rang as the key when Executer looks up the edit that belongs to a
  // value.
  TChamp_dialogue_standard* champ;
  std::int32_t rang;  // 0 .. 2: which value of the field
  TEdit* edit;
  // The text the template gave the edit, compared at OK and returned as the value when nothing
  // changed.
  std::string texte_initial;
  bool changee = false;
};

// The form's dialog: notes, before the controls lose their windows, which
// edits the user changed, so that the others keep their exact values.
class TDialogue_formulaire : public TDialogue_indirect {
 public:
  TDialogue_formulaire(TWindowsObject* parent_, TBoite_de_dialogue* boite, std::vector<Saisie_formulaire>& saisies_)
      : TDialogue_indirect(parent_, boite), saisies(saisies_) {}

  void Terminer(std::int32_t code) override {
    if (code == IDOK) {
      for (Saisie_formulaire& s : saisies) {
        // Either sign is enough: the edit reports a modification, or its text differs from the one
        // it started with. An edit without a window counts as unchanged, so its field falls back
        // on the initial text.
        s.changee = s.edit->handle && (s.edit->Modifie() || s.edit->Lire_titre() != s.texte_initial);
      }
    }
    TDialogue_indirect::Terminer(code);
  }

 private:
  // Refers to the vector local to Executer, which fills it after this dialog is constructed and
  // outlives the run.
  std::vector<Saisie_formulaire>& saisies;
};

// Template coordinates are 16 bits wide. Clamping turns 40000 into 32767, where a bare cast would
// wrap it to -25536 and throw the control off to the left.
std::int16_t En_16_bits(std::int32_t n) {
  return static_cast<std::int16_t>(std::clamp<std::int32_t>(n, -32768, 32767));
}

}  // namespace

// ---------------------------------------------------------------- fields

std::int32_t TChamp_dialogue_standard::Nombre_parties() const {
  // Parts are separated, not terminated, so the count is one more than the separators: an empty
  // text still has one part, and a label with two choices has three.
  return static_cast<std::int32_t>(std::count(texte.begin(), texte.end(), Separateur)) + 1;
}

// Skips n - 1 separators, then takes the text up to the next one. With parts "L", "A" and "B", n =
// 2 starts at offset 2, finds the next separator at 3 and returns "A". An n below 1 behaves like
// 1.
std::string TChamp_dialogue_standard::Partie(std::int32_t n) const {
  std::size_t debut = 0;
  for (std::int32_t i = 1; i < n; ++i) {
    const std::size_t s = texte.find(Separateur, debut);
    if (s == std::string::npos) return std::string();
    debut = s + 1;
  }
  // The last part has no separator after it, so the search fails there and the rest of the string
  // is taken.
  const std::size_t fin = texte.find(Separateur, debut);
  return Couper(std::string_view(texte).substr(debut, fin == std::string::npos ? std::string::npos : fin - debut), 80);
}

TChamp_a_saisir* TChamp_a_saisir::Create_texte(const std::string& ligne) {
  auto* c = new TChamp_a_saisir(ligne_texte);
  c->texte = Couper(ligne, 80);
  return c;
}

// Part 1 is the label and part 2 the value. Cutting each to 80 keeps the joined text at 161
// characters at most, within the 255 allowed for a field.
TChamp_a_saisir* TChamp_a_saisir::Create_chaine(const std::string& libelle, const std::string& valeur_,
                                                std::int32_t largeur_) {
  auto* c = new TChamp_a_saisir(chaine);
  c->texte = Joindre(Couper(libelle, 80), Couper(valeur_, 80));
  c->largeur = largeur_ + 2;
  return c;
}

// The starting value lives only in part 2 of the text. A zero is shown as an empty edit, and
// Lire_entier gives 0 again for a text that does not convert.
TChamp_a_saisir* TChamp_a_saisir::Create_entier(const std::string& libelle, std::int32_t valeur_, std::int32_t largeur_,
                                                std::int32_t minimum, std::int32_t maximum_) {
  auto* c = new TChamp_a_saisir(entier);
  c->texte = Joindre(Couper(libelle, 50), valeur_ == 0 ? std::string() : Entier_en_texte(valeur_, 0));
  c->largeur = largeur_ + 4;
  // For this kind valeur holds the lower bound, not the current value; Executer passes it to the
  // validator together with maximum.
  c->valeur = minimum;
  c->maximum = maximum_;
  return c;
}

// The display may round the number, so the exact value is stored beside it and Lire_reel returns
// that one until the user changes the edit. Magnitudes below 1e-10 are shown as an empty edit.
TChamp_a_saisir* TChamp_a_saisir::Create_reel(const std::string& libelle, double valeur_, std::int32_t largeur_,
                                              std::int32_t decimales_, double minimum, double maximum_) {
  auto* c = new TChamp_a_saisir(reel);
  const std::string montre =
      std::fabs(valeur_) < 1e-10 ? std::string() : Couper(Format_reel_compact(largeur_, decimales_, valeur_), 15);
  c->texte = Joindre(Couper(libelle, 50), montre);
  c->largeur = largeur_ + 6;
  c->decimales = decimales_;
  c->reel_minimum = minimum;
  c->reel_maximum = maximum_;
  c->valeur_exacte_connue = true;
  c->valeur_exacte = valeur_;
  return c;
}

TChamp_a_saisir* TChamp_a_saisir::Create_case(const std::string& libelle, bool coche) {
  auto* c = new TChamp_a_saisir(case_a_cocher);
  c->texte = Couper(libelle, 50);
  c->valeur = coche ? 1 : 0;
  return c;
}

// The caller passes the title and the choices already joined by Separateur. choisi counts from 1
// among the choices: with parts "Title", "A" and "B", 2 selects "B", which is part 3.
TChamp_a_saisir* TChamp_a_saisir::Create_choix(const std::string& texte_, std::int32_t choisi) {
  auto* c = new TChamp_a_saisir(choix);
  c->texte = Couper(texte_, 255);
  c->valeur = choisi;
  return c;
}

// Describes the headings of a column table; the next lignes fields are its rows. At most three
// columns are kept because a field has three validator slots.
TChamp_a_saisir* TChamp_a_saisir::Create_groupe(const std::string& texte_, std::int32_t colonnes_, std::int32_t lignes_,
                                                std::int32_t largeur_colonne) {
  auto* c = new TChamp_a_saisir(tetes_colonnes);
  c->texte = Couper(texte_, 255);
  c->colonnes = std::min<std::int32_t>(colonnes_, 3);
  c->lignes = lignes_;
  c->largeur = largeur_colonne;
  return c;
}

// Rebuilds the text so that values that do not parse, or lie below 1e-6 in magnitude, become empty
// parts. The separators stay, so "L", "0", "2.5" becomes "L", "", "2.5" and 2.5 remains in the
// second column.
TChamp_a_saisir* TChamp_a_saisir::Create_reels(const std::string& texte_, double minimum, double maximum_) {
  auto* c = new TChamp_a_saisir(reels_en_colonnes);
  c->texte = Couper(texte_, 255);
  const std::int32_t n = c->Nombre_parties();
  std::string r = c->Partie(1);
  for (std::int32_t i = 2; i <= n; ++i) {
    std::string p = c->Partie(i);
    double x = 0;
    if (!Texte_en_reel(p, x) || std::fabs(x) < 1e-6) p.clear();
    r = Joindre(r, p);
  }
  c->texte = Couper(r, 255);
  c->reel_minimum = minimum;
  c->reel_maximum = maximum_;
  return c;
}

void Erreur_type_champ() { Message_erreur(Message_numero(235)); }

// ---------------------------------------------------------------- form

TDialogue_standard::TDialogue_standard(TWindowsObject* parent_, const std::string& titre_)
    : TObjets(10, 1000, 10), parent(parent_), titre(Couper(titre_, 80)) {}

// Steps of 100 leave room for the IDs of a field's own controls: field 3 has ID 300, its choices
// start at 301 and its columns use 301 to 303. Objects that are not form fields are stored without
// an ID.
std::int32_t TDialogue_standard::Ajouter(Classkelm* objet) {
  const std::int32_t p = TObjets::Ajouter(objet);
  if (p >= 1) {
    if (auto* c = dynamic_cast<TChamp_dialogue_standard*>(objet)) c->identificateur = 100 * p;
  }
  return p;
}

void TDialogue_standard::Ajouter_texte(const std::string& ligne) { Ajouter(TChamp_a_saisir::Create_texte(ligne)); }
void TDialogue_standard::Ajouter_chaine(const std::string& libelle, const std::string& valeur, std::int32_t largeur) {
  Ajouter(TChamp_a_saisir::Create_chaine(libelle, valeur, largeur));
}
void TDialogue_standard::Ajouter_entier(const std::string& libelle, std::int32_t valeur, std::int32_t largeur,
                                        std::int32_t minimum, std::int32_t maximum) {
  Ajouter(TChamp_a_saisir::Create_entier(libelle, valeur, largeur, minimum, maximum));
}
void TDialogue_standard::Ajouter_reel(const std::string& libelle, double valeur, std::int32_t largeur,
                                      std::int32_t decimales, double minimum, double maximum) {
  Ajouter(TChamp_a_saisir::Create_reel(libelle, valeur, largeur, decimales, minimum, maximum));
}
void TDialogue_standard::Ajouter_case(const std::string& libelle, bool coche) {
  Ajouter(TChamp_a_saisir::Create_case(libelle, coche));
}
void TDialogue_standard::Ajouter_choix(const std::string& texte, std::int32_t choisi) {
  Ajouter(TChamp_a_saisir::Create_choix(texte, choisi));
}
void TDialogue_standard::Ajouter_groupe(const std::string& texte, std::int32_t colonnes, std::int32_t lignes,
                                        std::int32_t largeur_colonne) {
  Ajouter(TChamp_a_saisir::Create_groupe(texte, colonnes, lignes, largeur_colonne));
}
void TDialogue_standard::Ajouter_reels(const std::string& texte, double minimum, double maximum) {
  Ajouter(TChamp_a_saisir::Create_reels(texte, minimum, maximum));
}

// Gives null when the object at that position is not a form field, so callers test the result or
// go through Champ_de_type first.
TChamp_dialogue_standard* TDialogue_standard::Champ(std::int32_t position) const {
  return dynamic_cast<TChamp_dialogue_standard*>(Element(position));
}

void TDialogue_standard::Desactiver_champ(std::int32_t position) {
  if (TChamp_dialogue_standard* c = Champ(position)) c->actif = false;
}

// Works in passes: headings pass their column settings to their rows, the longest label is
// measured, then each field is placed from top to bottom. The passes must keep this order, since
// placement uses the widths and counts set by the first one.
void TDialogue_standard::Construire() {
  using C = TChamp_dialogue_standard;
  for (std::int32_t i = 1; i <= nombre; ++i) {
    const C* g = Champ(i);
    if (!g || g->genre != C::tetes_colonnes) continue;
    // The second condition stops at the end of the form when a heading announces more rows than
    // were added.
    for (std::int32_t k = 1; k <= g->lignes && i + k <= nombre; ++k) {
      if (C* s = Champ(i + k)) {
        s->largeur = g->largeur;
        s->colonnes = g->colonnes;
      }
    }
  }
  modele = std::make_unique<TBoite_de_dialogue>(titre, 20, 20, 50, 10);
  TBoite_de_dialogue& b = *modele;
  const std::int32_t cw = b.largeur_caractere;
  const std::int32_t lh = b.hauteur_ligne;
  std::size_t plus_long = 0;
  for (std::int32_t i = 1; i <= nombre; ++i) {
    const C* c = Champ(i);
    // The range test relies on chaine, entier and reel being consecutive in Genre.
    if (c && c->genre >= C::chaine && c->genre <= C::reel) plus_long = std::max(plus_long, c->Libelle().size());
  }
  // One common label width lines up the edits of these fields. With a longest label of 10
  // characters and a character width of 4, lw is 48.
  const std::int32_t lw = static_cast<std::int32_t>(plus_long + 2) * cw;
  std::int32_t y = lh / 2;
  std::array<std::int32_t, 4> xc{};  // column positions of kind 7, from 1
  auto place = [](TElement_dialogue& e, std::int32_t x, std::int32_t y_, std::int32_t l, std::int32_t h) {
    e.x = En_16_bits(x);
    e.y = En_16_bits(y_);
    e.largeur = En_16_bits(l);
    e.hauteur = En_16_bits(h);
  };
  for (std::int32_t i = 1; i <= nombre; ++i) {
    const C* c = Champ(i);
    if (!c) continue;
    const DWORD desactive = c->actif ? 0u : static_cast<DWORD>(WS_DISABLED);
    TElement_dialogue e;
    switch (c->genre) {
      case C::chaine:
      case C::entier:
      case C::reel: {
        b.Element_saisie(e);
        e.texte = c->Partie(2);
        place(e, (c->retrait + 2) * cw + lw, y + 3, c->largeur * cw, lh + 4);
        // Executer creates its TEdit with this same ID, which is how the object finds the control.
        e.identificateur = static_cast<std::uint16_t>(c->identificateur);
        e.style |= desactive;
        b.Ajouter(e);
        TElement_dialogue l;
        // The limit is 81 so that the added leading space does not cost a full 80-character label
        // its last character.
        b.Element_texte(l, Couper(" " + c->Libelle(), 81));
        place(l, (c->retrait + 2) * cw, y + 4, lw, lh + 2);
        l.style |= desactive;
        b.Ajouter(l);
        break;
      }
      case C::choix: {
        // The frame's top is saved here because the loop below moves y down for each button.
        const std::int32_t y0 = y + 3;
        std::int32_t w = static_cast<std::int32_t>(c->Libelle().size() + 5) * cw + cw;
        const std::int32_t parties = c->Nombre_parties();
        for (std::int32_t k = 2; k <= parties; ++k) {
          TElement_dialogue r;
          const std::string choix = c->Partie(k);
          b.Element_radio(r, choix);
          place(r, 4 * cw, y + 2 * lh, static_cast<std::int32_t>(choix.size() + 5) * cw, lh + 2);
          // Choice 1 is part 2 of the text and gets ID + 1, the numbering Executer uses to set and
          // read the states.
          r.identificateur = static_cast<std::uint16_t>(c->identificateur + k - 1);
          // The first button starts the group and takes the Tab stop.
          if (k == 2) r.style |= WS_GROUP | WS_TABSTOP;
          // The frame must reach past the widest button, so its size is known only after the loop
          // and it is added last.
          w = std::max(w, r.x + r.largeur);
          b.Ajouter(r);
          y += 2 * lh;
        }
        TElement_dialogue g;
        b.Element_groupe(g, c->Libelle());
        // parties counts the title too. With two choices and a line height of 8, the frame is 3 *
        // 16 - 4 = 44 high, and the field advances y by 56 in all, counting the step after the
        // switch.
        place(g, 2 * cw, y0, w, parties * 2 * lh - lh / 2);
        b.Ajouter(g);
        y += lh;
        break;
      }
      case C::case_a_cocher: {
        b.Element_case(e, c->Libelle());
        place(e, (c->retrait + 2) * cw, y + 3, static_cast<std::int32_t>(c->Libelle().size() + 5) * cw, lh + 2);
        e.identificateur = static_cast<std::uint16_t>(c->identificateur);
        e.style |= desactive | WS_TABSTOP;
        // Both styles are needed to put the text on the left of the box and align it against the
        // box.
        if (c->texte_a_gauche) e.style |= BS_LEFTTEXT | BS_RIGHT;
        b.Ajouter(e);
        break;
      }
      case C::tetes_colonnes: {
        std::size_t libelle = 0;
        for (std::int32_t k = 1; k <= c->lignes && i + k <= nombre; ++k) {
          if (const C* s = Champ(i + k)) libelle = std::max(libelle, s->Libelle().size());
        }
        // The first column starts after the longest row label plus four characters. The positions
        // stay in xc for the rows that follow, so a heading has to come before its rows.
        xc[1] = static_cast<std::int32_t>(libelle + 4) * cw;
        // Columns are three characters apart. With a character width of 4, a column width of 8 and
        // a longest label of 6, they start at 40, 84 and 128.
        for (std::int32_t k = 2; k <= 3; ++k) xc[static_cast<std::size_t>(k)] = (k - 1) * (c->largeur + 3) * cw + xc[1];
        for (std::int32_t k = 1; k <= std::min<std::int32_t>(c->colonnes, 3); ++k) {
          TElement_dialogue t;
          b.Element_texte(t, c->Partie(k));
          t.style |= SS_CENTER;
          place(t, xc[static_cast<std::size_t>(k)], y + 4, c->largeur * cw, lh + 2);
          b.Ajouter(t);
        }
        break;
      }
      case C::reels_en_colonnes: {
        b.Element_texte(e, c->Libelle());
        place(e, 2 * cw, y + 4, xc[1] - 2 * cw, lh + 2);
        b.Ajouter(e);
        for (std::int32_t k = 1; k <= std::min<std::int32_t>(c->colonnes, 3); ++k) {
          TElement_dialogue s;
          b.Element_saisie(s);
          // Part 1 is the row label, so column k shows part k + 1.
          s.texte = c->Partie(k + 1);
          place(s, xc[static_cast<std::size_t>(k)], y + 3, c->largeur * cw, lh + 4);
          s.identificateur = static_cast<std::uint16_t>(c->identificateur + k);
          s.style |= desactive;
          b.Ajouter(s);
        }
        break;
      }
      case C::ligne_texte: {
        b.Element_texte(e, c->Libelle());
        place(e, 2 * cw, y + 3, static_cast<std::int32_t>(c->Libelle().size() + 5) * cw, lh + 2);
        b.Ajouter(e);
        break;
      }
      default: break;
    }
    y += 2 * lh;
  }
  b.fonte_fixe = fonte_fixe;
  b.Ajuster();
  b.Ajouter_OK_Annuler(45);
}

// Builds a new template for each run and gives it to the dialog, which leaves modele empty
// afterwards. On any result other than OK the fields keep their texts and values.
bool TDialogue_standard::Executer() {
  using C = TChamp_dialogue_standard;
  Construire();
  std::vector<Saisie_formulaire> saisies;
  auto* dialogue = new TDialogue_formulaire(parent, modele.release(), saisies);
  auto etats = std::make_unique<TDonnees_dialogue>();
  // Registers one edit. The validator is given to the edit and only borrowed by the field; rang 0
  // corresponds to part 2, the same part the template shows, so the later comparison starts from
  // equal texts.
  auto edit = [&](C* c, std::int32_t rang, std::int32_t id, TValidateur* v) {
    auto* e = new TEdit(dialogue, id, static_cast<std::uint16_t>(std::clamp(c->largeur, 0, 0xFFFF)));
    e->Affecter_validateur(v);
    c->validateurs[static_cast<std::size_t>(rang)] = v;
    saisies.push_back({c, rang, e, c->Partie(rang + 2), false});
  };
  for (std::int32_t i = 1; i <= nombre; ++i) {
    C* c = Champ(i);
    if (!c) continue;
    c->validateurs = {};
    switch (c->genre) {
      case C::chaine: edit(c, 0, c->identificateur, new TValidateur); break;
      case C::entier: edit(c, 0, c->identificateur, new TValidateur_entier(c->valeur, c->maximum)); break;
      case C::reel:
        edit(c, 0, c->identificateur,
             new TValidateur_reel(static_cast<std::int8_t>(c->decimales), c->reel_minimum, c->reel_maximum));
        break;
      case C::choix:
        for (std::int32_t k = 1; k <= c->Nombre_parties() - 1; ++k) {
          // A valeur that matches no choice leaves all the buttons off.
          etats->Ajouter(new TDonnee_dialogue(c->identificateur + k, k == c->valeur ? 1 : 0));
        }
        break;
      case C::case_a_cocher: etats->Ajouter(new TDonnee_dialogue(c->identificateur, c->valeur)); break;
      case C::reels_en_colonnes:
        for (std::int32_t k = 1; k <= std::min<std::int32_t>(c->colonnes, 3); ++k) {
          edit(c, k - 1, c->identificateur + k, new TValidateur_reel(-1, c->reel_minimum, c->reel_maximum));
        }
        break;
      default: break;
    }
  }
  // The raw pointer is taken before the move because the dialog holds the states from then on; it
  // must not be used after Liberer.
  TDonnees_dialogue* lus = etats.get();
  dialogue->etats_boutons = std::move(etats);
  const bool ok = dialogue->Executer() == IDOK;
  if (ok) {
    // The text of a changed edit as the validator accepted it; an untouched
    // or disabled one keeps the field's own value.
    auto valeur = [&](const C* c, std::int32_t rang) {
      for (const Saisie_formulaire& s : saisies) {
        if (s.champ == c && s.rang == rang) {
          return s.changee ? c->validateurs[static_cast<std::size_t>(rang)]->Texte() : s.texte_initial;
        }
      }
      return c->Partie(rang + 2);
    };
    for (std::int32_t i = 1; i <= nombre; ++i) {
      C* c = Champ(i);
      if (!c) continue;
      switch (c->genre) {
        case C::chaine:
        case C::entier:
        case C::reel: {
          bool changee = false;
          for (const Saisie_formulaire& s : saisies) {
            // These three kinds have a single edit, so at most one entry matches.
            if (s.champ == c) changee = s.changee;
          }
          // From here the text is the value alone, without its label. Lire_chaine and Lire_entier
          // read it in that form, so they are meant for use after a run that returned true.
          c->texte = valeur(c, 0);
          // The typed text now decides, and Lire_reel parses it instead of returning the stored
          // number.
          if (changee) c->valeur_exacte_connue = false;
          break;
        }
        case C::choix: {
          // The first choice is the result when no button is on.
          std::int32_t choisi = 1;
          for (std::int32_t k = 1; k <= c->Nombre_parties() - 1; ++k) {
            if (lus->Etat(c->identificateur + k) == 1) choisi = k;
          }
          c->valeur = choisi;
          break;
        }
        case C::case_a_cocher: c->valeur = lus->Etat(c->identificateur); break;
        // Joins the column values without the row label, so column 1 becomes part 1, as
        // Lire_reel_partie expects.
        case C::reels_en_colonnes: {
          std::string t;
          for (std::int32_t k = 1; k <= std::min<std::int32_t>(c->colonnes, 3); ++k) {
            if (k > 1) t += Separateur;
            t += valeur(c, k - 1);
          }
          c->texte = Couper(t, 255);
          break;
        }
        default: break;
      }
    }
  }
  for (std::int32_t i = 1; i <= nombre; ++i) {
    // The validators belong to the edits and go with them, so the borrowed pointers are cleared
    // before the dialog is freed, after OK and Cancel alike.
    if (C* c = Champ(i)) c->validateurs = {};
  }
  dialogue->Liberer();
  return ok;
}

// A position that holds no form field gives false, which lets the readers use Champ without
// testing it again.
bool TDialogue_standard::Champ_de_type(std::int32_t position, std::int32_t genre) const {
  const TChamp_dialogue_standard* c = Champ(position);
  return c && c->genre == genre;
}

std::string TDialogue_standard::Lire_chaine(std::int32_t position) const {
  if (!Champ_de_type(position, TChamp_dialogue_standard::chaine)) {
    Erreur_type_champ();
    return std::string();
  }
  return Couper(Champ(position)->texte, 50);
}

std::int32_t TDialogue_standard::Lire_entier(std::int32_t position) const {
  if (!Champ_de_type(position, TChamp_dialogue_standard::entier)) {
    Erreur_type_champ();
    return 0;
  }
  std::int32_t n = 0;
  if (!Texte_en_entier(Champ(position)->texte, n)) n = 0;
  return n;
}

double TDialogue_standard::Lire_reel(std::int32_t position) const {
  if (!Champ_de_type(position, TChamp_dialogue_standard::reel)) {
    Erreur_type_champ();
    return 0;
  }
  const TChamp_dialogue_standard* c = Champ(position);
  // Returning the stored number avoids the rounding of the displayed text.
  if (c->valeur_exacte_connue) return c->valeur_exacte;
  double x = 0;
  if (!Texte_en_reel(c->texte, x)) x = 0;
  return x;
}

// n is the column number, from 1. An empty column, or one that does not convert, reads as 0.
double TDialogue_standard::Lire_reel_partie(std::int32_t position, std::int32_t n) const {
  if (!Champ_de_type(position, TChamp_dialogue_standard::reels_en_colonnes)) {
    Erreur_type_champ();
    return 0;
  }
  double x = 0;
  if (!Texte_en_reel(Champ(position)->Partie(n), x)) x = 0;
  return x;
}

bool TDialogue_standard::Lire_case(std::int32_t position) const {
  if (!Champ_de_type(position, TChamp_dialogue_standard::case_a_cocher)) {
    Erreur_type_champ();
    return false;
  }
  return Champ(position)->valeur == 1;
}

// The result counts from 1, so the 0 returned for a field of another kind cannot be confused with
// a choice made in a run.
std::int32_t TDialogue_standard::Lire_choix(std::int32_t position) const {
  if (!Champ_de_type(position, TChamp_dialogue_standard::choix)) {
    Erreur_type_champ();
    return 0;
  }
  return Champ(position)->valeur;
}

// Adds one field and runs the form. Reel() reads position 1, so this is meant for a form that has
// no fields yet; the same holds for the integer and string versions with Entier() and Chaine().
bool TDialogue_standard::Demander_reel(const std::string& libelle, double valeur, double minimum, double maximum) {
  Ajouter_reel(libelle, valeur, 10, -1, minimum, maximum);
  return Executer();
}

bool TDialogue_standard::Demander_entier(const std::string& libelle, std::int32_t valeur, std::int32_t minimum,
                                         std::int32_t maximum) {
  Ajouter_entier(libelle, valeur, 8, minimum, maximum);
  return Executer();
}

bool TDialogue_standard::Demander_chaine(const std::string& libelle, const std::string& valeur) {
  Ajouter_chaine(libelle, valeur, 80);
  return Executer();
}
