// The start's pieces that need no display: the command line, the data
// directory, the table put in place before the first use, the autostart
// entry and the signal pipe.
#include "app/reminder_app.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "app/autostart.h"
#include "app/signal_pipe.h"
#include "reminders/reminder_edit.h"
#include "reminders/reminder_row.h"
#include "table/compaction_paths.h"
#include "table/table_file.h"
#include "tests/qt_test_app.h"

namespace mindwick {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable for one scope (nullptr unsets it).
class ScopedEnv {
 public:
  // The old value is copied into a string before the change, because setenv or unsetenv may
  // invalidate the pointer that getenv returned. A variable that was not set leaves old_ empty,
  // which tells the destructor to unset it again. Only the name's pointer is kept, so the name
  // must outlive the object; the tests pass literals.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value != nullptr) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// A file that cannot be opened gives an empty string, so comparing it with expected text fails
// instead of throwing.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(CommandLineTest, Options) {
  struct Case {
    std::vector<const char*> args;
    CommandLine::Action action;
    bool data_dir;
    bool autostart_on;
  } cases[] = {
      {{}, CommandLine::kRun, false, false},
      {{"--data-dir"}, CommandLine::kRun, true, false},
      {{"-platform", "offscreen"}, CommandLine::kRun, false, false},  // Qt's own
      {{"--help"}, CommandLine::kHelp, false, false},
      {{"-h"}, CommandLine::kHelp, false, false},
      {{"--data-dir", "--version"}, CommandLine::kVersion, true, false},
      {{"--autostart", "on"}, CommandLine::kAutostart, false, true},
      {{"--autostart", "off"}, CommandLine::kAutostart, false, false},
      {{"--autostart"}, CommandLine::kError, false, false},
      {{"--autostart", "yes"}, CommandLine::kError, false, false},
      {{"--data-dri"}, CommandLine::kError, false, false},
      {{"--edit", "--data-dir"}, CommandLine::kRun, true, false},
      {{"--quit"}, CommandLine::kRun, false, false},
      {{"--sync"}, CommandLine::kRun, false, false},
  };
  for (const Case& c : cases) {
    // The program name takes slot 0, as in a real argv, so the case's own arguments start at 1.
    std::vector<char*> argv{const_cast<char*>("mindwick")};
    for (const char* arg : c.args) argv.push_back(const_cast<char*>(arg));
    const CommandLine line = ParseCommandLine(static_cast<int>(argv.size()), argv.data());
    // Holds just the first argument, not the whole line. The edit, quit and sync checks below
    // derive their expected value from it, so a case that uses one of those options must put it
    // first.
    const std::string joined = c.args.empty() ? "(none)" : c.args[0];
    EXPECT_EQ(line.action, c.action) << joined;
    EXPECT_EQ(line.options.use_data_dir, c.data_dir) << joined;
    EXPECT_EQ(line.autostart_on, c.autostart_on) << joined;
    EXPECT_EQ(line.options.edit, std::string(joined) == "--edit") << joined;
    EXPECT_EQ(line.options.quit, std::string(joined) == "--quit") << joined;
    EXPECT_EQ(line.options.sync, std::string(joined) == "--sync") << joined;
    if (c.action == CommandLine::kError) {
      EXPECT_FALSE(line.error.empty()) << joined;
    }
  }
  EXPECT_NE(std::string(UsageText()).find("--data-dir"), std::string::npos);
  EXPECT_NE(std::string(UsageText()).find("--edit"), std::string::npos);
}

// HOME is set in the first block too, which shows that XDG_DATA_HOME wins. A relative
// XDG_DATA_HOME is passed over for HOME, and with neither variable set the result is empty.
TEST(UserDataDirTest, FollowsXdgDataHomeThenHome) {
  {
    ScopedEnv xdg("XDG_DATA_HOME", "/data/me");
    ScopedEnv home("HOME", "/home/me");
    EXPECT_EQ(UserDataDir(), "/data/me/mindwick");
  }
  {
    ScopedEnv xdg("XDG_DATA_HOME", "relative/ignored");
    ScopedEnv home("HOME", "/home/me");
    EXPECT_EQ(UserDataDir(), "/home/me/.local/share/mindwick");
  }
  {
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    ScopedEnv home("HOME", nullptr);
    EXPECT_EQ(UserDataDir(), "");
  }
}

// Each test gets its own temporary directory, removed with the fixture, so no table carries over
// from one test to the next.
class PrepareTableTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  std::string Path(const char* name) { return dir_.filePath(name).toStdString(); }
  QTemporaryDir dir_;
};

TEST_F(PrepareTableTest, CreatesAnEmptyReminderTableWhenNoneExists) {
  const std::string table_path = Path("mindwick.db");
  ASSERT_TRUE(PrepareTable(table_path));
  TableFile table(table_path);
  ASSERT_TRUE(table.IsOpen()) << table.LastError();
  EXPECT_EQ(table.RecordCount(), 0);
  // A new table starts in the record form, not in the older reminder row form.
  EXPECT_EQ(table.RowSize(), kRecordRowSize);
  EXPECT_EQ(table.ColumnCount(), static_cast<int>(RecordColumns().size()));
}

TEST_F(PrepareTableTest, KeepsAnExistingTable) {
  const std::string table_path = Path("mindwick.db");
  ASSERT_TRUE(PrepareTable(table_path));
  {
    // The scope closes this handle before PrepareTable runs again on the same path.
    TableFile table(table_path);
    ReminderRow row;
    row.frequency = EveryDay;
    row.SetMessage("kept");
    ASSERT_GE(AddReminder(&table, row, SystemClock().Now()), 0);
  }
  ASSERT_TRUE(PrepareTable(table_path));
  TableFile table(table_path);
  // A table created afresh over the old one would count 0 here.
  EXPECT_EQ(table.RecordCount(), 1);
}

TEST_F(PrepareTableTest, RestoresTheBackupOfAnInterruptedCompaction) {
  const std::string table_path = Path("mindwick.db");
  const std::string backup = CompactionPathsFor(table_path).backup;
  ASSERT_TRUE(PrepareTable(table_path));
  {
    TableFile table(table_path);
    ReminderRow row;
    row.frequency = EveryDay;
    row.SetMessage("from the backup");
    ASSERT_GE(AddReminder(&table, row, SystemClock().Now()), 0);
  }
  // Leaves the state to recover from: a backup holding one reminder and nothing at the table's own
  // path. PrepareTable has to look for the backup before it creates a table, or the count below
  // would be 0.
  fs::rename(table_path, backup);
  ASSERT_TRUE(PrepareTable(table_path));
  TableFile table(table_path);
  ASSERT_TRUE(table.IsOpen());
  EXPECT_EQ(table.RecordCount(), 1);  // the backup, not a new empty table
}

TEST_F(PrepareTableTest, ReportsATableThatCannotBeCreated) {
  // The parent directory does not exist, and PrepareTable is expected to return false, not to make
  // it.
  EXPECT_FALSE(PrepareTable(Path("no-such-dir/mindwick.db")));
}

TEST(AutostartTest, EntryStartsTheProgramInItsDataDirectory) {
  const std::string text = AutostartEntryText("/usr/bin/mindwick");
  EXPECT_NE(text.find("[Desktop Entry]\n"), std::string::npos);
  // The newlines around the searched text pin it to a whole line, so a longer key or extra
  // arguments would not match.
  EXPECT_NE(text.find("\nExec=\"/usr/bin/mindwick\" --data-dir\n"), std::string::npos);
  EXPECT_NE(text.find("\nType=Application\n"), std::string::npos);
  // Reserved characters are escaped as the desktop entry format wants.
  const std::string odd = AutostartEntryText("/opt/a \"b\" $c\\d 100%");
  // Two rounds of escaping add up. Quoting puts a backslash before each quote, dollar sign and
  // backslash, then the entry's string rule doubles every backslash. So a dollar sign ends up
  // behind two backslashes, and one backslash becomes four. The percent sign is doubled because a
  // single one starts a field code.
  EXPECT_NE(odd.find("Exec=\"/opt/a \\\\\"b\\\\\" \\\\$c\\\\\\\\d 100%%\" --data-dir"),
            std::string::npos)
      << odd;
}

TEST(AutostartTest, OnWritesTheEntryAndOffRemovesIt) {
  QTemporaryDir dir;
  // Points the autostart path into the temporary directory, so the user's real entry is not
  // touched. It is declared after dir, so the variable is restored before the directory goes.
  ScopedEnv xdg("XDG_CONFIG_HOME", dir.path().toUtf8().constData());
  const std::string path = AutostartEntryPath();
  EXPECT_EQ(path, dir.filePath("autostart/mindwick.desktop").toStdString());
  std::string error;
  ASSERT_TRUE(SetAutostart(true, "/usr/bin/mindwick", &error)) << error;
  EXPECT_EQ(ReadFile(path), AutostartEntryText("/usr/bin/mindwick"));
  // No temporary file may stay beside the entry after a successful write.
  EXPECT_FALSE(fs::exists(path + ".tmp"));
  ASSERT_TRUE(SetAutostart(false, "", &error)) << error;
  EXPECT_FALSE(fs::exists(path));
  EXPECT_TRUE(SetAutostart(false, "", &error)) << "off twice is fine";
  // A newline in the path would end the Exec line early, so the call must refuse it and leave no
  // entry behind.
  EXPECT_FALSE(SetAutostart(true, "/bad\npath", &error));
  EXPECT_FALSE(fs::exists(path));
}

TEST(SignalPipeTest, TermIntAndHupArriveOnTheEventLoop) {
  EnsureTestApp();
  std::vector<int> received;
  {
    // The callback refers to received, which is declared outside this scope and so outlives the
    // pipe.
    SignalPipe pipe([&received](int signal_number) { received.push_back(signal_number); });
    // Must stop the test here on failure: without the handlers in place, the SIGTERM raised next
    // would end the whole test process.
    ASSERT_TRUE(pipe.Ok());
    raise(SIGTERM);
    raise(SIGINT);
    raise(SIGHUP);                  // the terminal closed
    EXPECT_TRUE(received.empty());  // nothing runs inside the handler
    // Up to 50 rounds of at most 20 ms give the signals about a second to arrive, and the loop
    // ends as soon as all three have.
    for (int i = 0; i < 50 && received.size() < 3; ++i) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
  }
  // The order counts too: signals are delivered in the order they were raised.
  EXPECT_EQ(received, (std::vector<int>{SIGTERM, SIGINT, SIGHUP}));
}

}  // namespace
}  // namespace mindwick
