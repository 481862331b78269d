// FileMap: a read-only shared memory map of the first bytes of an open file,
// so that scans, queries and sorts look at the records where the kernel keeps
// them instead of copying every page into a buffer first. The map shows what
// the file holds at each moment, this process's own writes included.
//
// A file can shrink under the map: the busy flag and the lock file keep other
// Mindwick processes out, but not every process. Touching a page past the new
// end of the file raises SIGBUS. A process-wide handler, installed with the
// first map, lays zero pages over the rest of that map and marks it lost, so
// the access goes on; whoever read from the map checks Lost() before trusting
// what it read, and fails the operation as a read of a short file fails. A
// SIGBUS anywhere else goes to the handler that was there before (or ends the
// process, as it would have). A program that later installs its own SIGBUS
// handler takes this protection away; Mindwick does not.
//
// Threads: a map is used by one thread at a time (the thread using its
// TableFile); maps used by different threads are independent. The handler
// finds maps through a fixed table of atomics, so it needs no lock.
#ifndef MINDWICK_TABLE_FILE_MAP_H_
#define MINDWICK_TABLE_FILE_MAP_H_

#include <atomic>
#include <cstdint>
#include <memory>

namespace mindwick {

class FileMap {
 public:
  // Maps the first `size` bytes of the open file `fd`; nullptr when it
  // cannot (no room in the handler's table, an empty or too large size, or
  // mmap refused). Callers then read the file as before.
  static std::unique_ptr<FileMap> Create(int fd, int64_t size);
  ~FileMap();
  FileMap(const FileMap&) = delete;
  FileMap& operator=(const FileMap&) = delete;

  const uint8_t* Data() const { return data_; }
  int64_t Size() const { return size_; }
  // Asks the kernel to set up the map's pages in [offset, offset + length)
  // now, in one call, instead of one fault at a time while a pass walks
  // them. Only a hint: nothing happens where it cannot.
  void Prefault(int64_t offset, int64_t length);
  // True once a page of the map was found past the file's end: from then on
  // the map shows zeros there, not the file.
  bool Lost() const {
    // The handler runs on this thread, at the faulting access: every read
    // of the map made before this call must stay before it.
    std::atomic_signal_fence(std::memory_order_seq_cst);
    return lost_->load(std::memory_order_relaxed);
  }

 private:
  FileMap(const uint8_t* data, int64_t size, size_t length, int slot, const std::atomic<bool>* lost)
      : data_(data), size_(size), length_(length), slot_(slot), lost_(lost) {}

  const uint8_t* data_;
  int64_t size_;
  size_t length_;  // size_ rounded up to whole pages
  int slot_;
  const std::atomic<bool>* lost_;  // the handler's mark for this map
  int64_t prefaulted_ = 0;         // Prefault has covered [0, prefaulted_)
};

}  // namespace mindwick

#endif  // MINDWICK_TABLE_FILE_MAP_H_
