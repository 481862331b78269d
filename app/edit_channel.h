// The edit channel: how `mindwick --edit` reaches the Mindwick that already
// runs. The running instance listens on a local socket, "mindwick.sock",
// beside its instance lock (in $XDG_RUNTIME_DIR or the user's private 0700
// directory, so no other user can connect); a client sends the line "edit"
// and the instance answers "ok" and opens its reminder list. The socket
// file is made only by the instance that holds the lock, so an old one left
// by a killed instance is stale and is replaced. UI thread only.
#ifndef MINDWICK_APP_EDIT_CHANNEL_H_
#define MINDWICK_APP_EDIT_CHANNEL_H_

#include <QObject>
#include <QString>
#include <functional>
#include <string>

class QLocalServer;

namespace mindwick {

// The socket beside the lock file at lock_path.
std::string EditSocketPath(const std::string& lock_path);

class EditServer : public QObject {
  Q_OBJECT

 public:
  // on_edit runs on the UI thread for every request.
  EditServer(std::function<void()> on_edit, QObject* parent = nullptr);
  ~EditServer() override;
  // Listens on path; false (with the reason on stderr) when it cannot.
  bool Listen(const std::string& path);

 private:
  std::function<void()> on_edit_;
  QLocalServer* server_ = nullptr;
};

// Asks the instance listening on path to open its reminder list; waits at
// most timeout_ms for its answer. True when it answered "ok".
bool SendEditRequest(const std::string& path, int timeout_ms = 3000);

}  // namespace mindwick

#endif  // MINDWICK_APP_EDIT_CHANNEL_H_
