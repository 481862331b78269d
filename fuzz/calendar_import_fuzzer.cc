// libFuzzer entry for the calendar import; see calendar_import_check.h.
#include <cstddef>
#include <cstdint>

#include "fuzz/calendar_import_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  mindwick::CalendarImportCheck(data, size);
  return 0;
}
