/*
 * Stores the state of the last synchronisation as one compact JSON object and reads it back.
 * SaveSyncState and LoadSyncState must agree on the key names, on kVersion and on which fields may
 * be left out. Saving goes through a working file that is renamed over the old one, so a reader
 * finds either the old state or the new one.
 */
#include "sync/sync_state.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <cerrno>
#include <cstring>

namespace mindwick {
namespace {

// Written into each file and demanded on loading: a file with another version, or with none (read
// as 0), counts as damaged.
constexpr int kVersion = 1;

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QJsonValue& v) { return v.toString().toStdString(); }

// Adds the system's reason only when errno is set, so a caller that clears errno first gets no
// stale one.
std::string Reason(const char* what) {
  return std::string(what) + (errno != 0 ? std::string(": ") + std::strerror(errno) : "");
}

}  // namespace

std::string SyncStatePath(const std::string& table_path) { return table_path + ".sync"; }

// The state is emptied first and filled as items are read, so after false it may hold part of the
// file and must not be used.
bool LoadSyncState(const std::string& path, SyncState* state, std::string* error, FileSystem* fs) {
  *state = SyncState{};
  if (!fs->Exists(path)) return true;
  std::unique_ptr<File> file = fs->OpenReadOnly(path);
  if (!file) file = fs->OpenExisting(path);
  int64_t size = 0;
  if (!file || !file->Size(&size)) {
    *error = Reason("cannot be read");
    return false;
  }
  // Checked before the buffer is allocated, so the file's size cannot ask for more memory than the
  // limit.
  if (size > kMaxSyncStateBytes) {
    *error = "is larger than 64 MiB";
    return false;
  }
  QByteArray data(static_cast<qsizetype>(size), '\0');
  size_t got = 0;
  if (!file->ReadAt(0, data.data(), static_cast<size_t>(size), &got) ||
      got != static_cast<size_t>(size)) {
    *error = Reason("cannot be read");
    return false;
  }
  QJsonParseError parse{};
  const QJsonDocument doc = QJsonDocument::fromJson(data, &parse);
  const QJsonObject root = doc.object();
  if (parse.error != QJsonParseError::NoError || !doc.isObject() ||
      root.value(QLatin1String("version")).toInt() != kVersion) {
    *error = "is damaged";
    return false;
  }
  state->source = S(root.value(QLatin1String("source")));
  state->calendar = S(root.value(QLatin1String("calendar")));
  state->token = S(root.value(QLatin1String("token")));
  for (const QJsonValue& v : root.value(QLatin1String("items")).toArray()) {
    const QJsonObject o = v.toObject();
    SyncItem item;
    item.path = S(o.value(QLatin1String("path")));
    item.etag = S(o.value(QLatin1String("etag")));
    item.uid = S(o.value(QLatin1String("uid")));
    item.text = S(o.value(QLatin1String("text")));
    // JSON numbers pass through a double here, which holds whole seconds exactly up to 2^53. A
    // missing key gives 0, meaning no answer.
    item.answered = static_cast<int64_t>(o.value(QLatin1String("answered")).toDouble());
    item.kept = o.value(QLatin1String("kept")).toBool();
    item.name = S(o.value(QLatin1String("name")));
    // One item without a path refuses the whole file rather than dropping that item silently.
    if (item.path.empty()) {
      *error = "is damaged";
      return false;
    }
    state->items.push_back(std::move(item));
  }
  return true;
}

bool SaveSyncState(const std::string& path_given, const SyncState& state, std::string* error,
                   FileSystem* fs) {
  QJsonArray items;
  for (const SyncItem& item : state.items) {
    QJsonObject o;
    o.insert(QLatin1String("path"), Q(item.path));
    o.insert(QLatin1String("etag"), Q(item.etag));
    o.insert(QLatin1String("uid"), Q(item.uid));
    o.insert(QLatin1String("text"), Q(item.text));
    // The defaults, 0 and false, are left out of the file; loading turns the missing keys back
    // into the same values.
    if (item.answered != 0) {
      o.insert(QLatin1String("answered"), static_cast<double>(item.answered));
    }
    if (item.kept) o.insert(QLatin1String("kept"), true);
    o.insert(QLatin1String("name"), Q(item.name));
    items.append(o);
  }
  QJsonObject root;
  root.insert(QLatin1String("version"), kVersion);
  root.insert(QLatin1String("source"), Q(state.source));
  root.insert(QLatin1String("calendar"), Q(state.calendar));
  root.insert(QLatin1String("token"), Q(state.token));
  root.insert(QLatin1String("items"), items);
  const QByteArray data = QJsonDocument(root).toJson(QJsonDocument::Compact);

  // A link under the name stays a link; the working file is made anew
  // beside the target (O_EXCL: nothing planted there is written through).
  const std::string path = fs->FinalPath(path_given);
  const std::string working = path + ".new";
  errno = 0;
  // A working file left by an interrupted save has to go first, since the exclusive create below
  // does not take over an existing file.
  if (fs->Remove(working) == RemoveResult::kFailed) {
    *error = Reason("cannot be written");
    return false;
  }
  bool existed = false;
  std::unique_ptr<File> file = fs->CreateExclusive(working, &existed);
  bool ok = file != nullptr &&
            file->WriteAt(0, data.constData(), static_cast<size_t>(data.size())) && file->Sync();
  // Closed before the rename, with its data already synced, so the name never points to content
  // that is still unwritten. The directory is synced last to make the rename itself durable.
  file.reset();
  ok = ok && fs->Rename(working, path) && fs->SyncDirOf(path);
  if (!ok) {
    *error = Reason("cannot be written");
    // Removed only after the reason is taken, because this call may change errno.
    fs->Remove(working);
    return false;
  }
  return true;
}

}  // namespace mindwick
