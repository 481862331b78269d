/*
 * Walks the pattern once, copying ordinary bytes and filling placeholders; inserted arguments are
 * not scanned again, so a %1 inside one stays as text.
 */
#include "text/fill_pattern.h"

namespace mindwick {

std::string FillPattern(const std::string& pattern, std::initializer_list<std::string> args) {
  std::string out;
  out.reserve(pattern.size() + 16);
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '%' && i + 1 < pattern.size()) {
      const char next = pattern[i + 1];
      // One digit only: %12 is the first argument followed by a 2.
      if (next >= '1' && next <= '9') {
        const size_t index = static_cast<size_t>(next - '1');
        if (index < args.size()) out += *(args.begin() + index);
        ++i;
        continue;
      }
      if (next == '%') {
        out += '%';
        ++i;
        continue;
      }
    }
    out += c;
  }
  return out;
}

}  // namespace mindwick
