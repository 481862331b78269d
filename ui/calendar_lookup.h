// CalendarLookup: the account dialog's questions to a calendar server (which
// calendars has the account's home? make one of this name) answered on a
// worker thread, so the dialog stays responsive while a server is slow or
// silent. The DavClient is made, used and destroyed on that worker thread;
// the answer comes back to the receiver's (UI) thread as a queued call, and
// the thread frees itself after it. The receiver that goes away first ends
// its lookup with EndLookup: the thread's event loops are quit, so the
// request in flight is dropped at once, and the thread is joined. Start and
// end lookups from the UI thread.
#ifndef MINDWICK_UI_CALENDAR_LOOKUP_H_
#define MINDWICK_UI_CALENDAR_LOOKUP_H_

#include <QList>
#include <QObject>
#include <QString>
#include <QThread>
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

// The home's calendars (ListCalendars). Returns the worker thread.
QThread* ListCalendarsLater(const LookupAccount& account, QObject* receiver, LookupDone done);
// Makes a calendar of this name in the home (MakeCalendar).
QThread* MakeCalendarLater(const LookupAccount& account, const QUrl& home, const QString& name,
                           QObject* receiver, LookupDone done);
// Ends a lookup still running (its answer is dropped) and frees its thread;
// null does nothing.
void EndLookup(QThread* lookup);

}  // namespace mindwick

#endif  // MINDWICK_UI_CALENDAR_LOOKUP_H_
