/*
 * Tests how VoucherMonths loads and saves a branch's month of vouchers into the shared
 * denpyouMonth, and how it keeps the month before it. They also cover moving a damaged file aside,
 * dropping unsaved edits, and the caption periodCaption builds. Each test starts from reset shared
 * state and a fresh temporary drive root that holds a "本店" folder.
 */
#include "vouchers/core/period_caption.h"
#include "vouchers/core/voucher_months.h"

#include "storage/months.h"
#include "storage/paths.h"
#include "storage/state.h"
#include "support/files.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace lukana;
namespace fs = std::filesystem;

namespace {

class VoucherMonthsTest : public testing::Test {
  protected:
    void SetUp() override {
        // Clears the shared month so vouchers from one test never show in the next; the root is
        // set before any folder path is built.
        resetSharedState();
        driveRoot = temp.str();
        rootName = "ktlukana";
        fs::create_directories(busyoFolderPath("本店"));
    }
    // Writes a month with one voucher of amount on day 1.
    void writeMonth(const std::string& path, double amount) {
        auto month = std::make_unique<DenpyouMonth>();
        (*month)[1].denpyouCount = 1;
        (*month)[1].amount[0] = amount;
        // ASSERT_TRUE inside a helper returns only from writeMonth, so the test itself keeps
        // running after a failed write.
        ASSERT_TRUE(writeDenpyouMonth(path, *month).ok());
    }
    // Counts the files beside path whose names start with its file name plus ".broken-", where a
    // damaged file is moved; each bool adds 0 or 1.
    int asideCopies(const std::string& path) const {
        int n = 0;
        for (const auto& e : fs::directory_iterator(fs::path(path).parent_path()))
            n += e.path().filename().string().starts_with(fs::path(path).filename().string() +
                                                          ".broken-");
        return n;
    }
    TempDir temp;
};

TEST_F(VoucherMonthsTest, OlderNameIsReadAndTheSaveGoesUnderThePlainName) {
    const std::string older = denpyouPath("本店", 2003, 3, true);
    writeMonth(older, 1234);
    writeMonth(denpyouPath("本店", 2003, 2), 77);
    const std::string olderBytes = readBytes(older);
    VoucherMonths months;
    // No plain file exists for March, so load reads the older name and reports no damage; the
    // previous month is February 2003, which has 28 days.
    EXPECT_TRUE(months.load("本店", 2003, 3).empty());
    EXPECT_EQ(denpyouMonth[1].amount[0], 1234);
    EXPECT_EQ(months.previous()[1].amount[0], 77);
    EXPECT_EQ(months.previousMonth(), 2);
    EXPECT_EQ(months.previousDays(), 28);
    denpyouMonth[1].amount[0] = 999;
    ASSERT_TRUE(months.save("本店", 2003, 3).ok());
    // The save goes under the plain name, and the older file keeps every byte.
    EXPECT_TRUE(fs::exists(busyoFolderPath("本店") + "/20033u.dat"));
    EXPECT_EQ(readBytes(older), olderBytes);
}

TEST_F(VoucherMonthsTest, JanuaryLooksBackToDecemberOfTheYearBefore) {
    writeMonth(denpyouPath("本店", 2003, 12), 5);
    VoucherMonths months;
    months.load("本店", 2004, 1);
    EXPECT_EQ(months.previousYear(), 2003);
    EXPECT_EQ(months.previousMonth(), 12);
    EXPECT_EQ(months.previousDays(), 31);
    EXPECT_EQ(months.previous()[1].amount[0], 5);
    // December comes from the year before, while January itself has no file and loads with no
    // vouchers on day 1.
    EXPECT_EQ(denpyouMonth[1].denpyouCount, 0);
}

TEST_F(VoucherMonthsTest, ADamagedPlainFileIsMovedAsideAndTheOlderNameShows) {
    const std::string plain = denpyouPath("本店", 2003, 3);
    writeBytes(plain, "garbage\r\n");
    writeMonth(denpyouPath("本店", 2003, 3, true), 42);
    VoucherMonths months;
    const auto damaged = months.load("本店", 2003, 3);
    // The damaged plain file is reported once and moved aside unchanged, and the month then falls
    // back to the older name's 42.
    ASSERT_EQ(damaged.size(), 1u);
    EXPECT_EQ(damaged[0].path, plain);
    ASSERT_TRUE(damaged[0].movedTo);
    EXPECT_TRUE(damaged[0].movedTo->starts_with(plain + ".broken-"));
    EXPECT_FALSE(fs::exists(plain));
    EXPECT_EQ(readBytes(*damaged[0].movedTo), "garbage\r\n");
    EXPECT_EQ(denpyouMonth[1].amount[0], 42);
    EXPECT_EQ(asideCopies(plain), 1);
    // A missing file says nothing.
    EXPECT_TRUE(months.load("本店", 2005, 7).empty());
}

TEST_F(VoucherMonthsTest, AFailingSaveIsReported) {
    VoucherMonths months;
    // SetUp makes no "支店" folder, so the save has nowhere to write and ok() is false.
    months.load("支店", 2003, 3); // no folder
    EXPECT_FALSE(months.save("支店", 2003, 3).ok());
}

TEST(PeriodCaption, NamesThePeriod) {
    struct Case {
        int closingDay, month, day, previousMonth;
        const char* caption;
    };
    // With closing day 20, day 25 of December opens the period on the 21st of the same month,
    // while day 10 opens it on the 21st of the month before; closing day 31 or 0 counts from the
    // 1st.
    const Case cases[] = {
        {20, 12, 25, 11, " 12月 21日～ 12月 25日までの合計"},
        {20, 12, 10, 11, " 11月 21日～ 12月 10日までの合計"},
        {31, 12, 10, 11, " 12月 1日～ 10日までの合計"},
        {0, 12, 10, 11, " 12月 1日～ 10日までの合計"},
        {20, 4, 2, 3, " 3月 21日～ 4月 2日までの合計"},
        {20, 4, 20, 3, " 3月 21日～ 4月 20日までの合計"},
        {20, 4, 21, 3, " 4月 21日～ 4月 21日までの合計"},
        {20, 1, 5, 12, " 12月 21日～ 1月 5日までの合計"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(periodCaption(c.closingDay, c.month, c.day, c.previousMonth), c.caption);
}

} // namespace

// Dropping what was not saved puts the shown month back as last loaded, or as last saved.
TEST_F(VoucherMonthsTest, DroppingTheUnsavedGoesBackToTheMonthLoadedOrSaved) {
    writeMonth(denpyouPath("本店", 2003, 3), 1000);
    VoucherMonths months;
    denpyouMonth[1].amount[0] = 5;
    // Nothing has been loaded, so there is no month to restore and the edit stays.
    months.dropUnsaved(); // nothing loaded yet: nothing to go back to
    EXPECT_EQ(denpyouMonth[1].amount[0], 5);
    ASSERT_TRUE(months.load("本店", 2003, 3).empty());
    denpyouMonth[1].amount[0] = 2000;
    denpyouMonth[2].denpyouCount = 1;
    denpyouMonth[1].kept[0].amountTyped = true;
    // Restores the loaded amounts and counts and clears the kept amountTyped flags.
    months.dropUnsaved();
    EXPECT_EQ(denpyouMonth[1].amount[0], 1000);
    EXPECT_EQ(denpyouMonth[2].denpyouCount, 0);
    EXPECT_FALSE(denpyouMonth[1].kept[0].amountTyped);

    denpyouMonth[1].amount[0] = 3000;
    ASSERT_TRUE(months.save("本店", 2003, 3).ok());
    denpyouMonth[1].amount[0] = 4000;
    // After a save, dropping goes back to the saved 3000, not the loaded 1000.
    months.dropUnsaved();
    EXPECT_EQ(denpyouMonth[1].amount[0], 3000);
}
