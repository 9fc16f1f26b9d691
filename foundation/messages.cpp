// Message texts by number and the message boxes of the system.

#include "foundation/installation.h"
#include "foundation/textes.h"
#include "kernel/chemins.h"
#include "kernel/modules.h"
#include "kernel/pages_de_codes.h"

#include <cstdio>

std::string Message_numero(std::int32_t n) {
  // A negative number is refused before the cast to UINT would turn it into a huge identifier.
  if (!Installation || !Installation->bibliotheque_messages || n < 0) return std::string();
  // Room for 80 characters and the closing zero; LoadStringA cuts longer texts to fit and returns
  // 0 for a number it does not find, which gives an empty string.
  char tampon[81] = {};
  const int longueur = LoadStringA(Installation->bibliotheque_messages, static_cast<UINT>(n), tampon, sizeof tampon);
  return longueur > 0 ? Couper(std::string(tampon, static_cast<std::size_t>(longueur)), 80) : std::string();
}

// Each %s takes the next text in order: "%s / %s" with "a" and "b" gives "a / b". A %s with no
// text left disappears, surplus texts are ignored, and any other % is copied. Inserted texts are
// not scanned again, so a %s inside one stays.
std::string Substituer(const std::string& modele, std::initializer_list<std::string> textes) {
  std::string r;
  auto suivant = textes.begin();
  for (std::size_t p = 0; p < modele.size(); ++p) {
    if (modele[p] == '%' && p + 1 < modele.size() && modele[p + 1] == 's') {
      if (suivant != textes.end()) r += *suivant++;
      ++p;
      continue;
    }
    r += modele[p];
  }
  return r;
}

std::string Substituer(const std::string& modele, const std::string& a, const std::string& b) {
  return Substituer(modele, {a, b});
}

std::string Message_formate(std::int32_t n, std::initializer_list<std::string> textes) {
  return Substituer(Message_numero(n), textes);
}

std::string Message_formate(std::int32_t n, const std::string& a, const std::string& b) {
  return Substituer(Message_numero(n), a, b);
}

void Boite_message(UINT style, const std::string& texte) {
  MessageBoxA(nullptr, Couper(texte, 80).c_str(), "", style | MB_SYSTEMMODAL);
}

void Message_erreur(const std::string& texte) { Boite_message(MB_ICONHAND, texte); }

void Ecrire_sortie_erreur(const std::string& texte) {
  const std::string programme = kelm_plateforme::Partie_nom(kelm_plateforme::Chemin_programme());
  // The system's texts are in code page 1252 and are converted to UTF-8 for the stream. Flushing
  // makes the line appear even if the program ends abruptly next.
  std::fprintf(stderr, "%s: %s\n", programme.c_str(), kelm_plateforme::Utf8_de_cp1252(texte).c_str());
  std::fflush(stderr);
}

void Message_information(const std::string& texte) { Boite_message(MB_ICONASTERISK, texte); }

void Erreur_message_278() { Message_erreur(Message_numero(278)); }

double Version_reel() {
  double x = 0;
  // A version text that does not convert shows an error box but does not stop the caller, which
  // still gets x.
  if (!Texte_en_reel(Version_texte(), x)) Message_erreur("RVAL");
  return x;
}

std::string Date_version_texte() {
  constexpr int jour = 18, mois = 3, annee = 2003;
  // Month names are messages numbered from 6 for month 1, so month 3 reads message 8. The year is
  // added after the limit of 20 and is not subject to it.
  return Couper(std::to_string(jour) + " " + Message_numero(5 + mois), 20) + " " + std::to_string(annee);
}
