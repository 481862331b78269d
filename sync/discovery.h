// Discovery: from the address a user gives (a server's root, a principal or
// a calendar) to the calendar the reminders go to (RFC 6764 and RFC 4791:
// /.well-known/caldav, current-user-principal, calendar-home-set, the
// home's calendars). A calendar of the name asked for is made with
// MKCALENDAR when the home has none. Runs on the client's thread.
#ifndef MINDWICK_SYNC_DISCOVERY_H_
#define MINDWICK_SYNC_DISCOVERY_H_

#include <QString>
#include <QUrl>

#include "sync/dav_client.h"

namespace mindwick {

struct FoundCalendar {
  QUrl url;  // the calendar collection, its path ending in "/"
  bool created = false;
};

// False with the reason.
bool FindCalendar(DavClient* client, const QString& name, FoundCalendar* found, QString* error);

// The reason for an HTTP status that ends a step: "the server refused the
// user name or password (401)"...
QString StatusProblem(const char* step, int status);

}  // namespace mindwick

#endif  // MINDWICK_SYNC_DISCOVERY_H_
