// Peak heap use of the code under measurement. The benchmark binary replaces
// the global operator new and delete to count the bytes live on the C++ heap
// (the table engine allocates only through them); SQLite's own allocator is
// read through sqlite3_memory_highwater. Counters are atomic, but a peak is
// only meaningful while one thread works.
#ifndef MINDWICK_BENCH_HEAP_METER_H_
#define MINDWICK_BENCH_HEAP_METER_H_

#include <cstddef>

namespace mindwick::bench {

// Starts a new peak at the bytes live now.
void ResetHeapPeak();
// The highest number of bytes live since ResetHeapPeak, above the bytes that
// were live then.
size_t HeapPeakSinceReset();

// The same for SQLite's allocator.
void ResetSqlitePeak();
size_t SqlitePeakSinceReset();

}  // namespace mindwick::bench

#endif  // MINDWICK_BENCH_HEAP_METER_H_
