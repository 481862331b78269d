/*
 * Checks how settings are loaded from an ini file, saved back into it and turned into a sleep
 * length. The file cases each work in their own ScratchDir: LoadSettings fills a Settings,
 * SaveSettings writes one back, and the file's text or a second load shows the result. Saving
 * merges into the text already there, so whole file contents are compared, including line order
 * and line ends.
 */
#include "reminders/settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/profile_file.h"
#include "tests/scratch_dir.h"

namespace mindwick {
namespace {

// Without a file the load leaves the defaults, and the save creates the file. HelpFile gets no
// line in it, while the empty SoundFile does.
TEST(SettingsTest, FirstStartWithoutAFile) {
  ScratchDir dir;
  Settings s;
  LoadSettings(dir.File("mindwick.ini"), &s);
  EXPECT_EQ(s.BGColor, 65535);
  EXPECT_EQ(s.SleepInterval, 30);
  EXPECT_EQ(s.PlaySoundFile, 0);
  EXPECT_EQ(s.SoundFile, "");
  EXPECT_EQ(s.HelpFile, "");
  EXPECT_EQ(s.Notify, 1);
  EXPECT_EQ(s.SnoozeSeconds, 900);
  ASSERT_TRUE(SaveSettings(dir.File("mindwick.ini"), s));
  EXPECT_EQ(dir.Read("mindwick.ini"),
            "[General]\nBGColor=65535\nSleepInterval=30\nPlaySoundFile=0\nNotify=1\n"
            "SnoozeSeconds=900\nSoundFile=\n");
}

// [GENERAL] is matched as the same section as [General], so the save adds no second one. Keys the
// section lacks are appended to it with the file's own \r\n, and the SoundFile line keeps its
// place.
TEST(SettingsTest, OnlyAnUpperCaseSectionIsReadFullyAndWrittenInto) {
  ScratchDir dir;
  dir.Write("mindwick.ini",
            "[GENERAL]\r\nSoundFile=/usr/share/sounds/ding.wav\r\nHelpFile=/opt/help.html\r\n");
  Settings s;
  LoadSettings(dir.File("mindwick.ini"), &s);
  EXPECT_EQ(s.SoundFile, "/usr/share/sounds/ding.wav");
  EXPECT_EQ(s.HelpFile, "/opt/help.html");
  s.BGColor = 255;
  s.SleepInterval = 60;
  s.PlaySoundFile = 1;
  ASSERT_TRUE(SaveSettings(dir.File("mindwick.ini"), s));
  EXPECT_EQ(dir.Read("mindwick.ini"),
            "[GENERAL]\r\nSoundFile=/usr/share/sounds/ding.wav\r\nHelpFile=/opt/help.html\r\n"
            "BGColor=255\r\nSleepInterval=60\r\nPlaySoundFile=1\r\nNotify=1\r\n"
            "SnoozeSeconds=900\r\n");
  Settings again;
  LoadSettings(dir.File("mindwick.ini"), &again);
  EXPECT_EQ(again.BGColor, 255);
  EXPECT_EQ(again.SleepInterval, 60);
  EXPECT_EQ(again.PlaySoundFile, 1);
}

// Numbers out of range are loaded unchanged, and "yes", which is no number, gives 0. Paths longer
// than kMaxSettingPath are cut to that length.
TEST(SettingsTest, HandEditedValues) {
  ScratchDir dir;
  dir.Write("mindwick.ini",
            "[General]\nBGColor=-1\nSleepInterval=-20\nPlaySoundFile=yes\n"
            "SoundFile=" +
                std::string(200, 's') + "\nHelpFile=" + std::string(128, 'h') + "\n");
  Settings s;
  LoadSettings(dir.File("mindwick.ini"), &s);
  EXPECT_EQ(s.BGColor, -1);  // used as read
  EXPECT_EQ(s.SleepInterval, -20);
  EXPECT_EQ(s.PlaySoundFile, 0);
  EXPECT_EQ(s.SoundFile, std::string(kMaxSettingPath, 's'));
  EXPECT_EQ(s.HelpFile, std::string(kMaxSettingPath, 'h'));
}

// The stored interval is limited only here, to 0 through kMaxSleepSeconds: -20 loads as -20 but
// sleeps 0 seconds.
TEST(SettingsTest, EffectiveSleepSeconds) {
  EXPECT_EQ(EffectiveSleepSeconds(30), 30);
  EXPECT_EQ(EffectiveSleepSeconds(0), 0);
  EXPECT_EQ(EffectiveSleepSeconds(-20), 0);
  EXPECT_EQ(EffectiveSleepSeconds(INT32_MIN), 0);
  EXPECT_EQ(EffectiveSleepSeconds(kMaxSleepSeconds), kMaxSleepSeconds);
  EXPECT_EQ(EffectiveSleepSeconds(INT32_MAX), kMaxSleepSeconds);
}

// The changed HelpFile in memory does not reach the file, which keeps h.html. New keys go at the
// end of [General], before [Extra]; appended at the end of the file they would belong to the wrong
// section.
TEST(SettingsTest, HelpFileIsNeverWrittenAndOtherLinesStay) {
  ScratchDir dir;
  dir.Write("mindwick.ini",
            "; hand notes\n[General]\nHelpFile=h.html\nSoundFile=a.wav\n[Extra]\nK=v\n");
  Settings s;
  LoadSettings(dir.File("mindwick.ini"), &s);
  s.HelpFile = "changed.html";
  ASSERT_TRUE(SaveSettings(dir.File("mindwick.ini"), s));
  EXPECT_EQ(dir.Read("mindwick.ini"),
            "; hand notes\n[General]\nHelpFile=h.html\nSoundFile=a.wav\nBGColor=65535\n"
            "SleepInterval=30\nPlaySoundFile=0\nNotify=1\nSnoozeSeconds=900\n[Extra]\nK=v\n");
}

TEST(SettingsTest, NotifyAndTheLastSnoozeAreKept) {
  ScratchDir dir;
  dir.Write("mindwick.ini", "[General]\nNotify=0\nSnoozeSeconds=3\n");
  Settings s;
  LoadSettings(dir.File("mindwick.ini"), &s);
  EXPECT_EQ(s.Notify, 0);
  EXPECT_EQ(s.SnoozeSeconds, 3);
  // Both keys already have lines here, so this save has to replace a value, not append one.
  s.SnoozeSeconds = 3600;
  ASSERT_TRUE(SaveSettings(dir.File("mindwick.ini"), s));
  Settings back;
  LoadSettings(dir.File("mindwick.ini"), &back);
  EXPECT_EQ(back.Notify, 0);
  EXPECT_EQ(back.SnoozeSeconds, 3600);
}

TEST(SettingsTest, AnUnreadableFileIsNotReplaced) {
  ScratchDir dir;
  // A directory under the file's name cannot be read or written as a file, even by root, whom file
  // permissions would not stop.
  std::filesystem::create_directory(dir.File("mindwick.ini"));
  Settings s;
  LoadSettings(dir.File("mindwick.ini"), &s);
  EXPECT_EQ(s.SleepInterval, 30);
  EXPECT_FALSE(SaveSettings(dir.File("mindwick.ini"), s));
  EXPECT_TRUE(std::filesystem::is_directory(dir.File("mindwick.ini")));
}

TEST(SettingsTest, ASoundPathWithALineBreakCannotInjectKeys) {
  ScratchDir dir;
  dir.Write("mindwick.ini", "[General]\nSoundFile=old.wav\n");
  Settings s;
  // Written as it stands, this value would take two lines, and the next load would read the second
  // as a HelpFile setting.
  s.SoundFile = "x.wav\nHelpFile=/tmp/evil.html";
  EXPECT_FALSE(SaveSettings(dir.File("mindwick.ini"), s));
  Settings back;
  LoadSettings(dir.File("mindwick.ini"), &back);
  // The refused value leaves the old SoundFile line in place, and SaveSettings returns false to
  // report it.
  EXPECT_EQ(back.SoundFile, "old.wav");
  EXPECT_EQ(back.HelpFile, "");
  EXPECT_EQ(back.SleepInterval, 30);  // the other keys were still written
}

}  // namespace
}  // namespace mindwick
