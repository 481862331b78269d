// The error table: its fixed rows in order, the added rows, and the lookup.
#include "table/error_text.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "table/table_file.h"

namespace mindwick {
namespace {

// The 59 fixed rows before the final one, in their order.
constexpr int kFixedCodes[] = {
    0,    1001, 1002, 1101, 1102, 1103, 1104, 1105, 1106, 1107, 1108, 1201, 1202, 1301, 1302,
    1303, 1401, 1402, 1403, 1501, 1502, 1503, 1601, 1602, 1603, 1604, 1605, 1606, 1607, 1701,
    1702, 1703, 1704, 1801, 1802, 1803, 1804, 1901, 1902, 1903, 2101, 2201, 2202, 2203, 2204,
    2301, 2302, 2303, 2401, 2402, 2403, 2501, 2502, 2601, 2701, 2702, 2703, 2704, 2705,
};

// The strict size check does two jobs: it keeps rows[i] inside the table for all 59 fixed codes,
// and it leaves room for the closing 65535 row. Added rows may therefore sit only between index 58
// and the last row.
TEST(ErrorTextTest, FixedRowsComeFirstInOrderAndUnknownIsLast) {
  const auto rows = ErrorRows();
  ASSERT_GT(rows.size(), std::size(kFixedCodes));
  for (size_t i = 0; i < std::size(kFixedCodes); ++i) EXPECT_EQ(rows[i].code, kFixedCodes[i]) << i;
  EXPECT_EQ(rows.back().code, 65535);
  EXPECT_STREQ(rows.back().text, "Unknown error");
}

TEST(ErrorTextTest, AddedRowsAreUniqueAndNamedForTheirOperation) {
  const auto rows = ErrorRows();
  std::set<int> seen;
  // insert() reports false in second for a code already seen, so this covers the fixed and the
  // closing rows as well as the added ones.
  for (const ErrorRow& r : rows) EXPECT_TRUE(seen.insert(r.code).second) << r.code;
  struct Added {
    int code;
    const char* prefix;
  };
  for (const Added& a :
       {Added{1109, "Create error - "}, Added{1110, "Create error - "},
        Added{1203, "Read error - "}, Added{1304, "Write error - "}, Added{1404, "Delete error - "},
        Added{2001, "Append error - "}, Added{2002, "Append error - "},
        Added{2706, "Compress error - "}, Added{1608, "Query error - "}}) {
    // rfind with start position 0 can match only at the very beginning, so a result of 0 means the
    // text starts with the prefix.
    EXPECT_EQ(std::string(ErrorText(a.code)).rfind(a.prefix, 0), 0u) << a.code;
  }
  // 59 fixed rows and the closing one make 60, plus the nine listed above. A new row needs an
  // entry there and a new count here.
  EXPECT_EQ(rows.size(), 60u + 9u);
}

TEST(ErrorTextTest, Lookup) {
  struct Case {
    int code;
    const char* text;
  };
  // Codes without a row, such as 4242 and -1, get the same text as the 65535 row, not a null
  // pointer.
  for (const Case& c : {
           Case{0, "No error"},
           Case{1201, "Read error - ivalid record number"},
           Case{1002, "QueryReset - out of memory"},
           Case{1607, "Query error - A NEW query must precede an OR or AND query"},
           Case{2403, "UnLock error - record isn't already locked"},
           Case{2705, "Compress error - unable to open temp file"},
           Case{4242, "Unknown error"},
           Case{-1, "Unknown error"},
           Case{65535, "Unknown error"},
       }) {
    EXPECT_STREQ(ErrorText(c.code), c.text) << c.code;
  }
}

}  // namespace
}  // namespace mindwick
