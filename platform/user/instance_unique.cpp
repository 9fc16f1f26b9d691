// Finding the main window of another running copy of a program: each process
// listens on a per-user local socket named after the class of its main
// window; a second process connects, and its proxy handle asks the first to
// restore and raise that window, or sends it WM_COPYDATA (a second start
// handing over its file). Requests are single lines of bounded length from a
// peer of the same user; anything else closes the connection.
#include "user/fenetres_internes.h"
#include "kernel/tas.h"

#include "application_qt.h"

#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>

namespace kelm_plateforme {

namespace {

struct Annonce {
  std::string classe;
  HWND fenetre;
  QLocalServer* serveur;
};

std::vector<Annonce> annonces;
std::map<HWND, std::string> mandataires;
uintptr_t prochain_mandataire = 0x40000002;

constexpr int attente_connexion_ms = 1000;
constexpr int attente_reponse_ms = 3000;
constexpr qint64 longueur_requete_max = 32;
// WM_COPYDATA carries at most this many bytes, sent in hexadecimal: only a
// request that says so may be that long.
constexpr qint64 copie_max = 4096;
constexpr qint64 longueur_copie_max = 32 + 2 * copie_max;
constexpr char entete_copie[] = "COPYDATA ";

qint64 Longueur_permise(QLocalSocket* s) {
  return s->peek(sizeof entete_copie - 1) == entete_copie ? longueur_copie_max : longueur_requete_max;
}

bool Dossier_prive(const std::string& chemin, bool creer) {
  if (creer && ::mkdir(chemin.c_str(), 0700) != 0 && errno != EEXIST) return false;
  struct stat s {};
  if (::lstat(chemin.c_str(), &s) != 0) return false;
  // Not a link planted by someone else, ours, and closed to others.
  return S_ISDIR(s.st_mode) && s.st_uid == ::getuid() && (s.st_mode & 077) == 0;
}

std::string Dossier_sockets() {
  if (const char* xdg = std::getenv("XDG_RUNTIME_DIR"); xdg && *xdg && Dossier_prive(xdg, false)) {
    const std::string d = std::string(xdg) + "/kelm";
    if (Dossier_prive(d, true)) return d;
  }
  const std::string d = "/tmp/kelm-" + std::to_string(::getuid());
  return Dossier_prive(d, true) ? d : std::string();
}

QString Chemin_socket(const std::string& classe) {
  const std::string dossier = Dossier_sockets();
  if (dossier.empty()) return QString();
  std::string nom;
  for (unsigned char c : classe) {
    if (std::isalnum(c) || c == '.' || c == '_' || c == '-') nom += static_cast<char>(c);
    else nom += '%' + QByteArray(1, static_cast<char>(c)).toHex().toStdString();
  }
  if (nom.size() > 48)
    nom = QCryptographicHash::hash(QByteArray::fromStdString(classe), QCryptographicHash::Sha1).toHex().toStdString();
  return QString::fromStdString(dossier + "/" + nom);
}

bool Pair_du_meme_utilisateur(QLocalSocket* s) {
  struct ucred pair {};
  socklen_t taille = sizeof pair;
  if (::getsockopt(static_cast<int>(s->socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &pair, &taille) != 0) return false;
  return pair.uid == ::getuid();
}

// "COPYDATA <dwData> <hex bytes>": the window's answer, "0" or "1". The
// bytes live in this frame for the time of the call only, as on Windows.
QByteArray Copier_donnees(HWND fenetre, const QByteArray& requete) {
  const QList<QByteArray> mots = requete.split(' ');
  if (mots.size() != 3 || mots[2].size() % 2 != 0 || mots[2].size() > 2 * copie_max) return QByteArray();
  bool nombre = false;
  const qulonglong genre = mots[1].toULongLong(&nombre);
  if (!nombre) return QByteArray();
  for (char c : mots[2])
    if (!std::isxdigit(static_cast<unsigned char>(c))) return QByteArray();
  QByteArray octets = QByteArray::fromHex(mots[2]);
  COPYDATASTRUCT copie{static_cast<ULONG_PTR>(genre), static_cast<DWORD>(octets.size()),
                       octets.isEmpty() ? nullptr : octets.data()};
  return SendMessageA(fenetre, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&copie)) ? "1" : "0";
}

QByteArray Repondre(HWND fenetre, const QByteArray& requete) {
  if (!Trouver_fenetre(fenetre)) return QByteArray();
  if (requete.startsWith(entete_copie)) return Copier_donnees(fenetre, requete);
  if (requete == "PING") return "OK";
  if (requete == "ICONIC") return IsIconic(fenetre) ? "1" : "0";
  if (requete == "RESTORE") {
    ShowWindow(fenetre, SW_RESTORE);
    return "OK";
  }
  if (requete == "RAISE") {
    SetForegroundWindow(fenetre);
    return "OK";
  }
  return QByteArray();
}

void Accepter(QLocalServer* serveur, HWND fenetre) {
  while (QLocalSocket* s = serveur->nextPendingConnection()) {
    QObject::connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
    if (!Pair_du_meme_utilisateur(s)) {
      s->abort();
      continue;
    }
    QObject::connect(s, &QLocalSocket::readyRead, s, [s, fenetre] {
      const qint64 permise = Longueur_permise(s);
      if (!s->canReadLine()) {
        if (s->bytesAvailable() > permise) s->abort();
        return;
      }
      const QByteArray ligne = s->readLine(permise + 2).trimmed();
      const QByteArray reponse = Repondre(fenetre, ligne);
      if (reponse.isEmpty()) {
        s->abort();
        return;
      }
      s->write(reponse + "\n");
      s->flush();
      s->disconnectFromServer();
    });
  }
}

bool Echanger(const QString& chemin, const QByteArray& requete, std::string* reponse) {
  if (chemin.isEmpty() || requete.size() > longueur_copie_max) return false;
  Assurer_application_qt();
  QLocalSocket s;
  s.connectToServer(chemin);
  if (!s.waitForConnected(attente_connexion_ms)) return false;
  s.write(requete + "\n");
  if (!s.waitForBytesWritten(attente_connexion_ms)) return false;
  while (!s.canReadLine()) {
    if (!s.waitForReadyRead(attente_reponse_ms)) return false;
    if (s.bytesAvailable() > longueur_requete_max) return false;
  }
  const QByteArray ligne = s.readLine(longueur_requete_max + 2).trimmed();
  if (reponse) *reponse = ligne.toStdString();
  return !ligne.isEmpty();
}

}  // namespace

void Annoncer_fenetre_principale(Fenetre* f) {
  const std::string& classe = f->classe->nom;
  for (const auto& a : annonces)
    if (Meme_nom_de_classe(a.classe, classe)) return;
  const QString chemin = Chemin_socket(classe);
  if (chemin.isEmpty()) return;
  auto* serveur = new QLocalServer();
  serveur->setSocketOptions(QLocalServer::UserAccessOption);
  if (!serveur->listen(chemin)) {
    // A socket left by a copy that ended is taken over; a live one is not.
    if (Echanger(chemin, "PING", nullptr)) {
      delete serveur;
      return;
    }
    QLocalServer::removeServer(chemin);
    if (!serveur->listen(chemin)) {
      delete serveur;
      return;
    }
  }
  const HWND h = f->hwnd;
  QObject::connect(serveur, &QLocalServer::newConnection, serveur, [serveur, h] { Accepter(serveur, h); });
  Hors_compte_tas hors_compte;
  annonces.push_back(Annonce{classe, h, serveur});
}

void Retirer_annonce(Fenetre* f) {
  for (auto it = annonces.begin(); it != annonces.end(); ++it) {
    if (it->fenetre != f->hwnd) continue;
    it->serveur->close();
    it->serveur->deleteLater();
    annonces.erase(it);
    return;
  }
}

bool Est_mandataire(HWND h) { return h && mandataires.count(h) != 0; }

HWND Chercher_instance_distante(const std::string& classe) {
  const QString chemin = Chemin_socket(classe);
  if (!Echanger(chemin, "PING", nullptr)) return nullptr;
  for (const auto& [h, c] : mandataires)
    if (c == classe) return h;
  const HWND h = reinterpret_cast<HWND>(prochain_mandataire);
  prochain_mandataire += 4;
  // Kept for the whole process, like the announcements: a second copy that
  // only brought the first forward has left nothing of its own.
  Hors_compte_tas hors_compte;
  mandataires[h] = classe;
  return h;
}

bool Demander_a_distance(HWND h, const char* requete, std::string* reponse) {
  auto it = mandataires.find(h);
  if (it == mandataires.end()) return false;
  return Echanger(Chemin_socket(it->second), QByteArray(requete), reponse);
}

LRESULT Copier_a_distance(HWND h, const COPYDATASTRUCT* copie) {
  auto it = mandataires.find(h);
  if (it == mandataires.end() || !copie || copie->cbData > copie_max || (copie->cbData > 0 && !copie->lpData))
    return FALSE;
  const QByteArray octets(static_cast<const char*>(copie->lpData), static_cast<qsizetype>(copie->cbData));
  const QByteArray requete = QByteArray(entete_copie) + QByteArray::number(static_cast<qulonglong>(copie->dwData)) +
                             " " + (octets.isEmpty() ? QByteArray() : octets.toHex());
  std::string reponse;
  return Echanger(Chemin_socket(it->second), requete, &reponse) && reponse == "1" ? TRUE : FALSE;
}

}  // namespace kelm_plateforme
