/*
 * Finds the calendar to synchronise with, or makes it. FindCalendar asks ListCalendars for the
 * candidates, which walks from the account's address to the principal, from there to the calendar
 * home and then to its members, skipping the steps whose result an earlier answer already gave. An
 * empty home address after success means that the account's address is itself a calendar.
 * Otherwise the name is looked up in the list, and MakeCalendar adds a calendar below the home
 * when nothing matches.
 */
#include "sync/discovery.h"

#include "sync/multistatus.h"

namespace mindwick {
namespace {

// One body serves every step of the walk, since each answer may already hold what a later step
// would ask for.
const QByteArray kPropfindBody =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
    "<d:propfind xmlns:d=\"DAV:\" xmlns:c=\"urn:ietf:params:xml:ns:caldav\"><d:prop>"
    "<d:resourcetype/><d:displayname/><d:current-user-principal/><c:calendar-home-set/>"
    "<c:supported-calendar-component-set/></d:prop></d:propfind>";

// Succeeds only on a 207 whose body parses. status_out is filled before any check, so the caller
// can tell a missing answer (0) from an HTTP refusal.
bool Propfind(DavClient* client, const QUrl& url, const char* depth, Multistatus* out,
              QString* error, int* status_out = nullptr) {
  DavRequest request{"PROPFIND",
                     url,
                     kPropfindBody,
                     {{"Depth", depth}, {"Content-Type", "application/xml; charset=utf-8"}}};
  const DavReply reply = client->Send(request);
  if (status_out != nullptr) *status_out = reply.status;
  if (reply.status == 0) {
    *error = reply.error;
    return false;
  }
  if (reply.status != 207) {
    *error = StatusProblem("looking for the calendar", reply.status);
    return false;
  }
  return ParseMultistatus(reply.body, out, error);
}

// An href of /dav/u/ replaces the whole path of base, while u/ is appended to its last directory.
QUrl Resolve(const QUrl& base, const QString& href) { return base.resolved(QUrl(href)); }

QString WithSlash(QString path) {
  if (!path.endsWith(QLatin1Char('/'))) path += QLatin1Char('/');
  return path;
}

// Compares decoded paths only, so /cal%20a and "/cal a/" are the same.
bool SamePath(const QUrl& a, const QUrl& b) {
  return WithSlash(a.path(QUrl::FullyDecoded)) == WithSlash(b.path(QUrl::FullyDecoded));
}

// Gives "work" for /cal/work/ and an empty string for the root path.
QString LastSegment(const QUrl& url) {
  const QStringList parts =
      url.path(QUrl::FullyDecoded).split(QLatin1Char('/'), Qt::SkipEmptyParts);
  return parts.isEmpty() ? QString() : parts.last();
}

}  // namespace

QString StatusProblem(const char* step, int status) {
  QString what;
  if (status == 401) {
    what = QStringLiteral("the server refused the user name or password");
  } else if (status == 403) {
    what = QStringLiteral("the server forbids it");
  } else if (status == 404) {
    what = QStringLiteral("the server has nothing at that address");
  } else if (status >= 500) {
    what = QStringLiteral("the server failed");
  } else {
    what = QStringLiteral("the server answered unexpectedly");
  }
  // The two texts go in with one call, so a percent sign in either is not taken for a marker; the
  // status then fills %3. A 403 gives "the server forbids it while making the calendar (HTTP
  // 403)".
  return QStringLiteral("%1 while %2 (HTTP %3)").arg(what, QLatin1String(step)).arg(status);
}

bool ListCalendars(DavClient* client, QUrl* home_url, QList<ListedCalendar>* calendars,
                   QString* error) {
  calendars->clear();
  *home_url = QUrl();
  QUrl given = client->Account().url;
  if (given.path().isEmpty()) given.setPath(QStringLiteral("/"));
  Multistatus ms;
  QString principal, home;
  int status = 0;
  // Only no answer or a 401 ends the search here. After another failure, such as a 404 at this
  // path, the well-known address is still tried.
  if (Propfind(client, given, "0", &ms, error, &status)) {
    for (const DavResponse& r : ms.responses) {
      // Returns with home_url still empty and exactly one entry in the list; FindCalendar relies
      // on both.
      if (r.calendar) {
        QUrl url = given;
        url.setPath(WithSlash(given.path()));
        calendars->append({url, r.display_name.isEmpty() ? LastSegment(url) : r.display_name});
        return true;
      }
      if (!r.principal.isEmpty()) principal = r.principal;
      if (!r.home.isEmpty()) home = r.home;
    }
  } else if (status == 0 || status == 401) {
    return false;
  }
  QUrl base = given;
  if (principal.isEmpty() && home.isEmpty()) {
    // RFC 6764: the well-known address leads to the principal.
    QUrl known = given;
    known.setPath(QStringLiteral("/.well-known/caldav"));
    if (!Propfind(client, known, "0", &ms, error)) return false;
    base = known;
    for (const DavResponse& r : ms.responses) {
      if (!r.principal.isEmpty()) principal = r.principal;
      if (!r.home.isEmpty()) home = r.home;
    }
  }
  // A home named by an earlier answer makes the question to the principal unnecessary.
  if (home.isEmpty()) {
    if (principal.isEmpty()) {
      *error =
          QStringLiteral("the server names no calendar home at %1").arg(given.toDisplayString());
      return false;
    }
    const QUrl principal_url = Resolve(base, principal);
    if (!Propfind(client, principal_url, "0", &ms, error)) return false;
    for (const DavResponse& r : ms.responses) {
      if (!r.home.isEmpty()) home = r.home;
    }
    // The home came from the principal's answer, so a relative href has to be resolved against
    // that address.
    base = principal_url;
    if (home.isEmpty()) {
      *error = QStringLiteral("the server names no calendar home for the user");
      return false;
    }
  }
  *home_url = Resolve(base, home);
  // Depth 1 returns the home itself along with its direct members, hence the SamePath test below.
  if (!Propfind(client, *home_url, "1", &ms, error)) return false;
  for (const DavResponse& r : ms.responses) {
    if (!r.calendar) continue;
    // A calendar that states no components is kept; one that states only VTODO, for example, is
    // left out.
    if (!r.components.isEmpty() && !r.components.contains(QStringLiteral("VEVENT"))) continue;
    QUrl url = Resolve(*home_url, r.href);
    if (SamePath(url, *home_url)) continue;
    // The closing slash matters for relative names: resolved against /cal/work, a.ics would become
    // /cal/a.ics.
    url.setPath(WithSlash(url.path()));
    calendars->append({url, r.display_name.isEmpty() ? LastSegment(url) : r.display_name});
  }
  return true;
}

bool MakeCalendar(DavClient* client, const QUrl& home_url, const QString& name,
                  FoundCalendar* found, QString* error) {
  QString segment;
  // Only ASCII letters and digits go into the path: "My Tasks 2" becomes mytasks2, and a name
  // without any falls back to the fixed segment. The full name survives as the display name.
  for (const QChar c : name.toLower()) {
    if ((c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
        (c >= QLatin1Char('0') && c <= QLatin1Char('9'))) {
      segment += c;
    }
  }
  if (segment.isEmpty()) segment = QStringLiteral("mindwick");
  QUrl target = home_url;
  target.setPath(WithSlash(home_url.path()) + segment + QLatin1Char('/'));
  // The name goes into XML text, so "R&D" must be sent as "R&amp;D" to keep the body well formed.
  const QString display = name.toHtmlEscaped();
  const QByteArray body =
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
      "<c:mkcalendar xmlns:d=\"DAV:\" xmlns:c=\"urn:ietf:params:xml:ns:caldav\"><d:set><d:prop>"
      "<d:displayname>" +
      display.toUtf8() +
      "</d:displayname><c:supported-calendar-component-set><c:comp name=\"VEVENT\"/>"
      "</c:supported-calendar-component-set></d:prop></d:set></c:mkcalendar>";
  const DavReply reply = client->Send(
      {"MKCALENDAR", target, body, {{"Content-Type", "application/xml; charset=utf-8"}}});
  if (reply.status == 0) {
    *error = reply.error;
    return false;
  }
  // Only 201 counts as made; found stays untouched on any other status.
  if (reply.status != 201) {
    *error = StatusProblem("making the calendar", reply.status);
    return false;
  }
  found->url = target;
  found->created = true;
  return true;
}

bool FindCalendar(DavClient* client, const QString& name_given, FoundCalendar* found,
                  QString* error) {
  const QString name = name_given.isEmpty() ? QStringLiteral("Mindwick") : name_given;
  QUrl home_url;
  QList<ListedCalendar> calendars;
  if (!ListCalendars(client, &home_url, &calendars, error)) return false;
  if (home_url.isEmpty()) {
    // The address names a calendar itself: that one, whatever its name.
    found->url = calendars.front().url;
    return true;
  }
  // The match is exact, including case, and the first hit in the server's order wins, whether by
  // display name or by last path segment. found->created is not written here.
  for (const ListedCalendar& c : calendars) {
    if (c.display_name == name || LastSegment(c.url) == name) {
      found->url = c.url;
      return true;
    }
  }
  // None of that name: it is made.
  return MakeCalendar(client, home_url, name, found, error);
}

}  // namespace mindwick
