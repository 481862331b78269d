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

constexpr char kEditRequest[] = "edit\n";
constexpr char kQuitRequest[] = "quit\n";
constexpr char kAnswer[] = "ok\n";
// A request is one short line; anything longer is no request of ours.
constexpr qint64 kMaxLine = 64;

}  // namespace

std::string EditSocketPath(const std::string& lock_path) {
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
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
      if (clients_ >= max_clients_) {
        socket->abort();
        socket->deleteLater();
        continue;
      }
      ++clients_;
      connect(socket, &QObject::destroyed, this, [this] { --clients_; });
      connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
      // A client of ours sends its line at once; one that does not is let go.
      QTimer::singleShot(idle_ms_, socket, [socket] {
        socket->abort();
        socket->deleteLater();
      });
      connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
        if (!socket->canReadLine()) {
          if (socket->bytesAvailable() > kMaxLine) socket->abort();
          return;
        }
        const QByteArray line = socket->readLine(kMaxLine);
        const bool quit = line == kQuitRequest && on_quit_;
        if (line != kEditRequest && !quit) {
          socket->abort();
          return;
        }
        socket->write(kAnswer);
        socket->flush();
        socket->disconnectFromServer();
        if (quit) {
          on_quit_();
        } else {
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

Attempt TryRequest(const std::string& path, const char* request, int timeout_ms) {
  QLocalSocket socket;
  socket.connectToServer(QString::fromStdString(path));
  if (!socket.waitForConnected(timeout_ms)) {
    const auto error = socket.error();
    return error == QLocalSocket::ServerNotFoundError ||
                   error == QLocalSocket::ConnectionRefusedError
               ? Attempt::kNoListener
               : Attempt::kFailed;
  }
  socket.write(request);
  if (!socket.waitForBytesWritten(timeout_ms)) return Attempt::kNoListener;
  while (!socket.canReadLine()) {
    if (!socket.waitForReadyRead(timeout_ms)) {
      // Closed unanswered: the instance had as many clients as it serves.
      return socket.state() == QLocalSocket::UnconnectedState ? Attempt::kNoListener
                                                              : Attempt::kFailed;
    }
  }
  return socket.readLine(kMaxLine) == kAnswer ? Attempt::kAnswered : Attempt::kFailed;
}

bool SendRequest(const std::string& path, const char* request, int timeout_ms,
                 int wait_for_listener_ms) {
  QElapsedTimer waited;
  waited.start();
  for (;;) {
    switch (TryRequest(path, request, timeout_ms)) {
      case Attempt::kAnswered:
        return true;
      case Attempt::kFailed:
        return false;
      case Attempt::kNoListener:
        break;
    }
    if (waited.elapsed() >= wait_for_listener_ms) return false;
    QThread::msleep(100);
  }
}

}  // namespace

bool SendEditRequest(const std::string& path, int timeout_ms, int wait_for_listener_ms) {
  return SendRequest(path, kEditRequest, timeout_ms, wait_for_listener_ms);
}

bool SendQuitRequest(const std::string& path, int timeout_ms, int wait_for_listener_ms) {
  return SendRequest(path, kQuitRequest, timeout_ms, wait_for_listener_ms);
}

}  // namespace mindwick
