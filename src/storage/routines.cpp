/*
 * Shared storage helpers: calendar arithmetic, reading a figure out of the text of a box, and
 * building and saving CSV. The calendar part turns any year, month and day into a count of days
 * since 1970-01-01 (serialDay) and back (normalizeDate), so months and days past their range carry
 * as on a calendar. leadingNumber and leadingWholeDigits share one scan: it drops every blank
 * isBlank accepts, then reads the longest leading number. csvLine builds one line, and
 * writeCsvText encodes the shared csvText through toCp932 before writing it.
 */
#include "routines.h"

#include "atomic_file.h"
#include "cp932.h"
#include "state.h"
#include "utf8.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>

namespace lukana {

std::string KanmaNuki(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != ',')
            out.push_back(c);
    return out;
}

namespace {
bool leapYear(long long y) {
    // The Gregorian rule: 2000 is a leap year, 1900 is not.
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}
int monthLength(long long y, int m) {
    static constexpr int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // m must be 1..12 because the table is indexed by m - 1; Nissuu and isValidDate test the range
    // before calling.
    return m == 2 && leapYear(y) ? 29 : lengths[m - 1];
}
} // namespace

int Nissuu(int year, int month) {
    if (month < 1 || month > 12)
        return 0; // no such month: callers test for it
    return monthLength(year, month);
}

YearMonth monthBefore(int year, int month) {
    return month == 1 ? YearMonth{year - 1, 12} : YearMonth{year, month - 1};
}

bool isValidDate(int year, int month, int day) {
    // The month test comes before monthLength in the && chain, so month 13 returns false instead
    // of indexing past the table.
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= monthLength(year, month);
}

long long serialDay(long long year, long long month, long long day) {
    constexpr long long limit = 1'000'000'000;
    // Clamping keeps year * 12 and the era products well inside long long.
    auto clamp = [](long long v) { return v < -limit ? -limit : v > limit ? limit : v; };
    year = clamp(year);
    month = clamp(month);
    day = clamp(day);
    long long months = year * 12 + (month - 1);
    // Floor division of the month total keeps m in 1..12 for negative totals: year 0, month 0
    // gives months -1, y -1, m 12.
    long long y = months >= 0 ? months / 12 : -((11 - months) / 12);
    long long m = months - y * 12 + 1; // 1..12
    // Days from the civil calendar, for the first of the month.
    y -= m <= 2;
    long long era = (y >= 0 ? y : y - 399) / 400;
    long long yoe = y - era * 400;
    long long doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5;
    long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // Days are added last, so day 0 is the day before the first and day 32 runs into the next
    // month.
    return era * 146097 + doe - 719468 + (day - 1);
}

CivilDate normalizeDate(long long year, long long month, long long day) {
    // Going through serialDay lets overflowing parts carry first, so 2024-02-30 comes back as
    // 2024-03-01; the added offset counts z from 0000-03-01.
    long long z = serialDay(year, month, day) + 719468;
    long long era = (z >= 0 ? z : z - 146096) / 146097;
    long long doe = z - era * 146097;
    long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    long long mp = (5 * doy + 2) / 153;
    long long d = doy - (153 * mp + 2) / 5 + 1;
    long long m = mp < 10 ? mp + 3 : mp - 9;
    long long y = yoe + era * 400 + (m <= 2);
    return {static_cast<int>(y), static_cast<int>(m), static_cast<int>(d)};
}

int weekday(int year, int month, int day) {
    using namespace std::chrono;
    sys_days d =
        year_month_day{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                       std::chrono::day(static_cast<unsigned>(day))};
    // c_encoding numbers Sunday 0 through Saturday 6, the order kNames uses.
    return static_cast<int>(std::chrono::weekday(d).c_encoding());
}

std::string weekdayName(int year, int month, int day) {
    static constexpr const char* kNames[] = {"日", "月", "火", "水", "木", "金", "土"};
    return kNames[weekday(year, month, day)];
}

bool isBlank(char32_t c) {
    switch (c) {
    case U' ':
    case U'\t':
    case U'\n':
    case U'\v':
    case U'\f':
    case U'\r':
    case U'\u0085':
    case U'\u00A0':
    case U'\u1680':
    case U'\u2028':
    case U'\u2029':
    case U'\u202F':
    case U'\u205F':
    case U'\u3000':
        return true;
    default:
        return c >= U'\u2000' && c <= U'\u200A';
    }
}

namespace {

// The length in bytes of the blank the UTF-8 text holds at i; 0 where it holds none.
size_t blankLength(std::string_view text, size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80)
        return isBlank(lead) ? 1 : 0;
    const Utf8Char c = twoOrThreeByteCharAt(text, i); // no blank lies past the first 65536
    // Four-byte or invalid sequences give 0, so the caller keeps them one byte at a time.
    return c.length > 0 && isBlank(c.code) ? c.length : 0;
}

// The longest leading number of a text, blanks dropped: [+-]digits[.digits][E[+-]digits].
struct NumberText {
    std::string chars;                          // the text without blanks
    size_t mantissa = 0, exponent = 0, end = 0; // where the unsigned mantissa, E and number end
    bool found = false;
    bool negative = false;
};

NumberText scanLeadingNumber(std::string_view text) {
    NumberText n;
    n.chars.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const size_t blank = blankLength(text, i);
        // Blanks are dropped anywhere, not only at the ends: "1 234" reads as 1234.
        if (blank == 0)
            n.chars.push_back(text[i]);
        // Advancing at least one byte lets each byte that starts no blank be copied on its own.
        i += std::max<size_t>(blank, 1);
    }
    const std::string& s = n.chars;
    auto digit = [&](size_t i) { return i < s.size() && s[i] >= '0' && s[i] <= '9'; };
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        n.negative = s[i++] == '-';
    n.mantissa = i;
    for (; digit(i); ++i)
        n.found = true;
    if (i < s.size() && s[i] == '.')
        for (++i; digit(i); ++i)
            n.found = true;
    n.exponent = n.end = i;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            ++j;
        const size_t digitsFrom = j;
        while (digit(j))
            ++j;
        // An E without digits stays outside the number: in "3E+" end stays at 1 and the value is
        // 3; "1 2.5e3x" gives chars "12.5e3x", exponent 4, end 6.
        if (j > digitsFrom)
            n.end = j;
    }
    return n;
}

// The magnitude of the number; false when it lies beyond the range of a double.
bool magnitudeOf(const NumberText& n, double& value) {
    value = 0;
    // Only the unsigned text from mantissa to end is parsed; the sign is applied by leadingNumber.
    const char* from = n.chars.data() + n.mantissa;
    return std::from_chars(from, n.chars.data() + n.end, value).ec !=
           std::errc::result_out_of_range;
}

// Whole digits of a number beyond the range of a double, from its text: those of the mantissa
// from its first digit that is not 0, moved by the exponent; none for a number too small.
int wholeDigitsOfText(const NumberText& n) {
    constexpr long long kFar = 1'000'000; // any exponent past this is as good as it
    long long beforePoint = 0, leadingZeros = 0;
    bool point = false, nonZero = false;
    // For "0.00123E500", beforePoint is 1 and leadingZeros 3, so whole is 1 - 3 + 500 = 498, the
    // digits of 1.23E497.
    for (size_t i = n.mantissa; i < n.exponent; ++i) {
        const char c = n.chars[i];
        if (c == '.') {
            point = true;
            continue;
        }
        if (!nonZero && c == '0')
            ++leadingZeros;
        nonZero = nonZero || c != '0';
        if (!point)
            ++beforePoint;
    }
    long long exponent = 0;
    size_t i = n.exponent + 1;
    const bool down = i < n.end && n.chars[i] == '-';
    for (; i < n.end; ++i)
        if (n.chars[i] >= '0' && n.chars[i] <= '9')
            exponent = std::min(kFar, exponent * 10 + (n.chars[i] - '0'));
    const long long whole = beforePoint - leadingZeros + (down ? -exponent : exponent);
    // An all-zero mantissa has no whole digits whatever the exponent; the lower clamp covers
    // numbers below 1.
    return nonZero ? static_cast<int>(std::clamp(whole, 0LL, kFar)) : 0;
}

} // namespace

double leadingNumber(std::string_view text) {
    const NumberText n = scanLeadingNumber(text);
    double v = 0;
    if (!n.found || !magnitudeOf(n, v))
        return 0;
    return n.negative ? -v : v;
}

int leadingWholeDigits(std::string_view text) {
    const NumberText n = scanLeadingNumber(text);
    double v = 0;
    if (!n.found)
        return 0;
    if (!magnitudeOf(n, v))
        return wholeDigitsOfText(n);
    // Whole yen as a box or cell shows the figure: halves away from zero.
    const double whole = std::round(v);
    int digits = 0;
    // Counts the powers of ten not above whole: 100000 passes 1 through 100000 and gives 6, and a
    // whole of 0 gives none.
    for (double power = 1; whole >= power; power *= 10)
        ++digits;
    return digits;
}

std::string csvLine(const std::vector<std::string>& fields) {
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += ',';
        const std::string& field = fields[i];
        if (field.find_first_of(",\"") == std::string::npos) {
            line += field;
            continue;
        }
        line += '"';
        for (char c : field) {
            if (c == '"')
                line += '"';
            line += c;
        }
        line += '"';
    }
    return line;
}

Status writeCsvText(const std::string& path) {
    auto encoded = toCp932(csvText);
    // When encoding fails, nothing is written.
    if (!encoded)
        return Status::failure("Shift_JIS で保存できない文字があります: " + path);
    return writeFileAtomically(path, *encoded + "\r\n");
}

Status csvHozon() {
    // The path comes from the shared filePath, which the caller sets first.
    return writeCsvText(filePath);
}

} // namespace lukana
