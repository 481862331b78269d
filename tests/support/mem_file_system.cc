/*
 * The map holds a shared_ptr to each file's bytes and each MemFile holds another, so a write
 * through one handle is seen at once by GetFile and by other handles on the same bytes. Renaming
 * or removing a path changes only the map: open handles keep their bytes alive and usable.
 */
#include "tests/support/mem_file_system.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace mindwick::testing {

namespace {

// Failures leave errno as the real file system would.
bool Refused(int os_error) {
  errno = os_error;
  return false;
}

class MemFile : public File {
 public:
  explicit MemFile(std::shared_ptr<MemFileSystem::Bytes> data) : data_(std::move(data)) {}

  bool ReadAt(int64_t offset, void* buf, size_t n, size_t* got) override {
    *got = 0;
    if (offset < 0) return Refused(EINVAL);
    const auto off = static_cast<uint64_t>(offset);
    // Reading at or past the end succeeds with *got at 0. Returning here also keeps the
    // subtraction below from wrapping: in a 10-byte file, 8 bytes asked for at 6 give 4.
    if (off >= data_->size()) return true;
    *got = static_cast<size_t>(std::min<uint64_t>(n, data_->size() - off));
    std::memcpy(buf, data_->data() + off, *got);
    return true;
  }

  bool WriteAt(int64_t offset, const void* buf, size_t n) override {
    if (offset < 0) return Refused(EINVAL);
    const auto end = static_cast<size_t>(offset) + n;
    // A write past the end fills the gap with zeros: 2 bytes at offset 10 of a 4-byte file make it
    // 12 long, with bytes 4 to 9 zero.
    if (data_->size() < end) data_->resize(end, 0);
    if (n > 0) std::memcpy(data_->data() + offset, buf, n);
    return true;
  }

  bool Flush() override { return true; }
  bool Sync() override { return true; }
  bool Size(int64_t* size) override {
    *size = static_cast<int64_t>(data_->size());
    return true;
  }

 private:
  std::shared_ptr<MemFileSystem::Bytes> data_;
};

}  // namespace

void MemFileSystem::SetFile(const std::string& path, Bytes bytes) {
  // Puts a new vector in the map instead of changing the old one, so handles opened earlier keep
  // the earlier bytes.
  files_[path] = std::make_shared<Bytes>(std::move(bytes));
}

MemFileSystem::Bytes MemFileSystem::GetFile(const std::string& path) const {
  auto it = files_.find(path);
  return it == files_.end() ? Bytes{} : *it->second;
}

std::unique_ptr<File> MemFileSystem::OpenExisting(const std::string& path) {
  auto it = files_.find(path);
  if (it == files_.end()) {
    errno = ENOENT;
    return nullptr;
  }
  return std::make_unique<MemFile>(it->second);
}

std::unique_ptr<File> MemFileSystem::CreateTruncate(const std::string& path) {
  auto data = std::make_shared<Bytes>();
  files_[path] = data;
  return std::make_unique<MemFile>(data);
}

std::unique_ptr<File> MemFileSystem::CreateExclusive(const std::string& path, bool* existed) {
  if (files_.count(path)) {
    if (existed) *existed = true;
    errno = EEXIST;
    return nullptr;
  }
  if (existed) *existed = false;
  return CreateTruncate(path);
}

bool MemFileSystem::Exists(const std::string& path) { return files_.count(path) != 0; }

bool MemFileSystem::FileSize(const std::string& path, int64_t* size) {
  auto it = files_.find(path);
  if (it == files_.end()) return Refused(ENOENT);
  *size = static_cast<int64_t>(it->second->size());
  return true;
}

bool MemFileSystem::Rename(const std::string& from, const std::string& to) {
  auto it = files_.find(from);
  if (it == files_.end()) return Refused(ENOENT);
  // Holds the bytes across the erase, which also makes renaming a path to itself work. An existing
  // target is replaced.
  auto data = it->second;
  files_.erase(it);
  files_[to] = data;
  return true;
}

RemoveResult MemFileSystem::Remove(const std::string& path) {
  return files_.erase(path) ? RemoveResult::kRemoved : RemoveResult::kMissing;
}

bool MemFileSystem::SyncDirOf(const std::string&) { return true; }

}  // namespace mindwick::testing
