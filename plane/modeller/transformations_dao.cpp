// The transformations dialog: its template, the definitions of the
// translations, rotations and mirrors, and the moves and copies of curves.
// The curves of a rectangle are collected in memory first, so that copies
// are not copied again and a move takes every curve, however many.

#include "plane/modeller/transformations_dao.h"

#include "plane/modeller/courbes.h"
#include "plane/modeller/fenetre_dao.h"
#include "plane/modeller/geometrie.h"

#include "foundation/application.h"
#include "foundation/boite_de_dialogue.h"
#include "foundation/dialogue_standard.h"
#include "foundation/geometrie_plane.h"
#include "foundation/programme.h"
#include "foundation/textes.h"
#include "foundation/unites.h"
#include "shell/fenetre_dessin.h"
#include "shell/transformation.h"

#include <cmath>

namespace {

TBoite_de_dialogue* Modele() {
  auto* b = new TBoite_de_dialogue(Message_numero(360), 10, 10, 150, 250);
  b->Invisible();
  TElement_dialogue e;
  std::int16_t y = 4;
  auto groupe = [&](const std::string& texte, std::int16_t lignes) {
    b->Element_groupe(e, texte);
    e.x = 4;
    e.y = y;
    e.largeur = 142;
    e.hauteur = static_cast<std::int16_t>(12 + 13 * lignes);
    b->Ajouter(e);
    y = static_cast<std::int16_t>(y + 12);
  };
  auto radio = [&](std::int32_t id, const std::string& texte, bool premier) {
    b->Element_radio(e, texte);
    if (premier) e.style |= WS_GROUP;
    e.x = 10;
    e.y = y;
    e.largeur = 130;
    e.hauteur = 10;
    e.identificateur = static_cast<std::uint16_t>(id);
    b->Ajouter(e);
    y = static_cast<std::int16_t>(y + 13);
  };
  auto bouton = [&](std::int32_t id, const std::string& texte, std::int16_t x, std::int16_t w) {
    b->Element_bouton(e);
    e.x = x;
    e.y = y;
    e.largeur = w;
    e.hauteur = 12;
    e.identificateur = static_cast<std::uint16_t>(id);
    e.texte = texte;
    b->Ajouter(e);
  };
  groupe(Message_numero(8700), 2);
  radio(102, Message_numero(359), true);
  radio(103, Message_numero(358), false);
  y = static_cast<std::int16_t>(y + 6);
  groupe(Message_numero(8701), 2);
  radio(105, Message_numero(801), true);
  radio(106, Message_numero(132), false);
  y = static_cast<std::int16_t>(y + 6);
  groupe(Message_numero(8702), 2);
  bouton(108, Message_numero(8703), 10, 64);
  // Coordinate names: the same in every language.
  bouton(109, "dx", 78, 30);
  bouton(117, "dy", 110, 30);
  y = static_cast<std::int16_t>(y + 13);
  bouton(110, "dx , dy", 10, 64);
  y = static_cast<std::int16_t>(y + 19);
  groupe(Message_numero(1203), 1);
  bouton(112, Message_numero(8704), 10, 64);
  bouton(113, Message_numero(8705), 76, 64);
  y = static_cast<std::int16_t>(y + 19);
  groupe(Message_numero(8706), 2);
  bouton(115, Message_numero(8703), 10, 64);
  bouton(116, Message_numero(8707), 76, 64);
  y = static_cast<std::int16_t>(y + 13);
  bouton(118, Message_numero(8708), 10, 64);
  b->Ajouter_bouton(Message_numero(336), 0, IDCANCEL);
  b->Ajuster();
  return b;
}

}  // namespace

TMenu_transformations_dao::TMenu_transformations_dao(TFenetre_dao* f) : TDialogue_indirect(f, Modele()), fenetre(f) {}

void TMenu_transformations_dao::Preparer() {
  if (!handle && Application_courante) Application_courante->Creer_fenetre(this);
  if (!handle) return;
  CheckDlgButton(handle, 102, BST_CHECKED);
  CheckDlgButton(handle, 105, BST_CHECKED);
}

bool TMenu_transformations_dao::Coche(std::int32_t identifiant) const {
  return handle && IsDlgButtonChecked(handle, identifiant) == BST_CHECKED;
}

std::int32_t TMenu_transformations_dao::Genre_bouton(std::int32_t identifiant) {
  switch (identifiant) {
    case 108: return 2;
    case 110: return 3;
    case 109: return 4;
    case 117: return 5;
    case 112: return 7;
    case 113: return 8;
    case 115: return 10;
    case 116: return 11;
    case 118: return 12;
    default: return 0;
  }
}

void TMenu_transformations_dao::Traiter_message(TMessage_fenetre& message) {
  if (message.Message == WM_CLOSE) {
    Fermeture(message);
    return;
  }
  if (message.Message == WM_NCACTIVATE) {
    Activation_cadre(message);
    return;
  }
  if (message.Message == WM_COMMAND) {
    const std::int32_t id = LOWORD(message.WParam);
    if (const std::int32_t genre = Genre_bouton(id); genre != 0) {
      Executer(genre);
      return;
    }
    if (id == IDCANCEL || id == IDOK) {
      Cacher();
      return;
    }
  }
  TDialogue_indirect::Traiter_message(message);
}

void TMenu_transformations_dao::Fermeture(TMessage_fenetre&) { Cacher(); }

void TMenu_transformations_dao::Activation_cadre(TMessage_fenetre& message) {
  if (message.WParam == 0) message.WParam = 1;
  Traitement_par_defaut(message);
}

void TMenu_transformations_dao::Executer(std::int32_t genre) {
  Cacher();
  const bool deplacer = Coche(102);
  const bool un_a_un = Coche(105);
  // A flag left by an earlier cancelled pick must not stop this one.
  Erreur_globale = false;
  const std::unique_ptr<TTransformation> t = Transformation(genre);
  if (!t) return;
  if (deplacer) Deplacer(*t, un_a_un);
  else Copier(*t, genre >= 10, un_a_un);
  fenetre->Document_modifie();
  Montrer_et_activer();
}

std::unique_ptr<TTransformation> TMenu_transformations_dao::Transformation(std::int32_t genre) {
  std::unique_ptr<TTransformation> t;
  if (genre >= 2 && genre <= 5) t = Definir_translation(genre);
  else if (genre == 7 || genre == 8) t = Definir_rotation(genre);
  else if (genre >= 10 && genre <= 12) t = Definir_symetrie(genre);
  fenetre->Invite.clear();
  if (Erreur_globale) t.reset();
  return t;
}

namespace {

double Facteur_l() { return Unites ? Unites->Facteur_longueur() : 1; }
double Facteur_a() { return Unites ? Unites->Facteur_angle() : 1; }
std::string Nom_l() { return Unites ? Unites->Nom_longueur() : std::string(); }
std::string Nom_a() { return Unites ? Unites->Nom_angle() : std::string(); }

}  // namespace

std::unique_ptr<TTransformation> TMenu_transformations_dao::Definir_translation(std::int32_t genre) {
  double dx = 0, dy = 0;
  if (genre == 2) {
    double x1, y1, x2, y2;
    fenetre->Invite = Message_numero(8720);
    if (!fenetre->Pointer_point(x1, y1)) return nullptr;
    fenetre->Invite = Message_numero(8721);
    if (!fenetre->Pointer_point(x2, y2)) return nullptr;
    if (Distance(x1, y1, x2, y2) < fenetre->Tolerance_alignement()) return nullptr;
    dx = x2 - x1;
    dy = y2 - y1;
  } else {
    TDialogue_standard d(fenetre, Couper(Message_numero(8722) + "  -  " + Message_numero(211) + " " + Nom_l(), 80));
    if (genre == 3) {
      d.Ajouter_reel("dx", 0, 12, 3, -1e30, 1e30);
      d.Ajouter_reel("dy", 0, 12, 3, -1e30, 1e30);
      if (!d.Executer()) return nullptr;
      dx = d.Lire_reel(1) * Facteur_l();
      dy = d.Lire_reel(2) * Facteur_l();
      // A vector of 0.001 in all is refused too (0.0005 and 0.0005).
      if (std::fabs(dx) + std::fabs(dy) <= 0.001) return nullptr;
    } else {
      if (!d.Demander_reel(genre == 4 ? "dx" : "dy", 0, -1e30, 1e30)) return nullptr;
      const double v = d.Reel() * Facteur_l();
      if (std::fabs(v) <= 0.001) return nullptr;
      (genre == 4 ? dx : dy) = v;
    }
  }
  auto t = std::make_unique<TTransformation>();
  t->Genre = TTransformation::translation;
  t->Tx = dx;
  t->Ty = dy;
  if (TFenetre_dessin* d = fenetre->Dessin; d && d->handle) {
    double x = 0.5 * (d->Xmin + d->Xmax), y = 0.5 * (d->Ymin + d->Ymax);
    d->Symbole_point(nullptr, 131, x, y, x + dx, y + dy);
  }
  return t;
}

std::unique_ptr<TTransformation> TMenu_transformations_dao::Definir_rotation(std::int32_t genre) {
  double xc = 0, yc = 0, a = 0;
  if (genre == 7) {
    fenetre->Ecrire_message(Message_numero(8723));
    fenetre->Invite = Message_numero(8723);
    if (!fenetre->Pointer_point(xc, yc)) return nullptr;
    TDialogue_standard d(fenetre, Couper(Message_numero(211) + " " + Nom_a(), 80));
    if (!d.Demander_reel(Message_numero(8724), 0, -360, 360)) return nullptr;
    a = d.Reel() * Facteur_a();
    if (std::fabs(a) < 1e-5) return nullptr;
  } else {
    TDialogue_standard d(fenetre,
                         Couper(Message_numero(8725) + " " + Message_numero(212) + " " + Nom_l() + " " + Nom_a(), 80));
    d.Ajouter_reel(Message_numero(8726), 0, 12, 3, -1e30, 1e30);
    d.Ajouter_reel(Message_numero(8727), 0, 12, 3, -1e30, 1e30);
    d.Ajouter_reel(Message_numero(216), 0, 12, 3, -360, 360);
    if (!d.Executer()) return nullptr;
    xc = d.Lire_reel(1) * Facteur_l();
    yc = d.Lire_reel(2) * Facteur_l();
    a = d.Lire_reel(3) * Facteur_a();
    if (std::fabs(a) < 0.001) return nullptr;
  }
  auto t = std::make_unique<TTransformation>();
  t->Rotation(xc, yc, std::cos(a), std::sin(a));
  if (TFenetre_dessin* d = fenetre->Dessin; d && d->handle)
    d->Fleche_courbe(nullptr, 131, xc, yc, 30 * fenetre->Tolerance_pointage(), 0, a);
  return t;
}

std::unique_ptr<TTransformation> TMenu_transformations_dao::Definir_symetrie(std::int32_t genre) {
  double x1, y1, x2, y2;
  fenetre->Invite = Message_numero(8728);
  if (!fenetre->Pointer_point(x1, y1)) return nullptr;
  if (genre == 10) {
    fenetre->Invite = Message_numero(8729);
    if (!fenetre->Pointer_point(x2, y2)) return nullptr;
    if (Distance(x1, y1, x2, y2) < fenetre->Tolerance_alignement()) return nullptr;
  } else if (genre == 11) {
    x2 = x1;
    y2 = y1 + 1000;
  } else {
    x2 = x1 + 1000;
    y2 = y1;
  }
  auto t = std::make_unique<TTransformation>();
  t->Symetrie(x1, y1, x2, y2);
  if (TFenetre_dessin* d = fenetre->Dessin; d && d->handle) d->Segment(nullptr, 131, x1, y1, x2, y2);
  return t;
}

std::vector<TTrace_courbe> TMenu_transformations_dao::Courbes_dans_rectangle(double x1, double y1, double x2, double y2,
                                                                             bool retirer) {
  std::vector<TTrace_courbe> traces;
  TCourbes& courbes = *fenetre->Geometrie->courbes;
  for (std::int32_t i = 1; i <= courbes.nombre;) {
    if (!courbes.Courbe(i)->Dans_rectangle(x1, y1, x2, y2)) {
      ++i;
      continue;
    }
    traces.push_back(TFenetre_iddao::Trace(i));
    if (retirer) fenetre->Supprimer_courbe(i);
    else ++i;
  }
  return traces;
}

void TMenu_transformations_dao::Copier(const TTransformation& t, bool symetrie, bool par_designation) {
  std::int32_t n = 1;
  if (!symetrie) {
    TDialogue_standard d(fenetre, std::string());
    if (!d.Demander_entier(Message_numero(8730), 1, 1, copies_maximum)) return;
    n = d.Entier();
  }
  if (par_designation) {
    for (;;) {
      fenetre->Invite = Message_numero(8731);
      std::int32_t i = 0;
      if (fenetre->Designer_entite(i) == TFenetre_iddao::rien) break;
      fenetre->Dupliquer_courbe(i, t, n);
    }
    fenetre->Invite.clear();
    return;
  }
  double x1, y1, x2, y2;
  fenetre->Pointer_rectangle(x1, y1, x2, y2);
  if (Erreur_globale) return;
  for (const TTrace_courbe& c : Courbes_dans_rectangle(x1, y1, x2, y2, false)) fenetre->Repeter_courbe(c, t, n);
}

void TMenu_transformations_dao::Deplacer(const TTransformation& t, bool par_designation) {
  if (par_designation) {
    for (;;) {
      fenetre->Invite = Message_numero(8731);
      std::int32_t i = 0;
      if (fenetre->Designer_entite(i) == TFenetre_iddao::rien) break;
      fenetre->Deplacer_courbe(i, t);
    }
    fenetre->Invite.clear();
    return;
  }
  double x1, y1, x2, y2;
  fenetre->Pointer_rectangle(x1, y1, x2, y2);
  if (Erreur_globale) return;
  for (const TTrace_courbe& c : Courbes_dans_rectangle(x1, y1, x2, y2, true)) fenetre->Copier_courbe(c, t);
}
