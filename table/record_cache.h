// RecordCache: the read cache of a TableFile, one buffer holding a run of
// whole records, [First(), Last()], exactly as they are on disk.
//
// How it is filled depends on how it is missed. A read a little ahead of the
// cached run (a scan in record order, which may skip non-members) loads the
// buffer forward from that record in one large read. Any other miss is a
// random read (a walk in sorted order, a jump back): it loads only the small
// aligned block around the record, so that neighbours hit and a miss costs a
// few kilobytes, not a whole window. When random misses keep coming (no scan
// continuing right after the cached run in between), a table that fits in
// kWholeTableMaxKb is read whole into an enlarged buffer, so a sort or a
// sorted walk reads the file about once instead of once per row. A table
// that fits in the buffer anyway is read whole at the first random miss.
//
// Writes go through: whoever writes a record changes its cached copy (Find)
// together with the file, and drops the cache when a write fails (the bytes
// on disk are then unknown). So a cached record always equals the record on
// disk, and the flag a write checks can come from the cache. Writes made by
// other handles of the process on the same path are seen through the path's
// WriteGeneration: the cache is dropped when the counter moved.
//
// One cache belongs to one TableFile and is used by one thread at a time.
#ifndef MINDWICK_TABLE_RECORD_CACHE_H_
#define MINDWICK_TABLE_RECORD_CACHE_H_

#include <cstdint>
#include <memory>

#include "table/file_system.h"
#include "table/write_generation.h"

namespace mindwick {

// Where the records of an open table lie: record n starts at
// data_offset + record_size * n, and the header counts record_count of them.
struct RecordGeometry {
  int64_t data_offset = 0;
  int64_t record_size = 0;
  int64_t record_count = 0;
  int64_t Offset(int64_t record) const { return data_offset + record_size * record; }
};

class RecordCache {
 public:
  // The largest table that random reads load whole.
  static constexpr int64_t kWholeTableMaxKb = 64 * 1024;

  // A buffer of `kilobytes` KB (0: no cache). False when it cannot be had
  // (no memory, or a size out of range); the cache is then empty and off.
  bool Resize(int kilobytes);
  // Forgets the cached records; the buffer stays.
  void Drop() { first_ = last_ = -1; }
  // Forgets the cached records and the run of random misses.
  void Reset() {
    Drop();
    random_misses_ = 0;
  }
  // Whole records of `record_size` bytes the buffer holds: 0 when off.
  int64_t Capacity(int64_t record_size) const { return record_size > 0 ? bytes_ / record_size : 0; }
  int32_t First() const { return first_; }
  int32_t Last() const { return last_; }

  // Follows the write counter of the table's path (set at each Open).
  void Watch(std::shared_ptr<WriteGeneration> generation);
  // Called right after the owning handle wrote the file (whether or not the
  // write went through): counts the write for the other handles, and drops
  // the cache if one of them wrote since this one last looked.
  void NoteWrite();

  // The cached copy of the record (flag byte first), writable so that a
  // write can go through it; nullptr when it is not cached.
  uint8_t* Find(int32_t record, int64_t record_size);

  enum class Load { kLoaded, kReadFailed, kShort };
  // Loads the records around `record` from the file. kReadFailed leaves
  // the system's reason in errno; kShort means the file ends before the
  // record although the header counts it.
  Load Fill(File* file, const RecordGeometry& geometry, int32_t record);

 private:
  bool LoadWholeTable(const RecordGeometry& geometry);

  std::unique_ptr<uint8_t[]> buffer_;
  int64_t bytes_ = 0;
  int32_t first_ = -1;
  int32_t last_ = -1;
  int random_misses_ = 0;
  std::shared_ptr<WriteGeneration> generation_;
  uint64_t seen_generation_ = 0;
};

}  // namespace mindwick

#endif  // MINDWICK_TABLE_RECORD_CACHE_H_
