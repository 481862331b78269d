// RemoteAnswer: an answer given on another machine, as the RFC 9074
// ACKNOWLEDGED moment of a synchronised event's alarm, taken into a
// reminder's record, and the record's own answer as that moment. The
// latest occurrence at or before the acknowledged moment counts as delivered
// and answered (occurrence_delivery.h's MarkDelivered and MarkAnswered, which
// never move back), so this machine neither fires it nor catches it up.
// Times cross between UTC seconds and local times through the C library's
// zone. Pure functions; safe on any thread.
#ifndef MINDWICK_SYNC_REMOTE_ANSWER_H_
#define MINDWICK_SYNC_REMOTE_ANSWER_H_

#include <cstdint>
#include <ctime>
#include <optional>

#include "reminders/reminder_record.h"

namespace mindwick {

// The moment the record's last answer was given, as UTC seconds; nothing
// when it was never answered.
std::optional<std::time_t> AnswerMoment(const ReminderRecord& rec);

// Takes an answer given elsewhere at `acknowledged` into the record.
void TakeRemoteAnswer(ReminderRecord* rec, std::time_t acknowledged);

}  // namespace mindwick

#endif  // MINDWICK_SYNC_REMOTE_ANSWER_H_
