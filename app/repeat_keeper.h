// RepeatKeeper: the alarms on screen that repeat their sound and
// notification every N minutes until they are answered (a reminder's
// "repeat until seen"). The tray window starts one when it opens such a
// popup, stops it when the popup or its notification is answered (Dismiss,
// Snooze, the close box), and asks its timer's tick which are due. Nothing
// is stored: an alarm left unanswered at exit is unanswered in its record,
// comes back at the next start, and repeats from then on.
//
// Plain C++ over local times; UI thread only (it lives in the tray window
// and is driven by its timer, never by the scheduler thread).
#ifndef MINDWICK_APP_REPEAT_KEEPER_H_
#define MINDWICK_APP_REPEAT_KEEPER_H_

#include <map>
#include <vector>

#include "platform/local_time.h"

namespace mindwick {

class RepeatKeeper {
 public:
  // Starts repeating an alarm shown at `shown_at`, every `minutes`; its id
  // (above 0), or 0 (nothing kept) when minutes is not above 0.
  int Start(const SystemTime& shown_at, int minutes);
  // The alarm was answered: no more repeats. An unknown id is ignored.
  void Stop(int id);
  // The ids whose next repeat is due at `now`, each once: its next repeat
  // moves to the first one after now (a repeat missed while the machine
  // slept is given once, not once for every lost interval).
  std::vector<int> TakeDue(const SystemTime& now);
  bool Empty() const { return repeats_.empty(); }

 private:
  struct Repeat {
    SystemTime next;
    int minutes = 0;
  };
  std::map<int, Repeat> repeats_;
  int last_id_ = 0;
};

}  // namespace mindwick

#endif  // MINDWICK_APP_REPEAT_KEEPER_H_
