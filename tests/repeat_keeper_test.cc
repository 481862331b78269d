// Repeat until seen: repeats fall every N minutes after the alarm was
// shown, once each however late the tick, and end when the alarm is
// answered.
#include "app/repeat_keeper.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/reminder_table_fixture.h"

namespace mindwick {
namespace {

using Ids = std::vector<int>;

TEST(RepeatKeeper, RepeatsEveryNMinutesUntilAnswered) {
  RepeatKeeper keeper;
  EXPECT_EQ(keeper.Start(Wednesday(9, 0), 0), 0) << "no repeat asked";
  const int five = keeper.Start(Wednesday(9, 0), 5);
  const int ten = keeper.Start(Wednesday(9, 1), 10);
  ASSERT_NE(five, 0);
  ASSERT_NE(ten, five);
  EXPECT_EQ(keeper.TakeDue(Wednesday(9, 4)), Ids{});
  EXPECT_EQ(keeper.TakeDue(Wednesday(9, 5)), Ids{five});
  EXPECT_EQ(keeper.TakeDue(Wednesday(9, 5)), Ids{}) << "once per repeat";
  EXPECT_EQ(keeper.TakeDue(Wednesday(9, 11)), (Ids{five, ten}));
  // The machine slept half an hour: one repeat, then on the five-minute
  // grid again.
  EXPECT_EQ(keeper.TakeDue(Wednesday(9, 42)), (Ids{five, ten}));
  EXPECT_EQ(keeper.TakeDue(Wednesday(9, 44)), Ids{});
  EXPECT_EQ(keeper.TakeDue(Wednesday(9, 45)), Ids{five});
  // Answered (dismissed, snoozed, or its notification answered): it ends.
  keeper.Stop(five);
  keeper.Stop(12345);  // unknown: ignored
  EXPECT_EQ(keeper.TakeDue(Wednesday(9, 51)), Ids{ten});
  keeper.Stop(ten);
  EXPECT_TRUE(keeper.Empty());
  EXPECT_EQ(keeper.TakeDue(Wednesday(12, 0)), Ids{});
}

}  // namespace
}  // namespace mindwick
