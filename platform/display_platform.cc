/*
 * Gathers the display settings, rules out the cases that need no probe, and supplies a probe that
 * runs dbus-send with its output on a pipe. Reading the reply and waiting for the child draw on
 * one shared time budget, after which the child is killed and reaped. A failed probe gives an
 * empty optional rather than false, so the caller decides what an unknown answer means.
 */
#include "platform/display_platform.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <vector>

extern char** environ;

namespace mindwick {
namespace {

// An unset variable and an empty one both come back as "", so the choice below treats them alike.
std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// Longer than the 1000 ms reply timeout passed to dbus-send, which leaves that program time to
// give up by itself before it is killed.
constexpr int kProbeTimeoutMs = 1500;

}  // namespace

DisplayEnvironment ReadDisplayEnvironment(int argc, char** argv) {
  DisplayEnvironment env;
  env.qt_qpa_platform = Env("QT_QPA_PLATFORM");
  env.wayland_display = Env("WAYLAND_DISPLAY");
  env.display = Env("DISPLAY");
  for (int i = 1; i < argc; ++i) {
    // Qt takes -platform and --platform, also as -platform=name.
    const char* arg = argv[i];
    while (*arg == '-') ++arg;
    // At least one dash is required, and the name must end after its 8 letters: "-platform=xcb"
    // matches, "-platformtheme" does not because a 't' follows.
    if (arg != argv[i] && std::strncmp(arg, "platform", 8) == 0 &&
        (arg[8] == '\0' || arg[8] == '=')) {
      env.platform_argument = true;
    }
  }
  return env;
}

std::string ChooseDisplayPlatform(const DisplayEnvironment& env,
                                  const std::function<bool()>& has_status_notifier_watcher) {
  // The user's choice is tested first so that nothing can override it; the probe comes last
  // because it may start a process and wait.
  if (!env.qt_qpa_platform.empty() || env.platform_argument) return "";
  if (env.wayland_display.empty()) return "";
  if (env.display.empty()) return "wayland";  // no XWayland: nothing else to choose
  return has_status_notifier_watcher() ? "wayland" : "xcb";
}

std::optional<bool> SessionBusHasName(const std::string& name) {
  int out[2];
  // Close-on-exec keeps both pipe ends out of the child; the copy placed on its standard output
  // does not inherit the flag and survives.
  if (pipe2(out, O_CLOEXEC) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const std::string arg = "string:" + name;
  std::vector<std::string> args = {"dbus-send",
                                   "--session",
                                   "--print-reply",
                                   "--reply-timeout=1000",
                                   "--dest=org.freedesktop.DBus",
                                   "/org/freedesktop/DBus",
                                   "org.freedesktop.DBus.NameHasOwner",
                                   arg};
  std::vector<char*> argv;
  // The pointers lead into the strings of args, which must stay unchanged until the spawn returns.
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  const int spawned = posix_spawnp(&pid, "dbus-send", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent has to drop its write end, or the read below would never see the end of output
  // after the child exits.
  close(out[1]);
  if (spawned != 0) {
    close(out[0]);
    return std::nullopt;
  }
  // Read the reply until the program ends or the time is up; a bus that
  // never answers must not hold up the start.
  std::string reply;
  char buffer[256];
  int waited_ms = 0;
  while (waited_ms < kProbeTimeoutMs) {
    pollfd fd{out[0], POLLIN, 0};
    // Only slices that pass without data are charged to the budget, so 15 silent ones end the
    // loop.
    const int ready = poll(&fd, 1, 100);
    if (ready < 0) break;
    if (ready == 0) {
      waited_ms += 100;
      continue;
    }
    const ssize_t got = read(out[0], buffer, sizeof buffer);
    if (got <= 0) break;  // the end of its output
    reply.append(buffer, static_cast<size_t>(got));
  }
  close(out[0]);
  int status = 0;
  pid_t ended = waitpid(pid, &status, WNOHANG);
  // Output can end before the process does, so the rest of the budget goes to waiting for the
  // exit: after 300 ms of silence, up to 120 steps of 10 ms remain.
  for (; ended == 0 && waited_ms < kProbeTimeoutMs; waited_ms += 10) {
    usleep(10 * 1000);
    ended = waitpid(pid, &status, WNOHANG);
  }
  if (ended != pid) {
    kill(pid, SIGKILL);
    // Blocks until the killed child is reaped, so that no zombie is left.
    waitpid(pid, &status, 0);
    return std::nullopt;
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  if (reply.find("boolean true") != std::string::npos) return true;
  if (reply.find("boolean false") != std::string::npos) return false;
  return std::nullopt;
}

}  // namespace mindwick
