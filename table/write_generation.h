// A counter per table path, shared by every TableFile of this process that
// has the path open, counting the writes made through any of them. A handle
// that finds the counter moved since it last looked knows another handle
// wrote the file and drops its read cache, so a cached record is never older
// than the file as far as this process can see. (Other processes are kept out
// by the busy flag and the lock file.)
//
// Threads: For takes a mutex; the counters are atomics, so handles on
// different threads (used one at a time, as the program grants the table)
// may read and bump them freely.
#ifndef MINDWICK_TABLE_WRITE_GENERATION_H_
#define MINDWICK_TABLE_WRITE_GENERATION_H_

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace mindwick {

using WriteGeneration = std::atomic<uint64_t>;

// The counter of `path` (as given to Open; two spellings of one file get two
// counters). It lives while any handle holds it.
std::shared_ptr<WriteGeneration> WriteGenerationFor(const std::string& path);

}  // namespace mindwick

#endif  // MINDWICK_TABLE_WRITE_GENERATION_H_
