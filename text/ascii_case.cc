/*
 * The first folded byte that differs decides the order, otherwise the length does; EqualFolded
 * checks sizes first, so unequal lengths skip the scan.
 */
#include "text/ascii_case.h"

namespace mindwick {

int CompareFolded(std::string_view a, std::string_view b) {
  const size_t n = a.size() < b.size() ? a.size() : b.size();
  for (size_t i = 0; i < n; ++i) {
    // Plain char may be signed, which would sort UTF-8 bytes before ASCII.
    const unsigned char x = FoldAscii(static_cast<unsigned char>(a[i]));
    const unsigned char y = FoldAscii(static_cast<unsigned char>(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() < b.size() ? -1 : (b.size() < a.size() ? 1 : 0);
}

bool EqualFolded(std::string_view a, std::string_view b) {
  return a.size() == b.size() && CompareFolded(a, b) == 0;
}

}  // namespace mindwick
