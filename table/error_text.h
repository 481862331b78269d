// The table engine's error codes and their fixed messages. Codes are grouped
// by operation in hundreds; ErrorText walks one table in its order. Constant
// data only: safe on any thread.
#ifndef MINDWICK_TABLE_ERROR_TEXT_H_
#define MINDWICK_TABLE_ERROR_TEXT_H_

#include <span>
#include <string>
#include <string_view>

namespace mindwick {

class TableFile;

struct ErrorRow {
  int code;
  const char* text;
};

// Every row in its order; the last row is 65535 "Unknown error".
std::span<const ErrorRow> ErrorRows();

// The table's last failure as users see it: its fixed message, and the
// operating system's reason beside it when there was one, as in
// "Write error - record could not be written: No space left on device".
std::string FailureText(const TableFile& table);
// The same with message in place of the fixed message, for the program's
// dialogs, which show it in the user's language: they look the fixed message
// up by kErrorTextContext and its English text.
std::string FailureText(const TableFile& table, std::string_view message);
// The same for a failure kept apart from its table: its code and errno.
std::string FailureText(int code, int os_error);
std::string FailureText(std::string_view message, int os_error);

// The translation context of every fixed message.
inline constexpr const char* kErrorTextContext = "mindwick::TableError";

// Codes the record operations set (the rest appear only in the table).
inline constexpr int kErrNone = 0;
inline constexpr int kErrQueryResetNoMemEntries = 1001;
inline constexpr int kErrQueryResetNoMemRow = 1002;
inline constexpr int kErrCreateExists = 1102;
inline constexpr int kErrOpen = 1103;
inline constexpr int kErrCreateNoMemColumns = 1104;
inline constexpr int kErrOpenNoMemColumns = 1105;
inline constexpr int kErrCreateNoMemImage = 1106;
inline constexpr int kErrOpenNoMemRecord = 1107;
inline constexpr int kErrOpenNoMemScratch = 1108;
inline constexpr int kErrCreateBadColumn = 1109;
inline constexpr int kErrCreateIo = 1110;
inline constexpr int kErrReadNumber = 1201;
inline constexpr int kErrReadDeleted = 1202;
inline constexpr int kErrReadIo = 1203;
inline constexpr int kErrWriteNumber = 1302;
inline constexpr int kErrWriteDeleted = 1303;
inline constexpr int kErrWriteIo = 1304;
inline constexpr int kErrDeleteNumber = 1402;
inline constexpr int kErrDeleteDeleted = 1403;
inline constexpr int kErrDeleteIo = 1404;
inline constexpr int kErrAppendNotOpen = 2001;
inline constexpr int kErrAppendIo = 2002;
inline constexpr int kErrQuerySorted = 1601;
inline constexpr int kErrQueryColumn = 1602;
inline constexpr int kErrQueryOperator = 1603;
inline constexpr int kErrQueryNoMemRow = 1604;
inline constexpr int kErrQueryNoMemEntries = 1605;
inline constexpr int kErrQueryContains = 1606;
inline constexpr int kErrQueryNoNew = 1607;
inline constexpr int kErrQueryTooLong = 1608;
inline constexpr int kErrSortColumn = 1701;
inline constexpr int kErrSortNoMemRow = 1702;
inline constexpr int kErrSortNoMemOrder = 1703;
inline constexpr int kErrSortNoMemKeys = 1704;
inline constexpr int kErrUpdateNoRecord = 2101;
inline constexpr int kErrUpdateStatement = 2201;
inline constexpr int kErrUpdateColumn = 2202;
inline constexpr int kErrUpdateStringOnly = 2203;
inline constexpr int kErrUpdateNoMem = 2204;
inline constexpr int kErrCacheNoMem = 2601;
inline constexpr int kErrCompressNoMemory = 2701;
inline constexpr int kErrCompressRenameTable = 2702;
inline constexpr int kErrCompressRenameTemp = 2703;
inline constexpr int kErrCompressDelete = 2704;
inline constexpr int kErrCompressOpenTemp = 2705;
inline constexpr int kErrCompressWriteTemp = 2706;
inline constexpr int kErrUnknown = 65535;

}  // namespace mindwick

#endif  // MINDWICK_TABLE_ERROR_TEXT_H_
