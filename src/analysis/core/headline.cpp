/*
 * Builds the report header texts (title, period and conditions) and breaks chart labels and
 * printed lines by characters rather than by bytes. UTF-8 text is decoded into characters along
 * with their byte offsets. Break rules decide between which two characters a line may end, and a
 * run of digits is never split. chartLabelLines first counts 16-character pieces with
 * splitByCharacters to choose the point size and line length, then labelLines does the breaking.
 * labelLines also records each line's byte start and where the trailing figure begins, so callers
 * can take the rest of a label from any line.
 */
#include "headline.h"

#include "filter_texts.h"

#include <algorithm>

namespace lukana {
namespace {

// A number preceded by one blank, as the headers write the period and the counts.
std::string blankNumber(int n) {
    // The sign takes the place of the blank, so 5 gives " 5" and -3 gives "-3". Negating as long
    // long keeps the most negative int from overflowing.
    std::string text(1, n < 0 ? '-' : ' ');
    text += std::to_string(n < 0 ? -static_cast<long long>(n) : n);
    return text;
}

bool isMenu(AnalysisKind kind) {
    return kind == AnalysisKind::Menu;
}

// One character of UTF-8 text: where it starts and what it is.
struct Character {
    std::size_t at;
    char32_t code;
};

std::vector<Character> characters(std::string_view text) {
    std::vector<Character> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The sequence length is read from the lead byte. The mask keeps only the lead's payload
        // bits: for a 3-byte lead, 0x7F >> 3 keeps the low 4 bits. Reading stops at the first byte
        // that is not a continuation byte.
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        std::size_t end = i + 1;
        for (; end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80; ++end)
            code = (code << 6) | (static_cast<unsigned char>(text[end]) & 0x3F);
        out.push_back({i, code});
        i = end;
    }
    return out;
}

bool isSpace(char32_t c) {
    return c == U' ' || c == U'\u3000';
}
bool isDigit(char32_t c) {
    return (c >= U'0' && c <= U'9') || (c >= U'０' && c <= U'９');
}
// Alphabetic text, digits and signs, as words are written that stay whole on a line.
bool isLatin(char32_t c) {
    // This covers everything below U+2E80, where the CJK radicals block begins, except the spaces.
    return c < 0x2E80 && !isSpace(c);
}
bool withinDigits(char32_t before, char32_t after) {
    return isDigit(before) && isDigit(after);
}
// A line may end at a space and between any two characters but those of one Latin word or one
// run of digits.
bool mayBreak(char32_t before, char32_t after) {
    if (isSpace(before) || isSpace(after))
        return true;
    // For example, "ab" and "12" may not break, but "a漢" and "漢字" may.
    return !withinDigits(before, after) && !(isLatin(before) && isLatin(after));
}

} // namespace

ChartLabelLines labelLines(std::string_view label, int perLine, LabelBreaks breaks,
                           std::size_t whole) {
    const bool words = breaks == LabelBreaks::BetweenWords;
    const std::vector<Character> chars = characters(label);
    const auto per = static_cast<std::size_t>(perLine);
    const std::size_t n = chars.size();
    // kept is the index of the first character of the trailing part. When whole is 0, kept equals
    // n and nothing is protected; when whole is at least n, the whole label is protected.
    const std::size_t kept = n - std::min(whole, n); // the first character kept whole
    const auto byteAt = [&](std::size_t i) { return i < n ? chars[i].at : label.size(); };
    ChartLabelLines shaped;
    shaped.label = std::string(label);
    shaped.perLine = perLine;
    shaped.wholeAt = byteAt(kept);
    for (std::size_t i = 0; i < n;) {
        std::size_t cut = n;
        // Only a remainder longer than one line is cut; anything else becomes the final line.
        if (n - i > per) {
            const auto breaksAt = [&](std::size_t c) {
                return words ? mayBreak(chars[c - 1].code, chars[c].code)
                             : !withinDigits(chars[c - 1].code, chars[c].code);
            };
            const auto splitsDigits = [&](std::size_t c) {
                return c < n && withinDigits(chars[c - 1].code, chars[c].code);
            };
            cut = i + per;
            // The search goes back from i + per to the last position c where breaksAt allows a
            // break between characters c-1 and c.
            while (cut > i && !breaksAt(cut))
                --cut;
            // When no break exists, the line is cut at per characters and stepped back out of any
            // digit run. If the run reaches back to i + 1, the cut moves forward past the run
            // instead: with per 4 and "123456ab", it ends after "123456".
            if (cut == i) { // a word longer than the line
                cut = i + per;
                while (cut > i + 1 && splitsDigits(cut))
                    --cut;
                while (splitsDigits(cut))
                    ++cut;
            }
            // A figure read in two pieces reads as two figures.
            if (cut > kept && cut < n)
                cut = kept > i ? kept : n;
        }
        std::size_t end = cut;
        // In word mode, trailing spaces are dropped from the line, and the loop below skips
        // leading spaces, so the spaces at a break belong to neither line.
        while (words && end > i && isSpace(chars[end - 1].code))
            --end;
        shaped.starts.push_back(byteAt(i));
        shaped.lines.emplace_back(label.substr(byteAt(i), byteAt(end) - byteAt(i)));
        for (i = cut; words && i < n && isSpace(chars[i].code);)
            ++i;
    }
    // An empty label still yields one empty line starting at 0, so lines[0] and starts[0] always
    // exist.
    if (shaped.lines.empty()) {
        shaped.starts.push_back(0);
        shaped.lines.emplace_back();
    }
    return shaped;
}

std::string reportTitle(AnalysisKind kind) {
    return isMenu(kind) ? "売れ筋メニューレポート" : "集客状況レポート";
}

std::string keyTitle(std::string_view keyLabel) {
    return "【" + std::string(keyLabel) + "】";
}

std::string periodLine(AnalysisKind kind, const AnalysisPeriod& p) {
    return std::string(isMenu(kind) ? "【売れ筋メニュー" : "【集客状況") + blankNumber(p.fromYear) +
           "年" + blankNumber(p.fromMonth) + "月" + blankNumber(p.fromDay) + "日～" +
           blankNumber(p.toYear) + "年" + blankNumber(p.toMonth) + "月" + blankNumber(p.toDay) +
           "日 ";
}

std::string detailConditionText(const Filters& filters) {
    if (filters.customerType != kDetailed)
        return {};
    std::string text;
    for (int kind = 0; kind < 4; ++kind)
        text += "  " + personKindWords()[kind] + ":" + blankNumber(filters.detailCounts[kind]) +
                "人" + entryText(detailModeWords(), filters.detailModes[kind]);
    return text;
}

std::string conditionLine(AnalysisKind kind, const Filters& filters, std::string_view categoryText,
                          bool withDetail, std::string_view mark) {
    std::string line = " 曜日:" + entryText(weekdayEntries(), filters.weekday);
    if (isMenu(kind))
        line += "  時間帯:" + entryText(arrivalSlotEntries(), filters.arrivalSlot);
    line += "  客層:" + entryText(customerTypeEntries(), filters.customerType);
    if (withDetail)
        line += detailConditionText(filters);
    if (isMenu(kind))
        line += "  分類:" + std::string(categoryText);
    line += mark;
    if (isMenu(kind))
        line += "】";
    return line;
}

std::vector<std::string> splitByCharacters(std::string_view text, int perLine) {
    const std::vector<Character> chars = characters(text);
    const std::size_t n = chars.size();
    // A perLine below 1 is treated as 1.
    const auto per = static_cast<std::size_t>(std::max(perLine, 1));
    const auto byteAt = [&](std::size_t i) { return i < n ? chars[i].at : text.size(); };
    const auto splitsDigits = [&](std::size_t c) {
        return c > 0 && c < n && withinDigits(chars[c - 1].code, chars[c].code);
    };
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < n;) {
        std::size_t cut = std::min(n, i + per);
        // A figure cut in two reads as two figures: it goes to the next piece, or, starting
        // this one, stays whole on it.
        while (cut > i && splitsDigits(cut))
            --cut;
        // A digit run that starts at i and is longer than a line is kept whole by extending the
        // cut to the end of the run.
        if (cut == i)
            for (cut = i + per; splitsDigits(cut);)
                ++cut;
        lines.emplace_back(text.substr(byteAt(i), byteAt(cut) - byteAt(i)));
        i = cut;
    }
    if (lines.empty())
        lines.emplace_back();
    return lines;
}

ChartLabelLines chartLabelLines(std::string_view label, int lineBase, LabelBreaks breaks,
                                std::size_t whole) {
    // Digit runs can lengthen pieces, which changes the count; with no digits, a 40-character
    // label gives 3 pieces.
    const int pieces = static_cast<int>(splitByCharacters(label, 16).size());
    if (pieces <= 1)
        return labelLines(label, 16, breaks, whole);
    // With 3 pieces, each line holds at most 3 + lineBase characters.
    ChartLabelLines shaped = labelLines(label, 3 * (pieces - 2) + lineBase, breaks, whole);
    // For example, 2 pieces give 7 points, and 8 or more pieces give 1 point.
    shaped.points = std::max(1, 9 - pieces);
    return shaped;
}

} // namespace lukana
