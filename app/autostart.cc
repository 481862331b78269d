/*
 * Works out where the autostart entry belongs, composes its text, and writes or deletes the file.
 * SetAutostart ties the steps together and reports a failure through its return value and the
 * error text.
 */
#include "app/autostart.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace mindwick {

std::string AutostartEntryPath() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  // A relative XDG_CONFIG_HOME is passed over as if unset, and HOME decides.
  if (xdg != nullptr && xdg[0] == '/') return std::string(xdg) + "/autostart/mindwick.desktop";
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] == '/') {
    return std::string(home) + "/.config/autostart/mindwick.desktop";
  }
  return "";
}

namespace {

// Quotes a path for the Exec key of a desktop entry: inside double quotes,
// the characters ", `, $ and \ are escaped with a backslash, and every
// backslash is then doubled again by the string escaping of the format.
std::string QuoteExecArgument(const std::string& arg) {
  std::string quoted = "\"";
  for (char c : arg) {
    if (c == '"' || c == '`' || c == '$') {
      quoted += "\\\\";
      quoted += c;
    } else if (c == '\\') {
      // One backslash becomes four: the string unescaping leaves two, and the quoting rules then
      // leave one.
      quoted += "\\\\\\\\";
    } else if (c == '%') {
      // A single % would begin a field code such as %f; %% stands for the character itself.
      quoted += "%%";
    } else {
      quoted += c;
    }
  }
  quoted += '"';
  return quoted;
}

}  // namespace

std::string AutostartEntryText(const std::string& program_path) {
  return "[Desktop Entry]\n"
         "Type=Application\n"
         "Name=Mindwick\n"
         "Comment=Reminder clock in the notification area\n"
         "Exec=" +
         QuoteExecArgument(program_path) +
         " --data-dir\n"
         "Icon=mindwick\n"
         "Terminal=false\n"
         "NoDisplay=true\n"
         "X-GNOME-Autostart-enabled=true\n";
}

bool SetAutostart(bool on, const std::string& program_path, std::string* error) {
  const std::string path = AutostartEntryPath();
  if (path.empty()) {
    *error = "HOME is not set";
    return false;
  }
  std::error_code ec;
  // A line break would end the Exec line and let the rest of the path be read as another line of
  // the entry.
  if (on && program_path.find_first_of("\r\n") != std::string::npos) {
    *error = "the program's path holds a line break";
    return false;
  }
  if (!on) {
    // Removing a file that does not exist sets no error, so switching off twice succeeds.
    std::filesystem::remove(path, ec);
    if (ec) *error = path + ": " + ec.message();
    return !ec;
  }
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  if (ec) {
    *error = ec.message();
    return false;
  }
  // The temporary file is in the target's own folder, so the rename stays on one file system and
  // replaces an old entry whole.
  const std::string temp = path + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << AutostartEntryText(program_path);
    // Flushed before the test, so that a write error still held in the buffer is seen.
    out.flush();
    if (!out) {
      *error = temp + ": cannot write";
      std::filesystem::remove(temp, ec);
      return false;
    }
  }
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    *error = path + ": " + ec.message();
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}

}  // namespace mindwick
