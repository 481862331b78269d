// The notification body: escaped for markup unless the server is known to
// show plain text.
#include "app/desktop_notifier.h"

#include <gtest/gtest.h>

namespace mindwick {
namespace {

TEST(NotificationBodyTest, EscapedUnlessTheServerIsKnownToShowPlainText) {
  const QString message = QStringLiteral("Tom & Jerry <b>at 5</b>");
  const QString escaped = QStringLiteral("Tom &amp; Jerry &lt;b&gt;at 5&lt;/b&gt;");
  struct Case {
    const char* name;
    bool caps_known;
    QStringList caps;
    QString want;
  };
  const Case cases[] = {
      {"capabilities not known yet (alarms at start)", false, {}, escaped},
      {"a server that reads markup", true, {"actions", "body", "body-markup"}, escaped},
      {"a server of plain text", true, {"actions", "body"}, message},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NotificationBody(message, c.caps_known, c.caps), c.want) << c.name;
  }
}

}  // namespace
}  // namespace mindwick
