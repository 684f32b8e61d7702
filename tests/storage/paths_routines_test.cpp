/*
 * Tests the storage helpers: names and paths built from the shared driveRoot, text and number
 * routines, date carrying, CSV output and the atomic file writer. Some tests set shared globals
 * (driveRoot, filePath, csvText) before calling the code that reads them. The atomic-file tests
 * install a hook that fails one chosen write stage, and it must be cleared after each call.
 */
#include "storage/atomic_file.h"
#include "storage/paths.h"
#include "storage/routines.h"
#include "storage/state.h"
#include "support/files.h"
#include "support/temp_dir.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace lukana;

// The month has no leading zero, so 2003 with 1 gives 20031 and with 11 gives 200311. The true
// flag puts a space before the year and before the month.
TEST(Paths, MonthFileNames) {
    EXPECT_EQ(monthFileName(2003, 1, ".dat"), "20031.dat");
    EXPECT_EQ(monthFileName(2003, 11, ".dat"), "200311.dat");
    EXPECT_EQ(monthFileName(2003, 7, "u.dat"), "20037u.dat");
    EXPECT_EQ(monthFileName(2003, 7, ".dat", true), " 2003 7.dat");
    EXPECT_EQ(monthFileName(2003, 11, "u.dat", true), " 2003 11u.dat");
}

// Refused: empty, . and .., separators, reserved characters, a leading or trailing space, dot or
// ideographic space, and a tab.
TEST(Paths, SafeFolderNames) {
    for (const char* ok : {"本店", "Bar One", "二号店(新宿)", "a.b"})
        EXPECT_TRUE(isSafeFolderName(ok)) << ok;
    for (const char* bad : {"", ".", "..", "a/b", "a\\b", "a:b", "a*", "a?", "a\"b", "<a>", "a|b",
                            " a", "a ", ".a", "a.", "a\tb", "\u3000本店", "本店\u3000"})
        EXPECT_FALSE(isSafeFolderName(bad)) << bad;
    // 85 kanji fill the 255 bytes a folder name may have; one byte more is refused.
    std::string longest;
    // Each 店 is three UTF-8 bytes, so 85 make exactly 255.
    for (int i = 0; i < 85; ++i)
        longest += "店";
    EXPECT_TRUE(isSafeFolderName(longest));
    EXPECT_FALSE(isSafeFolderName(longest + "a"));
}

TEST(Paths, BuiltFromTheDriveRoot) {
    // driveRoot is a shared global that every path helper below reads.
    driveRoot = "/drive";
    EXPECT_EQ(dataRoot(), "/drive/ktlukana");
    EXPECT_EQ(backupRoot(), "/drive/ktlukanabu");
    EXPECT_EQ(rootFilePath("misena.dat"), "/drive/ktlukana/misena.dat");
    EXPECT_EQ(busyoFilePath("本店", "menud.dat"), "/drive/ktlukana/本店/menud.dat");
    // An empty or unsafe folder name yields an empty path.
    EXPECT_EQ(busyoFilePath("", "menud.dat"), "");
    EXPECT_EQ(busyoFilePath("..", "menud.dat"), "");
    EXPECT_EQ(chooseDriveRoot("/given"), "/given");
}

TEST(Routines, KanmaNuki) {
    EXPECT_EQ(KanmaNuki("a,b,,c"), "abc");
    EXPECT_EQ(KanmaNuki(""), "");
    EXPECT_EQ(KanmaNuki("1,200，"), "1200，"); // a full-width comma stays
}

TEST(Routines, Nissuu) {
    // 2100 is a century not divisible by 400, so February has 28 days; 2000 is, so 29. A month
    // outside 1 to 12 gives 0.
    EXPECT_EQ(Nissuu(2003, 2), 28);
    EXPECT_EQ(Nissuu(2004, 2), 29);
    EXPECT_EQ(Nissuu(2100, 2), 28);
    EXPECT_EQ(Nissuu(2000, 2), 29);
    EXPECT_EQ(Nissuu(2003, 4), 30);
    EXPECT_EQ(Nissuu(2003, 12), 31);
    EXPECT_EQ(Nissuu(2003, 0), 0);
    EXPECT_EQ(Nissuu(2003, 13), 0);
    EXPECT_EQ(Nissuu(2003, -1), 0);
}

TEST(Routines, MonthBefore) {
    struct Case {
        int year, month;
        YearMonth before;
    };
    // January steps back to December of the year before, unclamped, so year 1 gives year 0.
    const Case cases[] = {
        {2004, 1, {2003, 12}},  {2004, 2, {2004, 1}}, {2004, 3, {2004, 2}},
        {2004, 12, {2004, 11}}, {1, 1, {0, 12}},      {9999, 1, {9998, 12}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(monthBefore(c.year, c.month), c.before) << c.year << "/" << c.month;
}

TEST(Routines, DatesCarryAsACalendarDoes) {
    // February 2003 has 28 days, so day 30 carries to 2 March. Day 0 is the last day of the month
    // before, and day -30 of January 2004 counts back from 31 December to 1 December.
    EXPECT_EQ(normalizeDate(2003, 2, 30), (CivilDate{2003, 3, 2}));
    EXPECT_EQ(normalizeDate(2003, 13, 1), (CivilDate{2004, 1, 1}));
    EXPECT_EQ(normalizeDate(2003, 3, 0), (CivilDate{2003, 2, 28}));
    EXPECT_EQ(normalizeDate(2003, 0, 1), (CivilDate{2002, 12, 1}));
    EXPECT_EQ(normalizeDate(2004, 1, -30), (CivilDate{2003, 12, 1}));
    EXPECT_TRUE(isValidDate(2004, 2, 29));
    EXPECT_FALSE(isValidDate(2003, 2, 29));
    EXPECT_FALSE(isValidDate(0, 1, 1));
    EXPECT_EQ(weekday(2026, 12, 10), 4); // a Thursday
}

TEST(Routines, LeadingNumber) {
    struct Case {
        const char* text;
        double value;
    };
    // Blanks are skipped even between sign and digits. A comma, a second point or a letter ends
    // the figure. An exponent counts only with digits after it (2E gives 2), and text with no
    // digits gives 0.
    const Case cases[] = {
        {"500円", 500}, {"1 200", 1200}, {" - 3.5x", -3.5}, {"", 0},   {"abc", 0},     {"1,200", 1},
        {".5", 0.5},    {"2E3", 2000},   {"2E", 2},         {"+7", 7}, {"1.2.3", 1.2}, {"-", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(leadingNumber(c.text), c.value) << c.text;
}

namespace {
// A character of the first 65536 in UTF-8.
std::string utf8(char32_t c) {
    // For example, U+3000 is at least 0x800, so it takes three bytes: E3 80 80.
    if (c < 0x80)
        return std::string(1, static_cast<char>(c));
    if (c < 0x800)
        return {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
    return {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
            static_cast<char>(0x80 | (c & 0x3F))};
}
} // namespace

// Every blank, Unicode's spaces and separators too, is skipped wherever it stands, as the boxes
// make it a plain space: a figure behind a thin space is read whole, digits and all.
TEST(Routines, EveryBlankIsSkipped) {
    const char32_t blanks[] = {U' ',      U'\t',     U'\n',     U'\v',     U'\f',     U'\r',
                               U'\u0085', U'\u00A0', U'\u1680', U'\u2000', U'\u2005', U'\u2009',
                               U'\u200A', U'\u2028', U'\u2029', U'\u202F', U'\u205F', U'\u3000'};
    for (char32_t blank : blanks) {
        EXPECT_TRUE(isBlank(blank)) << std::hex << static_cast<unsigned>(blank);
        const std::string b = utf8(blank);
        EXPECT_EQ(leadingNumber(b + "1000"), 1000) << b;
        EXPECT_EQ(leadingNumber("-" + b + "1" + b + "000" + b), -1000) << b;
        // 999999999999.5 rounds up to 1000000000000, thirteen whole digits.
        EXPECT_EQ(leadingWholeDigits(b + "999999999999.5"), 13) << b;
    }
    // Not blanks: the zero-width space and joiners, an underscore; a character cut short.
    for (char32_t other : {U'\u200B', U'\u200D', U'\u2060', U'\uFEFF', U'_', U'\u3001'}) {
        EXPECT_FALSE(isBlank(other)) << std::hex << static_cast<unsigned>(other);
        EXPECT_EQ(leadingNumber(utf8(other) + "1000"), 0);
    }
    // A three-byte sequence cut after two bytes is no blank, so no number is read.
    EXPECT_EQ(leadingNumber("\xE2\x80"
                            "1000"),
              0);
}

// The whole digits of the figure a typed amount reads as, which the amount boxes limit.
TEST(Routines, LeadingWholeDigitsCountTheFigureAsRead) {
    struct Case {
        const char* text;
        int digits;
    };
    // Digits are counted after the exponent is applied and the figure rounded, leading zeros
    // dropped. 0.00123e400 is 1.23e397, 398 digits; .5 rounds to 1 and counts one; 1e400 counts
    // 401 though it reads as 0.
    const Case cases[] = {
        {"1e20", 21},
        {"1E13", 14},
        {"-1e12", 13},
        {"1e12", 13},
        {"9.99e11", 12},
        {"1e5", 6},
        {"1e400", 401},
        {"-1e400", 401},
        {"1e-400", 0},
        {"1e", 1},
        {"12e", 2},
        {"e5", 0},
        {"", 0},
        {"-", 0},
        {"0", 0},
        {".5", 1},
        {".4", 0},
        {"999999999999", 12},
        {"-999999999999", 12},
        {"1000000000000", 13},
        {"999999999999.4", 12},
        {"999999999999.5", 13},
        {"0.0001e15", 12},
        {"00012", 2},
        {"1 2 3e1 0", 13},
        {"12abc99", 2},
        {"0.000e999", 0},
        {"1e+2x", 3},
        {"0.00123e400", 398},
    };
    for (const auto& c : cases)
        EXPECT_EQ(leadingWholeDigits(c.text), c.digits) << c.text;
    // What the check passes is what the amount is read as: within twelve digits, never infinite.
    EXPECT_EQ(leadingNumber("1e5"), 100000);
    EXPECT_EQ(leadingNumber("9.99e11"), 999000000000);
    EXPECT_EQ(leadingNumber("1e400"), 0);
}

TEST(Routines, CsvHozonWritesOneValue) {
    TempDir dir;
    // csvHozon reads its path and text from filePath and csvText, so both are set first. The
    // expected bytes end in CR LF although csvText does not.
    filePath = (dir.path() / "a.csv").string();
    csvText = "日付,売上\r\n1,500";
    ASSERT_TRUE(csvHozon().ok());
    EXPECT_EQ(readBytes(filePath), "\x93\xFA\x95t,\x94\x84\x8F\xE3\r\n1,500\r\n");
}

TEST(Routines, CsvLineQuotesOnlyFieldsThatWouldSplit) {
    struct Case {
        std::vector<std::string> fields;
        const char* line;
    };
    // Only a field holding a comma or double quote is quoted, with inner quotes doubled. An empty
    // list and one empty field both give an empty line.
    const Case cases[] = {
        {{}, ""},
        {{""}, ""},
        {{"", "", ""}, ",,"},
        {{" 1", "火", "0", "25.%"}, " 1,火,0,25.%"},
        {{"123,456", "x"}, "\"123,456\",x"},
        {{"say \"hi\""}, "\"say \"\"hi\"\"\""},
        {{"\""}, "\"\"\"\""},
        {{",", "a\"b,c"}, "\",\",\"a\"\"b,c\""},
        {{"a b", "　本店", "\\1234"}, "a b,　本店,\\1234"}, // blanks and backslashes stay bare
    };
    for (const auto& c : cases)
        EXPECT_EQ(csvLine(c.fields), c.line) << c.line;
}

TEST(AtomicFile, AFailedStepLeavesTheOldFileWhole) {
    TempDir dir;
    const std::string path = (dir.path() / "ttid.dat").string();
    writeBytes(path, "old\r\n");
    // Each stage fails in turn. The hook is cleared after every call so it cannot fail later
    // writes, the final one included.
    for (WriteStage failing :
         {WriteStage::Create, WriteStage::Write, WriteStage::Sync, WriteStage::Rename}) {
        setWriteFaultHook([&](WriteStage s) { return s == failing; });
        Status s = writeFileAtomically(path, "new\r\n");
        setWriteFaultHook(nullptr);
        EXPECT_FALSE(s.ok()) << static_cast<int>(failing);
        EXPECT_EQ(readBytes(path), "old\r\n");
        // No temporary file is left beside it.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
    }
    ASSERT_TRUE(writeFileAtomically(path, "new\r\n").ok());
    EXPECT_EQ(readBytes(path), "new\r\n");
}

TEST(AtomicFile, ANewFileGetsTheUsualModeAndAReplacedOneKeepsItsOwn) {
    TempDir dir;
    const std::string fresh = (dir.path() / "new.dat").string();
    const std::string kept = (dir.path() / "kept.dat").string();
    writeBytes(kept, "old");
    ::chmod(kept.c_str(), 0604);
    {
        // A new file comes out 0640, which is 0666 with the 027 bits cleared. The replaced file
        // keeps its 0604.
        UmaskGuard mask(027);
        ASSERT_TRUE(writeFileAtomically(fresh, "new").ok());
        ASSERT_TRUE(writeFileAtomically(kept, "new").ok());
    }
    EXPECT_EQ(modeOf(fresh), 0640);
    EXPECT_EQ(modeOf(kept), 0604);
    EXPECT_EQ(readBytes(kept), "new");
}

TEST(AtomicFile, MissingFolderAndFileFail) {
    TempDir dir;
    // The writer creates no missing folder, and reading fails both for a missing file and for a
    // folder.
    EXPECT_FALSE(writeFileAtomically((dir.path() / "no" / "x.dat").string(), "x").ok());
    std::string bytes;
    EXPECT_FALSE(readWholeFile((dir.path() / "missing.dat").string(), bytes).ok());
    EXPECT_FALSE(readWholeFile(dir.str(), bytes).ok());
}
