/*
 * Splits the text into lines, keeps each with its own line end, and works out what a line means
 * afresh at each lookup, so there is no parsed index to keep in step with the text. Get and Set
 * both walk the lines through Classify, so a key is written by the same rules that find it;
 * GetString and GetInt add a fallback to Get. Load replaces the whole object, Set edits lines in
 * memory, and the disk changes only when Save hands the joined lines to ReplaceFileWhole.
 */
#include "platform/profile_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <limits>

#include "platform/whole_file.h"
#include "table/file_system.h"
#include "text/ascii_case.h"

namespace mindwick {
namespace {

// A carriage return counts as blank because Parse strips it only before a newline; a last line
// ending in a bare one keeps it in its text.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

bool IsQuote(char c) { return c == '"' || c == '\''; }

// The size test keeps a lone quote from counting as both the opening and the closing mark.
bool HasOuterQuotes(std::string_view v) {
  return v.size() >= 2 && IsQuote(v.front()) && v.back() == v.front();
}

enum class Kind { kOther, kSection, kKey };

// Both views point into the classified line's text, so they go stale once that text changes.
struct Classified {
  Kind kind = Kind::kOther;
  std::string_view name;   // section or key name, trimmed
  std::string_view value;  // key value, trimmed, quotes kept
};

// The order of the tests decides: "[a]=b" is a section named a, not a key. The first '=' splits a
// key line, so "a=b=c" is key a with value "b=c".
Classified Classify(std::string_view line) {
  Classified c;
  std::string_view t = Trim(line);
  if (t.empty() || t.front() == ';' || t.front() == '#') return c;
  if (t.front() == '[') {
    std::string_view inner = t.substr(1);
    const size_t close = inner.find(']');
    // Text after the ']' is ignored; without a ']' the rest of the line is the name.
    if (close != std::string_view::npos) inner = inner.substr(0, close);
    c.kind = Kind::kSection;
    c.name = Trim(inner);
    return c;
  }
  const size_t eq = t.find('=');
  if (eq == std::string_view::npos) return c;
  c.name = Trim(t.substr(0, eq));
  // A line such as "=5" stays kOther: kept in the file, matched by no lookup.
  if (c.name.empty()) return c;
  c.kind = Kind::kKey;
  c.value = Trim(t.substr(eq + 1));
  return c;
}

// Refuses names that would not read back as written: a key "a=b" set to 1 would become "a=b=1" and
// be read as key a.
bool ValidName(std::string_view name, char forbidden) {
  if (name.empty() || Trim(name).size() != name.size()) return false;
  for (char ch : name) {
    if (ch == '\n' || ch == '\r' || ch == '\0' || ch == forbidden) return false;
  }
  // A key that reads as a comment or section could never be found again.
  return name.front() != ';' && name.front() != '#' && name.front() != '[';
}

}  // namespace

int32_t ParseProfileInt(std::string_view text) {
  std::string_view t = Trim(text);
  bool negative = false;
  if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
    negative = t.front() == '-';
    t.remove_prefix(1);
  }
  int64_t value = 0;
  // One past the int32 maximum, so "-2147483648" comes out exact while the positive side is
  // clamped below. Capping after each digit also keeps the next multiplication within int64
  // however long the number is.
  constexpr int64_t kLimit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
  for (char ch : t) {
    if (ch < '0' || ch > '9') break;
    value = value * 10 + (ch - '0');
    if (value > kLimit) value = kLimit;  // saturate; clamped below
  }
  if (negative) value = -value;
  if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

// "a\r\nb" gives line "a" with end "\r\n" and line "b" with an empty end. A final newline adds no
// empty line after it.
ProfileFile ProfileFile::Parse(std::string_view text) {
  ProfileFile p;
  bool eol_known = false;
  while (!text.empty()) {
    const size_t nl = text.find('\n');
    std::string_view body = text.substr(0, nl);
    std::string_view eol;
    if (nl != std::string_view::npos) {
      eol = "\n";
      if (!body.empty() && body.back() == '\r') {
        body.remove_suffix(1);
        eol = "\r\n";
      }
      text.remove_prefix(nl + 1);
    } else {
      text = {};
    }
    Line line{std::string(body), eol};
    // The first line end found is used for added lines; in a file with mixed ends the existing
    // lines keep theirs.
    if (!eol_known && !line.eol.empty()) {
      p.eol_ = line.eol;
      eol_known = true;
    }
    p.lines_.push_back(std::move(line));
  }
  return p;
}

ProfileFile::LoadResult ProfileFile::Load(const std::string& path) {
  *this = ProfileFile();
  // O_NONBLOCK: a FIFO planted under the name must not hang the start.
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return errno == ENOENT ? LoadResult::kMissing : LoadResult::kError;
  struct stat st {};
  // Tested on the open descriptor, so the file checked is the file read.
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return LoadResult::kError;
  }
  std::string data;
  char buf[8192];
  for (;;) {
    const ssize_t n = read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      // What was read so far is dropped: a failed load leaves the profile empty, not partly
      // filled.
      close(fd);
      return LoadResult::kError;
    }
    if (n == 0) break;
    data.append(buf, static_cast<size_t>(n));
  }
  close(fd);
  *this = Parse(data);
  return LoadResult::kLoaded;
}

// A section may occur more than once: in_section is set anew at each header, and the walk goes on
// until a key matches. Keys above the first header are not found.
std::optional<std::string> ProfileFile::Get(std::string_view section, std::string_view key) const {
  bool in_section = false;
  for (const Line& line : lines_) {
    const Classified c = Classify(line.text);
    if (c.kind == Kind::kSection) {
      in_section = EqualFolded(c.name, section);
    } else if (c.kind == Kind::kKey && in_section && EqualFolded(c.name, key)) {
      std::string_view v = c.value;
      // Removes one pair only, which undoes the pair Set adds; blanks inside the quotes stay.
      if (HasOuterQuotes(v)) v = v.substr(1, v.size() - 2);
      const size_t nul = v.find('\0');
      if (nul != std::string_view::npos) v = v.substr(0, nul);
      return std::string(v);
    }
  }
  return std::nullopt;
}

std::string ProfileFile::GetString(std::string_view section, std::string_view key,
                                   std::string_view fallback, size_t max_chars) const {
  std::string v = Get(section, key).value_or(std::string(fallback));
  if (v.size() > max_chars) v.resize(max_chars);
  return v;
}

int32_t ProfileFile::GetInt(std::string_view section, std::string_view key,
                            int32_t fallback) const {
  const std::optional<std::string> v = Get(section, key);
  return v ? ParseProfileInt(*v) : fallback;
}

// Both names and the value are checked before the first edit, so a refusal leaves the lines as
// they were.
bool ProfileFile::Set(std::string_view section, std::string_view key, std::string_view value) {
  if (!ValidName(section, ']') || !ValidName(key, '=')) return false;
  for (char ch : value) {
    if (ch == '\n' || ch == '\r' || ch == '\0') return false;
  }
  std::string stored(value);
  // Get would strip outer blanks or quotes, so an extra pair protects them: a value "a" that has
  // its own quotes is stored as ""a"" and read back with one pair.
  if (Trim(value).size() != value.size() || HasOuterQuotes(value)) {
    stored = "\"" + stored + "\"";
  }

  // The first matching key in any matching section is replaced in place;
  // otherwise the key goes after the last key of the first matching section.
  bool in_section = false;
  // For the lines "[a]", "x=1", "", "[b]", setting y in a moves insert_at to 1 at the header and
  // to 2 after x, so y lands above the blank line.
  int first = 0;  // 0 before the first matching section, 1 inside it, 2 past it
  size_t insert_at = std::string::npos;
  for (size_t i = 0; i < lines_.size(); ++i) {
    const Classified c = Classify(lines_[i].text);
    if (c.kind == Kind::kSection) {
      if (first == 1) first = 2;
      in_section = EqualFolded(c.name, section);
      if (in_section && first == 0) {
        first = 1;
        insert_at = i + 1;
      }
    } else if (c.kind == Kind::kKey && in_section) {
      if (EqualFolded(c.name, key)) {
        // The file's spelling of the key and the line's end are kept; indentation and blanks
        // around '=' are not.
        lines_[i].text = std::string(c.name) + "=" + stored;
        return true;
      }
      if (first == 1) insert_at = i + 1;
    }
  }
  if (insert_at == std::string::npos) {
    // Without this the new header would be joined to an unterminated last line.
    if (!lines_.empty() && lines_.back().eol.empty()) lines_.back().eol = eol_;
    std::string header(1, '[');  // appended, not "[" + ...: g++ 12 -O3 warns falsely on that
    header.append(section).push_back(']');
    lines_.push_back({std::move(header), eol_});
    lines_.push_back({std::string(key) + "=" + stored, eol_});
    return true;
  }
  // Only the last line can lack an end, so only an insertion after it needs one added first.
  if (insert_at == lines_.size() && !lines_.empty() && lines_.back().eol.empty()) {
    lines_.back().eol = eol_;
  }
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insert_at),
                Line{std::string(key) + "=" + stored, eol_});
  return true;
}

std::string ProfileFile::Serialize() const {
  std::string out;
  for (const Line& line : lines_) {
    out += line.text;
    out += line.eol;
  }
  return out;
}

bool ProfileFile::Save(const std::string& path) const {
  // A symbolic link (a dotfiles setup) stays: its target is replaced. The
  // permissions of the file being replaced are kept; a new file is private.
  return ReplaceFileWhole(path, Serialize(), FileMode::kKeep, ".");
}

}  // namespace mindwick
