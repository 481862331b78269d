// SignalPipe: turns SIGTERM, SIGINT and SIGHUP into a call on the UI thread. The
// signal handler only writes one byte into a pipe (async-signal-safe); a
// QSocketNotifier on the pipe's other end runs the callback from the event
// loop. One instance per process; create and use it on the UI thread.
#ifndef MINDWICK_APP_SIGNAL_PIPE_H_
#define MINDWICK_APP_SIGNAL_PIPE_H_

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace mindwick {

class SignalPipe : public QObject {
  Q_OBJECT

 public:
  explicit SignalPipe(std::function<void(int)> on_signal);
  ~SignalPipe() override;  // restores the default handlers
  SignalPipe(const SignalPipe&) = delete;
  SignalPipe& operator=(const SignalPipe&) = delete;

  // False when the pipe or the handlers could not be set up.
  bool Ok() const { return ok_; }

 private:
  void Drain();

  std::function<void(int)> on_signal_;
  int fds_[2] = {-1, -1};
  QSocketNotifier* notifier_ = nullptr;
  bool ok_ = false;
};

}  // namespace mindwick

#endif  // MINDWICK_APP_SIGNAL_PIPE_H_
