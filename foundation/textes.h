#pragma once
// The common text toolkit: message texts by number and message boxes, the
// conversions between numbers and text of every dialog, report and model file
// (fixed widths, clipping, exponent rules), the keyword test of the readers,
// the names built on the installation, file erasing and the text editor,
// date, time and version texts. Strings hold CP1252 bytes.

#include "foundation/ligne_fichier_texte.h"

#include "windows.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

// ---------------------------------------------------------------- CP1252
// A UTF-8 literal of the sources (French texts) in CP1252; characters that
// CP1252 lacks become '?'.
std::string Cp1252(std::string_view utf8);
bool Est_utf8_valide(std::string_view texte);
// The first n characters of s.
std::string Couper(std::string_view s, std::size_t n);
// A name read from a file cut to n characters, without the carriage
// returns that would then end it: read again, they end the line instead.
std::string Couper_nom(std::string_view s, std::size_t n);
// A menu text as a window title: without its mnemonic marks ("&&" is one '&').
std::string Sans_mnemoniques(std::string_view s);

// ---------------------------------------------------------------- messages
std::string Message_numero(std::int32_t n);
void Boite_message(UINT style, const std::string& texte);
void Message_erreur(const std::string& texte);
// A line on the error output, after the program's name: what a box says
// when nobody may see it (no display, a start that stops).
void Ecrire_sortie_erreur(const std::string& texte);
void Message_information(const std::string& texte);
void Erreur_message_278();
// Message n with each "%s" replaced, in order, by the next argument; a
// missing argument leaves an empty text, extra arguments are dropped.
std::string Message_formate(std::int32_t n, const std::string& a = std::string(), const std::string& b = std::string());
std::string Substituer(const std::string& modele, const std::string& a, const std::string& b = std::string());
// The same with any number of arguments.
std::string Substituer(const std::string& modele, std::initializer_list<std::string> textes);
std::string Message_formate(std::int32_t n, std::initializer_list<std::string> textes);

// ---------------------------------------------------------------- system
void Etat_memoire(MEMORYSTATUS& etat);
std::string Version_windows();
std::string Version_windows(const OSVERSIONINFOA& version);
std::uint32_t Version_fichier(const std::string& chemin);

// ---------------------------------------------------------------- conversions
std::string Supprimer_blancs(std::string_view s);
std::string Debut_sans_blancs(std::int32_t n, std::string_view s);
bool Commence_par(std::string_view texte, std::string_view cle);
bool Texte_en_entier(std::string_view s, std::int32_t& n);
bool Texte_en_entier_court(std::string_view s, std::int32_t& n);
bool Texte_en_reel(std::string_view s, double& x);
std::string Entier_en_texte(std::int32_t n, std::int32_t largeur);
std::string Entier_en_texte_court(std::int32_t n);
std::int32_t Longueur_entier(std::int32_t n);
std::string Grouper_milliers(std::string_view s);
std::string Entier_en_texte_groupe(std::int32_t n);
std::string Texte_intervalle(std::int32_t a, std::int32_t b);
std::string Format_reel(std::int32_t largeur, std::int32_t decimales, double x);
std::string Format_reel_compact(std::int32_t largeur, std::int32_t decimales, double x);
// The exponent form of Format_reel, at least largeur wide and as much wider
// as it takes to read back as the same value.
std::string Format_reel_fidele(std::int32_t largeur, double x);
// Format_reel with as many more decimals as it takes to read back as x: the
// fixed form widened, or Format_reel_fidele where no fixed form does.
std::string Format_reel_fidele(std::int32_t largeur, std::int32_t decimales, double x);
std::string Reel_en_texte(double x);
std::string Reel_en_texte_18(double x);
std::string Reel_en_texte_18_blanc(double x);
// Reel_en_texte_18 with as many more decimals as it takes to read back as x.
std::string Reel_en_texte_exact(double x);
std::string Supprimer_zeros(std::string_view s);
float Reel_en_simple(double x);

// ---------------------------------------------------------------- files and names
// Reads and clears the pending result of the last file operation; a failure
// is shown with the file name.
bool Verifier_es(const std::string& nom);
std::string Nom_sans_extension(std::string_view chemin);
std::string Nom_de_fichier(std::string_view chemin);
// A document's data file as the reports name it: the name the window keeps
// (without its extension) with that extension; nothing for one never saved.
std::string Nom_fichier_donnees(const std::string& nom, std::string_view extension);

std::string Fichier_ini_programme();
std::string Fichier_ini_donnees();
std::string Nom_editeur();
std::string Fichier_aide_elasticite();
std::string Fichier_aide_programme();
std::string Prefixe_temporaire();
std::string Nom_fichier_temporaire(std::int32_t n);
std::string Prefixe_temporaire_c();
std::string Nom_fichier_temporaire_c(std::int32_t n);
std::string Fichier_temp_txt();

bool Fichier_existe(const std::string& nom);
bool Effacer_fichier(const std::string& nom);
// Erases any file named nouveau, then renames ancien to it; false when
// ancien is missing or the rename fails.
bool Renommer_fichier(const std::string& ancien, const std::string& nouveau);
void Effacer_fichiers(const std::string& masque);
void Effacer_fichiers_temporaires();
// The editors of the desktop read UTF-8, while the result files stay in
// CP1252: a text file that is not UTF-8 is handed over as a UTF-8 copy of
// the same name in this folder of the data folder; any other file as it is.
std::string Dossier_copies_editeur();
std::string Fichier_pour_editeur(const std::string& nom);
// Opens the file (none: the editor alone) in the configured editor; false,
// after saying so with the editor and the file, when it could not start.
bool Editer_fichier(const std::string& nom);
// Says that a document, page or help could not be opened by the desktop's
// program for them.
void Signaler_ouverture_impossible(const std::string& quoi);
// The help file's page at the context; false, after saying so, when it
// could not be shown.
bool Ouvrir_aide(HWND fenetre, const std::string& fichier_aide, UINT commande, ULONG_PTR donnee);

// ---------------------------------------------------------------- time
std::uint32_t Temps_ms();
std::uint32_t Duree_ms(std::uint32_t t0);
void Date_du_jour(std::int32_t& jour, std::int32_t& mois, std::int32_t& annee);
std::string Date_texte();
std::string Heure_texte();
std::string Duree_texte(std::uint32_t t0);
// The text of a duration of e milliseconds, as Duree_texte shows it.
std::string Texte_duree(std::uint32_t e);

// ---------------------------------------------------------------- version
std::string Version_texte();
double Version_reel();
std::string Version_majeure();
std::string Date_version_texte();
