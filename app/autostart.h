// The "start at login" choice: a desktop entry in the user's autostart
// folder ($XDG_CONFIG_HOME/autostart, by default ~/.config/autostart) that
// starts Mindwick in its per-user data directory, as the menu entry does.
// Set with `mindwick --autostart on`, removed with `--autostart off`. Plain
// file work, no Qt; main thread only.
#ifndef MINDWICK_APP_AUTOSTART_H_
#define MINDWICK_APP_AUTOSTART_H_

#include <string>

namespace mindwick {

// The autostart entry's path; empty when neither an absolute
// XDG_CONFIG_HOME nor HOME is known.
std::string AutostartEntryPath();

// The entry's text for a program at this absolute path.
std::string AutostartEntryText(const std::string& program_path);

// Writes the entry (through a temporary file and a rename) or removes it.
// Returns false with a reason when it could not.
bool SetAutostart(bool on, const std::string& program_path, std::string* error);

}  // namespace mindwick

#endif  // MINDWICK_APP_AUTOSTART_H_
