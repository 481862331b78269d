#include "sync/remote_answer.h"

#include "reminders/occurrence_delivery.h"
#include "reminders/reminder_moments.h"
#include "reminders/settings.h"

namespace mindwick {
namespace {

std::time_t ToMoment(const SystemTime& t) {
  std::tm tm{};
  tm.tm_year = t.wYear - 1900;
  tm.tm_mon = t.wMonth - 1;
  tm.tm_mday = t.wDay;
  tm.tm_hour = t.wHour;
  tm.tm_min = t.wMinute;
  tm.tm_sec = t.wSecond;
  tm.tm_isdst = -1;
  return std::mktime(&tm);
}

SystemTime ToLocal(std::time_t moment) {
  std::tm tm{};
  localtime_r(&moment, &tm);
  SystemTime t;
  t.wYear = static_cast<uint16_t>(tm.tm_year + 1900);
  t.wMonth = static_cast<uint16_t>(tm.tm_mon + 1);
  t.wDay = static_cast<uint16_t>(tm.tm_mday);
  t.wDayOfWeek = static_cast<uint16_t>(tm.tm_wday);
  t.wHour = static_cast<uint16_t>(tm.tm_hour);
  t.wMinute = static_cast<uint16_t>(tm.tm_min);
  t.wSecond = static_cast<uint16_t>(tm.tm_sec);
  return t;
}

}  // namespace

std::optional<std::time_t> AnswerMoment(const ReminderRecord& rec) {
  if (rec.answered_on) return ToMoment(*rec.answered_on);
  if (rec.answered) return ToMoment(*rec.answered);
  return std::nullopt;
}

void TakeRemoteAnswer(ReminderRecord* rec, std::time_t acknowledged) {
  if (acknowledged <= 0) return;
  const SystemTime at = ToLocal(acknowledged);
  SystemTime beginning;
  beginning.wYear = 1;
  beginning.wMonth = 1;
  beginning.wDay = 1;
  const std::optional<SystemTime> occurrence =
      LatestOccurrence(*rec, beginning, at, kDefaultAllDayMinutes);
  if (!occurrence) return;
  MarkDelivered(rec, *occurrence);
  MarkAnswered(rec, *occurrence, at);
}

}  // namespace mindwick
