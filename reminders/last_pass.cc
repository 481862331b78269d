#include "reminders/last_pass.h"

#include <cstdio>

#include "platform/profile_file.h"
#include "reminders/catch_up.h"
#include "reminders/reminder_entry.h"

namespace mindwick {

std::string FormatLocalTime(const SystemTime& t) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", t.wYear, t.wMonth, t.wDay,
                t.wHour, t.wMinute, t.wSecond);
  return buf;
}

std::optional<SystemTime> ParseLocalTimeText(const std::string& text) {
  if (text.size() < 15 || text[10] != ' ') return std::nullopt;
  CalendarDate date;
  if (!ReadDateText(text.substr(0, 10), &date).empty()) return std::nullopt;
  // The seconds, when given, follow the minutes as ":SS".
  std::string time = text.substr(11);
  int second = 0;
  const size_t second_colon = time.find(':', time.find(':') + 1);
  if (second_colon != std::string::npos) {
    const std::string ss = time.substr(second_colon + 1);
    if (ss.size() != 2 || ss[0] < '0' || ss[0] > '5' || ss[1] < '0' || ss[1] > '9') {
      return std::nullopt;
    }
    second = (ss[0] - '0') * 10 + (ss[1] - '0');
    time.resize(second_colon);
  }
  int hour = 0, minute = 0;
  if (!ReadTimeText(time, &hour, &minute).empty()) return std::nullopt;
  SystemTime t = CivilFromDays(DaysFromCivil(date.year, date.month, date.day));
  t.wHour = static_cast<uint16_t>(hour);
  t.wMinute = static_cast<uint16_t>(minute);
  t.wSecond = static_cast<uint16_t>(second);
  return t;
}

std::optional<SystemTime> LoadLastPass(const std::string& ini_path) {
  ProfileFile profile;
  if (profile.Load(ini_path) != ProfileFile::LoadResult::kLoaded) return std::nullopt;
  const std::optional<std::string> value = profile.Get("General", kLastPassKey);
  if (!value) return std::nullopt;
  return ParseLocalTimeText(*value);
}

bool SaveLastPass(const std::string& ini_path, const SystemTime& moment) {
  ProfileFile profile;
  // A file that exists but cannot be read is not replaced: writing only
  // this key would lose everything else in it.
  if (profile.Load(ini_path) == ProfileFile::LoadResult::kError) return false;
  return profile.Set("General", kLastPassKey, FormatLocalTime(moment)) && profile.Save(ini_path);
}

bool LastPassWriter::Offer(const std::optional<SystemTime>& moment) {
  if (!moment) return false;
  if (written_) {
    const int64_t since = SecondsBetween(*written_, *moment);
    if (since >= 0 && since < kLastPassWriteSeconds) return false;
  }
  return Write(*moment);
}

bool LastPassWriter::Flush(const std::optional<SystemTime>& moment) {
  if (!moment || (written_ && CompareLocalTime(*written_, *moment) == 0)) return false;
  return Write(*moment);
}

bool LastPassWriter::Write(const SystemTime& moment) {
  // Counted as written even when the write failed, so a failing disk is
  // tried once a minute and not at every pass.
  written_ = moment;
  return SaveLastPass(ini_path_, moment);
}

}  // namespace mindwick
