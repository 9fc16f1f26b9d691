// The report commands of the frame main window: the data report while the
// model is edited, the report of the static study on view and the end
// forces of every study.

#include "frame/app/editions_ossature.h"
#include "frame/app/fenetre_portique.h"
#include "frame/engine/charges.h"
#include "model/ossature/ossature.h"

void TFenetre_ossature::Editer_donnees() {
  // The report reads every case from its file: the one in hand is saved first.
  if (Cas && Cas->Numero >= 1 && Cas->Numero <= Ossature->Nombre_de_cas) Cas->Sauver();
  TEditions_ossatures rapport(*this);
  rapport.Liaisons = Liaisons.get();
  rapport.Masses = Masses.get();
  rapport.Editer_donnees();
}

void TFenetre_portique::Editer_resultats_statiques() {
  TEditions_ossatures rapport(*this);
  rapport.Liaisons = Liaisons.get();
  rapport.Editer_resultats(Etude_visible);
}

void TFenetre_portique::Editer_resultats_elementaires() {
  TEditions_ossatures rapport(*this);
  rapport.Liaisons = Liaisons.get();
  rapport.Editer_resultats_elementaires();
}
