#include "frame/reading_direction_delegate_gui.h"

#include <QStandardItemModel>
#include <QTableView>
#include <gtest/gtest.h>

#include "support/qt_printers.h"

using namespace corvalen;

namespace {

class ShownText : public ReadingDirectionDelegate {
 public:
  using ReadingDirectionDelegate::ReadingDirectionDelegate;
  QString shown(const QModelIndex& index, Qt::LayoutDirection direction) const {
    QStyleOptionViewItem option;
    option.direction = direction;
    initStyleOption(&option, index);
    return option.text;
  }
};

}  // namespace

// In a right-to-left table a text that does not begin with a Persian letter is shown inside a
// left-to-right embedding, so "(1.2*150.0 + 1.6*100.0) / 2.20" keeps its order; the item's own
// text, which tests and exports read, stays as it is.
TEST(ReadingDirectionDelegate, EmbedsLeftToRightTextsInRightToLeftTables) {
  QStandardItemModel model(1, 4);
  const QString texts[] = {"(1.2*150.0 + 1.6*100.0) / 2.20 = 154.55", "169.50", QString::fromUtf8("کافی است (A < B)"),
                           QString::fromUtf8("Φ 16 @ 250")};
  for (int c = 0; c < 4; ++c) model.setData(model.index(0, c), texts[c]);
  ShownText delegate;
  const QString lre = QString(QChar(0x202A)), pdf = QString(QChar(0x202C));
  EXPECT_EQ(delegate.shown(model.index(0, 0), Qt::RightToLeft), lre + texts[0] + pdf);
  EXPECT_EQ(delegate.shown(model.index(0, 1), Qt::RightToLeft), lre + texts[1] + pdf);
  EXPECT_EQ(delegate.shown(model.index(0, 2), Qt::RightToLeft), texts[2]);
  EXPECT_EQ(delegate.shown(model.index(0, 3), Qt::RightToLeft), lre + texts[3] + pdf);
  EXPECT_EQ(delegate.shown(model.index(0, 0), Qt::LeftToRight), texts[0]);
  EXPECT_EQ(model.data(model.index(0, 0)).toString(), texts[0]);
}
