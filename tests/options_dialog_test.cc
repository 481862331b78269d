/*
 * Drives the options dialog through its own widgets and checks the settings it leaves behind. A
 * dialog test writes settings_, opens a dialog over them, acts on controls found by id, usually
 * closes with Ok or Escape, and compares settings_ again. A scripted host answers the colour and
 * file choosers and records the messages, so no real chooser is needed. Settings are written
 * before Open, because the opened controls are expected to show them. The tests without the
 * fixture cover the pure helpers: label text, file filter and colour conversion.
 */
#include "ui/options_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWheelEvent>
#include <fstream>
#include <functional>
#include <iterator>

#include "tests/ui_test_support.h"
#include "ui/color_button.h"
#include "ui/dialog_host.h"
#include "ui/editing_text.h"

namespace mindwick {
namespace {

using Dialog = OptionsDialog;

class OptionsDialogTest : public ReminderTableFixture {
 protected:
  // Returns a shown dialog that the test owns. years_ is a fixture member, so the integer the
  // dialog points to outlives a dialog held in the test body.
  std::unique_ptr<Dialog> Open() {
    // Any nonzero start would do: it makes the dialog's reset to 0 visible, which the default of 0
    // could not.
    years_ = 7;
    auto dialog = std::make_unique<Dialog>(nullptr, &years_, context_);
    dialog->show();
    return dialog;
  }
  // Reads the text on screen instead of computing it from the slider, because the two can differ:
  // a stored 5 gives slider 15 and label "5 seconds".
  static QString Label(QWidget* d) { return Control<QLabel>(d, Dialog::kIntervalLabelId)->text(); }

  int years_ = 0;
};

// Three forms are pinned: seconds alone below 60, minutes alone for whole minutes, and both
// otherwise, so 90 is 1 * 60 + 30 and reads "1 min 30 sec". Zero takes the seconds form although
// it divides by 60, and 60 reads "1 minutes" with the plural kept.
TEST(IntervalLabelTest, Texts) {
  struct Case {
    int seconds;
    const char* text;
  } cases[] = {
      {15, "15 seconds"},   {59, "59 seconds"},      {60, "1 minutes"},  {61, "1 min 1 sec"},
      {90, "1 min 30 sec"}, {120, "2 minutes"},      {300, "5 minutes"}, {5, "5 seconds"},
      {0, "0 seconds"},     {3599, "59 min 59 sec"},
  };
  for (const Case& c : cases) EXPECT_EQ(IntervalLabelText(c.seconds), c.text) << c.seconds;
}

TEST_F(OptionsDialogTest, OpensOnTheSettingsAndSetsTheIntegerToZero) {
  // 30 differs from the slider's minimum of 15, so seeing 30 proves the value came from the
  // settings.
  settings_.SleepInterval = 30;
  auto d = Open();
  EXPECT_EQ(years_, 0);
  auto* slider = Control<QSlider>(d.get(), Dialog::kSliderId);
  EXPECT_EQ(slider->minimum(), 15);
  EXPECT_EQ(slider->maximum(), 300);
  EXPECT_EQ(slider->tickInterval(), 10);
  EXPECT_NE(slider->tickPosition(), QSlider::NoTicks);
  EXPECT_EQ(slider->value(), 30);
  EXPECT_EQ(Label(d.get()), "30 seconds");
  // PlaySoundFile is not set here, so these two checks rest on the value the fixture starts with.
  EXPECT_FALSE(Control<QLineEdit>(d.get(), Dialog::kSoundFileId)->isEnabled());
  EXPECT_FALSE(Control<QPushButton>(d.get(), Dialog::kBrowseId)->isEnabled());
  EXPECT_EQ(d->windowTitle(), "Options");
}

// The slider clamps 5 to its minimum of 15, while the label is made from the stored number. Ok
// stores the slider's value, so 5 becomes 15 even though the user moved nothing.
TEST_F(OptionsDialogTest, AStoredIntervalOutOfRangeShowsItsOwnLabelAndOkHoldsIt) {
  settings_.SleepInterval = 5;
  auto d = Open();
  EXPECT_EQ(Control<QSlider>(d.get(), Dialog::kSliderId)->value(), 15);
  EXPECT_EQ(Label(d.get()), "5 seconds");
  Click(d.get(), Dialog::kOkId);
  EXPECT_EQ(settings_.SleepInterval.load(), 15);
}

// Every way of moving the thumb moves the label with it, and Ok keeps what
// the label says.
TEST_F(OptionsDialogTest, TheLabelFollowsEveryWayOfMovingTheThumb) {
  struct Case {
    const char* name;
    std::function<void(QSlider*)> move;
    // -1 marks a move whose distance depends on the style; label is then null and must not be
    // compared.
    int value;
    const char* label;
  } cases[] = {
      {"drag",
       [](QSlider* s) {
         // Holding the slider down makes this a drag: the position changes between press and
         // release, as with a real mouse.
         s->setSliderDown(true);
         s->setSliderPosition(61);
         s->setSliderDown(false);
       },
       61, "1 min 1 sec"},
      {"mouse held right of the thumb",
       [](QSlider* s) {
         // The channel pages the thumb towards the pointer while held.
         QStyleOptionSlider option;
         // QSlider's own initStyleOption is protected, so the option is filled by hand. It has to
         // describe the slider's present state, or the groove rectangle would not match what is on
         // screen.
         option.initFrom(s);
         option.orientation = s->orientation();
         option.minimum = s->minimum();
         option.maximum = s->maximum();
         option.sliderPosition = s->sliderPosition();
         option.sliderValue = s->value();
         option.tickPosition = s->tickPosition();
         option.tickInterval = s->tickInterval();
         option.subControls = QStyle::SC_All;
         const QRect groove =
             s->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, s);
         // Two pixels inside the right end of the groove is far from a thumb at 30 in a range of
         // 15 to 300, so the press lands on the channel and not on the thumb.
         const QPoint at(groove.right() - 2, groove.center().y());
         QMouseEvent press(QEvent::MouseButtonPress, at, s->mapToGlobal(at), Qt::LeftButton,
                           Qt::LeftButton, Qt::NoModifier);
         QApplication::sendEvent(s, &press);
         // qWait keeps the event loop running, so the slider's repeat timer can fire while the
         // button is held; a plain sleep would block it.
         QTest::qWait(700);
         QMouseEvent release(QEvent::MouseButtonRelease, at, s->mapToGlobal(at), Qt::LeftButton,
                             Qt::NoButton, Qt::NoModifier);
         QApplication::sendEvent(s, &release);
       },
       -1, nullptr},
      {"Right arrow", [](QSlider* s) { QTest::keyClick(s, Qt::Key_Right); }, 31, "31 seconds"},
      {"Left arrow", [](QSlider* s) { QTest::keyClick(s, Qt::Key_Left); }, 29, "29 seconds"},
      {"Page Up", [](QSlider* s) { QTest::keyClick(s, Qt::Key_PageUp); }, 40, "40 seconds"},
      {"Page Down", [](QSlider* s) { QTest::keyClick(s, Qt::Key_PageDown); }, 20, "20 seconds"},
      {"End", [](QSlider* s) { QTest::keyClick(s, Qt::Key_End); }, 300, "5 minutes"},
      {"Home", [](QSlider* s) { QTest::keyClick(s, Qt::Key_Home); }, 15, "15 seconds"},
      {"wheel",
       [](QSlider* s) {
         QPointF at(s->width() / 2.0, s->height() / 2.0);
         // An angle delta of 120 is one notch of a common wheel, and positive means away from the
         // user.
         QWheelEvent wheel(at, s->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                           Qt::NoModifier, Qt::NoScrollPhase, false);
         QApplication::sendEvent(s, &wheel);
       },
       -1, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Ok at the end of the previous turn stored another interval, so each case starts again from
    // 30. From there an arrow key moves by 1 and a page key by 10.
    settings_.SleepInterval = 30;
    auto d = Open();
    auto* slider = Control<QSlider>(d.get(), Dialog::kSliderId);
    slider->setFocus();
    c.move(slider);
    // The click and the wheel step by amounts the style decides; they must
    // move the thumb, and the label must say where it went.
    if (c.value < 0) {
      EXPECT_NE(slider->value(), 30);
    } else {
      EXPECT_EQ(slider->value(), c.value);
      EXPECT_EQ(Label(d.get()), c.label);
    }
    EXPECT_EQ(Label(d.get()), IntervalLabelText(slider->value()));
    // Taken before Ok is clicked, so the stored interval is compared with what the user last saw.
    const int shown = slider->value();
    Click(d.get(), Dialog::kOkId);
    EXPECT_EQ(settings_.SleepInterval.load(), shown);
  }
}

TEST_F(OptionsDialogTest, TheCheckBoxEnablesTheEditAndTheBrowseButton) {
  auto d = Open();
  Click(d.get(), Dialog::kPlaySoundId);
  EXPECT_TRUE(Control<QLineEdit>(d.get(), Dialog::kSoundFileId)->isEnabled());
  EXPECT_TRUE(Control<QPushButton>(d.get(), Dialog::kBrowseId)->isEnabled());
  // The text is set while the edit is enabled, to show further down that unchecking the box only
  // disables the edit and does not clear it.
  Control<QLineEdit>(d.get(), Dialog::kSoundFileId)->setText("/x.wav");
  Click(d.get(), Dialog::kPlaySoundId);
  EXPECT_FALSE(Control<QLineEdit>(d.get(), Dialog::kSoundFileId)->isEnabled());
  EXPECT_FALSE(Control<QPushButton>(d.get(), Dialog::kBrowseId)->isEnabled());
  EXPECT_EQ(Control<QLineEdit>(d.get(), Dialog::kSoundFileId)->text(), "/x.wav");
}

// The choosers write to the settings at once, so a colour or a browsed file survives Escape. The
// typed path, the interval and the check box wait for Ok.
TEST_F(OptionsDialogTest, WhatIsCommittedOnOkAndWhatOnCancel) {
  struct Result {
    int32_t color, interval, play;
    std::string sound;
  };
  struct Case {
    const char* name;
    std::function<void(QWidget*, ScriptedHost*)> act;
    bool ok;
    Result expected;
  } cases[] = {
      {"colour, then cancel",
       [](QWidget* d, ScriptedHost* h) {
         // Red sits in the low byte of the stored colour, so red 0x11, green 0x22, blue 0x33 is
         // expected as 0x332211.
         h->color = QColor(0x11, 0x22, 0x33);
         Click(d, Dialog::kColorId);
       },
       false,
       {0x332211, 30, 1, "/old.wav"}},
      {"browsed file, then cancel",
       [](QWidget* d, ScriptedHost* h) {
         h->file = "/new.wav";
         Click(d, Dialog::kBrowseId);
         EXPECT_EQ(Control<QLineEdit>(d, Dialog::kSoundFileId)->text(), "/new.wav");
       },
       false,
       {65535, 30, 1, "/new.wav"}},
      {"choosers cancelled",
       [](QWidget* d, ScriptedHost*) {
         // No answer was scripted for either chooser, which counts as cancelling it; the Ok that
         // follows must then store the old values.
         Click(d, Dialog::kColorId);
         Click(d, Dialog::kBrowseId);
       },
       true,
       {65535, 30, 1, "/old.wav"}},
      {"typed path, interval and box, then cancel",
       [](QWidget* d, ScriptedHost*) {
         Control<QLineEdit>(d, Dialog::kSoundFileId)->setText("/typed.wav");
         Control<QSlider>(d, Dialog::kSliderId)->setValue(200);
         Click(d, Dialog::kPlaySoundId);
       },
       false,
       {65535, 30, 1, "/old.wav"}},
      {"typed path and interval, Ok",
       [](QWidget* d, ScriptedHost*) {
         Control<QLineEdit>(d, Dialog::kSoundFileId)->setText("/typed.wav");
         Control<QSlider>(d, Dialog::kSliderId)->setValue(200);
       },
       true,
       {65535, 200, 1, "/typed.wav"}},
      {"box unchecked, Ok keeps the old file",
       [](QWidget* d, ScriptedHost*) {
         // PlaySoundFile starts at 1, so this click unchecks the box. Ok then stores 0 for it and
         // drops the typed path.
         Control<QLineEdit>(d, Dialog::kSoundFileId)->setText("/typed.wav");
         Click(d, Dialog::kPlaySoundId);
       },
       true,
       {65535, 30, 0, "/old.wav"}},
      {"typed path cut to 127 characters",
       [](QWidget* d, ScriptedHost*) {
         // A typed path that is too long is cut without a refusal: 200 characters go in and the
         // first 127 are stored.
         Control<QLineEdit>(d, Dialog::kSoundFileId)->setText(QString(200, 'p'));
       },
       true,
       {65535, 30, 1, std::string(127, 'p')}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    settings_.BGColor = 65535;
    settings_.SleepInterval = 30;
    settings_.PlaySoundFile = 1;
    settings_.SoundFile = "/old.wav";
    // The host lives through all the rows, so an answer left from an earlier row would turn a
    // cancelled chooser into a choice.
    host_.color.reset();
    host_.file.reset();
    auto d = Open();
    c.act(d.get(), &host_);
    if (c.ok) {
      Click(d.get(), Dialog::kOkId);
    } else {
      QTest::keyClick(d.get(), Qt::Key_Escape);
    }
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(settings_.BGColor.load(), c.expected.color);
    EXPECT_EQ(settings_.SleepInterval.load(), c.expected.interval);
    EXPECT_EQ(settings_.PlaySoundFile.load(), c.expected.play);
    EXPECT_EQ(settings_.SoundFile, c.expected.sound);
  }
}

// The chooser offers what the sound player plays: the desktop's own sounds
// are Ogg Vorbis (.oga).
TEST(SoundFileFilterTest, OffersTheFormatsThePlayerPlays) {
  // A plain TEST has no fixture to set up the application, so it is made here before the filter
  // text is asked for.
  EnsureApplication();
  const QString filter = SoundFileFilter();
  for (const char* pattern : {"*.wav", "*.oga", "*.ogg"}) {
    EXPECT_TRUE(filter.contains(QLatin1String(pattern))) << pattern;
  }
}

TEST_F(OptionsDialogTest, TheColourChooserOpensAtTheCurrentColour) {
  settings_.BGColor = 0x00800000;  // navy, red in the low byte
  auto d = Open();
  host_.color = QColor(0x11, 0x22, 0x33);
  Click(d.get(), Dialog::kColorId);
  EXPECT_EQ(host_.color_opened_at, QColor(0, 0, 128));
  // A second run opens at the colour just chosen.
  host_.color.reset();
  // The script is empty now, so this run is cancelled; the host still records the colour it was
  // opened with.
  Click(d.get(), Dialog::kColorId);
  EXPECT_EQ(host_.color_opened_at, QColor(0x11, 0x22, 0x33));
}

TEST_F(OptionsDialogTest, TheNotificationsBoxShowsTheSettingAndIsKeptOnOkOnly) {
  for (bool ok : {false, true}) {
    SCOPED_TRACE(ok ? "Ok" : "Escape");
    settings_.Notify = 1;
    auto d = Open();
    auto* box = Control<QCheckBox>(d.get(), Dialog::kNotifyId);
    EXPECT_TRUE(box->isChecked());
    // The ampersand is Qt's mnemonic mark: it is part of text() but is drawn as an underline under
    // the n.
    EXPECT_EQ(box->text(), "Show desktop &notifications");
    Click(d.get(), Dialog::kNotifyId);
    if (ok) {
      Click(d.get(), Dialog::kOkId);
    } else {
      QTest::keyClick(d.get(), Qt::Key_Escape);
    }
    EXPECT_EQ(settings_.Notify.load(), ok ? 0 : 1);
  }
  settings_.Notify = 0;
  // The temporary dialog lives until the end of the full expression, so the check box still exists
  // when isChecked runs.
  EXPECT_FALSE(Control<QCheckBox>(Open().get(), Dialog::kNotifyId)->isChecked());
}

// Ok writes the settings file at once, so a crash after Ok keeps them; a
// file that cannot be written is said so, and the settings stay in memory.
TEST_F(OptionsDialogTest, OkWritesTheSettingsFileAtOnceOrSaysWhyNot) {
  context_.ini_path = (dir_ / "mindwick.ini").string();
  {
    std::ofstream ini(context_.ini_path);
    // LastPass stands for a key the dialog does not edit; it must survive, which shows that the
    // save merges into the file instead of rewriting it from the settings alone.
    ini << "[General]\nLastPass=kept\n";
  }
  auto d = Open();
  Control<QSlider>(d.get(), Dialog::kSliderId)->setValue(200);
  Click(d.get(), Dialog::kOkId);
  EXPECT_TRUE(host_.messages.empty());
  // Loading into a fresh Settings proves that 200 came from the disk and not from settings_.
  Settings written;
  LoadSettings(context_.ini_path, &written);
  EXPECT_EQ(written.SleepInterval.load(), 200);
  std::ifstream ini(context_.ini_path);
  const std::string text((std::istreambuf_iterator<char>(ini)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("LastPass=kept"), std::string::npos) << "other keys are kept";

  // The parent directory does not exist, so the write fails. The dialog must still close, keep 100
  // in memory and show one message ending in the system's error text.
  context_.ini_path = (dir_ / "no-such-dir" / "mindwick.ini").string();
  auto again = Open();
  Control<QSlider>(again.get(), Dialog::kSliderId)->setValue(100);
  Click(again.get(), Dialog::kOkId);
  EXPECT_FALSE(again->isVisible());
  EXPECT_EQ(settings_.SleepInterval.load(), 100);
  // ASSERT rather than EXPECT, because the next statement indexes the first message.
  ASSERT_EQ(host_.messages.size(), 1u);
  EXPECT_EQ(host_.messages[0].text, "The settings could not be written to\n" +
                                        QString::fromStdString(context_.ini_path) +
                                        ": No such file or directory");
}

TEST_F(OptionsDialogTest, ABrowsedPathLongerThan127CharactersIsRefused) {
  settings_.PlaySoundFile = 1;
  settings_.SoundFile = "/old.wav";
  auto d = Open();
  // 1 + 127 + 4 = 132 characters, over the limit. Unlike a typed path it is refused with a
  // message, and both the setting and the edit keep the old file.
  host_.file = "/" + QString(127, 'd') + ".wav";
  Click(d.get(), Dialog::kBrowseId);
  EXPECT_EQ(host_.MessageTexts(), std::vector<QString>{kSoundPathTooLongText});
  EXPECT_EQ(settings_.SoundFile, "/old.wav");
  EXPECT_EQ(Control<QLineEdit>(d.get(), Dialog::kSoundFileId)->text(), "/old.wav");
  host_.file = "/" + QString(122, 'd') + ".wav";  // exactly 127
  Click(d.get(), Dialog::kBrowseId);
  // Ok was not clicked: an accepted browse is stored at once, and 1 + 122 + 4 = 127 is still
  // accepted.
  EXPECT_EQ(settings_.SoundFile.size(), 127u);
}

TEST_F(OptionsDialogTest, HelpShowsTopic103) {
  auto d = Open();
  Click(d.get(), Dialog::kHelpId);
  EXPECT_EQ(help_topics_, std::vector<int>{103});
}

TEST_F(OptionsDialogTest, ColorButtonDrawsItsColourAndATwoPixelFrameThatSwapsWhenPressed) {
  settings_.BGColor = 0x00FFFF;  // yellow: red 255, green 255, blue 0
  auto d = Open();
  auto* button = Control<ColorButton>(d.get(), Dialog::kColorId);
  // grab renders the widget into a pixmap, so the colours are read from what is really painted.
  QImage up = button->grab().toImage();
  int w = up.width(), h = up.height();
  EXPECT_EQ(up.pixelColor(w / 2, 3), QColor(255, 255, 0));
  // Ring 0 is the outermost pixel line and ring 1 the one inside it, together the two-pixel frame.
  // The fill is sampled at row 3, clear of both.
  for (int ring : {0, 1}) {
    EXPECT_EQ(up.pixelColor(ring, h / 2), QColor(Qt::white)) << ring;          // left
    EXPECT_EQ(up.pixelColor(w / 2, ring), QColor(Qt::white)) << ring;          // top
    EXPECT_EQ(up.pixelColor(w - 1 - ring, h / 2), QColor(Qt::black)) << ring;  // right
    EXPECT_EQ(up.pixelColor(w / 2, h - 1 - ring), QColor(Qt::black)) << ring;  // bottom
  }
  EXPECT_EQ(up.pixelColor(w - 1, 0), QColor(Qt::black));  // the right edge owns the corner
  EXPECT_EQ(up.pixelColor(0, h - 1), QColor(Qt::black));
  // setDown changes only the drawn state and emits no click, so the colour chooser does not open.
  button->setDown(true);
  QImage down = button->grab().toImage();
  EXPECT_EQ(down.pixelColor(0, h / 2), QColor(Qt::black));
  EXPECT_EQ(down.pixelColor(1, h / 2), QColor(Qt::black));
  EXPECT_EQ(down.pixelColor(w - 1, h / 2), QColor(Qt::white));
  EXPECT_EQ(down.pixelColor(w / 2, h - 2), QColor(Qt::white));
  button->setDown(false);
  // A picked colour repaints the button at once.
  host_.color = QColor(0, 0, 255);
  Click(d.get(), Dialog::kColorId);
  // Blue is the high byte, so QColor(0, 0, 255) is held as 0xFF0000.
  EXPECT_EQ(button->Color(), 0xFF0000);
  EXPECT_EQ(button->grab().toImage().pixelColor(w / 2, 3), QColor(0, 0, 255));
}

TEST(ColorRefTest, RedIsTheLowByte) {
  EXPECT_EQ(ColorRefToQColor(0x0000FF), QColor(255, 0, 0));
  EXPECT_EQ(ColorRefToQColor(0xFF0000), QColor(0, 0, 255));
  // 1 + (2 << 8) + (3 << 16) = 0x030201; three different components would expose any swapped pair.
  EXPECT_EQ(QColorToColorRef(QColor(1, 2, 3)), 0x030201);
}

}  // namespace
}  // namespace mindwick
