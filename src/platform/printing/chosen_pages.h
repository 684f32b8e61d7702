#pragma once
// The pages and copies chosen in the printer dialog. The printout's drawing runs once; a page
// wanted later than it is drawn (the last page first, or a further copy) is kept as the calls
// that draw it and played again onto the document in its turn.
#include "platform/printing/drawing.h"

#include <QPageRanges>

#include <functional>

namespace lukana::platform {

struct PageChoice {
    QPageRanges pages; // empty: every page
    int copies = 1;    // the copies drawn into the document; a printer making its own has 1
    bool collate = true;
    bool reverse = false; // the last page first
};

// Draws the chosen pages of the document draw makes, each copy in turn (collated) or each
// page as many times as there are copies, in reverse order when asked. draw runs once. Stops
// at the first failure of the writer. Returns the pages drawn into the document: none when
// every page chosen lies past the document's end.
int drawChosenPages(PageWriter& writer, const PageChoice& choice,
                    const std::function<void(PageWriter&)>& draw);

} // namespace lukana::platform
