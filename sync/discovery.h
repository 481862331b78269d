// Discovery: from the address a user gives (a server's root, a principal or
// a calendar) to the calendar the reminders go to (RFC 6764 and RFC 4791:
// /.well-known/caldav, current-user-principal, calendar-home-set, the
// home's calendars). A calendar of the name asked for is made with
// MKCALENDAR when the home has none. The steps are open on their own, so
// the account dialog can list the home's calendars and make one only when
// the user asks. Runs on the client's thread.
#ifndef MINDWICK_SYNC_DISCOVERY_H_
#define MINDWICK_SYNC_DISCOVERY_H_

#include <QList>
#include <QString>
#include <QUrl>

#include "sync/dav_client.h"

namespace mindwick {

struct FoundCalendar {
  QUrl url;  // the calendar collection, its path ending in "/"
  bool created = false;
};

// One calendar of the account's home that can hold events.
struct ListedCalendar {
  QUrl url;              // the collection, its path ending in "/"
  QString display_name;  // its display name, or the last segment of its path
};

// The home of the account's calendars and the calendars in it, made none;
// an address that is itself a calendar lists that one alone (its home then
// is empty). False with the reason.
bool ListCalendars(DavClient* client, QUrl* home_url, QList<ListedCalendar>* calendars,
                   QString* error);
// Makes a calendar of this name (its display name) in the home, under a
// path of the name's plain letters and digits. False with the reason.
bool MakeCalendar(DavClient* client, const QUrl& home_url, const QString& name,
                  FoundCalendar* found, QString* error);
// The calendar of this name ("Mindwick" when empty) by its display name or
// its path's last segment, made when the home has none. False with the reason.
bool FindCalendar(DavClient* client, const QString& name, FoundCalendar* found, QString* error);

// The reason for an HTTP status that ends a step: "the server refused the
// user name or password (401)"...
QString StatusProblem(const char* step, int status);

}  // namespace mindwick

#endif  // MINDWICK_SYNC_DISCOVERY_H_
