// A fresh directory under $TMPDIR (or /tmp) for one test, removed with
// everything in it when the test ends.
#ifndef MINDWICK_TESTS_SCRATCH_DIR_H_
#define MINDWICK_TESTS_SCRATCH_DIR_H_

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace mindwick {

class ScratchDir {
 public:
  ScratchDir() {
    const char* base = std::getenv("TMPDIR");
    std::string tmpl = std::string(base && base[0] ? base : "/tmp") + "/mindwick-test-XXXXXX";
    // mkdtemp fills in the X's inside tmpl itself, so the buffer must be writable and is copied
    // only after success. On failure path_ stays empty.
    if (mkdtemp(tmpl.data()) != nullptr) path_ = tmpl;
  }
  ~ScratchDir() {
    std::error_code ec;
    // The error_code overload reports a failed removal without throwing, which a destructor must
    // not do.
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  // A copy would name the same directory, and whichever object died first would delete it under
  // the other.
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::string& path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }

  void Write(const std::string& name, const std::string& data) const {
    std::ofstream(File(name), std::ios::binary) << data;
  }
  std::string Read(const std::string& name) const {
    std::ifstream in(File(name), std::ios::binary);
    // A file that cannot be opened reads as "", just like an empty one.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

 private:
  std::string path_;
};

}  // namespace mindwick

#endif  // MINDWICK_TESTS_SCRATCH_DIR_H_
