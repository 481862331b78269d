// Codecs for the table header and column descriptors; see format.h for the
// byte layout. Every field is copied by offset so that no padding or host
// byte order can leak into the file.
#include "table/format.h"

#include <cstring>

namespace mindwick {

namespace {
// Indexed by ColumnType code, so the order must follow the enum; a list left short would still
// compile and end in null pointers.
constexpr const char* kTypeNames[kColumnTypeCount] = {
    "ColString", "ColChar", "ColShort", "ColLong", "ColFloat", "ColDate", "ColTime",
};
// Same index as kTypeNames. The 0 for ColString is never compared, since WidthFitsType handles
// text separately.
constexpr int kTypeWidths[kColumnTypeCount] = {0, 1, 2, 4, 4, 4, 3};
}  // namespace

const char* ColumnTypeName(int type) {
  if (type < 0 || type >= kColumnTypeCount) return "?";
  return kTypeNames[type];
}

bool WidthFitsType(int type, int width) {
  if (type < 0 || type >= kColumnTypeCount) return false;
  // ColTime fits only width 3; ColString takes 1 but not 0 or a negative width.
  return type == ColString ? width >= 1 : width == kTypeWidths[type];
}

void EncodeHeader(const TableHeader& header, uint8_t out[kHeaderSize]) {
  // The copies and stores together cover 36 + 4 + 4 + 2 + 2 + 4 = 52 bytes, so none of out is left
  // unset.
  std::memcpy(out, header.reserved_front.data(), 36);
  StoreI32(out + 36, header.record_count);
  StoreI32(out + 40, header.deleted_count);
  StoreI16(out + 44, header.column_count);
  StoreI16(out + 46, header.record_size);
  std::memcpy(out + 48, header.reserved_back.data(), 4);
}

TableHeader DecodeHeader(const uint8_t in[kHeaderSize]) {
  TableHeader h;
  std::memcpy(h.reserved_front.data(), in, 36);
  h.record_count = LoadI32(in + 36);
  h.deleted_count = LoadI32(in + 40);
  // Signed and not range-checked: bytes ff ff decode to -1.
  h.column_count = LoadI16(in + 44);
  h.record_size = LoadI16(in + 46);
  std::memcpy(h.reserved_back.data(), in + 48, 4);
  return h;
}

void EncodeColumn(const ColumnDesc& column, uint8_t out[kColumnDescSize]) {
  // Copies all 32 bytes, including those after the NUL; no terminator is added.
  std::memcpy(out, column.name.data(), kColumnNameSize);
  out[32] = column.type;
  out[33] = column.reserved_type;
  StoreI16(out + 34, column.width);
  StoreI16(out + 36, column.offset);
  std::memcpy(out + 38, column.reserved_tail.data(), 6);
}

ColumnDesc DecodeColumn(const uint8_t in[kColumnDescSize]) {
  ColumnDesc c;
  std::memcpy(c.name.data(), in, kColumnNameSize);
  // Kept as the raw byte, so an unknown code survives re-encoding.
  c.type = in[32];
  c.reserved_type = in[33];
  c.width = LoadI16(in + 34);
  c.offset = LoadI16(in + 36);
  std::memcpy(c.reserved_tail.data(), in + 38, 6);
  return c;
}

}  // namespace mindwick
