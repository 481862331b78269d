// A fresh directory under $TMPDIR (or /tmp) for one test, removed with
// everything in it when the object goes away. One per test; not shared
// between threads.
#ifndef MINDWICK_TESTS_SUPPORT_TEMP_DIR_H_
#define MINDWICK_TESTS_SUPPORT_TEMP_DIR_H_

#include <string>

namespace mindwick::testing {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  // path()/name.
  std::string File(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

}  // namespace mindwick::testing

#endif  // MINDWICK_TESTS_SUPPORT_TEMP_DIR_H_
