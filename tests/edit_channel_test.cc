#include "app/edit_channel.h"

#include <QLocalSocket>
#include <QTemporaryDir>
#include <QTest>
#include <future>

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
  bool Request() {
    auto answer = std::async(std::launch::async, [this] { return SendEditRequest(path_, 3000); });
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
