// A FileSystem wrapper that counts every call, records every read, and makes
// chosen calls fail: the n-th call of a kind, a short read, a torn write, or
// every call after a simulated crash, each failure leaving a chosen errno.
// Wraps the real file system or a MemFileSystem. Used by one thread at a time; Files opened through
// it must not outlive it.
#ifndef MINDWICK_TESTS_SUPPORT_FAULT_FILE_SYSTEM_H_
#define MINDWICK_TESTS_SUPPORT_FAULT_FILE_SYSTEM_H_

#include <array>
#include <cerrno>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "table/file_system.h"

namespace mindwick::testing {

// kOpen: OpenExisting; kCreate: CreateTruncate and CreateExclusive; the file
// calls kRead .. kSize; then the path calls; kOpenReadOnly: OpenReadOnly, so
// a test can refuse writing (kOpen with EROFS) and still let a table be read.
enum class FsOp {
  kOpen,
  kCreate,
  kRead,
  kWrite,
  kFlush,
  kSync,
  kSize,
  kExists,
  kFileSize,
  kRename,
  kRemove,
  kSyncDir,
  kOpenReadOnly,  // OpenReadOnly, after a refused OpenExisting
  kCount
};

struct ReadCall {
  int64_t offset;
  size_t wanted;
  size_t got;
};

class FaultFileSystem : public FileSystem {
 public:
  explicit FaultFileSystem(FileSystem* base = FileSystem::Default()) : base_(base) {}

  // The call of kind `op` after `skip` further ones fails, and so do the
  // `times` - 1 calls of that kind after it (times < 0: every later call),
  // each leaving errno at os_error (what the operating system would say:
  // ENOSPC, EACCES, EIO, EROFS, ...).
  void FailAt(FsOp op, int skip, int times = 1, int os_error = EIO);
  // The read after `skip` further reads returns at most `bytes` bytes and
  // reports success, like a file that ends early.
  void ShortReadAt(int skip, size_t bytes);
  // A failing write first writes this many bytes of its data (a torn write).
  void SetTornBytes(size_t bytes) { torn_bytes_ = bytes; }
  // After `ops` further mutating calls (create, write, flush, sync, rename,
  // remove, directory sync) every call of any kind fails, as if the process
  // had died at that point. Those calls leave errno at EIO.
  void CrashAfter(int ops);
  bool Crashed() const { return crashed_; }
  // Clears every fault (not the counts).
  void Disarm();

  int Calls(FsOp op) const { return calls_[static_cast<size_t>(op)]; }
  const std::vector<ReadCall>& Reads() const { return reads_; }
  int64_t BytesRead() const;
  void ResetCounts();

  std::unique_ptr<File> OpenExisting(const std::string& path) override;
  std::unique_ptr<File> OpenReadOnly(const std::string& path) override;
  std::unique_ptr<File> CreateTruncate(const std::string& path) override;
  std::unique_ptr<File> CreateExclusive(const std::string& path, bool* existed) override;
  bool Exists(const std::string& path) override;
  bool FileSize(const std::string& path, int64_t* size) override;
  bool Rename(const std::string& from, const std::string& to) override;
  RemoveResult Remove(const std::string& path) override;
  bool SyncDirOf(const std::string& path) override;
  std::string FinalPath(const std::string& path) override;

  // For FaultFile: counts a call and says whether it must fail; when it
  // must, errno is set to the fault's os_error.
  bool ShouldFail(FsOp op);
  // For FaultFile: the byte limit of this read (SIZE_MAX: none).
  size_t ReadLimit();
  void RecordRead(int64_t offset, size_t wanted, size_t got) {
    reads_.push_back({offset, wanted, got});
  }
  size_t torn_bytes() const { return torn_bytes_; }

 private:
  struct Fault {
    int skip = -1;  // -1: not armed
    int times = 0;
    int os_error = EIO;
  };
  static bool Mutating(FsOp op);

  FileSystem* base_;
  std::array<int, static_cast<size_t>(FsOp::kCount)> calls_{};
  std::array<Fault, static_cast<size_t>(FsOp::kCount)> faults_{};
  std::vector<ReadCall> reads_;
  int short_skip_ = -1;
  size_t short_bytes_ = 0;
  size_t torn_bytes_ = 0;
  int crash_budget_ = -1;
  bool crashed_ = false;
};

}  // namespace mindwick::testing

#endif  // MINDWICK_TESTS_SUPPORT_FAULT_FILE_SYSTEM_H_
