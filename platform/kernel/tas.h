// What the layer keeps for the whole process (window classes, stock objects,
// catalogues, caches, the test driver's tables) is allocated outside the
// heap count the programs compare at exit: a guard of this type, alive while
// such a thing is made, keeps the blocks made meanwhile out of the count.
#pragma once

namespace kelm_plateforme {

class Hors_compte_tas {
 public:
  Hors_compte_tas();
  ~Hors_compte_tas();
  Hors_compte_tas(const Hors_compte_tas&) = delete;
  Hors_compte_tas& operator=(const Hors_compte_tas&) = delete;
};

}  // namespace kelm_plateforme
