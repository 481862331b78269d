// The sync takes the table only while it reads or writes it: a table taken
// by somebody else makes it stop and try again, and a table changed while
// the sync waited for the server makes it stop before it writes anything,
// after which the next sync ends with both sides equal and nothing lost or
// doubled. Against a Radicale started on 127.0.0.1.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <chrono>
#include <cstdio>
#include <functional>
#include <set>
#include <thread>

#include "reminders/reminder_entry.h"
#include "reminders/reminder_record.h"
#include "sync/calendar_sync.h"
#include "sync/sync_state.h"
#include "tests/support/temp_dir.h"

namespace mindwick {
namespace {

int FreePort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof addr;
  ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  ::close(fd);
  return ntohs(addr.sin_port);
}

bool Listens(int port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = htons(static_cast<uint16_t>(port));
  const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
  ::close(fd);
  return ok;
}

class Radicale {
 public:
  explicit Radicale(const std::string& root) : port_(FreePort()) {
    const std::string hosts = "127.0.0.1:" + std::to_string(port_);
    const std::string storage = root + "/collections";
    const std::string users = root + "/users";
    if (FILE* f = std::fopen(users.c_str(), "w")) {
      std::fputs("ann:secret\n", f);
      std::fclose(f);
    }
    pid_ = ::fork();
    if (pid_ == 0) {
      ::execlp("radicale", "radicale", "-C", "/dev/null", "--server-hosts", hosts.c_str(),
               "--auth-type", "htpasswd", "--auth-htpasswd-filename", users.c_str(),
               "--auth-htpasswd-encryption", "plain", "--auth-delay", "0",
               "--storage-filesystem-folder", storage.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    for (int i = 0; i < 200 && !Listens(port_); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  }
  ~Radicale() {
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
  }
  QUrl Url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port_)); }
  bool Up() const { return Listens(port_); }

 private:
  int port_;
  pid_t pid_ = -1;
};

// The program's way: a table opened anew at every take; the test may act
// just before a take, as the user or the scheduler would.
class OpenEachTime : public SyncTableAccess {
 public:
  explicit OpenEachTime(std::string path) : path_(std::move(path)) {}
  TableFile* Take(std::string* why) override {
    ++takes_;
    if (refuse_) {
      *why = "is in use by the reminder list";
      return nullptr;
    }
    if (before_take_) before_take_(takes_);
    table_ = std::make_unique<TableFile>(path_);
    return table_.get();
  }
  void Release() override { table_.reset(); }

  std::function<void(int)> before_take_;
  bool refuse_ = false;
  int takes_ = 0;

 private:
  std::string path_;
  std::unique_ptr<TableFile> table_;
};

class SyncTableAccessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (QCoreApplication::instance() == nullptr) {
      static int argc = 1;
      static char name[] = "sync_table_access_test";
      static char* argv[] = {name, nullptr};
      app_ = std::make_unique<QCoreApplication>(argc, argv);
    }
    server_ = std::make_unique<Radicale>(dir_.path());
    ASSERT_TRUE(server_->Up()) << "radicale did not start";
    options_.account.url = server_->Url();
    options_.account.user = QStringLiteral("ann");
    options_.account.password = QStringLiteral("secret");
  }

  std::string NewTable(const std::string& name, const std::vector<std::string>& messages) {
    const std::string path = dir_.File(name);
    TableFile table;
    EXPECT_EQ(table.Create(path, RecordColumns()), 0);
    for (const std::string& m : messages) Add(path, m);
    return path;
  }
  static void Add(const std::string& path, const std::string& message) {
    TableFile table(path);
    ReminderEntry entry;
    entry.message = message;
    entry.kind = EveryDay;
    entry.time = "09:00";
    const BuiltReminder built = BuildReminderRow(entry);
    ASSERT_TRUE(built.Valid());
    SystemClock clock;
    ASSERT_GE(AppendRecord(&table, NewRecord(built.row, clock.Now())), 0);
  }
  static std::set<std::string> Messages(const std::string& path) {
    std::set<std::string> out;
    TableFile table(path);
    EXPECT_GE(table.Query("", QueryNew), 0);
    int32_t record = -1;
    for (const uint8_t* data = table.First(&record); data != nullptr; data = table.Next(&record)) {
      out.insert(DecodeRecord(data, table.RowSize()).row.Message());
    }
    return out;
  }
  SyncResult SyncHeld(const std::string& path) {
    TableFile table(path);
    SystemClock clock;
    return SyncTable(&table, SyncStatePath(path), options_, &clock);
  }

  testing::TempDir dir_;
  std::unique_ptr<QCoreApplication> app_;
  std::unique_ptr<Radicale> server_;
  SyncOptions options_;
};

TEST_F(SyncTableAccessTest, ATableChangedDuringTheSyncStopsItAndTheNextOneEndsEqual) {
  const std::string other = NewTable("other.db", {"From the other machine"});
  ASSERT_EQ(SyncHeld(other).status, SyncStatus::kSynced);

  const std::string here = NewTable("here.db", {"Made here"});
  OpenEachTime access(here);
  // The server's event is taken in a second stretch; just before it the
  // user adds a reminder.
  access.before_take_ = [&](int take) {
    if (take == 2) Add(here, "Added during the sync");
  };
  SystemClock clock;
  SyncResult first = SyncTable(&access, SyncStatePath(here), options_, &clock);
  EXPECT_EQ(first.status, SyncStatus::kFailed);
  EXPECT_TRUE(first.table_busy);
  EXPECT_EQ(first.error, "the reminders changed during the sync");
  EXPECT_EQ(Messages(here), (std::set<std::string>{"Made here", "Added during the sync"}));

  access.before_take_ = nullptr;
  SyncResult second = SyncTable(&access, SyncStatePath(here), options_, &clock);
  EXPECT_EQ(second.status, SyncStatus::kSynced) << second.error;
  const std::set<std::string> all{"Made here", "Added during the sync", "From the other machine"};
  EXPECT_EQ(Messages(here), all);
  ASSERT_EQ(SyncHeld(other).status, SyncStatus::kSynced);
  EXPECT_EQ(Messages(other), all);  // nothing doubled on the server
}

// A first sync takes every event with the listing itself, fetching none
// by batches, and appends them in chunks; when that answer is too large to
// take it asks again without the events and fetches them by batches. Both
// end with every event, once.
TEST_F(SyncTableAccessTest, AFirstSyncTakesTheEventsWithItsListingOrByBatchesWhenTooLarge) {
  std::vector<std::string> messages;
  for (int i = 0; i < 300; ++i) messages.push_back("Event " + std::to_string(i));
  const std::string other = NewTable("other.db", messages);
  ASSERT_EQ(SyncHeld(other).status, SyncStatus::kSynced);
  const std::set<std::string> all(messages.begin(), messages.end());

  const std::string plain = NewTable("plain.db", {});
  const SyncResult whole = SyncHeld(plain);
  ASSERT_EQ(whole.status, SyncStatus::kSynced) << whole.error;
  EXPECT_EQ(Messages(plain), all);

  // The listing with 300 events' data is about 190 KiB, a batch of 50
  // about 32 KiB.
  options_.account.max_bytes = 96 * 1024;
  const std::string tight = NewTable("tight.db", {});
  const SyncResult batched = SyncHeld(tight);
  ASSERT_EQ(batched.status, SyncStatus::kSynced) << batched.error;
  EXPECT_EQ(Messages(tight), all);
  // The listing asked again, and six batches.
  EXPECT_EQ(batched.requests, whole.requests + 1 + 6);
  for (const std::string& path : {plain, tight}) {
    TableFile table(path);
    EXPECT_EQ(table.RecordCount(), 300) << path << ": nothing doubled";
  }
}

TEST_F(SyncTableAccessTest, ATableInUseStopsTheSyncBeforeAnythingIsSent) {
  const std::string here = NewTable("here.db", {"Made here"});
  OpenEachTime access(here);
  access.refuse_ = true;
  SystemClock clock;
  SyncResult result = SyncTable(&access, SyncStatePath(here), options_, &clock);
  EXPECT_EQ(result.status, SyncStatus::kFailed);
  EXPECT_TRUE(result.table_busy);
  EXPECT_EQ(result.error, "the reminder table is in use by the reminder list");

  const std::string other = NewTable("other.db", {});
  ASSERT_EQ(SyncHeld(other).status, SyncStatus::kSynced);
  EXPECT_TRUE(Messages(other).empty());
}

}  // namespace
}  // namespace mindwick
