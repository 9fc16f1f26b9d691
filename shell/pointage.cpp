// The two picking loops of the drawing window.

#include "shell/fenetre_dessin.h"

void TFenetre_dessin::Pointer_grand_curseur(bool bande, bool& choisi, std::int32_t& px,
                                            std::int32_t& py) {
  Pointer(true, bande, choisi, px, py);
}

void TFenetre_dessin::Pointer_petit_curseur(bool bande, bool& choisi, std::int32_t& px,
                                            std::int32_t& py) {
  Pointer(false, bande, choisi, px, py);
}

void TFenetre_dessin::Pointer(bool, bool, bool& choisi, std::int32_t&, std::int32_t&) {
  choisi = false;
}
