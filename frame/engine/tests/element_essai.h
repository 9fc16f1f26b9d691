#pragma once
// A lone beam element wired to its own material and prismatic section, for
// the element tests to give their figures to. Not to be copied: the
// element points at the members.

#include "frame/engine/element_poutre.h"
#include "model/structure/materiaux.h"

struct Element_essai {
  TMateriau materiau;
  TSection_prismatique section;
  TElement_poutre e;

  Element_essai(std::int32_t type, std::int32_t code, double longueur) {
    e.materiau = &materiau;
    e.section = &section;
    e.type_de_probleme = type;
    e.code = e.code_poutre = code;
    e.x2 = e.longueur_poutre = longueur;
  }
  Element_essai(const Element_essai&) = delete;
  Element_essai& operator=(const Element_essai&) = delete;
};
