#include <gtest/gtest.h>

#include <QHeaderView>
#include <QTableWidget>

#include "frame/fitted_columns_gui.h"

using namespace corvalen;

// Headers narrowed below their texts fold them: the header is centred and word-wrapped (one set of
// flags, not a wrap flag forced into the alignment enumeration), and grows as tall as its lines.
TEST(FittedColumns, NarrowedHeadersAreCentredWrappedAndTaller) {
  QTableWidget table(1, 3);
  table.setHorizontalHeaderLabels({"Effective Depth of the Section", "Steel Yield Strength", "Span Length"});
  for (int c = 0; c < 3; ++c) table.setItem(0, c, new QTableWidgetItem("12.5"));
  table.resize(260, 200);
  fit_columns_to_width(table);
  QHeaderView* header = table.horizontalHeader();
  EXPECT_EQ(header->defaultAlignment(), Qt::AlignCenter | Qt::Alignment(QFlag(Qt::TextWordWrap)));
  EXPECT_GT(header->height(), header->fontMetrics().height() + 4) << "more than one line";
}
