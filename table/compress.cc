// Compaction: rewrites the table without its deleted records through a
// temporary file (".new") and a backup (".bak"), then reopens it.
//
// Crash safety. The temporary file is synced before anything is renamed, and
// the directory after the renames, so at every instant one of these holds on
// disk: the old table under its own name; or the old table under ".bak" with
// the complete compacted copy under ".new"; or the compacted table under its
// own name. RecoverCompaction (recovery.cc) turns the middle state back into
// a table under its own name.
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "table/alloc.h"
#include "table/compaction_paths.h"
#include "table/error_text.h"
#include "table/table_file.h"

namespace mindwick {

namespace {

// Live records are gathered into blocks this large before each write, so a
// compaction makes a few large writes instead of one per record.
constexpr size_t kOutBlockBytes = 1 << 20;

bool Acceptable(RemoveResult r) {
  return r == RemoveResult::kRemoved || r == RemoveResult::kMissing;
}

}  // namespace

int TableFile::Compress() {
  // Without an open table there is nothing to copy; carrying on would rename
  // a missing file and leave an empty ".new" that recovery could mistake for
  // the table.
  if (!IsOpen()) return Fail(kErrOpen);

  const CompactionPaths paths = CompactionPathsFor(path_);
  // A table named "x.new" or "x.bak" would be emptied or deleted by its own
  // compaction.
  if (paths.temp == path_ || paths.backup == path_) return Fail(kErrCompressOpenTemp);

  TableHeader copy = header_;

  std::unique_ptr<File> temp = fs_->CreateTruncate(paths.temp);
  if (!temp) return FailOs(kErrCompressOpenTemp);

  // A failed write (disk full) leaves the table as it was; the partial
  // temporary file is of no use to anyone, so it goes.
  auto write_failed = [&]() {
    const int os_error = errno;
    temp.reset();
    fs_->Remove(paths.temp);
    return Fail(kErrCompressWriteTemp, os_error);
  };

  const int column_count = ColumnCount();
  const int64_t data_offset = kHeaderSize + int64_t{kColumnDescSize} * column_count;
  {
    std::vector<uint8_t> head(static_cast<size_t>(data_offset));
    EncodeHeader(copy, head.data());
    for (int i = 0; i < column_count; ++i) {
      EncodeColumn(columns_[i], head.data() + kHeaderSize + kColumnDescSize * i);
    }
    if (!temp->WriteAt(0, head.data(), head.size())) return write_failed();
  }

  copy.record_count = 0;
  copy.deleted_count = 0;

  const size_t record_size = static_cast<size_t>(header_.record_size);
  const size_t row_size = record_size - 1;
  std::unique_ptr<uint8_t[]> row = TryAllocArray<uint8_t>(record_size);
  const size_t block_records =
      record_size == 0 ? 1 : std::max<size_t>(1, kOutBlockBytes / record_size);
  std::unique_ptr<uint8_t[]> block =
      row ? TryAllocArray<uint8_t>(block_records * record_size) : nullptr;
  if (!row || !block) {
    temp.reset();  // the file with header and descriptors stays on disk
    return Fail(kErrCompressNoMemory);
  }

  int64_t out_offset = data_offset;
  size_t in_block = 0;
  auto flush_block = [&]() {
    if (in_block == 0) return true;
    const size_t bytes = in_block * record_size;
    if (!temp->WriteAt(out_offset, block.get(), bytes)) return false;
    temp->StartWriteback(out_offset, static_cast<int64_t>(bytes));
    out_offset += static_cast<int64_t>(bytes);
    in_block = 0;
    return true;
  };

  // Live records are copied straight from the map when the file is mapped.
  const uint8_t* mapped = MappedForPass(header_.record_count);
  ReadTally tally;
  for (int32_t n = 0; n < header_.record_count; ++n) {
    if (mapped != nullptr) {
      const uint8_t* stored = mapped + static_cast<size_t>(n) * record_size;
      if (stored[0] == kDeletedFlag) {
        tally.met_deleted = true;
        continue;
      }
      tally.last_live = n;
      uint8_t* out = block.get() + in_block * record_size;
      out[0] = kLiveFlag;
      std::memcpy(out + 1, stored + 1, row_size);
      ++copy.record_count;
      if (++in_block == block_records && !flush_block()) return write_failed();
      continue;
    }
    const int saved_error = last_error_;
    if (Read(n, row.get()) != 1) {
      if (last_error_ == kErrReadDeleted) continue;
      // Any other read failure means the record could not be copied: the
      // compacted file would silently lack it, so nothing is replaced.
      const int code = last_error_;
      const int os_error = last_os_error_;
      temp.reset();
      fs_->Remove(paths.temp);
      last_error_ = saved_error;
      return Fail(code, os_error);
    }
    uint8_t* out = block.get() + in_block * record_size;
    out[0] = kLiveFlag;
    std::memcpy(out + 1, row.get(), row_size);
    ++copy.record_count;
    if (++in_block == block_records && !flush_block()) return write_failed();
  }
  if (mapped != nullptr) {
    // The file shrank under the map: the copy holds zeros, not records.
    if (MapLost()) {
      temp.reset();
      fs_->Remove(paths.temp);
      return Fail(kErrReadIo);
    }
    Settle(tally);
  }
  if (!flush_block()) return write_failed();

  {
    uint8_t head[kHeaderSize];
    EncodeHeader(copy, head);
    if (!temp->WriteAt(0, head, kHeaderSize) || !temp->Flush() || !temp->Sync()) {
      return write_failed();
    }
  }
  temp.reset();
  row.reset();
  block.reset();

  DropMap();
  file_.reset();

  if (!Acceptable(fs_->Remove(paths.backup))) return FailOs(kErrCompressDelete);
  if (!fs_->Rename(path_, paths.backup)) return FailOs(kErrCompressRenameTable);
  if (!fs_->Rename(paths.temp, path_)) return FailOs(kErrCompressRenameTemp);
  // Makes both renames durable before the backup, the last complete copy of
  // the old table, is deleted.
  fs_->SyncDirOf(path_);
  if (!Acceptable(fs_->Remove(paths.backup))) return FailOs(kErrCompressDelete);

  NoteWrite();  // other handles' cached records are gone with the old file
  // The reopened handle has no result set, no query, no current record and an
  // empty read cache; its buffers are reused by Open.
  ReleaseResultSet();
  last_query_.clear();
  current_ = -1;
  DropCache();
  const std::string path = path_;
  return Open(path);
}

}  // namespace mindwick
