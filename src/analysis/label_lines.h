#pragma once
// A chart's key label laid on lines within its room on a drawing surface, shared by the bar
// chart's keys and the pie printout's legend.
#include "core/headline.h"
#include "platform/text/text_fit.h"

#include <QStringList>

namespace lukana::platform {
class DrawingSurface;
}

namespace lukana {

// The size a surface draws texts in, set only when it changes: measuring a text at a size sets
// that size.
class FontInForce {
  public:
    // The surface is at points.
    FontInForce(platform::DrawingSurface& surface, double points);
    void use(double points);
    // Widths at any size; valid while this lives.
    platform::TextWidthAt widthAt();

  private:
    platform::DrawingSurface& surface_;
    double points_;
};

// The size the widest of a label's lines fits room in: points, or smaller down to smallest.
double linesFitAt(const ChartLabelLines& shaped, double room, double points, double smallest,
                  const platform::TextWidthAt& widthAt);

// A label's lines at points, at most maxLines of them and none wider than room: each takes as
// many characters as fit there, no more than its shaped line, and none of the end the label
// keeps whole (a figure behind the name); the last one kept takes the rest of the label, cut
// after its start with "…" where it is wider, but for that end, which stays whole.
QStringList linesInRoom(const ChartLabelLines& shaped, LabelBreaks breaks, qsizetype maxLines,
                        double room, double points, const platform::TextWidthAt& widthAt);

} // namespace lukana
