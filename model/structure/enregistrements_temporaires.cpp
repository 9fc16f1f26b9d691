// Scratch typed files: fields written and read one by one, little-endian.

#include "model/structure/enregistrements_temporaires.h"

#include "foundation/ligne_fichier_texte.h"
#include "foundation/octets.h"

// Reads or writes a stream of fixed-width fields that carry no type mark, so they must be read
// back in the order and widths they were written. Creer or Ouvrir fixes the direction, the typed
// methods pack each value into bytes, and all of them go through Ecrire or Lire. A write failure
// stays recorded in erreur until the next Creer or Ouvrir.
TEnregistrements_temporaires::~TEnregistrements_temporaires() { Fermer(); }

bool TEnregistrements_temporaires::Creer(const std::string& nom) {
  Fermer();
  flux = Creer_flux_exclusif(nom);
  ecriture = true;
  erreur = flux == nullptr;
  return flux != nullptr;
}

bool TEnregistrements_temporaires::Ouvrir(const std::string& nom) {
  Fermer();
  flux = std::fopen(nom.c_str(), "rb");
  ecriture = false;
  erreur = false;
  return flux != nullptr;
}

bool TEnregistrements_temporaires::Fermer() {
  if (flux) {
    // Buffered bytes may reach the disk only at closing, so a failed fclose counts as a write
    // error in a created file.
    if (std::fclose(flux) != 0 && ecriture) erreur = true;
    flux = nullptr;
  }
  return !erreur;
}

bool TEnregistrements_temporaires::Ecrire(const unsigned char* octets, std::size_t n) {
  // A failed write is never forgotten: later calls answer false even if their own bytes go
  // through, so a caller may test Fermer alone.
  if (!flux || !ecriture || std::fwrite(octets, 1, n, flux) != n) erreur = true;
  return !erreur;
}

bool TEnregistrements_temporaires::Lire(unsigned char* octets, std::size_t n) {
  return flux && !ecriture && std::fread(octets, 1, n, flux) == n;
}

bool TEnregistrements_temporaires::Ecrire_reel(double x) {
  unsigned char o[8];
  Poser(o, x);
  return Ecrire(o, 8);
}

bool TEnregistrements_temporaires::Lire_reel(double& x) {
  unsigned char o[8];
  // On a short read x keeps its former value.
  if (!Lire(o, 8)) return false;
  x = Prendre<double>(o);
  return true;
}

bool TEnregistrements_temporaires::Ecrire_entier(std::int32_t n) {
  unsigned char o[4];
  Poser(o, n);
  return Ecrire(o, 4);
}

bool TEnregistrements_temporaires::Lire_entier(std::int32_t& n) {
  unsigned char o[4];
  if (!Lire(o, 4)) return false;
  n = Prendre<std::int32_t>(o);
  return true;
}

bool TEnregistrements_temporaires::Ecrire_octet(std::uint8_t b) { return Ecrire(&b, 1); }

bool TEnregistrements_temporaires::Lire_octet(std::uint8_t& b) { return Lire(&b, 1); }
