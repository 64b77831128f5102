#include <gtest/gtest.h>

#include <QHeaderView>
#include <QTableWidget>
#include <QTest>
#include <memory>

#include "frame/results_table_gui.h"

using namespace corvalen;

// A readable table is destroyed while shown, with its rows and preferred widths in force: the
// column fitter watching it must not reach into a table that is half destroyed (the sanitizer
// suite reports the call through the table's vtable as undefined behaviour).
TEST(ResultsTable, GoesWithoutItsFitterReachingIntoIt) {
  for (bool preferred : {false, true}) {
    auto table = std::make_unique<ResultsTable>();
    table->setColumnCount(5);
    if (preferred) set_preferred_column_widths(table.get(), {150, 200, 250, 100, 60});
    make_readable(table.get());
    show_rows(table.get(), {{"As_req", "As_req = 0.85 * b * (fc / fy) * (d - √R)", "829.12", "829.12", "mm²"}});
    table->resize(500, 300);
    table->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(table.get()));
    EXPECT_GT(table->rowHeight(0), 0);
    table.reset();
  }
}
