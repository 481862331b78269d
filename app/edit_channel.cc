/*
 * Carries one-line requests over a local socket, with the serving and the asking side in one
 * place. EditServer accepts connections, compares the one line each client sends with the known
 * requests, writes an answer, hangs up and runs the matching callback. On the client side the
 * public functions go through SendRequest, which repeats TryRequest until there is an answer, a
 * failure or the end of the waiting time. Both sides share the request and answer constants.
 */
#include "app/edit_channel.h"

#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>
#include <cstdio>
#include <filesystem>

namespace mindwick {
namespace {

// The newline belongs to each constant, because both sides compare whole lines as readLine returns
// them, newline included.
constexpr char kEditRequest[] = "edit\n";
constexpr char kQuitRequest[] = "quit\n";
constexpr char kSyncRequest[] = "sync\n";
constexpr char kAnswer[] = "ok\n";
constexpr char kNoAccountAnswer[] = "no account\n";
// A request is one short line; anything longer is no request of ours.
constexpr qint64 kMaxLine = 64;

}  // namespace

std::string EditSocketPath(const std::string& lock_path) {
  // A lock at /run/user/1000/a.lock gives /run/user/1000/mindwick.sock; only the lock's directory
  // matters.
  return (std::filesystem::path(lock_path).parent_path() / "mindwick.sock").string();
}

EditServer::EditServer(std::function<void()> on_edit, QObject* parent, int idle_ms, int max_clients)
    : QObject(parent),
      on_edit_(std::move(on_edit)),
      server_(new QLocalServer(this)),
      idle_ms_(idle_ms),
      max_clients_(max_clients) {
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  connect(server_, &QLocalServer::newConnection, this, [this] {
    // One newConnection signal may stand for several waiting clients, so the queue is emptied each
    // time.
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
      if (clients_ >= max_clients_) {
        socket->abort();
        socket->deleteLater();
        continue;
      }
      ++clients_;
      // The count falls when the socket is destroyed, not when it disconnects, so a client holds
      // its place until deleteLater has run.
      connect(socket, &QObject::destroyed, this, [this] { --clients_; });
      connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
      // A client of ours sends its line at once; one that does not is let go.
      QTimer::singleShot(idle_ms_, socket, [socket] {
        // The socket is the timer's context, so nothing fires once it has been deleted.
        socket->abort();
        socket->deleteLater();
      });
      connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
        // A request may arrive in pieces: up to 64 bytes without a newline are left buffered for
        // the next readyRead.
        if (!socket->canReadLine()) {
          if (socket->bytesAvailable() > kMaxLine) socket->abort();
          return;
        }
        const QByteArray line = socket->readLine(kMaxLine);
        const bool quit = line == kQuitRequest && on_quit_;
        const bool sync = line == kSyncRequest && on_sync_;
        if (line != kEditRequest && !quit && !sync) {
          socket->abort();
          return;
        }
        // Sync runs before the answer because its result chooses between "ok" and "no account".
        // Quit and edit run after it, so the client need not wait for them to finish.
        const bool syncing = sync && on_sync_();
        socket->write(sync && !syncing ? kNoAccountAnswer : kAnswer);
        socket->flush();
        socket->disconnectFromServer();
        if (quit) {
          on_quit_();
        } else if (!sync) {
          on_edit_();
        }
      });
    }
  });
}

EditServer::~EditServer() = default;

bool EditServer::Listen(const std::string& path) {
  const QString name = QString::fromStdString(path);
  // Only the holder of the instance lock listens, so a socket file that is
  // there already was left by an instance that ended without removing it.
  QLocalServer::removeServer(name);
  if (!server_->listen(name)) {
    std::fprintf(stderr, "mindwick: cannot listen on %s: %s\n", path.c_str(),
                 server_->errorString().toLocal8Bit().constData());
    return false;
  }
  return true;
}

namespace {

enum class Attempt { kAnswered, kNoListener, kFailed };

// The instance's answer line lands in *answer.
Attempt TryRequest(const std::string& path, const char* request, int timeout_ms,
                   QByteArray* answer) {
  QLocalSocket socket;
  socket.connectToServer(QString::fromStdString(path));
  if (!socket.waitForConnected(timeout_ms)) {
    const auto error = socket.error();
    // Only these two errors mean that an instance may still be starting, so only they lead to
    // another try.
    return error == QLocalSocket::ServerNotFoundError ||
                   error == QLocalSocket::ConnectionRefusedError
               ? Attempt::kNoListener
               : Attempt::kFailed;
  }
  socket.write(request);
  if (!socket.waitForBytesWritten(timeout_ms)) return Attempt::kNoListener;
  // The timeout applies to each wait separately, so an answer arriving in pieces can take longer
  // in total.
  while (!socket.canReadLine()) {
    if (!socket.waitForReadyRead(timeout_ms)) {
      // Closed unanswered: the instance had as many clients as it serves.
      return socket.state() == QLocalSocket::UnconnectedState ? Attempt::kNoListener
                                                              : Attempt::kFailed;
    }
  }
  *answer = socket.readLine(kMaxLine);
  return Attempt::kAnswered;
}

// The answer line, or empty when none came.
QByteArray SendRequest(const std::string& path, const char* request, int timeout_ms,
                       int wait_for_listener_ms) {
  QElapsedTimer waited;
  waited.start();
  for (;;) {
    QByteArray answer;
    switch (TryRequest(path, request, timeout_ms, &answer)) {
      case Attempt::kAnswered:
        return answer;
      case Attempt::kFailed:
        return QByteArray();
      case Attempt::kNoListener:
        break;
    }
    // Checked after an attempt, so even a wait of 0 tries once.
    if (waited.elapsed() >= wait_for_listener_ms) return QByteArray();
    QThread::msleep(100);
  }
}

}  // namespace

bool SendEditRequest(const std::string& path, int timeout_ms, int wait_for_listener_ms) {
  return SendRequest(path, kEditRequest, timeout_ms, wait_for_listener_ms) == kAnswer;
}

bool SendQuitRequest(const std::string& path, int timeout_ms, int wait_for_listener_ms) {
  return SendRequest(path, kQuitRequest, timeout_ms, wait_for_listener_ms) == kAnswer;
}

SyncRequestAnswer SendSyncRequest(const std::string& path, int timeout_ms,
                                  int wait_for_listener_ms) {
  const QByteArray answer = SendRequest(path, kSyncRequest, timeout_ms, wait_for_listener_ms);
  if (answer == kAnswer) return SyncRequestAnswer::kSyncing;
  // An empty or unknown answer falls through to kNoAnswer.
  if (answer == kNoAccountAnswer) return SyncRequestAnswer::kNoAccount;
  return SyncRequestAnswer::kNoAnswer;
}

}  // namespace mindwick
