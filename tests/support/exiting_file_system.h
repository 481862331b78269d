// ExitingFileSystem: the real file system, counting every call (path or
// file) and ending the process with kCrashExit just before the call numbered
// by Arm, as a power cut or a kill would. The crash-point loops fork a child,
// arm it at 1, 2, 3... and look at what the child left on disk. One per
// process; single-threaded.
#ifndef MINDWICK_TESTS_SUPPORT_EXITING_FILE_SYSTEM_H_
#define MINDWICK_TESTS_SUPPORT_EXITING_FILE_SYSTEM_H_

#include <unistd.h>

#include <memory>
#include <string>

#include "table/file_system.h"

namespace mindwick::testing {

inline constexpr int kCrashExit = 86;

// Counts every call, path or file, and ends the process before the call
// numbered `limit` (counted from 1 after Arm).
class ExitingFileSystem : public FileSystem {
 public:
  explicit ExitingFileSystem(FileSystem* base) : base_(base) {}

  void Arm(int limit) {
    count_ = 0;
    limit_ = limit;
  }
  void Step() {
    if (limit_ > 0 && ++count_ == limit_) _exit(kCrashExit);
  }

  std::unique_ptr<File> OpenExisting(const std::string& path) override {
    Step();
    return Wrap(base_->OpenExisting(path));
  }
  std::unique_ptr<File> CreateTruncate(const std::string& path) override {
    Step();
    return Wrap(base_->CreateTruncate(path));
  }
  std::unique_ptr<File> CreateExclusive(const std::string& path, bool* existed) override {
    Step();
    return Wrap(base_->CreateExclusive(path, existed));
  }
  bool Exists(const std::string& path) override {
    Step();
    return base_->Exists(path);
  }
  bool FileSize(const std::string& path, int64_t* size) override {
    Step();
    return base_->FileSize(path, size);
  }
  bool Rename(const std::string& from, const std::string& to) override {
    Step();
    return base_->Rename(from, to);
  }
  RemoveResult Remove(const std::string& path) override {
    Step();
    return base_->Remove(path);
  }
  bool SyncDirOf(const std::string& path) override {
    Step();
    return base_->SyncDirOf(path);
  }

 private:
  class ExitingFile : public File {
   public:
    ExitingFile(std::unique_ptr<File> base, ExitingFileSystem* fs)
        : base_(std::move(base)), fs_(fs) {}
    bool ReadAt(int64_t offset, void* buf, size_t n, size_t* got) override {
      fs_->Step();
      return base_->ReadAt(offset, buf, n, got);
    }
    bool WriteAt(int64_t offset, const void* buf, size_t n) override {
      fs_->Step();
      return base_->WriteAt(offset, buf, n);
    }
    bool Flush() override {
      fs_->Step();
      return base_->Flush();
    }
    bool Sync() override {
      fs_->Step();
      return base_->Sync();
    }
    bool Size(int64_t* size) override {
      fs_->Step();
      return base_->Size(size);
    }
    // Reads from the map are no calls, so the loop stops the process
    // between them only at the calls around them.
    std::unique_ptr<FileMap> Map(int64_t limit) override {
      fs_->Step();
      return base_->Map(limit);
    }

   private:
    std::unique_ptr<File> base_;
    ExitingFileSystem* fs_;
  };

  std::unique_ptr<File> Wrap(std::unique_ptr<File> f) {
    return f ? std::make_unique<ExitingFile>(std::move(f), this) : nullptr;
  }

  FileSystem* base_;
  int count_ = 0;
  int limit_ = 0;
};

}  // namespace mindwick::testing

#endif  // MINDWICK_TESTS_SUPPORT_EXITING_FILE_SYSTEM_H_
