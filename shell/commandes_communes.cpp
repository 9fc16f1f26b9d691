// The table of the commands every main window shares, after the program
// windows' own: settings, help pages, drawing modes, the print command and
// the exports of the drawing.

#include "shell/fenetre_principale.h"

#include "shell/metafichier.h"

#include <vector>

#include "foundation/controles.h"
#include "foundation/dialogue_fichier.h"
#include "foundation/dialogue_standard.h"
#include "foundation/dialogues_parametres.h"
#include "foundation/imprimante.h"
#include "foundation/installation.h"
#include "foundation/outils_graphiques.h"
#include "foundation/textes.h"
#include "foundation/unites.h"
#include "shell/fenetre_dessin.h"
#include "shell/fenetre_imprimante.h"
#include "shell/hpgl.h"
#include "shell/metafichier.h"
#include "shell/postscript.h"
#include "shell/commandes_kelm.h"

#include <cmath>
#include <vector>

// The mode is found by scanning (command, mode) pairs: 472 gives mode 4. Since 0 is returned for a
// number not in the table and both callers test for it, no pair may use mode 0.
std::int32_t Mode_de_commande(std::int32_t commande) {
  static constexpr std::int32_t table[][2] = {{451, 33}, {452, 34}, {467, 1}, {468, 2}, {469, 3},
                                              {472, 4},  {474, 7},  {476, 6}, {477, 5}, {478, 32}};
  for (const auto& ligne : table) {
    if (ligne[0] == commande) return ligne[1];
  }
  return 0;
}

// The cases run one action each. This function sets m.Result to 1 just for a number that is
// neither a case nor in the mode table, and otherwise leaves it as it came.
void TFenetre_principale::Executer_commande(TMessage_fenetre& m) {
  const std::int32_t commande = Numero_commande(m);
  switch (commande) {
    case cmd_a_propos: A_propos(); break;
    case cmd_configurer_ecran: Configurer_ecran(); break;
    case cmd_aide_contextuelle: Aide_contextuelle(); break;
    case cmd_unites: Choisir_unites(); break;
    case cmd_informations_systeme: Informations_systeme(); break;
    case cmd_page_locale: Ouvrir_page_locale(); break;
    case cmd_site_internet: Ouvrir_site_internet(); break;
    case cmd_aide_elasticite_flexion: Aide_elasticite(); break;
    case cmd_imprimer: Imprimer_dessin(); break;
    case cmd_reglage_imprimante:
      if (Imprimante) Imprimante->Configurer(this);
      break;
    case cmd_exporter_hpgl: Exporter_hpgl(); break;
    case cmd_exporter_hpgl2: Exporter_hpgl2(); break;
    case cmd_exporter_postscript: Exporter_postscript(); break;
    case cmd_exporter_wmf: Exporter_wmf(); break;
    case cmd_exporter_emf: Exporter_emf(false); break;
    case cmd_afficher_emf: Afficher_emf(); break;
    case cmd_zoom_fenetre: Zoom_fenetre(); break;
    case cmd_zoom_avant: Zoom_avant(); break;
    case cmd_zoom_arriere: Zoom_arriere(); break;
    case cmd_vue_initiale: Vue_initiale(); break;
    case cmd_redessiner: Redessiner_tout(); break;
    case cmd_centrer_vue: Centrer_vue(); break;
    case cmd_configurer_affichage: Configurer_affichage(); break;
    default:
      // Drawing mode commands have no case of their own: 467, for instance, is found in the table
      // as mode 1 and goes to Choisir_mode_commande. A new mode then needs a new pair in the
      // table, not a new case.
      if (Mode_de_commande(commande) != 0) Choisir_mode_commande(commande);
      else m.Result = 1;
      break;
  }
}

// The number is looked up again here, so a direct call with one that has no mode does nothing.
void TFenetre_principale::Choisir_mode_commande(std::int32_t commande) {
  const std::int32_t mode = Mode_de_commande(commande);
  if (mode != 0) Choisir_mode(mode);
}

// ---------------------------------------------------------------- settings

void TFenetre_principale::Configurer_ecran() {
  auto* dialogue = new TConfigurer_kelm(this);
  dialogue->Executer();
  dialogue->Liberer();
}

void TFenetre_principale::Choisir_unites() {
  auto* dialogue = new TDialogue_unites(this);
  // Cancelling skips the whole block. After OK the units are written first, then the drawing is
  // refreshed and the status bar cleared, each step being skipped when its object does not exist.
  if (dialogue->Executer() == IDOK) {
    if (Unites) Unites->Ecrire();
    if (Dessin) Dessin->Rafraichir();
    if (Barre_d_etat) Barre_d_etat->Effacer();
  }
  dialogue->Liberer();
}

void TFenetre_principale::Configurer_affichage() {
  if (!Outils_graphiques) return;
  TDialogue_standard forme(this, Message_numero(375));
  // Choice 1 stands for isovaleurs true and choice 2 for false; the answer is read back below with
  // the same numbering, so the two lines must change together.
  forme.Ajouter_choix(Message_numero(506) + Separateur + Message_numero(1692) + Separateur + Message_numero(1693),
                      Outils_graphiques->isovaleurs ? 1 : 2);
  if (!forme.Executer()) return;
  Outils_graphiques->isovaleurs = forme.Lire_choix(1) == 1;
  Outils_graphiques->Ecrire_configuration();
}

// ---------------------------------------------------------------- help and pages

void TFenetre_principale::Aide_elasticite() { Aide(Fichier_aide_elasticite(), 10); }

void TFenetre_principale::Ouvrir_page_locale() {
  // The folder and the file name are joined as they are, so dossier_programme has to end with its
  // separator. Without Installation the bare name is passed.
  Ouvrir_document(this, (Installation ? Installation->dossier_programme : std::string()) + "kelm.htm");
}

// With no site configured, the local page stands in for it.
void TFenetre_principale::Ouvrir_site_internet() {
  const std::string site = Adresse_site_internet();
  if (site.empty()) Ouvrir_page_locale();
  else Ouvrir_document(this, site);
}

void Appeler_aide(TWindowsObject* fenetre, const std::string& fichier_aide, UINT commande, ULONG_PTR donnee) {
  Ouvrir_aide(fenetre ? fenetre->handle : nullptr, fichier_aide, commande, donnee);
}

void Ouvrir_document(TWindowsObject* fenetre, const std::string& chemin) {
  HINSTANCE code = ShellExecuteA(fenetre ? fenetre->handle : nullptr, "open", chemin.c_str(), "", "", SW_SHOWDEFAULT);
  // ShellExecute returns a number dressed up as a handle: above 32 the document was opened, up to
  // 32 it is an error code. It is compared as an integer and never released.
  if (reinterpret_cast<INT_PTR>(code) <= 32) Signaler_ouverture_impossible(chemin);
}

// ---------------------------------------------------------------- printing and exports

bool TFenetre_principale::Ecrire_journal(bool niveaux_de_gris) {
  // Writes the drawing to temporary file 2, the common source of printing, HPGL and PostScript,
  // which find it by asking for the same temporary name. On false the callers must stop, as there
  // is no new file to convert.
  if (!Dessin) return false;
  const std::string nom = Nom_fichier_temporaire(2);
  if (niveaux_de_gris) Dessin->Niveaux_de_gris = true;
  const bool ecrit = Dessin->Exporter(nom);
  // Reset before the result is looked at, so that a failed export does not leave the drawing in
  // grey either.
  Dessin->Niveaux_de_gris = false;
  if (!ecrit) Message_erreur(Message_chemin(5031, nom));
  return ecrit;
}

void TFenetre_principale::Imprimer_dessin() {
  if (!Imprimante) return;
  TDialogue_standard forme(this, std::string());
  forme.Ajouter_case(Message_numero(120), Imprimante->couleur);
  // Imprimante->longueur counts tenths of the unit shown: a stored 250 appears as 25.0. The fields
  // are read back by their order of adding, the box as 1 and the length as 2.
  forme.Ajouter_reel(Message_numero(333), Imprimante->longueur / 10.0, 10, 0, 1, 100);
  if (!forme.Executer()) return;
  Imprimante->couleur = forme.Lire_case(1);
  // Further decimals are dropped, not rounded: 25.37 becomes 253, that is 25.3.
  Imprimante->longueur = static_cast<std::int32_t>(std::trunc(forme.Lire_reel(2) * 10));
  Imprimante->Ecrire_parametres();

  // The journal comes after the dialog because its greys depend on the colour box just read. The
  // settings are already stored by then, so they stay even if no printer is chosen next.
  if (!Ecrire_journal(!Imprimante->couleur)) return;
  HDC dc = Imprimante->Choisir(this);
  if (!dc) return;
  auto* imprimante = new TFenetre_imprimante(Nom_fichier_temporaire(2), dc, Imprimante->couleur, Imprimante->longueur);
  imprimante->Imprimer();
  imprimante->Liberer();
}

namespace {

// The printed length in centimetres and the file to write, or false.
bool Demander_export(TFenetre_principale& fenetre, const std::string& extension, std::int32_t& longueur,
                     std::string& nom) {
  // Two questions in a row, and giving up either one returns false. The length is a whole number
  // from 1 to 100, with 25 proposed. The callers add the extension to nom themselves.
  TDialogue_standard forme(&fenetre, std::string());
  if (!forme.Demander_entier(Message_numero(333), 25, 1, 100)) return false;
  longueur = forme.Entier();
  TDialogue_fichier dialogue(&fenetre);
  nom = dialogue.Enregistrer("*" + extension);
  return !nom.empty();
}

}  // namespace

// The journal is written before anything is asked, so a failure there spares the user both
// dialogs. The value of genre goes unchanged to the converter, and the file ends in .HGL whatever
// it is.
void TFenetre_principale::Exporter_traceur(std::int32_t genre) {
  if (!Ecrire_journal(false)) return;
  std::int32_t longueur = 0;
  std::string nom;
  if (!Demander_export(*this, ".HGL", longueur, nom)) return;
  THpgl traceur;
  traceur.Convertir(genre, longueur, Nom_fichier_temporaire(2), nom + ".HGL");
}

void TFenetre_principale::Exporter_postscript() {
  if (!Ecrire_journal(false)) return;
  std::int32_t longueur = 0;
  std::string nom;
  if (!Demander_export(*this, ".EPS", longueur, nom)) return;
  TPostscript postscript;
  postscript.Convertir(longueur, Nom_fichier_temporaire(2), nom + ".EPS");
}

// Records the picture by making the drawing window repaint itself while a recorder is attached to
// it. With vers_temporaire no name is asked: temporary name 41 is used, and Exporter_wmf builds
// the same name to read the file.
void TFenetre_principale::Exporter_emf(bool vers_temporaire) {
  if (!Dessin || !Dessin->handle) return;
  std::string nom;
  if (vers_temporaire) {
    nom = Nom_fichier_temporaire(41);
  } else {
    TDialogue_fichier dialogue(this);
    nom = dialogue.Enregistrer("*.EMF");
    if (nom.empty()) return;
  }
  Description_metafichier d;
  d.Fenetre = Dessin->handle;
  d.Echelle = Dessin->Echelle;
  d.Xmin = Dessin->Xmin;
  d.Ymin = Dessin->Ymin;
  d.Xmax = Dessin->Xmax;
  d.Ymax = Dessin->Ymax;
  d.Blanc_en_noir = true;
  d.Nom = Couper(nom + ".EMF", 255);
  auto* enregistreur = new TMetafichier;
  Dessin->Metafichier = enregistreur;
  const bool ouvert = enregistreur->Commencer(d);
  if (ouvert) {
    InvalidateRect(Dessin->handle, nullptr, TRUE);
    Dessin->Mettre_a_jour();
    // InvalidateRect only marks the window as needing a paint; UpdateWindow has it painted at
    // once, while the recorder is still attached.
    UpdateWindow(Dessin->handle);
  }
  // Detached before the delete, so that no later paint reaches a freed recorder. The file is
  // looked for only once the recorder is gone.
  Dessin->Metafichier = nullptr;
  delete enregistreur;
  // A file that could not be made is said, not left for the user to find.
  if (!ouvert || !Fichier_existe(d.Nom)) Avertir(Message_chemin(5001, d.Nom));
}

void TFenetre_principale::Exporter_wmf() {
  if (!Dessin || !Dessin->handle) return;
  TDialogue_fichier dialogue(this);
  const std::string nom = dialogue.Enregistrer("*.WMF");
  if (nom.empty()) return;
  // The WMF is not drawn directly: an EMF is recorded first, then its records are converted to the
  // older format.
  Exporter_emf(true);
  const std::string emf = Nom_fichier_temporaire(41) + ".EMF";
  HENHMETAFILE metafichier = GetEnhMetaFileA(emf.c_str());
  HDC dc = GetDC(Dessin->handle);
  bool ecrit = false;
  if (metafichier && dc) {
    // The first call, without a buffer, only gives the size needed; the second must fill exactly
    // that many bytes, or nothing is written.
    const UINT taille = GetWinMetaFileBits(metafichier, 0, nullptr, MM_TEXT, dc);
    std::vector<BYTE> bits(taille);
    if (taille > 0 && GetWinMetaFileBits(metafichier, taille, bits.data(), MM_TEXT, dc) == taille) {
      if (HMETAFILE wmf = SetMetaFileBitsEx(taille, bits.data())) {
        if (HMETAFILE copie = CopyMetaFileA(wmf, (nom + ".WMF").c_str())) {
          // CopyMetaFile has written the file by now; deleting its handle frees memory and leaves
          // the file on disk.
          DeleteMetaFile(copie);
          ecrit = true;
        }
        DeleteMetaFile(wmf);
      }
    }
  }
  if (metafichier) DeleteEnhMetaFile(metafichier);
  if (dc) ReleaseDC(Dessin->handle, dc);
  // A missing temporary EMF has already been reported by Exporter_emf, so a null metafichier gives
  // no second message.
  if (metafichier && dc && !ecrit) Avertir(Message_chemin(5001, nom + ".WMF"));
}

void TFenetre_principale::Afficher_emf() {
  if (!Dessin || !Dessin->handle) return;
  std::string nom;
  Dialogue_ouvrir("EMF", nom);
  if (nom.empty()) return;
  HENHMETAFILE metafichier = GetEnhMetaFileA((nom + ".EMF").c_str());
  if (!metafichier) return;
  HDC dc = GetDC(Dessin->handle);
  if (dc) {
    RECT r{};
    GetClientRect(Dessin->handle, &r);
    // The picture is stretched to the client area, whatever its own proportions, and nothing of it
    // is stored here for later repaints.
    PlayEnhMetaFile(dc, metafichier, &r);
    ReleaseDC(Dessin->handle, dc);
  }
  DeleteEnhMetaFile(metafichier);
}
