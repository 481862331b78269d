// Create: writes a new, empty table file (header and column descriptors, no
// records). The file is made exclusively, so an existing table is never
// replaced, and it is synced before Create returns; a file that could not be
// written completely is removed again.
#include <cstring>
#include <set>

#include "table/alloc.h"
#include "table/durable_change.h"
#include "table/error_text.h"
#include "table/table_file.h"

namespace mindwick {

namespace {

constexpr int kMaxRecordSize = 32767;  // the header's int16

bool ValidName(const std::string& name) {
  return !name.empty() && name.size() < static_cast<size_t>(kColumnNameSize) &&
         name.find('\0') == std::string::npos;
}

}  // namespace

int TableFile::Create(const std::string& path, const std::vector<ColumnDef>& columns) {
  if (columns.size() > static_cast<size_t>(kMaxRecordSize)) return Fail(kErrCreateBadColumn);
  std::set<std::string> names;
  int record_size = 1;
  for (const ColumnDef& c : columns) {
    if (!ValidName(c.name) || !names.insert(c.name).second) return Fail(1101);
    if (!WidthFitsType(c.type, c.width)) return Fail(kErrCreateBadColumn);
    if (c.width > kMaxRecordSize - record_size) return Fail(kErrCreateBadColumn);
    record_size += c.width;
  }

  const size_t count = columns.size();
  auto descs = TryAllocArray<ColumnDesc>(count);
  if (!descs) return Fail(kErrCreateNoMemColumns);
  const size_t image_size = kHeaderSize + count * kColumnDescSize;
  auto image = TryAllocArray<uint8_t>(image_size);
  if (!image) return Fail(kErrCreateNoMemImage);

  TableHeader header;
  header.column_count = static_cast<int16_t>(count);
  header.record_size = static_cast<int16_t>(record_size);
  EncodeHeader(header, image.get());
  int offset = 0;
  for (size_t i = 0; i < count; ++i) {
    ColumnDesc& d = descs[i];
    std::memcpy(d.name.data(), columns[i].name.data(), columns[i].name.size());
    d.type = columns[i].type;
    d.width = static_cast<int16_t>(columns[i].width);
    d.offset = static_cast<int16_t>(offset);
    offset += columns[i].width;
    EncodeColumn(d, image.get() + kHeaderSize + i * kColumnDescSize);
  }

  bool existed = false;
  std::unique_ptr<File> file = fs_->CreateExclusive(path, &existed);
  if (!file) return FailOs(existed ? kErrCreateExists : kErrCreateIo);
  if (!file->WriteAt(0, image.get(), image_size) || !EndNewFile(*file)) {
    const int os_error = errno;
    file.reset();
    fs_->Remove(path);
    return Fail(kErrCreateIo, os_error);
  }
  file.reset();
  // The file itself is complete and synced; a failed directory sync only
  // leaves its name less durable, which is not a failure of Create.
  fs_->SyncDirOf(path);
  return 0;
}

}  // namespace mindwick
