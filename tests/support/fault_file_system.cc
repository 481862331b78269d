/*
 * Failures are decided in one place, ShouldFail: the counted path and file calls ask it before
 * they touch the base, and a true answer comes with errno already set. Files opened through the
 * wrapper come back as FaultFile objects pointing at the same FaultFileSystem, so counters, armed
 * faults and the crash state are shared by all handles. Reads that pass also ask ReadLimit, and
 * reads leave a record whether they pass or fail.
 */
#include "tests/support/fault_file_system.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>

namespace mindwick::testing {

namespace {

class FaultFile : public File {
 public:
  FaultFile(std::unique_ptr<File> base, FaultFileSystem* fs) : base_(std::move(base)), fs_(fs) {}

  bool ReadAt(int64_t offset, void* buf, size_t n, size_t* got) override {
    *got = 0;
    if (fs_->ShouldFail(FsOp::kRead)) {
      fs_->RecordRead(offset, n, 0);
      return false;
    }
    // Asked only after ShouldFail let the read through, so a failed read does not use up the skip
    // count of ShortReadAt.
    const size_t limit = std::min(n, fs_->ReadLimit());
    const bool ok = base_->ReadAt(offset, buf, limit, got);
    // Records the n the caller asked for, not the shortened limit, so a short read shows as got <
    // wanted.
    fs_->RecordRead(offset, n, *got);
    return ok;
  }

  bool WriteAt(int64_t offset, const void* buf, size_t n) override {
    if (fs_->ShouldFail(FsOp::kWrite)) {
      // The torn write below goes to the base and may change errno; the injected value is put back
      // before returning.
      const int os_error = errno;
      const size_t torn = std::min(n, fs_->torn_bytes());
      if (torn > 0) base_->WriteAt(offset, buf, torn);
      errno = os_error;
      return false;
    }
    return base_->WriteAt(offset, buf, n);
  }

  bool Flush() override { return !fs_->ShouldFail(FsOp::kFlush) && base_->Flush(); }
  bool Sync() override { return !fs_->ShouldFail(FsOp::kSync) && base_->Sync(); }
  // Shares the kSync counter and fault with Sync, so a test catches either kind of sync with one
  // FailAt.
  bool SyncData() override { return !fs_->ShouldFail(FsOp::kSync) && base_->SyncData(); }
  bool Size(int64_t* size) override { return !fs_->ShouldFail(FsOp::kSize) && base_->Size(size); }
  bool TakeAccessOf(File& model) override {
    // The base file should meet a file of its own kind, so a wrapped model is unwrapped first; any
    // other File is passed on as it is. Neither counted nor failed.
    auto* wrapped = dynamic_cast<FaultFile*>(&model);
    return base_->TakeAccessOf(wrapped != nullptr ? *wrapped->base_ : model);
  }

 private:
  std::unique_ptr<File> base_;
  FaultFileSystem* fs_;
};

}  // namespace

void FaultFileSystem::FailAt(FsOp op, int skip, int times, int os_error) {
  faults_[static_cast<size_t>(op)] = Fault{skip, times, os_error};
}

void FaultFileSystem::ShortReadAt(int skip, size_t bytes) {
  short_skip_ = skip;
  short_bytes_ = bytes;
}

void FaultFileSystem::CrashAfter(int ops) {
  crash_budget_ = ops;
  crashed_ = false;
}

void FaultFileSystem::Disarm() {
  faults_ = {};
  short_skip_ = -1;
  torn_bytes_ = 0;
  crash_budget_ = -1;
  crashed_ = false;
}

int64_t FaultFileSystem::BytesRead() const {
  int64_t total = 0;
  for (const ReadCall& r : reads_) total += static_cast<int64_t>(r.got);
  return total;
}

void FaultFileSystem::ResetCounts() {
  calls_ = {};
  reads_.clear();
}

bool FaultFileSystem::Mutating(FsOp op) {
  switch (op) {
    case FsOp::kCreate:
    case FsOp::kWrite:
    case FsOp::kFlush:
    case FsOp::kSync:
    case FsOp::kRename:
    case FsOp::kRemove:
    case FsOp::kSyncDir:
      return true;
    default:
      return false;
  }
}

// Order matters: the call is counted even when it fails, a crash overrides armed faults, and a
// mutating call spends crash budget before its own fault is looked at. With CrashAfter(2), two
// mutating calls pass this check, the third sets crashed_ and fails, and from then on reads fail
// too.
bool FaultFileSystem::ShouldFail(FsOp op) {
  ++calls_[static_cast<size_t>(op)];
  if (crashed_) {
    errno = EIO;
    return true;
  }
  if (crash_budget_ >= 0 && Mutating(op)) {
    if (crash_budget_ == 0) {
      crashed_ = true;
      errno = EIO;
      return true;
    }
    --crash_budget_;
  }
  Fault& f = faults_[static_cast<size_t>(op)];
  if (f.skip < 0) return false;
  if (f.skip > 0) {
    --f.skip;
    return false;
  }
  errno = f.os_error;
  // FailAt(op, 2, 1) lets two calls pass (skip 2, 1, 0), fails the third and disarms itself. With
  // times zero or negative, skip stays 0 and later calls keep failing.
  if (f.times > 0 && --f.times == 0) f.skip = -1;
  return true;
}

size_t FaultFileSystem::ReadLimit() {
  if (short_skip_ < 0) return SIZE_MAX;
  if (short_skip_ > 0) {
    --short_skip_;
    return SIZE_MAX;
  }
  // A short read happens once: back to -1, so the next read is unlimited again.
  short_skip_ = -1;
  return short_bytes_;
}

std::unique_ptr<File> FaultFileSystem::OpenExisting(const std::string& path) {
  if (ShouldFail(FsOp::kOpen)) return nullptr;
  auto f = base_->OpenExisting(path);
  return f ? std::make_unique<FaultFile>(std::move(f), this) : nullptr;
}

std::unique_ptr<File> FaultFileSystem::OpenReadOnly(const std::string& path) {
  if (ShouldFail(FsOp::kOpenReadOnly)) return nullptr;
  auto f = base_->OpenReadOnly(path);
  return f ? std::make_unique<FaultFile>(std::move(f), this) : nullptr;
}

std::unique_ptr<File> FaultFileSystem::CreateTruncate(const std::string& path) {
  if (ShouldFail(FsOp::kCreate)) return nullptr;
  auto f = base_->CreateTruncate(path);
  return f ? std::make_unique<FaultFile>(std::move(f), this) : nullptr;
}

std::unique_ptr<File> FaultFileSystem::CreateExclusive(const std::string& path, bool* existed) {
  // Set before the fault check, so an injected failure is not taken for a file that already
  // exists.
  if (existed) *existed = false;
  if (ShouldFail(FsOp::kCreate)) return nullptr;
  auto f = base_->CreateExclusive(path, existed);
  return f ? std::make_unique<FaultFile>(std::move(f), this) : nullptr;
}

bool FaultFileSystem::Exists(const std::string& path) {
  return !ShouldFail(FsOp::kExists) && base_->Exists(path);
}

bool FaultFileSystem::FileSize(const std::string& path, int64_t* size) {
  return !ShouldFail(FsOp::kFileSize) && base_->FileSize(path, size);
}

bool FaultFileSystem::Rename(const std::string& from, const std::string& to) {
  return !ShouldFail(FsOp::kRename) && base_->Rename(from, to);
}

RemoveResult FaultFileSystem::Remove(const std::string& path) {
  if (ShouldFail(FsOp::kRemove)) return RemoveResult::kFailed;
  return base_->Remove(path);
}

// Passed straight through: not counted, and it works even after a simulated crash.
std::string FaultFileSystem::FinalPath(const std::string& path) { return base_->FinalPath(path); }

bool FaultFileSystem::SyncDirOf(const std::string& path) {
  return !ShouldFail(FsOp::kSyncDir) && base_->SyncDirOf(path);
}

}  // namespace mindwick::testing
