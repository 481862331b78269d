// CalendarLookup: the account dialog's questions to a calendar server (which
// calendars has the account's home? make one of this name) answered on a
// worker thread, so the dialog stays responsive while a server is slow or
// silent. The DavClient is made, used and destroyed on that worker thread;
// the answer comes back to the receiver's (UI) thread as a queued call. A
// lookup whose receiver is gone runs to its end (the client's timeout
// bounds it) and frees itself. Start it from the UI thread.
#ifndef MINDWICK_UI_CALENDAR_LOOKUP_H_
#define MINDWICK_UI_CALENDAR_LOOKUP_H_

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>
#include <string>

#include "sync/dav_client.h"
#include "sync/discovery.h"

namespace mindwick {

struct LookupAnswer {
  bool ok = false;
  QString error;  // why not, in words
  QUrl home;      // the home of the account's calendars; empty when the address is a calendar
  QList<ListedCalendar> calendars;  // List
  FoundCalendar made;               // Make
};

// The account as the dialog has it. With use_stored and an empty password,
// the password is the one already stored for the account: read from
// password_file when that is set, else from the secret store, on the worker
// thread.
struct LookupAccount {
  DavAccount dav;
  bool use_stored = false;
  std::string password_file;
};

using LookupDone = std::function<void(const LookupAnswer&)>;

// The home's calendars (ListCalendars).
void ListCalendarsLater(const LookupAccount& account, QObject* receiver, LookupDone done);
// Makes a calendar of this name in the home (MakeCalendar).
void MakeCalendarLater(const LookupAccount& account, const QUrl& home, const QString& name,
                       QObject* receiver, LookupDone done);

}  // namespace mindwick

#endif  // MINDWICK_UI_CALENDAR_LOOKUP_H_
