// How the table tool prints a row: each field in column order, separated by
// TAB, in a form that keeps one row on one line (strings escaped, numbers in
// decimal, floats with %.9g, dates as YYYY-MM-DD, times as HH:MM:SS). Pure
// functions: safe on any thread.
#ifndef MINDWICK_TOOLS_FIELD_FORMAT_H_
#define MINDWICK_TOOLS_FIELD_FORMAT_H_

#include <cstddef>
#include <cstdint>
#include <string>

#include "table/format.h"
#include "table/table_file.h"

namespace mindwick {

// What EscapeText does with the bytes 0x80..0xFF: the table dump escapes
// them, the reminder commands keep a message's UTF-8 as it is.
enum class HighBytes { kEscape, kKeep };

// Text with TAB, newline and backslash as \t, \n and \\, and every other
// control byte (DEL included) as \xHH; bytes 0x80..0xFF as \xHH too, or kept.
std::string EscapeText(const char* text, size_t length, HighBytes high = HighBytes::kEscape);

// One field of a row (the record data); the column must lie inside the row,
// which Open guarantees for every column of an open table.
std::string FormatField(const ColumnDesc& column, const uint8_t* row);

// Every field of the row in column order, each preceded by a TAB.
std::string FormatFields(const TableFile& table, const uint8_t* row);

}  // namespace mindwick

#endif  // MINDWICK_TOOLS_FIELD_FORMAT_H_
