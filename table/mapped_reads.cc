// Reads in place from a map of the table file (file_map.h). The map covers
// the counted records that the file held when it was made; a table that grew
// since (appends) is mapped again when a record past the map is wanted, once
// per record count, so a file that cannot be mapped costs one try. Bytes read
// from the map count only once MapLost() has said that the file did not
// shrink under it.
#include <algorithm>

#include "table/error_text.h"
#include "table/table_file.h"

namespace mindwick {

void TableFile::DropMap() {
  map_.reset();
  map_records_ = 0;
  map_tried_count_ = -1;
}

const uint8_t* TableFile::MappedRecords(int32_t count) {
  if (!file_ || count <= 0 || count > header_.record_count) return nullptr;
  if (count > map_records_ && header_.record_count != map_tried_count_) {
    map_.reset();
    map_records_ = 0;
    map_tried_count_ = header_.record_count;
    map_ = file_->Map(RecordOffset(header_.record_count));
    if (map_ && map_->Size() > data_offset_) {
      map_records_ =
          static_cast<int32_t>((map_->Size() - data_offset_) / int64_t{header_.record_size});
    }
  }
  if (count > map_records_) return nullptr;
  return map_->Data() + data_offset_;
}

const uint8_t* TableFile::MappedForPass(int32_t count) {
  const uint8_t* base = MappedRecords(count);
  if (base != nullptr) map_->Prefault(data_offset_, RecordOffset(count) - data_offset_);
  return base;
}

const uint8_t* TableFile::MapRecordPastMap(int32_t record) {
  if (record < 0 || MappedRecords(record + 1) == nullptr) return nullptr;
  return map_->Data() + RecordOffset(record);
}

void TableFile::Settle(const ReadTally& tally) {
  if (tally.met_deleted) Fail(kErrReadDeleted);
  if (tally.last_live >= 0) current_ = tally.last_live;
}

}  // namespace mindwick
