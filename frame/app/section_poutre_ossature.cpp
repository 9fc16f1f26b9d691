// The frame window's entry to the cross-section window on a beam.

#include "frame/app/fenetre_ossature.h"

#include "frame/modelling/fenetre_section_droite.h"

#include "model/ossature/ossature.h"
#include "model/ossature/poutres.h"

#include "foundation/application.h"
#include "foundation/programme.h"
#include "foundation/textes.h"

void TFenetre_ossature::Afficher_section_poutre() {
  Masquer_enfants();
  Erreur_globale = false;
  Invite = Message_numero(711);
  const std::int32_t b = Ossature->Poutres->Designer_poutre(*this);
  if (b <= 0) return;
  TFenetre_section_droite* f = Ouvrir_fenetre_section(TFenetre_section_droite::etat_poutre);
  if (!f) return;
  f->Afficher_poutre(b);
  // A section without outline closes the window at once.
  if (Application_courante && Application_courante->Fenetre_de_type(TFenetre_section_droite::genre_section) == f)
    f->Montrer_et_activer();
}
