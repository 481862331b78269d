#include "calendar/calendar_import.h"

#include <libical/ical.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string_view>
#include <vector>

#include "calendar/event_reading.h"
#include "calendar/ical_component.h"
#include "calendar/reminder_uid.h"
#include "reminders/reminder_edit.h"
#include "reminders/reminder_entry.h"
#include "reminders/reminder_record.h"
#include "reminders/reminder_scan.h"
#include "reminders/reminder_text.h"
#include "text/ascii_case.h"

namespace mindwick {
namespace {

bool StartsFolded(std::string_view line, std::string_view word) {
  return line.size() >= word.size() && EqualFolded(line.substr(0, word.size()), word);
}

// Before libical sees the text: a file nested deeper than any calendar is
// (libical builds and frees its tree by recursion, so a file of a million
// BEGIN lines would overflow the stack), or with more lines than the memory
// bound allows, is refused. Lines that start with a blank continue the line
// before them, so a folded value never counts as a BEGIN or END.
bool WithinBounds(const std::string& text, std::string* error) {
  size_t lines = 0;
  int depth = 0;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string_view line(text.data() + start, end - start);
    start = end + 1;
    if (line.empty() || line[0] == ' ' || line[0] == '\t' || line == "\r") continue;
    if (++lines > kMaxCalendarLines) {
      *error = "it has more than " + std::to_string(kMaxCalendarLines) + " lines";
      return false;
    }
    if (StartsFolded(line, "BEGIN:")) {
      if (++depth > kMaxCalendarNesting) {
        *error = "not an iCalendar file (components nested more than " +
                 std::to_string(kMaxCalendarNesting) + " deep)";
        return false;
      }
    } else if (StartsFolded(line, "END:") && depth > 0) {
      --depth;
    }
  }
  // A file cut short leaves components open: what they held is not known.
  if (depth > 0) {
    *error = "the file is damaged: it ends inside a component";
    return false;
  }
  return true;
}

// What libical's X-LIC-ERROR in a component says, and what it is about.
struct ParseError {
  std::string text;
  bool structure = false;  // a component that could not be read at all
  std::string property;    // the property it names ("RRULE"), or ""
};

ParseError ReadParseError(icalproperty* error) {
  ParseError out;
  const char* text = icalproperty_get_xlicerror(error);
  out.text = text != nullptr && *text != '\0' ? text : "a parse error";
  icalparameter* type = icalproperty_get_first_parameter(error, ICAL_XLICERRORTYPE_PARAMETER);
  const icalparameter_xlicerrortype kind =
      type != nullptr ? icalparameter_get_xlicerrortype(type) : ICAL_XLICERRORTYPE_NONE;
  out.structure =
      kind == ICAL_XLICERRORTYPE_COMPONENTPARSEERROR || kind == ICAL_XLICERRORTYPE_MIMEPARSEERROR;
  // "Can't parse as RECUR value in RRULE property. ...", "No value for
  // DESCRIPTION property. ...": the word before " property.". A line whose
  // name could not be read ("Parse error in property name: ...") names none.
  const size_t at = out.text.find(" property.");
  if (at != std::string::npos) {
    const size_t word = out.text.rfind(' ', at - 1);
    out.property = out.text.substr(word == std::string::npos ? 0 : word + 1,
                                   at - (word == std::string::npos ? 0 : word + 1));
  }
  return out;
}

// Properties an event is read from: damage to one of them (or to a line
// whose name could not even be read) makes the event unreliable. Damage to
// any other (an empty DESCRIPTION) only loses that property.
bool EventReadsFrom(const std::string& property) {
  static const char* const kRead[] = {"DTSTART", "DTEND", "DURATION", "RRULE",
                                      "EXRULE",  "RDATE", "EXDATE",   "RECURRENCE-ID",
                                      "SUMMARY", "UID",   "STATUS",   "TZID"};
  if (property.empty()) return true;
  for (const char* name : kRead) {
    if (EqualFolded(property, name)) return true;
  }
  return false;
}

// What libical found damaged in a file that is still a calendar.
struct FileDamage {
  std::map<icalcomponent*, std::string> events;  // an event: libical's message
  std::map<std::string, std::string> zones;      // a VTIMEZONE's TZID: the message
};

// Walks the whole tree without recursion (the depth is bounded, but the
// walk should not depend on it). Damage to one property, or a line that
// could not be read, never refuses the file: inside an event, to a property
// the event is read from (or a line that could not be read at all), it
// marks that event; inside a time zone, that zone (every time in it
// depends on the zone); anywhere else (the calendar's own VERSION or
// X-WR-CALDESC) the line is just passed over, as libical dropped it. What
// makes a file no calendar is found before: no VCALENDAR, a component cut
// short, nesting too deep.
void CheckParseErrors(icalcomponent* top, FileDamage* damage) {
  struct Node {
    icalcomponent* component;
    icalcomponent* event;  // the VEVENT it is in, or null
    icalcomponent* zone;   // the VTIMEZONE it is in, or null
  };
  std::vector<Node> stack{{top, nullptr, nullptr}};
  while (!stack.empty()) {
    const Node node = stack.back();
    stack.pop_back();
    const icalcomponent_kind kind = icalcomponent_isa(node.component);
    icalcomponent* event = kind == ICAL_VEVENT_COMPONENT ? node.component : node.event;
    icalcomponent* zone = kind == ICAL_VTIMEZONE_COMPONENT ? node.component : node.zone;
    // The zone's name is read before the walk over the errors: libical keeps
    // one property cursor per component, and looking up the TZID of the
    // component being walked would start that walk again, for ever.
    std::string zone_name;
    if (zone != nullptr) {
      icalproperty* tzid = icalcomponent_get_first_property(zone, ICAL_TZID_PROPERTY);
      const char* name = tzid != nullptr ? icalproperty_get_tzid(tzid) : nullptr;
      if (name != nullptr) zone_name = name;
    }
    for (icalproperty* p =
             icalcomponent_get_first_property(node.component, ICAL_XLICERROR_PROPERTY);
         p != nullptr;
         p = icalcomponent_get_next_property(node.component, ICAL_XLICERROR_PROPERTY)) {
      const ParseError parse = ReadParseError(p);
      if (zone != nullptr) {
        if (!zone_name.empty()) damage->zones.emplace(zone_name, parse.text);
      } else if (event != nullptr) {
        // A line that could not be read at all may have been any of the
        // event's; an alarm's damaged property does not touch the event's
        // own time or rule.
        if (parse.structure || (event == node.component && EventReadsFrom(parse.property))) {
          damage->events.emplace(event, parse.text);
        }
      }
    }
    for (icalcomponent* child =
             icalcomponent_get_first_component(node.component, ICAL_ANY_COMPONENT);
         child != nullptr;
         child = icalcomponent_get_next_component(node.component, ICAL_ANY_COMPONENT)) {
      stack.push_back({child, event, zone});
    }
  }
}

// Why an event cannot be trusted for the damage in the file, or "".
std::string DamageOf(icalcomponent* event, const FileDamage& damage) {
  const auto found = damage.events.find(event);
  if (found != damage.events.end()) return found->second;
  icalproperty* start = icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY);
  icalparameter* tzid =
      start != nullptr ? icalproperty_get_first_parameter(start, ICAL_TZID_PARAMETER) : nullptr;
  const char* name = tzid != nullptr ? icalparameter_get_tzid(tzid) : nullptr;
  if (name == nullptr) return "";
  const auto zone = damage.zones.find(name);
  if (zone == damage.zones.end()) return "";
  return "its time zone " + zone->first + ": " + zone->second;
}

// The VCALENDARs of the parsed file (one, or several under libical's root);
// false with the reason when the file is no calendar that can be read.
bool Calendars(icalcomponent* top, std::vector<icalcomponent*>* calendars, FileDamage* damage,
               std::string* error) {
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
  CheckParseErrors(top, damage);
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
    contents->insert(ReminderContentKey(rec.row, rec.rule));
  }
  // Stopped short of the end: the duplicate check would see part of the table.
  return table->WalkReachedEnd();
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
                            const ImportControl* control, std::optional<SystemTime> today,
                            int all_day_minutes) {
  ImportResult result;
  if (calendar_text.find('\0') != std::string::npos) {
    result.outcome = ImportOutcome::kUnreadable;
    result.error = "not an iCalendar file (it holds NUL bytes)";
    return result;
  }
  if (!WithinBounds(calendar_text, &result.error)) {
    result.outcome = ImportOutcome::kUnreadable;
    return result;
  }
  IcalComponent top(icalparser_parse_string(calendar_text.c_str()));
  std::vector<icalcomponent*> calendars;
  FileDamage damage;
  if (!Calendars(top.get(), &calendars, &damage, &result.error)) {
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
  EventContext context;
  context.all_day_minutes = all_day_minutes;
  if (today) context.today = CalendarDay{today->wYear, today->wMonth, today->wDay};

  for (icalcomponent* calendar : calendars) {
    for (icalcomponent* event = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT);
         event != nullptr;
         event = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
      if (control != nullptr && control->cancel != nullptr && control->cancel->load()) {
        result.outcome = ImportOutcome::kCancelled;
        break;
      }
      if (control != nullptr && control->done != nullptr) control->done->fetch_add(1);
      const EventReading reading = ReadEvent(event, words, context);
      const BuiltReminder built = BuildImportedRow(reading);
      ImportedEvent imported{built.row, reading.name, reading.cut || built.message_cut,
                             reading.rule};
      std::string why = reading.why;
      const std::string damaged = DamageOf(event, damage);
      if (!damaged.empty()) why = FillPattern(words.damaged, {damaged});
      if (why.empty() && !built.Valid()) why = FillPattern(words.not_valid, {built.problem->rule});
      if (why.empty() && !imported.rule.Empty() && !IsRecordTable(*table)) why = words.old_table;
      if (why.empty() && today && built.row.frequency == SpecificDate &&
          DaysFromCivil(built.row.year, built.row.month, built.row.day) <
              DaysFromCivil(today->wYear, today->wMonth, today->wDay)) {
        why = words.in_past;
      }
      if (why.empty() && !reading.uid.empty() && known.count(reading.uid) != 0) {
        why = words.imported_before;
      }
      if (why.empty() && contents.count(ReminderContentKey(imported.row, imported.rule)) != 0) {
        why = words.in_table;
      }
      if (!why.empty()) {
        result.skipped.push_back(FillPattern(words.skipped, {Quoted(reading.name), why}));
        continue;
      }
      if (!dry_run) {
        // The event's UID becomes the reminder's identity, so an export
        // gives the calendar its own event back.
        if (AddReminder(table, imported.row, now, reading.uid, imported.rule) != 0) {
          result.outcome = ImportOutcome::kTableFailed;
          result.error = words.table_error(table->LastError());
          break;
        }
      }
      contents.insert(ReminderContentKey(imported.row, imported.rule));
      if (!reading.uid.empty()) known.insert(reading.uid);
      result.added.push_back(imported);
    }
    if (result.outcome == ImportOutcome::kTableFailed ||
        result.outcome == ImportOutcome::kCancelled) {
      break;
    }
  }
  // The identities in the table do the ledger's work now: a ledger read
  // once by an import that wrote its events goes.
  if (!dry_run && !ledger_path.empty() && !ledger.empty() &&
      result.outcome != ImportOutcome::kTableFailed && IsRecordTable(*table)) {
    std::remove(ledger_path.c_str());
  }
  if (result.outcome != ImportOutcome::kTableFailed &&
      result.outcome != ImportOutcome::kCancelled) {
    result.outcome = result.added.empty()     ? ImportOutcome::kNothingImported
                     : result.skipped.empty() ? ImportOutcome::kAllImported
                                              : ImportOutcome::kSomeSkipped;
  }
  return result;
}

ImportResult ImportCalendarFile(const std::string& table_path, const std::string& calendar_path,
                                bool dry_run, FileSystem* fs, const ImportWords& words,
                                const ImportControl* control, std::optional<SystemTime> today,
                                int all_day_minutes) {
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
  result = ImportCalendar(&table, text, dry_run, ImportLedgerPath(table_path), words, control,
                          today, all_day_minutes);
  if (result.outcome == ImportOutcome::kUnreadable)
    result.error = calendar_path + ": " + result.error;
  if (result.outcome == ImportOutcome::kTableFailed)
    result.error = table_path + ": " + result.error;
  return result;
}

std::string AddedLine(const ImportedEvent& event, bool dry_run) {
  std::string line = std::string(dry_run ? "would add " : "added ") + Quoted(event.name) + ": ";
  const ReminderRule& rule = event.rule;
  if (event.row.frequency == ByRule) {
    ReminderRow first = event.row;
    first.frequency = SpecificDate;
    line += rule.rrule + " from " + DescribeWhen(first);
  } else {
    line += DescribeWhen(event.row);
  }
  line += rule.all_day ? ", all day" : " at " + FormatReminderTime(event.row);
  if (!rule.zone.empty()) line += " " + rule.zone + " time";
  if (!rule.except.empty()) line += ", except " + ExceptText(rule.except);
  if (!rule.warnings.empty())
    line += ", warnings " + WarningsText(rule.warnings) + " minutes ahead";
  if (event.cut) line += " (the summary is cut to fit 126 bytes)";
  return line;
}

}  // namespace mindwick
