#pragma once
// The header texts of the outputs: what was analysed, over which period, with which filters
// and for which key.
#include "analysis_types.h"

#include <string>
#include <string_view>
#include <vector>

namespace lukana {

std::string reportTitle(AnalysisKind kind);
// "【" key label "】"
std::string keyTitle(std::string_view keyLabel);
std::string periodLine(AnalysisKind kind, const AnalysisPeriod& period);
// Empty unless the customer type is the detailed condition.
std::string detailConditionText(const Filters& filters);
// The category text is the menu analysis's; the detailed condition goes in where the output
// carries it. A mark (the pie's top ten) closes the conditions, before the menu's "】".
std::string conditionLine(AnalysisKind kind, const Filters& filters, std::string_view categoryText,
                          bool withDetail, std::string_view mark = {});

// Printed lines of at most `perLine` characters (not bytes), but that a run of digits is never
// cut: it starts the next line, or stays whole on a longer one.
std::vector<std::string> splitByCharacters(std::string_view text, int perLine = 45);

// Where a chart label on several lines may end a line: between any two characters but two
// digits, or, for a label fitted to its room, at a space, which goes with the break, or between
// any two characters but those of one Latin word or one run of digits; a word longer than a
// line is cut there, but never a run of digits, which stays whole on a longer line.
enum class LabelBreaks { AnyCharacter, BetweenWords };

// A chart label: up to 16 characters stay one line at 9 points. A longer one needs a piece for
// each 16 characters begun; it takes 9 − pieces points (never below 1) and goes on lines of at
// most 3 × (pieces − 2) + lineBase characters, each ending at the last break that fits. Its
// last `whole` characters (a figure behind the name) never end a line: a line that would cut
// them ends before them, so that they stand whole on the next.
struct ChartLabelLines {
    int points = 9;
    std::vector<std::string> lines;
    std::string label;
    std::vector<std::size_t> starts; // where each line starts in the label, in bytes
    int perLine = 0;                 // characters a line at most
    std::size_t wholeAt = 0;         // where the end kept whole starts, in bytes
    bool wrapped() const { return lines.size() > 1; }
    // The label from the start of a line on, the breaks' spaces kept.
    std::string from(std::size_t line) const { return label.substr(starts[line]); }
    // The end kept whole on one line; empty where there is none.
    std::string whole() const { return label.substr(wholeAt); }
};
ChartLabelLines chartLabelLines(std::string_view label, int lineBase,
                                LabelBreaks breaks = LabelBreaks::AnyCharacter,
                                std::size_t whole = 0);
// The label on lines of at most perLine characters, each ending at the last break that fits;
// its last `whole` characters on one line, which may be longer where they are.
ChartLabelLines labelLines(std::string_view label, int perLine, LabelBreaks breaks,
                           std::size_t whole = 0);

} // namespace lukana
