// The display platform Mindwick asks Qt for, decided before the application
// object is made (Qt reads QT_QPA_PLATFORM only then). On a Wayland session
// Mindwick runs as a native Wayland client, except where its tray icon
// needs XWayland: a tray icon reaches a Wayland desktop only as a
// StatusNotifierItem, so when no StatusNotifierWatcher is on the session
// bus and an X server is there (XWayland), the icon can only live in an
// XEmbed tray and Mindwick asks for xcb. A platform the user chose
// (QT_QPA_PLATFORM, or -platform on the command line) always wins.
//
// ChooseDisplayPlatform is pure apart from the probe it is given, which it
// calls only when the answer depends on it. SessionBusHasName asks the
// session bus through the dbus-send program, waiting at most about a
// second. Both run on the main thread before any other thread exists.
#ifndef MINDWICK_PLATFORM_DISPLAY_PLATFORM_H_
#define MINDWICK_PLATFORM_DISPLAY_PLATFORM_H_

#include <functional>
#include <optional>
#include <string>

namespace mindwick {

inline constexpr char kStatusNotifierWatcher[] = "org.kde.StatusNotifierWatcher";

struct DisplayEnvironment {
  std::string qt_qpa_platform;     // QT_QPA_PLATFORM
  bool platform_argument = false;  // -platform given on the command line
  std::string wayland_display;     // WAYLAND_DISPLAY
  std::string display;             // DISPLAY
};

// Reads the environment and the command line.
DisplayEnvironment ReadDisplayEnvironment(int argc, char** argv);

// "xcb" or "wayland" for Mindwick to ask for, or "" to leave the choice to
// Qt (the user chose, or the session is no Wayland session).
// has_status_notifier_watcher is asked only on a Wayland session with an X
// server beside it.
std::string ChooseDisplayPlatform(const DisplayEnvironment& env,
                                  const std::function<bool()>& has_status_notifier_watcher);

// Whether the name has an owner on the session bus; nothing when that
// cannot be learned (no bus, no dbus-send, no answer within the time).
std::optional<bool> SessionBusHasName(const std::string& name);

}  // namespace mindwick

#endif  // MINDWICK_PLATFORM_DISPLAY_PLATFORM_H_
