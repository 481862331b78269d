// The secret store against a real one: GNOME Keyring's Secret Service on a
// private session bus (tests/sync/secret_store.sh starts it and sets
// MINDWICK_SECRET_STORE=keyring), and a private bus where nothing serves
// secrets (MINDWICK_SECRET_STORE=none). Run alone, the cases skip.
#include <QCoreApplication>
#include <QThread>
#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "sync/password_store.h"

namespace mindwick {
namespace {

std::string Mode() {
  const char* mode = std::getenv("MINDWICK_SECRET_STORE");
  return mode == nullptr ? "" : mode;
}

class SecretStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (QCoreApplication::instance() == nullptr) {
      static int argc = 1;
      static char name[] = "secret_store_test";
      static char* argv[] = {name, nullptr};
      new QCoreApplication(argc, argv);
    }
  }
};

TEST_F(SecretStoreTest, KeepsReplacesAndForgetsAPassword) {
  if (Mode() != "keyring") GTEST_SKIP() << "needs tests/sync/secret_store.sh";
  const QString key = SecretKey(QStringLiteral("ann"), QStringLiteral("dav.example.org"));
  EXPECT_EQ(key, QStringLiteral("ann@dav.example.org"));
  const QString first = QStringLiteral("s3cr\u00e9t with spaces");

  SecretResult written = WriteSecret(key, first);
  ASSERT_TRUE(written.ok) << written.error.toStdString();
  SecretResult read = ReadSecret(key);
  ASSERT_TRUE(read.ok) << read.error.toStdString();
  EXPECT_EQ(read.password, first);

  ASSERT_TRUE(WriteSecret(key, QStringLiteral("second")).ok);
  EXPECT_EQ(ReadSecret(key).password, QStringLiteral("second"));
  // Another account on the same host is its own entry.
  const QString other = SecretKey(QStringLiteral("bob"), QStringLiteral("dav.example.org"));
  ASSERT_TRUE(WriteSecret(other, QStringLiteral("bobs")).ok);
  EXPECT_EQ(ReadSecret(key).password, QStringLiteral("second"));

  SecretResult deleted = DeleteSecret(key);
  EXPECT_TRUE(deleted.ok) << deleted.error.toStdString();
  SecretResult missing = ReadSecret(key);
  EXPECT_FALSE(missing.ok);
  EXPECT_FALSE(missing.no_store) << "a missing entry is not a missing store";
  EXPECT_TRUE(missing.password.isEmpty());
  EXPECT_FALSE(missing.error.isEmpty());
  EXPECT_EQ(ReadSecret(other).password, QStringLiteral("bobs"));
}

// The program's sync thread reads the password: a store's answer must
// reach a job waiting on a thread other than the main one.
TEST_F(SecretStoreTest, AWorkerThreadReadsWhatTheMainThreadWrote) {
  if (Mode() != "keyring") GTEST_SKIP() << "needs tests/sync/secret_store.sh";
  const QString key = SecretKey(QStringLiteral("cy"), QStringLiteral("[::1]"));
  ASSERT_TRUE(WriteSecret(key, QStringLiteral("from main")).ok);
  SecretResult read;
  std::unique_ptr<QThread> worker(QThread::create([&] { read = ReadSecret(key); }));
  worker->start();
  worker->wait();
  EXPECT_TRUE(read.ok) << read.error.toStdString();
  EXPECT_EQ(read.password, QStringLiteral("from main"));
  EXPECT_TRUE(DeleteSecret(key).ok);
}

TEST_F(SecretStoreTest, SaysSoWhenNoStoreAnswers) {
  if (Mode() != "none") GTEST_SKIP() << "needs tests/sync/secret_store.sh";
  const QString key = SecretKey(QStringLiteral("ann"), QStringLiteral("127.0.0.1"));
  for (const SecretResult& r :
       {WriteSecret(key, QStringLiteral("pw")), ReadSecret(key), DeleteSecret(key)}) {
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.no_store);
    EXPECT_TRUE(r.error.contains(QStringLiteral("no secret store"))) << r.error.toStdString();
  }
}

}  // namespace
}  // namespace mindwick
