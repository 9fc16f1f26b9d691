// The main-window base: construction, the size and command messages, the
// title, the status bar, the boxes and file dialogs, and the close test that
// keeps a main window open while a calculation runs.

#include "shell/fenetre_principale.h"
#include "shell/placement_fenetres.h"

#include "shell/fenetre_messages.h"

#include "foundation/application.h"
#include "foundation/controles.h"
#include "foundation/dialogue_fichier.h"
#include "foundation/menus.h"
#include "foundation/outils_graphiques.h"
#include "foundation/programme.h"
#include "foundation/textes.h"

namespace {

// The window kind of the analysis drivers.
constexpr std::uint8_t genre_fenetre_calcul = 9;

}  // namespace

// Bars a program does not create stay null and are skipped.
void TBarres_outils::Actualiser() {
  if (!proprietaire) return;
  for (TToolBar* barre : {proprietaire->Barre_haut, proprietaire->Barre_gauche, proprietaire->Barre_resultats}) {
    if (barre) barre->Actualiser();
  }
}

TFenetre_principale::TFenetre_principale(TWindowsObject* parent_, const std::string& titre_, std::int32_t largeur_,
                                         std::int32_t hauteur_)
    : TWindow(parent_, titre_) {
  style = WS_POPUP | WS_VISIBLE | WS_OVERLAPPEDWINDOW;
  x = 0;
  y = 0;
  largeur = largeur_;
  hauteur = hauteur_;
  // Kept because Dimensionnement returns to this size when the window is maximised. A zero in
  // either dimension brings a warning, but construction goes on.
  Largeur_par_defaut = largeur_;
  Hauteur_par_defaut = hauteur_;
  Porte_barres = std::make_unique<TBarres_outils>(this);
  if (largeur_ == 0 || hauteur_ == 0) Avertir(Nom_classe());
}

TFenetre_principale::~TFenetre_principale() = default;

void TFenetre_principale::Remplir_classe(WNDCLASSA& classe) {
  TWindow::Remplir_classe(classe);
  // Without the shared graphic tools, or without their background brush, the base class's brush
  // stays.
  if (Outils_graphiques && Outils_graphiques->pinceau_fond) classe.hbrBackground = Outils_graphiques->pinceau_fond;
}

HICON TFenetre_principale::Icone() const { return LoadIconA(Instance_programme(), "mainicon"); }

bool TFenetre_principale::Peut_fermer() {
  if (!TWindow::Peut_fermer()) return false;
  // An open window of the calculation kind blocks the closing even after the base class has
  // agreed.
  return !(Application_courante && Application_courante->Fenetre_de_type(genre_fenetre_calcul));
}

namespace {

// Posted to itself: the handed file is opened once the sender has its answer.
constexpr UINT wm_ouvrir_transmis = WM_APP + 1;

}  // namespace

void TFenetre_principale::Recevoir_fichier(TMessage_fenetre& m) {
  // Refusal is the default answer, so every early return below tells the sender no; it changes
  // only once the opening message is queued.
  m.Result = FALSE;
  const auto* copie = reinterpret_cast<const COPYDATASTRUCT*>(m.LParam);
  std::string chemin;
  if (!copie || !Chemin_recu(*copie, chemin) || !handle) return;
  // Only a model of this program's kind, and not while a dialog, a pick or
  // a calculation holds the program: opening would pull its model away.
  const std::string extension = Extension_parmi(chemin, Extensions_du_programme(Lettre_programme));
  // A name still held in fichier_transmis belongs to an earlier file whose posted message has not
  // been handled; a second file is refused rather than overwriting it.
  if (extension.empty() || !IsWindowEnabled(handle) || !fichier_transmis.empty()) return;
  if (TBoucle_imbriquee::En_cours()) return;
  if (Application_courante && Application_courante->Fenetre_de_type(genre_fenetre_calcul)) return;
  fichier_transmis = Nom_sans_extension(chemin);
  extension_transmise = extension;
  m.Result = PostMessageA(handle, wm_ouvrir_transmis, 0, 0);
  // If posting failed, the name must go, or it would count as pending and block every later
  // hand-over.
  if (!m.Result) fichier_transmis.clear();
}

void TFenetre_principale::Traiter_message(TMessage_fenetre& m) {
  switch (m.Message) {
    case WM_SIZE: Dimensionnement(m); break;
    case WM_COPYDATA: Recevoir_fichier(m); break;
    case wm_ouvrir_transmis: {
      // The name is taken out and the member emptied before the opening starts, so the pending
      // slot is already free while Ouvrir_transmis runs. The explicit clear is needed because a
      // moved-from string has no guaranteed content.
      const std::string nom = std::move(fichier_transmis);
      fichier_transmis.clear();
      if (!nom.empty()) Ouvrir_transmis(nom, extension_transmise);
      break;
    }
    case WM_SHOWWINDOW:
      if (m.WParam && Ouvrir_pres_du_proprietaire) {
        // Cleared first, so the placement happens on the first show only and later shows leave the
        // window where it is.
        Ouvrir_pres_du_proprietaire = false;
        Placer_pres_du_proprietaire(*this);
      }
      TWindow::Traiter_message(m);
      break;
    case WM_COMMAND:
      m.Result = 0;
      Executer_commande(m);
      break;
    default: TWindow::Traiter_message(m); break;
  }
}

void TFenetre_principale::Dimensionnement(TMessage_fenetre& m) {
  if (m.WParam == SIZE_MAXIMIZED) {
    // A window manager keeps a maximised window at its size: restore first.
    if (handle) ShowWindow(handle, SW_RESTORE);
    // Maximising therefore yields the default size at (0, 0), not the full screen.
    Deplacer(0, 0, Largeur_par_defaut, Hauteur_par_defaut, true);
  } else {
    TWindow::Dimensionnement(m);
  }
  // Runs after both branches, since the children must follow the new client area however it came
  // about.
  Disposer_fenetres();
}

void TFenetre_principale::Afficher_titre(const std::string& texte) {
  const std::string nom = Nom_fichier.empty() ? Message_numero(148) : Nom_fichier;
  // The text is cut before the name is added and the whole is cut again, so a long text crowds out
  // the name: 75 characters leave room for the four spaces and the opening bracket only, and 80
  // leave nothing of it.
  Ecrire_titre(Couper(Couper(texte, 80) + "    [ " + nom + " ]", 80));
}

std::int32_t TFenetre_principale::Etat_menu() const {
  const auto* m = dynamic_cast<const TMenu*>(menu.get());
  // A window with no menu, or with one that is not a TMenu, reports state 0.
  return m ? m->etat : 0;
}

void TFenetre_principale::Ecrire_message(const std::string& texte) {
  if (Barre_d_etat) Barre_d_etat->Ecrire_premiere(Couper(texte, 255));
}

void TFenetre_principale::Actualiser_commandes() {
  if (auto* m = dynamic_cast<TMenu*>(menu.get())) {
    m->Actualiser();
    m->Redessiner();
  }
  Porte_barres->Actualiser();
  if (Barre_d_etat) Barre_d_etat->Effacer();
}

void TFenetre_principale::Document_modifie() {
  // Both flags are set before the refresh, so whatever reads them while menus and bars update sees
  // the new state.
  Modifie = true;
  Erreur_globale = false;
  Actualiser_commandes();
}

// ---------------------------------------------------------------- boxes

void TFenetre_principale::Avertir(const std::string& texte) {
  MessageBoxA(handle, Couper(texte, 80).c_str(), "", MB_SYSTEMMODAL | MB_ICONEXCLAMATION);
}

int TFenetre_principale::Demander_enregistrement() {
  // Answers IDYES, IDNO or IDCANCEL; a caller must treat the last as giving up the action, not as
  // declining to save.
  return MessageBoxA(handle, Message_numero(315).c_str(), "", MB_SYSTEMMODAL | MB_ICONQUESTION | MB_YESNOCANCEL);
}

int TFenetre_principale::Demander_confirmation(const std::string& texte) {
  return MessageBoxA(handle, Couper(texte, 80).c_str(), "", MB_SYSTEMMODAL | MB_ICONQUESTION | MB_YESNO);
}

void TFenetre_principale::Dialogue_ouvrir(const std::string& extension, std::string& nom) {
  TDialogue_fichier dialogue(this);
  nom = dialogue.Ouvrir(Couper(extension, 15));
}

void TFenetre_principale::Dialogue_enregistrer_sous(const std::string& nom, const std::string& extension,
                                                    std::string& resultat) {
  const std::string e = Couper(extension, 15);
  const std::string base = Nom_de_fichier(nom);
  // With no name yet, the proposal is a pattern: extension ".abc" gives "*.abc".
  std::string propose = base.empty() ? std::string(1, '*') : base;
  propose.append(e);
  // A named document is saved beside itself: the dialog opens in its folder,
  // not in the work folder where "Save" would put a second copy.
  const std::string dossier = nom.substr(0, nom.size() - base.size());
  // The folder is added only if it exists and the joined path stays under 256 characters; a folder
  // of 250 with a proposal of 8 makes 258, and the bare name is proposed instead.
  if (!base.empty() && !dossier.empty()) {
    const DWORD attributs = GetFileAttributesA(dossier.c_str());
    if (attributs != INVALID_FILE_ATTRIBUTES && (attributs & FILE_ATTRIBUTE_DIRECTORY) &&
        dossier.size() + propose.size() < 256)
      propose = dossier + propose;
  }
  TDialogue_fichier dialogue(this);
  resultat = dialogue.Enregistrer(propose);
  // The scratch names are never a document's.
  const std::string choisi = Nom_de_fichier(resultat);
  // A name starting with '$' comes back as an empty result.
  if (!choisi.empty() && choisi[0] == '$') resultat.clear();
}

void TFenetre_principale::Ouvrir_dans_editeur(const std::string& nom) { Editer_fichier(nom); }

bool TFenetre_principale::Ouvrir_fenetre_messages() {
  // The flag, not the pointer, tells whether the pane is open. It is set only after a successful
  // creation, so a failed attempt can be repeated, and the pane's destructor resets it.
  if (Volet_ouvert) return true;
  Volet_messages = new TFenetre_messages(this);
  if (Application_courante && Application_courante->Creer_fenetre(Volet_messages)) {
    Volet_ouvert = true;
    Volet_messages->Centrer();
    return true;
  }
  Avertir(Message_numero(241));
  return false;
}

bool TFenetre_principale::Ouvrir_fenetre(TWindowsObject* fenetre) {
  // The window is shown only once it has been created; without an application object the call
  // fails with the same message.
  if (Application_courante && Application_courante->Creer_fenetre(fenetre)) {
    fenetre->Montrer_et_activer();
    return true;
  }
  Avertir(Message_numero(241));
  return false;
}

void TFenetre_principale::Cacher_fenetre() {
  Cacher();
  // Both are tested because the pointer is assigned before creation succeeds, while the flag is
  // set after.
  if (Volet_ouvert && Volet_messages) Volet_messages->Fermer();
}
