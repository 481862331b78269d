/*
 * Runs the table's syncs with the calendar server one at a time. The timers, Start and SyncNow all
 * meet in Request, which begins a sync or, while one runs, sets again_. Begin gives the worker
 * copies of the job and the work function; when the thread finishes, the result returns to the UI
 * thread, where Finished updates what StateLine shows and decides whether another run follows. The
 * worker's side is work_, which reads the password and reaches the table through
 * BusyFlagTableAccess.
 */
#include "app/sync_runner.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTime>
#include <QUrl>
#include <utility>

#include "sync/password_store.h"
#include "sync/sync_state.h"
#include "table/error_text.h"

namespace mindwick {
namespace {

QString FromStd(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

SyncResult Failed(const QString& why) {
  SyncResult result;
  result.status = SyncStatus::kFailed;
  result.error = why.toStdString();
  return result;
}

}  // namespace

std::optional<SyncJob> SyncJobFromSettings(const Settings& settings,
                                           const std::string& table_path) {
  if (settings.SyncUrl.empty()) return std::nullopt;
  SyncJob job;
  job.table_path = table_path;
  job.password_file = settings.SyncPasswordFile;
  // StrictMode rejects a malformed address that Qt's default tolerant parsing would try to repair.
  const QUrl url(FromStd(settings.SyncUrl), QUrl::StrictMode);
  if (!url.isValid() || (url.scheme() != "http" && url.scheme() != "https") ||
      url.host().isEmpty()) {
    job.bad_account =
        QCoreApplication::translate("mindwick::SyncRunner",
                                    "the server address \"%1\" is no http or https address")
            .arg(FromStd(settings.SyncUrl));
  }
  job.options.account.url = url;
  job.options.account.user = FromStd(settings.SyncUser);
  job.options.account.allow_http = settings.SyncAllowHttp.load() != 0;
  job.options.calendar_name = FromStd(settings.SyncCalendar);
  return job;
}

bool ReadSyncPassword(const SyncJob& job, QString* password, QString* why) {
  password->clear();
  const QString& user = job.options.account.user;
  if (user.isEmpty()) return true;  // a server without authentication
  // A password file, once named, is the only source: when it cannot be read the sync fails and the
  // secret store is not asked.
  if (!job.password_file.empty()) {
    std::string text, reason;
    if (!ReadPasswordFile(job.password_file, &text, &reason)) {
      *why = QCoreApplication::translate("mindwick::SyncRunner", "the password file %1 %2")
                 .arg(FromStd(job.password_file), FromStd(reason));
      return false;
    }
    *password = FromStd(text);
    return true;
  }
  const SecretResult secret = ReadSecret(SecretKey(user, job.options.account.url.host()));
  if (secret.no_store) {
    *why = QCoreApplication::translate(
        "mindwick::SyncRunner",
        "no password: no secret store is available; choose a password file in the "
        "calendar server's settings");
    return false;
  }
  // An empty stored password counts as none.
  if (!secret.ok || secret.password.isEmpty()) {
    *why = QCoreApplication::translate("mindwick::SyncRunner",
                                       "no password for %1 in the secret store%2")
               .arg(SecretKey(user, job.options.account.url.host()),
                    secret.error.isEmpty() ? QString() : QStringLiteral(" (") + secret.error + ')');
    return false;
  }
  *password = secret.password;
  return true;
}

BusyFlagTableAccess::BusyFlagTableAccess(TableBusyFlag* flag, std::string table_path,
                                         FileSystem* fs, int wait_ms)
    : flag_(flag), table_path_(std::move(table_path)), fs_(fs), wait_ms_(wait_ms) {}

BusyFlagTableAccess::~BusyFlagTableAccess() { Release(); }

TableFile* BusyFlagTableAccess::Take(std::string* why) {
  // A second Take without a Release returns the table already open and does not ask for the flag
  // again, so one Release is enough.
  if (table_) return table_.get();
  if (flag_->TakeWaiting(wait_ms_) != kGranted) {
    *why = "is in use";
    return nullptr;
  }
  table_ = std::make_unique<TableFile>(table_path_, fs_);
  if (!table_->IsOpen()) {
    *why = "cannot be opened: " + FailureText(*table_);
    open_failed_ = true;
    table_.reset();
    // The flag must be given back here: table_ is null by now, so Release would return early and
    // leave it held.
    flag_->RequestTable(kRequestRelease);
    return nullptr;
  }
  return table_.get();
}

void BusyFlagTableAccess::Release() {
  if (!table_) return;
  // The table is closed before the flag is let go, so the next holder does not find it still open
  // here.
  table_.reset();
  flag_->RequestTable(kRequestRelease);
}

SyncRunner::SyncRunner(Settings* settings, TableBusyFlag* busy_flag, std::string table_path,
                       Clock* clock, FileSystem* fs, QObject* parent)
    : QObject(parent), settings_(settings), table_path_(std::move(table_path)), clock_(clock) {
  // This runs on the worker and captures no this, only the three pointers, whose objects must
  // outlive a running sync; Stop joins the thread for that reason too.
  work_ = [busy_flag, clock, fs](const SyncJob& job) {
    if (!job.bad_account.isEmpty()) return Failed(job.bad_account);
    SyncOptions options = job.options;
    QString why;
    if (!ReadSyncPassword(job, &options.account.password, &why)) return Failed(why);
    BusyFlagTableAccess access(busy_flag, job.table_path, fs);
    SyncResult result = SyncTable(&access, SyncStatePath(job.table_path), options, clock, fs);
    // A table that cannot be opened is trouble to show, not a table in use.
    if (result.table_busy && access.OpenFailed()) {
      // Finished keeps quiet about a busy table and retries; with table_busy cleared, the result
      // reaches the state line instead.
      result.table_busy = false;
      result.table_failed = true;
    }
    return result;
  };
  Init();
}

SyncRunner::SyncRunner(Settings* settings, std::string table_path, Clock* clock, Work work,
                       Timing timing, QObject* parent)
    : QObject(parent),
      settings_(settings),
      table_path_(std::move(table_path)),
      clock_(clock),
      work_(std::move(work)),
      timing_(timing) {
  Init();
}

SyncRunner::~SyncRunner() { Stop(); }

void SyncRunner::Init() {
  change_timer_.setSingleShot(true);
  busy_timer_.setSingleShot(true);
  connect(&change_timer_, &QTimer::timeout, this, &SyncRunner::Request);
  connect(&busy_timer_, &QTimer::timeout, this, &SyncRunner::Request);
  connect(&period_timer_, &QTimer::timeout, this, &SyncRunner::Request);
  // Known from the start, so the menu shows Sync now; the timer waits for
  // Start.
  job_ = SyncJobFromSettings(*settings_, table_path_);
}

void SyncRunner::ReadAccount() {
  job_ = SyncJobFromSettings(*settings_, table_path_);
  if (!job_) {
    change_timer_.stop();
    busy_timer_.stop();
    period_timer_.stop();
    // Without this, a request made during the running sync would outlive the account it was meant
    // for.
    again_ = false;
    return;
  }
  // A smaller SyncMinutes is raised to kMinSyncMinutes; a timing_.period_ms above 0 replaces both.
  const int minutes = std::max(settings_->SyncMinutes.load(), kMinSyncMinutes);
  period_timer_.start(timing_.period_ms > 0 ? timing_.period_ms : minutes * 60 * 1000);
}

void SyncRunner::Start() {
  if (stopped_) return;
  ReadAccount();
  Request();
}

void SyncRunner::AccountChanged() {
  if (stopped_) return;
  // A sync begun under count 3 that finishes under count 4 is known to be of the old account, and
  // Finished leaves its outcome out of the state line.
  ++account_;
  ReadAccount();
  // What the last sync said was of the old account.
  if (have_state_) {
    have_state_ = false;
    emit StateChanged();
  }
  if (job_) change_timer_.start(timing_.change_delay_ms);
}

void SyncRunner::LocalChange() {
  if (stopped_ || !job_) return;
  // Starting a pending timer again restarts its wait: with the default 5000 ms, changes at 0, 3
  // and 4 seconds make one sync at 9 seconds.
  change_timer_.start(timing_.change_delay_ms);
}

bool SyncRunner::SyncNow() {
  if (stopped_ || !job_) return false;
  Request();
  return true;
}

void SyncRunner::Request() {
  if (stopped_ || !job_) return;
  if (thread_ != nullptr) {
    // A flag and not a count: five requests during one run make a single further run.
    again_ = true;
    return;
  }
  Begin();
}

void SyncRunner::Begin() {
  // The sync starting now covers what these two timers were waiting to do; the period timer keeps
  // its rhythm.
  change_timer_.stop();
  busy_timer_.stop();
  ++runs_;
  const int account = account_;
  // Shared by the worker and the finished handler, so it lives until both are done. The worker
  // writes it before finished is sent and the UI thread reads it after, so it needs no lock.
  auto result = std::make_shared<SyncResult>();
  // The job is copied because AccountChanged may replace job_ while the worker runs.
  thread_ = QThread::create([work = work_, job = *job_, result] { *result = work(job); });
  thread_->setObjectName(QStringLiteral("mindwick-sync"));
  QThread* thread = thread_;
  // With this as the context object, the handler is queued to the UI thread although the signal
  // comes from the worker.
  connect(thread, &QThread::finished, this, [this, thread, result, account] {
    // Stop() joined and deleted it already.
    if (thread != thread_) return;
    // Cleared before Finished is called: with thread_ still set, the Request made there would only
    // set again_ and no run would begin.
    thread_ = nullptr;
    thread->wait();  // finished is sent just before the thread ends
    delete thread;
    Finished(*result, account == account_);
  });
  thread_->start(QThread::LowPriority);
}

void SyncRunner::Finished(const SyncResult& result, bool same_account) {
  if (stopped_) return;
  // The retry timer is for when nothing else is coming: again_ starts a run below, and a changed
  // account has its own delayed sync.
  if (result.table_busy) {
    // No news: the table was held, or changed meanwhile. Soon again.
    if (same_account && !again_ && job_) busy_timer_.start(timing_.busy_retry_ms);
  } else {
    // What a sync of the account before a change said is of no use now;
    // the conflict copies it made are in the table all the same.
    if (same_account) {
      have_state_ = true;
      // A sync that kept conflict copies still counts as a success.
      last_ok_ = result.status != SyncStatus::kFailed;
      last_at_ = clock_ != nullptr ? clock_->Now() : SystemClock().Now();
      last_error_ = FromStd(result.error);
      emit StateChanged();
    }
    if (result.status == SyncStatus::kConflicts && result.conflicts > 0) {
      emit ConflictsKept(result.conflicts);
    }
  }
  if (again_) {
    // Cleared before Request, or the new run would be followed by one more that nobody asked for.
    again_ = false;
    Request();
  }
}

void SyncRunner::Stop() {
  if (stopped_) return;
  // Set first, so that Request, SyncNow and the other entry points do nothing from here on.
  stopped_ = true;
  change_timer_.stop();
  busy_timer_.stop();
  period_timer_.stop();
  if (thread_ == nullptr) return;
  QThread* thread = thread_;
  // A finished signal already queued then finds a thread other than thread_ and returns without
  // touching the deleted one.
  thread_ = nullptr;
  // Ends every event loop of the worker, the one waiting for the server
  // too, and makes later ones return at once: the sync stops at its next
  // request, and what it did not finish waits for the next run.
  thread->quit();
  // Blocks the UI thread until the work function has returned.
  thread->wait();
  delete thread;
}

QString SyncRunner::StateLine() const {
  if (!have_state_) return QString();
  const QString at =
      QLocale().toString(QTime(last_at_.wHour, last_at_.wMinute), QLocale::ShortFormat);
  if (last_ok_) return tr("Synced at %1").arg(at);
  // Both values go in with one arg call, so a %1 inside the error text is not taken for a
  // placeholder.
  return tr("Sync failed at %1: %2").arg(at, last_error_);
}

}  // namespace mindwick
