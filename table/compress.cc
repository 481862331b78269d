// Compaction: rewrites the table without its deleted records through a
// temporary file and a backup (compaction_paths.h), then reopens it. When the
// table's name is a symbolic link, the link's target is rewritten and the link
// stays. The compacted file gets the old one's owner, group and mode before
// it takes its place, and is created readable by its owner alone until then.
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
#include "table/durable_change.h"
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
  if (RefuseChangeIfReadOnly(kErrCompressOpenTemp) != 0) return -1;

  const std::string target = fs_->FinalPath(path_);
  const CompactionPaths paths = CompactionPathsFor(target);
  // A table under a working name would be emptied or deleted by its own
  // compaction.
  if (paths.temp == target || paths.backup == target) return Fail(kErrCompressOpenTemp);

  TableHeader copy = header_;

  // A temporary file left by an interrupted run is of no use while the table
  // exists; the new one is made afresh, so nothing planted under the name
  // (a link) is written through.
  if (!Acceptable(fs_->Remove(paths.temp))) return FailOs(kErrCompressOpenTemp);
  std::unique_ptr<File> temp = fs_->CreateExclusive(paths.temp, nullptr);
  if (!temp) return FailOs(kErrCompressOpenTemp);
  if (!temp->TakeAccessOf(*file_)) {
    const int os_error = errno;
    temp.reset();
    fs_->Remove(paths.temp);
    return Fail(kErrCompressOpenTemp, os_error);
  }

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
    if (!temp->WriteAt(0, head, kHeaderSize) || !EndNewFile(*temp)) {
      return write_failed();
    }
  }
  temp.reset();
  row.reset();
  block.reset();

  DropMap();
  file_.reset();

  if (!Acceptable(fs_->Remove(paths.backup))) return FailOs(kErrCompressDelete);
  if (!fs_->Rename(target, paths.backup)) return FailOs(kErrCompressRenameTable);
  if (!fs_->Rename(paths.temp, target)) return FailOs(kErrCompressRenameTemp);
  // Makes both renames durable before the backup, the last complete copy of
  // the old table, is deleted.
  fs_->SyncDirOf(target);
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
