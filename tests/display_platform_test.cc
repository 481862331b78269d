/*
 * Checks the choice of Qt platform against tables of made-up environments and command lines, then
 * the session bus lookup against real addresses. The choice gets its bus answer through a
 * callback, so its test needs no bus and can count the calls. The lookup test first points
 * DBUS_SESSION_BUS_ADDRESS at nothing and then at a private daemon, and is skipped where that
 * daemon cannot start.
 */
#include "platform/display_platform.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace mindwick {
namespace {

TEST(DisplayPlatformTest, ChoosesXWaylandOnlyWhereTheTrayNeedsIt) {
  enum Watcher { kNotAsked, kWatcher, kNoWatcher };
  const struct {
    const char* name;
    // Filled in this order below: QT_QPA_PLATFORM, whether -platform was given, the Wayland
    // display, the X display.
    DisplayEnvironment env;
    Watcher watcher;  // what the probe answers; kNotAsked: it must not be asked
    const char* platform;
  } cases[] = {
      {"X11 session", {"", false, "", ":0"}, kNotAsked, ""},
      {"no display at all", {"", false, "", ""}, kNotAsked, ""},
      {"Wayland without XWayland", {"", false, "wayland-0", ""}, kNotAsked, "wayland"},
      {"Wayland with a StatusNotifierItem host",
       {"", false, "wayland-0", ":0"},
       kWatcher,
       "wayland"},
      {"Wayland whose tray can only be XEmbed", {"", false, "wayland-0", ":0"}, kNoWatcher, "xcb"},
      {"QT_QPA_PLATFORM wins", {"wayland", false, "wayland-0", ":0"}, kNotAsked, ""},
      {"QT_QPA_PLATFORM=xcb wins too", {"xcb", false, "wayland-0", ""}, kNotAsked, ""},
      {"-platform wins", {"", true, "wayland-0", ":0"}, kNotAsked, ""},
  };
  for (const auto& c : cases) {
    int asked = 0;
    const std::string platform = ChooseDisplayPlatform(c.env, [&] {
      ++asked;
      return c.watcher == kWatcher;
    });
    EXPECT_EQ(platform, c.platform) << c.name;
    // The count matters as much as the result: a probe that ran for a plain X11 session would
    // still give the right platform but fail here.
    EXPECT_EQ(asked, c.watcher == kNotAsked ? 0 : 1) << c.name;
  }
}

TEST(DisplayPlatformTest, ThePlatformArgumentInAnyOfQtsForms) {
  const struct {
    const char* arg;
    bool platform;
  } cases[] = {{"-platform", true},   {"--platform", true}, {"-platform=xcb", true},
               {"--data-dir", false}, {"platform", false},  {"-platformtheme", false}};
  for (const auto& c : cases) {
    char program[] = "mindwick";
    // argv needs writable characters, so the literal is copied into a string that lives until the
    // call returns.
    std::string arg = c.arg;
    char* argv[] = {program, arg.data(), nullptr};
    EXPECT_EQ(ReadDisplayEnvironment(2, argv).platform_argument, c.platform) << c.arg;
  }
}

// Sets DBUS_SESSION_BUS_ADDRESS for one test and puts it back.
class BusAddressScope {
 public:
  explicit BusAddressScope(const std::string& address) {
    const char* old = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    // Kept apart from the text so that an unset variable is removed again afterwards, not left set
    // to an empty string.
    had_ = old != nullptr;
    if (had_) old_ = old;
    setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
  }
  ~BusAddressScope() {
    if (had_) {
      setenv("DBUS_SESSION_BUS_ADDRESS", old_.c_str(), 1);
    } else {
      unsetenv("DBUS_SESSION_BUS_ADDRESS");
    }
  }

 private:
  bool had_ = false;
  std::string old_;
};

TEST(DisplayPlatformTest, TheProbeAsksTheSessionBus) {
  {
    // An address where no bus listens: the probe ends at once, unanswered.
    BusAddressScope scope("unix:path=/nonexistent/mindwick-no-bus");
    EXPECT_FALSE(SessionBusHasName(kStatusNotifierWatcher).has_value());
  }
  // A private bus of our own: the bus itself has its name, no watcher is there.
  FILE* daemon =
      popen("dbus-daemon --session --fork --print-address=1 --print-pid=1 2>/dev/null", "r");
  ASSERT_NE(daemon, nullptr);
  char address[512] = {};
  long pid = 0;
  // popen only starts a shell, so a missing dbus-daemon shows up here as fewer than two fields
  // read. The width 511 leaves room for the terminator.
  const bool started = std::fscanf(daemon, "%511s %ld", address, &pid) == 2;
  pclose(daemon);
  if (!started) GTEST_SKIP() << "dbus-daemon did not start (scripts/setup installs it)";
  {
    BusAddressScope scope(address);
    // The optional has three outcomes: no value when no bus answered, otherwise whether the name
    // has an owner.
    EXPECT_EQ(SessionBusHasName("org.freedesktop.DBus"), std::optional<bool>(true));
    EXPECT_EQ(SessionBusHasName(kStatusNotifierWatcher), std::optional<bool>(false));
  }
  // The daemon forked away from the shell that pclose waited for, so it must be ended by its
  // printed pid.
  kill(static_cast<pid_t>(pid), SIGTERM);
}

}  // namespace
}  // namespace mindwick
