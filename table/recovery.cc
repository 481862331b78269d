// Recovery of an interrupted compaction. A compaction renames the table to
// its backup name and then the synced compacted copy to the table's name
// (compaction_paths.h); a crash between the two leaves no file under the
// table's name. Both files then hold the same live records, so either may
// take the table's place: the compacted copy is preferred, since it is what
// the compaction was making. When the table exists, leftovers of an old run
// are not touched (the next compaction deletes them). A symbolic link under
// the table's name is followed: the compaction replaced its target.
//
// The names earlier versions used, "<stem>.new" and "<stem>.bak", are also
// the names of a user's own copies, and a user may well delete the table and
// keep such a copy. So a file under an old name takes the table's place only
// when it is, beyond doubt, what that compaction left: both files present,
// the ".new" a complete compacted table and the ".bak" a complete table with
// the same columns whose live records are, in order, exactly the ".new"'s.
// Then the ".new" is renamed into place and the ".bak" is left alone; in any
// other case neither is touched.
#include <cstdint>
#include <vector>

#include "table/compaction_paths.h"
#include "table/error_text.h"
#include "table/format.h"
#include "table/table_file.h"

namespace mindwick {

namespace {

// True when the file holds a header and column descriptors that agree with
// each other and with its length. A compacted copy must match its length
// exactly and have no deleted records: a copy cut short by a crash has the
// old record count in its header and fewer records after it. An old table
// may be longer than its header says (an append that stopped before its
// header was rewritten); those bytes are not records.
bool IsCompleteTable(FileSystem* fs, const std::string& path, bool compacted) {
  std::unique_ptr<File> file = fs->OpenExisting(path);
  if (!file) return false;
  int64_t size = 0;
  if (!file->Size(&size) || size < kHeaderSize) return false;

  uint8_t head[kHeaderSize];
  size_t got = 0;
  if (!file->ReadAt(0, head, kHeaderSize, &got) || got != kHeaderSize) return false;
  const TableHeader header = DecodeHeader(head);
  if (header.column_count < 0 || header.record_size < 1 || header.deleted_count < 0 ||
      header.record_count < header.deleted_count) {
    return false;
  }
  if (compacted && header.deleted_count != 0) return false;

  const int64_t data_offset = kHeaderSize + int64_t{kColumnDescSize} * header.column_count;
  const int64_t expected = data_offset + int64_t{header.record_count} * header.record_size;
  if (compacted ? size != expected : size < expected) return false;

  file.reset();

  // The descriptors must also pass every check that opening the table makes.
  TableFile table(fs);
  return table.Open(path) == 0;
}

// True when `compacted` holds exactly the live records of `backup`, in
// order, under the same columns: the two files a compaction had made.
bool SameLiveRecords(FileSystem* fs, const std::string& compacted, const std::string& backup) {
  TableFile a(compacted, fs);
  TableFile b(backup, fs);
  if (!a.IsOpen() || !b.IsOpen()) return false;
  if (a.ColumnCount() != b.ColumnCount() || a.RowSize() != b.RowSize()) return false;
  for (int i = 0; i < a.ColumnCount(); ++i) {
    const ColumnDesc& x = a.Column(i);
    const ColumnDesc& y = b.Column(i);
    if (x.name != y.name || x.type != y.type || x.width != y.width || x.offset != y.offset) {
      return false;
    }
  }
  const size_t size = static_cast<size_t>(a.RowSize());
  std::vector<uint8_t> row_a(size);
  std::vector<uint8_t> row_b(size);
  int32_t next = 0;
  for (int32_t n = 0; n < b.RecordCount(); ++n) {
    if (b.Read(n, row_b.data()) != 1) {
      if (b.LastError() == kErrReadDeleted) continue;
      return false;
    }
    if (next >= a.RecordCount() || a.Read(next, row_a.data()) != 1 || row_a != row_b) return false;
    ++next;
  }
  return next == a.RecordCount();
}

}  // namespace

int RecoverCompaction(const std::string& table_path, FileSystem* fs) {
  const std::string target = fs->FinalPath(table_path);
  if (fs->Exists(target)) return 0;
  const CompactionPaths paths = CompactionPathsFor(target);

  const std::string* source = nullptr;
  if (paths.temp != target && IsCompleteTable(fs, paths.temp, /*compacted=*/true)) {
    source = &paths.temp;
  } else if (paths.backup != target && IsCompleteTable(fs, paths.backup, /*compacted=*/false)) {
    source = &paths.backup;
  } else if (paths.old_temp != target && paths.old_backup != target &&
             IsCompleteTable(fs, paths.old_temp, /*compacted=*/true) &&
             IsCompleteTable(fs, paths.old_backup, /*compacted=*/false) &&
             SameLiveRecords(fs, paths.old_temp, paths.old_backup)) {
    source = &paths.old_temp;
  } else {
    return 0;
  }
  if (!fs->Rename(*source, target)) return -1;
  if (!fs->SyncDirOf(target)) return -1;
  return 1;
}

}  // namespace mindwick
