#include "sync/password_store.h"

// The secret store's side of the password store. Until QtKeychain is wired
// in, no secret store is known, and the callers offer the password file.

namespace mindwick {
namespace {

SecretResult NoStore() {
  SecretResult result;
  result.no_store = true;
  result.error = QStringLiteral("no secret store is available");
  return result;
}

}  // namespace

SecretResult ReadSecret(const QString&) { return NoStore(); }
SecretResult WriteSecret(const QString&, const QString&) { return NoStore(); }
SecretResult DeleteSecret(const QString&) { return NoStore(); }

}  // namespace mindwick
