// libFuzzer entry for the settings-file parser; see profile_file_check.h.
#include <cstddef>
#include <cstdint>

#include "fuzz/profile_file_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  mindwick::ProfileFileCheck(data, size);
  return 0;
}
