#include "kernel/ressources.h"
#include "kernel/tas.h"

#include "win_kernel.h"

#include "application_qt.h"
#include "gdi/gdi_interne.h"
#include "kernel/erreurs.h"
#include "kernel/modules.h"
#include "user/fenetres_internes.h"

#include <QCursor>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <map>
#include <memory>
#include <utility>

namespace kelm_plateforme {

namespace {

struct Icone {
  QImage image;
};

// Loaded once and shared, as Windows shares the icons of a module: a second
// LoadIconA of the same name gives the same handle.
std::map<std::pair<std::string, std::string>, std::unique_ptr<Icone>>& Icones() {
  static std::map<std::pair<std::string, std::string>, std::unique_ptr<Icone>> icones;
  return icones;
}

std::map<std::pair<std::string, std::string>, HCURSOR>& Curseurs() {
  static std::map<std::pair<std::string, std::string>, HCURSOR> curseurs;
  return curseurs;
}

QImage Lire_png(const Ressource& r) {
  QImage image;
  image.load(QString::fromUtf8(r.fichier.c_str()), "PNG");
  return image;
}

}  // namespace

QImage Image_ressource(HMODULE module, LPCSTR nom, int genre_ressource) {
  const Ressource* r = Trouver_ressource(module, nom, static_cast<Genre_ressource>(genre_ressource));
  return r ? Lire_png(*r) : QImage();
}

HCURSOR Charger_curseur_ressource(HINSTANCE module, LPCSTR nom) {
  const Ressource* r = Trouver_ressource(module, nom, Genre_ressource::curseur);
  if (!r) {
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
  }
  const auto cle = std::make_pair(r->fichier, r->nom);
  auto& curseurs = Curseurs();
  if (const auto it = curseurs.find(cle); it != curseurs.end()) return it->second;
  const QImage image = Lire_png(*r);
  if (image.isNull()) {
    SetLastError(ERROR_INVALID_DATA);
    return nullptr;
  }
  Assurer_application_qt();
  const HCURSOR h = Creer_curseur(QCursor(QPixmap::fromImage(image), r->point_chaud_x, r->point_chaud_y));
  curseurs.emplace(cle, h);
  return h;
}

QImage Image_icone(HICON icone) {
  for (const auto& [cle, i] : Icones())
    if (reinterpret_cast<HICON>(i.get()) == icone) return i->image;
  return QImage();
}

void Preparer_ressources() {
  static bool fait = false;
  if (fait) return;
  fait = true;
  Installer_chargeur_curseurs(&Charger_curseur_ressource);
}

}  // namespace kelm_plateforme

using namespace kelm_plateforme;

HICON WINAPI LoadIconA(HINSTANCE module, LPCSTR nom) {
  // Icons are kept, loaded once, for the whole process.
  Hors_compte_tas hors_compte;
  if (!nom) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  // A standard icon of the system stands for the program's own.
  const ULONG_PTR numero = reinterpret_cast<ULONG_PTR>(nom);
  if (!module && IS_INTRESOURCE(nom) && numero >= 32512 && numero <= 32518) nom = "mainicon";
  const Ressource* r = Trouver_ressource(module, nom, Genre_ressource::icone);
  if (!r) {
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
  }
  const auto cle = std::make_pair(r->fichier, r->nom);
  auto& icones = Icones();
  if (const auto it = icones.find(cle); it != icones.end()) return reinterpret_cast<HICON>(it->second.get());
  auto icone = std::make_unique<Icone>();
  icone->image = Lire_png(*r);
  if (icone->image.isNull()) {
    SetLastError(ERROR_INVALID_DATA);
    return nullptr;
  }
  const HICON h = reinterpret_cast<HICON>(icone.get());
  icones.emplace(cle, std::move(icone));
  return h;
}

HBITMAP WINAPI LoadBitmapA(HINSTANCE module, LPCSTR nom) {
  // The installed catalogue holds none (the programs paint their button
  // images in code), but a bitmap line of a catalogue is honoured.
  const Ressource* r = nom ? Trouver_ressource(module, nom, Genre_ressource::bitmap) : nullptr;
  if (!r) {
    SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
  }
  QImage image = Lire_png(*r);
  if (image.isNull()) {
    SetLastError(ERROR_INVALID_DATA);
    return nullptr;
  }
  // Transparent pixels show the white of a dialog, as a bitmap has no alpha.
  QImage opaque(image.size(), QImage::Format_RGB32);
  opaque.fill(Qt::white);
  {
    QPainter peintre(&opaque);
    peintre.drawImage(0, 0, image);
  }
  auto bitmap = std::make_unique<Bitmap_gdi>();
  bitmap->image = std::move(opaque);
  return static_cast<HBITMAP>(Enregistrer_objet(std::move(bitmap)));
}
