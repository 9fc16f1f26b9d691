// Runs one of the small programs of tests/programmes/ and gives its exit code,
// for the behaviours that only a fresh process shows.
#pragma once

#include <QProcess>
#include <QStringList>

#include <string>

namespace kelm_essai {

// -1 when it did not end normally within the bound.
inline int Code_de_sortie(const std::string& programme, const QStringList& arguments = {}) {
  QProcess p;
  p.start(QString::fromStdString(std::string(KELM_BIN_DIR) + "/" + programme), arguments);
  if (!p.waitForFinished(30000)) {
    p.kill();
    p.waitForFinished();
    return -1;
  }
  return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

}  // namespace kelm_essai
