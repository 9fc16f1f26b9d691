// PrintDlgA over QPrintDialog. The chosen printer and page set-up live behind
// the record's hDevMode and hDevNames, kept between calls; with no printer
// installed a PDF file stands in. PD_RETURNDC hands the set-up QPrinter to
// the GDI part, which makes the printer device context.
#include "win_dialogs.h"
#include "win_kernel.h"

#include "application_qt.h"
#include "dialogs/erreur_dialogues.h"
#include "dialogs/fenetre_proprietaire.h"
#include "gdi/impression.h"
#include "test/reponses_dialogues.h"

#include <QDir>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

#include <cstdlib>
#include <map>
#include <memory>

namespace {

using namespace kelm_plateforme;

// Runs the print dialog and keeps the chosen set-up for the next call. PrintDlgA finds the set-up
// through hDevMode in a table shared by the whole process, or adds a default one, builds a
// temporary QPrinter from it and, on acceptance, copies the choice back with Lire_imprimante.
// Rendre_dc then builds another QPrinter from the stored set-up for the device context. A set-up
// stays in the table until GlobalFree is called with its hDevMode.
struct Reglage_impression {
  QString imprimante;  // empty: the PDF file
  QString fichier_pdf;
  QPageLayout mise_en_page{QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()};
  bool couleur = true;
};

// hDevMode and hDevNames are numbers of this table (one entry, two handles),
// never addresses.
struct Table_reglages {
  std::map<std::uintptr_t, std::unique_ptr<Reglage_impression>> reglages;
  std::uintptr_t prochain = 0xD000;
};

Table_reglages& Reglages() {
  static Table_reglages t;
  return t;
}

// Gives null for a null or freed handle, and for an hDevNames number, since only the mode numbers
// are keys. The pointer holds until GlobalFree erases the entry.
Reglage_impression* Reglage_de(HGLOBAL mode) {
  auto& t = Reglages();
  auto it = t.reglages.find(reinterpret_cast<std::uintptr_t>(mode));
  return it == t.reglages.end() ? nullptr : it->second.get();
}

void Nouveau_reglage(PRINTDLGA* pd, std::unique_ptr<Reglage_impression> reglage) {
  auto& t = Reglages();
  // The first pair is 0xD000 and 0xD001, the next 0xD002 and 0xD003. The counter only grows, so
  // the number of a freed set-up does not come to mean a newer one.
  const std::uintptr_t numero = t.prochain;
  t.prochain += 2;
  t.reglages[numero] = std::move(reglage);
  pd->hDevMode = reinterpret_cast<HGLOBAL>(numero);
  pd->hDevNames = reinterpret_cast<HGLOBAL>(numero + 1);
}

}  // namespace

// The print dialog's handles are the only global memory the system asks for:
// freeing the settings handle frees the pair, the names handle alone nothing.
HGLOBAL WINAPI GlobalFree(HGLOBAL memoire) {
  if (!memoire) return nullptr;
  auto& t = Reglages();
  const auto numero = reinterpret_cast<std::uintptr_t>(memoire);
  if (t.reglages.erase(numero) > 0) return nullptr;
  // A names handle is its mode handle plus one, so 0xD001 leads to the entry 0xD000. While that
  // entry lives the call succeeds and releases nothing.
  if (t.reglages.count(numero - 1) > 0) return nullptr;
  SetLastError(ERROR_INVALID_HANDLE);
  return memoire;
}

namespace {

QString Fichier_pdf_par_defaut() {
  // A variable that is set but empty counts as unset.
  if (const char* nom = std::getenv("KELM_FICHIER_PDF"); nom != nullptr && *nom != '\0')
    return QString::fromLocal8Bit(nom);
  QString dossier = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (dossier.isEmpty() || !QDir(dossier).exists()) dossier = QDir::homePath();
  return QDir(dossier).filePath(QStringLiteral("kelm_impression.pdf"));
}

// The PDF path is filled in even when a printer exists, so that a later switch to PDF output has a
// file to write to.
std::unique_ptr<Reglage_impression> Reglage_par_defaut() {
  auto r = std::make_unique<Reglage_impression>();
  const QPrinterInfo defaut = QPrinterInfo::defaultPrinter();
  if (!defaut.isNull()) {
    r->imprimante = defaut.printerName();
    r->mise_en_page.setPageSize(defaut.defaultPageSize());
  }
  r->fichier_pdf = Fichier_pdf_par_defaut();
  return r;
}

std::unique_ptr<QPrinter> Imprimante_de(const Reglage_impression& r) {
  auto imprimante = std::make_unique<QPrinter>(QPrinter::HighResolution);
  if (!r.imprimante.isEmpty()) {
    imprimante->setPrinterName(r.imprimante);
    imprimante->setOutputFormat(QPrinter::NativeFormat);
  } else {
    imprimante->setOutputFormat(QPrinter::PdfFormat);
    imprimante->setOutputFileName(r.fichier_pdf);
  }
  imprimante->setPageLayout(r.mise_en_page);
  imprimante->setColorMode(r.couleur ? QPrinter::Color : QPrinter::GrayScale);
  return imprimante;
}

// The reverse of Imprimante_de: an empty printer name records PDF output, and the previous path
// stays when the dialog gives none. The number of copies is not part of the set-up; it travels in
// the caller's record.
void Lire_imprimante(const QPrinter& imprimante, Reglage_impression& r) {
  if (imprimante.outputFormat() == QPrinter::PdfFormat) {
    r.imprimante.clear();
    if (!imprimante.outputFileName().isEmpty()) r.fichier_pdf = imprimante.outputFileName();
  } else {
    r.imprimante = imprimante.printerName();
  }
  r.mise_en_page = imprimante.pageLayout();
  r.couleur = imprimante.colorMode() == QPrinter::Color;
}

// Succeeds at once when no context was asked for. Otherwise a new QPrinter is made and its
// ownership passes to Creer_dc_imprimante, so the context does not depend on the dialog's printer.
BOOL Rendre_dc(PRINTDLGA* pd, const Reglage_impression& r) {
  if (!(pd->Flags & PD_RETURNDC)) return TRUE;
  pd->hDC = Creer_dc_imprimante(Imprimante_de(r));
  if (pd->hDC == nullptr) {
    Definir_erreur_dialogues(PDERR_CREATEICFAILURE);
    return FALSE;
  }
  return TRUE;
}

}  // namespace

BOOL WINAPI PrintDlgA(LPPRINTDLGA pd) {
  // Cleared first, so that FALSE with no error left tells the caller the user cancelled.
  Definir_erreur_dialogues(0);
  Assurer_application_qt();
  if (pd == nullptr) {
    Definir_erreur_dialogues(CDERR_INITIALIZATION);
    return FALSE;
  }
  if (pd->Flags & PD_RETURNDEFAULT) {
    // Windows wants both handles empty here, so it cannot leak a set-up.
    if (pd->hDevMode != nullptr || pd->hDevNames != nullptr) {
      Definir_erreur_dialogues(PDERR_RETDEFFAILURE);
      return FALSE;
    }
    Nouveau_reglage(pd, Reglage_par_defaut());
    // This path shows no dialog and does not consult the test driver.
    return Rendre_dc(pd, *Reglage_de(pd->hDevMode));
  }
  // A null or unknown hDevMode gets a new default set-up, so the lookup below cannot give null.
  // The new handles stay in the caller's record even if the user then cancels.
  if (Reglage_de(pd->hDevMode) == nullptr) Nouveau_reglage(pd, Reglage_par_defaut());
  Reglage_impression& reglage = *Reglage_de(pd->hDevMode);
  const bool configuration = (pd->Flags & PD_PRINTSETUP) != 0;
  const std::string titre = configuration ? "Print setup" : "Print";
  bool accepte = false;
  // The driver only accepts or refuses; the set-up and nCopies stay as they were.
  if (auto r = kelm_test::Prendre_reponse(kelm_test::Genre_dialogue::Impression, titre)) {
    accepte = r->bouton == IDOK;
  } else {
    std::unique_ptr<QPrinter> imprimante = Imprimante_de(reglage);
    if (pd->nCopies > 0) imprimante->setCopyCount(pd->nCopies);
    QPrintDialog dialogue(imprimante.get(), Widget_proprietaire(pd->hwndOwner));
    QAbstractPrintDialog::PrintDialogOptions options =
        QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize;
    // Page range and selection are offered only for a print job: a set-up dialog has neither,
    // whatever the flags say.
    if (!(pd->Flags & PD_NOPAGENUMS) && !configuration) options |= QAbstractPrintDialog::PrintPageRange;
    if (!(pd->Flags & PD_NOSELECTION) && !configuration) options |= QAbstractPrintDialog::PrintSelection;
    dialogue.setOptions(options);
    accepte = dialogue.exec() == QDialog::Accepted;
    if (accepte) {
      // Copied only on acceptance, so cancelling leaves the stored set-up and the caller's nCopies
      // unchanged.
      Lire_imprimante(*imprimante, reglage);
      pd->nCopies = static_cast<WORD>(imprimante->copyCount());
    }
  }
  kelm_test::Noter_dialogue(
      {kelm_test::Genre_dialogue::Impression, titre,
       reglage.imprimante.isEmpty() ? reglage.fichier_pdf.toStdString() : reglage.imprimante.toStdString(), pd->Flags,
       accepte ? IDOK : IDCANCEL});
  if (!accepte) return FALSE;
  return Rendre_dc(pd, reglage);
}
