// One reminder as a server's calendar object and back, the answer carried
// as ACKNOWLEDGED, and the objects a reminder cannot hold.
#include "calendar/reminder_event.h"

#include <gtest/gtest.h>

#include "reminders/reminder_entry.h"
#include "sync/remote_answer.h"
#include "sync/sync_state.h"
#include "tests/support/mem_file_system.h"

namespace mindwick {
namespace {

// Gets its date by way of the day count, so CivilFromDays fills in the date fields and just the
// hour and minute are set by hand.
SystemTime Day(int y, int m, int d, int h = 0, int min = 0) {
  SystemTime t = CivilFromDays(DaysFromCivil(y, m, d));
  t.wHour = static_cast<uint16_t>(h);
  t.wMinute = static_cast<uint16_t>(min);
  return t;
}

// Builds the row from an entry as a user would give it, with a fixed identity and creation moment
// so that results can be compared. EXPECT is used since the fatal assertions cannot stand in a
// function that returns a value.
ReminderRecord Daily(const std::string& message) {
  ReminderEntry entry;
  entry.message = message;
  entry.kind = EveryDay;
  entry.time = "09:00";
  const BuiltReminder built = BuildReminderRow(entry);
  EXPECT_TRUE(built.Valid());
  return NewRecord(built.row, Day(2027, 2, 1), "r1@mindwick");
}

// The body must bring its own CRLF line ends. An empty body gives a valid calendar with nothing in
// it, which one of the refusals below uses.
std::string Event(const std::string& body) {
  return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//t//EN\r\n" + body + "END:VCALENDAR\r\n";
}

TEST(ReminderEvent, GoesToTheServerAndBackWithItsAnswer) {
  ReminderRecord rec = Daily("Water the plants");
  // This is 01:20 UTC on 2027-02-19, after the reminder was made and before the moment passed to
  // ReminderEventText.
  const std::time_t acknowledged = 1803000000;
  const std::string text = ReminderEventText(rec, Day(2027, 3, 1), 0, acknowledged);
  EXPECT_NE(text.find("ACKNOWLEDGED:"), std::string::npos);
  const ServerEvent back = ReadServerEvent(text);
  ASSERT_TRUE(back.why.empty()) << back.why;
  EXPECT_EQ(back.uid, "r1@mindwick");
  EXPECT_EQ(back.row.Message(), "Water the plants");
  EXPECT_EQ(back.row.frequency, EveryDay);
  EXPECT_EQ(back.row.hour, 9);
  ASSERT_TRUE(back.acknowledged);
  EXPECT_EQ(*back.acknowledged, acknowledged);

  // Taken in on another machine: the occurrence before the answer counts
  // as delivered and answered, and the answer's moment reads back.
  ReminderRecord other = Daily("Water the plants");
  TakeRemoteAnswer(&other, acknowledged);
  ASSERT_TRUE(other.answered && other.delivered);
  // The record keeps two things: the exact moment of the answer, and the occurrence it belongs to,
  // which is at 09:00. The day is not checked because it depends on the local time zone.
  EXPECT_EQ(AnswerMoment(other), acknowledged);
  EXPECT_EQ(other.answered->wHour, 9);
  EXPECT_EQ(other.answered->wMinute, 0);
}

TEST(ReminderEvent, RefusesWhatAReminderCannotHold) {
  const std::string alarm = "BEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER:PT0S\r\nEND:VALARM\r\n";
  const std::string start = "DTSTAMP:20270101T000000Z\r\nDTSTART:20270301T090000\r\n";
  // Each reason is matched by a fragment, so the wording around it may change. An empty calendar
  // and text that is no calendar must be told apart.
  const struct {
    std::string text;
    const char* why;
  } cases[] = {
      {Event("BEGIN:VTODO\r\nUID:t\r\nSUMMARY:x\r\nEND:VTODO\r\n"), "VTODO"},
      {Event("BEGIN:VEVENT\r\nUID:e\r\n" + start + "RRULE:FREQ=DAILY\r\nSUMMARY:x\r\n" + alarm +
             "END:VEVENT\r\nBEGIN:VEVENT\r\nUID:e\r\n" + start +
             "RECURRENCE-ID:20270302T090000\r\nSUMMARY:y\r\nEND:VEVENT\r\n"),
       "single occurrences"},
      {Event("BEGIN:VEVENT\r\nUID:e\r\n" + start +
             "RRULE:FREQ=HOURLY;INTERVAL=2\r\nSUMMARY:x\r\nEND:VEVENT\r\n"),
       "every 2 hours"},
      {Event(""), "no event"},
      {"no calendar at all", "no calendar"},
  };
  for (const auto& c : cases) {
    const ServerEvent event = ReadServerEvent(c.text);
    EXPECT_NE(event.why.find(c.why), std::string::npos) << c.text << "\n-> " << event.why;
  }
}

TEST(SyncState, IsWrittenWholeAndReadBack) {
  testing::MemFileSystem fs;
  SyncState state{"http://x/\nMindwick", "http://x/ann/mindwick/", "tok", {}};
  // The text holds CRLF and a character outside ASCII, and the tag holds quotes, which the file
  // format has to carry unharmed.
  state.items.push_back({"/ann/mindwick/a.ics", "\"e1\"", "a@mindwick", "BEGIN:VCALENDAR\r\n…",
                         1803000000, false, "Tea"});
  state.items.push_back({"/ann/mindwick/b.ics", "\"e2\"", "b", "", 0, true, "Kept"});
  std::string error;
  ASSERT_TRUE(SaveSyncState("/t.sync", state, &error, &fs)) << error;
  // No temporary file may remain beside the state once it is saved.
  EXPECT_FALSE(fs.Exists("/t.sync.new"));
  SyncState back;
  ASSERT_TRUE(LoadSyncState("/t.sync", &back, &error, &fs)) << error;
  EXPECT_EQ(back.token, "tok");
  ASSERT_EQ(back.items.size(), 2u);
  EXPECT_EQ(back.items[0].text, state.items[0].text);
  EXPECT_EQ(back.items[0].answered, 1803000000);
  EXPECT_TRUE(back.items[1].kept);

  // A missing file is a success and means an empty state. The two items loaded before must be
  // gone, so loading has to clear what it is given.
  ASSERT_TRUE(LoadSyncState("/missing.sync", &back, &error, &fs));
  EXPECT_TRUE(back.items.empty());
  auto file = fs.CreateTruncate("/bad.sync");
  // These 24 bytes break off before the list and the outer object are closed, as a file cut short
  // would.
  ASSERT_TRUE(file->WriteAt(0, "{\"version\":1,\"items\":[{}", 24));
  file.reset();
  // Damage must be an error, or it would look the same as a first run without any state.
  EXPECT_FALSE(LoadSyncState("/bad.sync", &back, &error, &fs));
  EXPECT_EQ(error, "is damaged");
}

}  // namespace
}  // namespace mindwick
