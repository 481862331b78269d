// The import's decisions, from a table of events written after the examples
// of RFC 5545 (sections 3.6.1, 3.8.5 and the recurrence examples of 3.8.5.3):
// every accepted rule and every kind of refusal, each case imported once with
// LF and once with CRLF line ends. Then whole files: folded lines, a
// VTIMEZONE, to-dos and journal entries among events, damaged files (nothing
// written), importing twice, and the tool's exit statuses. Local time is
// Europe/Berlin throughout, so zone moves are known.
#include "calendar/calendar_import.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "reminders/reminder_scan.h"
#include "tests/reminder_table_fixture.h"
#include "tests/scratch_dir.h"
#include "tools/calendar_commands.h"
#include "tools/table_tool.h"

namespace mindwick {
namespace {

class BerlinTime : public ::testing::Environment {
 public:
  void SetUp() override {
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
  }
};
const auto* const kBerlin = ::testing::AddGlobalTestEnvironment(new BerlinTime);

// America/New_York as RFC 5545 section 3.6.5 writes it (the rules since 2007).
constexpr const char* kNewYork =
    "BEGIN:VTIMEZONE\n"
    "TZID:America/New_York\n"
    "LAST-MODIFIED:20050809T050000Z\n"
    "BEGIN:DAYLIGHT\n"
    "DTSTART:20070311T020000\n"
    "RRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=2SU\n"
    "TZOFFSETFROM:-0500\n"
    "TZOFFSETTO:-0400\n"
    "TZNAME:EDT\n"
    "END:DAYLIGHT\n"
    "BEGIN:STANDARD\n"
    "DTSTART:20071104T020000\n"
    "RRULE:FREQ=YEARLY;BYMONTH=11;BYDAY=1SU\n"
    "TZOFFSETFROM:-0400\n"
    "TZOFFSETTO:-0500\n"
    "TZNAME:EST\n"
    "END:STANDARD\n"
    "END:VTIMEZONE\n";

std::string Calendar(const std::string& body) {
  return "BEGIN:VCALENDAR\nVERSION:2.0\nPRODID:-//RDU Software//NONSGML HandCal//EN\n" +
         std::string(kNewYork) + body + "END:VCALENDAR\n";
}

std::string Event(const std::string& uid, const std::string& lines) {
  return "BEGIN:VEVENT\nUID:" + uid + "\nDTSTAMP:19970610T172345Z\n" + lines + "END:VEVENT\n";
}

std::string Crlf(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

#define MINDWICK_DAYS_1_TO_100                                                                    \
  "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31,32,33,34," \
  "35,36,37,38,39,40,41,42,43,44,45,46,47,48,49,50,51,52,53,54,55,56,57,58,59,60,61,62,63,64,65," \
  "66,67,68,69,70,71,72,73,74,75,76,77,78,79,80,81,82,83,84,85,86,87,88,89,90,91,92,93,94,95,96," \
  "97,98,99,100"

struct Case {
  const char* lines;     // the event's lines besides UID and DTSTAMP
  const char* expected;  // the added line, or the skipped line
};

const Case kCases[] = {
    // A single event, in UTC (3.6.1), floating, and in a zone of the file.
    {"DTSTART:19970714T170000Z\nSUMMARY:Bastille Day Party\n",
     "added \"Bastille Day Party\": Jul 14th, 1997 at 7:00 PM"},
    {"DTSTART:19980118T073000\nSUMMARY:Floating breakfast\n",
     "added \"Floating breakfast\": Jan 18th, 1998 at 7:30 AM"},
    {"DTSTART;TZID=America/New_York:20200612T090000\nSUMMARY:New York call\n",
     "added \"New York call\": Jun 12th, 2020 at 3:00 PM"},
    {"DTSTART:20240229T235900\nSUMMARY:Leap day\n",
     "added \"Leap day\": Feb 29th, 2024 at 11:59 PM"},
    // Every accepted rule.
    {"DTSTART:19970902T090000\nRRULE:FREQ=DAILY\nSUMMARY:Daily\n",
     "added \"Daily\": Everyday at 9:00 AM"},
    {"DTSTART:19970902T090000\nRRULE:FREQ=WEEKLY;BYDAY=FR\nSUMMARY:Fridays\n",
     "added \"Fridays\": Fridays at 9:00 AM"},
    {"DTSTART:19970902T090000\nRRULE:FREQ=WEEKLY\nSUMMARY:Start's weekday\n",
     "added \"Start's weekday\": Tuesdays at 9:00 AM"},
    {"DTSTART:19970902T090000\nRRULE:FREQ=WEEKLY;WKST=SU;BYDAY=MO,TU,WE,TH,FR\nSUMMARY:Work\n",
     "added \"Work\": Weekdays at 9:00 AM"},
    {"DTSTART:19970902T090000\nRRULE:FREQ=WEEKLY;BYDAY=FR,TH,WE,TU,MO\nSUMMARY:Any order\n",
     "added \"Any order\": Weekdays at 9:00 AM"},
    {"DTSTART:19970131T090000\nRRULE:FREQ=MONTHLY;BYMONTHDAY=31\nSUMMARY:The 31st\n",
     "added \"The 31st\": Every 31st at 9:00 AM"},
    {"DTSTART:19970902T090000\nRRULE:FREQ=MONTHLY\nSUMMARY:Start's day\n",
     "added \"Start's day\": Every 2nd at 9:00 AM"},
    // A zone whose clocks change on other dates than the local ones keeps
    // its rule in that zone.
    {"DTSTART;TZID=America/New_York:20200602T220000\nRRULE:FREQ=WEEKLY;BYDAY=TU\n"
     "SUMMARY:Late Tuesday\n",
     "added \"Late Tuesday\": FREQ=WEEKLY;BYDAY=TU from Jun 2nd, 2020 at 10:00 PM America/New_York "
     "time"},
    {"DTSTART:20200615T230000Z\nRRULE:FREQ=MONTHLY;BYMONTHDAY=15\nSUMMARY:UTC 15th\n",
     "added \"UTC 15th\": FREQ=MONTHLY;BYMONTHDAY=15 from Jun 15th, 2020 at 11:00 PM UTC time"},
    {"DTSTART;TZID=America/New_York:20200131T220000\nRRULE:FREQ=MONTHLY;BYMONTHDAY=31\n"
     "SUMMARY:Late 31st\n",
     "added \"Late 31st\": FREQ=MONTHLY;BYMONTHDAY=31 from Jan 31st, 2020 at 10:00 PM "
     "America/New_York time"},
    {"DTSTART;TZID=America/New_York:20200602T220000\nRRULE:FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR\n"
     "SUMMARY:Late work\n",
     "added \"Late work\": FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR from Jun 2nd, 2020 at 10:00 PM "
     "America/New_York time"},
    // Every rule past the five kinds is a rule row.
    {"DTSTART:19970902T090000\nRRULE:FREQ=WEEKLY;INTERVAL=2;WKST=SU\nSUMMARY:Team sync\n",
     "added \"Team sync\": FREQ=WEEKLY;INTERVAL=2;WKST=SU from Sep 2nd, 1997 at 9:00 AM"},
    {"DTSTART:19970902T090000\nRRULE:FREQ=DAILY;COUNT=10\nSUMMARY:Ten days\n",
     "added \"Ten days\": FREQ=DAILY;COUNT=10 from Sep 2nd, 1997 at 9:00 AM"},
    // An end in UTC for a floating start is kept in local time, as the start.
    {"DTSTART:19970902T090000\nRRULE:FREQ=DAILY;UNTIL=19971224T000000Z\nSUMMARY:Advent\n",
     "added \"Advent\": FREQ=DAILY;UNTIL=19971224T010000 from Sep 2nd, 1997 at 9:00 AM"},
    {"DTSTART:19970902T090000\nRRULE:FREQ=YEARLY\nSUMMARY:Birthday\n",
     "added \"Birthday\": FREQ=YEARLY from Sep 2nd, 1997 at 9:00 AM"},
    {"DTSTART:19970902T090000\nRRULE:FREQ=MONTHLY;BYMONTHDAY=2,15\nSUMMARY:Pay days\n",
     "added \"Pay days\": FREQ=MONTHLY;BYMONTHDAY=2,15 from Sep 2nd, 1997 at 9:00 AM"},
    {"DTSTART:19970902T090000\nRRULE:FREQ=MONTHLY;BYMONTHDAY=-3\nSUMMARY:Third last\n",
     "added \"Third last\": FREQ=MONTHLY;BYMONTHDAY=-3 from Sep 2nd, 1997 at 9:00 AM"},
    {"DTSTART:19970905T090000\nRRULE:FREQ=MONTHLY;BYDAY=1FR\nSUMMARY:First Friday\n",
     "added \"First Friday\": FREQ=MONTHLY;BYDAY=1FR from Sep 5th, 1997 at 9:00 AM"},
    {"DTSTART:19970902T090000\nRRULE:FREQ=WEEKLY;BYDAY=TU,TH\nSUMMARY:Twice a week\n",
     "added \"Twice a week\": FREQ=WEEKLY;BYDAY=TU,TH from Sep 2nd, 1997 at 9:00 AM"},
    {"DTSTART:19970929T090000\nRRULE:FREQ=MONTHLY;BYDAY=MO,TU,WE,TH,FR;BYSETPOS=-1\n"
     "SUMMARY:Last workday\n",
     "added \"Last workday\": FREQ=MONTHLY;BYDAY=MO,TU,WE,TH,FR;BYSETPOS=-1 from Sep 29th, 1997 at "
     "9:00 AM"},
    // Skipped days, a whole day, warnings ahead, a rule Mindwick cannot keep.
    {"DTSTART:19970902T090000\nRRULE:FREQ=DAILY\nEXDATE:19970903T090000\nSUMMARY:Gaps\n",
     "added \"Gaps\": FREQ=DAILY from Sep 2nd, 1997 at 9:00 AM, except 19970903"},
    {"DTSTART;VALUE=DATE:19971102\nSUMMARY:All day\n", "added \"All day\": Nov 2nd, 1997, all day"},
    {"DTSTART;VALUE=DATE:19971102\nRRULE:FREQ=MONTHLY;BYDAY=1SU\nSUMMARY:First Sunday\n"
     "BEGIN:VALARM\nTRIGGER:-P1D\nACTION:DISPLAY\nDESCRIPTION:x\nEND:VALARM\n",
     "added \"First Sunday\": FREQ=MONTHLY;BYDAY=1SU from Nov 2nd, 1997, all day, warnings 1980 "
     "minutes ahead"},
    {"DTSTART:19970902T090000\nSUMMARY:Five alarms\n"
     "BEGIN:VALARM\nTRIGGER:-PT5M\nACTION:DISPLAY\nDESCRIPTION:x\nEND:VALARM\n"
     "BEGIN:VALARM\nTRIGGER:-PT10M\nACTION:DISPLAY\nDESCRIPTION:x\nEND:VALARM\n"
     "BEGIN:VALARM\nTRIGGER:-PT1H\nACTION:DISPLAY\nDESCRIPTION:x\nEND:VALARM\n"
     "BEGIN:VALARM\nTRIGGER:-P1D\nACTION:DISPLAY\nDESCRIPTION:x\nEND:VALARM\n"
     "BEGIN:VALARM\nTRIGGER:-P2D\nACTION:DISPLAY\nDESCRIPTION:x\nEND:VALARM\n"
     "BEGIN:VALARM\nTRIGGER:-P5W\nACTION:DISPLAY\nDESCRIPTION:x\nEND:VALARM\n",
     "added \"Five alarms\": Sep 2nd, 1997 at 9:00 AM, warnings 5,10,60,1440 minutes ahead"},
    // The first 100 days of each year: a rule longer than its column.
    {"DTSTART:19970902T090000\nRRULE:FREQ=YEARLY;BYYEARDAY=" MINDWICK_DAYS_1_TO_100
     "\nSUMMARY:Long rule\n",
     "skipped \"Long rule\": its rule cannot be kept: the rule is too long"},
    // Every kind of refusal.
    {"DTSTART:19970902T090000\nRRULE:FREQ=HOURLY\nSUMMARY:Hourly\n",
     "skipped \"Hourly\": every hour is not a Mindwick recurrence"},
    {"DTSTART:19970902T090000\nRRULE:FREQ=DAILY;BYHOUR=9,10\nSUMMARY:Twice a day\n",
     "skipped \"Twice a day\": FREQ=DAILY;BYHOUR=9,10 is not a Mindwick recurrence"},
    {"DTSTART:19970902T090000\nRDATE:19970904T090000\nSUMMARY:Extra\n",
     "skipped \"Extra\": it has extra dates (RDATE), which Mindwick cannot keep"},
    {"DTSTART:19970903T100000\nRECURRENCE-ID:19970902T090000\nSUMMARY:Moved\n",
     "skipped \"Moved\": it changes one occurrence of a recurring event (RECURRENCE-ID)"},
    {"SUMMARY:No start\n", "skipped \"No start\": it has no start"},
    {"DTSTART;TZID=Mars/Olympus:19970902T090000\nSUMMARY:Far away\n",
     "skipped \"Far away\": its time zone Mars/Olympus is unknown"},
    {"DTSTART:19970902T090000\nSTATUS:CANCELLED\nSUMMARY:Off\n",
     "skipped \"Off\": it is cancelled"},
    {"DTSTART:19970902T090000\n", "skipped \"nameless@example.com\": it has no summary"},
    // Summaries: RFC escapes and folding, and the cut at 126 bytes.
    {"DTSTART:19970902T090000\nSUMMARY:Comma\\, semi\\; back\\\\slash\\nnew line\n",
     "added \"Comma, semi; back\\slash new line\": Sep 2nd, 1997 at 9:00 AM"},
    {"DTSTART:19970902T090000\nSUMMARY:Fol\n ded \xC3\n \xA9t\xC3\xA9\n",
     "added \"Folded \xC3\xA9t\xC3\xA9\": Sep 2nd, 1997 at 9:00 AM"},
};

class ImportTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(MakeRecordTable(table_path_, {})); }

  ImportResult Import(const std::string& text, bool dry_run = false) {
    TableFile table(table_path_);
    return ImportCalendar(&table, text, dry_run, ledger_);
  }
  int Rows() { return TableFile(table_path_).RecordCount(); }

  ScratchDir dir_;
  std::string table_path_ = dir_.File("mindwick.db");
  std::string ledger_ = ImportLedgerPath(table_path_);
};

std::vector<std::string> Lines(const ImportResult& result) {
  std::vector<std::string> lines;
  for (const ImportedEvent& e : result.added) lines.push_back(AddedLine(e, false));
  for (const std::string& s : result.skipped) lines.push_back("skipped " + s);
  return lines;
}

TEST_F(ImportTest, EachCaseWithLfAndCrlf) {
  int tables = 0;
  for (const bool crlf : {false, true}) {
    for (const Case& c : kCases) {
      SCOPED_TRACE(std::string(crlf ? "CRLF " : "LF ") + c.lines);
      table_path_ = dir_.File("case" + std::to_string(++tables) + ".db");
      ledger_ = ImportLedgerPath(table_path_);
      ASSERT_TRUE(MakeRecordTable(table_path_, {}));
      const std::string text = Calendar(Event("nameless@example.com", c.lines));
      const ImportResult result = Import(crlf ? Crlf(text) : text);
      EXPECT_EQ(Lines(result), std::vector<std::string>{c.expected});
      const bool added = std::string(c.expected).rfind("added", 0) == 0;
      EXPECT_EQ(result.outcome,
                added ? ImportOutcome::kAllImported : ImportOutcome::kNothingImported);
      EXPECT_EQ(Rows(), added ? 1 : 0);
    }
  }
}

// The program's words replace every part of a note, and a pattern may put
// its placeholders in another order.
TEST_F(ImportTest, NotesAreWrittenWithTheWordsGiven) {
  ImportWords words = EnglishImportWords();
  words.skipped = "%2 <- %1";
  words.every_n[2] = "%1-hourly";
  words.not_recurrence = "no rule: %1";
  words.unknown_zone = "zone %1?";
  TableFile table(table_path_);
  const ImportResult result = ImportCalendar(
      &table,
      Calendar("BEGIN:VEVENT\nUID:a\nDTSTART:19970902T090000\nRRULE:FREQ=HOURLY;INTERVAL=2\n"
               "SUMMARY:Team sync\nEND:VEVENT\n"
               "BEGIN:VEVENT\nUID:b\nDTSTART;TZID=Mars/Olympus:19970902T090000\n"
               "SUMMARY:Far away\nEND:VEVENT\n"),
      false, ledger_, words);
  EXPECT_EQ(result.skipped, (std::vector<std::string>{"no rule: 2-hourly <- \"Team sync\"",
                                                      "zone Mars/Olympus? <- \"Far away\""}));
}

// A one-off event on a day before today could never come up: it is skipped
// with its reason. Today's, a later one and a recurring event that began
// long ago all come in.
TEST_F(ImportTest, OneOffEventsOnPastDaysAreSkipped) {
  SystemTime today{};
  today.wYear = 2026;
  today.wMonth = 12;
  today.wDay = 17;
  today.wHour = 15;
  TableFile table(table_path_);
  const ImportResult result = ImportCalendar(
      &table,
      Calendar("BEGIN:VEVENT\nUID:a\nDTSTART:20120302T090000\nSUMMARY:Old party\nEND:VEVENT\n"
               "BEGIN:VEVENT\nUID:b\nDTSTART:20261216T230000\nSUMMARY:Yesterday\nEND:VEVENT\n"
               "BEGIN:VEVENT\nUID:c\nDTSTART:20261217T080000\nSUMMARY:Today\nEND:VEVENT\n"
               "BEGIN:VEVENT\nUID:d\nDTSTART:20270101T100000\nSUMMARY:New year\nEND:VEVENT\n"
               "BEGIN:VEVENT\nUID:e\nDTSTART:20120302T090000\nRRULE:FREQ=DAILY\n"
               "SUMMARY:Pills\nEND:VEVENT\n"),
      false, ledger_, EnglishImportWords(), nullptr, today);
  EXPECT_EQ(result.skipped, (std::vector<std::string>{
                                "\"Old party\": its day is past, so it would never come up",
                                "\"Yesterday\": its day is past, so it would never come up"}));
  std::vector<std::string> added;
  for (const ImportedEvent& e : result.added) added.push_back(e.name);
  EXPECT_EQ(added, (std::vector<std::string>{"Today", "New year", "Pills"}));
  EXPECT_EQ(result.outcome, ImportOutcome::kSomeSkipped);
}

TEST_F(ImportTest, LongSummaryIsCutAtACharacterBoundary) {
  const std::string summary = std::string(125, 'x') + "\xC3\xA9 and more";  // é at 125..126
  const ImportResult result =
      Import(Calendar(Event("long@x", "DTSTART:20200602T220000\nSUMMARY:" + summary + "\n")));
  ASSERT_EQ(result.added.size(), 1u);
  EXPECT_EQ(result.added[0].row.Message(), std::string(125, 'x'));
  EXPECT_NE(AddedLine(result.added[0], false).find("(the summary is cut to fit 126 bytes)"),
            std::string::npos);
}

TEST_F(ImportTest, OtherComponentsAmongEventsAreLeftAlone) {
  const std::string text =
      Calendar(Event("e1@x", "DTSTART:19970902T090000\nSUMMARY:First\n") +
               "BEGIN:VTODO\nUID:t@x\nDTSTAMP:19970610T172345Z\nDTSTART:19970902T090000\n"
               "SUMMARY:Submit Income Taxes\nEND:VTODO\n"
               "BEGIN:VJOURNAL\nUID:j@x\nDTSTAMP:19970610T172345Z\nDTSTART;VALUE=DATE:19970317\n"
               "SUMMARY:Staff meeting minutes\nEND:VJOURNAL\n" +
               Event("e2@x", "DTSTART:19970903T090000\nRRULE:FREQ=DAILY\nSUMMARY:Second\n"));
  const ImportResult result = Import(Crlf(text));
  EXPECT_EQ(result.outcome, ImportOutcome::kAllImported);
  EXPECT_EQ(Lines(result), (std::vector<std::string>{"added \"First\": Sep 2nd, 1997 at 9:00 AM",
                                                     "added \"Second\": Everyday at 9:00 AM"}));
}

TEST_F(ImportTest, DamagedFilesWriteNothing) {
  const std::string good = Event("ok@x", "DTSTART:19970902T090000\nSUMMARY:Good\n");
  const std::string whole = Calendar(good);
  const std::string damaged[] = {
      "",
      "garbage\n",
      whole.substr(0, whole.size() / 2),  // cut short
      Calendar(good) + std::string(1, '\0') + "tail",
      good,  // an event outside any calendar
  };
  for (const std::string& text : damaged) {
    SCOPED_TRACE(text);
    const ImportResult result = Import(text);
    EXPECT_EQ(result.outcome, ImportOutcome::kUnreadable);
    EXPECT_FALSE(result.error.empty());
    EXPECT_TRUE(result.added.empty());
    EXPECT_EQ(Rows(), 0);
  }
}

// Damage to one property is no damage to the file: an empty DESCRIPTION is
// passed over, and an event whose own time, rule or a line of it cannot be
// read is skipped with libical's message; the rest of the file is imported.
TEST_F(ImportTest, DamageToOnePropertySkipsItOrItsEventNeverTheFile) {
  const std::string text = Calendar(
      "X-WR-CALNAME:\n" +
      Event("empty@x", "DTSTART:19970902T090000\nSUMMARY:Empty description\nDESCRIPTION:\n") +
      Event("date@x", "DTSTART:1997090\nSUMMARY:Bad date\n") +
      Event("rule@x", "DTSTART:19970902T090000\nRRULE:FREQ=SOMETIMES\nSUMMARY:Bad rule\n") +
      Event("line@x", "DTSTART:19970902T090000\nno colon on this line\nSUMMARY:Bad line\n") +
      Event("alarm@x",
            "DTSTART:19970903T090000\nSUMMARY:Bad alarm\nBEGIN:VALARM\nACTION:DISPLAY\n"
            "TRIGGER:soon\nEND:VALARM\n"));
  for (const bool crlf : {false, true}) {
    SCOPED_TRACE(crlf ? "CRLF" : "LF");
    table_path_ = dir_.File(crlf ? "crlf.db" : "lf.db");
    ledger_ = ImportLedgerPath(table_path_);
    ASSERT_TRUE(MakeReminderTable(table_path_, {}));
    const ImportResult result = Import(crlf ? Crlf(text) : text);
    EXPECT_EQ(result.outcome, ImportOutcome::kSomeSkipped) << result.error;
    EXPECT_EQ(
        Lines(result),
        (std::vector<std::string>{
            "added \"Empty description\": Sep 2nd, 1997 at 9:00 AM",
            "added \"Bad alarm\": Sep 3rd, 1997 at 9:00 AM",
            "skipped \"Bad date\": it is damaged: Can't parse as DATE-TIME value in DTSTART "
            "property. Removing entire property: 1997090",
            "skipped \"Bad rule\": it is damaged: Can't parse as RECUR value in RRULE property. "
            "Removing entire property: FREQ=SOMETIMES",
            "skipped \"Bad line\": it is damaged: Got a data line, but could not find a "
            "property name or component begin tag: no colon on this line"}));
    EXPECT_EQ(Rows(), 2);
  }
}

// A file nested deeper than any calendar (a stack overflow for a recursive
// walk) or with more lines than the memory bound allows is refused before
// libical builds anything.
TEST_F(ImportTest, DeepOrHugeFilesAreRefusedUnread) {
  // Balanced, as the file that overflowed the stack was (one cut short
  // leaves libical with no tree at all).
  std::string deep = "BEGIN:VCALENDAR\r\n";
  for (int i = 0; i < 300000; ++i) deep += "BEGIN:VEVENT\r\n";
  for (int i = 0; i < 300000; ++i) deep += "END:VEVENT\r\n";
  deep += "END:VCALENDAR\r\n";
  std::string huge = "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\n";
  for (size_t i = 0; i < kMaxCalendarLines; ++i) huge += "X-A:1\r\n";
  huge += "END:VEVENT\r\nEND:VCALENDAR\r\n";
  // A real calendar of the most nesting, folded lines included, still reads.
  const std::string nested_ok = Calendar(
      "BEGIN:VTIMEZONE\nTZID:Europe/Berlin\nBEGIN:STANDARD\nDTSTART:19701025T030000\n"
      "TZOFFSETFROM:+0200\nTZOFFSETTO:+0100\nEND:STANDARD\nEND:VTIMEZONE\n" +
      Event("deep@x",
            "DTSTART:19970902T090000\nSUMMARY:Dee\n p\nBEGIN:VALARM\nACTION:DISPLAY\n"
            "TRIGGER:-PT5M\nDESCRIPTION:x\n BEGIN:not a component\nEND:VALARM\n"));
  const struct {
    const char* name;
    const std::string& text;
    std::string error;
  } cases[] = {
      {"nested", deep, "not an iCalendar file (components nested more than 8 deep)"},
      {"too many lines", huge, "it has more than 100000 lines"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ImportResult result = Import(c.text);
    EXPECT_EQ(result.outcome, ImportOutcome::kUnreadable);
    EXPECT_EQ(result.error, c.error);
    EXPECT_EQ(Rows(), 0);
  }
  EXPECT_EQ(Lines(Import(nested_ok)),
            std::vector<std::string>{
                "added \"Deep\": Sep 2nd, 1997 at 9:00 AM, warnings 5 minutes ahead"});
}

// Cancelled from another thread, the import stops before the next event;
// what it added stays.
TEST_F(ImportTest, ACancelledImportStopsBeforeTheNextEvent) {
  const std::string text =
      Calendar(Event("a@x", "DTSTART:19970902T090000\nRRULE:FREQ=DAILY\nSUMMARY:Pills\n") +
               Event("b@x", "DTSTART:19970902T100000\nRRULE:FREQ=DAILY\nSUMMARY:Walk\n"));
  std::atomic<bool> cancel{true};
  std::atomic<int> done{0};
  ImportControl control;
  control.cancel = &cancel;
  control.done = &done;
  TableFile table(table_path_);
  const ImportResult stopped =
      ImportCalendar(&table, text, false, ledger_, EnglishImportWords(), &control);
  EXPECT_EQ(stopped.outcome, ImportOutcome::kCancelled);
  EXPECT_TRUE(stopped.added.empty());
  EXPECT_EQ(done.load(), 0);
  cancel = false;
  const ImportResult whole =
      ImportCalendar(&table, text, false, ledger_, EnglishImportWords(), &control);
  EXPECT_EQ(whole.outcome, ImportOutcome::kAllImported);
  EXPECT_EQ(done.load(), 2);
  EXPECT_EQ(Rows(), 2);
}

TEST_F(ImportTest, ImportingTwiceAddsNothing) {
  const std::string text =
      Calendar(Event("a@x", "DTSTART:19970902T090000\nRRULE:FREQ=DAILY\nSUMMARY:Pills\n") +
               Event("b@x", "DTSTART:19970902T100000\nRRULE:FREQ=DAILY\nSUMMARY:Walk\n"));
  EXPECT_EQ(Import(text).outcome, ImportOutcome::kAllImported);
  const ImportResult again = Import(text);
  EXPECT_EQ(again.outcome, ImportOutcome::kNothingImported);
  EXPECT_EQ(again.skipped, (std::vector<std::string>{"\"Pills\": it was imported before",
                                                     "\"Walk\": it was imported before"}));
  // The same event moved in its calendar keeps its UID; the same reminder
  // under another UID is the same content.
  const ImportResult moved =
      Import(Calendar(Event("a@x", "DTSTART:19970902T093000\nRRULE:FREQ=DAILY\nSUMMARY:Pills\n") +
                      Event("c@x", "DTSTART:19970902T100000\nRRULE:FREQ=DAILY\nSUMMARY:Walk\n")));
  EXPECT_EQ(moved.skipped, (std::vector<std::string>{"\"Pills\": it was imported before",
                                                     "\"Walk\": it is in the table already"}));
  EXPECT_EQ(Rows(), 2);
  // Each event's UID is its reminder's identity.
  std::vector<std::string> uids;
  for (const ReminderRecord& rec : ReadRecords(table_path_)) uids.push_back(rec.uid);
  EXPECT_EQ(uids, (std::vector<std::string>{"a@x", "b@x"}));
}

// The ledger an earlier version kept beside the table is read by the next
// import, whose skips it joins, and then removed.
TEST_F(ImportTest, AnOldImportLedgerIsReadOnceAndRemoved) {
  {
    std::ofstream ledger(ledger_);
    ledger << "a@x\n";
  }
  const ImportResult result =
      Import(Calendar(Event("a@x", "DTSTART:19970902T090000\nRRULE:FREQ=DAILY\nSUMMARY:Pills\n") +
                      Event("b@x", "DTSTART:19970902T100000\nRRULE:FREQ=DAILY\nSUMMARY:Walk\n")));
  EXPECT_EQ(result.skipped, std::vector<std::string>{"\"Pills\": it was imported before"});
  EXPECT_EQ(Rows(), 1);
  EXPECT_FALSE(std::filesystem::exists(ledger_));
}

TEST_F(ImportTest, DryRunWritesNothing) {
  const ImportResult result =
      Import(Calendar(Event("a@x", "DTSTART:19970902T090000\nSUMMARY:Once\n")), true);
  EXPECT_EQ(result.outcome, ImportOutcome::kAllImported);
  EXPECT_EQ(AddedLine(result.added.at(0), true), "would add \"Once\": Sep 2nd, 1997 at 9:00 AM");
  EXPECT_EQ(Rows(), 0);
  EXPECT_EQ(Import(Calendar(Event("a@x", "DTSTART:19970902T090000\nSUMMARY:Once\n"))).outcome,
            ImportOutcome::kAllImported);
}

TEST_F(ImportTest, ToolExitStatusTellsTheOutcomesApart) {
  const std::string ics = dir_.File("in.ics");
  const auto run = [&](const std::string& text, std::vector<std::string> extra = {}) {
    std::ofstream(ics, std::ios::binary | std::ios::trunc) << text;
    std::vector<std::string> args{"import", table_path_, ics};
    args.insert(args.end(), extra.begin(), extra.end());
    std::istringstream in;
    std::ostringstream out, err;
    return ToolMain(args, in, out, err);
  };
  // Days to come: the tool skips one-off events on past days.
  const std::string one = Event("1@x", "DTSTART:20970902T090000\nSUMMARY:One\n");
  const std::string skip = Event("2@x", "DTSTART:19970902T090000\nRRULE:FREQ=HOURLY\nSUMMARY:H\n");
  EXPECT_EQ(run(Calendar(one), {"--dry-run"}), 0);
  EXPECT_EQ(run(Calendar(one + skip)), kExitSomeSkipped);
  EXPECT_EQ(run(Calendar(one + skip)), kExitNothingImported);
  EXPECT_EQ(run(Calendar("")), kExitNothingImported);
  EXPECT_EQ(run("BEGIN:VCALENDAR\n"), 1);
  EXPECT_EQ(run(Calendar(Event("3@x", "DTSTART:20970902T090000\nSUMMARY:Three\n"))), 0);
  EXPECT_EQ(Rows(), 2);
}

// Calendars as other programs write them, one small file for each case
// (tests/calendar/import/), imported on 2026-12-17 in Europe/Berlin: what
// each line says is what the table holds.
TEST_F(ImportTest, EachCalendarFileOfTheCases) {
  SystemTime today{};
  today.wYear = 2026;
  today.wMonth = 12;
  today.wDay = 17;
  const struct {
    const char* file;
    std::vector<std::string> lines;
  } cases[] = {
      // An empty property is no damage (Google, Radicale and Lightning write them).
      {"empty_properties.ics", {"added \"Dentist\": Jan 5th, 2027 at 9:00 AM"}},
      // A birthday fires at the whole-day time; its alarm at 9:00 the day
      // before is a warning a day ahead, the one at 9:00 its own.
      {"all_day.ics",
       {"added \"Anna's birthday\": FREQ=YEARLY from Mar 14th, 1980, all day, warnings 1440 "
        "minutes ahead",
        "added \"Christmas\": Dec 25th, 2027, all day"}},
      // Alarms before the start are warnings; at the start, after it, tied to
      // the end, at a fixed moment or by mail they are not.
      {"warnings.ics",
       {"added \"Team meeting\": Tuesdays at 10:00 AM, warnings 1,15,1440 minutes ahead"}},
      // New York changes its clocks on other dates than Berlin: its rule keeps
      // its zone. Zurich changes them with Berlin: a weekly rule stays one of
      // the five kinds, any other keeps its zone. A one-off is moved once.
      {"foreign_zone.ics",
       {"added \"New York stand-up\": FREQ=WEEKLY;BYDAY=MO from Jan 4th, 2027 at 9:00 AM "
        "America/New_York time",
        "added \"Zurich stand-up\": Tuesdays at 9:00 AM",
        "added \"Zurich review\": FREQ=WEEKLY;INTERVAL=2;BYDAY=TU from Jan 5th, 2027 at 9:00 AM "
        "Europe/Zurich time",
        "added \"New York call\": Mar 15th, 2027 at 2:00 PM"}},
      // Windows zone names: kept in local time when their time never moves
      // against it, else skipped with the reason.
      {"windows_zones.ics",
       {"added \"Outlook review\": FREQ=WEEKLY;INTERVAL=2;BYDAY=TU from Jan 5th, 2027 at 9:00 AM",
        "added \"Outlook call\": Mar 15th, 2027 at 2:00 PM",
        "skipped \"Outlook New York\": its time zone Eastern Standard Time has no IANA name, and "
        "its "
        "local time moves through the year, so it cannot be followed"}},
      // Skipped days in the start's zone, past ones left out; more than the
      // column holds skip the event.
      {"except_days.ics",
       {"added \"Pills\": FREQ=DAILY from Jan 4th, 2027 at 8:00 AM Europe/Berlin time, except "
        "20270106,20270108,20270110",
        "skipped \"Walk\": it skips more days to come (EXDATE) than Mindwick keeps (14), so it "
        "would fire on some"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    table_path_ = dir_.File(std::string(c.file) + ".db");
    ASSERT_TRUE(MakeRecordTable(table_path_, {}));
    std::ifstream in(std::string(MINDWICK_SOURCE_DIR) + "/tests/calendar/import/" + c.file,
                     std::ios::binary);
    ASSERT_TRUE(in);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    TableFile table(table_path_);
    const ImportResult result =
        ImportCalendar(&table, text, false, "", EnglishImportWords(), nullptr, today);
    EXPECT_EQ(Lines(result), c.lines);
    const std::vector<ReminderRecord> stored = ReadRecords(table_path_);
    ASSERT_EQ(stored.size(), result.added.size());
    for (size_t i = 0; i < stored.size(); ++i) {
      EXPECT_EQ(stored[i].rule, result.added[i].rule) << i;
      EXPECT_EQ(stored[i].row.frequency, result.added[i].row.frequency) << i;
      EXPECT_EQ(stored[i].row.frequency == ByRule, !stored[i].rule.rrule.empty()) << i;
    }
  }
}

// A rule that has ended before the day of the import could never come up;
// one that still comes up, and one that never ends, come in. Two events
// that differ only in their rule are two reminders.
TEST_F(ImportTest, EndedRulesAreSkippedAndRulesTellRemindersApart) {
  SystemTime today{};
  today.wYear = 2026;
  today.wMonth = 12;
  today.wDay = 17;
  TableFile table(table_path_);
  const ImportResult result = ImportCalendar(
      &table,
      Calendar(Event("a@x", "DTSTART:20261201T090000\nRRULE:FREQ=DAILY;COUNT=16\nSUMMARY:Ended\n") +
               Event("b@x", "DTSTART:20261201T090000\nRRULE:FREQ=DAILY;COUNT=17\nSUMMARY:Ended\n") +
               Event("c@x",
                     "DTSTART:20261201T090000\nRRULE:FREQ=DAILY;UNTIL=20261216T235959\n"
                     "SUMMARY:Until\n") +
               Event("d@x", "DTSTART:20261201T090000\nRRULE:FREQ=DAILY;COUNT=18\nSUMMARY:Ended\n")),
      false, ledger_, EnglishImportWords(), nullptr, today);
  EXPECT_EQ(Lines(result),
            (std::vector<std::string>{
                "added \"Ended\": FREQ=DAILY;COUNT=17 from Dec 1st, 2026 at 9:00 AM",
                "added \"Ended\": FREQ=DAILY;COUNT=18 from Dec 1st, 2026 at 9:00 AM",
                "skipped \"Ended\": its last occurrence is past, so it would never come up",
                "skipped \"Until\": its last occurrence is past, so it would never come up"}));
}

}  // namespace
}  // namespace mindwick
