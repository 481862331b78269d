// The error table. The first 60 rows and their order are fixed; codes for
// failures of the file itself were added in their operation's hundred, before
// the final row.
#include "table/error_text.h"

#include <cstring>

#include "table/table_file.h"

namespace mindwick {

namespace {

constexpr ErrorRow kErrorRows[] = {
    {0, "No error"},
    {1001, "QueryReset - out of memory"},
    {1002, "QueryReset - out of memory"},
    {1101, "Invalid column name"},
    {1102, "Create error - file already exists"},
    {1103, "Open error - file could not be opened"},
    {1104, "Create error - out of memory"},
    {1105, "Open error - out of memory"},
    {1106, "Create error - out of memory"},
    {1107, "Open error - out of memory"},
    {1108, "Open error - out of memory"},
    {1201, "Read error - ivalid record number"},
    {1202, "Read error - record is deleted"},
    {1301, "Write error - record is locked"},
    {1302, "Write error - invalid record number"},
    {1303, "Write error - record is deleted"},
    {1401, "Delete error - record is locked"},
    {1402, "Delete error - invalid record number"},
    {1403, "Delete error - record is already deleted"},
    {1501, "Undelete error - record is locked"},
    {1502, "Undelete error - invalid record number"},
    {1503, "Undelete error - record is not deleted"},
    {1601, "Query error - can't query after SORT"},
    {1602, "Query error - invalid column name"},
    {1603, "Query error - invalid operator"},
    {1604, "Query error - out of memory"},
    {1605, "Query error - out of memory"},
    {1606, "Query error - CONTAINS is only valid for STRINGS"},
    {1607, "Query error - A NEW query must precede an OR or AND query"},
    {1701, "Sort error - invalid column name"},
    {1702, "Sort error - out of memory"},
    {1703, "Sort error - out of memory"},
    {1704, "Sort error - out of memory"},
    {1801, "Load error - unable to open file"},
    {1802, "Load error - invalid input data format"},
    {1803, "Load error - out of memory"},
    {1804, "Load error - out of memory"},
    {1901, "Export error - unable to open output file"},
    {1902, "Export error - out of memory"},
    {1903, "Export error - out of memory"},
    {2101, "Update error - no record to update"},
    {2201, "QueryUpdate error - invalid set statement"},
    {2202, "QueryUpdate error - invalid column name"},
    {2203, "QueryUpdate error - can only SET strings"},
    {2204, "QueryUpdate error - out of memory"},
    {2301, "Lock error - record is deleted"},
    {2302, "Lock error - invalid record number"},
    {2303, "Lock error - record is already locked"},
    {2401, "UnLock error - record is deleted"},
    {2402, "UnLock error - invalid record number"},
    {2403, "UnLock error - record isn't already locked"},
    {2501, "IsLocked error - record is deleted"},
    {2502, "IsLocked error - invalid record number"},
    {2601, "SetReadCache error - out of memory"},
    {2701, "Compress error - out of memory"},
    {2702, "Compress error - unable to rename"},
    {2703, "Compress error - unable to rename"},
    {2704, "Compress error - unable to delete temp db"},
    {2705, "Compress error - unable to open temp file"},
    // Failures of the file itself, which the engine once ignored.
    {1109, "Create error - invalid column definition"},
    {1110, "Create error - file could not be created"},
    {1203, "Read error - unable to read file"},
    {1304, "Write error - unable to access file"},
    {1404, "Delete error - unable to access file"},
    {2001, "Append error - no open file"},
    {2002, "Append error - unable to write file"},
    {2706, "Compress error - unable to write temp file"},
    // A query word or text longer than the engine keeps.
    {1608, "Query error - word or text too long"},
    {65535, "Unknown error"},
};

}  // namespace

std::span<const ErrorRow> ErrorRows() { return kErrorRows; }

const char* ErrorText(int code) {
  for (const ErrorRow& row : kErrorRows) {
    if (row.code == code) return row.text;
  }
  return kErrorRows[std::size(kErrorRows) - 1].text;
}

std::string FailureText(const TableFile& table) {
  std::string text = ErrorText(table.LastError());
  if (table.LastOsError() != 0) {
    text += ": ";
    text += std::strerror(table.LastOsError());
  }
  return text;
}

}  // namespace mindwick
