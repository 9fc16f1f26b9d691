#pragma once
// Text files of the system and the line object through which every text
// format is read. A file opened for reading is loaded whole: CR before LF is
// dropped, and a file that is valid UTF-8 with non-ASCII characters (edited
// on Linux) is turned into CP1252, so every reader sees one byte a character.
// Files are written in CP1252 with LF line ends; reports, which only an
// editor or a spreadsheet reads, in UTF-8.

#include "foundation/listes.h"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

// Message numero with its "%s" replaced by a path and a reason, within a
// message line: a long path loses its beginning rather than its file name.
std::string Message_chemin(std::int32_t numero, const std::string& chemin, const std::string& raison = std::string());

class TFichier_texte;
// The box's text for a file that could not be read: message 239 with the
// path, and the reason when the opening gave one.
std::string Message_lecture_impossible(const std::string& chemin, const TFichier_texte& fichier);

// Deletes any file of that name and creates it exclusively (no link
// followed), for writing; null on failure. A scratch file the data folder
// refuses is said by Signaler_echec_temporaire.
std::FILE* Creer_flux_exclusif(const std::string& nom);

// A scratch file of the data folder could not be made (code: errno): the
// fault is the folder's, said with the folder and the system's reason, once
// until a scratch file is made there again; other names say nothing here.
void Signaler_echec_temporaire(const std::string& nom, int code);
// Whether nom is a scratch file of a data folder that refuses them, which
// has been said: the writer that failed on it must not blame the file too.
bool Temporaire_refuse(const std::string& nom);
// How many scratch files the data folder refused in this run: a reader
// that failed while the count grew must not blame the file it read.
std::int32_t Echecs_temporaires();

class TFichier_texte {
 public:
  TFichier_texte() = default;
  TFichier_texte(const TFichier_texte&) = delete;
  TFichier_texte& operator=(const TFichier_texte&) = delete;
  // A replacing file dropped without Fermer is discarded.
  ~TFichier_texte();

  // Each sets the pending result that Verifier_es reads: 0 on success.
  // Ouvrir_lecture takes regular files only: a pipe or a device would
  // block the program or be read without end, a folder reads as nothing.
  bool Ouvrir_lecture(const std::string& nom);
  bool Creer(const std::string& nom);
  // A scratch file: any leftover is deleted and the file is created
  // exclusively, so a link planted under its name is never followed.
  bool Creer_temporaire(const std::string& nom);
  bool Ouvrir_ajout(const std::string& nom);
  // Writes into a scratch file made exclusively in nom's folder; Fermer
  // flushes it to the disk and renames it over nom (an existing file of that
  // name in any case), then calls apres. Until then, and after any failure,
  // nom keeps its old content. Failures (here or in Fermer) show an error box
  // with the path and the system's reason.
  bool Creer_remplacement(const std::string& nom, std::function<void()> apres = {});
  // The caller says its failures in its own words: no box from this file.
  void Sans_boite() { boites = false; }
  // False when a write failed since the file was opened; in replacing mode
  // also when the file could not be put in place.
  bool Fermer();
  // Drops a replacing file without touching its target; Fermer otherwise.
  void Abandonner();

  // The file being written is a report, never read back by the programs:
  // its text goes out in UTF-8 until Fermer. Model and result files stay in
  // CP1252, which older copies of the programs read.
  void Ecrire_en_utf8() { utf8 = flux != nullptr; }

  // Why the last Ouvrir_lecture failed, in the system's words; empty after
  // one that succeeded.
  const std::string& Raison_lecture() const { return raison_lecture; }

  bool Ouvert() const { return lecture || flux; }
  bool Fin() const { return !lecture || position >= contenu.size(); }
  // The next line without its end; false at the end of the file.
  bool Lire_ligne(std::string& ligne);
  void Ecrire(std::string_view texte);
  void Ecrire_ligne(std::string_view texte = std::string_view());

 private:
  bool lecture = false;
  std::string contenu;
  std::size_t position = 0;
  std::FILE* flux = nullptr;
  bool erreur_ecriture = false;
  bool utf8 = false;
  // errno of the first failed write.
  int errno_ecriture = 0;
  std::string raison_lecture;
  bool boites = true;
  // Replacing mode: the target and the scratch file written in its place.
  std::string cible;
  std::string temporaire;
  std::function<void()> apres_remplacement;

  bool Valider_remplacement();
  void Noter_erreur_ecriture();
};

class TLigne_fichier_texte : public Classkelm {
 public:
  static constexpr int mots_maximum = 60;
  static constexpr std::size_t longueur_maximale = 255;

  std::string texte;
  std::uint8_t nombre_mots = 0;
  std::uint8_t debut_mot[mots_maximum] = {};
  std::uint8_t longueur_mot[mots_maximum] = {};

  void Effacer();
  // Reads and splits the next line; the word count, 0 at the end of the file
  // and for a blank line alike.
  std::int32_t Lire(TFichier_texte& fichier);
  // Splits a line already in hand the way Lire does.
  std::int32_t Decouper(std::string_view ligne);
  const std::string& Texte() const { return texte; }
  std::string Mot(std::int32_t i) const;
  bool Mot_entier(std::int32_t i, std::int32_t& n) const;
  bool Mot_reel(std::int32_t i, double& x) const;
  bool Commence_par(std::string_view cle) const;
  std::string Texte_apres(char c) const;
  std::int32_t Mots_avant(char c) const;
};

// Where a reading stopped, found again in the file at chemin from the count
// of lines it left unread: that line (arret, from 1) and its text without
// its leading blanks; the last line before it that reads bloc (debut_bloc,
// 0 for none; compared on their first longueur_bloc characters when that is
// not 0) and, after it, the first line whose text is ligne_refusee
// (refusee, 0 for none), whose text is then the one given. The refusal
// boxes of the model files name their line with it.
struct TArret_lecture {
  std::int32_t arret = 0;
  std::int32_t debut_bloc = 0;
  std::int32_t refusee = 0;
  std::string texte;
};
TArret_lecture Retrouver_arret(const std::string& chemin, std::int32_t lignes_restantes, const std::string& bloc,
                               const std::string& ligne_refusee, std::size_t longueur_bloc = 0);
