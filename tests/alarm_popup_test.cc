#include "app/alarm_popup.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include "reminders/snooze_store.h"
#include "tests/qt_test_app.h"
#include "ui/dialog_units.h"
#include "ui/painting.h"
#include "ui/popup_stacking.h"

namespace mindwick {
namespace {

class AlarmPopupTest : public ::testing::Test {
 protected:
  void SetUp() override { EnsureTestApp(); }

  // A popup that the test deletes itself (it is never shown by Open).
  std::unique_ptr<AlarmPopup> MakePopup(const std::string& line, const std::string& message) {
    auto popup = std::make_unique<AlarmPopup>(line, message, &settings_, &sound_);
    popup->setAttribute(Qt::WA_DeleteOnClose, false);
    return popup;
  }

  // Bounding box of the pixels in rect that differ clearly from colour.
  static QRect InkBox(const QImage& image, const QRect& rect, QColor colour) {
    QRect box;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
      for (int x = rect.left(); x <= rect.right(); ++x) {
        const QColor c = image.pixelColor(x, y);
        const int diff = std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                         std::abs(c.blue() - colour.blue());
        if (diff > 120) box |= QRect(x, y, 1, 1);
      }
    }
    return box;
  }

  Settings settings_;
  FakeSoundPlayer sound_;
};

TEST_F(AlarmPopupTest, TemplateGeometryAndControls) {
  auto popup = MakePopup("Mon  Jul 3, 2000 9:00 AM", "Standup");
  EXPECT_EQ(popup->windowTitle(), QStringLiteral("Mindwick!"));
  EXPECT_FALSE(popup->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_FALSE(popup->isModal());
  const DialogLayout layout(popup.get());
  EXPECT_EQ(popup->size(), layout.Size(183, 32));
  QWidget* frame = FindControl(popup.get(), AlarmPopup::kTextFrameId);
  ASSERT_NE(frame, nullptr);
  EXPECT_FALSE(frame->isVisibleTo(popup.get()));
  EXPECT_EQ(popup->TextFrameRect(), layout.Rect(28, 5, 147, 22));
  auto* clock = FindControlAs<QLabel>(popup.get(), AlarmPopup::kClockId);
  ASSERT_NE(clock, nullptr);
  EXPECT_EQ(clock->geometry(), layout.Rect(4, 7, 18, 20));
}

TEST_F(AlarmPopupTest, PaintsFrameFillAndTextsWhereTheyBelong) {
  settings_.BGColor = 0x0000ffff;  // yellow: red in the low byte
  auto line_only = MakePopup("Mon  Jul 3, 2000 9:00 AM", "");
  const QImage image = line_only->grab().toImage();
  const QRect f = line_only->TextFrameRect();
  const int x = f.x(), y = f.y(), r = f.right(), b = f.bottom();

  const QColor dark(50, 50, 50), light(255, 255, 255), yellow(255, 255, 0);
  // Top and left edges dark, bottom and right edges white (which own the
  // top-right and bottom-left corners), as a 3D frame draws them.
  EXPECT_EQ(image.pixelColor(x, y), dark);
  EXPECT_EQ(image.pixelColor(r - 1, y), dark);
  EXPECT_EQ(image.pixelColor(x, b - 1), dark);
  EXPECT_EQ(image.pixelColor(r, y), light);
  EXPECT_EQ(image.pixelColor(r, b), light);
  EXPECT_EQ(image.pixelColor(x, b), light);
  EXPECT_EQ(image.pixelColor((x + r) / 2, b), light);
  EXPECT_EQ(image.pixelColor(r, (y + b) / 2), light);
  // One pixel in: the black outline of the filled rectangle.
  EXPECT_EQ(image.pixelColor(r - 1, y + 1), QColor(Qt::black));
  EXPECT_EQ(image.pixelColor(r - 1, b - 1), QColor(Qt::black));
  EXPECT_EQ(image.pixelColor(x + 1, b - 1), QColor(Qt::black));
  // The fill, away from the texts.
  EXPECT_EQ(image.pixelColor(r - 3, y + 3), yellow);
  EXPECT_EQ(image.pixelColor(r - 3, b - 3), yellow);

  // The alarm line: navy ink at the top left of the panel.
  const QRect inner = f.adjusted(2, 2, -2, -2);
  const QRect line_box = InkBox(image, inner, yellow);
  ASSERT_TRUE(line_box.isValid());
  EXPECT_GE(line_box.left() - inner.left(), 2);  // not against the outline
  EXPECT_LE(line_box.left() - inner.left(), 5);
  EXPECT_LE(line_box.top() - inner.top(), 6);
  EXPECT_LT(line_box.bottom(), inner.center().y() + 2);
  bool navy = false;
  for (int px = line_box.left(); px <= line_box.right() && !navy; ++px) {
    for (int py = line_box.top(); py <= line_box.bottom() && !navy; ++py) {
      const QColor c = image.pixelColor(px, py);
      navy = c.red() < 40 && c.green() < 40 && c.blue() > 90 && c.blue() < 170;
    }
  }
  EXPECT_TRUE(navy) << "no pixel of the line is navy";

  // The message alone: one line at the bottom, centred.
  auto message_only = MakePopup("", "Call home");
  const QImage image2 = message_only->grab().toImage();
  const QRect message_box = InkBox(image2, inner, yellow);
  ASSERT_TRUE(message_box.isValid());
  EXPECT_LE(std::abs(message_box.center().x() - inner.center().x()), 3);
  EXPECT_LE(inner.bottom() - message_box.bottom(), 6);
  EXPECT_GT(message_box.top(), inner.center().y() - 2);
}

TEST_F(AlarmPopupTest, ReadsTheColourAtEveryPaintAndKeepsLongTextsInsideThePanel) {
  settings_.BGColor = 0x00e08020;  // RGB(0x20, 0x80, 0xe0)
  auto short_texts = MakePopup("Mon", "Tea");
  const QRect s = short_texts->TextFrameRect();
  const QPoint inside(s.right() - 3, s.center().y());
  EXPECT_EQ(short_texts->grab().toImage().pixelColor(inside), QColor(0x20, 0x80, 0xe0));
  settings_.BGColor = 0x0000ff00;  // green
  EXPECT_EQ(short_texts->grab().toImage().pixelColor(inside), QColor(0, 255, 0));

  // The texts stay inside the panel: the frame and the dialog around it
  // keep their colours on the rows the texts use.
  auto popup = MakePopup(std::string(31, 'W'), std::string(126, 'W'));
  const QRect f = popup->TextFrameRect();
  const QImage image = popup->grab().toImage();
  const QColor background = image.pixelColor(f.x() - 2, f.center().y());
  for (int py = f.top(); py <= f.bottom(); ++py) {
    EXPECT_EQ(image.pixelColor(f.x() - 1, py), background) << py;
    EXPECT_EQ(image.pixelColor(f.right() + 1, py), background) << py;
    EXPECT_EQ(image.pixelColor(f.right(), py), QColor(255, 255, 255)) << py;
  }
}

// A message of the full 126 characters is wrapped, whole, onto as many lines
// as it needs; the panel and the popup grow by the extra lines, and a
// message that fits keeps the template's size.
TEST_F(AlarmPopupTest, ALongMessageIsWrappedWholeAndThePopupGrows) {
  settings_.BGColor = 0x0000ffff;  // yellow
  const std::string message =
      "Ring the dentist about moving Thursday's appointment, then collect the parcel from the "
      "post office before it closes at six pm.";
  ASSERT_EQ(message.size(), 126u);
  const DialogLayout layout(MakePopup("", "x").get());
  const QRect template_frame = layout.Rect(28, 5, 147, 22);
  struct Case {
    std::string message;
    int min_lines;
  } cases[] = {{message, 3}, {std::string(126, 'W'), 3}, {"Call home", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    auto popup = MakePopup("Thu  Dec 17, 2026 9:00 AM", c.message);
    const QStringList lines = popup->MessageLines();
    EXPECT_GE(lines.size(), c.min_lines);
    EXPECT_EQ(lines.join(QString()).toStdString(), c.message) << "nothing is lost";
    const QRect f = popup->TextFrameRect();
    const int line_height = QFontMetrics(popup->font()).height();
    EXPECT_EQ(f.topLeft(), template_frame.topLeft());
    EXPECT_EQ(f.width(), template_frame.width());
    EXPECT_GE(f.height(), template_frame.height() + (lines.size() - 1) * line_height - 1);
    EXPECT_EQ(popup->height() - f.height(),
              layout.Size(183, 32).height() - template_frame.height());
    if (lines.size() == 1) {
      EXPECT_EQ(popup->size(), layout.Size(183, 32));
    }

    // Every line's ink lies inside the panel, clear of its outline, and
    // the message's ink is as tall as its lines.
    const QImage image = popup->grab().toImage();
    const QRect inner = f.adjusted(2, 2, -2, -2);
    const int first_message_row = inner.top() + line_height + 1;  // below the alarm line
    const QRect ink = InkBox(image,
                             QRect(inner.left(), first_message_row, inner.width(),
                                   inner.bottom() - first_message_row + 1),
                             QColor(255, 255, 0));
    ASSERT_TRUE(ink.isValid());
    EXPECT_GT(ink.left(), inner.left() - 1);
    EXPECT_LT(ink.right(), inner.right() + 1);
    EXPECT_GE(ink.height(), (lines.size() - 1) * line_height + line_height / 2);
  }
}

TEST_F(AlarmPopupTest, ClockIsBlankThenTurnsThroughTwelveThreeSixNine) {
  auto popup = MakePopup("line", "message");
  auto* clock = FindControlAs<QLabel>(popup.get(), AlarmPopup::kClockId);
  ASSERT_NE(clock, nullptr);
  EXPECT_TRUE(clock->pixmap().isNull());
  const int order[] = {kIconHand12, kIconHand3, kIconHand6, kIconHand9, kIconHand12};
  for (int i = 0; i < 5; ++i) {
    popup->AdvanceClock();
    EXPECT_EQ(popup->FrameCounter(), i + 1);
    const QImage shown = clock->pixmap().toImage();
    const QImage expected =
        LoadAppIcon(order[i])
            .pixmap(shown.size() / shown.devicePixelRatio(), shown.devicePixelRatio())
            .toImage();
    EXPECT_EQ(shown.convertToFormat(QImage::Format_ARGB32),
              expected.convertToFormat(QImage::Format_ARGB32))
        << "tick " << i + 1;
  }
  // The four frames differ from one another.
  EXPECT_NE(LoadAppIcon(kIconHand12).pixmap(32).toImage(),
            LoadAppIcon(kIconHand3).pixmap(32).toImage());
}

TEST_F(AlarmPopupTest, SoundChoice) {
  struct Case {
    bool play_file;
    std::string file;
    bool file_ok, event_ok;
    AlarmSound expected;
    std::vector<std::string> calls;
  } cases[] = {
      {false, "", true, true, AlarmSound::kBell, {"event:bell"}},
      {false, "/s/a.wav", true, true, AlarmSound::kBell, {"event:bell"}},
      {true, "", true, true, AlarmSound::kBell, {"event:bell"}},
      {true, "/s/a.wav", true, true, AlarmSound::kFile, {"file:/s/a.wav"}},
      {true,
       "/s/a.wav",
       false,
       true,
       AlarmSound::kThemeAlarm,
       {"file:/s/a.wav", "event:alarm-clock-elapsed"}},
      {true,
       "/s/a.wav",
       false,
       false,
       AlarmSound::kNothing,
       {"file:/s/a.wav", "event:alarm-clock-elapsed"}},
      {false, "", true, false, AlarmSound::kNothing, {"event:bell"}},
  };
  for (const Case& c : cases) {
    FakeSoundPlayer player;
    player.file_ok = c.file_ok;
    player.event_ok = c.event_ok;
    EXPECT_EQ(PlayAlarmSound(&player, c.play_file, c.file), c.expected) << c.file;
    EXPECT_EQ(player.calls, c.calls) << c.play_file << " " << c.file;
  }
}

TEST_F(AlarmPopupTest, OpenPlaysOnceCentresAndAnyCloseFreesIt) {
  settings_.PlaySoundFile = 1;
  settings_.SoundFile = "/sounds/gong.wav";
  const int keys[] = {Qt::Key_Escape, Qt::Key_Return, 0};
  for (int key : keys) {
    sound_.calls.clear();
    QPointer<AlarmPopup> popup = new AlarmPopup("line", "message", &settings_, &sound_);
    popup->SetKeyDelay(0);
    EXPECT_EQ(popup->Open(), AlarmSound::kFile);
    EXPECT_EQ(sound_.calls, std::vector<std::string>{"file:/sounds/gong.wav"});
    EXPECT_TRUE(popup->isVisible());
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE((popup->frameGeometry().center() - area.center()).manhattanLength(), 4);
    if (key != 0) {
      QTest::keyClick(popup.data(), static_cast<Qt::Key>(key));
    } else {
      popup->close();  // the close box and Alt+F4
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(popup.isNull()) << "key " << key;
  }
}

TEST_F(AlarmPopupTest, SnoozeMenuAndKeysSnoozeOnceAndClose) {
  QPointer<AlarmPopup> shown = new AlarmPopup("line", "message", &settings_, &sound_);
  QMenu* menu = shown->SnoozeMenu();
  ASSERT_NE(menu, nullptr);
  const QList<QAction*> actions = menu->actions();
  ASSERT_EQ(actions.size(), 4);
  const struct {
    const char* text;
    const char* key;
    int seconds;
  } expected[] = {{"Snooze &5 minutes", "5", 300},
                  {"&Snooze 15 minutes", "S", 900},
                  {"Snooze 1 &hour", "H", 3600},
                  {"Until &tomorrow", "T", kSnoozeTomorrow}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(actions[i]->text(), expected[i].text);
    EXPECT_EQ(actions[i]->shortcut().toString(), expected[i].key);  // shown in the menu
    EXPECT_EQ(actions[i]->data().toInt(), expected[i].seconds);
  }
  delete shown;

  for (const auto& e : expected) {
    QPointer<AlarmPopup> popup = new AlarmPopup("line", "message", &settings_, &sound_);
    std::vector<int> snoozed;
    QObject::connect(popup, &AlarmPopup::Snoozed, [&snoozed](int s) { snoozed.push_back(s); });
    popup->SetKeyDelay(0);
    popup->Open();
    QApplication::setActiveWindow(popup);
    QTest::keyClick(popup.data(), QKeySequence(QString::fromLatin1(e.key))[0].key());
    popup->SnoozeFor(60);  // a late second answer is ignored
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(snoozed, std::vector<int>{e.seconds}) << e.key;
    EXPECT_TRUE(popup.isNull()) << e.key;
  }

  // The notification's Snooze takes the last choice.
  settings_.SnoozeSeconds = 3600;
  QPointer<AlarmPopup> popup = new AlarmPopup("line", "message", &settings_, &sound_);
  int seconds = 0;
  QObject::connect(popup, &AlarmPopup::Snoozed, [&seconds](int s) { seconds = s; });
  popup->SnoozeAsLastChosen();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(seconds, 3600);
  EXPECT_TRUE(popup.isNull());
}

// Navy stays on light colours; a dark colour gets white text, a middle one
// whichever of black and white stands out more.
TEST(ReadableTextColorTest, ContrastOnLightAndDarkColours) {
  const QColor navy(kPopupTextColor);
  struct Case {
    QColor background;
    QColor text;
  } cases[] = {
      {QColor(255, 255, 0), navy},       // the default yellow
      {QColor(255, 255, 255), navy},     // white
      {QColor(0, 0, 128), Qt::white},    // navy itself
      {QColor(0, 0, 0), Qt::white},      // black
      {QColor(128, 0, 0), Qt::white},    // maroon
      {QColor(0, 128, 128), Qt::white},  // teal: white has 4.8:1, black 4.4:1
      {QColor(255, 0, 0), Qt::black},    // red: black 5.3:1, white 4.0:1
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadableTextColor(c.background, navy), c.text) << c.background.name().toStdString();
    EXPECT_GE(ContrastRatio(c.background, ReadableTextColor(c.background, navy)), 4.5)
        << c.background.name().toStdString();
  }
  EXPECT_NEAR(ContrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
  EXPECT_NEAR(RelativeLuminance(QColor(128, 128, 128)), 0.2159, 1e-3);
}

TEST_F(AlarmPopupTest, TextOnADarkColourIsLight) {
  settings_.BGColor = 0x00800000;  // navy
  auto popup = MakePopup("Mon  Jul 3, 2000 9:00 AM", "Take the pills");
  const QImage image = popup->grab().toImage();
  const QRect inner = popup->TextFrameRect().adjusted(2, 2, -2, -2);
  int light = 0;
  for (int y = inner.top(); y <= inner.bottom(); ++y) {
    for (int x = inner.left(); x <= inner.right(); ++x) {
      if (qGray(image.pixel(x, y)) > 200) ++light;
    }
  }
  EXPECT_GT(light, 20) << "no light ink on navy";
}

// Keys that come in the popup's first moment were meant for another window:
// neither a snooze key nor Escape or Return answers it then. It opens
// without asking for the keyboard focus.
TEST_F(AlarmPopupTest, KeysInTheFirstMomentAreIgnored) {
  QPointer<AlarmPopup> popup = new AlarmPopup("line", "message", &settings_, &sound_);
  EXPECT_TRUE(popup->testAttribute(Qt::WA_ShowWithoutActivating));
  std::vector<int> snoozed;
  QObject::connect(popup, &AlarmPopup::Snoozed, [&snoozed](int s) { snoozed.push_back(s); });
  popup->SetKeyDelay(300);
  popup->Open();
  QApplication::setActiveWindow(popup);  // as if the window manager gave it the focus
  EXPECT_FALSE(popup->KeysAwake());
  for (Qt::Key key : {Qt::Key_S, Qt::Key_5, Qt::Key_T, Qt::Key_Return, Qt::Key_Escape}) {
    QTest::keyClick(popup.data(), key);
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_FALSE(popup.isNull());
  EXPECT_TRUE(popup->isVisible());
  EXPECT_TRUE(snoozed.empty());
  QTest::qWait(350);
  EXPECT_TRUE(popup->KeysAwake());
  QTest::keyClick(popup.data(), Qt::Key_H);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(snoozed, std::vector<int>{3600});
  EXPECT_TRUE(popup.isNull());
}

// Each new popup stands where no other popup does; none covers another.
TEST_F(AlarmPopupTest, PopupsOpenWhereNoOtherStands) {
  std::vector<QPointer<AlarmPopup>> popups;
  for (int i = 0; i < 4; ++i) {
    popups.emplace_back(
        new AlarmPopup("line", "message " + std::to_string(i), &settings_, &sound_));
    popups.back()->Open();
  }
  for (size_t i = 0; i < popups.size(); ++i) {
    for (size_t k = i + 1; k < popups.size(); ++k) {
      EXPECT_FALSE(popups[i]->frameGeometry().intersects(popups[k]->frameGeometry()))
          << i << " and " << k;
    }
  }
  for (auto& popup : popups) delete popup.data();
}

TEST(FreePopupSpotTest, ColumnThenCascade) {
  const QRect area(0, 0, 1000, 700);
  const QSize size(300, 100);
  // Empty screen: the centre.
  EXPECT_EQ(FreePopupSpot(area, size, {}), QPoint(350, 300));
  // The centre taken: below it, then above, then two below.
  std::vector<QRect> taken{QRect(QPoint(350, 300), size)};
  EXPECT_EQ(FreePopupSpot(area, size, taken), QPoint(350, 404));
  taken.emplace_back(QPoint(350, 404), size);
  EXPECT_EQ(FreePopupSpot(area, size, taken), QPoint(350, 196));
  // A window elsewhere that overlaps the centre also counts.
  EXPECT_EQ(FreePopupSpot(area, size, {QRect(500, 350, 50, 50)}), QPoint(350, 404));
  // Every slot of the column taken: a cascade, never on a taken corner.
  std::vector<QRect> full;
  for (int y = 300 - 6 * 104; y <= 300 + 6 * 104; y += 104) full.emplace_back(QPoint(350, y), size);
  const QPoint spot = FreePopupSpot(area, size, full);
  for (const QRect& r : full) EXPECT_NE(r.topLeft(), spot);
  EXPECT_EQ(spot, QPoint(374, 324));
}

TEST(SnoozeKeyOfTest, TheAcceleratorIsTheKey) {
  EXPECT_EQ(SnoozeKeyOf("Snooze 1 &hour").toString(), "H");
  EXPECT_EQ(SnoozeKeyOf("1 &Stunde schlummern").toString(), "S");
  EXPECT_EQ(SnoozeKeyOf("Snooze &5 minutes").toString(), "5");
  EXPECT_EQ(SnoozeKeyOf("Tom && &Jerry").toString(), "J");
  EXPECT_TRUE(SnoozeKeyOf("Snooze").isEmpty());
}

TEST_F(AlarmPopupTest, ColorRefConversion) {
  EXPECT_EQ(ColorRefToQColor(65535), QColor(255, 255, 0));
  EXPECT_EQ(ColorRefToQColor(0x00800000), QColor(0, 0, 128));
  EXPECT_EQ(ColorRefToQColor(0x00123456), QColor(0x56, 0x34, 0x12));
  EXPECT_EQ(ColorRefToQColor(-1), QColor(255, 255, 255));  // high byte ignored
}

}  // namespace
}  // namespace mindwick
