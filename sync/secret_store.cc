#include <qt6keychain/keychain.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QEventLoop>
#include <QTimer>
#include <memory>

#include "sync/password_store.h"

// The secret store's side of the password store: the desktop's Secret
// Service through QtKeychain. Each call starts one job and waits for it in a
// local event loop, bounded by a timeout, so a store that never answers
// (a prompt nobody sees, a hung daemon) cannot hold the caller.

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

SecretResult Failure(QKeychain::Job* job) {
  SecretResult result;
  switch (job->error()) {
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

// Runs the job to its end or the timeout. The job is owned here: a job
// abandoned at the timeout is deleted with its pending call, whose late
// answer then finds no receiver.
SecretResult Run(std::unique_ptr<QKeychain::Job> job, QString* password) {
  if (!SecretServiceReachable()) return NoStore();
  job->setAutoDelete(false);
  job->setInsecureFallback(false);
  QEventLoop loop;
  QTimer timer;
  timer.setSingleShot(true);
  bool done = false;
  QObject::connect(job.get(), &QKeychain::Job::finished, &loop, [&] {
    done = true;
    loop.quit();
  });
  QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
  timer.start(kStoreTimeoutMs);
  job->start();
  if (!done) loop.exec();
  if (!done) {
    SecretResult result;
    result.error = QStringLiteral("the secret store did not answer within %1 seconds")
                       .arg(kStoreTimeoutMs / 1000);
    return result;
  }
  if (job->error() != QKeychain::NoError) return Failure(job.get());
  SecretResult result;
  result.ok = true;
  if (password != nullptr) {
    *password = static_cast<QKeychain::ReadPasswordJob*>(job.get())->textData();
  }
  return result;
}

}  // namespace

SecretResult ReadSecret(const QString& key) {
  auto job = std::make_unique<QKeychain::ReadPasswordJob>(kService);
  job->setKey(key);
  QString password;
  SecretResult result = Run(std::move(job), &password);
  result.password = password;
  return result;
}

SecretResult WriteSecret(const QString& key, const QString& password) {
  auto job = std::make_unique<QKeychain::WritePasswordJob>(kService);
  job->setKey(key);
  job->setTextData(password);
  return Run(std::move(job), nullptr);
}

SecretResult DeleteSecret(const QString& key) {
  auto job = std::make_unique<QKeychain::DeletePasswordJob>(kService);
  job->setKey(key);
  return Run(std::move(job), nullptr);
}

}  // namespace mindwick
