// PasswordStore: where a calendar account's password lives. Never in
// mindwick.ini: in the desktop's secret store (the Secret Service, through
// QtKeychain), or, where none runs and the user chose it, in a file that its
// owner alone may read. The secret store's calls run on a thread of the
// store's own and wait for its answer (at most a timeout, or until the
// caller's thread is asked to stop), so they may be called from any thread
// (the UI thread, the sync thread) and need a QCoreApplication; the file
// functions are plain calls and safe on any thread.
#ifndef MINDWICK_SYNC_PASSWORD_STORE_H_
#define MINDWICK_SYNC_PASSWORD_STORE_H_

#include <QString>
#include <string>

namespace mindwick {

// The first line of a file that its owner alone may read (no bits for group
// or others), at most 4 KiB; false with the reason.
bool ReadPasswordFile(const std::string& path, std::string* password, std::string* why);
// Writes the password as the file's one line, mode 0600, through a working
// file and a rename, so the file is whole or as it was; false with the reason.
bool WritePasswordFile(const std::string& path, const std::string& password, std::string* why);

struct SecretResult {
  bool ok = false;
  bool no_store = false;  // no secret store answers on the session bus
  QString password;       // ReadSecret
  QString error;          // why not, in words
};

// The account's key in the store: "user@host".
QString SecretKey(const QString& user, const QString& host);
SecretResult ReadSecret(const QString& key);
SecretResult WriteSecret(const QString& key, const QString& password);
SecretResult DeleteSecret(const QString& key);

}  // namespace mindwick

#endif  // MINDWICK_SYNC_PASSWORD_STORE_H_
