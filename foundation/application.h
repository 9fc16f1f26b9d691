#pragma once
// The application object: the list of every window object alive, the main
// window, the function-key accelerators of the program kind and the message
// loop with its idle hook. Also the single-instance test every program runs
// first and the file name given on the command line.

#include "foundation/fenetres.h"

#include "win_menus.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TApplication : public Classkelm {
 public:
  std::int32_t statut = 0;
  TWindow* fenetre_principale = nullptr;
  HACCEL accelerateurs = nullptr;
  TWindowsObject* fenetre_dialogue = nullptr;
  std::unique_ptr<TListe_fenetres> fenetres = std::make_unique<TListe_fenetres>();

  TApplication() = default;
  ~TApplication() override;

  void Executer();
  virtual bool Au_repos() { return false; }
  virtual void Initialiser_application() {}
  virtual void Initialiser_instance();
  virtual void Creer_fenetre_principale();
  virtual void Boucle_de_messages();
  virtual bool Peut_fermer();

  void Creer_accelerateurs();
  void Fenetre_dialogue_active(TWindowsObject* fenetre) { fenetre_dialogue = fenetre; }
  bool Message_pre_traite(MSG& message);
  bool Message_de_dialogue(MSG& message);
  bool Accelerateur(MSG& message);
  virtual TWindowsObject* Objet_valide(TWindowsObject* fenetre) { return fenetre; }
  TWindowsObject* Creer_fenetre(TWindowsObject* fenetre);
  [[noreturn]] void Erreur_fatale();
  TWindowsObject* Fenetre_de_type(std::uint8_t genre) const;
  // The first program parameter without its extension, when its extension
  // is the one given (without regard to case).
  std::string Fichier_en_parametre(const std::string& extension) const;
  static std::string Fichier_en_parametre(const std::string& extension, const std::vector<std::string>& parametres);
};

extern TApplication* Application_courante;

// The accelerator entries of a program kind, in table order.
std::vector<ACCEL> Table_accelerateurs(char lettre);
// The name of a command's key in that kind's table ("Ctrl+O", "F1"), as the
// menus show it; empty when the command has none.
std::string Nom_touche(char lettre, std::int32_t commande);

// False when a main window of that class already runs: it is brought forward.
bool Instance_unique(const std::string& nom_classe);

// The program's parameters from the kernel's record of its command line,
// in CP1252 as the system's strings are.
std::vector<std::string> Parametres_du_programme();

// What a second start hands to the copy already running: the file it was
// given, as WM_COPYDATA of this kind (a path in CP1252 ending with a NUL).
inline constexpr ULONG_PTR copie_fichier_a_ouvrir = 0x4B454C4D;
// The path that data carries when it is one: of that kind, NUL-ended with no
// other NUL nor control character, absolute, shorter than PATH_MAX. Data
// from outside is only ever taken as a name to open.
bool Chemin_recu(const COPYDATASTRUCT& copie, std::string& chemin);
// Hands the file (made absolute) to the running copy whose main window has
// that class; true when that copy took it to open.
bool Confier_fichier(const std::string& nom_classe, const std::string& fichier);

// The one of extensions that the file's own extension is, without regard to
// case ("A.POR" is a ".por", "a.porx" is none); empty when none.
std::string Extension_parmi(std::string_view chemin, const std::vector<std::string>& extensions);
// The model files that the program of that kind opens when its command line
// names one, and so takes from a second start: none for dideded, whose
// second start only brings the running copy forward.
std::vector<std::string> Extensions_du_programme(char lettre);
