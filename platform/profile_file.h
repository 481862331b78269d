// ProfileFile: a settings file in the INI format ([section], key=value),
// read and written by the same rules: section and key names are matched
// without regard to letter case, names and values are trimmed of blanks, tabs
// and stray carriage returns, the first matching key (in the first section that has it) wins, a
// value in matching quotes loses them, and an integer is the leading decimal
// digits with an optional sign. Lines starting with ';' or '#' are comments.
// Writing keeps every other line byte for byte (comments, blank lines, line
// ends), replaces a key in place or adds it to its section, and adds a
// missing section at the end. Save replaces the file atomically (temporary
// file, fsync, rename, directory fsync), so a crash leaves the old or the new
// file, never a truncated one. A symbolic link under the name is kept and its
// target replaced; the file keeps its permissions, and a new one is readable
// by its owner alone (0600).
//
// A ProfileFile is a plain value; use one object from one thread at a time.
#ifndef MINDWICK_PLATFORM_PROFILE_FILE_H_
#define MINDWICK_PLATFORM_PROFILE_FILE_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mindwick {

class ProfileFile {
 public:
  enum class LoadResult { kLoaded, kMissing, kError };

  // Never fails: lines that are neither a section, a key nor a comment are
  // kept as they are and ignored by lookups.
  static ProfileFile Parse(std::string_view text);

  // kMissing leaves an empty profile (a missing file is no failure);
  // kError means the path exists but is not a readable regular file.
  LoadResult Load(const std::string& path);

  // The value as stored (trimmed, unquoted, cut at a NUL byte), or nothing
  // when the section or key is missing.
  std::optional<std::string> Get(std::string_view section, std::string_view key) const;
  // Get, or fallback when missing; either is cut to max_chars bytes.
  std::string GetString(std::string_view section, std::string_view key, std::string_view fallback,
                        size_t max_chars) const;
  // The leading decimal integer of the value (0 when it has none), clamped
  // to the int32 range; fallback when the key is missing.
  int32_t GetInt(std::string_view section, std::string_view key, int32_t fallback) const;

  // Sets the key so that Get returns value exactly (quoting it when it has
  // outer blanks or outer matching quotes). Returns false, and changes
  // nothing, when the value holds a line break or NUL, or a name cannot be
  // written as one (empty, outer blanks, line break, '=' in a key, ']' in a
  // section).
  bool Set(std::string_view section, std::string_view key, std::string_view value);

  std::string Serialize() const;
  // Writes Serialize() to path atomically; false when any step failed (the
  // old file is then untouched).
  bool Save(const std::string& path) const;

 private:
  struct Line {
    std::string text;      // without its line end
    std::string_view eol;  // "\n", "\r\n", or "" (a last line without one); always a literal
  };
  std::vector<Line> lines_;
  std::string_view eol_ = "\n";  // line end used for added lines: the file's own
};

// The leading decimal integer of text, as GetInt reads it.
int32_t ParseProfileInt(std::string_view text);

}  // namespace mindwick

#endif  // MINDWICK_PLATFORM_PROFILE_FILE_H_
