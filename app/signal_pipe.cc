/*
 * Carries a signal's number as one byte from the handler, through g_write_fd and the pipe, to
 * Drain and the callback. The constructor has the pipe and its reader ready before the handlers go
 * in, and the destructor takes the handlers out first.
 */
#include "app/signal_pipe.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>

namespace mindwick {

namespace {

volatile sig_atomic_t g_write_fd = -1;

void OnSignal(int signal_number) {
  // write may change errno, which the interrupted code may be about to read.
  const int saved_errno = errno;
  const int fd = g_write_fd;
  if (fd >= 0) {
    const auto byte = static_cast<unsigned char>(signal_number);
    // A full pipe already holds a pending wake-up; the byte may be dropped.
    [[maybe_unused]] ssize_t n = write(fd, &byte, 1);
  }
  errno = saved_errno;
}

}  // namespace

SignalPipe::SignalPipe(std::function<void(int)> on_signal) : on_signal_(std::move(on_signal)) {
  // O_NONBLOCK keeps the handler from hanging on a full pipe and lets Drain's loop end once the
  // pipe is empty.
  if (pipe2(fds_, O_CLOEXEC | O_NONBLOCK) != 0) return;
  g_write_fd = fds_[1];
  notifier_ = new QSocketNotifier(fds_[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [this] { Drain(); });
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  ok_ = sigaction(SIGTERM, &action, nullptr) == 0 && sigaction(SIGINT, &action, nullptr) == 0 &&
        sigaction(SIGHUP, &action, nullptr) == 0;
}

SignalPipe::~SignalPipe() {
  signal(SIGTERM, SIG_DFL);
  signal(SIGINT, SIG_DFL);
  signal(SIGHUP, SIG_DFL);
  g_write_fd = -1;
  // The notifier goes before the descriptor it watches is closed.
  delete notifier_;
  for (int fd : fds_) {
    if (fd >= 0) close(fd);
  }
}

void SignalPipe::Drain() {
  unsigned char bytes[16];
  ssize_t n;
  while ((n = read(fds_[0], bytes, sizeof bytes)) > 0) {
    for (ssize_t i = 0; i < n; ++i) on_signal_(bytes[i]);
  }
}

}  // namespace mindwick
