#pragma once
// The end of every program's Help menu: the commands all programs share
// there (system information, screen settings, the web site, About) under
// the same labels everywhere, in the order each program's menu gives.

#include "windows.h"

#include <cstdint>
#include <vector>

// One item of a Help menu's tail: a command and the message of its label;
// message 0 takes the shared command's own label, command 0 is a separator.
struct TEntree_aide {
  std::int32_t commande = 0;
  std::int32_t message = 0;
};

// Appends "entrees" to "aide", then a separator and About (101).
void Ajouter_fin_menu_aide(HMENU aide, const std::vector<TEntree_aide>& entrees);
