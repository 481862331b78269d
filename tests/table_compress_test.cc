// Compaction: the compacted file byte for byte, the handle afterwards, the
// temporary and backup names, and every failure with the files it leaves.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "table/alloc.h"
#include "table/compaction_paths.h"
#include "table/error_text.h"
#include "table/table_file.h"
#include "tests/compress_tables.h"
#include "tests/support/fault_file_system.h"
#include "tests/support/temp_dir.h"

namespace mindwick {
namespace {

using testing::Bytes;
using testing::CompactedImage;
using testing::FaultFileSystem;
using testing::FsOp;
using testing::LiveIndexes;
using testing::ReadFileBytes;
using testing::TempDir;
using testing::TestImage;
using testing::TestRow;
using testing::WriteFileBytes;

// Asks the default file system, not a test's FaultFileSystem, so a check never uses up or trips an
// armed failure.
bool Exists(const std::string& path) { return FileSystem::Default()->Exists(path); }

// Returns an empty vector unless Read gives 1, so a deleted or unreadable record fails the
// comparison with its expected row instead of passing on whatever the buffer held.
Bytes ReadRow(TableFile& t, int32_t record) {
  Bytes row(static_cast<size_t>(t.RowSize()));
  if (t.Read(record, row.data()) != 1) return {};
  return row;
}

// The flags hold one byte per record, in file order: 1 marks a deleted record, while 0 and 2 both
// count as live. An empty list makes a table with no records.
struct EdgeCase {
  const char* name;
  std::vector<uint8_t> flags;
  bool leftovers;  // a backup and a temporary file from an earlier run
};

TEST(CompressTest, WritesTheLiveRecordsInOrderAndReopens) {
  const EdgeCase cases[] = {
      {"no deleted records: the same bytes", {0, 0, 0}, false},
      {"every record deleted: header and descriptors", {1, 1, 1}, false},
      {"records 1 and 3 of 5 deleted", {0, 1, 0, 1, 0}, false},
      {"empty table", {}, false},
      {"a flag of 2 is live and becomes 0", {2, 1, 2}, false},
      {"old backup deleted, old temporary file overwritten", {0, 1, 0}, true},
  };
  for (const EdgeCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::string path = dir.File("mindwick.db");
    WriteFileBytes(path, TestImage(c.flags));
    const CompactionPaths work = CompactionPathsFor(path);
    // The leftovers differ from the table on purpose: seven records against three, and a run of
    // 0x55 bytes. Any of it that got into the compacted file would show in the byte comparison
    // below.
    if (c.leftovers) {
      WriteFileBytes(work.backup, TestImage({0, 0, 0, 0, 0, 0, 0}));
      WriteFileBytes(work.temp, Bytes(5000, 0x55));
    }
    TableFile t(path);
    ASSERT_EQ(t.LastError(), 0);
    ReadRow(t, 0);  // loads the cache window

    ASSERT_EQ(t.Compress(), 0) << ErrorText(t.LastError());

    EXPECT_EQ(ReadFileBytes(path), CompactedImage(c.flags));
    EXPECT_FALSE(Exists(work.temp));
    EXPECT_FALSE(Exists(work.backup));
    // Maps new record numbers to old ones. With flags 0,1,0,1,0 the live indexes are 0, 2 and 4,
    // so the compacted record 1 must hold the row that was record 2.
    const std::vector<int> live = LiveIndexes(c.flags);
    EXPECT_TRUE(t.IsOpen());
    EXPECT_EQ(t.RecordCount(), static_cast<int32_t>(live.size()));
    EXPECT_EQ(t.DeletedCount(), 0);
    EXPECT_FALSE(t.HasResultSet());
    EXPECT_EQ(t.CurrentRecord(), -1);
    // A window loaded by the ReadRow before the compaction holds rows under their old numbers. It
    // has to be gone, or reads by the new numbers could return the wrong rows.
    EXPECT_EQ(t.CacheFirst(), -1);
    EXPECT_EQ(t.CacheLast(), -1);
    for (size_t i = 0; i < live.size(); ++i) {
      EXPECT_EQ(ReadRow(t, static_cast<int32_t>(i)), TestRow(live[i])) << "record " << i;
    }
  }
}

TEST(CompressTest, KeepsReservedHeaderBytesAndDescriptors) {
  TempDir dir;
  const std::string path = dir.File("t.db");
  const Bytes before = TestImage({1, 0});
  WriteFileBytes(path, before);
  TableFile t(path);
  ASSERT_EQ(t.Compress(), 0);
  const Bytes after = ReadFileBytes(path);
  // Guards the two comparisons below, which would run past the end of a shorter file. The 140
  // bytes are the 52-byte header and two descriptors of 44 bytes each.
  ASSERT_GE(after.size(), 52u + 2 * 44u);
  // Bytes 36 to 43 are left out of both comparisons, since compaction may change them; the rest of
  // the first 140 bytes must stay as they were.
  EXPECT_TRUE(std::equal(before.begin(), before.begin() + 36, after.begin()));
  EXPECT_TRUE(std::equal(before.begin() + 44, before.begin() + 52 + 2 * 44, after.begin() + 44));
}

TEST(CompressTest, WalkAfterCompressHandsOutOldLiveRecordsUnderNewNumbers) {
  TempDir dir;
  const std::string path = dir.File("t.db");
  WriteFileBytes(path, TestImage({0, 0, 0, 0, 0}));
  TableFile t(path);
  ASSERT_EQ(t.Delete(1), 0);
  ASSERT_EQ(t.Delete(3), 0);
  // Builds a result set by the old numbers, so that the compaction has one to drop. The walk below
  // then starts with First and no new Query.
  ASSERT_EQ(t.Query(nullptr, QueryNew), 3);
  ASSERT_EQ(t.Compress(), 0);
  EXPECT_FALSE(t.HasResultSet());
  EXPECT_TRUE(t.LastQueryText().empty());

  std::vector<std::pair<int32_t, Bytes>> walked;
  int32_t record = -1;
  for (const uint8_t* row = t.First(&record); row; row = t.Next(&record)) {
    walked.emplace_back(record, Bytes(row, row + t.RowSize()));
  }
  // Old records 0, 2 and 4 close up to 0, 1 and 2. A walk that still followed the old result set
  // would ask for record 2, now a different row, and for record 4, which no longer exists.
  const std::vector<std::pair<int32_t, Bytes>> expected = {
      {0, TestRow(0)}, {1, TestRow(2)}, {2, TestRow(4)}};
  EXPECT_EQ(walked, expected);
}

// The working names put a dot before the whole file name and a suffix after it, in the table's own
// directory, where a rename stays within one file system. The old names replace just the last
// extension: "archive.2024.db" gives "archive.2024.new", and the dot in "/data.d/mindwick" is not
// taken for one.
TEST(CompressTest, WorkingNamesAreHiddenBesideTheTableAndTheOldNamesAreKnown) {
  struct Case {
    const char* table;
    CompactionPaths want;
  };
  const Case cases[] = {
      {"/data/mindwick.db",
       {"/data/.mindwick.db.compact-new", "/data/.mindwick.db.compact-old", "/data/mindwick.new",
        "/data/mindwick.bak"}},
      {"mindwick.db",
       {".mindwick.db.compact-new", ".mindwick.db.compact-old", "mindwick.new", "mindwick.bak"}},
      {"/data.d/mindwick",
       {"/data.d/.mindwick.compact-new", "/data.d/.mindwick.compact-old", "/data.d/mindwick.new",
        "/data.d/mindwick.bak"}},
      {"/data/archive.2024.db",
       {"/data/.archive.2024.db.compact-new", "/data/.archive.2024.db.compact-old",
        "/data/archive.2024.new", "/data/archive.2024.bak"}},
  };
  for (const Case& c : cases) {
    const CompactionPaths p = CompactionPathsFor(c.table);
    EXPECT_EQ(p.temp, c.want.temp) << c.table;
    EXPECT_EQ(p.backup, c.want.backup) << c.table;
    EXPECT_EQ(p.old_temp, c.want.old_temp) << c.table;
    EXPECT_EQ(p.old_backup, c.want.old_backup) << c.table;
  }
}

// What a failed compaction leaves on disk.
enum class TableState { kOld, kCompacted, kMissing };
// The header-only state belongs to the two out-of-memory cases, where the header is already
// written but no record is. Failed writes, syncs and reads leave no temporary file.
enum class TempState { kNone, kHeaderOnly, kCompacted };

// Each case arms one failure and lists the error code, the files left on disk and whether the
// handle still serves the old table. The arming functions capture nothing, so they convert to
// plain function pointers.
struct FailureCase {
  const char* name;
  void (*arm)(FaultFileSystem&);
  int code;
  TableState table;
  TempState temp;
  bool backup_is_old;  // else no backup
  bool handle_open;
};

// The second argument of FailAt counts calls of that kind from 0, so a case depends on the order
// of steps inside Compress. Remove 0 is the old temporary file, 1 the old backup and 2 the backup
// made by this run; rename 0 moves the table away and 1 moves the new file in. Adding or
// reordering such a call shifts these numbers. The handle stays open in the failures before the
// old backup is removed and is closed in those from there on.
TEST(CompressTest, EveryFailureReportsItsCodeAndLeavesTheDocumentedFiles) {
  // Two of the five records are deleted so that the old and the compacted image differ and the
  // checks can tell them apart.
  const std::vector<uint8_t> flags = {0, 1, 0, 1, 0};
  const FailureCase cases[] = {
      {"temporary file cannot be created", [](FaultFileSystem& fs) { fs.FailAt(FsOp::kCreate, 0); },
       2705, TableState::kOld, TempState::kNone, false, true},
      {"no memory for the row buffer", [](FaultFileSystem&) { alloc_fault::FailAfter(0); }, 2701,
       TableState::kOld, TempState::kHeaderOnly, false, true},
      {"no memory for the output block", [](FaultFileSystem&) { alloc_fault::FailAfter(1); }, 2701,
       TableState::kOld, TempState::kHeaderOnly, false, true},
      {"disk full on the first write", [](FaultFileSystem& fs) { fs.FailAt(FsOp::kWrite, 0); },
       2706, TableState::kOld, TempState::kNone, false, true},
      {"disk full on the records", [](FaultFileSystem& fs) { fs.FailAt(FsOp::kWrite, 1); }, 2706,
       TableState::kOld, TempState::kNone, false, true},
      {"temporary file cannot be synced", [](FaultFileSystem& fs) { fs.FailAt(FsOp::kSync, 0); },
       2706, TableState::kOld, TempState::kNone, false, true},
      {"table cannot be read", [](FaultFileSystem& fs) { fs.FailAt(FsOp::kRead, 0); }, 1203,
       TableState::kOld, TempState::kNone, false, true},
      {"old temporary file cannot be deleted",
       [](FaultFileSystem& fs) { fs.FailAt(FsOp::kRemove, 0); }, 2705, TableState::kOld,
       TempState::kNone, false, true},
      {"old backup cannot be deleted", [](FaultFileSystem& fs) { fs.FailAt(FsOp::kRemove, 1); },
       2704, TableState::kOld, TempState::kCompacted, false, false},
      {"table cannot be renamed to the backup",
       [](FaultFileSystem& fs) { fs.FailAt(FsOp::kRename, 0); }, 2702, TableState::kOld,
       TempState::kCompacted, false, false},
      {"temporary file cannot be renamed to the table",
       [](FaultFileSystem& fs) { fs.FailAt(FsOp::kRename, 1); }, 2703, TableState::kMissing,
       TempState::kCompacted, true, false},
      {"backup cannot be deleted after the renames",
       [](FaultFileSystem& fs) { fs.FailAt(FsOp::kRemove, 2); }, 2704, TableState::kCompacted,
       TempState::kNone, true, false},
      {"compacted table cannot be reopened", [](FaultFileSystem& fs) { fs.FailAt(FsOp::kOpen, 0); },
       1103, TableState::kCompacted, TempState::kNone, false, false},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::string path = dir.File("mindwick.db");
    const std::string temp = CompactionPathsFor(path).temp;
    const std::string backup = CompactionPathsFor(path).backup;
    const Bytes old_image = TestImage(flags);
    WriteFileBytes(path, old_image);
    FaultFileSystem fs;
    TableFile t(path, &fs);
    ASSERT_EQ(t.LastError(), 0);

    // Arming waits until the table is open, so that opening it does not use up the failure: open 0
    // is then the reopening at the end of Compress, and read 0 a read made by Compress itself.
    c.arm(fs);
    // A result of -1 does not mean that the table is unchanged: in the last two cases the
    // compacted file is already in place.
    EXPECT_EQ(t.Compress(), -1);
    // The allocation fault is not tied to an object of this case, so left armed it could reach
    // into the checks or the next case.
    alloc_fault::Disarm();
    fs.Disarm();
    EXPECT_EQ(t.LastError(), c.code);

    switch (c.table) {
      case TableState::kOld:
        EXPECT_EQ(ReadFileBytes(path), old_image);
        break;
      case TableState::kCompacted:
        EXPECT_EQ(ReadFileBytes(path), CompactedImage(flags));
        break;
      // Nothing is left under the table's name, but the data is there twice: the old table as the
      // backup and the compacted one as the temporary file.
      case TableState::kMissing:
        EXPECT_FALSE(Exists(path));
        break;
    }
    switch (c.temp) {
      case TempState::kNone:
        EXPECT_FALSE(Exists(temp));
        break;
      case TempState::kHeaderOnly: {
        const Bytes full = TestImage(flags);
        // The expected bytes come from the old image, not the compacted one: at this point the
        // temporary file still carries the header as the old table has it.
        EXPECT_EQ(ReadFileBytes(temp), Bytes(full.begin(), full.begin() + 52 + 2 * 44));
        break;
      }
      case TempState::kCompacted:
        EXPECT_EQ(ReadFileBytes(temp), CompactedImage(flags));
        break;
    }
    if (c.backup_is_old) {
      EXPECT_EQ(ReadFileBytes(backup), old_image);
    } else {
      EXPECT_FALSE(Exists(backup));
    }
    EXPECT_EQ(t.IsOpen(), c.handle_open);
    // An open handle must still work on the old table: five records, deleted ones included, and
    // record 4 under its old number.
    if (c.handle_open) {
      EXPECT_EQ(t.RecordCount(), 5);
      EXPECT_EQ(ReadRow(t, 4), TestRow(4));
    }
  }
}

TEST(CompressTest, WriteFailureHasItsOwnMessage) {
  EXPECT_STREQ(ErrorText(2706), "Compress error - unable to write temp file");
}

// Compress has to notice the closed handle before it creates its temporary file; the empty
// directory proves that it does.
TEST(CompressTest, HandleWithoutAnOpenTableCreatesNoFile) {
  TempDir dir;
  TableFile t(dir.File("missing.db"));
  ASSERT_EQ(t.LastError(), 1103);
  EXPECT_EQ(t.Compress(), -1);
  EXPECT_EQ(t.LastError(), 1103);
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

// What a user keeps beside the table is theirs: a compaction leaves a
// "mindwick.bak" or "mindwick.new" alone, and a table under such a name
// compacts like any other.
TEST(CompressTest, LeavesTheUsersOwnCopiesAlone) {
  for (const char* name : {"mindwick.db", "mindwick.bak", "mindwick.new"}) {
    SCOPED_TRACE(name);
    TempDir dir;
    const std::string path = dir.File(name);
    // Both this copy and the compacted table hold two records, but rows 0 and 1 against rows 0 and
    // 2, so a neighbour overwritten by the compacted file would be noticed.
    const Bytes copy = TestImage({0, 0});
    for (const char* other : {"mindwick.bak", "mindwick.new"}) {
      // Skips the name that is the table itself in this round.
      if (std::string(other) != name) WriteFileBytes(dir.File(other), copy);
    }
    WriteFileBytes(path, TestImage({0, 1, 0}));
    TableFile t(path);
    ASSERT_EQ(t.Compress(), 0) << ErrorText(t.LastError());
    EXPECT_EQ(ReadFileBytes(path), CompactedImage({0, 1, 0}));
    for (const char* other : {"mindwick.bak", "mindwick.new"}) {
      if (std::string(other) != name) {
        EXPECT_EQ(ReadFileBytes(dir.File(other)), copy) << other;
      }
    }
  }
}

// A compacted table is the same file to everyone else: its owner, group and
// mode stay, and a symbolic link under the table's name stays a link to
// the (now compacted) target.
TEST(CompressTest, KeepsModeAndOwnerAndCompactsASymlinksTarget) {
  for (const mode_t mode : {mode_t{0600}, mode_t{0640}, mode_t{0664}}) {
    // The trace shows the mode in decimal, so 0600 appears as 384.
    SCOPED_TRACE(mode);
    TempDir dir;
    const std::string path = dir.File("mindwick.db");
    WriteFileBytes(path, TestImage({0, 1, 0}));
    // Set by chmod because a mode given at creation is cut by the umask. Under a umask of 022 a
    // new file usually gets 0644, which is none of the three modes, so a compacted file left with
    // the default would fail.
    ASSERT_EQ(::chmod(path.c_str(), mode), 0);
    struct stat before {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    TableFile t(path);
    ASSERT_EQ(t.Compress(), 0) << ErrorText(t.LastError());
    struct stat after {};
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    // The mask drops the file type bits and keeps the permission, set-id and sticky bits.
    EXPECT_EQ(after.st_mode & 07777, mode);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
  }
  // Relative and absolute links, and a link to a link.
  for (const bool relative : {true, false}) {
    SCOPED_TRACE(relative ? "relative link" : "absolute link");
    TempDir dir;
    std::filesystem::create_directory(dir.File("data"));
    const std::string target = dir.File("data/reminders.db");
    WriteFileBytes(target, TestImage({0, 1, 0}));
    // A relative target is resolved from the link's own directory, so the path starts at "data"
    // and not at the temporary directory.
    std::filesystem::create_symlink(relative ? "data/reminders.db" : target, dir.File("hop"));
    const std::string link = dir.File("mindwick.db");
    std::filesystem::create_symlink("hop", link);
    TableFile t(link);
    ASSERT_EQ(t.Compress(), 0) << ErrorText(t.LastError());
    // A rename onto a link's name replaces the link and not its target, so the renames must work
    // on the resolved path for this to hold.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadFileBytes(target), CompactedImage({0, 1, 0}));
    EXPECT_FALSE(Exists(CompactionPathsFor(target).backup));
    EXPECT_FALSE(Exists(CompactionPathsFor(link).temp));
    // The handle reads the compacted table through the link.
    EXPECT_EQ(t.RecordCount(), 2);
    EXPECT_EQ(ReadRow(t, 1), TestRow(2));
  }
}

}  // namespace
}  // namespace mindwick
