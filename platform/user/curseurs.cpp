// Cursors: the standard shapes, cursors made by the resource catalogue,
// SetCursor on the window under the mouse and ShowCursor's display counter.
#include "user/fenetres_internes.h"
#include "kernel/tas.h"

#include "application_qt.h"

#include <QCursor>

#include <algorithm>

namespace kelm_plateforme {

namespace {

struct Curseur {
  QCursor qt;
};

// Owns the cursors; no code here removes an entry. A handle is the address of its Curseur, and the
// unique_ptr keeps that address fixed when the vector grows.
std::vector<std::unique_ptr<Curseur>> curseurs;
HCURSOR courant = nullptr;
// Below zero the cursor is hidden: from 0, ShowCursor(FALSE) gives -1 and a blank cursor, and
// ShowCursor(TRUE) brings it back to 0.
int compteur_affichage = 0;
Chargeur_curseurs chargeur;

HCURSOR Handle(Curseur* c) { return reinterpret_cast<HCURSOR>(c); }

// Compares addresses without reading through the handle, so an unknown value gives nullptr instead
// of a bad read.
Curseur* Valide(HCURSOR h) {
  for (auto& c : curseurs)
    if (Handle(c.get()) == h) return c.get();
  return nullptr;
}

HCURSOR Standard(int identifiant) {
  // Cursors are kept, made once, for the whole process.
  Hors_compte_tas hors_compte;
  static std::map<int, HCURSOR> charges;
  auto it = charges.find(identifiant);
  if (it != charges.end()) return it->second;
  Qt::CursorShape forme;
  switch (identifiant) {
    case 32512: forme = Qt::ArrowCursor; break;
    case 32513: forme = Qt::IBeamCursor; break;
    case 32514: forme = Qt::WaitCursor; break;
    case 32515: forme = Qt::CrossCursor; break;
    case 32516: forme = Qt::UpArrowCursor; break;
    case 32642: forme = Qt::SizeFDiagCursor; break;
    case 32643: forme = Qt::SizeBDiagCursor; break;
    case 32644: forme = Qt::SizeHorCursor; break;
    case 32645: forme = Qt::SizeVerCursor; break;
    case 32646: forme = Qt::SizeAllCursor; break;
    case 32648: forme = Qt::ForbiddenCursor; break;
    case 32649: forme = Qt::PointingHandCursor; break;
    case 32650: forme = Qt::BusyCursor; break;
    case 32651: forme = Qt::WhatsThisCursor; break;
    // Nothing is stored for an unknown identifier, and LoadCursorA can still ask the catalogue for
    // it.
    default: return nullptr;
  }
  HCURSOR h = Creer_curseur(QCursor(forme));
  charges[identifiant] = h;
  return h;
}

}  // namespace

HCURSOR Creer_curseur(const QCursor& curseur) {
  curseurs.push_back(std::make_unique<Curseur>(Curseur{curseur}));
  return Handle(curseurs.back().get());
}

QCursor Curseur_qt(HCURSOR h) {
  if (Curseur* c = Valide(h)) return c->qt;
  return QCursor(Qt::ArrowCursor);
}

void Installer_chargeur_curseurs(Chargeur_curseurs c) { chargeur = std::move(c); }

void Appliquer_curseur(HWND h) {
  Fenetre* f = Trouver_fenetre(h);
  if (!f || !f->zone_client) return;
  // A null current cursor shows nothing, whatever the counter says. An unknown handle, by
  // contrast, becomes the arrow in Curseur_qt.
  if (compteur_affichage < 0 || !courant) f->zone_client->setCursor(Qt::BlankCursor);
  else f->zone_client->setCursor(Curseur_qt(courant));
}

}  // namespace kelm_plateforme

using namespace kelm_plateforme;

HCURSOR WINAPI LoadCursorA(HINSTANCE instance, LPCSTR nom) {
  Hors_compte_tas hors_compte;
  if (!nom) return nullptr;
  // A window class is often filled in before anything else of the layer runs,
  // and a Qt cursor needs the application.
  Assurer_application_qt();
  // A name whose value fits in 16 bits is an identifier, such as 32512 for the arrow, and must not
  // be read as a string.
  const HCURSOR standard = IS_INTRESOURCE(nom) ? Standard(static_cast<int>(reinterpret_cast<uintptr_t>(nom))) : nullptr;
  // With an instance given, the catalogue is asked first and the standard shape is only the
  // fallback.
  if (standard && !instance) return standard;
  // Named cursors come from the program's resource catalogue.
  if (chargeur)
    if (HCURSOR h = chargeur(instance, nom)) return h;
  return standard;
}

HCURSOR WINAPI SetCursor(HCURSOR curseur) {
  const HCURSOR ancien = courant;
  courant = curseur;
  // The window holding the capture takes precedence over the last one that had mouse input.
  Appliquer_curseur(Fenetre_capture() ? Fenetre_capture() : Fenetre_sous_souris());
  return ancien;
}

HCURSOR WINAPI GetCursor() { return courant; }

// Returns the counter after the change, not a success flag.
int WINAPI ShowCursor(BOOL montrer) {
  compteur_affichage += montrer ? 1 : -1;
  Appliquer_curseur(Fenetre_capture() ? Fenetre_capture() : Fenetre_sous_souris());
  return compteur_affichage;
}
