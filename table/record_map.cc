/*
 * Maps the table up to its counted end and hands out pointers into that map, which stay valid only
 * until a remap, Drop or a Lost that says true.
 */
#include "table/record_map.h"

namespace mindwick {

void RecordMap::Drop() {
  map_.reset();
  base_ = nullptr;
  record_size_ = 0;
  covered_ = 0;
  tried_count_ = -1;
}

const uint8_t* RecordMap::Records(File* file, const RecordGeometry& geometry, int32_t count) {
  if (file == nullptr || count <= 0 || count > geometry.record_count) return nullptr;
  if (count > covered_ && geometry.record_count != tried_count_) {
    map_.reset();
    base_ = nullptr;
    covered_ = 0;
    // Set before the attempt, so a failed or short map is not retried until record_count changes
    // or Drop restores -1.
    tried_count_ = geometry.record_count;
    map_ = file->Map(geometry.Offset(geometry.record_count));
    if (map_ && map_->Size() > geometry.data_offset) {
      base_ = map_->Data() + geometry.data_offset;
      record_size_ = geometry.record_size;
      // Rounds down: 125 mapped bytes with data_offset 100 and record_size 10 give 2, leaving out
      // the cut third record.
      covered_ = static_cast<int32_t>((map_->Size() - geometry.data_offset) / geometry.record_size);
    }
  }
  if (count > covered_) return nullptr;
  return base_;
}

const uint8_t* RecordMap::ForPass(File* file, const RecordGeometry& geometry, int32_t count) {
  const uint8_t* base = Records(file, geometry, count);
  if (base != nullptr) {
    map_->Prefault(geometry.data_offset, geometry.Offset(count) - geometry.data_offset);
  }
  return base;
}

const uint8_t* RecordMap::RecordPastMap(File* file, const RecordGeometry& geometry,
                                        int32_t record) {
  if (record < 0 || Records(file, geometry, record + 1) == nullptr) return nullptr;
  return base_ + record_size_ * record;
}

}  // namespace mindwick
