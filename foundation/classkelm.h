#pragma once
// The root class of every class of the system and the object counter that it
// reports to. The counter finds leaked objects at the end of a run and, with
// tracing on, lists them by class name in a trace file.

#include <cstdint>
#include <memory>
#include <string>

class Classkelm;

class TQualite_logiciel {
 public:
  static constexpr std::int32_t taille_table = 20000;

  std::unique_ptr<Classkelm*[]> table_trace;
  std::int32_t nombre_vivants = 0;
  std::int32_t nombre_crees = 0;
  std::int32_t nombre_traces = 0;
  bool fichier_ouvert = false;
  bool trace_active = false;
  // The trace file itself is kept by the report's own unit, with the text
  // files of the system.
  // Handle statistics of the system-information box; Linux handles are
  // pointers, so these stay at zero.
  std::uint32_t fenetres_grandes = 0;
  std::uint32_t controles_grands = 0;
  std::uint32_t editions_grandes = 0;
  std::uint32_t plus_grande_fenetre = 0;

  TQualite_logiciel() = default;
  TQualite_logiciel(const TQualite_logiciel&) = delete;
  TQualite_logiciel& operator=(const TQualite_logiciel&) = delete;
  // Writes the trace of the objects still alive and reports them.
  virtual ~TQualite_logiciel();

  void Compter_creation(Classkelm* objet) {
    ++nombre_crees;
    ++nombre_vivants;
    if (trace_active && nombre_traces < taille_table) table_trace[nombre_traces++] = objet;
  }
  void Compter_destruction(Classkelm* objet);
  void Activer_trace();
  void Ouvrir_trace();
  void Fermer_trace();
  // Name of the trace file, in the current directory.
  static const char* Nom_fichier_trace() { return "fichier_trace.txt"; }
};

// The one counter of the run, made first by the start-up and freed last.
extern TQualite_logiciel* Qualite_logiciel;

class Classkelm {
 public:
  Classkelm() {
    if (Qualite_logiciel) Qualite_logiciel->Compter_creation(this);
  }
  Classkelm(const Classkelm&) : Classkelm() {}
  Classkelm& operator=(const Classkelm&) { return *this; }
  virtual ~Classkelm() {
    if (Qualite_logiciel) Qualite_logiciel->Compter_destruction(this);
  }
  // The class name of the object, as the trace lists it.
  std::string Nom_classe() const;
};
