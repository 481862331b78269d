// libFuzzer entry: an arbitrary byte image opened and scanned as a table.
#include <cstddef>
#include <cstdint>

#include "fuzz/table_open_scan.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  mindwick::TableOpenScan(data, size);
  return 0;
}
