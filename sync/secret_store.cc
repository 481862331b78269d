#include <qt6keychain/keychain.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QDeadlineTimer>
#include <QMetaObject>
#include <QThread>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

#include "sync/password_store.h"

// The secret store's side of the password store: the desktop's Secret
// Service through QtKeychain. QtKeychain queues every job of the process in
// one executor that lives on the thread of the first job and hands each job
// back there, so jobs on two threads at once break it (a finished job from
// one thread is touched by the other after it is gone). Every job therefore
// runs on one thread of the store's own, with its own event loop, started
// at the first call and running till the process ends; a caller on any
// thread posts its call there and waits for the answer, at most the
// timeout, so a store that never answers (a prompt nobody sees, a hung
// daemon) cannot hold it. A caller whose thread is asked to stop
// (QThread::requestInterruption) stops waiting at once.

namespace mindwick {
namespace {

const QString kService = QStringLiteral("Mindwick");
const QString kSecretService = QStringLiteral("org.freedesktop.secrets");
constexpr int kStoreTimeoutMs = 10000;

SecretResult NoStore() {
  SecretResult result;
  result.no_store = true;
  result.error = QStringLiteral(
      "no secret store answers on the session bus (such as GNOME Keyring or KeePassXC)");
  return result;
}

// Whether a Secret Service owns its name on the session bus or can be
// started there. Asked first, because QtKeychain would otherwise fall back
// to KWallet's names and answer with an error that reads like any other.
bool SecretServiceReachable() {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return false;
  QDBusConnectionInterface* names = bus.interface();
  if (names == nullptr) return false;
  const QDBusReply<bool> owned = names->isServiceRegistered(kSecretService);
  if (owned.isValid() && owned.value()) return true;
  const QDBusReply<QStringList> startable = names->activatableServiceNames();
  return startable.isValid() && startable.value().contains(kSecretService);
}

SecretResult Outcome(QKeychain::Job* job) {
  SecretResult result;
  switch (job->error()) {
    case QKeychain::NoError:
      result.ok = true;
      if (auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(job)) {
        result.password = read->textData();
      }
      break;
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
      return NoStore();
    case QKeychain::EntryNotFound:
      result.error = QStringLiteral("the secret store holds no password for this account");
      break;
    case QKeychain::AccessDeniedByUser:
    case QKeychain::AccessDenied:
      result.error = QStringLiteral("the secret store is locked or refused access: %1")
                         .arg(job->errorString());
      break;
    default:
      result.error = QStringLiteral("the secret store failed: %1").arg(job->errorString());
      break;
  }
  return result;
}

// An object on the store's thread, to post calls to. Made once and never
// destroyed: the thread ends with the process.
QObject* StoreThreadAnchor() {
  static QObject* anchor = [] {
    auto* thread = new QThread;
    thread->setObjectName(QStringLiteral("mindwick-secrets"));
    auto* object = new QObject;
    object->moveToThread(thread);
    thread->start();
    return object;
  }();
  return anchor;
}

// One call's answer, shared by the caller and the store's thread, which may
// answer after the caller gave up.
struct Pending {
  std::mutex mutex;
  std::condition_variable answered;
  bool done = false;
  SecretResult result;

  void Answer(SecretResult r) {
    std::lock_guard<std::mutex> lock(mutex);
    result = std::move(r);
    done = true;
    answered.notify_all();
  }
};

SecretResult Run(std::function<QKeychain::Job*()> make_job) {
  auto pending = std::make_shared<Pending>();
  QMetaObject::invokeMethod(
      StoreThreadAnchor(),
      [pending, make_job = std::move(make_job)] {
        if (!SecretServiceReachable()) {
          pending->Answer(NoStore());
          return;
        }
        QKeychain::Job* job = make_job();  // deletes itself after finished
        job->setInsecureFallback(false);
        QObject::connect(job, &QKeychain::Job::finished, job,
                         [pending](QKeychain::Job* done) { pending->Answer(Outcome(done)); });
        job->start();
      },
      Qt::QueuedConnection);
  QDeadlineTimer deadline(kStoreTimeoutMs);
  QThread* caller = QThread::currentThread();
  std::unique_lock<std::mutex> lock(pending->mutex);
  while (!pending->done && !deadline.hasExpired() && !caller->isInterruptionRequested()) {
    pending->answered.wait_for(lock, std::chrono::milliseconds(50));
  }
  if (pending->done) return pending->result;
  SecretResult result;
  result.error = caller->isInterruptionRequested()
                     ? QStringLiteral("the question to the secret store was given up")
                     : QStringLiteral("the secret store did not answer within %1 seconds")
                           .arg(kStoreTimeoutMs / 1000);
  return result;
}

}  // namespace

SecretResult ReadSecret(const QString& key) {
  return Run([key] {
    auto* job = new QKeychain::ReadPasswordJob(kService);
    job->setKey(key);
    return job;
  });
}

SecretResult WriteSecret(const QString& key, const QString& password) {
  return Run([key, password] {
    auto* job = new QKeychain::WritePasswordJob(kService);
    job->setKey(key);
    job->setTextData(password);
    return job;
  });
}

SecretResult DeleteSecret(const QString& key) {
  return Run([key] {
    auto* job = new QKeychain::DeletePasswordJob(kService);
    job->setKey(key);
    return job;
  });
}

}  // namespace mindwick
