#pragma once
// Validators of the text of an edit control: character by character while the
// user types, as a whole when the edit loses the focus or the dialog is
// confirmed. The edit owns its validator; the forms read the last accepted
// text back from it after OK.

#include "foundation/classkelm.h"

#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>

// A set of the 256 byte values.
using TEnsemble_caracteres = std::bitset<256>;
TEnsemble_caracteres Ensemble_caracteres(std::string_view caracteres);

// Accepts everything.
class TValidateur : public Classkelm {
 public:
  TValidateur() = default;

  // Shows why the last text judged was refused.
  virtual void Erreur() {}
  // The text as it stands while typing.
  virtual bool Saisie_valide(const std::string& texte);
  // The whole text, when the edit is left or the dialog confirmed.
  virtual bool Valide(const std::string& texte);
  virtual bool Caractere_valide(char c);

  // Judges the text as a whole: accepted, it becomes the text kept; refused,
  // the error is shown and the text kept stays.
  bool Valider(const std::string& texte);
  const std::string& Texte() const { return texte_accepte; }

  std::string texte_accepte;  // at most 80 characters
};

// Accepts the texts made only of the characters of its set.
class TValidateur_filtre : public TValidateur {
 public:
  explicit TValidateur_filtre(const TEnsemble_caracteres& caracteres);

  void Erreur() override;
  bool Saisie_valide(const std::string& texte) override;
  bool Valide(const std::string& texte) override;
  bool Caractere_valide(char c) override;

  const TEnsemble_caracteres& Caracteres_permis() const { return caracteres_permis; }

 protected:
  TEnsemble_caracteres caracteres_permis;
};

// An integer within a closed range. While typing only the characters are
// checked, so a value out of range is refused when the text is judged.
class TValidateur_entier : public TValidateur_filtre {
 public:
  TValidateur_entier(std::int32_t minimum_, std::int32_t maximum_);

  void Erreur() override;
  bool Valide(const std::string& texte) override;

  std::int32_t minimum;
  std::int32_t maximum;
};

// The bound the forms give a real field that has none, and the minimum of
// a field that must be above 0.
inline constexpr double Reel_sans_borne = 1e30;
inline constexpr double Reel_minimum_positif = 1e-10;

// A real within a closed range. The error names the range, a bound at
// Reel_sans_borne being none; the decimals are the field's, kept for it.
class TValidateur_reel : public TValidateur_filtre {
 public:
  TValidateur_reel(std::int8_t decimales_, double minimum_, double maximum_);

  void Erreur() override;
  bool Valide(const std::string& texte) override;

  double minimum;
  double maximum;
  std::int8_t decimales;
};
