// The table tool: field formats, the exec statements on a real table, and
// the program's commands and exit statuses.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "mindwick_version.h"
#include "reminders/reminder_record.h"
#include "table/table_file.h"
#include "tests/support/table_image.h"
#include "tests/support/temp_dir.h"
#include "tools/exec_statements.h"
#include "tools/field_format.h"
#include "tools/table_tool.h"

namespace mindwick {
namespace {

using testing::Bytes;

// Checks the table tool from the inside out: one field formatted from raw bytes, exec scripts run
// on a prepared table, and the built program started through the shell. Col describes a column by
// hand, so FormatField can be tried without any file. ExecTest writes a new table for each test
// and opens it anew for each script; RunTool redirects the program's streams to files to get at
// its exit status and both outputs.
ColumnDesc Col(uint8_t type, int16_t width, int16_t offset) {
  ColumnDesc c;
  c.type = type;
  c.width = width;
  c.offset = offset;
  return c;
}

TEST(FieldFormatTest, EachTypePrintsAsTheToolPromises) {
  struct Case {
    const char* name;
    // The offset counts from the start of the row: the first case has 1, so the 9 in front of the
    // text is not printed.
    ColumnDesc column;
    // Numbers lie low byte first: 0x78, 0x56, 0x34, 0x12 is 0x12345678, printed as 305419896.
    Bytes row;
    const char* text;
  };
  // A date is stored as day, month and a two-byte year, so 3, 7, 0xd0, 0x07 is 2000-07-03; a time
  // is stored as seconds, minutes, hours. The parts are signed and the sign counts towards the
  // padding: year -1 prints as "-001", month -2 as "-2". Out-of-range values are printed as they
  // are, not rejected.
  const Case cases[] = {
      {"string to its NUL", Col(ColString, 6, 1), {9, 'a', 'b', 0, 'c', 'd', 'e'}, "ab"},
      {"string filling its width", Col(ColString, 3, 0), {'x', 'y', 'z', 'q'}, "xyz"},
      {"escapes",
       Col(ColString, 8, 0),
       {'\t', '\n', '\\', '\r', 0x7f, 0xe9, 0x01, ' '},
       "\\t\\n\\\\\\x0D\\x7F\\xE9\\x01 "},
      {"char", Col(ColChar, 1, 1), {0, 0xff}, "-1"},
      {"short", Col(ColShort, 2, 0), {0x00, 0x80}, "-32768"},
      {"long", Col(ColLong, 4, 0), {0x78, 0x56, 0x34, 0x12}, "305419896"},
      {"negative long", Col(ColLong, 4, 0), {0xfe, 0xff, 0xff, 0xff}, "-2"},
      {"float", Col(ColFloat, 4, 0), {0x00, 0x00, 0xc0, 0x3f}, "1.5"},
      {"float of nine digits", Col(ColFloat, 4, 0), {0xdb, 0x0f, 0x49, 0x40}, "3.14159274"},
      {"date", Col(ColDate, 4, 0), {3, 7, 0xd0, 0x07}, "2000-07-03"},
      {"date of a day-of-week row", Col(ColDate, 4, 0), {35, 0, 0, 0}, "0000-00-35"},
      {"negative date parts", Col(ColDate, 4, 0), {0xff, 0xfe, 0xff, 0xff}, "-001--2--1"},
      {"time", Col(ColTime, 3, 0), {0, 5, 9}, "09:05:00"},
      {"negative time parts", Col(ColTime, 3, 0), {0xff, 0, 0x80}, "-128:00:-1"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatField(c.column, c.row.data()), c.text) << c.name;
  }
}

class ExecTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::ImageSpec image_def;
    image_def.columns = testing::ReminderImageColumns();
    Bytes row(138, 0);
    row[0] = 1;
    const char* message = "Call\tMum";
    // Eight bytes are the text without its NUL; the zeros the row was filled with end it.
    std::copy(message, message + 8, row.begin() + 1);
    row[129] = 3;
    row[130] = 7;
    row[131] = 0xd0;
    row[132] = 0x07;
    // Byte 133, the seconds, stays 0, so with minutes at 134 and hours at 135 the time reads
    // 09:30:00.
    row[134] = 30;
    row[135] = 9;
    // The same row twice, the second marked deleted, so that read 1 fails with 1202 and not as a
    // missing record.
    image_def.records = {testing::StoredRecord(0, row), testing::StoredRecord(1, row)};
    testing::WriteFileBytes(path_, testing::BuildImage(image_def));
  }
  std::string Run(const std::string& script) {
    // Each call starts with a new handle: what a script wrote to the file lasts, its last error
    // does not.
    TableFile table(path_);
    std::istringstream in(script);
    std::ostringstream out;
    RunExec(table, in, out);
    return out.str();
  }

  testing::TempDir dir_;
  // Has to stay below dir_: members are initialized in declaration order, and this one uses the
  // directory.
  std::string path_ = dir_.File("t.db");
};

TEST_F(ExecTest, StatementsPrintOneLineEach) {
  // A failed statement prints -1 before its code and text, while error repeats the latest failure
  // without the -1. The read after "cache 0" shows that the record stays deleted when the cache
  // setting changes.
  EXPECT_EQ(Run("read 0\n"
                "read 1\n"
                "read 2\n"
                "error\n"
                "delete 0\n"
                "delete 0\n"
                "cache 0\n"
                "read 0\n"
                "cache -5\n"
                "error\n"),
            "1\t1\tCall\\tMum\t2000-07-03\t09:30:00\t0\t0\n"
            "-1\t1202\tRead error - record is deleted\n"
            "-1\t1201\tRead error - ivalid record number\n"
            "1201\tRead error - ivalid record number\n"
            "0\n"
            "-1\t1403\tDelete error - record is already deleted\n"
            "0\n"
            "-1\t1202\tRead error - record is deleted\n"
            "-1\t2601\tSetReadCache error - out of memory\n"
            "2601\tSetReadCache error - out of memory\n");
}

TEST_F(ExecTest, UnknownOrMalformedStatementsAreEchoed) {
  // Eleven lines go in and nine come out, as the two blank ones print nothing. 99999999999 does
  // not fit in 32 bits and is echoed, not cut down to some other record number. Extra spaces and a
  // carriage return at the end do no harm.
  EXPECT_EQ(Run("frobnicate 3\n"
                "read\n"
                "read x\n"
                "read 1 2\n"
                "read 99999999999\n"
                "delete 1.5\n"
                "error now\n"
                "READ 0\n"
                "\n"
                "   \n"
                "  read   0  \r\n"),
            "?\tfrobnicate 3\n"
            "?\tread\n"
            "?\tread x\n"
            "?\tread 1 2\n"
            "?\tread 99999999999\n"
            "?\tdelete 1.5\n"
            "?\terror now\n"
            "?\tREAD 0\n"
            "1\t1\tCall\\tMum\t2000-07-03\t09:30:00\t0\t0\n");
}

TEST_F(ExecTest, EveryStatementHasAWordAndAFunction) {
  for (const Statement& s : Statements()) {
    EXPECT_FALSE(s.word.empty());
    EXPECT_NE(s.run, nullptr);
  }
}

// Runs the real program; returns its exit status and fills out and err.
int RunTool(const std::string& args, const std::string& input, std::string* out, std::string* err) {
  testing::TempDir io;
  const std::string in_path = io.File("in"), out_path = io.File("out"), err_path = io.File("err");
  testing::WriteFileBytes(in_path, Bytes(input.begin(), input.end()));
  // The shell splits args at spaces, which lets one string carry the command and its file; the
  // paths themselves must therefore contain none.
  const std::string command = std::string(MINDWICK_TABLE_TOOL) + " " + args + " <" + in_path +
                              " >" + out_path + " 2>" + err_path;
  const int status = std::system(command.c_str());
  const Bytes o = testing::ReadFileBytes(out_path), e = testing::ReadFileBytes(err_path);
  *out = std::string(o.begin(), o.end());
  *err = std::string(e.begin(), e.end());
  // system() returns a wait status, not the exit code. A program that did not exit normally gives
  // -1, which matches none of the statuses expected below.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(TableToolTest, CreateInfoAndExecOnANewTable) {
  testing::TempDir dir;
  const std::string path = dir.File("mindwick.db");
  std::string out, err;
  ASSERT_EQ(RunTool("create " + path, "", &out, &err), 0) << err;
  EXPECT_EQ(out, "");
  // The reminder columns at their offsets, then the record's.
  testing::ImageSpec image_def;
  image_def.columns = testing::ReminderImageColumns();
  int offset = kReminderRowSize;
  const std::vector<ColumnDef> columns = RecordColumns();
  // Carries on after the columns already in the image, each starting where the last one ended: Uid
  // takes 256 bytes from 138, so MadeDate starts at 394.
  for (size_t i = image_def.columns.size(); i < columns.size(); ++i) {
    image_def.columns.push_back({columns[i].name, static_cast<uint8_t>(columns[i].type),
                                 static_cast<int16_t>(columns[i].width),
                                 static_cast<int16_t>(offset)});
    offset += columns[i].width;
  }
  EXPECT_EQ(testing::ReadFileBytes(path), testing::BuildImage(image_def));

  EXPECT_EQ(RunTool("create " + path, "", &out, &err), 1);
  EXPECT_NE(err.find("Create error - file already exists"), std::string::npos) << err;

  // Also shows that the refused create left a table that still opens.
  ASSERT_EQ(RunTool("info " + path, "", &out, &err), 0) << err;
  EXPECT_EQ(out,
            "record count\t0\n"
            "deleted count\t0\n"
            "column count\t26\n"
            "record size\t924\n"
            "data offset\t1196\n"
            "reserved 0-35\t" +
                std::string(72, '0') +
                "\n"
                "reserved 48-51\t00000000\n"
                "column\tFrequency\tColChar\t1\t0\n"
                "column\tMessage\tColString\t128\t1\n"
                "column\tDate\tColDate\t4\t129\n"
                "column\tTime\tColTime\t3\t133\n"
                "column\tDayNumber\tColChar\t1\t136\n"
                "column\tLastDayDone\tColChar\t1\t137\n"
                "column\tUid\tColString\t256\t138\n"
                "column\tMadeDate\tColDate\t4\t394\n"
                "column\tMadeTime\tColTime\t3\t398\n"
                "column\tChangedDate\tColDate\t4\t401\n"
                "column\tChangedTime\tColTime\t3\t405\n"
                "column\tDeliveredDate\tColDate\t4\t408\n"
                "column\tDeliveredTime\tColTime\t3\t412\n"
                "column\tAnsweredDate\tColDate\t4\t415\n"
                "column\tAnsweredTime\tColTime\t3\t419\n"
                "column\tAnsweredOnDate\tColDate\t4\t422\n"
                "column\tAnsweredOnTime\tColTime\t3\t426\n"
                "column\tNotifyId\tColLong\t4\t429\n"
                "column\tRule\tColString\t256\t433\n"
                "column\tAllDay\tColChar\t1\t689\n"
                "column\tWarnings\tColString\t32\t690\n"
                "column\tRepeatMinutes\tColShort\t2\t722\n"
                "column\tExcept\tColString\t128\t724\n"
                "column\tZone\tColString\t64\t852\n"
                "column\tWarnedDate\tColDate\t4\t916\n"
                "column\tWarnedTime\tColTime\t3\t920\n");

  // Failing and unknown statements still end in status 0; the results of a script are in its
  // output, not in the exit status.
  ASSERT_EQ(RunTool("exec " + path, "read 0\nerror\nbogus\n", &out, &err), 0) << err;
  EXPECT_EQ(out,
            "-1\t1201\tRead error - ivalid record number\n"
            "1201\tRead error - ivalid record number\n"
            "?\tbogus\n");
}

TEST(TableToolTest, AFileThatDoesNotOpenExitsWithOne) {
  testing::TempDir dir;
  // Ten bytes are too few for a table header, so this file exists but cannot be opened as a table.
  testing::WriteFileBytes(dir.File("bad.db"), Bytes(10, 0));
  for (const std::string& name : {std::string("missing.db"), std::string("bad.db")}) {
    for (const char* command : {"info ", "exec "}) {
      std::string out, err;
      EXPECT_EQ(RunTool(command + dir.File(name), "read 0\n", &out, &err), 1) << command << name;
      EXPECT_EQ(out, "");
      EXPECT_NE(err.find("Open error - file could not be opened"), std::string::npos) << err;
    }
  }
  std::string out, err;
  // The directory "no" was never made, so the file cannot be created in it.
  EXPECT_EQ(RunTool("create " + dir.File("no/dir.db"), "", &out, &err), 1);
  EXPECT_NE(err.find("Create error - file could not be created"), std::string::npos) << err;
}

TEST(TableToolTest, HelpAndUsage) {
  std::string out, err;
  EXPECT_EQ(RunTool("--help", "", &out, &err), 0);
  EXPECT_NE(out.find("mindwick-table exec FILE"), std::string::npos);
  EXPECT_NE(out.find("  read\n"), std::string::npos);
  EXPECT_NE(out.find("64 the command line is wrong"), std::string::npos);
  EXPECT_EQ(RunTool("", "", &out, &err), 64);
  EXPECT_NE(err.find("usage:"), std::string::npos);
  EXPECT_EQ(RunTool("drop x.db", "", &out, &err), 64);
  // rfind with position 0 matches only at the start: the complaint has to come first, and more
  // text may follow it.
  EXPECT_EQ(err.rfind("mindwick-table: \"drop\" is not a command\n", 0), 0u) << err;
  EXPECT_EQ(RunTool("--version", "", &out, &err), 0);
  EXPECT_EQ(out, "mindwick-table " MINDWICK_VERSION "\n");
}

}  // namespace
}  // namespace mindwick
