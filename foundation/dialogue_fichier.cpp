// The open and save dialogs of every program.

#include "foundation/utilitaires.h"
#include "foundation/dialogue_fichier.h"

#include "foundation/fenetres.h"
#include "foundation/installation.h"
#include "foundation/textes.h"

#include <algorithm>
#include <cstring>
#include <vector>

// Asks the user for a file to open or save through the Windows common dialogs. A TDialogue_fichier
// fills an OPENFILENAMEA record whose pointers lead into the object's own arrays, so the object
// must live through the call. The callers put filter, proposed name and flags there, run the
// dialog and hand its result to Choisi, which tells a cancel from a failure. The flag below is
// shared by the whole run, and the first object built clears it.
bool Premier_dialogue_fichier = true;

namespace {

template <std::size_t N>
void Copier(std::array<char, N>& tampon, const std::string& texte) {
  tampon.fill('\0');
  const std::size_t n = std::min<std::size_t>(texte.size(), tampon.size() - 1);
  std::memcpy(tampon.data(), texte.data(), n);
}

}  // namespace

std::string Texte_filtre(const std::string& motifs) {
  std::string liste;
  std::vector<std::string> vus;
  std::size_t debut = 0;
  while (debut <= motifs.size()) {
    // A last pattern without ';' runs to the end of the string; debut then passes size() and the
    // loop stops. "*.DXF;*.dxf;*.txt" leaves "*.dxf;*.txt", since patterns are compared in lower
    // case.
    const std::size_t fin = std::min(motifs.find(';', debut), motifs.size());
    const std::string m = Minuscules(motifs.substr(debut, fin - debut));
    if (!m.empty() && std::find(vus.begin(), vus.end(), m) == vus.end()) {
      liste += (vus.empty() ? "" : ";") + m;
      vus.push_back(m);
    }
    debut = fin + 1;
  }
  // The zeros are added as single characters because a "\0" literal would append nothing. The
  // extra zero that ends the whole list must come from the caller's buffer.
  return Message_numero(325) + "( " + liste + " )" + '\0' + liste + '\0';
}

bool TDialogue_fichier::Choisi(BOOL resultat) const {
  if (resultat) return true;
  // CommDlgExtendedError gives 0 after a plain cancel, which therefore stays silent.
  const DWORD code = CommDlgExtendedError();
  if (code == FNERR_BUFFERTOOSMALL) {
    // nMaxFile counts the terminating zero, so a buffer of 260 is reported as 259 characters.
    const DWORD taille = enregistrement.nMaxFile;
    Message_erreur(Message_formate(7733, std::to_string(taille > 0 ? taille - 1 : 0)));
  } else if (code != 0) {
    Message_erreur(Message_formate(7734, std::to_string(code)));
  }
  return false;
}

DWORD TDialogue_fichier::Taille_enregistrement() {
  OSVERSIONINFOA v{};
  v.dwOSVersionInfoSize = sizeof v;
  if (!GetVersionExA(&v)) return 76;
  // The longer record starts at version 5 on the NT branch and at 4.90 on the other one, so 4.10
  // still gets 76.
  const bool recent = v.dwPlatformId == VER_PLATFORM_WIN32_NT
                          ? v.dwMajorVersion >= 5
                          : (v.dwMajorVersion > 4 || (v.dwMajorVersion == 4 && v.dwMinorVersion >= 90));
  return recent ? 88 : 76;
}

TDialogue_fichier::TDialogue_fichier(TWindowsObject* proprietaire_) : proprietaire(proprietaire_) {
  if (proprietaire) {
    // The earlier value is saved rather than assumed false, so a lock already set on the owner
    // survives this dialog.
    non_fermeture_avant = proprietaire->non_fermeture;
    proprietaire->non_fermeture = true;
  }
  enregistrement.lStructSize = Taille_enregistrement();
  enregistrement.hwndOwner = proprietaire ? proprietaire->handle : nullptr;
  enregistrement.hInstance = Instance_programme();
  enregistrement.lpstrFile = nom_fichier.data();
  enregistrement.nMaxFile = static_cast<DWORD>(nom_fichier.size());
  enregistrement.nFilterIndex = 1;
  enregistrement.Flags = OFN_EXPLORER | OFN_ENABLEHOOK | OFN_HIDEREADONLY;
  enregistrement.lpfnHook = Crochet_dialogue_fichier;
  if (Premier_dialogue_fichier) {
    if (Installation) Copier(dossier_initial, Installation->dossier_travail);
    if (dossier_initial[0] != '\0') enregistrement.lpstrInitialDir = dossier_initial.data();
    Premier_dialogue_fichier = false;
  }
}

TDialogue_fichier::~TDialogue_fichier() {
  if (proprietaire) proprietaire->non_fermeture = non_fermeture_avant;
}

bool TDialogue_fichier::Filtre(const std::string& extension) {
  const std::string e = Couper(extension, 15);
  if (e.empty()) return false;
  const std::string texte = Couper(Texte_filtre("*." + e), filtre.size() - 2);
  // Two zeros end the list; the buffer is zero-filled behind the text.
  Copier(filtre, std::string());
  std::memcpy(filtre.data(), texte.data(), texte.size());
  enregistrement.lpstrFilter = filtre.data();
  return true;
}

std::string TDialogue_fichier::Ouvrir(const std::string& extension) {
  const std::string e = Minuscules(Couper(extension, 15));
  Filtre(e);
  Copier(extension_defaut, e);
  enregistrement.lpstrDefExt = extension_defaut.data();
  // nom_fichier works both ways: the dialog shows its content as the first name, then overwrites
  // it with the chosen path.
  Copier(nom_fichier, "*." + e);
  enregistrement.Flags |= OFN_FILEMUSTEXIST;
  if (!Choisi(GetOpenFileNameA(&enregistrement))) return std::string();
  return Nom_sans_extension(nom_fichier.data());
}

std::string TDialogue_fichier::Enregistrer(const std::string& nom_propose) {
  // The extension of the proposed name, without its dot.
  const std::size_t separateur = nom_propose.find_last_of("/\\");
  const std::size_t point = nom_propose.find_last_of('.');
  std::string e;
  // A dot counts only after the last separator: "C:\v1.2\plan" has no extension, while "plan.DXF"
  // gives "dxf".
  if (point != std::string::npos && (separateur == std::string::npos || point > separateur)) {
    e = Couper(std::string_view(nom_propose).substr(point), 5);
  }
  if (!e.empty() && e[0] == '.') e.erase(0, 1);
  e = Minuscules(e);
  Filtre(e);
  Copier(extension_defaut, e);
  enregistrement.lpstrDefExt = extension_defaut.data();
  // With e empty, point may be npos and substr(point) would throw, so the name goes in unchanged.
  // Otherwise "Plan.DXF" is proposed as "Plan.dxf".
  Copier(nom_fichier, e.empty() ? nom_propose : nom_propose.substr(0, point) + Minuscules(nom_propose.substr(point)));
  enregistrement.Flags |= OFN_PATHMUSTEXIST | OFN_OVERWRITEPROMPT;
  if (!Choisi(GetSaveFileNameA(&enregistrement))) return std::string();
  return Nom_sans_extension(nom_fichier.data());
}

UINT_PTR CALLBACK Crochet_dialogue_fichier(HWND dialogue, UINT message, WPARAM, LPARAM lparam) {
  if (message == WM_NOTIFY && lparam) {
    const auto* avis = reinterpret_cast<const NMHDR*>(lparam);
    // An Explorer-style hook receives a child window of the dialog, so the window to move is its
    // parent. CDN_INITDONE comes once the controls are laid out, when the size is final.
    if (avis->code == CDN_INITDONE && dialogue) Centrer_dialogue_fichier(GetParent(dialogue));
  }
  return 0;
}

void Centrer_dialogue_fichier(HWND hwnd) {
  if (!hwnd) return;
  RECT r{};
  GetWindowRect(hwnd, &r);
  const int l = r.right - r.left;
  const int h = r.bottom - r.top;
  const int x = (GetSystemMetrics(SM_CXSCREEN) - l) / 2;
  // A third of the free height goes above: a dialog 300 high on a 768 screen starts at 156, a
  // little over the true centre.
  const int y = (GetSystemMetrics(SM_CYSCREEN) - h) / 3;
  SetWindowPos(hwnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

std::string Fichier_a_lire(TWindowsObject* proprietaire, const std::string& motifs) {
  TDialogue_fichier d(proprietaire);
  const std::string texte = Texte_filtre(motifs);
  // A filter that does not fit with its second final zero is refused, not cut, and the caller gets
  // the same empty string as for a cancel.
  if (texte.size() + 1 > d.filtre.size()) return std::string();
  d.filtre.fill('\0');
  std::copy(texte.begin(), texte.end(), d.filtre.begin());
  d.enregistrement.lpstrFilter = d.filtre.data();
  d.nom_fichier.fill('\0');
  d.enregistrement.Flags |= OFN_FILEMUSTEXIST;
  if (!d.Choisi(GetOpenFileNameA(&d.enregistrement))) return std::string();
  return std::string(d.nom_fichier.data());
}
