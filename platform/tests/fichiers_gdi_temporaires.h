// Scratch files of the GDI tests: named per process, since several test
// programs may run at once, and removed when the tests end.
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

namespace kelm_essai {

inline std::string Temporaire(const std::string& nom) {
  return testing::TempDir() + "kelm_gdi_" + std::to_string(getpid()) + "_" + nom;
}

class Nettoyage_gdi : public testing::Environment {
 public:
  void TearDown() override {
    QDir dossier(QString::fromStdString(testing::TempDir()));
    const QString motif = QString("kelm_gdi_%1_*").arg(getpid());
    for (const QString& nom : dossier.entryList({motif}, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
      const QString chemin = dossier.filePath(nom);
      if (QFileInfo(chemin).isDir()) QDir(chemin).removeRecursively();
      else QFile::remove(chemin);
    }
  }
};
// Inline, so the test program registers it once whichever files include it.
inline const testing::Environment* const nettoyage_gdi = testing::AddGlobalTestEnvironment(new Nettoyage_gdi);

}  // namespace kelm_essai
