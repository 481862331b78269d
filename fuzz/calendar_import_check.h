// The body of the calendar-import fuzz target, shared with the test that
// replays its corpus: imports arbitrary bytes as a calendar file into an
// empty in-memory reminder table and checks the import's promises, aborting
// when one is broken: a dry run predicts the real import, a file refused as
// damaged writes nothing, every added row is a well-formed reminder, and
// exporting what was added and importing that again gives the same rows.
#ifndef MINDWICK_FUZZ_CALENDAR_IMPORT_CHECK_H_
#define MINDWICK_FUZZ_CALENDAR_IMPORT_CHECK_H_

#include <cstddef>
#include <cstdint>

namespace mindwick {

void CalendarImportCheck(const uint8_t* data, size_t size);

}  // namespace mindwick

#endif  // MINDWICK_FUZZ_CALENDAR_IMPORT_CHECK_H_
