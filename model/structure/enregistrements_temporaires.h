#pragma once
// Scratch typed files of fixed-width little-endian fields, as the model's
// compaction and the frame analysis keep copies of the node and beam lists.

#include <cstdint>
#include <cstdio>
#include <string>

class TEnregistrements_temporaires {
 public:
  TEnregistrements_temporaires() = default;
  TEnregistrements_temporaires(const TEnregistrements_temporaires&) = delete;
  TEnregistrements_temporaires& operator=(const TEnregistrements_temporaires&) = delete;
  ~TEnregistrements_temporaires();

  // Created exclusively, a leftover of that name deleted first.
  bool Creer(const std::string& nom);
  bool Ouvrir(const std::string& nom);
  // False when a write failed.
  bool Fermer();

  // Written in a created file, read in an opened one; reading answers false
  // at the end of the file.
  bool Lire_reel(double& x);
  bool Ecrire_reel(double x);
  bool Lire_entier(std::int32_t& n);
  bool Ecrire_entier(std::int32_t n);
  bool Lire_octet(std::uint8_t& b);
  bool Ecrire_octet(std::uint8_t b);

 private:
  std::FILE* flux = nullptr;
  bool ecriture = false;
  bool erreur = false;
  bool Ecrire(const unsigned char* octets, std::size_t n);
  bool Lire(unsigned char* octets, std::size_t n);
};
