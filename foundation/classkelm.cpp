// Counting side of the root class: kept apart from the trace report so that a
// library using only lists links nothing of the user interface.

#include "foundation/classkelm.h"

#include <cxxabi.h>

#include <cstdlib>
#include <cstring>
#include <typeinfo>

TQualite_logiciel* Qualite_logiciel = nullptr;

void TQualite_logiciel::Compter_destruction(Classkelm* objet) {
  --nombre_vivants;
  if (!trace_active) return;
  for (std::int32_t i = 0; i < nombre_traces; ++i) {
    if (table_trace[i] != objet) continue;
    std::memmove(&table_trace[i], &table_trace[i + 1],
                 sizeof(Classkelm*) * static_cast<std::size_t>(nombre_traces - i - 1));
    --nombre_traces;
    return;
  }
}

void TQualite_logiciel::Activer_trace() {
  if (!table_trace) table_trace = std::make_unique<Classkelm*[]>(taille_table);
  trace_active = true;
}

std::string Classkelm::Nom_classe() const {
  const char* brut = typeid(*this).name();
  int etat = 0;
  char* clair = abi::__cxa_demangle(brut, nullptr, nullptr, &etat);
  std::string nom = (etat == 0 && clair) ? clair : brut;
  std::free(clair);
  return nom;
}
