// An in-memory FileSystem: files are byte vectors kept by path, shared by every
// handle opened on them, so a test or a fuzz target can run the engine without
// touching the disk and inspect the exact bytes afterwards. Not thread-safe:
// one thread uses it at a time.
#ifndef MINDWICK_TESTS_SUPPORT_MEM_FILE_SYSTEM_H_
#define MINDWICK_TESTS_SUPPORT_MEM_FILE_SYSTEM_H_

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "table/file_system.h"

namespace mindwick::testing {

class MemFileSystem : public FileSystem {
 public:
  using Bytes = std::vector<uint8_t>;

  void SetFile(const std::string& path, Bytes bytes);
  // The bytes of a file; empty if it does not exist.
  Bytes GetFile(const std::string& path) const;

  std::unique_ptr<File> OpenExisting(const std::string& path) override;
  // The same file: nothing stops writes, but a table opened so makes none.
  std::unique_ptr<File> OpenReadOnly(const std::string& path) override {
    return OpenExisting(path);
  }
  std::unique_ptr<File> CreateTruncate(const std::string& path) override;
  std::unique_ptr<File> CreateExclusive(const std::string& path, bool* existed) override;
  bool Exists(const std::string& path) override;
  bool FileSize(const std::string& path, int64_t* size) override;
  bool Rename(const std::string& from, const std::string& to) override;
  RemoveResult Remove(const std::string& path) override;
  bool SyncDirOf(const std::string& path) override;

 private:
  std::map<std::string, std::shared_ptr<Bytes>> files_;
};

}  // namespace mindwick::testing

#endif  // MINDWICK_TESTS_SUPPORT_MEM_FILE_SYSTEM_H_
