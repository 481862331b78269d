// RecordMap: the records of an open table read in place from a map of its
// file (file_map.h). The map covers the counted records that the file held
// when it was made; a table that grew since (appends) is mapped again when a
// record past the map is wanted, once per record count, so a file that
// cannot be mapped costs one try.
//
// The rule for reading from the map, in one place: another process may cut
// the file under the map, and then the lost pages read as zeros. So bytes
// taken from the map count only once Lost() has been asked, after the last
// of them was read, and said false. Every pass over the map ends with that
// question; when it says true the pass fails as a read of a short file
// fails, and the map is gone (the next read maps the file again or reads).
//
// One map belongs to one TableFile and is used by one thread at a time.
#ifndef MINDWICK_TABLE_RECORD_MAP_H_
#define MINDWICK_TABLE_RECORD_MAP_H_

#include <cstdint>
#include <memory>

#include "table/file_map.h"
#include "table/file_system.h"
#include "table/record_cache.h"

namespace mindwick {

class RecordMap {
 public:
  // Unmaps; the next read maps the file again.
  void Drop();

  // The records [0, count) in place, mapping the file (again) when it grew
  // since the last try; nullptr when they cannot be mapped (callers then
  // read the file).
  const uint8_t* Records(File* file, const RecordGeometry& geometry, int32_t count);
  // Records() for a pass over them: their pages are set up at once.
  const uint8_t* ForPass(File* file, const RecordGeometry& geometry, int32_t count);
  // One record (flag byte first), or nullptr as for Records().
  const uint8_t* Record(File* file, const RecordGeometry& geometry, int32_t record) {
    if (record >= 0 && record < covered_) return base_ + record_size_ * record;
    return RecordPastMap(file, geometry, record);
  }
  // A record of those already mapped, without mapping anything: for a
  // prefetch hint. nullptr when it is not in the map.
  const uint8_t* Mapped(int32_t record) const {
    return record >= 0 && record < covered_ ? base_ + record_size_ * record : nullptr;
  }

  // True when the file shrank under the map since it was made: what was
  // read from it is not the file, and the map is dropped.
  bool Lost() {
    if (!map_ || !map_->Lost()) return false;
    Drop();
    return true;
  }

 private:
  const uint8_t* RecordPastMap(File* file, const RecordGeometry& geometry, int32_t record);

  std::unique_ptr<FileMap> map_;
  const uint8_t* base_ = nullptr;  // record 0 in the map
  int64_t record_size_ = 0;
  int32_t covered_ = 0;       // records [0, covered_) are in the map
  int64_t tried_count_ = -1;  // record count at the last try to map
};

}  // namespace mindwick

#endif  // MINDWICK_TABLE_RECORD_MAP_H_
