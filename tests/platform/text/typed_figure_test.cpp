#include "platform/text/typed_figure.h"
#include "storage/display_format.h"
#include "storage/routines.h"

#include <gtest/gtest.h>

using namespace lukana;
using namespace lukana::platform;

// One rule for every box and cell taking a figure, judged from the text the window wrote into
// it last and the text after the user's edit.
TEST(TypedFigure, TheFigureStoredIsTheFigureShownAndNoNewOnePassesTheLimit) {
    constexpr int amount = kAmountDigits;
    const struct {
        const char* what;
        QString written;
        QString typed;
        int limit;
        bool accepted;
        QString text;
    } cases[] = {
        {"full-width digits", "", "１２３", amount, true, "123"},
        {"full-width minus, comma and point", "", "－１，２３４．５", amount, true, "-1234.5"},
        {"the minus sign as a mathematical minus", "", "−５", amount, true, "-5"},
        {"no limit, made plain still", "", "１，０００", 0, true, "1000"},
        {"twelve full-width digits", "", "９９９９９９９９９９９９", amount, true, "999999999999"},
        {"thirteen full-width digits", "", "１２３４５６７８９０１２３", amount, false,
         "1234567890123"},
        // 15 significant digits keep 999999999999.5, shown as 1,000,000,000,000.
        {"a fraction the file rounds up to 13 digits", "", "999999999999.4999", amount, false,
         "999999999999.4999"},
        {"a fraction the file keeps at 12 digits", "", "999999999999.4", amount, true,
         "999999999999.4"},
        {"an exponent", "", "1e20", amount, false, "1e20"},
        {"a full-width exponent", "", "１e２０", amount, false, "1e20"},
        {"a leading figure and a unit", "", "５００円", amount, false, "500円"},
        {"the window's long figure", "-1999999999998", "-1999999999998", amount, true,
         "-1999999999998"},
        {"the window's long figure written with commas", "-1,999,999,999,998", "-1999999999998",
         amount, true, "-1999999999998"},
        {"a long figure shortened", "-12345678901234", "-1234567890123", amount, true,
         "-1234567890123"},
        {"its minus sign deleted", "-1999999999998", "1999999999998", amount, false,
         "1999999999998"},
        {"its point deleted", "999999999999.5", "9999999999995", amount, false, "9999999999995"},
        {"a digit of its fraction deleted", "1234567890123.45", "1234567890123.4", amount, true,
         "1234567890123.4"},
        // Compared as the files hold them, not as whole yen: .14 becomes .4, a larger figure.
        {"a digit of its fraction deleted, the figure grown", "1999999999998.14", "1999999999998.4",
         amount, false, "1999999999998.4"},
        {"an editor moved to an empty cell", "", "1234567890123", amount, false, "1234567890123"},
        // After a refusal the text is the window's again: an undo brings it back whole.
        {"an undo back to the window's figure", "1999999999998", "1999999999998", amount, true,
         "1999999999998"},
        {"a digit in place of another", "1234567890123", "1234567890129", amount, false,
         "1234567890129"},
        {"a thin space before a figure", "", "\u20091000", amount, true, " 1000"},
        {"a thin space hiding a figure's rounding", "", "\u2009999999999999.5", amount, false,
         " 999999999999.5"},
        {"a line separator after a figure", "", "1000\u2028", amount, true, "1000 "},
        {"a vertical tab and a form feed around a figure", "", "\v1000\f", amount, true, " 1000 "},
        {"a zero-width space, no blank", "", "\u200B1000", amount, false, "\u200B1000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TypedFigure judged = judgeTypedFigure(c.written, c.typed, c.limit);
        EXPECT_EQ(judged.accepted, c.accepted);
        EXPECT_EQ(judged.text, c.text);
    }
}

// Whatever character stands before, after or inside a figure, a figure box keeps a text the
// files read as the figure it shows, or refuses it: a blank is the same for both.
TEST(TypedFigure, NoCharacterMakesTheFigureReadOtherThanShown) {
    for (char32_t u = 0; u < 0x10000; ++u) {
        if (u >= 0xD800 && u <= 0xDFFF)
            continue;
        const QString c(QChar(static_cast<char16_t>(u)));
        for (const QString& typed : {c + "1000", "1000" + c, "10" + c + "00"}) {
            const TypedFigure judged = judgeTypedFigure({}, typed, kAmountDigits);
            if (!judged.accepted)
                continue;
            // As it shows: the text less the spaces Qt sees in it.
            QString shown = judged.text;
            shown.removeIf([](QChar k) { return k.isSpace(); });
            bool figure = false;
            const double value = shown.toDouble(&figure);
            ASSERT_TRUE(figure) << std::hex << static_cast<unsigned>(u);
            EXPECT_EQ(leadingNumber(judged.text.toStdString()), value)
                << std::hex << static_cast<unsigned>(u);
        }
    }
}
