#include "calendar/calendar_import.h"

#include <libical/ical.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <set>

#include "calendar/event_reading.h"
#include "calendar/ical_component.h"
#include "calendar/reminder_uid.h"
#include "reminders/reminder_edit.h"
#include "reminders/reminder_entry.h"
#include "reminders/reminder_record.h"
#include "reminders/reminder_scan.h"
#include "reminders/reminder_text.h"

namespace mindwick {
namespace {

// The first parse error libical left in the tree, or "".
std::string FirstError(icalcomponent* c) {
  icalproperty* error = icalcomponent_get_first_property(c, ICAL_XLICERROR_PROPERTY);
  if (error != nullptr) {
    const char* text = icalproperty_get_xlicerror(error);
    return text != nullptr && *text != '\0' ? text : "a parse error";
  }
  for (icalcomponent* child = icalcomponent_get_first_component(c, ICAL_ANY_COMPONENT);
       child != nullptr; child = icalcomponent_get_next_component(c, ICAL_ANY_COMPONENT)) {
    std::string found = FirstError(child);
    if (!found.empty()) return found;
  }
  return "";
}

// The VCALENDARs of the parsed file (one, or several under libical's root);
// false with the reason when the file is no clean calendar.
bool Calendars(icalcomponent* top, std::vector<icalcomponent*>* calendars, std::string* error) {
  if (top == nullptr) {
    *error = "not an iCalendar file";
    return false;
  }
  if (icalcomponent_isa(top) == ICAL_VCALENDAR_COMPONENT) {
    calendars->push_back(top);
  } else if (icalcomponent_isa(top) == ICAL_XROOT_COMPONENT) {
    for (icalcomponent* c = icalcomponent_get_first_component(top, ICAL_ANY_COMPONENT);
         c != nullptr; c = icalcomponent_get_next_component(top, ICAL_ANY_COMPONENT)) {
      if (icalcomponent_isa(c) != ICAL_VCALENDAR_COMPONENT) {
        *error = "not an iCalendar file (a component outside VCALENDAR)";
        return false;
      }
      calendars->push_back(c);
    }
  }
  if (calendars->empty()) {
    *error = "not an iCalendar file (no VCALENDAR)";
    return false;
  }
  const std::string parse_error = FirstError(top);
  if (!parse_error.empty()) {
    *error = "the file is damaged: " + parse_error;
    return false;
  }
  return true;
}

std::set<std::string> ReadLedger(const std::string& path) {
  std::set<std::string> uids;
  std::string text, error;
  if (path.empty() || !ReadCalendarFile(path, &text, &error)) return uids;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    if (end > start) uids.insert(text.substr(start, end - start));
    start = end + 1;
  }
  return uids;
}

// The identities and the contents of the live reminders; false when the
// table is no reminder table or cannot be read.
bool ReadTableKeys(TableFile* table, std::set<std::string>* uids, std::set<std::string>* contents) {
  if (!IsReminderTable(*table) || table->Query("", QueryNew) < 0) return false;
  const int size = table->RowSize();
  for (const uint8_t* data = table->First(); data != nullptr; data = table->Next()) {
    const ReminderRecord rec = DecodeRecord(data, size);
    if (!rec.uid.empty()) uids->insert(rec.uid);
    contents->insert(ReminderContentKey(rec.row));
  }
  return true;
}

std::string Quoted(const std::string& name) { return '"' + name + '"'; }

}  // namespace

bool ReadCalendarFile(const std::string& path, std::string* text, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *error = "cannot be opened";
    return false;
  }
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  if (size < 0 || static_cast<unsigned long long>(size) > kMaxCalendarBytes) {
    *error = size < 0 ? "cannot be read" : "is larger than 16 MiB";
    return false;
  }
  in.seekg(0, std::ios::beg);
  text->assign(static_cast<size_t>(size), '\0');
  in.read(text->data(), size);
  if (in.gcount() != size) {
    *error = "cannot be read";
    return false;
  }
  return true;
}

std::string ImportLedgerPath(const std::string& table_path) { return table_path + ".imported"; }

ImportResult ImportCalendar(TableFile* table, const std::string& calendar_text, bool dry_run,
                            const std::string& ledger_path, const ImportWords& words,
                            std::optional<SystemTime> today) {
  ImportResult result;
  if (calendar_text.find('\0') != std::string::npos) {
    result.outcome = ImportOutcome::kUnreadable;
    result.error = "not an iCalendar file (it holds NUL bytes)";
    return result;
  }
  IcalComponent top(icalparser_parse_string(calendar_text.c_str()));
  std::vector<icalcomponent*> calendars;
  if (!Calendars(top.get(), &calendars, &result.error)) {
    result.outcome = ImportOutcome::kUnreadable;
    return result;
  }
  // An event whose UID is a reminder's identity was imported before (or
  // exported from this table); the UIDs of an import ledger of an earlier
  // version count the same.
  std::set<std::string> known;
  std::set<std::string> contents;
  if (!ReadTableKeys(table, &known, &contents)) {
    result.outcome = ImportOutcome::kTableFailed;
    result.error = "not a reminder table, or it cannot be read";
    return result;
  }
  const std::set<std::string> ledger = ReadLedger(ledger_path);
  known.insert(ledger.begin(), ledger.end());
  const SystemTime now = SystemClock().Now();

  for (icalcomponent* calendar : calendars) {
    for (icalcomponent* event = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT);
         event != nullptr;
         event = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
      const EventReading reading = ReadEvent(event, words);
      const BuiltReminder built = BuildReminderRow(reading.entry);
      ImportedEvent imported{built.row, reading.name, reading.cut || built.message_cut};
      std::string why = reading.why;
      if (why.empty() && !built.Valid()) why = FillPattern(words.not_valid, {built.problem->rule});
      if (why.empty() && today && built.row.frequency == SpecificDate &&
          DaysFromCivil(built.row.year, built.row.month, built.row.day) <
              DaysFromCivil(today->wYear, today->wMonth, today->wDay)) {
        why = words.in_past;
      }
      if (why.empty() && !reading.uid.empty() && known.count(reading.uid) != 0) {
        why = words.imported_before;
      }
      if (why.empty() && contents.count(ReminderContentKey(imported.row)) != 0) {
        why = words.in_table;
      }
      if (!why.empty()) {
        result.skipped.push_back(FillPattern(words.skipped, {Quoted(reading.name), why}));
        continue;
      }
      if (!dry_run) {
        // The event's UID becomes the reminder's identity, so an export
        // gives the calendar its own event back.
        if (AddReminder(table, imported.row, now, reading.uid) != 0) {
          result.outcome = ImportOutcome::kTableFailed;
          result.error = words.table_error(table->LastError());
          break;
        }
      }
      contents.insert(ReminderContentKey(imported.row));
      if (!reading.uid.empty()) known.insert(reading.uid);
      result.added.push_back(imported);
    }
    if (result.outcome == ImportOutcome::kTableFailed) break;
  }
  // The identities in the table do the ledger's work now: a ledger read
  // once by an import that wrote its events goes.
  if (!dry_run && !ledger_path.empty() && !ledger.empty() &&
      result.outcome != ImportOutcome::kTableFailed && IsRecordTable(*table)) {
    std::remove(ledger_path.c_str());
  }
  if (result.outcome != ImportOutcome::kTableFailed) {
    result.outcome = result.added.empty()     ? ImportOutcome::kNothingImported
                     : result.skipped.empty() ? ImportOutcome::kAllImported
                                              : ImportOutcome::kSomeSkipped;
  }
  return result;
}

ImportResult ImportCalendarFile(const std::string& table_path, const std::string& calendar_path,
                                bool dry_run, FileSystem* fs, const ImportWords& words,
                                std::optional<SystemTime> today) {
  ImportResult result;
  std::string text;
  if (!ReadCalendarFile(calendar_path, &text, &result.error)) {
    result.outcome = ImportOutcome::kUnreadable;
    result.error = calendar_path + ": " + result.error;
    return result;
  }
  TableFile table(table_path, fs);
  if (!IsReminderTable(table)) {
    result.outcome = ImportOutcome::kTableFailed;
    result.error =
        table_path + ": " +
        (table.IsOpen() ? words.not_reminder_table : words.table_error(table.LastError()));
    return result;
  }
  if (!today) today = SystemClock().Now();
  result = ImportCalendar(&table, text, dry_run, ImportLedgerPath(table_path), words, today);
  if (result.outcome == ImportOutcome::kUnreadable)
    result.error = calendar_path + ": " + result.error;
  if (result.outcome == ImportOutcome::kTableFailed)
    result.error = table_path + ": " + result.error;
  return result;
}

std::string AddedLine(const ImportedEvent& event, bool dry_run) {
  std::string line = std::string(dry_run ? "would add " : "added ") + Quoted(event.name) + ": " +
                     DescribeWhen(event.row) + " at " + FormatReminderTime(event.row);
  if (event.cut) line += " (the summary is cut to fit 126 bytes)";
  return line;
}

}  // namespace mindwick
