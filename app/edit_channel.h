// The edit channel: how `mindwick --edit` reaches the Mindwick that already
// runs. The running instance listens on a local socket, "mindwick.sock",
// beside its instance lock (in $XDG_RUNTIME_DIR or the user's private 0700
// directory, so no other user can connect); a client sends the line "edit"
// and the instance answers "ok" and opens its reminder list, or the line
// "quit" (`mindwick --quit`), and the instance answers "ok" and ends as its
// Exit does, so a desktop without a tray can still end it, or the line
// "sync" (`mindwick --sync`), and the instance answers "ok" and syncs with
// its calendar server, or "no account" when it has none. The socket
// file is made only by the instance that holds the lock, so an old one left
// by a killed instance is stale and is replaced. A client that has not sent
// its request within a moment is dropped, and only a few clients are served
// at once, so idle connections cannot use up the program's descriptors. A
// client retries for a few seconds while no one listens yet: the instance
// takes its lock before it listens. UI thread only (the client blocks and
// may run on any thread).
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
  static constexpr int kIdleMs = 2000;
  static constexpr int kMaxClients = 8;
  // on_edit runs on the UI thread for every request. A client is dropped
  // after idle_ms without its request; beyond max_clients at once, a new
  // one is dropped at once.
  explicit EditServer(std::function<void()> on_edit, QObject* parent = nullptr,
                      int idle_ms = kIdleMs, int max_clients = kMaxClients);
  ~EditServer() override;
  // on_quit runs on the UI thread for every "quit" request; without it
  // such a request is refused.
  void OnQuit(std::function<void()> on_quit) { on_quit_ = std::move(on_quit); }
  // on_sync runs on the UI thread for every "sync" request and says whether
  // a sync was asked for (false: no account); without it such a request is
  // refused.
  void OnSync(std::function<bool()> on_sync) { on_sync_ = std::move(on_sync); }
  // Listens on path; false (with the reason on stderr) when it cannot.
  bool Listen(const std::string& path);

 private:
  std::function<void()> on_edit_;
  std::function<void()> on_quit_;
  std::function<bool()> on_sync_;
  QLocalServer* server_ = nullptr;
  int idle_ms_;
  int max_clients_;
  int clients_ = 0;
};

// Asks the instance listening on path to open its reminder list; waits at
// most timeout_ms for its answer. While no one listens, or the instance
// drops the connection unanswered (busy), it tries again until
// wait_for_listener_ms have passed. True when it answered "ok".
bool SendEditRequest(const std::string& path, int timeout_ms = 3000,
                     int wait_for_listener_ms = 5000);
// The same for "quit": asks the instance to end.
bool SendQuitRequest(const std::string& path, int timeout_ms = 3000,
                     int wait_for_listener_ms = 5000);

// The same for "sync": asks the instance to sync with its calendar server.
enum class SyncRequestAnswer { kSyncing, kNoAccount, kNoAnswer };
SyncRequestAnswer SendSyncRequest(const std::string& path, int timeout_ms = 3000,
                                  int wait_for_listener_ms = 5000);

}  // namespace mindwick

#endif  // MINDWICK_APP_EDIT_CHANNEL_H_
