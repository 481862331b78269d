// Recovery of an interrupted compaction. A compaction renames the table to
// ".bak" and then the synced compacted copy ".new" to the table's name; a
// crash between the two leaves no file under the table's name. Both files
// then hold the same live records, so either may take the table's place: the
// compacted copy is preferred, since it is what the compaction was making.
// When the table exists, leftovers of an old run are not touched (the next
// compaction deletes or overwrites them).
#include <cstdint>

#include "table/compaction_paths.h"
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

}  // namespace

int RecoverCompaction(const std::string& table_path, FileSystem* fs) {
  if (fs->Exists(table_path)) return 0;
  const CompactionPaths paths = CompactionPathsFor(table_path);
  if (paths.temp == table_path || paths.backup == table_path) return 0;

  const std::string* source = nullptr;
  if (IsCompleteTable(fs, paths.temp, /*compacted=*/true)) {
    source = &paths.temp;
  } else if (IsCompleteTable(fs, paths.backup, /*compacted=*/false)) {
    source = &paths.backup;
  } else {
    return 0;
  }
  if (!fs->Rename(*source, table_path)) return -1;
  if (!fs->SyncDirOf(table_path)) return -1;
  return 1;
}

}  // namespace mindwick
