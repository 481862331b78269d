// TableFile construction, Open/Close and the record operations. A file is never trusted: Open
// checks the header and the column descriptors against each other and against the file's length
// before any buffer is sized from them, and a file that fails the checks is refused like a missing
// one. Every read, write and flush is checked; a failure returns -1 with a code and never hands out
// bytes that were not read.
#include "table/table_file.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>

#include "table/alloc.h"
#include "table/durable_change.h"
#include "table/error_text.h"
#include "table/write_generation.h"

namespace mindwick {

namespace {

bool ColumnFits(const ColumnDesc& c, int record_size) {
  if (!WidthFitsType(c.type, c.width)) return false;
  if (c.offset < 0) return false;
  if (std::memchr(c.name.data(), 0, c.name.size()) == nullptr) return false;
  return c.offset + c.width <= record_size - 1;
}

}  // namespace

// A constructor cannot return a code: a failure here stays in LastError and
// IsOpen for the caller to test.
TableFile::TableFile(FileSystem* fs) : fs_(fs) { static_cast<void>(SetReadCache(kDefaultCacheKb)); }

TableFile::TableFile(const std::string& path, FileSystem* fs) : TableFile(fs) {
  static_cast<void>(Open(path));
}

TableFile::~TableFile() { Close(); }

void TableFile::ReleaseResultSet() {
  result_.reset();
  result_size_ = 0;
  live_count_ = 0;
  walk_pos_ = 0;
}

// Leaves the handle as an empty table with no file: what every failed Open
// produces, so that later record operations fail cleanly instead of touching
// buffers that were never sized.
int TableFile::Refuse(int code, int os_error) {
  DropMap();
  file_.reset();
  read_only_error_ = 0;
  header_ = TableHeader{};
  columns_.reset();
  record_buf_.reset();
  scratch_a_.reset();
  scratch_b_.reset();
  max_width_ = 0;
  data_offset_ = kHeaderSize;
  current_ = -1;
  DropCache();
  ReleaseResultSet();
  return Fail(code, os_error);
}

int TableFile::FailOs(int code) { return Fail(code, errno); }

int TableFile::SetReadCache(int kilobytes) {
  return cache_.Resize(kilobytes) ? 0 : Fail(kErrCacheNoMem);
}

int TableFile::LoadCache(int32_t record) {
  switch (cache_.Fill(file_.get(), Geometry(), record)) {
    case RecordCache::Load::kLoaded:
      return 0;
    case RecordCache::Load::kReadFailed:
      return FailOs(kErrReadIo);
    case RecordCache::Load::kShort:
      break;
  }
  return Fail(kErrReadIo);
}

void TableFile::Settle(const ReadTally& tally) {
  if (tally.met_deleted) Fail(kErrReadDeleted);
  if (tally.last_live >= 0) current_ = tally.last_live;
}

int TableFile::Open(const std::string& path) {
  path_ = path;
  DropMap();
  file_.reset();
  current_ = -1;
  cache_.Reset();

  std::unique_ptr<File> file = fs_->OpenExisting(path);
  int read_only_error = 0;
  if (!file && (errno == EROFS || errno == EACCES || errno == EPERM)) {
    // Refused for writing only (a read-only disk, a file without write
    // permission): the reminders can still be read and their alarms fire.
    const int why = errno;
    file = fs_->OpenReadOnly(path);
    if (file) {
      read_only_error = why;
    } else {
      errno = why;
    }
  }
  int64_t size = 0;
  if (!file || !file->Size(&size)) return Refuse(kErrOpen, errno);
  if (size < kHeaderSize) return Refuse(kErrOpen);
  uint8_t raw[kHeaderSize];
  size_t got = 0;
  if (!file->ReadAt(0, raw, kHeaderSize, &got)) return Refuse(kErrOpen, errno);
  if (got != kHeaderSize) return Refuse(kErrOpen);
  const TableHeader header = DecodeHeader(raw);
  if (header.column_count < 0 || header.record_size < 1 || header.deleted_count < 0 ||
      header.deleted_count > header.record_count) {
    return Refuse(kErrOpen);
  }
  const int64_t data_offset = kHeaderSize + int64_t{kColumnDescSize} * header.column_count;
  if (size < data_offset) return Refuse(kErrOpen);

  auto columns = TryAllocArray<ColumnDesc>(static_cast<size_t>(header.column_count));
  if (!columns) return Refuse(kErrOpenNoMemColumns);

  // Descriptors in chunks that fit on the stack.
  constexpr int kChunk = 64;
  uint8_t chunk[kChunk * kColumnDescSize];
  int max_width = 0;
  for (int i = 0; i < header.column_count; i += kChunk) {
    const int n = std::min(kChunk, header.column_count - i);
    const size_t want = static_cast<size_t>(n) * kColumnDescSize;
    if (!file->ReadAt(kHeaderSize + int64_t{kColumnDescSize} * i, chunk, want, &got)) {
      return Refuse(kErrOpen, errno);
    }
    if (got != want) return Refuse(kErrOpen);
    for (int j = 0; j < n; ++j) {
      const ColumnDesc c = DecodeColumn(chunk + j * kColumnDescSize);
      if (!ColumnFits(c, header.record_size)) return Refuse(kErrOpen);
      max_width = std::max<int>(max_width, c.width);
      columns[i + j] = c;
    }
  }

  // Only the whole records present exist: a header that claims more (a
  // truncated file, or a header written before its records reached the disk)
  // is lowered in memory and written back at the next Append or Delete.
  TableHeader checked = header;
  const int64_t present = (size - data_offset) / header.record_size;
  if (checked.record_count > present) {
    checked.record_count = static_cast<int32_t>(present);
    checked.deleted_count = std::min(checked.deleted_count, checked.record_count);
  }

  auto record_buf = TryAllocArray<uint8_t>(static_cast<size_t>(header.record_size));
  if (!record_buf) return Refuse(kErrOpenNoMemRecord);
  auto scratch_a = TryAllocArray<char>(static_cast<size_t>(max_width) + 1);
  auto scratch_b = scratch_a ? TryAllocArray<char>(static_cast<size_t>(max_width) + 1) : nullptr;
  if (!scratch_a || !scratch_b) return Refuse(kErrOpenNoMemScratch);

  file_ = std::move(file);
  read_only_error_ = read_only_error;
  cache_.Watch(WriteGenerationFor(path));
  header_ = checked;
  columns_ = std::move(columns);
  record_buf_ = std::move(record_buf);
  scratch_a_ = std::move(scratch_a);
  scratch_b_ = std::move(scratch_b);
  max_width_ = max_width;
  data_offset_ = data_offset;
  return 0;
}

void TableFile::Close() {
  DropMap();
  file_.reset();
  read_only_error_ = 0;
  ReleaseResultSet();
  record_buf_.reset();
  columns_.reset();
  static_cast<void>(cache_.Resize(0));
  scratch_a_.reset();
  scratch_b_.reset();
  max_width_ = 0;
  header_ = TableHeader{};
  data_offset_ = kHeaderSize;
  current_ = -1;
}

int TableFile::Read(int32_t record, uint8_t* row) {
  if (record < 0 || record >= header_.record_count || !file_) return Fail(kErrReadNumber);
  const int rs = header_.record_size;
  size_t got = 0;

  if (const uint8_t* mapped = MappedRecord(record)) {
    if (mapped[0] == kDeletedFlag) return Fail(kErrReadDeleted);  // a lost page reads 0
    std::memmove(row, mapped + 1, static_cast<size_t>(rs - 1));
    if (MapLost()) return Fail(kErrReadIo);
    current_ = record;
    return 1;
  }

  if (CacheCapacity() == 0) {
    uint8_t flag = 0;
    if (!file_->ReadAt(RecordOffset(record), &flag, 1, &got)) return FailOs(kErrReadIo);
    if (got != 1) return Fail(kErrReadIo);
    if (flag == kDeletedFlag) return Fail(kErrReadDeleted);
    const auto want = static_cast<size_t>(rs - 1);
    if (!file_->ReadAt(RecordOffset(record) + 1, row, want, &got)) return FailOs(kErrReadIo);
    if (got != want) return Fail(kErrReadIo);
    current_ = record;
    return 1;
  }

  const uint8_t* stored = CachedRecord(record);
  if (stored == nullptr) {
    if (LoadCache(record) != 0) return -1;
    stored = CachedRecord(record);
  }
  if (stored[0] == kDeletedFlag) return Fail(kErrReadDeleted);
  std::memmove(row, stored + 1, static_cast<size_t>(rs - 1));
  current_ = record;
  return 1;
}

int TableFile::WriteRecord(int64_t offset, uint8_t flag, const uint8_t* row) {
  if (!file_->WriteAt(offset, &flag, 1)) return -1;
  if (!file_->WriteAt(offset + 1, row, static_cast<size_t>(header_.record_size - 1))) return -1;
  return 0;
}

int TableFile::Append(const uint8_t* row) { return AppendMany(row, 1); }

int TableFile::AppendMany(const uint8_t* rows, int count) {
  if (!file_) return Fail(kErrAppendNotOpen);
  if (RefuseChangeIfReadOnly(kErrAppendIo) != 0) return -1;
  if (count < 1 || rows == nullptr) return Fail(kErrAppendIo);
  if (header_.record_count > INT32_MAX - count) return Fail(kErrAppendIo);
  // At the counted end, not the physical one: after a crash between the
  // records and their header the file holds uncounted records, which this
  // overwrites.
  const auto row_size = static_cast<size_t>(header_.record_size - 1);
  for (int i = 0; i < count; ++i) {
    if (WriteRecord(RecordOffset(header_.record_count + i), kLiveFlag,
                    rows + static_cast<size_t>(i) * row_size) != 0) {
      return FailOs(kErrAppendIo);
    }
  }
  header_.record_count += count;
  if (WriteHeader() != 0 || !EndChange(*file_)) {
    // The header may have reached the file before the flush or the sync
    // failed: put the old count back, leaving the new records uncounted.
    const int os_error = errno;
    header_.record_count -= count;
    WriteHeader();
    return Fail(kErrAppendIo, os_error);
  }
  current_ = header_.record_count - 1;
  return 0;
}

int TableFile::ReadFlag(int32_t record, int io_error, uint8_t* flag) {
  if (const uint8_t* cached = CachedRecord(record)) {
    *flag = cached[0];
    return 0;
  }
  size_t got = 0;
  if (!file_->ReadAt(RecordOffset(record), flag, 1, &got)) return FailOs(io_error);
  if (got != 1) return Fail(io_error);
  return 0;
}

int TableFile::Write(int32_t record, const uint8_t* row) {
  if (WriteRow(record, row) != 0) return -1;
  if (!EndChange(*file_)) {
    const int os_error = errno;
    DropCache();
    return Fail(kErrWriteIo, os_error);
  }
  return 0;
}

int TableFile::WriteRow(int32_t record, const uint8_t* row) {
  if (record < 0 || record >= header_.record_count || !file_) return Fail(kErrWriteNumber);
  if (RefuseChangeIfReadOnly(kErrWriteIo) != 0) return -1;
  uint8_t flag = 0;
  if (ReadFlag(record, kErrWriteIo, &flag) != 0) return -1;
  if (flag == kDeletedFlag) return Fail(kErrWriteDeleted);
  const bool written = WriteRecord(RecordOffset(record), kLiveFlag, row) == 0 && file_->Flush();
  const int os_error = errno;
  NoteWrite();
  if (!written) {
    // The record on disk may now be neither the cached copy nor the new one.
    DropCache();
    return Fail(kErrWriteIo, os_error);
  }
  // NoteWrite may have dropped the cache.
  if (uint8_t* cached = CachedRecord(record)) {
    cached[0] = kLiveFlag;
    std::memmove(cached + 1, row, static_cast<size_t>(header_.record_size - 1));
  }
  current_ = record;
  return 0;
}

int TableFile::Update(const uint8_t* row) {
  if (current_ == -1) return Fail(kErrUpdateNoRecord);
  return Write(current_, row);
}

int TableFile::Delete(int32_t record) {
  if (record < 0 || record >= header_.record_count || !file_) return Fail(kErrDeleteNumber);
  if (RefuseChangeIfReadOnly(kErrDeleteIo) != 0) return -1;
  uint8_t flag = 0;
  if (ReadFlag(record, kErrDeleteIo, &flag) != 0) return -1;
  if (flag == kDeletedFlag) return Fail(kErrDeleteDeleted);
  const uint8_t deleted = kDeletedFlag;
  const bool written = file_->WriteAt(RecordOffset(record), &deleted, 1);
  const int os_error = errno;
  NoteWrite();
  if (!written) {
    DropCache();
    return Fail(kErrDeleteIo, os_error);
  }
  ++header_.deleted_count;
  if (WriteHeader() != 0 || !EndChange(*file_)) {
    // Put the flag and the count back so that the file keeps agreeing with
    // its header as far as the file still takes writes.
    const int header_error = errno;
    --header_.deleted_count;
    DropCache();
    file_->WriteAt(RecordOffset(record), &flag, 1);
    WriteHeader();
    return Fail(kErrDeleteIo, header_error);
  }
  if (uint8_t* cached = CachedRecord(record)) cached[0] = kDeletedFlag;
  current_ = -1;
  DropFromResultSet(record);
  return 0;
}

void TableFile::DropFromResultSet(int32_t record) {
  if (!result_) return;
  if (!sorted_) {
    // Unsorted, a record's entry sits at the position of its number; a record
    // appended after the set was built has none.
    if (record < result_size_ && result_[record] != -1) {
      result_[record] = -1;
      --live_count_;
    }
    return;
  }
  for (int32_t i = 0; i < result_size_; ++i) {
    if (result_[i] == record) {
      result_[i] = -1;
      --live_count_;
      return;
    }
  }
}

int TableFile::WriteHeader() {
  if (!file_) return -1;
  uint8_t raw[kHeaderSize];
  EncodeHeader(header_, raw);
  if (!file_->WriteAt(0, raw, kHeaderSize) || !file_->Flush()) return -1;
  return 0;
}

const ColumnDesc* TableFile::FindColumn(const char* name) const {
  if (!columns_ || name == nullptr) return nullptr;
  for (int i = 0; i < header_.column_count; ++i) {
    // Open made sure every stored name is NUL-terminated.
    if (std::strcmp(columns_[i].name.data(), name) == 0) return &columns_[i];
  }
  return nullptr;
}

}  // namespace mindwick
