// SyncRunner: the program's calendar synchronisation. It lives on the UI
// thread and decides when a sync runs: at start when an account is set, a
// few seconds after a local change (several changes close together make
// one sync), every SyncMinutes, and on demand. Each sync runs on a worker
// thread of its own (the sync's DavClient is made, used and destroyed
// there), so neither the UI nor the scheduler ever waits for the server.
// Never two at once: a request while one runs makes one more after it. The
// worker takes the reminder table through the program's TableBusyFlag only
// while it reads or writes it; when the table is held (the reminder list is
// open, mindwick-table runs) or changed during the sync, the sync ends
// without news and runs again after a short wait or at the next local
// change (the list closing is one).
//
// The account (address, user, calendar, where the password is) is read
// from the Settings on the UI thread and handed to the worker as a copy;
// the password itself is read on the worker, from the password file or the
// desktop's secret store. What the last finished sync said is kept as one
// line for the tray tooltip and the list ("Synced at 14:05", "Sync failed
// at 14:05: why"). Sync trouble stops nothing else: the scheduler fires the
// alarms from the table whatever the server does.
//
// UI thread only, except the work function, which runs on the worker.
#ifndef MINDWICK_APP_SYNC_RUNNER_H_
#define MINDWICK_APP_SYNC_RUNNER_H_

#include <QObject>
#include <QString>
#include <QThread>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/local_time.h"
#include "reminders/settings.h"
#include "reminders/table_busy_flag.h"
#include "sync/calendar_sync.h"
#include "table/file_system.h"

namespace mindwick {

// Everything one sync needs, copied to its worker thread.
struct SyncJob {
  SyncOptions options;        // the password not yet in it
  std::string password_file;  // empty: the secret store (when there is a user)
  std::string table_path;
  QString bad_account;  // why the account cannot be used; empty when it can
};

// The account of the settings as a job; nullopt when none is set.
std::optional<SyncJob> SyncJobFromSettings(const Settings& settings, const std::string& table_path);

// The password of the job's account, read from its file or the secret
// store; false with the reason in words. No user: no password, true.
bool ReadSyncPassword(const SyncJob& job, QString* password, QString* why);

// The sync's door to the table: a take waits a couple of seconds for the
// busy flag (a scheduler pass holds it for moments) and opens the table
// afresh; the release closes it and lets go of the flag.
class BusyFlagTableAccess : public SyncTableAccess {
 public:
  BusyFlagTableAccess(TableBusyFlag* flag, std::string table_path, FileSystem* fs,
                      int wait_ms = kTakeWaitMs);
  ~BusyFlagTableAccess() override;
  TableFile* Take(std::string* why) override;
  void Release() override;
  // A take failed because the table could not be opened (not because it
  // was in use).
  bool OpenFailed() const { return open_failed_; }

  static constexpr int kTakeWaitMs = 2000;

 private:
  TableBusyFlag* flag_;
  std::string table_path_;
  FileSystem* fs_;
  int wait_ms_;
  std::unique_ptr<TableFile> table_;
  bool open_failed_ = false;
};

class SyncRunner : public QObject {
  Q_OBJECT

 public:
  struct Timing {
    int change_delay_ms = 5000;  // after a local change
    int busy_retry_ms = 30000;   // after the table was held
    // Between two syncs; 0: SyncMinutes of the settings.
    int period_ms = 0;
  };
  // One sync, run on the worker thread.
  using Work = std::function<SyncResult(const SyncJob&)>;

  // The real work: the password, then SyncTable through the busy flag.
  SyncRunner(Settings* settings, TableBusyFlag* busy_flag, std::string table_path, Clock* clock,
             FileSystem* fs = FileSystem::Default(), QObject* parent = nullptr);
  // Tests: their own work and timing.
  SyncRunner(Settings* settings, std::string table_path, Clock* clock, Work work, Timing timing,
             QObject* parent = nullptr);
  ~SyncRunner() override;

  // The account is read from the settings when the runner is made; Sync
  // now and local changes work from then on. Start reads it again and,
  // with one, syncs now and every period.
  void Start();
  // The options changed the account: read again, the period timer set
  // anew, a sync soon (none when the account is gone).
  void AccountChanged();
  // The table changed here (the list closed, an import, an alarm
  // answered): a sync after the change delay, counted from the last one.
  void LocalChange();
  // A sync now (Sync now, `mindwick --sync`); false without an account.
  bool SyncNow();
  // The end: a running sync is told to stop at its next request and
  // joined; nothing runs after. Safe to call more than once.
  void Stop();

  bool HasAccount() const { return job_.has_value(); }
  bool Running() const { return thread_ != nullptr; }
  int Runs() const { return runs_; }
  // "Synced at 14:05" or "Sync failed at 14:05: why"; empty before the
  // first finished sync.
  QString StateLine() const;

 signals:
  // The state line changed.
  void StateChanged();
  // A sync kept `count` local versions as conflict copies.
  void ConflictsKept(int count);

 private:
  void Init();
  void ReadAccount();
  void Request();
  void Begin();
  // same_account: the account did not change while it ran.
  void Finished(const SyncResult& result, bool same_account);

  Settings* settings_;
  std::string table_path_;
  Clock* clock_;
  Work work_;
  Timing timing_;
  std::optional<SyncJob> job_;
  QThread* thread_ = nullptr;
  int account_ = 0;  // counts the account's changes
  bool again_ = false;
  bool stopped_ = false;
  int runs_ = 0;
  QTimer change_timer_;
  QTimer busy_timer_;
  QTimer period_timer_;
  // The last finished sync (a held table is no news).
  bool have_state_ = false;
  bool last_ok_ = false;
  SystemTime last_at_;
  QString last_error_;
};

}  // namespace mindwick

#endif  // MINDWICK_APP_SYNC_RUNNER_H_
