// TableFile: one open table file with its header, column descriptors, read
// cache, result set, current record and last error. A handle is used by one
// thread at a time and takes no locks (but a mutex once in Open); several
// handles may exist on the same file but must not be used at the same time
// (the program grants the table to one user at a time). A handle sees what
// another handle of the process wrote: its read cache is dropped then. Every operation returns -1
// on failure and keeps the failure's code (LastError) and, beside it, the operating system's reason
// (LastOsError); success never clears either.
//
// The record operations live in table_file.cc, the query engine in query.cc,
// sorting in sort.cc, set statements in query_update.cc and compaction in
// compress.cc.
#ifndef MINDWICK_TABLE_TABLE_FILE_H_
#define MINDWICK_TABLE_TABLE_FILE_H_

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "table/file_system.h"
#include "table/format.h"
#include "table/record_cache.h"
#include "table/record_map.h"

namespace mindwick {

enum QueryMode { QueryNew = 0, QueryAnd = 1, QueryOr = 2 };

// A column for Create: name (at most 31 characters), type and width. Offsets
// are assigned in order, starting at 0 within the record data.
struct ColumnDef {
  std::string name;
  ColumnType type;
  int width;
};

class TableFile {
 public:
  static constexpr int kDefaultCacheKb = 256;
  static constexpr int kMaxQueryText = 255;
  static constexpr int kMaxWord = 31;

  explicit TableFile(FileSystem* fs = FileSystem::Default());
  // Constructs and opens; a failed open shows only in LastError.
  explicit TableFile(const std::string& path, FileSystem* fs = FileSystem::Default());
  ~TableFile();
  TableFile(const TableFile&) = delete;
  TableFile& operator=(const TableFile&) = delete;

  // Makes a new, empty table file (record count 0) with the given columns.
  // The handle is left as it was (not opened). 1102 when the file exists,
  // 1104/1106 when memory runs out.
  [[nodiscard]] int Create(const std::string& path, const std::vector<ColumnDef>& columns);

  [[nodiscard]] int Open(const std::string& path);
  void Close();
  [[nodiscard]] int SetReadCache(int kilobytes);
  [[nodiscard]] int Read(int32_t record, uint8_t* row);
  [[nodiscard]] int Append(const uint8_t* row);
  // Appends `count` rows stored one after the other (each a record's size
  // less its flag byte) as one change: the records, then the count, then
  // one wait for the disk. All of them are counted, or none (a failure
  // leaves them uncounted past the end, as a failed Append does). The
  // current record is the last one appended.
  [[nodiscard]] int AppendMany(const uint8_t* rows, int count);
  [[nodiscard]] int Write(int32_t record, const uint8_t* row);
  [[nodiscard]] int Update(const uint8_t* row);
  [[nodiscard]] int Delete(int32_t record);
  // True when the table could be opened for reading only (a read-only
  // disk, no write permission): it reads as usual, and every change fails
  // with its operation's code and ReadOnlyReason as the operating system's
  // reason.
  bool ReadOnly() const { return file_ != nullptr && read_only_error_ != 0; }
  // Why the file could not be opened for writing (EROFS, EACCES, EPERM).
  int ReadOnlyReason() const { return read_only_error_; }
  int LastError() const { return last_error_; }
  // The errno value behind the failure that set LastError, for messages of
  // the form "<ErrorText>: <strerror>"; 0 when that failure had no operating
  // system cause (a bad argument, a damaged or short file, no memory). Set
  // and reset together with LastError.
  int LastOsError() const { return last_os_error_; }

  // Query engine.
  [[nodiscard]] int Query(const char* text, int mode);
  [[nodiscard]] int QueryReset();
  [[nodiscard]] const uint8_t* First(int32_t* record = nullptr);
  [[nodiscard]] const uint8_t* Next(int32_t* record = nullptr);
  [[nodiscard]] int Sort(const char* column);
  [[nodiscard]] int QueryUpdate(const char* statement);
  [[nodiscard]] int Compress();

  // Observers, for callers and tests.
  bool IsOpen() const { return file_ != nullptr; }
  const std::string& Path() const { return path_; }
  const TableHeader& Header() const { return header_; }
  int ColumnCount() const { return columns_ ? header_.column_count : 0; }
  const ColumnDesc& Column(int i) const { return columns_[i]; }
  int32_t RecordCount() const { return header_.record_count; }
  int32_t DeletedCount() const { return header_.deleted_count; }
  int RowSize() const { return header_.record_size - 1; }  // record data bytes
  int32_t CurrentRecord() const { return current_; }
  bool HasResultSet() const { return result_ != nullptr; }
  int32_t ResultSize() const { return result_size_; }
  int32_t ResultEntry(int32_t pos) const { return result_[pos]; }
  int32_t LiveCount() const { return live_count_; }
  int32_t WalkPosition() const { return walk_pos_; }
  // After First/Next returned none: true when that was the end of the
  // result set, false when the walk stopped early, at a member it could not
  // read (LastError says why) or without a result set. A caller that took
  // the walk for the whole table must check it.
  bool WalkReachedEnd() const { return result_ && (live_count_ == 0 || walk_pos_ >= result_size_); }
  const std::string& LastQueryText() const { return last_query_; }
  bool Sorted() const { return sorted_; }
  int CacheFirst() const { return cache_.First(); }
  int CacheLast() const { return cache_.Last(); }

 private:
  friend class TableFileTestPeer;

  int Fail(int code, int os_error = 0) {
    last_error_ = code;
    last_os_error_ = os_error;
    return -1;
  }
  // 0 when the table may be changed; else fails with `code` and the reason
  // it is read-only.
  int RefuseChangeIfReadOnly(int code) {
    return read_only_error_ != 0 ? Fail(code, read_only_error_) : 0;
  }
  // Fails with the reason the file system left in errno: only right after
  // the call that failed.
  int FailOs(int code);
  // Empties the handle (no file, no columns, record count 0) and fails.
  int Refuse(int code, int os_error = 0);
  int64_t RecordOffset(int32_t record) const {
    return data_offset_ + int64_t{header_.record_size} * record;
  }
  // The stored flag of a record about to be changed, from the cache or else
  // the file: 0, or -1 with `io_error` when it cannot be read.
  int ReadFlag(int32_t record, int io_error, uint8_t* flag);
  // Write without its sync: for a set statement, which syncs once at its end.
  int WriteRow(int32_t record, const uint8_t* row);
  // A set statement's writes (query_update.cc); *wrote tells whether any
  // reached the file, so that QueryUpdate can end the change.
  int ApplySetStatement(const char* statement, bool* wrote);
  // Writes the flag byte and the row at offset; -1 when either write fails.
  int WriteRecord(int64_t offset, uint8_t flag, const uint8_t* row);
  void DropFromResultSet(int32_t record);
  // Writes the 52 header bytes and flushes: 0, or -1 when the file refused.
  int WriteHeader();
  const ColumnDesc* FindColumn(const char* name) const;
  void ReleaseResultSet();
  const uint8_t* Walk(int32_t start, int32_t* record);

  FileSystem* fs_;
  TableHeader header_{};
  std::unique_ptr<ColumnDesc[]> columns_;
  std::string path_;
  std::unique_ptr<File> file_;

  // Result set: one entry per record number as the set was built.
  std::unique_ptr<int32_t[]> result_;
  int32_t result_size_ = 0;
  int32_t live_count_ = 0;
  int32_t walk_pos_ = 0;

  std::unique_ptr<uint8_t[]> record_buf_;  // record size bytes
  std::string last_query_;
  bool sorted_ = false;

  // The read cache (record_cache.h) and the map (record_map.h), seen
  // through this handle's file and header.
  RecordGeometry Geometry() const {
    return {data_offset_, header_.record_size, header_.record_count};
  }
  int64_t CacheCapacity() const { return cache_.Capacity(header_.record_size); }
  uint8_t* CachedRecord(int32_t record) { return cache_.Find(record, header_.record_size); }
  // Loads the records around `record`: 0, or -1 with kErrReadIo when the
  // file failed or does not reach the record.
  int LoadCache(int32_t record);
  void DropCache() { cache_.Drop(); }
  void NoteWrite() { cache_.NoteWrite(); }
  const uint8_t* MappedRecord(int32_t record) {
    return map_.Record(file_.get(), Geometry(), record);
  }
  const uint8_t* MappedForPass(int32_t count) {
    return map_.ForPass(file_.get(), Geometry(), count);
  }
  bool MapLost() { return map_.Lost(); }
  void DropMap() { map_.Drop(); }
  // What a run of Reads over records would have left behind: the last live
  // record as current, and the deleted-record code if one was met.
  struct ReadTally {
    int32_t last_live = -1;
    bool met_deleted = false;
  };
  void Settle(const ReadTally& tally);

  RecordMap map_;
  RecordCache cache_;

  std::unique_ptr<char[]> scratch_a_;  // widest column + 1 bytes each
  std::unique_ptr<char[]> scratch_b_;
  int max_width_ = 0;

  int64_t data_offset_ = kHeaderSize;
  int last_error_ = 0;
  int last_os_error_ = 0;
  int read_only_error_ = 0;  // 0: opened for writing
  int32_t current_ = -1;
};

// The fixed message of an error code; "Unknown error" for codes not in the table.
const char* ErrorText(int code);

// Puts an interrupted compaction right: when the table file (a symbolic
// link's target) is missing but a complete backup or a complete compacted
// copy exists under compaction's names (compaction_paths.h), it is renamed
// back under the table's name and the directory synced (recovery.cc says which
// files of an earlier version's compaction qualify). Returns 1 when
// it restored a file, 0 when there was nothing to do, -1 when it could not.
[[nodiscard]] int RecoverCompaction(const std::string& table_path,
                                    FileSystem* fs = FileSystem::Default());

}  // namespace mindwick

#endif  // MINDWICK_TABLE_TABLE_FILE_H_
