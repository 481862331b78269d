// The POSIX file system behind FileSystem::Default(). Files are plain file
// descriptors used with pread/pwrite, so there is no user-space buffer: a
// write has reached the operating system when pwrite returns, and Flush has
// nothing left to hand over (it succeeds at once). Sync is fsync, SyncData
// fdatasync; when each is called is decided in durable_change.h.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>

#include "table/file_system.h"

namespace mindwick {

namespace {

// Fails a call with the given errno.
bool Refused(int os_error) {
  errno = os_error;
  return false;
}

// Closes fd while keeping errno, which tells why fd is being given up.
void CloseKeepingErrno(int fd) {
  const int saved = errno;
  ::close(fd);
  errno = saved;
}

class PosixFile : public File {
 public:
  explicit PosixFile(int fd) : fd_(fd) {}
  ~PosixFile() override { ::close(fd_); }
  PosixFile(const PosixFile&) = delete;
  PosixFile& operator=(const PosixFile&) = delete;

  bool ReadAt(int64_t offset, void* buf, size_t n, size_t* got) override {
    *got = 0;
    if (offset < 0) return Refused(EINVAL);
    auto* p = static_cast<char*>(buf);
    while (*got < n) {
      const ssize_t r =
          ::pread(fd_, p + *got, n - *got, static_cast<off_t>(offset) + static_cast<off_t>(*got));
      if (r < 0) {
        if (errno == EINTR) continue;
        return false;
      }
      if (r == 0) break;  // end of file
      *got += static_cast<size_t>(r);
    }
    return true;
  }

  bool WriteAt(int64_t offset, const void* buf, size_t n) override {
    if (offset < 0) return Refused(EINVAL);
    const auto* p = static_cast<const char*>(buf);
    size_t done = 0;
    while (done < n) {
      const ssize_t r =
          ::pwrite(fd_, p + done, n - done, static_cast<off_t>(offset) + static_cast<off_t>(done));
      if (r < 0) {
        if (errno == EINTR) continue;
        return false;
      }
      if (r == 0) return Refused(EIO);  // no progress and no reason given
      done += static_cast<size_t>(r);
    }
    return true;
  }

  // pwrite leaves nothing in user space, so there is nothing to flush.
  bool Flush() override { return true; }

  bool Sync() override { return ::fsync(fd_) == 0; }

  bool SyncData() override { return ::fdatasync(fd_) == 0; }

  void StartWriteback(int64_t offset, int64_t length) override {
    ::sync_file_range(fd_, static_cast<off_t>(offset), static_cast<off_t>(length),
                      SYNC_FILE_RANGE_WRITE);
  }

  bool Size(int64_t* size) override {
    struct stat st;
    if (::fstat(fd_, &st) != 0) return false;
    *size = static_cast<int64_t>(st.st_size);
    return true;
  }

  bool TakeAccessOf(File& model) override {
    auto* other = dynamic_cast<PosixFile*>(&model);
    if (other == nullptr) return Refused(EINVAL);
    struct stat want;
    struct stat have;
    if (::fstat(other->fd_, &want) != 0 || ::fstat(fd_, &have) != 0) return false;
    // The owner first: changing it may clear set-id bits that fchmod then sets.
    if ((want.st_uid != have.st_uid || want.st_gid != have.st_gid) &&
        ::fchown(fd_, want.st_uid, want.st_gid) != 0) {
      return false;
    }
    return ::fchmod(fd_, want.st_mode & 07777) == 0;
  }

  // The size is checked first, so the map never starts out past the end.
  std::unique_ptr<FileMap> Map(int64_t limit) override {
    struct stat st;
    if (::fstat(fd_, &st) != 0) return nullptr;
    return FileMap::Create(fd_, std::min<int64_t>(limit, static_cast<int64_t>(st.st_size)));
  }

 private:
  int fd_;
};

// Opens with O_NONBLOCK so that a FIFO or device under the table's name
// cannot hang the caller, then accepts regular files only.
std::unique_ptr<File> OpenRegular(const std::string& path, int flags, bool* existed) {
  if (existed) *existed = false;
  const int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0600);
  if (fd < 0) {
    if (existed) *existed = (errno == EEXIST);
    return nullptr;
  }
  struct stat st;
  if (::fstat(fd, &st) != 0) {
    CloseKeepingErrno(fd);
    return nullptr;
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    errno = 0;  // it opened; it is just not a table's kind of file
    return nullptr;
  }
  const int fl = ::fcntl(fd, F_GETFL);
  if (fl < 0 || ::fcntl(fd, F_SETFL, fl & ~O_NONBLOCK) != 0) {
    CloseKeepingErrno(fd);
    return nullptr;
  }
  return std::make_unique<PosixFile>(fd);
}

class PosixFileSystem : public FileSystem {
 public:
  std::unique_ptr<File> OpenExisting(const std::string& path) override {
    return OpenRegular(path, O_RDWR, nullptr);
  }

  std::unique_ptr<File> OpenReadOnly(const std::string& path) override {
    return OpenRegular(path, O_RDONLY, nullptr);
  }

  std::unique_ptr<File> CreateTruncate(const std::string& path) override {
    return OpenRegular(path, O_RDWR | O_CREAT | O_TRUNC, nullptr);
  }

  std::unique_ptr<File> CreateExclusive(const std::string& path, bool* existed) override {
    bool e = false;
    auto f = OpenRegular(path, O_RDWR | O_CREAT | O_EXCL, &e);
    if (existed) *existed = e;
    return f;
  }

  bool Exists(const std::string& path) override {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
  }

  bool FileSize(const std::string& path, int64_t* size) override {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) return false;
    *size = static_cast<int64_t>(st.st_size);
    return true;
  }

  bool Rename(const std::string& from, const std::string& to) override {
    return ::rename(from.c_str(), to.c_str()) == 0;
  }

  RemoveResult Remove(const std::string& path) override {
    if (::unlink(path.c_str()) == 0) return RemoveResult::kRemoved;
    if (errno == ENOENT) return RemoveResult::kMissing;
    if (errno == EACCES || errno == EPERM) return RemoveResult::kDenied;
    return RemoveResult::kFailed;
  }

  std::string FinalPath(const std::string& path) override {
    std::string at = path;
    // As many links as the kernel follows in one path (MAXSYMLINKS).
    for (int hops = 0; hops < 40; ++hops) {
      struct stat st;
      if (::lstat(at.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return at;
      std::string target(static_cast<size_t>(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
      const ssize_t n = ::readlink(at.c_str(), target.data(), target.size());
      if (n < 0 || static_cast<size_t>(n) >= target.size()) return at;
      target.resize(static_cast<size_t>(n));
      if (target.empty()) return at;
      if (target[0] != '/') {
        const auto slash = at.find_last_of('/');
        if (slash != std::string::npos) target = at.substr(0, slash + 1) + target;
      }
      at = target;
    }
    return at;
  }

  bool SyncDirOf(const std::string& path) override {
    const auto slash = path.find_last_of('/');
    std::string dir(".");
    if (slash != std::string::npos) dir.assign(path.data(), slash == 0 ? 1 : slash);
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    CloseKeepingErrno(fd);
    return ok;
  }
};

}  // namespace

FileSystem* FileSystem::Default() {
  static PosixFileSystem fs;
  return &fs;
}

}  // namespace mindwick
