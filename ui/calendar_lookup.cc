#include "ui/calendar_lookup.h"

#include <QThread>
#include <memory>

#include "sync/password_store.h"

namespace mindwick {
namespace {

// The stored password of the account, when the dialog's field is empty.
bool FillPassword(LookupAccount* account, QString* error) {
  if (!account->use_stored || !account->dav.password.isEmpty()) return true;
  if (!account->password_file.empty()) {
    std::string password, why;
    if (!ReadPasswordFile(account->password_file, &password, &why)) {
      *error =
          QStringLiteral("the password file %1 %2")
              .arg(QString::fromStdString(account->password_file), QString::fromStdString(why));
      return false;
    }
    account->dav.password = QString::fromStdString(password);
    return true;
  }
  const SecretResult secret = ReadSecret(SecretKey(account->dav.user, account->dav.url.host()));
  if (!secret.ok) {
    *error = secret.error;
    return false;
  }
  account->dav.password = secret.password;
  return true;
}

QThread* Start(LookupAccount account, std::function<void(DavClient*, LookupAnswer*)> work,
               QObject* receiver, LookupDone done) {
  auto answer = std::make_shared<LookupAnswer>();
  QThread* thread = QThread::create([account, work, answer]() mutable {
    if (!FillPassword(&account, &answer->error)) return;
    DavClient client(account.dav);
    work(&client, answer.get());
  });
  // finished is sent from the worker: the receiver's call is queued to its
  // thread, and dropped when the receiver is gone.
  QObject::connect(thread, &QThread::finished, receiver,
                   [answer, done = std::move(done)] { done(*answer); });
  QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
  thread->start();
  return thread;
}

}  // namespace

QThread* ListCalendarsLater(const LookupAccount& account, QObject* receiver, LookupDone done) {
  return Start(
      account,
      [](DavClient* client, LookupAnswer* answer) {
        answer->ok = ListCalendars(client, &answer->home, &answer->calendars, &answer->error);
      },
      receiver, std::move(done));
}

QThread* MakeCalendarLater(const LookupAccount& account, const QUrl& home, const QString& name,
                           QObject* receiver, LookupDone done) {
  return Start(
      account,
      [home, name](DavClient* client, LookupAnswer* answer) {
        answer->home = home;
        answer->ok = MakeCalendar(client, home, name, &answer->made, &answer->error);
      },
      receiver, std::move(done));
}

void EndLookup(QThread* lookup) {
  if (lookup == nullptr) return;
  // Quitting a thread quits every event loop on it (the client's) and makes
  // each later one return at once; the interruption ends a wait for the
  // secret store. The lookup ends within a moment with an answer nobody
  // reads.
  lookup->requestInterruption();
  lookup->quit();
  lookup->wait();
  delete lookup;
}

}  // namespace mindwick
