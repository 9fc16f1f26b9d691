// GetOpenFileNameA and GetSaveFileNameA over QFileDialog, with the filter
// pairs, the initial folder, the default extension, the OFN checks and the
// hook's CDN_INITDONE; answered by the test driver when it drives.
#include "win_dialogs.h"

#include "application_qt.h"
#include "dialogs/dialogues_fichiers.h"
#include "dialogs/erreur_dialogues.h"
#include "dialogs/fenetre_proprietaire.h"
#include "kernel/chemins.h"
#include "kernel/modules.h"
#include "test/reponses_dialogues.h"
#include "user/fenetres_internes.h"

#include <QFileDialog>
#include <QStringList>
#include <QUrl>

#include <cstring>

namespace {

using namespace kelm_plateforme;

// The filter list: pairs of zero-terminated texts, ended by an empty text.
struct Filtre {
  std::string description;
  std::string motifs;  // "*.por;*.txt"
};

std::vector<Filtre> Lire_filtres(LPCSTR filtres) {
  std::vector<Filtre> resultat;
  if (filtres == nullptr) return resultat;
  const char* p = filtres;
  // The system writes a few hundred bytes; the bound only guards a list that
  // lost its final zero.
  for (int garde = 0; *p != '\0' && garde < 256; ++garde) {
    Filtre f;
    f.description = p;
    p += f.description.size() + 1;
    if (*p == '\0') break;
    f.motifs = p;
    p += f.motifs.size() + 1;
    resultat.push_back(f);
  }
  return resultat;
}

QStringList Motifs(const QString& liste, QChar separateur) {
  QStringList motifs = liste.split(separateur, Qt::SkipEmptyParts);
  for (QString& m : motifs) m = m.trimmed();
  motifs.removeAll(QString());
  return motifs;
}

// Qt reads the patterns from the filter's closing brackets: a description
// that already ends with its own patterns ("Fichiers ( *.por )") serves as it
// stands, others get theirs added.
QString Filtre_qt(const Filtre& f) {
  const QString description = Qt_de_cp1252(f.description);
  const QStringList motifs = Motifs(Qt_de_cp1252(f.motifs), QLatin1Char(';'));
  const QString texte = description.trimmed();
  const qsizetype ouvrante = texte.lastIndexOf(QLatin1Char('('));
  if (texte.endsWith(QLatin1Char(')')) && ouvrante >= 0) {
    const QStringList montres = Motifs(texte.mid(ouvrante + 1, texte.size() - ouvrante - 2), QLatin1Char(' '));
    if (montres == motifs) return description;
  }
  return description + QStringLiteral(" (") + motifs.join(QLatin1Char(' ')) + QLatin1Char(')');
}

// Whether a file name already has an extension (a dot after its last separator).
bool A_extension(const std::string& chemin) {
  const std::string nom = Partie_nom(chemin);
  return nom.find('.') != std::string::npos;
}

void Appeler_crochet(OPENFILENAMEA* ofn) {
  if (!(ofn->Flags & OFN_ENABLEHOOK) || ofn->lpfnHook == nullptr) return;
  // The Qt dialog has no window of the handle table: the hook gets none, and
  // its moves of that window do nothing.
  ofn->lpfnHook(nullptr, WM_INITDIALOG, 0, reinterpret_cast<LPARAM>(ofn));
  OFNOTIFYA avis{};
  avis.hdr.hwndFrom = nullptr;
  avis.hdr.idFrom = 0;
  avis.hdr.code = CDN_INITDONE;
  avis.lpOFN = ofn;
  avis.pszFile = nullptr;
  ofn->lpfnHook(nullptr, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&avis));
}

// The folder the dialog opens in: the folder of the proposed name, else the
// initial folder, else the current one.
std::string Dossier_initial(const OPENFILENAMEA* ofn, std::string& nom_propose) {
  const std::string propose = ofn->lpstrFile ? ofn->lpstrFile : "";
  const std::string dossier_propose = Partie_dossier(propose);
  nom_propose = Partie_nom(propose);
  if (!dossier_propose.empty()) return Resoudre_chemin(dossier_propose);
  if (ofn->lpstrInitialDir != nullptr && *ofn->lpstrInitialDir != '\0') return Resoudre_chemin(ofn->lpstrInitialDir);
  return Dossier_courant();
}

// Writes the chosen name back; false (FNERR_BUFFERTOOSMALL) when it does not fit.
bool Rendre_chemin(OPENFILENAMEA* ofn, const std::string& chemin) {
  if (chemin.size() + 1 > ofn->nMaxFile) {
    // As on Windows, the first two bytes then tell the size needed.
    if (ofn->nMaxFile >= 2) {
      const WORD taille = static_cast<WORD>(std::min<std::size_t>(chemin.size() + 1, 0xFFFF));
      std::memcpy(ofn->lpstrFile, &taille, 2);
    }
    Definir_erreur_dialogues(FNERR_BUFFERTOOSMALL);
    return false;
  }
  std::memcpy(ofn->lpstrFile, chemin.c_str(), chemin.size() + 1);
  const std::size_t separateur = chemin.find_last_of("/\\");
  const std::size_t debut_nom = separateur == std::string::npos ? 0 : separateur + 1;
  const std::size_t point = chemin.find_last_of('.');
  ofn->nFileOffset = static_cast<WORD>(debut_nom);
  ofn->nFileExtension = (point != std::string::npos && point >= debut_nom) ? static_cast<WORD>(point + 1) : 0;
  if (ofn->lpstrFileTitle != nullptr && ofn->nMaxFileTitle > 0) {
    const std::string titre = chemin.substr(debut_nom);
    const std::size_t n = std::min<std::size_t>(titre.size(), ofn->nMaxFileTitle - 1);
    std::memcpy(ofn->lpstrFileTitle, titre.data(), n);
    ofn->lpstrFileTitle[n] = '\0';
  }
  return true;
}

BOOL Executer(OPENFILENAMEA* ofn, bool enregistrer) {
  Definir_erreur_dialogues(0);
  if (ofn == nullptr || ofn->lpstrFile == nullptr || ofn->nMaxFile == 0) {
    Definir_erreur_dialogues(CDERR_INITIALIZATION);
    return FALSE;
  }
  std::string nom_propose;
  const std::string dossier = Dossier_initial(ofn, nom_propose);
  const std::string titre = ofn->lpstrTitle ? ofn->lpstrTitle : "";
  const std::string extension = ofn->lpstrDefExt ? ofn->lpstrDefExt : "";
  const auto genre =
      enregistrer ? kelm_test::Genre_dialogue::Fichier_enregistrer : kelm_test::Genre_dialogue::Fichier_ouvrir;
  std::string choisi;  // CP1252, as the system gets it
  DWORD index_filtre = ofn->nFilterIndex;

  Appeler_crochet(ofn);
  if (auto r = kelm_test::Prendre_reponse(genre, titre, nom_propose)) {
    if (!r->chemin.empty()) {
      std::string chemin_linux = Resoudre_chemin(r->chemin);
      if (!enregistrer && (ofn->Flags & OFN_FILEMUSTEXIST) && !Est_fichier(chemin_linux)) {
        kelm_test::Signaler_echec("the open-file dialog refuses \"" + r->chemin + "\": no such file");
      } else if ((ofn->Flags & OFN_PATHMUSTEXIST) &&
                 !Est_dossier(Partie_dossier(chemin_linux).empty() ? std::string(".") : Partie_dossier(chemin_linux))) {
        kelm_test::Signaler_echec("the file dialog refuses \"" + r->chemin + "\": no such folder");
      } else {
        if (!extension.empty() && !A_extension(chemin_linux)) chemin_linux += "." + extension;
        choisi = Nom_pour_systeme(chemin_linux);
      }
    }
  } else {
    std::unique_ptr<QFileDialog> dialogue = Dialogue_fichier_qt(*ofn, enregistrer);
    if (dialogue->exec() == QDialog::Accepted && !dialogue->selectedFiles().isEmpty()) {
      choisi = Nom_pour_systeme(dialogue->selectedFiles().front().toStdString());
      const int index = static_cast<int>(dialogue->nameFilters().indexOf(dialogue->selectedNameFilter()));
      if (index >= 0) index_filtre = static_cast<DWORD>(index + 1);
    }
  }
  kelm_test::Noter_dialogue({genre, titre, choisi, ofn->Flags, choisi.empty() ? IDCANCEL : IDOK, nullptr, dossier});
  if (choisi.empty()) return FALSE;
  if (!Rendre_chemin(ofn, choisi)) return FALSE;
  ofn->nFilterIndex = index_filtre;
  // Without OFN_NOCHANGEDIR the current folder follows the chosen file.
  if (!(ofn->Flags & OFN_NOCHANGEDIR)) {
    const std::string dossier_choisi = Partie_dossier(choisi);
    if (!dossier_choisi.empty()) Changer_dossier_courant(dossier_choisi);
  }
  return TRUE;
}

}  // namespace

namespace kelm_plateforme {

std::string Dossier_exemples() {
  const std::string dossier = Dossier_programme() + "exemples";
  return Est_dossier(dossier) ? dossier : std::string();
}

std::unique_ptr<QFileDialog> Dialogue_fichier_qt(const OPENFILENAMEA& ofn, bool enregistrer) {
  Assurer_application_qt();
  const std::vector<Filtre> filtres = Lire_filtres(ofn.lpstrFilter);
  std::string nom_propose;
  const std::string dossier = Dossier_initial(&ofn, nom_propose);
  const std::string titre = ofn.lpstrTitle ? ofn.lpstrTitle : "";
  const std::string extension = ofn.lpstrDefExt ? ofn.lpstrDefExt : "";
  auto dialogue = std::make_unique<QFileDialog>(Widget_proprietaire(ofn.hwndOwner), Qt_de_cp1252(titre),
                                                QString::fromStdString(dossier));
  dialogue->setAcceptMode(enregistrer ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialogue->setFileMode((!enregistrer && (ofn.Flags & OFN_FILEMUSTEXIST)) ? QFileDialog::ExistingFile
                                                                          : QFileDialog::AnyFile);
  QFileDialog::Options options = QFileDialog::DontUseNativeDialog;
  if (!(ofn.Flags & OFN_OVERWRITEPROMPT)) options |= QFileDialog::DontConfirmOverwrite;
  dialogue->setOptions(options);
  QStringList filtres_qt;
  for (const Filtre& f : filtres) filtres_qt << Filtre_qt(f);
  if (!filtres_qt.isEmpty()) {
    dialogue->setNameFilters(filtres_qt);
    const int index = ofn.nFilterIndex >= 1 && ofn.nFilterIndex <= static_cast<DWORD>(filtres_qt.size())
                          ? static_cast<int>(ofn.nFilterIndex) - 1
                          : 0;
    dialogue->selectNameFilter(filtres_qt[index]);
  }
  if (!extension.empty()) dialogue->setDefaultSuffix(Qt_de_cp1252(extension));
  // A proposed name holding a pattern ("*.por") only filters, as on Windows.
  if (!nom_propose.empty() && nom_propose.find_first_of("*?") == std::string::npos)
    dialogue->selectFile(Qt_de_cp1252(nom_propose));
  // A new user's work folder is empty: the installed examples are one click
  // away, beside the usual places and the folder the dialog opens in.
  QList<QUrl> places = dialogue->sidebarUrls();
  for (const std::string& d : {dossier, Dossier_exemples()}) {
    if (d.empty()) continue;
    const QUrl url = QUrl::fromLocalFile(QString::fromStdString(d));
    if (!places.contains(url)) places << url;
  }
  dialogue->setSidebarUrls(places);
  return dialogue;
}

}  // namespace kelm_plateforme

BOOL WINAPI GetOpenFileNameA(LPOPENFILENAMEA ofn) { return Executer(ofn, false); }

BOOL WINAPI GetSaveFileNameA(LPOPENFILENAMEA ofn) { return Executer(ofn, true); }
