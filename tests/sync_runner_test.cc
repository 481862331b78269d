/*
 * Most tests drive a SyncRunner whose work function is replaced by a Gate, so the test decides
 * when each run ends and with what result. Runs happen on a worker thread, while the test thread
 * makes requests, waits in an event loop and checks the run count, the state line and the signals.
 * The usual order is to queue results with Then, make the runner, ask for a sync, let it through
 * and wait. The last tests use the real work, the password lookup and the table access directly.
 */
#include "app/sync_runner.h"

#include <sys/stat.h>

#include <QEventLoop>
#include <QLocale>
#include <QTest>
#include <atomic>
#include <condition_variable>
#include <fstream>
#include <mutex>

#include <gtest/gtest.h>

#include "reminders/reminder_record.h"
#include "tests/qt_test_app.h"
#include "tests/scheduler_fakes.h"
#include "tests/scratch_dir.h"

namespace mindwick {
namespace {

// A sync's work that the test lets finish, one run at a time, with the
// result it is given.
class Gate {
 public:
  // Counts itself inside before it waits, so a second run overlapping a held one would show in
  // MostInside. Results come out in the order Then queued them; with none queued the run ends as
  // Synced.
  SyncResult Run() {
    const int now = ++inside_;
    if (now > most_inside_) most_inside_ = now;
    std::unique_lock<std::mutex> lock(mutex_);
    // Waits on a count and not on the notification alone, so a Let that comes before the run is
    // not lost.
    cv_.wait(lock, [this] { return open_ > 0; });
    --open_;
    SyncResult result = results_.empty() ? Synced() : results_.front();
    if (!results_.empty()) results_.erase(results_.begin());
    --inside_;
    return result;
  }
  // Permits add up: Let(2) lets two runs pass even if the second has not started yet.
  void Let(int runs = 1) {
    std::lock_guard<std::mutex> lock(mutex_);
    open_ += runs;
    cv_.notify_all();
  }
  void Then(SyncResult result) {
    std::lock_guard<std::mutex> lock(mutex_);
    results_.push_back(std::move(result));
  }
  int MostInside() const { return most_inside_; }
  static SyncResult Synced() {
    SyncResult result;
    result.status = SyncStatus::kSynced;
    return result;
  }

 private:
  std::mutex mutex_;
  std::condition_variable cv_;
  int open_ = 0;
  std::vector<SyncResult> results_;
  std::atomic<int> inside_{0};
  std::atomic<int> most_inside_{0};
};

class SyncRunnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureTestApp();
    // The expected state lines contain a formatted time, so the locale is fixed here and not taken
    // from the machine.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    settings_.SyncUrl = "http://127.0.0.1:5232/";
  }
  void TearDown() override {
    // Must come before Stop: a run blocked in Gate::Run waits on a condition variable that only
    // Let signals.
    gate_.Let(100);  // nothing is left waiting on the gate
    if (runner_) runner_->Stop();
  }
  // Short delays, and a period that never comes within a test.
  void Make(SyncRunner::Timing timing = {20, 20, 3600 * 1000}) {
    runner_ = std::make_unique<SyncRunner>(
        &settings_, scratch_.File("mindwick.db"), &clock_,
        [this](const SyncJob& job) {
          jobs_.push_back(job);
          return gate_.Run();
        },
        timing);
  }
  // Waits for the runner to be idle after `runs` syncs.
  void WaitRuns(int runs) {
    // Runs() already counts a run that has started, so this can return while that run is still
    // held at the gate; WaitIdle waits for the end. qWaitFor processes events meanwhile, so timers
    // and queued signals are delivered.
    EXPECT_TRUE(QTest::qWaitFor([&] { return runner_->Runs() >= runs; }, 20000));
  }
  void WaitIdle() {
    EXPECT_TRUE(QTest::qWaitFor([&] { return !runner_->Running(); }, 20000));
  }

  ScratchDir scratch_;
  Settings settings_;
  FixedClock clock_{SystemTime{2026, 12, 4, 17, 14, 5, 0, 0}};
  Gate gate_;
  std::vector<SyncJob> jobs_;  // written on the worker, read once it is joined
  // Declared last, so it is destroyed first, while the settings, clock, gate and job list that it
  // or its work function points to still exist.
  std::unique_ptr<SyncRunner> runner_;
};

TEST_F(SyncRunnerTest, ChangesCloseTogetherMakeOneSyncAndRequestsDuringOneMakeOneMore) {
  Make();
  // The three calls come back to back, well within the 20 ms delays, so they must end in a single
  // run.
  runner_->LocalChange();
  runner_->LocalChange();
  runner_->LocalChange();
  WaitRuns(1);
  // Asked for again and again while it runs: one more after it, never two
  // at once.
  EXPECT_TRUE(runner_->SyncNow());
  runner_->LocalChange();
  EXPECT_TRUE(runner_->SyncNow());
  // The run is still held at the gate, so the three requests above are waiting and have not
  // started a run of their own.
  EXPECT_EQ(runner_->Runs(), 1);
  gate_.Let();
  WaitRuns(2);
  gate_.Let();
  WaitIdle();
  // The local change asked for during the first run is served by the second.
  QTest::qWait(100);
  // The wait before this is five times the 20 ms delays, long enough for a wrongly queued third
  // run to have started and been counted.
  EXPECT_EQ(runner_->Runs(), 2);
  EXPECT_EQ(gate_.MostInside(), 1);
}

// A result with table_busy set must neither signal a change nor put its error in the state line;
// the runner just tries again.
TEST_F(SyncRunnerTest, HeldTableIsNoNewsAndIsTriedAgain) {
  SyncResult busy;
  busy.table_busy = true;
  busy.error = "the reminder table is in use";
  gate_.Then(busy);
  Make();
  int changes = 0;
  QObject::connect(runner_.get(), &SyncRunner::StateChanged, [&] { ++changes; });
  runner_->Start();
  gate_.Let();
  // The test asks for nothing more, so the second run is the runner's own retry. It is held at the
  // gate, so the checks below see only the effect of the busy result.
  WaitRuns(2);
  EXPECT_EQ(changes, 0);
  EXPECT_TRUE(runner_->StateLine().isEmpty());
  gate_.Let();
  WaitIdle();
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(runner_->StateLine(), "Synced at 14:05");
}

TEST_F(SyncRunnerTest, StateLineAndConflictNotice) {
  SyncResult failed;
  failed.error = "the server cannot be reached: Connection refused";
  SyncResult conflicts = Gate::Synced();
  conflicts.status = SyncStatus::kConflicts;
  conflicts.conflicts = 2;
  gate_.Then(failed);
  gate_.Then(conflicts);
  Make();
  std::vector<int> notices;
  QObject::connect(runner_.get(), &SyncRunner::ConflictsKept,
                   [&](int count) { notices.push_back(count); });
  runner_->SyncNow();
  gate_.Let();
  WaitIdle();
  EXPECT_EQ(runner_->StateLine(),
            "Sync failed at 14:05: the server cannot be reached: Connection refused");
  // Moves the clock between the runs, so the second line must show a new time instead of the old
  // one.
  clock_.Set(SystemTime{2026, 12, 4, 17, 15, 30, 0, 0});
  runner_->SyncNow();
  gate_.Let();
  WaitIdle();
  // A sync that kept conflicts still reads as synced; the count is told through ConflictsKept
  // alone.
  EXPECT_EQ(runner_->StateLine(), "Synced at 15:30");
  // One notice carrying the count 2, not two notices; the failed run before it gave none.
  EXPECT_EQ(notices, std::vector<int>{2});
}

// The account changed while a sync of the old one ran: its line is not
// shown, but the conflict copies it made are told, and the new account
// syncs after it.
TEST_F(SyncRunnerTest, ASyncOfTheAccountBeforeAChangeShowsNoLine) {
  SyncResult old = Gate::Synced();
  old.status = SyncStatus::kConflicts;
  old.conflicts = 1;
  SyncResult now;
  now.error = "401 Unauthorized";
  gate_.Then(old);
  gate_.Then(now);
  Make();
  std::vector<QString> lines;
  int notices = 0;
  QObject::connect(runner_.get(), &SyncRunner::StateChanged,
                   [&] { lines.push_back(runner_->StateLine()); });
  QObject::connect(runner_.get(), &SyncRunner::ConflictsKept, [&] { ++notices; });
  runner_->SyncNow();
  WaitRuns(1);
  // The first run is held at the gate here, so the account changes while a sync of the old one is
  // under way.
  settings_.SyncUrl = "http://127.0.0.1:5233/";
  runner_->AccountChanged();
  gate_.Let(2);
  // Waiting for idle alone could end between the two runs; the second must have started first.
  WaitRuns(2);
  WaitIdle();
  EXPECT_EQ(lines, std::vector<QString>{"Sync failed at 14:05: 401 Unauthorized"});
  EXPECT_EQ(notices, 1);
  ASSERT_EQ(jobs_.size(), 2u);
  // The port is what differs between the two addresses, so it shows that the second job was built
  // from the changed settings.
  EXPECT_EQ(jobs_[1].options.account.url.port(), 5233);
}

TEST_F(SyncRunnerTest, TheAccountComesFromTheSettingsAndFollowsTheirChange) {
  // With no address there is no account: Start and LocalChange must lead to no run, and SyncNow
  // reports false.
  settings_.SyncUrl.clear();
  Make();
  runner_->Start();
  runner_->LocalChange();
  EXPECT_FALSE(runner_->SyncNow());
  EXPECT_FALSE(runner_->HasAccount());

  settings_.SyncUrl = "https://dav.example.org/remote.php/dav";
  settings_.SyncUser = "anna";
  settings_.SyncCalendar = "Work";
  settings_.SyncPasswordFile = "/home/anna/.mindwick-password";
  settings_.SyncAllowHttp = 1;
  runner_->AccountChanged();
  EXPECT_TRUE(runner_->HasAccount());
  // No SyncNow follows the new settings, so the run let through here was started by AccountChanged
  // itself. The single job checked below also shows that the earlier requests did not start one.
  gate_.Let();
  WaitRuns(1);
  WaitIdle();
  ASSERT_EQ(jobs_.size(), 1u);
  const SyncJob& job = jobs_[0];
  EXPECT_EQ(job.options.account.url.toString(), "https://dav.example.org/remote.php/dav");
  EXPECT_EQ(job.options.account.user, "anna");
  EXPECT_TRUE(job.options.account.password.isEmpty());  // read on the worker
  EXPECT_TRUE(job.options.account.allow_http);
  EXPECT_EQ(job.options.calendar_name, "Work");
  EXPECT_EQ(job.password_file, "/home/anna/.mindwick-password");
  EXPECT_EQ(job.table_path, scratch_.File("mindwick.db"));
  EXPECT_TRUE(job.bad_account.isEmpty());

  settings_.SyncUrl.clear();
  runner_->AccountChanged();
  EXPECT_FALSE(runner_->HasAccount());
  EXPECT_FALSE(runner_->SyncNow());
}

TEST_F(SyncRunnerTest, StopEndsASyncWaitingForTheServer) {
  std::atomic<bool> waiting{false};
  runner_ = std::make_unique<SyncRunner>(
      &settings_, scratch_.File("mindwick.db"), &clock_,
      [&](const SyncJob&) {
        // As the DavClient waits for an answer: in a local event loop.
        QEventLoop loop;
        // Tells the test thread that the work has begun, so that Stop is not called before there
        // is a run to end.
        waiting = true;
        // Nothing in this test quits the loop, so the run can end only if Stop ends it from
        // outside.
        loop.exec();
        return SyncResult();
      },
      SyncRunner::Timing{20, 20, 3600 * 1000});
  runner_->SyncNow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return waiting.load(); }, 20000));
  // TearDown calls Stop once more on the same runner, so a second call must do no harm.
  runner_->Stop();
  EXPECT_FALSE(runner_->Running());
  EXPECT_FALSE(runner_->SyncNow());
}

TEST(SyncAccountTest, AddressThatIsNoHttpIsAFailureOfTheRealWork) {
  EnsureTestApp();
  ScratchDir scratch;
  Settings settings;
  TableBusyFlag flag;
  FixedClock clock(SystemTime{2026, 12, 4, 17, 9, 0, 0, 0});
  // One address with another scheme, one that is no URL at all, and one with the right scheme but
  // no host.
  for (const char* url : {"ftp://example.org/", "not an address", "https://"}) {
    SCOPED_TRACE(url);
    settings.SyncUrl = url;
    // This constructor takes the busy flag and no work function, so the runner does its real work.
    // A new runner for each address keeps an earlier state line from passing the check.
    SyncRunner runner(&settings, &flag, scratch.File("mindwick.db"), &clock);
    runner.SyncNow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !runner.Running(); }, 20000));
    EXPECT_TRUE(runner.StateLine().contains("is no http or https address"))
        << runner.StateLine().toStdString();
  }
}

TEST(SyncAccountTest, ThePasswordComesFromItsFileOrTheSecretStore) {
  EnsureTestApp();
  ScratchDir scratch;
  const std::string file = scratch.File("password");
  // The temporary stream closes at the end of the statement, so the file is complete before a case
  // reads it. Only the first line is the password.
  std::ofstream(file) << "s3cret\nignored\n";
  struct Case {
    const char* user;
    const char* file;
    mode_t mode;
    bool ok;
    const char* password_or_why;
  } cases[] = {
      {"", "", 0600, true, ""},  // no user: a server without authentication
      {"anna", "password", 0600, true, "s3cret"},
      {"anna", "password", 0644, false, "may be read by others"},
      {"anna", "missing", 0600, false, "cannot be read"},
      {"anna", "", 0600, false, "no secret store"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.user) + " " + c.file);
    // Set for each case, since the mode at creation depends on the umask and the 0644 case would
    // otherwise spoil the ones after it.
    ASSERT_EQ(chmod(file.c_str(), c.mode), 0);
    SyncJob job;
    job.options.account.url = QUrl("https://dav.example.org/");
    job.options.account.user = c.user;
    // An empty name leaves password_file unset, which sends a job with a user to the secret store.
    if (c.file[0] != '\0') job.password_file = scratch.File(c.file);
    QString password, why;
    EXPECT_EQ(ReadSyncPassword(job, &password, &why), c.ok);
    if (c.ok) {
      EXPECT_EQ(password, c.password_or_why);
    } else {
      // A refused lookup must leave no password behind, not even one read from a file whose mode
      // is too open.
      EXPECT_TRUE(password.isEmpty());
      EXPECT_TRUE(why.contains(c.password_or_why)) << why.toStdString();
    }
  }
}

TEST(BusyFlagTableAccessTest, TakesTheFlagOnlyWhileItHoldsTheTable) {
  ScratchDir scratch;
  const std::string path = scratch.File("mindwick.db");
  TableBusyFlag flag(path);
  BusyFlagTableAccess access(&flag, path, FileSystem::Default(), 10);
  std::string why;
  // No table: the flag is let go again.
  EXPECT_EQ(access.Take(&why), nullptr);
  EXPECT_NE(why.find("cannot be opened"), std::string::npos) << why;
  EXPECT_TRUE(access.OpenFailed());
  EXPECT_FALSE(flag.IsTaken());

  {
    // The inner block ends this TableFile's life before the access object opens the same path.
    TableFile table;
    ASSERT_GE(table.Create(path, RecordColumns()), 0);
  }
  ASSERT_EQ(flag.RequestTable(kRequestTake), kGranted);  // the list is open
  // Cleared so that the exact comparison below sees only what this Take writes.
  why.clear();
  EXPECT_EQ(access.Take(&why), nullptr);
  EXPECT_EQ(why, "is in use");
  // Take failed while another holder had the flag, so it must not have released it; the test gives
  // it back itself.
  flag.RequestTable(kRequestRelease);

  TableFile* table = access.Take(&why);
  ASSERT_NE(table, nullptr);
  EXPECT_TRUE(table->IsOpen());
  EXPECT_TRUE(flag.IsTaken());
  // A successful Take holds both the flag in this process and the file lock, and Release gives the
  // flag back.
  EXPECT_TRUE(flag.HoldsFileLock());
  access.Release();
  EXPECT_FALSE(flag.IsTaken());
}

}  // namespace
}  // namespace mindwick
