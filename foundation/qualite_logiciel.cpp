// The report of the object counter at the end of the run: the trace file of
// the objects still alive and the error box that counts them.

#include "foundation/classkelm.h"
#include "foundation/ligne_fichier_texte.h"
#include "foundation/textes.h"

namespace {

// The trace file is written through the system's text files; the counter
// keeps it open between Ouvrir_trace and Fermer_trace.
TFichier_texte& Fichier_trace() {
  static TFichier_texte fichier;
  return fichier;
}

}  // namespace

void TQualite_logiciel::Ouvrir_trace() {
  if (fichier_ouvert) return;
  fichier_ouvert = Fichier_trace().Creer(Nom_fichier_trace());
}

void TQualite_logiciel::Fermer_trace() {
  if (!fichier_ouvert) return;
  Fichier_trace().Fermer();
  fichier_ouvert = false;
  Editer_fichier(Nom_fichier_trace());
}

TQualite_logiciel::~TQualite_logiciel() {
  if (trace_active) {
    if (nombre_traces > 0) {
      Ouvrir_trace();
      if (fichier_ouvert) {
        TFichier_texte& f = Fichier_trace();
        f.Ecrire_ligne();
        f.Ecrire_ligne(Date_texte());
        f.Ecrire_ligne();
        f.Ecrire_ligne(Cp1252("Objets créés durant la session = ") + std::to_string(nombre_crees));
        f.Ecrire_ligne();
        f.Ecrire_ligne(Cp1252("Objets non détruits = ") + std::to_string(nombre_traces));
        f.Ecrire_ligne();
        for (std::int32_t i = 0; i < nombre_traces; ++i) {
          f.Ecrire_ligne("  " + table_trace[i]->Nom_classe());
        }
      }
    }
    table_trace.reset();
    trace_active = false;
  }
  if (nombre_vivants != 0) {
    Message_erreur(Couper(Cp1252("Objets non détruits = ") + std::to_string(nombre_vivants), 52));
  }
  Fermer_trace();
  if (Qualite_logiciel == this) Qualite_logiciel = nullptr;
}
