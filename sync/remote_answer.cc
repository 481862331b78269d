/*
 * Translates between a reminder record's answer and the UTC moment that stands for it in a
 * synchronised event.
 */
#include "sync/remote_answer.h"

#include "platform/local_time.h"
#include "reminders/occurrence_delivery.h"
#include "reminders/reminder_moments.h"
#include "reminders/settings.h"

namespace mindwick {

std::optional<std::time_t> AnswerMoment(const ReminderRecord& rec) {
  if (rec.answered_on) return MomentOf(*rec.answered_on);
  if (rec.answered) return MomentOf(*rec.answered);
  return std::nullopt;
}

void TakeRemoteAnswer(ReminderRecord* rec, std::time_t acknowledged) {
  // Zero or less means no answer was given.
  if (acknowledged <= 0) return;
  const SystemTime at = LocalTimeOf(acknowledged);
  // The first day of year 1 serves as a lower bound before any real occurrence, so the search
  // reaches back over the whole series.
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
