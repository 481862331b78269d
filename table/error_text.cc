// The error table. The first 60 rows and their order are fixed; codes for
// failures of the file itself were added in their operation's hundred, before
// the final row.
#include "table/error_text.h"

#include <cstring>

#include "table/table_file.h"

// Marks each message for the program's translation tools, which read the
// texts from here (context "mindwick::TableError"); the table itself always
// answers in English.
#define QT_TRANSLATE_NOOP(context, text) text

namespace mindwick {

namespace {

// Rows are found by comparing codes, so they need not be sorted: 1109 stands after 2705. Only the
// final row matters by position, because ErrorText falls back to it; new rows go above it. Nothing
// ties the rows to the kErr constants at compile time, so a constant added without a row here
// would be reported as "Unknown error". Some codes share a text, such as 1001 and 1002, so a
// message does not identify its code. The English text is also the key by which dialogs find a
// translation, so rewording a row, even its spelling, loses the match until the translations
// follow.
constexpr ErrorRow kErrorRows[] = {
    {0, QT_TRANSLATE_NOOP("mindwick::TableError", "No error")},
    {1001, QT_TRANSLATE_NOOP("mindwick::TableError", "QueryReset - out of memory")},
    {1002, QT_TRANSLATE_NOOP("mindwick::TableError", "QueryReset - out of memory")},
    {1101, QT_TRANSLATE_NOOP("mindwick::TableError", "Invalid column name")},
    {1102, QT_TRANSLATE_NOOP("mindwick::TableError", "Create error - file already exists")},
    {1103, QT_TRANSLATE_NOOP("mindwick::TableError", "Open error - file could not be opened")},
    {1104, QT_TRANSLATE_NOOP("mindwick::TableError", "Create error - out of memory")},
    {1105, QT_TRANSLATE_NOOP("mindwick::TableError", "Open error - out of memory")},
    {1106, QT_TRANSLATE_NOOP("mindwick::TableError", "Create error - out of memory")},
    {1107, QT_TRANSLATE_NOOP("mindwick::TableError", "Open error - out of memory")},
    {1108, QT_TRANSLATE_NOOP("mindwick::TableError", "Open error - out of memory")},
    {1201, QT_TRANSLATE_NOOP("mindwick::TableError", "Read error - ivalid record number")},
    {1202, QT_TRANSLATE_NOOP("mindwick::TableError", "Read error - record is deleted")},
    {1301, QT_TRANSLATE_NOOP("mindwick::TableError", "Write error - record is locked")},
    {1302, QT_TRANSLATE_NOOP("mindwick::TableError", "Write error - invalid record number")},
    {1303, QT_TRANSLATE_NOOP("mindwick::TableError", "Write error - record is deleted")},
    {1401, QT_TRANSLATE_NOOP("mindwick::TableError", "Delete error - record is locked")},
    {1402, QT_TRANSLATE_NOOP("mindwick::TableError", "Delete error - invalid record number")},
    {1403, QT_TRANSLATE_NOOP("mindwick::TableError", "Delete error - record is already deleted")},
    {1501, QT_TRANSLATE_NOOP("mindwick::TableError", "Undelete error - record is locked")},
    {1502, QT_TRANSLATE_NOOP("mindwick::TableError", "Undelete error - invalid record number")},
    {1503, QT_TRANSLATE_NOOP("mindwick::TableError", "Undelete error - record is not deleted")},
    {1601, QT_TRANSLATE_NOOP("mindwick::TableError", "Query error - can't query after SORT")},
    {1602, QT_TRANSLATE_NOOP("mindwick::TableError", "Query error - invalid column name")},
    {1603, QT_TRANSLATE_NOOP("mindwick::TableError", "Query error - invalid operator")},
    {1604, QT_TRANSLATE_NOOP("mindwick::TableError", "Query error - out of memory")},
    {1605, QT_TRANSLATE_NOOP("mindwick::TableError", "Query error - out of memory")},
    {1606,
     QT_TRANSLATE_NOOP("mindwick::TableError", "Query error - CONTAINS is only valid for STRINGS")},
    {1607, QT_TRANSLATE_NOOP("mindwick::TableError",
                             "Query error - A NEW query must precede an OR or AND query")},
    {1701, QT_TRANSLATE_NOOP("mindwick::TableError", "Sort error - invalid column name")},
    {1702, QT_TRANSLATE_NOOP("mindwick::TableError", "Sort error - out of memory")},
    {1703, QT_TRANSLATE_NOOP("mindwick::TableError", "Sort error - out of memory")},
    {1704, QT_TRANSLATE_NOOP("mindwick::TableError", "Sort error - out of memory")},
    {1801, QT_TRANSLATE_NOOP("mindwick::TableError", "Load error - unable to open file")},
    {1802, QT_TRANSLATE_NOOP("mindwick::TableError", "Load error - invalid input data format")},
    {1803, QT_TRANSLATE_NOOP("mindwick::TableError", "Load error - out of memory")},
    {1804, QT_TRANSLATE_NOOP("mindwick::TableError", "Load error - out of memory")},
    {1901, QT_TRANSLATE_NOOP("mindwick::TableError", "Export error - unable to open output file")},
    {1902, QT_TRANSLATE_NOOP("mindwick::TableError", "Export error - out of memory")},
    {1903, QT_TRANSLATE_NOOP("mindwick::TableError", "Export error - out of memory")},
    {2101, QT_TRANSLATE_NOOP("mindwick::TableError", "Update error - no record to update")},
    {2201, QT_TRANSLATE_NOOP("mindwick::TableError", "QueryUpdate error - invalid set statement")},
    {2202, QT_TRANSLATE_NOOP("mindwick::TableError", "QueryUpdate error - invalid column name")},
    {2203, QT_TRANSLATE_NOOP("mindwick::TableError", "QueryUpdate error - can only SET strings")},
    {2204, QT_TRANSLATE_NOOP("mindwick::TableError", "QueryUpdate error - out of memory")},
    {2301, QT_TRANSLATE_NOOP("mindwick::TableError", "Lock error - record is deleted")},
    {2302, QT_TRANSLATE_NOOP("mindwick::TableError", "Lock error - invalid record number")},
    {2303, QT_TRANSLATE_NOOP("mindwick::TableError", "Lock error - record is already locked")},
    {2401, QT_TRANSLATE_NOOP("mindwick::TableError", "UnLock error - record is deleted")},
    {2402, QT_TRANSLATE_NOOP("mindwick::TableError", "UnLock error - invalid record number")},
    {2403, QT_TRANSLATE_NOOP("mindwick::TableError", "UnLock error - record isn't already locked")},
    {2501, QT_TRANSLATE_NOOP("mindwick::TableError", "IsLocked error - record is deleted")},
    {2502, QT_TRANSLATE_NOOP("mindwick::TableError", "IsLocked error - invalid record number")},
    {2601, QT_TRANSLATE_NOOP("mindwick::TableError", "SetReadCache error - out of memory")},
    {2701, QT_TRANSLATE_NOOP("mindwick::TableError", "Compress error - out of memory")},
    {2702, QT_TRANSLATE_NOOP("mindwick::TableError", "Compress error - unable to rename")},
    {2703, QT_TRANSLATE_NOOP("mindwick::TableError", "Compress error - unable to rename")},
    {2704, QT_TRANSLATE_NOOP("mindwick::TableError", "Compress error - unable to delete temp db")},
    {2705, QT_TRANSLATE_NOOP("mindwick::TableError", "Compress error - unable to open temp file")},
    // Failures of the file itself, which the engine once ignored.
    {1109, QT_TRANSLATE_NOOP("mindwick::TableError", "Create error - invalid column definition")},
    {1110, QT_TRANSLATE_NOOP("mindwick::TableError", "Create error - file could not be created")},
    {1203, QT_TRANSLATE_NOOP("mindwick::TableError", "Read error - unable to read file")},
    {1304, QT_TRANSLATE_NOOP("mindwick::TableError", "Write error - unable to access file")},
    {1404, QT_TRANSLATE_NOOP("mindwick::TableError", "Delete error - unable to access file")},
    {2001, QT_TRANSLATE_NOOP("mindwick::TableError", "Append error - no open file")},
    {2002, QT_TRANSLATE_NOOP("mindwick::TableError", "Append error - unable to write file")},
    {2706, QT_TRANSLATE_NOOP("mindwick::TableError", "Compress error - unable to write temp file")},
    // A query word or text longer than the engine keeps.
    {1608, QT_TRANSLATE_NOOP("mindwick::TableError", "Query error - word or text too long")},
    {65535, QT_TRANSLATE_NOOP("mindwick::TableError", "Unknown error")},
};

}  // namespace

// The span views the static array itself, so it stays valid for the life of the program and nobody
// has to free or copy it. Its length comes from the array type and follows when rows are added.
std::span<const ErrorRow> ErrorRows() { return kErrorRows; }

// Walks the rows from the top and returns the first match, so the result is never null, whatever
// the code. The pointer leads to a string literal and can be kept. A binary search would not do
// here, since the rows are not in ascending order.
const char* ErrorText(int code) {
  for (const ErrorRow& row : kErrorRows) {
    if (row.code == code) return row.text;
  }
  // Reached when no row carries the code, for example 9999. The code 65535 itself is matched
  // inside the loop and yields the same text.
  return kErrorRows[std::size(kErrorRows) - 1].text;
}

// Takes the fixed English message for the table's last code and passes it on to the overload
// below. Both code and errno are read from the table at the time of the call, so call it before
// another operation on the same table can fail and replace them.
std::string FailureText(const TableFile& table) {
  return FailureText(table, ErrorText(table.LastError()));
}

// Only the errno is taken from the table here; the message is used as given, and nothing checks
// that it belongs to the table's last code.
std::string FailureText(const TableFile& table, std::string_view message) {
  return FailureText(message, table.LastOsError());
}

// ErrorText returns a const char*, which converts to string_view and not to int, so this call
// picks the overload below and does not recurse.
std::string FailureText(int code, int os_error) { return FailureText(ErrorText(code), os_error); }

// The other three overloads end here, so the form of the text is decided in one place. An os_error
// of 0 means the system gave no reason, and the message then stands alone without a colon. With
// code 2002 and ENOSPC the result reads "Append error - unable to write file: No space left on
// device".
std::string FailureText(std::string_view message, int os_error) {
  // The view is copied first, so the result owns its characters and does not depend on how long
  // the caller's message lives.
  std::string text(message);
  if (os_error != 0) {
    text += ": ";
    // The text is appended at once because strerror may reuse its buffer on a later call. The
    // number comes in as an argument, not from errno, which other calls may have changed since the
    // failure.
    text += std::strerror(os_error);
  }
  return text;
}

}  // namespace mindwick
