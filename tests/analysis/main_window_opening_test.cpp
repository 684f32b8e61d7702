/*
 * Opens both analyses from the main window's buttons, with today fixed at 10 January 2004. Each
 * script.window handler is registered before its click and runs when the AnalysisWindow opens. It
 * checks the analysis, picks a department and closes the window. The main window's department
 * choice then follows what was picked.
 */
#include "analysis/analysis_window.h"
#include "platform/system/clock.h"
#include "shell/shell_fixture.h"

using namespace lukana;

TEST_F(ShellTest, AnalysesOpenFromTheMainWindowAndLeaveTheirDepartmentChosen) {
    fillWindowLinks();
    // With today fixed here, the customers analysis opens on the whole of December 2003.
    platform::setToday(platform::CalendarDay{2004, 1, 10});
    TestScript script;
    auto main = firstStart(script);
    ASSERT_TRUE(main);
    // A second department makes index 1 of the department list "二号店".
    addBusyo("二号店", 8);
    ASSERT_TRUE(main->button("customersButton")->isEnabled());
    ASSERT_TRUE(main->button("bestSellersButton")->isEnabled());

    script.window<AnalysisWindow>([](AnalysisWindow& w) {
        EXPECT_EQ(w.analysis().kind(), AnalysisKind::Customers);
        EXPECT_EQ(w.analysis().period(), (AnalysisPeriod{2003, 12, 1, 2003, 12, 31}));
        EXPECT_EQ(w.analysis().rows().size(), 24u);
        w.departmentList()->setListIndex(1);
        w.closeWindow();
    });
    // The click opens the window, which runs the handler above. Only after that is the department
    // choice read.
    main->button("customersButton")->click();
    EXPECT_EQ(main->departmentChoice()->currentText(), "二号店");

    script.window<AnalysisWindow>([](AnalysisWindow& w) {
        EXPECT_EQ(w.analysis().kind(), AnalysisKind::Menu);
        EXPECT_EQ(w.departmentList()->currentText(), "二号店");
        EXPECT_EQ(w.categoryList()->currentText(), "全て");
        w.departmentList()->setListIndex(0);
        w.closeWindow();
    });
    main->button("bestSellersButton")->click();
    EXPECT_EQ(main->departmentChoice()->currentText(), "本店");
    // Today is reset before exiting so the fixed date does not reach other tests.
    platform::setToday(std::nullopt);
    exitProgram(script, *main, platform::Answer::No);
}
