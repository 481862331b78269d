/*
 * Each step runs only while the earlier ones succeeded, and the first failure's errno is saved
 * before close and unlink can overwrite it. Until the rename, all work is on the working file, so
 * a failure only has to remove that.
 */
#include "platform/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "table/file_system.h"

namespace mindwick {

// Staying in the target's directory keeps the rename on one file system. "/a/b.ini" with suffix
// "." gives "/a/.b.ini.XXXXXX".
std::string WorkingNameFor(const std::string& final_path, const std::string& suffix) {
  const size_t slash = final_path.rfind('/');
  const std::string dir = slash == std::string::npos ? "" : final_path.substr(0, slash + 1);
  const std::string base = slash == std::string::npos ? final_path : final_path.substr(slash + 1);
  return dir + "." + base + suffix + "XXXXXX";
}

bool ReplaceFileWhole(const std::string& path_given, const std::string& text, FileMode mode,
                      const std::string& working_suffix) {
  const std::string path = FileSystem::Default()->FinalPath(path_given);
  // mkostemp fills in the X's in place; rename and unlink need the finished name.
  std::string working = WorkingNameFor(path, working_suffix);
  // mkostemp: O_EXCL, mode 0600.
  const int fd = mkostemp(working.data(), O_CLOEXEC);
  if (fd < 0) return false;
  size_t done = 0;
  bool ok = true;
  while (ok && done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    if (ok) done += static_cast<size_t>(n);
  }
  struct stat old {};
  // Done before the rename, so the target never shows up with the wrong permissions. With no old
  // file, 0600 stays.
  if (ok && mode == FileMode::kKeep && ::stat(path.c_str(), &old) == 0) {
    ok = ::fchmod(fd, old.st_mode & 07777) == 0;
  }
  ok = ok && ::fsync(fd) == 0;
  int error = ok ? 0 : (errno != 0 ? errno : EIO);
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (ok && std::rename(working.c_str(), path.c_str()) != 0) {
    ok = false;
    error = errno;
  }
  if (!ok) {
    ::unlink(working.c_str());
    errno = error;
    return false;
  }
  // The rename itself reaches the disk with the directory.
  FileSystem::Default()->SyncDirOf(path);
  return true;
}

}  // namespace mindwick
