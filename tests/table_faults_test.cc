// Failures of the file and of memory: every read, write, flush and
// allocation the record operations make can fail, and each failure returns -1
// with its code, hands out no bytes that were not read, and leaves the file as
// it was.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <functional>

#include "table/alloc.h"
#include "table/table_file.h"
#include "tests/support/fault_file_system.h"
#include "tests/support/mem_file_system.h"
#include "tests/support/table_image.h"
#include "tests/support/temp_dir.h"

namespace mindwick {
namespace {

using testing::Bytes;
using testing::FaultFileSystem;
using testing::FsOp;
using testing::MemFileSystem;
using testing::PatternRow;

// The data bytes of one row. In the file each record has its flag byte in front, so a stored
// record takes 139 bytes; the short-read lengths below are built on that number.
constexpr int kRow = 138;

// Each test works on a four-record table held in memory, with a fault layer between it and the
// handle. Records 0 to 2 are live and record 3 is deleted, and row i is PatternRow(kRow, i), so a
// test can tell from the bytes which record it was given.
class TableFaultsTest : public ::testing::Test {
 protected:
  // Builds the image afresh and replaces whatever t.db held. Tests that loop over cases call this
  // again at the start of each pass, so that no case sees the changes of the one before.
  void SetUp() override {
    testing::ImageSpec image_def;
    image_def.columns = testing::ReminderImageColumns();
    for (int i = 0; i < 4; ++i) {
      image_def.records.push_back(
          testing::StoredRecord(i == 3 ? 1 : 0, PatternRow(kRow, static_cast<uint8_t>(i))));
    }
    // Must agree with the one record flagged deleted in the loop above; tests compare this count
    // with the header on disk.
    image_def.deleted_count = 1;
    mem_.SetFile("t.db", testing::BuildImage(image_def));
  }
  // The allocation fault is global state, not a member of the fixture. A test that leaves it armed
  // would otherwise make allocations fail in whichever test runs next.
  void TearDown() override { alloc_fault::Disarm(); }
  Bytes Disk() const { return mem_.GetFile("t.db"); }

  // Declared before fs_, which holds a pointer to it: members are destroyed in reverse order, so
  // the wrapper goes first.
  MemFileSystem mem_;
  FaultFileSystem fs_{&mem_};
};

TEST_F(TableFaultsTest, OpenRefusesAFileItCannotRead) {
  struct Case {
    const char* name;
    // Sets the fault before the handle exists, because the constructor itself opens the file. The
    // number given to FailAt is how many calls of that kind pass first: read 0 is the header, read
    // 1 the column descriptors.
    std::function<void(FaultFileSystem&)> arm;
  };
  const Case cases[] = {
      {"open", [](FaultFileSystem& f) { f.FailAt(FsOp::kOpen, 0); }},
      {"size", [](FaultFileSystem& f) { f.FailAt(FsOp::kSize, 0); }},
      {"header read", [](FaultFileSystem& f) { f.FailAt(FsOp::kRead, 0); }},
      {"short header", [](FaultFileSystem& f) { f.ShortReadAt(0, 51); }},
      {"descriptor read", [](FaultFileSystem& f) { f.FailAt(FsOp::kRead, 1); }},
      {"short descriptors", [](FaultFileSystem& f) { f.ShortReadAt(1, 100); }},
  };
  for (const Case& c : cases) {
    fs_.Disarm();
    c.arm(fs_);
    TableFile t("t.db", &fs_);
    EXPECT_EQ(t.LastError(), 1103) << c.name;
    EXPECT_FALSE(t.IsOpen()) << c.name;
    // A refused file must leave no half-loaded state: the counts are zero even when the header was
    // read and only the descriptors failed.
    EXPECT_EQ(t.RecordCount(), 0) << c.name;
    EXPECT_EQ(t.ColumnCount(), 0) << c.name;
  }
}

TEST_F(TableFaultsTest, ReadFailuresHandOutNothing) {
  struct Case {
    const char* name;
    int cache_kb;
    std::function<void(FaultFileSystem&)> arm;
    // False only for the short data read. Without a cache the file system reads straight into the
    // caller's row, so the 10 bytes it got may already have overwritten the start of it.
    bool buffer_kept;  // without a cache the row is read in place
  };
  // With a cache, one read loads a whole window, so read 0 is the only one to fail, and 138 bytes
  // is one less than a record with its flag. Without a cache a row takes two reads, the flag as
  // read 0 and the data as read 1.
  const Case cases[] = {
      {"window load fails", 256, [](FaultFileSystem& f) { f.FailAt(FsOp::kRead, 0); }, true},
      {"window load gets less than a record", 256,
       [](FaultFileSystem& f) { f.ShortReadAt(0, 138); }, true},
      {"flag read fails", 0, [](FaultFileSystem& f) { f.FailAt(FsOp::kRead, 0); }, true},
      {"flag read gets nothing", 0, [](FaultFileSystem& f) { f.ShortReadAt(0, 0); }, true},
      {"data read fails", 0, [](FaultFileSystem& f) { f.FailAt(FsOp::kRead, 1); }, true},
      {"data read is short", 0, [](FaultFileSystem& f) { f.ShortReadAt(1, 10); }, false},
  };
  for (const Case& c : cases) {
    fs_.Disarm();
    TableFile t("t.db", &fs_);
    ASSERT_EQ(t.SetReadCache(c.cache_kb), 0);
    // Armed after the open and the cache change, so the reads are counted from here and the header
    // and descriptor reads do not use up the fault.
    c.arm(fs_);
    // Filled with a known byte, so that a buffer the failed read wrote to shows up in the
    // comparison below.
    Bytes row(kRow, 0x5A);
    EXPECT_EQ(t.Read(1, row.data()), -1) << c.name;
    EXPECT_EQ(t.LastError(), 1203) << c.name;
    EXPECT_EQ(t.CurrentRecord(), -1) << c.name;
    if (c.buffer_kept) {
      EXPECT_EQ(row, Bytes(kRow, 0x5A)) << c.name;
    }
    // The next read works again.
    EXPECT_EQ(t.Read(1, row.data()), 1) << c.name;
    EXPECT_EQ(row, PatternRow(kRow, 1)) << c.name;
  }
}

TEST_F(TableFaultsTest, ShortWindowKeepsOnlyTheWholeRecordsItGot) {
  TableFile t("t.db", &fs_);
  // 298 bytes hold records 0 and 1 at 139 bytes each, and then 20 bytes of record 2. The window
  // must end at record 1; the partial record may not be served from it.
  fs_.ShortReadAt(0, 139 * 2 + 20);
  Bytes row(kRow);
  ASSERT_EQ(t.Read(0, row.data()), 1);
  EXPECT_EQ(t.CacheFirst(), 0);
  EXPECT_EQ(t.CacheLast(), 1);
  // Record 2 lies outside the shortened window, so this read has to go back to the file, and the
  // full row proves that the 20 stray bytes were not used.
  ASSERT_EQ(t.Read(2, row.data()), 1);
  EXPECT_EQ(row, PatternRow(kRow, 2));
}

TEST_F(TableFaultsTest, WriteOperationsReportFileFailures) {
  const Bytes r = PatternRow(kRow, 99);
  Bytes three = r;
  // Copies from r and not from three itself, since growing a vector invalidates iterators into it.
  // AppendMany takes its rows back to back, without flags.
  for (int i = 0; i < 2; ++i) three.insert(three.end(), r.begin(), r.end());
  struct Case {
    const char* name;
    FsOp op;
    // How many calls of this kind succeed before the failing one. An append writes flag, row and
    // header in that order, so AppendMany with three records makes six record writes: skip 5 hits
    // the third row and skip 6 the header.
    int skip;
    std::function<int(TableFile&)> run;
    int code;
  };
  const Case cases[] = {
      {"Write: flag read", FsOp::kRead, 0, [&](TableFile& t) { return t.Write(1, r.data()); },
       1304},
      {"Write: flag write", FsOp::kWrite, 0, [&](TableFile& t) { return t.Write(1, r.data()); },
       1304},
      {"Write: row write", FsOp::kWrite, 1, [&](TableFile& t) { return t.Write(1, r.data()); },
       1304},
      {"Write: flush", FsOp::kFlush, 0, [&](TableFile& t) { return t.Write(1, r.data()); }, 1304},
      {"Update: flush", FsOp::kFlush, 0,
       [&](TableFile& t) {
         Bytes row(kRow);
         // Update rewrites the current record, so a read has to select one first.
         static_cast<void>(t.Read(0, row.data()));  // the fault waits for the flush
         return t.Update(r.data());
       },
       1304},
      {"Delete: flag read", FsOp::kRead, 0, [](TableFile& t) { return t.Delete(1); }, 1404},
      {"Delete: flag write", FsOp::kWrite, 0, [](TableFile& t) { return t.Delete(1); }, 1404},
      {"Delete: header write", FsOp::kWrite, 1, [](TableFile& t) { return t.Delete(1); }, 1404},
      {"Delete: header flush", FsOp::kFlush, 0, [](TableFile& t) { return t.Delete(1); }, 1404},
      {"Append: flag write", FsOp::kWrite, 0, [&](TableFile& t) { return t.Append(r.data()); },
       2002},
      {"Append: row write", FsOp::kWrite, 1, [&](TableFile& t) { return t.Append(r.data()); },
       2002},
      {"Append: header write", FsOp::kWrite, 2, [&](TableFile& t) { return t.Append(r.data()); },
       2002},
      {"Append: header flush", FsOp::kFlush, 0, [&](TableFile& t) { return t.Append(r.data()); },
       2002},
      // A failure on a later record leaves the earlier ones uncounted too.
      {"AppendMany: third row write", FsOp::kWrite, 5,
       [&](TableFile& t) { return t.AppendMany(three.data(), 3); }, 2002},
      {"AppendMany: header write", FsOp::kWrite, 6,
       [&](TableFile& t) { return t.AppendMany(three.data(), 3); }, 2002},
      // The disk refusing the data at the end of the operation fails it too.
      {"Write: sync", FsOp::kSync, 0, [&](TableFile& t) { return t.Write(1, r.data()); }, 1304},
      {"Delete: sync", FsOp::kSync, 0, [](TableFile& t) { return t.Delete(1); }, 1404},
      {"Append: sync", FsOp::kSync, 0, [&](TableFile& t) { return t.Append(r.data()); }, 2002},
      {"AppendMany: sync", FsOp::kSync, 0,
       [&](TableFile& t) { return t.AppendMany(three.data(), 3); }, 2002},
      {"set statement: sync", FsOp::kSync, 0,
       [](TableFile& t) { return t.QueryUpdate("LastDayDone = 7"); }, 1304},
  };
  for (const Case& c : cases) {
    SetUp();
    fs_.Disarm();
    TableFile t("t.db", &fs_);
    const Bytes before = Disk();
    // A copy taken before the fault, so the checks below compare with the old counts and not with
    // whatever the handle holds after the failure.
    const TableHeader header = t.Header();
    fs_.FailAt(c.op, c.skip);
    EXPECT_EQ(c.run(t), -1) << c.name;
    EXPECT_EQ(t.LastError(), c.code) << c.name;
    // The handle may not count a record that the file does not: a failed append or delete leaves
    // its counts where they were.
    EXPECT_EQ(t.RecordCount(), header.record_count) << c.name;
    EXPECT_EQ(t.DeletedCount(), header.deleted_count) << c.name;
    // The counts on disk agree with the handle, and a header that could be
    // written is unchanged; only a record the failed call was rewriting or
    // an uncounted record past the end may differ.
    const Bytes after = Disk();
    // The header keeps the record count at byte 36 and the deleted count at byte 40, both
    // little-endian. They are read from the raw file, so an error in the handle cannot hide one on
    // disk.
    EXPECT_EQ(testing::GetLe32(after, 36), header.record_count) << c.name;
    EXPECT_EQ(testing::GetLe32(after, 40), header.deleted_count) << c.name;
    // A search from position 0 that returns 0 is a prefix test, so this takes in the Delete cases.
    // A delete that fails at its header write, flush or sync has already set the flag, and must
    // put it back for the files to match.
    if (c.op == FsOp::kRead || std::string(c.name).rfind("Delete", 0) == 0) {
      EXPECT_EQ(after, before) << c.name;
    }
    // The handle stays usable.
    Bytes row(kRow);
    EXPECT_EQ(t.Read(2, row.data()), 1) << c.name;
  }
}

// A completed change is on the disk: each operation that changes the table
// ends with one sync, however many records it wrote, and reading syncs nothing.
TEST_F(TableFaultsTest, EachChangeEndsWithOneSync) {
  const Bytes r = PatternRow(kRow, 99);
  Bytes three = r;
  for (int i = 0; i < 2; ++i) three.insert(three.end(), r.begin(), r.end());
  struct Case {
    const char* name;
    int cache_kb;
    std::function<int(TableFile&)> run;
    int syncs;
  };
  const Case cases[] = {
      {"Append", 256, [&](TableFile& t) { return t.Append(r.data()); }, 1},
      {"AppendMany", 256, [&](TableFile& t) { return t.AppendMany(three.data(), 3); }, 1},
      {"Write", 256, [&](TableFile& t) { return t.Write(1, r.data()); }, 1},
      {"Update", 256,
       [&](TableFile& t) {
         Bytes row(kRow);
         // Makes record 0 the current one for Update; the read itself adds no sync.
         static_cast<void>(t.Read(0, row.data()));
         return t.Update(r.data());
       },
       1},
      {"Delete", 256, [](TableFile& t) { return t.Delete(1); }, 1},
      {"set statement", 256, [](TableFile& t) { return t.QueryUpdate("LastDayDone = 7"); }, 1},
      {"set statement without a cache", 0,
       [](TableFile& t) { return t.QueryUpdate("LastDayDone = 7"); }, 1},
      {"set statement selecting nothing", 256,
       [](TableFile& t) {
         // Replaces the selection with an empty one. Without a query first, a set statement
         // applies to the live rows; here it has nothing to change and must not sync.
         static_cast<void>(t.Query("Message contains nowhere-at-all", QueryNew));
         return t.QueryUpdate("LastDayDone = 7");
       },
       0},
      {"read", 256,
       [](TableFile& t) {
         Bytes row(kRow);
         // Read returns 1 for a live row. Everything else becomes -1, since the check below
         // accepts any result from 0 up, and a 0 from Read would pass unnoticed.
         return t.Read(2, row.data()) == 1 ? 0 : -1;
       },
       0},
  };
  for (const Case& c : cases) {
    SetUp();
    fs_.Disarm();
    TableFile t("t.db", &fs_);
    ASSERT_EQ(t.SetReadCache(c.cache_kb), 0) << c.name;
    // Leaves out the calls made by opening the table and setting the cache, so only the
    // operation's own syncs are counted.
    fs_.ResetCounts();
    EXPECT_GE(c.run(t), 0) << c.name;
    EXPECT_EQ(fs_.Calls(FsOp::kSync), c.syncs) << c.name;
  }
}

TEST_F(TableFaultsTest, FailuresKeepTheOperatingSystemsReason) {
  const Bytes r = PatternRow(kRow, 99);
  struct Case {
    const char* name;
    std::function<void(FaultFileSystem&)> arm;
    std::function<int(TableFile&)> run;
    int code;
    int os_error;
  };
  // The constructor has already opened t.db before the fault is set, so this opens it a second
  // time on the same handle.
  auto open = [](TableFile& t) { return t.Open("t.db"); };
  auto read_first = [](TableFile& t) {
    Bytes row(kRow);
    return t.Read(0, row.data());
  };
  const Case cases[] = {
      {"open refused, for reading too",
       [](FaultFileSystem& f) {
         // Refused with EACCES for writing, the table would still open for reading, so both ways
         // of opening must fail for Open to return -1.
         f.FailAt(FsOp::kOpen, 0, 1, EACCES);
         f.FailAt(FsOp::kOpenReadOnly, 0, 1, EACCES);
       },
       open, 1103, EACCES},
      {"size unknown", [](FaultFileSystem& f) { f.FailAt(FsOp::kSize, 0, 1, EIO); }, open, 1103,
       EIO},
      {"header cut short", [](FaultFileSystem& f) { f.ShortReadAt(0, 51); }, open, 1103, 0},
      {"read", [](FaultFileSystem& f) { f.FailAt(FsOp::kRead, 0, 1, EIO); }, read_first, 1203, EIO},
      {"append on a full disk", [](FaultFileSystem& f) { f.FailAt(FsOp::kWrite, 0, 1, ENOSPC); },
       [&](TableFile& t) { return t.Append(r.data()); }, 2002, ENOSPC},
      {"append's header flush", [](FaultFileSystem& f) { f.FailAt(FsOp::kFlush, 0, 1, EROFS); },
       [&](TableFile& t) { return t.Append(r.data()); }, 2002, EROFS},
      {"write on a full disk", [](FaultFileSystem& f) { f.FailAt(FsOp::kWrite, 0, 1, ENOSPC); },
       [&](TableFile& t) { return t.Write(1, r.data()); }, 1304, ENOSPC},
      {"delete's header write", [](FaultFileSystem& f) { f.FailAt(FsOp::kWrite, 1, 1, EROFS); },
       [](TableFile& t) { return t.Delete(1); }, 1404, EROFS},
      {"compaction's copy", [](FaultFileSystem& f) { f.FailAt(FsOp::kWrite, 0, 1, ENOSPC); },
       [](TableFile& t) { return t.Compress(); }, 2706, ENOSPC},
      {"compaction's rename", [](FaultFileSystem& f) { f.FailAt(FsOp::kRename, 0, 1, EACCES); },
       [](TableFile& t) { return t.Compress(); }, 2702, EACCES},
      {"create", [](FaultFileSystem& f) { f.FailAt(FsOp::kCreate, 0, 1, EACCES); },
       [](TableFile& t) {
         return t.Create("u.db", {{"a", ColString, 4}});
       },
       1110, EACCES},
      {"a later failure without a cause resets it",
       [](FaultFileSystem& f) { f.FailAt(FsOp::kRead, 0, 1, EIO); },
       [&](TableFile& t) {
         // Leaves EIO behind as the system error. Record 99 is then refused because the table has
         // only four records, which is no system failure, so the stored EIO must go back to 0.
         read_first(t);
         Bytes row(kRow);
         return t.Read(99, row.data());
       },
       1201, 0},
  };
  for (const Case& c : cases) {
    SetUp();
    fs_.Disarm();
    TableFile t("t.db", &fs_);
    ASSERT_EQ(t.LastOsError(), 0) << c.name;
    c.arm(fs_);
    EXPECT_EQ(c.run(t), -1) << c.name;
    EXPECT_EQ(t.LastError(), c.code) << c.name;
    EXPECT_EQ(t.LastOsError(), c.os_error) << c.name;
  }
}

// A table that cannot be opened for writing (a read-only disk, no write
// permission) opens for reading: it reads as ever, and every change is
// refused before it touches the file, with the reason.
TEST_F(TableFaultsTest, ATableThatCannotBeWrittenOpensReadOnly) {
  const Bytes r = PatternRow(kRow, 99);
  for (const int why : {EROFS, EACCES}) {
    SCOPED_TRACE(why);
    fs_.Disarm();
    // Only the open for writing fails; the read-only open that follows is left to succeed.
    fs_.FailAt(FsOp::kOpen, 0, 1, why);
    TableFile t("t.db", &fs_);
    ASSERT_TRUE(t.IsOpen());
    EXPECT_TRUE(t.ReadOnly());
    EXPECT_EQ(t.ReadOnlyReason(), why);
    Bytes row(kRow);
    EXPECT_EQ(t.Read(2, row.data()), 1);
    EXPECT_EQ(row, PatternRow(kRow, 2));
    // Three of the four records are live, so a query with an empty condition selects 3.
    EXPECT_EQ(t.Query("", QueryNew), 3);
    const Bytes before = Disk();
    // Counts from here, so the calls made by the open and the reads above do not blur the check
    // after the loop.
    fs_.ResetCounts();
    struct Change {
      const char* name;
      std::function<int(TableFile&)> run;
      int code;
    };
    const Change changes[] = {
        {"Append", [&](TableFile& x) { return x.Append(r.data()); }, 2002},
        {"Write", [&](TableFile& x) { return x.Write(1, r.data()); }, 1304},
        {"Delete", [](TableFile& x) { return x.Delete(1); }, 1404},
        {"set statement", [](TableFile& x) { return x.QueryUpdate("LastDayDone = 1"); }, 1304},
        {"Compress", [](TableFile& x) { return x.Compress(); }, 2705},
    };
    for (const Change& c : changes) {
      EXPECT_EQ(c.run(t), -1) << c.name;
      EXPECT_EQ(t.LastError(), c.code) << c.name;
      // No fault is armed for these calls. The system error they report is the one the handle kept
      // from the refused open.
      EXPECT_EQ(t.LastOsError(), why) << c.name;
    }
    // Counts cannot be negative, so a sum of 0 means no call of any of the three kinds. Compress
    // is the change that would have created and renamed files.
    EXPECT_EQ(fs_.Calls(FsOp::kWrite) + fs_.Calls(FsOp::kCreate) + fs_.Calls(FsOp::kRename), 0);
    EXPECT_EQ(Disk(), before);
    EXPECT_TRUE(t.IsOpen());
  }
  // Refused for any other reason, the table does not open at all.
  fs_.Disarm();
  // EIO does not lead to the read-only fallback, although a read-only open would have worked here.
  fs_.FailAt(FsOp::kOpen, 0, 1, EIO);
  TableFile broken("t.db", &fs_);
  EXPECT_FALSE(broken.IsOpen());
  EXPECT_FALSE(broken.ReadOnly());
}

TEST(TableOsErrorTest, OpenKeepsWhyTheRealFileSystemRefused) {
  // A name that exists but cannot be opened as a table keeps the reason, as
  // does a missing one. (File modes do not stop root, so EACCES itself is
  // covered through the fault file system above.)
  testing::TempDir dir;
  // A directory exists under its name but cannot be opened for writing, which the system reports
  // as EISDIR, for root as well.
  ASSERT_EQ(::mkdir(dir.File("dir.db").c_str(), 0755), 0);
  TableFile t;
  EXPECT_EQ(t.Open(dir.File("dir.db")), -1);
  EXPECT_EQ(t.LastError(), 1103);
  EXPECT_EQ(t.LastOsError(), EISDIR);
  // Uses the same handle again, so ENOENT must replace the EISDIR kept from the call before. It
  // also shows that Open does not create a missing file.
  EXPECT_EQ(t.Open(dir.File("missing.db")), -1);
  EXPECT_EQ(t.LastOsError(), ENOENT);
}

TEST_F(TableFaultsTest, OpenOutOfMemoryLeavesAnEmptyInertHandle) {
  // The constructor's cache is allocation 0; Open makes the column array,
  // the record buffer and two scratch buffers.
  struct Case {
    int skip;
    int code;
  };
  // Skip 1 lets the cache through and fails the column array, skip 2 fails the record buffer, and
  // skips 3 and 4 the two scratch buffers, which share one code.
  for (const Case& c : {Case{1, 1105}, Case{2, 1107}, Case{3, 1108}, Case{4, 1108}}) {
    alloc_fault::FailAfter(c.skip);
    TableFile t("t.db", &fs_);
    // Disarmed before the calls below, so that they fail because the handle is closed and not
    // because of an allocation.
    alloc_fault::Disarm();
    EXPECT_EQ(t.LastError(), c.code) << c.skip;
    EXPECT_FALSE(t.IsOpen()) << c.skip;
    EXPECT_EQ(t.RecordCount(), 0) << c.skip;
    Bytes row(kRow);
    EXPECT_EQ(t.Read(0, row.data()), -1);
    EXPECT_EQ(t.Append(row.data()), -1);
    EXPECT_EQ(t.LastError(), 2001);
    EXPECT_EQ(t.Delete(0), -1);
    EXPECT_EQ(t.Write(0, row.data()), -1);
  }
  // With nothing armed the same file opens, so the failed attempts left it intact.
  TableFile t("t.db", &fs_);
  EXPECT_EQ(t.LastError(), 0);
}

TEST_F(TableFaultsTest, CacheOutOfMemoryLeavesNoCache) {
  TableFile t("t.db", &fs_);
  // Armed after construction, so the first allocation to fail is the new cache and not the one the
  // constructor made.
  alloc_fault::FailAfter(0);
  EXPECT_EQ(t.SetReadCache(128), -1);
  EXPECT_EQ(t.LastError(), 2601);
  Bytes row(kRow);
  // The log already holds the reads made by the open, so only the growth from this mark is
  // counted.
  const size_t mark = fs_.Reads().size();
  EXPECT_EQ(t.Read(0, row.data()), 1);
  EXPECT_EQ(t.Read(1, row.data()), 1);
  // Had the old cache survived, neighbouring records 0 and 1 would have come from one window load.
  // Four reads show that the failed change left none in use.
  EXPECT_EQ(fs_.Reads().size() - mark, 4u);  // flag and data, twice
}

TEST_F(TableFaultsTest, ConstructionOutOfMemoryForTheCacheStillOpens) {
  alloc_fault::FailAfter(0);
  TableFile t("t.db", &fs_);
  // An open table can carry an error code: the cache failure stays in LastError although Open
  // succeeded after it. IsOpen, not a zero LastError, tells whether the table can be used.
  EXPECT_EQ(t.LastError(), 2601);
  EXPECT_TRUE(t.IsOpen());
  Bytes row(kRow);
  EXPECT_EQ(t.Read(2, row.data()), 1);
}

}  // namespace
}  // namespace mindwick
