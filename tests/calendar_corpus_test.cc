// Replays every committed input of the calendar-import fuzz target through
// the same checks in the ordinary tests; then imports calendars that other
// programs wrote, not for this project: the test calendars Debian's
// python3-icalendar ships. None is refused for a property it may leave
// empty, and each file's events are added or skipped with a reason.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "calendar/calendar_import.h"
#include "fuzz/calendar_import_check.h"
#include "tests/reminder_table_fixture.h"
#include "tests/scratch_dir.h"
#include "tests/support/corpus_replay.h"

namespace mindwick {
namespace {

TEST(CalendarCorpusTest, EveryInputPassesTheChecks) {
  const int files = testing::ReplayCorpus("calendar_import_fuzzer", CalendarImportCheck);
  EXPECT_GE(files, 5);
}

struct Counts {
  size_t added = 0;
  size_t skipped = 0;
  friend bool operator==(const Counts&, const Counts&) = default;
};

std::ostream& operator<<(std::ostream& out, const Counts& c) {
  return out << c.added << " added, " << c.skipped << " skipped";
}

// What each calendar gives, imported in Europe/Berlin. A file
// that is not here fails the test, so a new version of the package is looked
// at, not passed over.
const std::map<std::string, Counts> kOtherCalendars = {
    {"america_new_york.ics", {1, 0}},
    {"encoding.ics", {1, 0}},
    {"issue_112_missing_tzinfo_on_exdate.ics", {1, 0}},
    {"issue_53_parsing_failure.ics", {3, 0}},
    {"multiple.ics", {2, 1}},
    {"pacific_fiji.ics", {1, 0}},
    {"recurrence.ics", {2, 0}},
    {"time.ics", {0, 0}},
    {"timezone_rdate.ics", {0, 1}},
    {"timezone_same_start.ics", {1, 0}},
    {"timezone_same_start_and_offset.ics", {1, 0}},
    {"timezoned.ics", {1, 0}},
    {"x_location.ics", {1, 0}},
};

TEST(CalendarCorpusTest, CalendarsOfOtherProgramsImport) {
  const std::filesystem::path dir = "/usr/lib/python3/dist-packages/icalendar/tests";
  if (!std::filesystem::is_directory(dir)) GTEST_SKIP() << "python3-icalendar is not installed";
  setenv("TZ", "Europe/Berlin", 1);
  tzset();
  ScratchDir scratch;
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (entry.path().extension() != ".ics") continue;
    const std::string name = entry.path().filename().string();
    SCOPED_TRACE(name);
    ++files;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    const std::string table_path = scratch.File(name + ".db");
    ASSERT_TRUE(MakeRecordTable(table_path, {}));
    TableFile table(table_path);
    // Without a day of the import: these calendars are old, and their events
    // are looked at, not passed over as past.
    const ImportResult result = ImportCalendar(&table, text, false, "");
    EXPECT_NE(result.outcome, ImportOutcome::kUnreadable) << result.error;
    const Counts counts{result.added.size(), result.skipped.size()};
    const auto expected = kOtherCalendars.find(name);
    std::string lines;
    for (const ImportedEvent& e : result.added) lines += AddedLine(e, false) + "\n";
    for (const std::string& s : result.skipped) lines += "skipped " + s + "\n";
    ASSERT_NE(expected, kOtherCalendars.end()) << "a calendar the test does not know:\n" << lines;
    EXPECT_EQ(counts, expected->second) << lines;
    // Every skip says why; none blames damage to a property that may be empty.
    for (const std::string& s : result.skipped) {
      EXPECT_EQ(s.find("No value for"), std::string::npos) << s;
    }
  }
  EXPECT_EQ(files, static_cast<int>(kOtherCalendars.size()));
}

}  // namespace
}  // namespace mindwick
