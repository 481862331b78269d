// Reads the value word of a query text or a set statement as a number.
// Integers are read as the C library's atoi reads them (optional white
// space, optional sign, the digits up to the first other character, no digits
// giving 0), but without its undefined overflow: the result is the written
// value modulo 2^64, of which callers keep the low 8, 16 or 32 bits. Floats
// are read as strtof reads them in the "C" locale, whatever locale the
// program runs in. Date and time words are read as the formats "%4d%2d%2d"
// and "%2d%2d%2d" read them; a part that is not there (too few digits, or a
// character that is no digit) is 0, as are all parts after it. Pure; safe on
// any thread.
#ifndef MINDWICK_TABLE_VALUE_WORDS_H_
#define MINDWICK_TABLE_VALUE_WORDS_H_

#include <cstdint>
#include <string>

namespace mindwick {

int64_t ParseDecimalWord(const std::string& word);
float ParseFloatWord(const std::string& word);

// Year, month and day (each kept as 16 bits) as year * 65536 + month * 256 + day.
int32_t ParseDateWord(const std::string& word);
// Hour, minute and second as hour * 65536 + minute * 256 + second.
int32_t ParseTimeWord(const std::string& word);

}  // namespace mindwick

#endif  // MINDWICK_TABLE_VALUE_WORDS_H_
