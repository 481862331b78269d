// Crash points: a child process runs one operation on a real table file and
// dies (_exit) just before its n-th file-system call, for every n until the
// operation completes. After each death the parent runs the start-up path,
// RecoverCompaction and then Open, and the table must be the complete old
// one or the complete new one.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "table/compaction_paths.h"
#include "table/table_file.h"
#include "tests/compress_tables.h"
#include "tests/support/exiting_file_system.h"
#include "tests/support/table_image.h"
#include "tests/support/temp_dir.h"

namespace mindwick {
namespace {

using testing::Bytes;
using testing::CompactedImage;
using testing::ExitingFileSystem;
using testing::kCrashExit;
using testing::ReadFileBytes;
using testing::TempDir;
using testing::TestImage;
using testing::TestRow;
using testing::WriteFileBytes;

// The live rows of a table as Read hands them out, in record order.
std::vector<Bytes> LiveRows(TableFile& t) {
  std::vector<Bytes> rows;
  Bytes row(static_cast<size_t>(t.RowSize()));
  for (int32_t r = 0; r < t.RecordCount(); ++r) {
    if (t.Read(r, row.data()) == 1) rows.push_back(row);
  }
  return rows;
}

std::vector<Bytes> Rows(const std::vector<int>& seeds) {
  std::vector<Bytes> rows;
  for (int s : seeds) rows.push_back(TestRow(s));
  return rows;
}

struct Scenario {
  const char* name;
  std::vector<uint8_t> flags;  // the table before
  bool leftovers;              // an old backup and temporary file lie beside it
  std::function<void(TableFile&)> operation;
  std::vector<Bytes> old_rows, new_rows;
  // For compaction the whole file must be one of two images.
  std::vector<Bytes> images;
  // A statement over many records: each record must be its old or its new
  // version, not the whole table at once.
  bool per_record = false;
};

// Each row is the old or the new version of its record.
bool EachOldOrNew(const std::vector<Bytes>& rows, const std::vector<Bytes>& old_rows,
                  const std::vector<Bytes>& new_rows) {
  if (rows.size() != old_rows.size() || rows.size() != new_rows.size()) return false;
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i] != old_rows[i] && rows[i] != new_rows[i]) return false;
  }
  return true;
}

// Runs the scenario with a death before every call in turn; returns the
// number of crash points tried.
int RunCrashPoints(const Scenario& s) {
  int points = 0;
  for (int limit = 1; limit < 10000; ++limit) {
    TempDir dir;
    const std::string path = dir.File("mindwick.db");
    WriteFileBytes(path, TestImage(s.flags));
    if (s.leftovers) {
      WriteFileBytes(CompactionPathsFor(path).backup, TestImage({0, 0, 0, 0, 0, 0, 0, 0}));
      WriteFileBytes(CompactionPathsFor(path).temp, TestImage({0, 0, 0, 0, 0, 0}));
    }

    const pid_t child = fork();
    if (child == 0) {
      ExitingFileSystem fs(FileSystem::Default());
      TableFile t(path, &fs);
      if (t.LastError() != 0) _exit(1);
      fs.Arm(limit);
      s.operation(t);
      _exit(0);
    }
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status)) << "crash point " << limit;
    const int code = WEXITSTATUS(status);
    EXPECT_TRUE(code == 0 || code == kCrashExit) << "child exit " << code;
    const bool completed = code == 0;
    ++points;

    SCOPED_TRACE(::testing::Message() << s.name << ", death before call " << limit);
    EXPECT_GE(RecoverCompaction(path), 0);
    TableFile t(path);
    EXPECT_EQ(t.LastError(), 0);
    const std::vector<Bytes> rows = LiveRows(t);
    if (completed) {
      EXPECT_EQ(rows, s.new_rows);
    } else if (s.per_record) {
      EXPECT_TRUE(EachOldOrNew(rows, s.old_rows, s.new_rows));
    } else {
      EXPECT_TRUE(rows == s.old_rows || rows == s.new_rows);
    }
    if (!s.images.empty()) {
      const Bytes image = ReadFileBytes(path);
      EXPECT_TRUE(image == s.images[0] || image == s.images[1]);
      if (completed) {
        EXPECT_EQ(image, s.images[1]);
      }
    }
    if (completed || ::testing::Test::HasFailure()) break;
  }
  return points;
}

TEST(CrashPointTest, EveryDeathLeavesTheOldOrTheNewTable) {
  const std::vector<uint8_t> flags = {0, 1, 0, 0, 1, 0};
  const Bytes fresh = TestRow(40);
  Bytes two = TestRow(40);
  const Bytes second = TestRow(41);
  two.insert(two.end(), second.begin(), second.end());
  // What "Id = 7" makes of the live rows: the Id column is the first four
  // bytes, little-endian.
  std::vector<Bytes> id7 = Rows({0, 2, 3, 5});
  for (Bytes& row : id7) {
    row[0] = 7;
    row[1] = row[2] = row[3] = 0;
  }
  const Scenario scenarios[] = {
      {"Compress",
       flags,
       false,
       [](TableFile& t) { return t.Compress(); },
       Rows({0, 2, 3, 5}),
       Rows({0, 2, 3, 5}),
       {TestImage(flags), CompactedImage(flags)}},
      {"Compress beside an old backup and temporary file",
       flags,
       true,
       [](TableFile& t) { return t.Compress(); },
       Rows({0, 2, 3, 5}),
       Rows({0, 2, 3, 5}),
       {TestImage(flags), CompactedImage(flags)}},
      {"Compress without a read cache",
       flags,
       false,
       [](TableFile& t) { return t.SetReadCache(0) < 0 ? -1 : t.Compress(); },
       Rows({0, 2, 3, 5}),
       Rows({0, 2, 3, 5}),
       {TestImage(flags), CompactedImage(flags)}},
      {"Append",
       flags,
       false,
       [&](TableFile& t) { return t.Append(fresh.data()); },
       Rows({0, 2, 3, 5}),
       Rows({0, 2, 3, 5, 40}),
       {}},
      {"AppendMany",
       flags,
       false,
       [&](TableFile& t) { return t.AppendMany(two.data(), 2); },
       Rows({0, 2, 3, 5}),
       Rows({0, 2, 3, 5, 40, 41}),
       {}},
      {"Write",
       flags,
       false,
       [&](TableFile& t) { return t.Write(2, fresh.data()); },
       Rows({0, 2, 3, 5}),
       Rows({0, 40, 3, 5}),
       {}},
      {"Delete",
       flags,
       false,
       [](TableFile& t) { return t.Delete(3); },
       Rows({0, 2, 3, 5}),
       Rows({0, 2, 5}),
       {}},
      {"QueryUpdate (runs of adjacent records)",
       flags,
       false,
       [](TableFile& t) { return t.QueryUpdate("Id = 7"); },
       Rows({0, 2, 3, 5}),
       id7,
       {},
       true},
      {"QueryUpdate without a read cache",
       flags,
       false,
       [](TableFile& t) { return t.SetReadCache(0) < 0 ? -1 : t.QueryUpdate("Id = 7"); },
       Rows({0, 2, 3, 5}),
       id7,
       {},
       true},
  };
  int total = 0;
  for (const Scenario& s : scenarios) {
    const int points = RunCrashPoints(s);
    std::printf("crash points tried for %s: %d\n", s.name, points);
    total += points;
  }
  std::printf("crash points tried in all: %d\n", total);
  RecordProperty("crash_points", total);
  EXPECT_GT(total, 40);
}

}  // namespace
}  // namespace mindwick
