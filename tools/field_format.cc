/*
 * Turns the raw bytes of a record into printable text, choosing the format by column type.
 * FormatFields walks the columns and calls FormatField for each, which passes strings through
 * EscapeText so that no TAB or newline inside a value can be taken for a separator.
 */
#include "tools/field_format.h"

#include <cstdio>
#include <cstring>

namespace mindwick {

std::string EscapeText(const char* text, size_t length, HighBytes high) {
  std::string out;
  out.reserve(length);
  for (size_t i = 0; i < length; ++i) {
    // Where char is signed, bytes from 0x80 up would be negative and count as control bytes below.
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '\t') {
      out += "\\t";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\\') {
      // Doubled so that a backslash followed by "t" in the text differs from an escaped TAB.
      out += "\\\\";
    } else if (c < 0x20 || c == 0x7f || (c > 0x7f && high == HighBytes::kEscape)) {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

std::string FormatField(const ColumnDesc& column, const uint8_t* row) {
  const uint8_t* p = row + column.offset;
  char buf[64];
  switch (column.type) {
    case ColString: {
      const auto* text = reinterpret_cast<const char*>(p);
      // Text that fills the column has no terminating zero, so the search stops at the width.
      const void* nul = std::memchr(text, 0, static_cast<size_t>(column.width));
      const size_t length = nul ? static_cast<size_t>(static_cast<const char*>(nul) - text)
                                : static_cast<size_t>(column.width);
      return EscapeText(text, length);
    }
    case ColChar:
      std::snprintf(buf, sizeof buf, "%d", static_cast<int8_t>(p[0]));
      break;
    case ColShort:
      std::snprintf(buf, sizeof buf, "%d", LoadI16(p));
      break;
    case ColLong:
      std::snprintf(buf, sizeof buf, "%d", LoadI32(p));
      break;
    case ColFloat: {
      const auto bits = static_cast<uint32_t>(LoadI32(p));
      float f;
      std::memcpy(&f, &bits, sizeof f);
      // Nine significant digits are enough to read back the same 32-bit float.
      std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(f));
      break;
    }
    case ColDate:
      std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", LoadI16(p + 2), static_cast<int8_t>(p[1]),
                    static_cast<int8_t>(p[0]));
      break;
    case ColTime:
      // Stored smallest unit first: bytes 5, 30, 9 print as 09:30:05.
      std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", static_cast<int8_t>(p[2]),
                    static_cast<int8_t>(p[1]), static_cast<int8_t>(p[0]));
      break;
    default:
      return "?";
  }
  return buf;
}

std::string FormatFields(const TableFile& table, const uint8_t* row) {
  std::string out;
  for (int i = 0; i < table.ColumnCount(); ++i) {
    out += '\t';
    out += FormatField(table.Column(i), row);
  }
  return out;
}

}  // namespace mindwick
