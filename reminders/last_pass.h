// The moment of the scheduler's last completed pass, kept across runs under
// the key LastPass in the [General] section of mindwick.ini as local time
// "YYYY-MM-DD HH:MM:SS". It is written atomically (the settings file is
// replaced, never changed in place), at most once a minute while the
// program runs and once more at its end; LastPassWriter keeps that pace.
// Also the reading of local times typed as "YYYY-MM-DD HH:MM", which
// `mindwick-table scan` takes. Functions are safe on any thread; one
// LastPassWriter belongs to one thread (the UI thread).
#ifndef MINDWICK_REMINDERS_LAST_PASS_H_
#define MINDWICK_REMINDERS_LAST_PASS_H_

#include <optional>
#include <string>

#include "platform/local_time.h"

namespace mindwick {

inline constexpr char kLastPassKey[] = "LastPass";
inline constexpr int kLastPassWriteSeconds = 60;

// "YYYY-MM-DD HH:MM:SS".
std::string FormatLocalTime(const SystemTime& t);
// "YYYY-MM-DD HH:MM" or "YYYY-MM-DD HH:MM:SS" (the hour may have one
// digit) to a local time with its weekday; nothing when it is not a real
// date and time of years 1..9999.
std::optional<SystemTime> ParseLocalTimeText(const std::string& text);

// Nothing when the file, the key or a readable value is missing.
std::optional<SystemTime> LoadLastPass(const std::string& ini_path);
// Sets the key and replaces the file atomically, keeping every other line;
// false when it could not (a file that exists but cannot be read is left as it is).
bool SaveLastPass(const std::string& ini_path, const SystemTime& moment);

class LastPassWriter {
 public:
  explicit LastPassWriter(std::string ini_path) : ini_path_(std::move(ini_path)) {}
  // Writes the moment when it is new and a minute or more has passed since
  // the moment last written (or the clock went back). True when it wrote.
  bool Offer(const std::optional<SystemTime>& moment);
  // Writes the moment when it differs from the one last written (the end of a run).
  bool Flush(const std::optional<SystemTime>& moment);

 private:
  bool Write(const SystemTime& moment);
  std::string ini_path_;
  std::optional<SystemTime> written_;
};

}  // namespace mindwick

#endif  // MINDWICK_REMINDERS_LAST_PASS_H_
