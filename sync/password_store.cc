/*
 * Keeps a password in a small file that only its owner may read, and builds the key under which
 * the secret store holds one. What WritePasswordFile writes, ReadPasswordFile gives back: one
 * line, without its line break.
 */
#include "sync/password_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "platform/whole_file.h"

namespace mindwick {
namespace {

constexpr off_t kMaxPasswordFile = 4096;

std::string Errno() { return std::strerror(errno); }

}  // namespace

bool ReadPasswordFile(const std::string& path, std::string* password, std::string* why) {
  // Opened first and checked through the descriptor, so the file checked is
  // the file read.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    *why = "cannot be read: " + Errno();
    return false;
  }
  struct stat st {};
  std::string why_not;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    // From here a non-empty why_not means refusal. It skips the read but not the close, so the
    // descriptor is released on each path.
    why_not = "is no plain file";
  } else if ((st.st_mode & 077) != 0) {
    // The mask 077 covers all group and other bits: mode 0640 leaves 040 and is refused, 0600
    // leaves 0 and passes.
    why_not = "may be read by others; make it readable by you alone (chmod 600)";
  } else if (st.st_size > kMaxPasswordFile) {
    why_not = "is larger than 4 KiB: no password file";
  }
  std::string text;
  if (why_not.empty()) {
    text.resize(static_cast<size_t>(st.st_size));
    size_t done = 0;
    while (done < text.size()) {
      const ssize_t n = ::read(fd, text.data() + done, text.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
    text.resize(done);
  }
  ::close(fd);
  if (!why_not.empty()) {
    *why = why_not;
    return false;
  }
  // Only the first line counts, and a carriage return before its end is dropped: "abc\r\nxyz"
  // gives "abc".
  const size_t end = text.find('\n');
  if (end != std::string::npos) text.resize(end);
  if (!text.empty() && text.back() == '\r') text.pop_back();
  *password = text;
  return true;
}

bool WritePasswordFile(const std::string& path, const std::string& password, std::string* why) {
  // ReadPasswordFile stops at the first line break, so such a password would come back cut short.
  if (password.find_first_of("\r\n") != std::string::npos) {
    *why = "a password with a line break cannot be kept in a file";
    return false;
  }
  // Made anew beside the file, owner alone whatever the file had been.
  if (!ReplaceFileWhole(path, password + '\n', FileMode::kOwnerOnly, ".")) {
    *why = "cannot be written: " + Errno();
    return false;
  }
  return true;
}

QString SecretKey(const QString& user, const QString& host) { return user + '@' + host; }

}  // namespace mindwick
