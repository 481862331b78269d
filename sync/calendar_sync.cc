#include "sync/calendar_sync.h"

#include <map>
#include <optional>
#include <set>

#include "calendar/reminder_event.h"
#include "calendar/reminder_uid.h"
#include "reminders/occurrence_delivery.h"
#include "reminders/reminder_edit.h"
#include "reminders/reminder_record.h"
#include "sync/discovery.h"
#include "sync/multistatus.h"
#include "sync/remote_answer.h"
#include "sync/sync_state.h"
#include "table/error_text.h"

namespace mindwick {
namespace {

constexpr int kBatch = 50;
// New reminders appended with one wait for the disk: enough that the disk
// is not the sync's cost, few enough that the bytes held stay small.
constexpr size_t kAppendChunk = 256;

// Events fetched from the server: path -> (ETag, text).
using Fetched = std::map<std::string, std::pair<std::string, std::string>>;

const QByteArray kXml = "application/xml; charset=utf-8";

std::string Str(const QString& s) { return s.toStdString(); }

std::string Quoted(const std::string& name) { return '"' + name + '"'; }

// The canonical text of a reminder, compared to tell a change from none:
// the event as exported on a fixed day at a fixed moment, so neither the
// day of the sync nor its clock shows in it. The answer is kept apart.
std::string CanonicalText(const ReminderRecord& rec) {
  SystemTime fixed;
  fixed.wYear = 2000;
  fixed.wMonth = 1;
  fixed.wDay = 3;
  fixed.wDayOfWeek = 1;
  return ReminderEventText(rec, fixed, 0);
}

int64_t AnswerOf(const ReminderRecord& rec) {
  const std::optional<std::time_t> m = AnswerMoment(rec);
  return m ? static_cast<int64_t>(*m) : 0;
}

std::string NameOf(const ReminderRecord& rec) { return rec.row.Message(); }

// A message cut to the row at a character boundary.
std::string FitMessage(std::string text) {
  if (text.size() <= static_cast<size_t>(kMaxMessageChars)) return text;
  size_t n = kMaxMessageChars;
  while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
  text.resize(n);
  return text;
}

QString XmlEscaped(const std::string& s) { return QString::fromStdString(s).toHtmlEscaped(); }

struct LocalReminder {
  int32_t record;
  ReminderRecord rec;
};

class Sync {
 public:
  Sync(SyncTableAccess* access, const std::string& state_path, const SyncOptions& options,
       Clock* clock, FileSystem* fs)
      : access_(access),
        state_path_(state_path),
        options_(options),
        clock_(clock),
        fs_(fs),
        client_(options.account) {}

  SyncResult Run();

 private:
  bool Fail(const QString& why) {
    result_.error = Str(why);
    return false;
  }
  bool Fail(const std::string& why) {
    result_.error = why;
    return false;
  }
  bool TableFailed() {
    result_.table_failed = true;
    return Fail("the table failed: " + FailureText(*table_));
  }
  // The table is taken for each stretch of reading and writing, and let go
  // while the server is asked; stretches may nest.
  bool Hold();
  void Release();
  // New reminders from the server are appended together (up to
  // kAppendChunk at a time, with one wait for the disk), before any other
  // change to the table and before it is let go; their lines count only
  // once they are written.
  bool Flush();
  std::string Fingerprint();

  QUrl UrlOf(const std::string& path) const {
    QUrl url = calendar_;
    url.setPath(QString::fromStdString(path), QUrl::DecodedMode);
    return url;
  }
  std::string PathOf(const QString& href) const {
    return Str(calendar_.resolved(QUrl(href)).path(QUrl::FullyDecoded));
  }
  SyncItem* ItemByPath(const std::string& path) {
    for (SyncItem& i : state_.items)
      if (i.path == path) return &i;
    return nullptr;
  }
  SyncItem* ItemByUid(const std::string& uid) {
    for (SyncItem& i : state_.items)
      if (i.uid == uid && !i.kept) return &i;
    return nullptr;
  }
  void DropItem(const std::string& path) {
    std::erase_if(state_.items, [&](const SyncItem& i) { return i.path == path; });
  }

  bool LoadLocal();
  LocalReminder* Local(const std::string& uid) {
    for (LocalReminder& l : local_)
      if (l.rec.uid == uid) return &l;
    return nullptr;
  }
  bool ListChanges(std::map<std::string, std::string>* changed, std::set<std::string>* deleted,
                   Fetched* got);
  bool ListAll(std::map<std::string, std::string>* changed, std::set<std::string>* deleted);
  bool Fetch(const std::vector<std::string>& paths, Fetched* got);
  bool TakeServerItem(const std::string& path, const std::string& etag, const std::string& text);
  bool TakeServerDeletion(const std::string& path);
  bool SendLocal();
  bool PutNew(LocalReminder* local);
  bool PutEdit(LocalReminder* local, SyncItem* item);
  bool DeleteOnServer(const SyncItem& item);
  bool FetchAndTake(const std::string& path);
  std::string EtagAfterPut(const std::string& path, const DavReply& reply);
  std::string EventText(const ReminderRecord& rec) {
    return ReminderEventText(rec, clock_->Now(), std::time(nullptr), AnswerMoment(rec));
  }
  void Agree(const std::string& path, const std::string& etag, const ReminderRecord& rec) {
    SyncItem* item = ItemByPath(path);
    if (item == nullptr) {
      state_.items.push_back({});
      item = &state_.items.back();
      item->path = path;
    }
    item->etag = etag;
    item->uid = rec.uid;
    item->text = CanonicalText(rec);
    item->answered = AnswerOf(rec);
    item->kept = false;
    item->name = NameOf(rec);
  }

  SyncTableAccess* access_;
  TableFile* table_ = nullptr;
  int holds_ = 0;
  bool seen_ = false;        // the table was read once
  std::string fingerprint_;  // the table as this sync last left it
  std::string state_path_;
  SyncOptions options_;
  Clock* clock_;
  FileSystem* fs_;
  DavClient client_;
  SyncResult result_;
  SyncState state_;
  QUrl calendar_;
  std::string new_token_;
  std::vector<LocalReminder> local_;
  std::vector<ReminderRecord> pending_;
  std::vector<std::string> pending_lines_;
};

std::string Sync::Fingerprint() {
  std::string print;
  if (table_->Query("", QueryNew) < 0) return "failed";
  const size_t size = static_cast<size_t>(table_->RowSize());
  int32_t record = -1;
  for (const uint8_t* data = table_->First(&record); data != nullptr;
       data = table_->Next(&record)) {
    print.append(reinterpret_cast<const char*>(&record), sizeof record);
    print.append(reinterpret_cast<const char*>(data), size);
  }
  if (!table_->WalkReachedEnd()) return "failed";
  return print;
}

bool Sync::Hold() {
  if (holds_++ > 0) return true;
  std::string why;
  table_ = access_->Take(&why);
  if (table_ == nullptr) {
    holds_ = 0;
    result_.table_busy = true;
    return Fail("the reminder table " + why);
  }
  // Somebody else wrote the table while this sync waited for the server:
  // what it read is stale, so it stops and the next sync starts afresh.
  if (seen_ && Fingerprint() != fingerprint_) {
    holds_ = 1;
    Release();
    result_.table_busy = true;
    return Fail(std::string("the reminders changed during the sync"));
  }
  return true;
}

bool Sync::Flush() {
  if (pending_.empty()) return true;
  const int appended = AppendRecords(table_, pending_);
  pending_.clear();
  if (appended != 0) {
    pending_lines_.clear();
    return TableFailed();
  }
  for (std::string& line : pending_lines_) result_.lines.push_back(std::move(line));
  pending_lines_.clear();
  return true;
}

void Sync::Release() {
  if (holds_ == 0 || --holds_ > 0) return;
  // Only a sync that already failed lets go with appends unwritten: they
  // are dropped with it.
  pending_.clear();
  pending_lines_.clear();
  fingerprint_ = Fingerprint();
  seen_ = true;
  access_->Release();
  table_ = nullptr;
}

bool Sync::LoadLocal() {
  local_.clear();
  if (!IsRecordTable(*table_) || table_->Query("", QueryNew) < 0) return TableFailed();
  const int size = table_->RowSize();
  int32_t record = -1;
  for (const uint8_t* data = table_->First(&record); data != nullptr;
       data = table_->Next(&record)) {
    ReminderRecord rec = DecodeRecord(data, size);
    if (!rec.uid.empty()) local_.push_back({record, std::move(rec)});
  }
  if (!table_->WalkReachedEnd()) return TableFailed();
  return true;
}

bool Sync::ListAll(std::map<std::string, std::string>* changed, std::set<std::string>* deleted) {
  const QByteArray body =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?><d:propfind xmlns:d=\"DAV:\"><d:prop>"
      "<d:getetag/><d:resourcetype/><d:sync-token/></d:prop></d:propfind>";
  const DavReply reply =
      client_.Send({"PROPFIND", calendar_, body, {{"Depth", "1"}, {"Content-Type", kXml}}});
  if (reply.status == 0) return Fail(reply.error);
  if (reply.status != 207) return Fail(StatusProblem("listing the calendar", reply.status));
  Multistatus ms;
  QString error;
  if (!ParseMultistatus(reply.body, &ms, &error)) return Fail(error);
  const std::string self = Str(calendar_.path(QUrl::FullyDecoded));
  std::set<std::string> present;
  for (const DavResponse& r : ms.responses) {
    const std::string path = PathOf(r.href);
    if (path == self || r.collection) {
      if (path == self) new_token_ = Str(r.sync_token);
      continue;
    }
    if (!r.found) continue;
    present.insert(path);
    const SyncItem* item = ItemByPath(path);
    if (item == nullptr || r.etag.isEmpty() || item->etag != Str(r.etag)) {
      (*changed)[path] = Str(r.etag);
    }
  }
  for (const SyncItem& item : state_.items) {
    if (present.count(item.path) == 0) deleted->insert(item.path);
  }
  return true;
}

bool Sync::ListChanges(std::map<std::string, std::string>* changed, std::set<std::string>* deleted,
                       Fetched* got) {
  // A first sync fetches every event anyway: it asks for them with the
  // listing, one request in place of one per batch. A server that leaves
  // the data out has them fetched by batches after; an answer too large to
  // take is asked again without them.
  bool with_data = state_.token.empty();
  DavReply reply;
  for (;;) {
    const QByteArray body =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
        "<d:sync-collection xmlns:d=\"DAV:\" xmlns:c=\"urn:ietf:params:xml:ns:caldav\">"
        "<d:sync-token>" +
        XmlEscaped(state_.token).toUtf8() +
        "</d:sync-token><d:sync-level>1</d:sync-level><d:prop><d:getetag/>" +
        (with_data ? QByteArray("<c:calendar-data/>") : QByteArray()) +
        "</d:prop></d:sync-collection>";
    reply = client_.Send({"REPORT", calendar_, body, {{"Depth", "1"}, {"Content-Type", kXml}}});
    if (!(with_data && reply.too_large)) break;
    with_data = false;
  }
  if (reply.status == 0) return Fail(reply.error);
  // No sync-collection, or a token the server no longer knows: every ETag
  // is listed and compared instead.
  const bool unsupported = reply.status == 400 || reply.status == 405 || reply.status == 501 ||
                           reply.status == 415 || reply.status == 404 || reply.status == 422;
  // Some servers fail (5xx) on a token they do not know instead of naming
  // it: the listing is tried then too, and fails in its turn if the server
  // is really down.
  const bool refused_token = (reply.status == 403 || reply.status == 409) &&
                             (IsInvalidSyncToken(reply.body) || state_.token.empty());
  if (unsupported || refused_token || (reply.status >= 500 && !state_.token.empty())) {
    return ListAll(changed, deleted);
  }
  if (reply.status != 207) return Fail(StatusProblem("asking what changed", reply.status));
  Multistatus ms;
  QString error;
  if (!ParseMultistatus(reply.body, &ms, &error)) return Fail(error);
  new_token_ = Str(ms.sync_token);
  const std::string self = Str(calendar_.path(QUrl::FullyDecoded));
  for (const DavResponse& r : ms.responses) {
    const std::string path = PathOf(r.href);
    if (path == self) continue;
    if (r.status == 404) {
      // Radicale lists deletions even for a first sync: an item never
      // known here is no loss.
      if (ItemByPath(path) != nullptr) deleted->insert(path);
      continue;
    }
    if (!r.found && r.status == 0) continue;
    const SyncItem* item = ItemByPath(path);
    // Our own upload comes back with the ETag already known.
    if (item != nullptr && !r.etag.isEmpty() && item->etag == Str(r.etag)) continue;
    (*changed)[path] = Str(r.etag);
    if (!r.calendar_data.isEmpty() && !r.etag.isEmpty()) {
      (*got)[path] = {Str(r.etag), Str(r.calendar_data)};
    }
  }
  return true;
}

bool Sync::Fetch(const std::vector<std::string>& paths, Fetched* got) {
  for (size_t first = 0; first < paths.size(); first += kBatch) {
    QByteArray body =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
        "<c:calendar-multiget xmlns:d=\"DAV:\" xmlns:c=\"urn:ietf:params:xml:ns:caldav\">"
        "<d:prop><d:getetag/><c:calendar-data/></d:prop>";
    for (size_t i = first; i < paths.size() && i < first + kBatch; ++i) {
      body += "<d:href>" + UrlOf(paths[i]).path(QUrl::FullyEncoded).toHtmlEscaped().toUtf8() +
              "</d:href>";
    }
    body += "</c:calendar-multiget>";
    // RFC 4791: a multiget names its items; no Depth is sent.
    const DavReply reply = client_.Send({"REPORT", calendar_, body, {{"Content-Type", kXml}}});
    if (reply.status == 0) return Fail(reply.error);
    if (reply.status != 207) return Fail(StatusProblem("fetching events", reply.status));
    Multistatus ms;
    QString error;
    if (!ParseMultistatus(reply.body, &ms, &error)) return Fail(error);
    for (const DavResponse& r : ms.responses) {
      if (!r.found || r.calendar_data.isEmpty()) continue;
      (*got)[PathOf(r.href)] = {Str(r.etag), Str(r.calendar_data)};
    }
  }
  return true;
}

// One event of the server, new or changed, taken into the table.
bool Sync::TakeServerItem(const std::string& path, const std::string& etag,
                          const std::string& text) {
  const ServerEvent event = ReadServerEvent(text);
  SyncItem* item = ItemByPath(path);
  const std::string shown =
      event.name.empty() ? (event.uid.empty() ? path : event.uid) : event.name;
  if (!event.why.empty() || event.uid.empty() || !UsableUid(event.uid)) {
    const std::string why = !event.why.empty() ? event.why : "it has no usable UID";
    result_.lines.push_back("kept on server: " + Quoted(shown) + ": " + why);
    if (item == nullptr) {
      state_.items.push_back({});
      item = &state_.items.back();
      item->path = path;
      item->uid = event.uid;
    }
    item->etag = etag;
    item->kept = true;
    item->name = shown;
    return true;
  }
  const SystemTime now = clock_->Now();
  LocalReminder* local = Local(event.uid);
  ReminderRecord server = NewRecord(event.row, now, event.uid);
  server.rule = event.rule;
  ReminderRecord candidate = local != nullptr ? local->rec : server;
  if (local != nullptr && CanonicalText(candidate) != CanonicalText(server)) {
    const bool rule_changed = !(candidate.rule == event.rule);
    candidate.rule = event.rule;
    ApplyEdit(&candidate, event.row, now, rule_changed);
  }
  if (event.acknowledged) TakeRemoteAnswer(&candidate, *event.acknowledged);
  const std::string server_text = CanonicalText(candidate);

  if (local == nullptr) {
    pending_.push_back(candidate);
    pending_lines_.push_back("down: added " + Quoted(shown) +
                             (item != nullptr && !item->kept ? " (changed on the server after it "
                                                               "was deleted here: the change wins)"
                                                             : ""));
    local_.push_back(
        {table_->RecordCount() + static_cast<int32_t>(pending_.size()) - 1, candidate});
    Agree(path, etag, candidate);
    return pending_.size() < kAppendChunk || Flush();
  }
  if (!Flush()) return false;
  const std::string local_text = CanonicalText(local->rec);
  const bool same_answer = AnswerOf(local->rec) == AnswerOf(candidate) &&
                           local->rec.delivered.has_value() == candidate.delivered.has_value();
  if (local_text == server_text) {
    // The same on both sides (the same change, or an upload whose answer
    // was lost): only the answer may be new.
    if (!same_answer) {
      if (WriteRecord(table_, local->record, candidate) != 0) return TableFailed();
      local->rec = candidate;
      result_.lines.push_back("down: answered " + Quoted(shown));
    }
    Agree(path, etag, candidate);
    return true;
  }
  const bool changed_here = item == nullptr || item->kept || local_text != item->text;
  if (changed_here) {
    // Both changed: the server's version wins in place, this one is kept
    // as a new reminder.
    // The copy is written before the server's version replaces this one,
    // so a stop between the two loses nothing; a copy already there (the
    // same stop, then this sync again) is not made twice.
    ReminderRecord copy = NewRecord(local->rec.row, now);
    copy.row.SetMessage(FitMessage(kConflictPrefix + local->rec.row.Message()));
    copy.rule = local->rec.rule;
    const std::string key = ReminderContentKey(copy.row, copy.rule);
    bool made = false;
    for (const LocalReminder& l : local_) {
      made = made || ReminderContentKey(l.rec.row, l.rec.rule) == key;
    }
    if (!made) {
      if (AppendRecord(table_, copy) < 0) return TableFailed();
      local_.push_back({table_->RecordCount() - 1, copy});
      local = Local(event.uid);  // the vector may have moved
    }
    ++result_.conflicts;
    result_.lines.push_back("conflict: " + Quoted(shown) +
                            ": the server's version is kept, this "
                            "machine's as " +
                            Quoted(copy.row.Message()));
  } else {
    result_.lines.push_back("down: changed " + Quoted(shown));
  }
  if (WriteRecord(table_, local->record, candidate) != 0) return TableFailed();
  local->rec = candidate;
  Agree(path, etag, candidate);
  return true;
}

bool Sync::TakeServerDeletion(const std::string& path) {
  SyncItem* item = ItemByPath(path);
  if (item == nullptr) return true;
  LocalReminder* local = item->kept ? nullptr : Local(item->uid);
  if (local != nullptr) {
    if (!Flush()) return false;
    if (CanonicalText(local->rec) != item->text) {
      // Changed here, deleted there: the change wins and goes up anew.
      result_.lines.push_back("kept: " + Quoted(NameOf(local->rec)) +
                              " was deleted on the server and changed here");
    } else {
      if (table_->Delete(local->record) != 0) return TableFailed();
      result_.lines.push_back("down: deleted " + Quoted(NameOf(local->rec)));
      const int32_t gone = local->record;
      std::erase_if(local_, [gone](const LocalReminder& l) { return l.record == gone; });
    }
  }
  DropItem(path);
  return true;
}

bool Sync::FetchAndTake(const std::string& path) {
  Fetched got;
  if (!Fetch({path}, &got)) return false;
  const auto found = got.find(path);
  // A precondition that failed although the event is as agreed: the server
  // is not to be trusted with this change now.
  const SyncItem* item = ItemByPath(path);
  if (found != got.end() && item != nullptr && !item->kept && item->etag == found->second.first) {
    return Fail(
        std::string("the server refused a change (HTTP 412) to an event it did not change"));
  }
  if (!Hold()) return false;
  const bool ok =
      (found == got.end() ? TakeServerDeletion(path)
                          : TakeServerItem(path, found->second.first, found->second.second)) &&
      Flush();
  Release();
  return ok;
}

std::string Sync::EtagAfterPut(const std::string& path, const DavReply& reply) {
  if (!reply.etag.isEmpty()) return reply.etag.toStdString();
  // No ETag with the answer: the item is read back before it counts as
  // agreed.
  Fetched got;
  if (!Fetch({path}, &got)) return "";
  const auto found = got.find(path);
  return found == got.end() ? "" : found->second.first;
}

std::string SafeName(const std::string& uid) {
  std::string out;
  for (const char c : uid) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '_' || c == '.';
    out += plain ? c : '_';
  }
  return out;
}

bool Sync::PutNew(LocalReminder* local) {
  const ReminderRecord rec = local->rec;
  const std::string text = EventText(rec);
  if (text.empty()) {
    result_.lines.push_back("not sent: " + Quoted(NameOf(rec)) + ": it cannot be an event");
    return true;
  }
  const std::string path = Str(calendar_.path(QUrl::FullyDecoded)) + SafeName(rec.uid) + ".ics";
  const DavReply reply =
      client_.Send({"PUT",
                    UrlOf(path),
                    QByteArray::fromStdString(text),
                    {{"If-None-Match", "*"}, {"Content-Type", "text/calendar; charset=utf-8"}}});
  if (reply.status == 0) return Fail(reply.error);
  if (reply.status == 412) return FetchAndTake(path);  // there already: sent before
  if (reply.status < 200 || reply.status >= 300) {
    return Fail(StatusProblem("sending a new event", reply.status));
  }
  const std::string etag = EtagAfterPut(path, reply);
  if (!result_.error.empty()) return false;
  result_.lines.push_back("up: added " + Quoted(NameOf(rec)));
  Agree(path, etag, rec);
  return true;
}

bool Sync::PutEdit(LocalReminder* local, SyncItem* item) {
  const ReminderRecord rec = local->rec;
  const std::string path = item->path;
  const std::string text = EventText(rec);
  if (text.empty()) {
    result_.lines.push_back("not sent: " + Quoted(NameOf(rec)) + ": it cannot be an event");
    return true;
  }
  const DavReply reply = client_.Send({"PUT",
                                       UrlOf(path),
                                       QByteArray::fromStdString(text),
                                       {{"If-Match", QByteArray::fromStdString(item->etag)},
                                        {"Content-Type", "text/calendar; charset=utf-8"}}});
  if (reply.status == 0) return Fail(reply.error);
  if (reply.status == 412) return FetchAndTake(path);  // changed there too
  if (reply.status == 404) {
    DropItem(path);  // deleted there, changed here: the change wins
    return PutNew(local);
  }
  if (reply.status < 200 || reply.status >= 300) {
    return Fail(StatusProblem("sending a changed event", reply.status));
  }
  const std::string etag = EtagAfterPut(path, reply);
  if (!result_.error.empty()) return false;
  result_.lines.push_back(
      std::string(CanonicalText(rec) == item->text ? "up: answered " : "up: changed ") +
      Quoted(NameOf(rec)));
  Agree(path, etag, rec);
  return true;
}

bool Sync::DeleteOnServer(const SyncItem& item_given) {
  const SyncItem item = item_given;
  const DavReply reply = client_.Send(
      {"DELETE", UrlOf(item.path), {}, {{"If-Match", QByteArray::fromStdString(item.etag)}}});
  if (reply.status == 0) return Fail(reply.error);
  if (reply.status == 412) return FetchAndTake(item.path);  // changed there: the change wins
  if (reply.status != 404 && (reply.status < 200 || reply.status >= 300)) {
    return Fail(StatusProblem("deleting an event", reply.status));
  }
  result_.lines.push_back("up: deleted " + Quoted(item.name));
  DropItem(item.path);
  return true;
}

bool Sync::SendLocal() {
  // Deletions first, from a copy: answers may change the list.
  std::vector<SyncItem> gone;
  for (const SyncItem& item : state_.items) {
    if (!item.kept && Local(item.uid) == nullptr) gone.push_back(item);
  }
  for (const SyncItem& item : gone) {
    if (!DeleteOnServer(item)) return false;
  }
  for (size_t i = 0; i < local_.size(); ++i) {
    const std::string uid = local_[i].rec.uid;
    SyncItem* item = ItemByUid(uid);
    bool kept = false;
    for (const SyncItem& k : state_.items) kept = kept || (k.kept && k.uid == uid);
    if (kept) continue;  // the server's event is outside the stored form
    if (item == nullptr) {
      if (!PutNew(&local_[i])) return false;
    } else if (CanonicalText(local_[i].rec) != item->text ||
               AnswerOf(local_[i].rec) != item->answered) {
      if (!PutEdit(&local_[i], item)) return false;
    }
  }
  return true;
}

SyncResult Sync::Run() {
  std::string error;
  if (!LoadSyncState(state_path_, &state_, &error, fs_)) {
    // Only what was agreed is lost: events are matched again by UID.
    result_.lines.push_back("note: the sync state " + error + "; starting afresh");
    state_ = SyncState{};
  }
  const std::string source =
      Str(options_.account.url.toString(QUrl::RemoveUserInfo)) + '\n' + Str(options_.calendar_name);
  if (state_.source != source) state_ = SyncState{source, "", "", {}};
  if (!state_.calendar.empty()) {
    calendar_ = QUrl(QString::fromStdString(state_.calendar));
  } else {
    FoundCalendar found;
    QString why;
    if (!FindCalendar(&client_, options_.calendar_name, &found, &why)) {
      Fail(why);
    } else {
      calendar_ = found.url;
      state_.calendar = Str(found.url.toString());
      if (found.created) result_.lines.push_back("made the calendar " + Str(found.url.toString()));
    }
  }
  std::map<std::string, std::string> changed;
  std::set<std::string> deleted;
  Fetched got;
  bool ok = result_.error.empty() && Hold();
  if (ok) {
    ok = LoadLocal();
    Release();
  }
  ok = ok && ListChanges(&changed, &deleted, &got);
  if (ok) {
    std::vector<std::string> paths;
    for (const auto& [path, etag] : changed) {
      if (got.count(path) == 0) paths.push_back(path);
    }
    ok = Fetch(paths, &got);
  }
  if (ok && (!got.empty() || !deleted.empty())) {
    ok = Hold();
    for (auto it = got.begin(); ok && it != got.end(); ++it) {
      ok = TakeServerItem(it->first, it->second.first, it->second.second);
    }
    for (auto it = deleted.begin(); ok && it != deleted.end(); ++it) ok = TakeServerDeletion(*it);
    ok = ok && Flush();
    Release();
  }
  ok = ok && SendLocal();
  if (ok) {
    state_.token = new_token_;
    if (!SaveSyncState(state_path_, state_, &error, fs_)) {
      ok = Fail("the sync state " + state_path_ + " " + error);
    }
  }
  result_.requests = client_.RequestCount();
  result_.status = !ok                     ? SyncStatus::kFailed
                   : result_.conflicts > 0 ? SyncStatus::kConflicts
                                           : SyncStatus::kSynced;
  return result_;
}

}  // namespace

SyncResult SyncTable(SyncTableAccess* access, const std::string& state_path,
                     const SyncOptions& options, Clock* clock, FileSystem* fs) {
  Sync sync(access, state_path, options, clock, fs);
  return sync.Run();
}

SyncResult SyncTable(TableFile* table, const std::string& state_path, const SyncOptions& options,
                     Clock* clock, FileSystem* fs) {
  class Held : public SyncTableAccess {
   public:
    explicit Held(TableFile* table) : table_(table) {}
    TableFile* Take(std::string*) override { return table_; }
    void Release() override {}

   private:
    TableFile* table_;
  } held(table);
  return SyncTable(&held, state_path, options, clock, fs);
}

}  // namespace mindwick
