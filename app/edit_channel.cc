#include "app/edit_channel.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <cstdio>
#include <filesystem>

namespace mindwick {
namespace {

constexpr char kRequest[] = "edit\n";
constexpr char kAnswer[] = "ok\n";
// A request is one short line; anything longer is no request of ours.
constexpr qint64 kMaxLine = 64;

}  // namespace

std::string EditSocketPath(const std::string& lock_path) {
  return (std::filesystem::path(lock_path).parent_path() / "mindwick.sock").string();
}

EditServer::EditServer(std::function<void()> on_edit, QObject* parent)
    : QObject(parent), on_edit_(std::move(on_edit)), server_(new QLocalServer(this)) {
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  connect(server_, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
      connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
      connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
        if (!socket->canReadLine()) {
          if (socket->bytesAvailable() > kMaxLine) socket->abort();
          return;
        }
        const QByteArray line = socket->readLine(kMaxLine);
        if (line != kRequest) {
          socket->abort();
          return;
        }
        socket->write(kAnswer);
        socket->flush();
        socket->disconnectFromServer();
        on_edit_();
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

bool SendEditRequest(const std::string& path, int timeout_ms) {
  QLocalSocket socket;
  socket.connectToServer(QString::fromStdString(path));
  if (!socket.waitForConnected(timeout_ms)) return false;
  socket.write(kRequest);
  if (!socket.waitForBytesWritten(timeout_ms)) return false;
  while (!socket.canReadLine()) {
    if (!socket.waitForReadyRead(timeout_ms)) return false;
  }
  return socket.readLine(kMaxLine) == kAnswer;
}

}  // namespace mindwick
