#include "table/value_words.h"

#include <locale.h>
#include <clocale>
#include <cstdlib>

#include "table/statement_words.h"

namespace mindwick {
namespace {

// One "%Nd" conversion: white space skipped, then at most `width` characters
// of optional sign and digits. False when no digit was read (a matching
// failure, after which scanf assigns nothing more).
bool ScanWidthInt(const char*& p, int width, int* out) {
  while (*p != '\0' && IsStatementSpace(*p)) ++p;
  const char* q = p;
  int left = width;
  bool negative = false;
  if (left > 0 && (*q == '+' || *q == '-')) {
    negative = *q == '-';
    ++q;
    --left;
  }
  int value = 0;
  int digits = 0;
  while (left > 0 && *q >= '0' && *q <= '9') {
    value = value * 10 + (*q - '0');  // at most 4 digits: no overflow
    ++q;
    --left;
    ++digits;
  }
  if (digits == 0) return false;
  p = q;
  *out = negative ? -value : value;
  return true;
}

// Reads up to three consecutive width-limited integers; missing ones are 0.
void ScanParts(const std::string& word, const int (&widths)[3], int (&parts)[3]) {
  const char* p = word.c_str();
  parts[0] = parts[1] = parts[2] = 0;
  for (int i = 0; i < 3; ++i) {
    if (!ScanWidthInt(p, widths[i], &parts[i])) return;
  }
}

locale_t CLocale() {
  static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return c_locale;
}

}  // namespace

int64_t ParseDecimalWord(const std::string& word) {
  const char* p = word.c_str();
  while (*p != '\0' && IsStatementSpace(*p)) ++p;
  bool negative = false;
  if (*p == '+' || *p == '-') {
    negative = *p == '-';
    ++p;
  }
  uint64_t value = 0;  // unsigned: wraps modulo 2^64 instead of overflowing
  while (*p >= '0' && *p <= '9') {
    value = value * 10u + static_cast<uint64_t>(*p - '0');
    ++p;
  }
  if (negative) value = 0u - value;
  return static_cast<int64_t>(value);
}

float ParseFloatWord(const std::string& word) { return strtof_l(word.c_str(), nullptr, CLocale()); }

int32_t ParseDateWord(const std::string& word) {
  int parts[3];
  ScanParts(word, {4, 2, 2}, parts);
  const int64_t year = static_cast<int16_t>(parts[0]);
  const int64_t month = static_cast<int16_t>(parts[1]);
  const int64_t day = static_cast<int16_t>(parts[2]);
  return static_cast<int32_t>(year * 65536 + month * 256 + day);
}

int32_t ParseTimeWord(const std::string& word) {
  int parts[3];
  ScanParts(word, {2, 2, 2}, parts);
  return static_cast<int32_t>(int64_t{parts[0]} * 65536 + int64_t{parts[1]} * 256 + parts[2]);
}

}  // namespace mindwick
