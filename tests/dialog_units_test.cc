/*
 * Checks the conversion of dialog units to pixels and the layout built on it. A font gives a base
 * width and height; a horizontal unit is a quarter of that width and a vertical unit an eighth of
 * that height. DialogLayout uses the base to place controls under numeric template ids, by which
 * FindControl later finds them.
 */
#include "ui/dialog_units.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace mindwick {
namespace {

class DialogUnitsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Qt allows one QApplication per process, so an existing one is reused. It keeps references to
    // argc and argv, which is why they are static; the object is left alive until the process
    // ends.
    if (QApplication::instance() == nullptr) {
      static int argc = 1;
      static char name[] = "dialog_units_test";
      static char* argv[] = {name, nullptr};
      new QApplication(argc, argv);
    }
  }
};

// With base 6 x 13, 183 units give 183 * 6 / 4 = 274.5, rounded to 275, and 183 * 13 / 8 =
// 297.375, rounded to 297. For -4 the height is -6.5, which goes to -7.
TEST_F(DialogUnitsTest, ConversionRoundsHalfAwayFromZero) {
  // A base of 6 x 13 (a common 8-point base) and 7 x 16.
  struct Case {
    int width, height, dlu, x, y;
  } cases[] = {
      {6, 13, 4, 6, 7}, {6, 13, 183, 275, 297}, {6, 13, 1, 2, 2}, {6, 13, 2, 3, 3},
      {7, 16, 4, 7, 8}, {7, 16, 147, 257, 294}, {7, 16, 0, 0, 0}, {6, 13, -4, -6, -7},
  };
  for (const Case& c : cases) {
    const DialogBaseUnits base{c.width, c.height};
    EXPECT_EQ(DluToPixelsX(c.dlu, base), c.x) << c.width << " " << c.dlu;
    EXPECT_EQ(DluToPixelsY(c.dlu, base), c.y) << c.height << " " << c.dlu;
  }
}

TEST_F(DialogUnitsTest, BaseWidthIsTheRoundedAverageOfTheAlphabet) {
  QFont font;
  font.setPixelSize(13);
  const QFontMetrics metrics(font);
  int advance = 0;
  for (char c = 'A'; c <= 'Z'; ++c) advance += metrics.horizontalAdvance(QChar(c));
  for (char c = 'a'; c <= 'z'; ++c) advance += metrics.horizontalAdvance(QChar(c));
  const DialogBaseUnits base = BaseUnitsOf(font);
  // Within one pixel of the exact rounded average (kerning aside).
  EXPECT_NEAR(base.width, (advance / 26 + 1) / 2, 1);
  EXPECT_GT(base.width, 0);
  EXPECT_EQ(base.height, metrics.height());
}

TEST_F(DialogUnitsTest, PlaceAndFindControlByTemplateId) {
  QWidget dialog;
  QFont font;
  font.setPixelSize(13);
  dialog.setFont(font);
  DialogLayout layout(&dialog);
  auto* frame = new QLabel;
  layout.Place(frame, 1015, 28, 5, 147, 22);
  // Declared after dialog so that it is destroyed first; a parent that went first would try to
  // delete this stack object.
  QWidget group(&dialog);
  auto* nested = new QPushButton(&group);
  SetTemplateId(nested, 1);

  EXPECT_EQ(frame->parentWidget(), &dialog);
  EXPECT_EQ(frame->objectName(), QStringLiteral("id1015"));
  EXPECT_EQ(frame->geometry(), layout.Rect(28, 5, 147, 22));
  const DialogBaseUnits& base = layout.Base();
  EXPECT_EQ(frame->x(), DluToPixelsX(28, base));
  // The far edge is converted as a whole, 28 + 147 = 175, and the width is what lies between the
  // edges. Controls that touch in the template therefore touch in pixels, whatever the rounding.
  EXPECT_EQ(frame->x() + frame->width(), DluToPixelsX(175, base));
  EXPECT_EQ(frame->y() + frame->height(), DluToPixelsY(27, base));

  EXPECT_EQ(FindControl(&dialog, 1015), frame);
  // The button sits inside group, so the search must reach below the dialog's direct children.
  EXPECT_EQ(FindControlAs<QPushButton>(&dialog, 1), nested);
  EXPECT_EQ(FindControlAs<QPushButton>(&dialog, 1015), nullptr);  // wrong type
  EXPECT_EQ(FindControl(&dialog, 1020), nullptr);
  EXPECT_EQ(FindControl(nullptr, 1), nullptr);

  layout.SetClientSize(183, 32);
  EXPECT_EQ(dialog.size(), layout.Size(183, 32));
}

}  // namespace
}  // namespace mindwick
