// The application, its accelerators and its message loop; the single-instance
// test and the file name given on the command line.

#include "foundation/utilitaires.h"
#include "foundation/application.h"

#include "foundation/programme.h"
#include "foundation/textes.h"

#include <climits>
#include <cstdlib>
#include <fstream>
#include <iterator>

// Carries a program from start-up to its exit code and handles the file named on its command line.
// Executer runs the initialisation hooks, each able to stop the start through statut, then pumps
// messages until WM_QUIT. A message with a window is offered to the active dialog, then to the
// accelerators, and is dispatched only if neither takes it. For a second start, Confier_fichier
// sends a path to the running copy, and Chemin_recu is the matching check on the data received.
// The program's letter selects both its keys and its model extensions.
TApplication* Application_courante = nullptr;

TApplication::~TApplication() {
  if (accelerateurs) DestroyAcceleratorTable(accelerateurs);
  accelerateurs = nullptr;
  // The windows still alive keep running without a list.
  fenetres.reset();
}

void TApplication::Executer() {
  Initialiser_application();
  if (statut == 0) Initialiser_instance();
  // Erreur_fatale ends the process, so the message loop is entered only with statut at 0.
  if (statut != 0) Erreur_fatale();
  Boucle_de_messages();
}

void TApplication::Initialiser_instance() {
  Creer_fenetre_principale();
  TWindowsObject* creee = Creer_fenetre(fenetre_principale);
  if (creee) fenetre_principale->Montrer(SW_SHOWNORMAL);
  else statut = -5;
}

void TApplication::Creer_fenetre_principale() { fenetre_principale = new TWindow(nullptr, ""); }

void TApplication::Boucle_de_messages() {
  MSG m{};
  while (true) {
    if (!PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
      // Au_repos is called each time the queue is found empty. Returning true asks for another
      // turn at once; false lets the thread sleep until a message comes, so a hook that stays true
      // keeps the processor busy.
      if (!Au_repos()) WaitMessage();
      continue;
    }
    if (m.message == WM_QUIT) break;
    // Thread messages have no window: no dialog nor accelerator handling.
    if (!m.hwnd || !Message_pre_traite(m)) {
      TranslateMessage(&m);
      DispatchMessageA(&m);
    }
  }
  statut = static_cast<std::int32_t>(m.wParam);
}

bool TApplication::Peut_fermer() { return fenetre_principale ? fenetre_principale->Peut_fermer() : true; }

// Each kind takes the first n function keys and the first f file keys, so the order of both arrays
// decides who gets what: 'F' has F1, F5, F9 and Ctrl+F8 plus the three file keys, 'R' only F1 and
// Ctrl+P. Inserting an entry in the middle shifts the keys of the shorter tables.
std::vector<ACCEL> Table_accelerateurs(char lettre) {
  static const ACCEL entrees[] = {
      {FVIRTKEY, VK_F1, 108}, {FVIRTKEY, VK_F5, 171}, {FVIRTKEY, VK_F9, 175}, {FVIRTKEY | FCONTROL, VK_F8, 174},
      {FVIRTKEY, VK_F6, 177}, {FVIRTKEY, VK_F7, 172}, {FVIRTKEY, VK_F8, 173}, {FVIRTKEY | FCONTROL, VK_F9, 176}};
  // The keys of every desktop program: open, save and print, after the
  // function keys; the strain-gauge program has no file to open or save.
  static const ACCEL fichiers[] = {
      {FVIRTKEY | FCONTROL, 'P', 148}, {FVIRTKEY | FCONTROL, 'O', 145}, {FVIRTKEY | FCONTROL, 'S', 143}};
  std::size_t n = 0, f = 0;
  switch (lettre) {
    case 'O':
      n = 8;
      f = 3;
      break;
    case 'E':
      n = 7;
      f = 3;
      break;
    case 'F':
      n = 4;
      f = 3;
      break;
    case 'R':
      n = 1;
      f = 1;
      break;
    default: break;
  }
  std::vector<ACCEL> table(std::begin(entrees), std::begin(entrees) + n);
  table.insert(table.end(), std::begin(fichiers), std::begin(fichiers) + f);
  return table;
}

std::string Nom_touche(char lettre, std::int32_t commande) {
  for (const ACCEL& a : Table_accelerateurs(lettre)) {
    if (a.cmd != commande || !(a.fVirt & FVIRTKEY)) continue;
    std::string nom = (a.fVirt & FCONTROL) ? "Ctrl+" : "";
    // Function key codes follow one another from VK_F1, and a letter's key code is its capital in
    // ASCII: for 'O', command 174 gives "Ctrl+F8" and 145 gives "Ctrl+O".
    if (a.key >= VK_F1 && a.key <= VK_F12) return nom + "F" + std::to_string(a.key - VK_F1 + 1);
    return nom + static_cast<char>(a.key);
  }
  return std::string();
}

void TApplication::Creer_accelerateurs() {
  std::vector<ACCEL> table = Table_accelerateurs(Lettre_programme);
  if (accelerateurs) DestroyAcceleratorTable(accelerateurs);
  accelerateurs = nullptr;
  // A kind without keys leaves the handle null, which Accelerateur takes as nothing to translate.
  if (!table.empty()) {
    accelerateurs = CreateAcceleratorTableA(table.data(), static_cast<int>(table.size()));
  }
}

bool TApplication::Message_pre_traite(MSG& m) {
  if (!IsWindow(m.hwnd)) return false;
  // The dialog comes first, so a key it uses for itself does not also start a menu command.
  return Message_de_dialogue(m) || Accelerateur(m);
}

bool TApplication::Message_de_dialogue(MSG& m) {
  if (!fenetre_dialogue || !fenetre_dialogue->handle) return false;
  // IsDialogMessageA dispatches what it accepts, so a true result must keep the loop from
  // dispatching the message again.
  return IsDialogMessageA(fenetre_dialogue->handle, &m) != 0;
}

bool TApplication::Accelerateur(MSG& m) {
  if (!accelerateurs || !IsWindow(m.hwnd)) return false;
  // The keys go to the window whose menu names them: with the focus in its
  // drawing or another child, the command would reach a window that has no
  // such command.
  HWND cible = m.hwnd;
  while ((GetWindowLongA(cible, GWL_STYLE) & WS_CHILD) && GetParent(cible)) cible = GetParent(cible);
  return TranslateAcceleratorA(cible, accelerateurs, &m) != 0;
}

// Returns null only for a null object or one that Objet_valide refuses; a window that fails to be
// created ends the program here.
TWindowsObject* TApplication::Creer_fenetre(TWindowsObject* fenetre) {
  if (!fenetre || !Objet_valide(fenetre)) return nullptr;
  if (!fenetre->Creer_fenetre()) {
    Message_erreur(fenetre->Nom_classe());
    Erreur_fatale();
  }
  return fenetre;
}

void TApplication::Erreur_fatale() {
  Message_erreur(Message_numero(231) + " : " + Nom_classe());
  std::exit(EXIT_FAILURE);
}

// The list counts from 1, and the first window of that kind in list order is returned.
TWindowsObject* TApplication::Fenetre_de_type(std::uint8_t genre) const {
  for (std::int32_t i = 1; i <= fenetres->nombre; ++i) {
    TWindowsObject* f = fenetres->Fenetre(i);
    if (f && f->genre == genre) return f;
  }
  return nullptr;
}

std::vector<std::string> Parametres_du_programme() {
  std::ifstream f("/proc/self/cmdline", std::ios::binary);
  std::vector<std::string> mots;
  std::string mot;
  while (std::getline(f, mot, '\0')) mots.push_back(Est_utf8_valide(mot) ? Cp1252(mot) : mot);
  // The kernel separates the words by NUL and puts the program's own name first; that one is not a
  // parameter.
  if (!mots.empty()) mots.erase(mots.begin());
  return mots;
}

std::string TApplication::Fichier_en_parametre(const std::string& extension,
                                               const std::vector<std::string>& parametres) {
  // "a.porx" is not a ".por": its name alone would open another file.
  if (parametres.empty() || Extension_parmi(parametres.front(), {extension}).empty()) return std::string();
  return Nom_sans_extension(parametres.front());
}

std::string TApplication::Fichier_en_parametre(const std::string& extension) const {
  return Fichier_en_parametre(extension, Parametres_du_programme());
}

bool Chemin_recu(const COPYDATASTRUCT& copie, std::string& chemin) {
  chemin.clear();
  if (copie.dwData != copie_fichier_a_ouvrir || !copie.lpData || copie.cbData < 2 || copie.cbData > PATH_MAX)
    return false;
  // Read as unsigned, the accented CP1252 letters from 0x80 up pass the control-character test
  // below; as signed values they would fall under 0x20.
  const auto* octets = static_cast<const unsigned char*>(copie.lpData);
  if (octets[copie.cbData - 1] != 0 || octets[0] != '/') return false;
  for (DWORD i = 0; i + 1 < copie.cbData; ++i)
    if (octets[i] < 0x20 || octets[i] == 0x7F) return false;
  // The bytes are copied because WM_COPYDATA lends its block only while the message is handled;
  // the final NUL is left out.
  chemin.assign(reinterpret_cast<const char*>(octets), copie.cbData - 1);
  return true;
}

bool Confier_fichier(const std::string& nom_classe, const std::string& fichier) {
  if (nom_classe.empty() || fichier.empty()) return false;
  std::string chemin = fichier;
  // A relative name is completed with this process's folder, since the running copy may be in
  // another one.
  if (chemin.front() != '/') {
    char dossier[PATH_MAX] = {};
    const DWORD n = GetCurrentDirectoryA(sizeof dossier, dossier);
    // GetCurrentDirectoryA returns the size it needs when the buffer is too small, so a count that
    // reaches the buffer's size is no path.
    if (n == 0 || n >= sizeof dossier) return false;
    chemin = std::string(dossier, n) + "/" + chemin;
  }
  if (chemin.size() + 1 > PATH_MAX) return false;
  HWND existante = FindWindowA(nom_classe.c_str(), nullptr);
  if (!existante) return false;
  COPYDATASTRUCT copie{copie_fichier_a_ouvrir, static_cast<DWORD>(chemin.size() + 1), chemin.data()};
  // SendMessageA waits for the answer, so the local string outlives its reading by the other copy.
  return SendMessageA(existante, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copie)) != 0;
}

std::string Extension_parmi(std::string_view chemin, const std::vector<std::string>& extensions) {
  // What follows the stem is the extension with its dot. The result is the spelling from the list,
  // not the file's, so callers can compare it directly.
  const std::string_view sienne = chemin.substr(Nom_sans_extension(chemin).size());
  if (sienne.empty()) return std::string();
  const std::string petite = Minuscules(sienne);
  for (const std::string& e : extensions)
    if (Minuscules(e) == petite) return e;
  return std::string();
}

std::vector<std::string> Extensions_du_programme(char lettre) {
  switch (lettre) {
    case 'O': return {".por"};
    case 'E': return {".geo", ".cal", ".pla"};
    case 'F': return {".fle"};
    default: return {};
  }
}

bool Instance_unique(const std::string& nom_classe) {
  if (nom_classe.empty()) return true;
  HWND existante = FindWindowA(nom_classe.c_str(), nullptr);
  if (!existante) return true;
  // Coming to the foreground does not restore a minimised window, so that is done first.
  if (IsIconic(existante)) ShowWindow(existante, SW_RESTORE);
  SetForegroundWindow(existante);
  BringWindowToTop(existante);
  return false;
}
