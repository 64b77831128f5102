#include "frame/results_table_gui.h"

#include <QApplication>
#include <QFontMetrics>
#include <gtest/gtest.h>

// In a table too narrow even for its columns' longest words, the formula and calculation columns
// (mathematics folds at any sign and still reads) give way before a value, whose number must not
// break across lines: "169.5" over "0" reads as two numbers.
TEST(ResultsTableColumns, FormulasFoldBeforeNumbers) {
  corvalen::ResultsTable table;
  table.setColumnCount(4);
  corvalen::make_readable(&table);
  corvalen::show_rows(&table, {{"qe", "(600/(1200+fy))*(0.85*fc*β1*bw*d)/fy",
                                "(600/(1200+400))*(0.85*25.0*0.850*1000*400)/400=6773.44", "6773.44"}});
  corvalen::set_preferred_column_widths(&table, {150, 250, 350, 100});
  table.resize(420, 300);
  table.show();
  QApplication::processEvents();
  const int number = QFontMetrics(table.font()).horizontalAdvance("6773.44");
  EXPECT_GT(table.columnWidth(3), number);
  EXPECT_GT(table.columnWidth(0), QFontMetrics(table.font()).horizontalAdvance("qe"));
  int sum = 0;
  for (int c = 0; c < 4; ++c) sum += table.columnWidth(c);
  EXPECT_LE(sum, table.viewport()->width());  // every column still in view
  EXPECT_LT(table.columnWidth(2), 350);
}
