// The system-information and about boxes, with the processor frequency read
// from the registry and the installation's credits and web address.

#include "shell/fenetre_principale.h"
#include "shell/registre.h"

#include "foundation/boite_de_dialogue.h"
#include "foundation/dialogues_parametres.h"
#include "foundation/installation.h"
#include "foundation/outils_graphiques.h"
#include "foundation/programme.h"
#include "foundation/textes.h"

#include <algorithm>
#include <cstdint>

// ---------------------------------------------------------------- settings

namespace {

// Before the installation is known the default is returned and no settings file is opened.
// Otherwise a reader is built for each call, so nothing is kept between two settings.
std::string Reglage_programme(const std::string& section, const std::string& cle, const std::string& defaut) {
  if (!Installation) return defaut;
  return TFichier_ini(Installation->Fichier_ini_programme()).Lire_texte(section, cle, defaut);
}

// Whole units of 1024 * 1024 bytes, the rest dropped: 1572864 bytes give "1 Mo", and anything
// below 1048576 gives "0 Mo".
std::string Mo(std::uint64_t octets) { return std::to_string(octets / 1048576u) + " Mo"; }

std::string Libre_en_mo(const std::string& dossier) {
  ULARGE_INTEGER libre{};
  // An empty folder name or a failed query shows as 0 Mo, so the box can still be filled. The
  // figure asked for is the space available to the calling user, which quotas can make smaller
  // than the free space of the disk.
  if (dossier.empty() || !GetDiskFreeSpaceExA(dossier.c_str(), &libre, nullptr, nullptr)) return Mo(0);
  return Mo(libre.QuadPart);
}

}  // namespace

std::array<std::string, 4> Auteurs() {
  static constexpr const char* cles[4] = {"nom", "institution", "departement", "adresse"};
  std::array<std::string, 4> textes;
  // Entry i belongs to key i, and the about box prints the entries in this order. A key without a
  // setting gives an empty text, so there are four entries in every case.
  for (std::size_t i = 0; i < textes.size(); ++i) textes[i] = Couper(Reglage_programme("auteurs", cles[i], ""), 80);
  return textes;
}

// The maker's site of kelm.ini; empty when none is configured.
std::string Adresse_site_internet() { return Supprimer_blancs(Reglage_programme("config", "site", "")); }

// ---------------------------------------------------------------- boxes

void TFenetre_principale::Informations_systeme() {
  // The box is filled from top to bottom with one row counter shared by the two helpers. A text
  // goes on the current row, so ++ligne comes before each new row; a rule moves the counter on by
  // itself and needs no step before it.
  auto* boite = new TBoite_de_dialogue_information(Message_numero(26));
  std::int32_t ligne = 0;
  auto texte = [&](std::int32_t colonne, const std::string& t) { boite->Ajouter_texte(ligne, colonne, Couper(t, 50)); };
  auto trait = [&] { boite->Ajouter_trait(++ligne, 50); };

  ++ligne;
  texte(2, Version_windows());
  {
    // The inner block ends the life of the registry object as soon as the frequency has been read,
    // before the rest of the box is built.
    TRegistre_CPU registre;
    registre.Lire_frequence();
    ++ligne;
    texte(2, Message_numero(50) + std::to_string(registre.frequence) + " MHz");
  }
  const std::uint32_t version = Version_fichier("comctl32.dll");
  ++ligne;
  // The version holds its major number in the upper 16 bits and its minor number in the lower 16:
  // 0x00050052 prints as 5.82.
  texte(2, "Comctl32.dll : " + std::to_string(version >> 16) + "." + std::to_string(version & 0xFFFFu));
  trait();

  MEMORYSTATUS memoire{};
  Etat_memoire(memoire);
  // The order must follow messages 42 to 47, since the loop below takes entry n - 42 as the value
  // of label n.
  const std::uint64_t valeurs[6] = {memoire.dwTotalPhys,     memoire.dwAvailPhys,    memoire.dwTotalPageFile,
                                    memoire.dwAvailPageFile, memoire.dwTotalVirtual, memoire.dwAvailVirtual};
  std::size_t plus_long = 0;
  // A first pass finds the longest label, cut in the same way as when it is printed, so that the
  // values line up in one column. Labels start in column 2, so adding 4 leaves two columns free: a
  // longest label of 20 puts the values in column 24.
  for (std::int32_t n = 41; n <= 47; ++n) plus_long = std::max(plus_long, Couper(Message_numero(n), 50).size());
  const auto colonne_valeurs = static_cast<std::int32_t>(plus_long) + 4;
  for (std::int32_t n = 41; n <= 47; ++n) {
    ++ligne;
    texte(2, Message_numero(n));
    // Message 41 is the memory load in percent and has no entry in the table; without this case
    // its index n - 42 would fall before the start.
    texte(colonne_valeurs, n == 41 ? std::to_string(memoire.dwMemoryLoad) + " %" : Mo(valeurs[n - 42]));
  }
  trait();
  ++ligne;
  // Without an installation the folder name is empty, and Libre_en_mo turns that into 0 Mo.
  texte(2, Message_numero(48) + Libre_en_mo(Installation ? Installation->dossier_travail : std::string()));
  ++ligne;
  texte(2, Message_numero(49) + Libre_en_mo(Installation ? Installation->dossier_donnees : std::string()));
  trait();
  ++ligne;
  texte(2, Message_numero(32) + std::to_string(Blocs_tas_en_usage()));
  ++ligne;
  texte(2, Message_numero(33) + std::to_string(Octets_tas_en_usage() / 1024) + " Ko");
  trait();
  // The counters may not exist; each use tests the pointer and shows 0 instead.
  const TQualite_logiciel* q = Qualite_logiciel;
  auto groupe = [](std::int64_t n) { return Grouper_milliers(std::to_string(n)); };
  ++ligne;
  texte(2, Message_numero(29) + groupe(q ? q->nombre_vivants : 0));
  ++ligne;
  texte(2, Message_numero(28) + groupe(q ? q->nombre_crees : 0));
  ++ligne;
  texte(2, Message_numero(8793) + " = " + groupe(q ? q->plus_grande_fenetre : 0));
  ++ligne;
  texte(2, "TGHandle = " + std::to_string(q ? q->fenetres_grandes : 0));
  ++ligne;
  texte(2, "TGHandle_control = " + std::to_string(q ? q->controles_grands : 0));
  ++ligne;
  texte(2, "TGHandle_edit = " + std::to_string(q ? q->editions_grandes : 0));

  // The box must be complete at this point: it is handed to the dialogue, which runs and is then
  // released, and it is not touched again here.
  auto* dialogue = new TDialogue_information(this, boite);
  dialogue->Executer();
  dialogue->Liberer();
}

void Afficher_a_propos(TWindowsObject* fenetre, const std::string& titre) {
  auto* boite = new TBoite_de_dialogue_information(Couper(titre, 80));
  TElement_dialogue icone;
  boite->Element_icone(icone, "mainicon");
  // The icon's place is set after Element_icone has prepared the element and before it is added.
  // The texts beside it start in column 12 to leave it room.
  icone.x = static_cast<std::int16_t>(2 * boite->largeur_caractere);
  icone.y = static_cast<std::int16_t>(Hauteur_caractere() / 2);
  boite->Ajouter(icone);
  boite->Ajouter_texte(1, 12, Message_numero(61));
  std::string version = Message_numero(62);
  // One blank is put between label and number unless the label already ends with one. An empty
  // label adds none, so the number then starts the line.
  if (!version.empty() && version.back() != ' ') version += ' ';
  boite->Ajouter_texte(2, 12, version + Version_texte());
  boite->Ajouter_texte(3, 12, Date_version_texte());
  boite->Ajouter_trait(4, 75);
  boite->Ajouter_texte(5, 2, Message_numero(146));
  boite->Ajouter_trait(6, 75);
  const std::string libelle = Message_numero(145);
  // The label starts in column 2, so the names follow its last character directly: a label of 10
  // characters puts them in column 12. Any gap must come from the label itself.
  const auto colonne = static_cast<std::int32_t>(libelle.size()) + 2;
  boite->Ajouter_texte(7, 2, libelle);
  const std::array<std::string, 4> auteurs = Auteurs();
  // The first name shares row 7 with the label and the fourth lands on row 10, just above the rule
  // on row 11.
  for (std::int32_t i = 0; i < 4; ++i) boite->Ajouter_texte(7 + i, colonne, auteurs[static_cast<std::size_t>(i)]);
  boite->Ajouter_trait(11, 75);
  // The program with letter 'R' leaves this line out.
  if (Lettre_programme != 'R') boite->Ajouter_texte(12, 2, Message_numero(152));
  auto* dialogue = new TDialogue_information(fenetre, boite);
  dialogue->Executer();
  dialogue->Liberer();
}
