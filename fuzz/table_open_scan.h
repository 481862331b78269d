// The body of the table fuzz target, shared with the test that replays the
// committed corpus: opens an arbitrary byte image as a table file (in memory)
// and reads every record with and without the read cache, checking that both
// agree and that the handle keeps its invariants; then appends and deletes.
// Aborts on any broken invariant. One call at a time per thread.
#ifndef MINDWICK_FUZZ_TABLE_OPEN_SCAN_H_
#define MINDWICK_FUZZ_TABLE_OPEN_SCAN_H_

#include <cstddef>
#include <cstdint>

namespace mindwick {

void TableOpenScan(const uint8_t* data, size_t size);

}  // namespace mindwick

#endif  // MINDWICK_FUZZ_TABLE_OPEN_SCAN_H_
