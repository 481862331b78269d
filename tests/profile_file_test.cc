/*
 * Checks an INI-style settings file class at three levels: lookup in parsed text, edits in memory,
 * and loading and saving on disk. Text enters through Parse or Load, Set changes it, and Serialize
 * or Save gives it back with unrelated lines intact. Many cases are tables run through one loop,
 * where the trace or the message names the failing row. The disk tests each work in their own
 * scratch directory, so counting its entries can reveal leftover temporary files.
 */
#include "platform/profile_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>

#include "tests/scratch_dir.h"

namespace mindwick {
namespace {

TEST(ProfileFileRead, RealWorldCases) {
  // Long enough to overrun a fixed line buffer of any usual size; the value must come back whole.
  const std::string long_value(100000, 'v');
  const struct {
    const char* name;
    // A std::string, because one row holds a zero byte and needs an explicit length: 10 for the
    // section line, 10 for "SoundFile=" and 5 for ab, NUL, cd make 25. A plain literal would end
    // at the NUL, and the cut would not be tested.
    std::string text;
    const char* section;
    const char* key;
    // nullopt means the key was not found, which differs from a key present with an empty value.
    std::optional<std::string> value;
  } cases[] = {
      {"plain", "[General]\nSoundFile=a.wav\n", "General", "SoundFile", "a.wav"},
      {"section case", "[GENERAL]\nSoundFile=a.wav\n", "General", "SoundFile", "a.wav"},
      {"key case", "[general]\nSOUNDFILE=a.wav\n", "GENERAL", "soundfile", "a.wav"},
      {"blanks around everything", "  [ General ]  \n\t SoundFile \t=  my file.wav \t\n", "General",
       "SoundFile", "my file.wav"},
      {"double quotes", "[General]\nSoundFile=\" a.wav \"\n", "General", "SoundFile", " a.wav "},
      {"single quotes", "[General]\nSoundFile='a.wav'\n", "General", "SoundFile", "a.wav"},
      {"unmatched quote kept", "[General]\nSoundFile=\"a.wav\n", "General", "SoundFile", "\"a.wav"},
      {"mixed quotes kept", "[General]\nSoundFile=\"a.wav'\n", "General", "SoundFile", "\"a.wav'"},
      {"lone quote kept", "[General]\nSoundFile=\"\n", "General", "SoundFile", "\""},
      {"empty value", "[General]\nSoundFile=\n", "General", "SoundFile", ""},
      {"first duplicate key wins", "[General]\nSoundFile=one\nSoundFile=two\n", "General",
       "SoundFile", "one"},
      {"duplicate section: first key found wins",
       "[General]\nBGColor=1\n[Other]\nSoundFile=x\n[GENERAL]\nSoundFile=two\n", "General",
       "SoundFile", "two"},
      {"other section not read", "[Other]\nSoundFile=x\n", "General", "SoundFile", std::nullopt},
      {"key before any section not read", "SoundFile=x\n[General]\n", "General", "SoundFile",
       std::nullopt},
      {"CRLF line ends", "[General]\r\nSoundFile=a.wav\r\nHelpFile=h\r\n", "General", "SoundFile",
       "a.wav"},
      {"no final line end", "[General]\nSoundFile=a.wav", "General", "SoundFile", "a.wav"},
      {"comment lines", "; [General]\n[General]\n;SoundFile=no\n#SoundFile=no\nSoundFile=yes\n",
       "General", "SoundFile", "yes"},
      {"equals sign in value", "[General]\nSoundFile=a=b\n", "General", "SoundFile", "a=b"},
      {"section without ]", "[General\nSoundFile=a\n", "General", "SoundFile", "a"},
      {"text after ]", "[General] ; main\nSoundFile=a\n", "General", "SoundFile", "a"},
      {"garbage lines ignored", "\x01\x02\n[General]\nnonsense\n=nokey\nSoundFile=a\n", "General",
       "SoundFile", "a"},
      {"NUL cuts the value", std::string("[General]\nSoundFile=ab\0cd\n", 25), "General",
       "SoundFile", "ab"},
      {"very long line", "[General]\nSoundFile=" + long_value + "\n", "General", "SoundFile",
       long_value},
      {"missing key", "[General]\nBGColor=1\n", "General", "SoundFile", std::nullopt},
      {"empty file", "", "General", "SoundFile", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ProfileFile::Parse(c.text).Get(c.section, c.key), c.value);
  }
}

// Blanks and a matching pair of quotes go first, then an optional sign and the digits directly
// after it are read. "0x1F" stops at the x and gives 0, "- 3" gives 0 because a blank follows the
// sign, and numbers outside 32 bits saturate at the nearest limit.
TEST(ProfileFileRead, IntegersAreLeadingDecimalDigits) {
  const struct {
    const char* value;
    int32_t expected;
  } cases[] = {{"30", 30},
               {"-5", -5},
               {"+7", 7},
               {"15 seconds", 15},
               {"abc", 0},
               {"", 0},
               {"0x1F", 0},
               {"\"45\"", 45},
               {" 12 ", 12},
               {"- 3", 0},
               {"99999999999", 2147483647},
               {"-99999999999", -2147483647 - 1},
               {"2147483648", 2147483647}};
  for (const auto& c : cases) {
    const ProfileFile p = ProfileFile::Parse(std::string("[General]\nX=") + c.value + "\n");
    // The default of 42 never appears in this loop: a key that exists without a number, even an
    // empty one, reads as 0. Only the missing key below yields 42.
    EXPECT_EQ(p.GetInt("General", "X", 42), c.expected) << c.value;
  }
  EXPECT_EQ(ProfileFile::Parse("").GetInt("General", "X", 42), 42);
}

// The limit cuts a stored value of 300 characters to its first 127; a missing key gives the
// default.
TEST(ProfileFileRead, GetStringCutsToTheLimit) {
  const ProfileFile p = ProfileFile::Parse("[General]\nSoundFile=" + std::string(300, 'a') + "\n");
  EXPECT_EQ(p.GetString("General", "SoundFile", "", 127), std::string(127, 'a'));
  EXPECT_EQ(p.GetString("General", "Missing", "dflt", 127), "dflt");
}

// Names match without regard to case, and a replaced line keeps the file's spelling of the key but
// loses the blanks around its parts. A new key goes after the section's last key, ahead of the
// trailing comment, and takes the file's CRLF line end.
TEST(ProfileFileWrite, KeepsUnrelatedLinesAndReplacesInPlace) {
  const std::string before =
      "; my settings\r\n"
      "[Window]\r\n"
      "X=10\r\n"
      "\r\n"
      "[GENERAL]\r\n"
      "  sleepinterval = 60  \r\n"
      "SoundFile=old.wav\r\n"
      "; trailing comment\r\n";
  ProfileFile p = ProfileFile::Parse(before);
  ASSERT_TRUE(p.Set("General", "SleepInterval", "45"));
  ASSERT_TRUE(p.Set("General", "BGColor", "255"));
  EXPECT_EQ(p.Serialize(),
            "; my settings\r\n"
            "[Window]\r\n"
            "X=10\r\n"
            "\r\n"
            "[GENERAL]\r\n"
            "sleepinterval=45\r\n"
            "SoundFile=old.wav\r\n"
            "BGColor=255\r\n"
            "; trailing comment\r\n");
}

TEST(ProfileFileWrite, AddsAMissingSectionAtTheEnd) {
  // The last line has no line end, so one must be added first; otherwise the new header would run
  // into "A=1". The second Set then finds the section the first one made.
  ProfileFile p = ProfileFile::Parse("[Other]\nA=1");  // no final line end
  ASSERT_TRUE(p.Set("General", "BGColor", "65535"));
  ASSERT_TRUE(p.Set("General", "SleepInterval", "30"));
  EXPECT_EQ(p.Serialize(), "[Other]\nA=1\n[General]\nBGColor=65535\nSleepInterval=30\n");
  ProfileFile empty;
  ASSERT_TRUE(empty.Set("General", "A", "1"));
  EXPECT_EQ(empty.Serialize(), "[General]\nA=1\n");
}

// Parse trims blanks and strips a matching pair of quotes, so a value such as " lead" or
// "'single'" written as it stands would read back changed. Set has to write these in a form that
// survives.
TEST(ProfileFileWrite, ValuesReadBackExactly) {
  const char* values[] = {"plain", " lead", "trail ", "\"quoted\"",      "'single'", "\"",
                          "a\"b",  "",      "=",      "; not a comment", "[x]"};
  for (const char* v : values) {
    ProfileFile p = ProfileFile::Parse("[General]\nOther=1\n");
    ASSERT_TRUE(p.Set("General", "SoundFile", v)) << v;
    // Goes through the serialized text and a new Parse, so it tests the written form and not just
    // the value held in memory.
    EXPECT_EQ(ProfileFile::Parse(p.Serialize()).Get("General", "SoundFile"), v);
    EXPECT_EQ(ProfileFile::Parse(p.Serialize()).Get("General", "Other"), "1");
  }
}

TEST(ProfileFileWrite, RefusesWhatCannotBeOneLine) {
  ProfileFile p = ProfileFile::Parse("[General]\nSoundFile=a\n");
  // Written out, this value would become two lines, and the second would read as a HelpFile key of
  // its own.
  EXPECT_FALSE(p.Set("General", "SoundFile", "a\nHelpFile=evil"));
  EXPECT_FALSE(p.Set("General", "SoundFile", "a\rb"));
  // The length of 3 is needed to carry the zero byte; without it the string would be just "a",
  // which is acceptable.
  EXPECT_FALSE(p.Set("General", "SoundFile", std::string("a\0b", 3)));
  // A key with an equals sign would read back as key "Sound" and value "File=a". A bracket in the
  // section name or a blank before the key would likewise be lost in parsing.
  EXPECT_FALSE(p.Set("General", "Sound=File", "a"));
  EXPECT_FALSE(p.Set("Gen]eral", "SoundFile", "a"));
  EXPECT_FALSE(p.Set("", "SoundFile", "a"));
  EXPECT_FALSE(p.Set("General", " SoundFile", "a"));
  // A refused Set must change nothing, so the text is the same after all seven refusals.
  EXPECT_EQ(p.Serialize(), "[General]\nSoundFile=a\n");
}

TEST(ProfileFileDisk, MissingUnreadableAndLoaded) {
  ScratchDir dir;
  ProfileFile p;
  EXPECT_EQ(p.Load(dir.File("none.ini")), ProfileFile::LoadResult::kMissing);
  std::filesystem::create_directory(dir.File("dir.ini"));
  EXPECT_EQ(p.Load(dir.File("dir.ini")), ProfileFile::LoadResult::kError);
  // Opening a FIFO for reading normally blocks until a writer appears, and none does here, so a
  // Load that simply opened the path would hang the test instead of returning kError.
  ASSERT_EQ(mkfifo(dir.File("fifo.ini").c_str(), 0600), 0);
  EXPECT_EQ(p.Load(dir.File("fifo.ini")), ProfileFile::LoadResult::kError);
  dir.Write("a.ini", "[General]\r\nBGColor=5\r\n");
  // The same object is used after the failed loads, which shows that they do not stop a later one.
  EXPECT_EQ(p.Load(dir.File("a.ini")), ProfileFile::LoadResult::kLoaded);
  EXPECT_EQ(p.GetInt("General", "BGColor", 0), 5);
}

TEST(ProfileFileDisk, SaveReplacesAtomicallyAndKeepsPermissions) {
  ScratchDir dir;
  dir.Write("m.ini", "; keep me\n[General]\nBGColor=5\n");
  // 0640 differs from the 0600 expected of a new file, so finding it after the save proves the
  // mode was carried over from the old file.
  ASSERT_EQ(chmod(dir.File("m.ini").c_str(), 0640), 0);
  ProfileFile p;
  ASSERT_EQ(p.Load(dir.File("m.ini")), ProfileFile::LoadResult::kLoaded);
  ASSERT_TRUE(p.Set("General", "BGColor", "7"));
  ASSERT_TRUE(p.Save(dir.File("m.ini")));
  EXPECT_EQ(dir.Read("m.ini"), "; keep me\n[General]\nBGColor=7\n");
  struct stat st {};
  ASSERT_EQ(stat(dir.File("m.ini").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  // Counts everything in the scratch directory; m.ini should be its only entry once the save has
  // finished.
  int entries = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
    (void)e;
    ++entries;
  }
  EXPECT_EQ(entries, 1) << "no temporary file is left behind";
  // A directory that cannot take the temporary file: the save fails cleanly.
  EXPECT_FALSE(p.Save(dir.File("no/such/dir/m.ini")));
  // A new file is the user's alone.
  ASSERT_TRUE(p.Save(dir.File("new.ini")));
  ASSERT_EQ(stat(dir.File("new.ini").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

// A settings file kept elsewhere (a dotfiles repository) and linked into
// place stays linked: the save replaces the link's target, atomically in the
// target's directory, and leaves nothing beside the link.
TEST(ProfileFileDisk, SaveWritesThroughASymlinkToItsTarget) {
  ScratchDir dir;
  std::filesystem::create_directory(dir.File("dotfiles"));
  std::filesystem::create_directory(dir.File("config"));
  dir.Write("dotfiles/mindwick.ini", "[General]\nBGColor=5\n");
  ASSERT_EQ(chmod(dir.File("dotfiles/mindwick.ini").c_str(), 0640), 0);
  // config/mindwick.ini -> hop -> ../dotfiles/mindwick.ini (relative links).
  std::filesystem::create_symlink("../dotfiles/mindwick.ini", dir.File("config/hop"));
  // Two links in a row, so following just the first would replace hop instead of the real file. A
  // relative target is resolved from the directory that holds the link, here config.
  std::filesystem::create_symlink("hop", dir.File("config/mindwick.ini"));
  ProfileFile p;
  ASSERT_EQ(p.Load(dir.File("config/mindwick.ini")), ProfileFile::LoadResult::kLoaded);
  ASSERT_TRUE(p.Set("General", "BGColor", "7"));
  ASSERT_TRUE(p.Save(dir.File("config/mindwick.ini")));
  // Replacing a file by renaming onto the given path would turn the link into a regular file, so
  // both links are checked before the target's content.
  EXPECT_TRUE(std::filesystem::is_symlink(dir.File("config/mindwick.ini")));
  EXPECT_TRUE(std::filesystem::is_symlink(dir.File("config/hop")));
  EXPECT_EQ(dir.Read("dotfiles/mindwick.ini"), "[General]\nBGColor=7\n");
  struct stat st {};
  ASSERT_EQ(stat(dir.File("dotfiles/mindwick.ini").c_str(), &st), 0);
  // The mode must come from the target, which was set to 0640 above.
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  int entries = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir.File("dotfiles"))) {
    (void)e;
    ++entries;
  }
  EXPECT_EQ(entries, 1) << "no temporary file is left behind";
}

}  // namespace
}  // namespace mindwick
