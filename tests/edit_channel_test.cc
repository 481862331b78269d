#include "app/edit_channel.h"

#include <QLocalSocket>
#include <QTemporaryDir>
#include <QTest>
#include <future>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "tests/qt_test_app.h"

namespace mindwick {
namespace {

class EditChannelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureTestApp();
    ASSERT_TRUE(dir_.isValid());
    path_ = EditSocketPath(dir_.filePath("mindwick.lock").toStdString());
  }
  // Runs the blocking client on its own thread while this thread serves.
  bool Request(int wait_for_listener_ms = 300, bool quit = false) {
    auto answer = std::async(std::launch::async, [this, wait_for_listener_ms, quit] {
      return quit ? SendQuitRequest(path_, 3000, wait_for_listener_ms)
                  : SendEditRequest(path_, 3000, wait_for_listener_ms);
    });
    EXPECT_TRUE(QTest::qWaitFor([&] {
      return answer.wait_for(std::chrono::milliseconds(0)) == std::future_status::ready;
    }));
    return answer.get();
  }
  QTemporaryDir dir_;
  std::string path_;
};

TEST_F(EditChannelTest, BesideTheLock) {
  EXPECT_EQ(EditSocketPath("/run/user/1000/mindwick.lock"), "/run/user/1000/mindwick.sock");
}

TEST_F(EditChannelTest, ARequestOpensTheListAndIsAnswered) {
  int edits = 0;
  EditServer server([&edits] { ++edits; });
  ASSERT_TRUE(server.Listen(path_));
  EXPECT_TRUE(Request());
  EXPECT_TRUE(QTest::qWaitFor([&] { return edits == 1; }));
  EXPECT_TRUE(Request());
  EXPECT_TRUE(QTest::qWaitFor([&] { return edits == 2; }));
}

// `mindwick --quit` ends the running instance through the same socket; an
// instance that takes no quit requests refuses one without opening its list.
TEST_F(EditChannelTest, AQuitRequestEndsTheInstanceAndOpensNothing) {
  int edits = 0;
  int quits = 0;
  {
    EditServer deaf([&edits] { ++edits; });
    ASSERT_TRUE(deaf.Listen(path_));
    EXPECT_FALSE(Request(300, /*quit=*/true));
  }
  EditServer server([&edits] { ++edits; });
  server.OnQuit([&quits] { ++quits; });
  ASSERT_TRUE(server.Listen(path_));
  EXPECT_TRUE(Request(300, /*quit=*/true));
  EXPECT_TRUE(QTest::qWaitFor([&] { return quits == 1; }));
  EXPECT_EQ(edits, 0);
}

// `mindwick --sync` asks the running instance for a sync; it says when it
// has no account, and an instance that takes no sync requests refuses one.
TEST_F(EditChannelTest, ASyncRequestSyncsOrSaysThereIsNoAccount) {
  const auto sync_request = [this] {
    auto answer =
        std::async(std::launch::async, [this] { return SendSyncRequest(path_, 3000, 300); });
    EXPECT_TRUE(QTest::qWaitFor([&] {
      return answer.wait_for(std::chrono::milliseconds(0)) == std::future_status::ready;
    }));
    return answer.get();
  };
  int edits = 0;
  {
    EditServer deaf([&edits] { ++edits; });
    ASSERT_TRUE(deaf.Listen(path_));
    EXPECT_EQ(sync_request(), SyncRequestAnswer::kNoAnswer);
  }
  EditServer server([&edits] { ++edits; });
  bool account = false;
  int syncs = 0;
  server.OnSync([&] {
    ++syncs;
    return account;
  });
  ASSERT_TRUE(server.Listen(path_));
  EXPECT_EQ(sync_request(), SyncRequestAnswer::kNoAccount);
  account = true;
  EXPECT_EQ(sync_request(), SyncRequestAnswer::kSyncing);
  EXPECT_EQ(syncs, 2);
  EXPECT_EQ(edits, 0);
}

TEST_F(EditChannelTest, NoServerOrAStaleSocketFileMeansNoAnswer) {
  EXPECT_FALSE(Request());
  {
    EditServer gone([] {});
    ASSERT_TRUE(gone.Listen(path_));
  }
  EXPECT_FALSE(Request());
  // A new instance replaces whatever socket file was left.
  int edits = 0;
  EditServer server([&edits] { ++edits; });
  ASSERT_TRUE(server.Listen(path_));
  EXPECT_TRUE(Request());
}

// A client that connects and sends nothing is dropped after the idle time,
// and no more than the bound of clients is kept at once, so idle clients
// cannot use up the program's descriptors; a real request still gets in.
TEST_F(EditChannelTest, IdleClientsAreDroppedAndTheirNumberIsBounded) {
  int edits = 0;
  EditServer server([&edits] { ++edits; }, nullptr, /*idle_ms=*/300, /*max_clients=*/2);
  ASSERT_TRUE(server.Listen(path_));
  std::vector<std::unique_ptr<QLocalSocket>> idle;
  for (int i = 0; i < 3; ++i) {
    idle.push_back(std::make_unique<QLocalSocket>());
    idle.back()->connectToServer(QString::fromStdString(path_));
    ASSERT_TRUE(idle.back()->waitForConnected(1000));
  }
  // The third is over the bound: dropped at once, the first two are kept.
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return idle[2]->state() == QLocalSocket::UnconnectedState; }, 250));
  EXPECT_EQ(idle[0]->state(), QLocalSocket::ConnectedState);
  // Then the idle time drops the others.
  EXPECT_TRUE(QTest::qWaitFor([&] {
    return idle[0]->state() == QLocalSocket::UnconnectedState &&
           idle[1]->state() == QLocalSocket::UnconnectedState;
  }));
  EXPECT_TRUE(Request());
  EXPECT_TRUE(QTest::qWaitFor([&] { return edits == 1; }));
}

// `mindwick --edit` while the running Mindwick starts: it holds the lock but
// listens only a moment later. The client tries again for a few seconds.
TEST_F(EditChannelTest, TheClientWaitsForAnInstanceThatIsAboutToListen) {
  int edits = 0;
  EditServer server([&edits] { ++edits; });
  auto answer = std::async(std::launch::async, [this] { return SendEditRequest(path_); });
  QTest::qWait(700);
  ASSERT_TRUE(server.Listen(path_));
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return answer.wait_for(std::chrono::milliseconds(0)) == std::future_status::ready; }));
  EXPECT_TRUE(answer.get());
  EXPECT_TRUE(QTest::qWaitFor([&] { return edits == 1; }));
}

TEST_F(EditChannelTest, AnythingButTheRequestIsDropped) {
  int edits = 0;
  EditServer server([&edits] { ++edits; });
  ASSERT_TRUE(server.Listen(path_));
  for (const char* junk : {"open\n", "edit now\n", "editedit\n"}) {
    QLocalSocket socket;
    socket.connectToServer(QString::fromStdString(path_));
    ASSERT_TRUE(socket.waitForConnected(1000));
    socket.write(junk);
    socket.flush();
    EXPECT_TRUE(QTest::qWaitFor([&] { return socket.state() == QLocalSocket::UnconnectedState; }))
        << junk;
  }
  EXPECT_EQ(edits, 0);
}

}  // namespace
}  // namespace mindwick
