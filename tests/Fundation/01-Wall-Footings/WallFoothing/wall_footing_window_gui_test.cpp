#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "Fundation/01-Wall-Footings/WallFoothing/wall_footing_window_gui.h"
#include "base/texts_literals.h"
#include "support/frame_driver_gui.h"
#include "support/qt_printers.h"
#include "support/recording_dialogs_gui.h"
#include "support/render_folder.h"

using namespace corvalen;
using namespace corvalen::WallFoothing;
using corvalen::testing::RecordingDialogs;
using corvalen::texts_literals::u;

namespace {

// The first worked example: a = 200, D_L 150, L_L 100, qa 200, γ_soil 18, te 0.5, S_f 1.0, fc 25,
// fy 400, d 400, db 16, db_cover 75, every list at its first item.
void type_first_example(WallFootingGUI& w) {
  corvalen::testing::type_fields(w, {{"a", "200"}, {"D_L", "150"}, {"L_L", "100"}, {"qa", "200"},
                                     {"gamma_soil", "18"}, {"fc", "25"}, {"fy", "400"}, {"te", "0.5"},
                                     {"S_f", "1.0"}, {"d", "400"}, {"db", "16"}, {"db_cover", "75"}});
}

}  // namespace

TEST(WallFootingWindow, Render) {
  const QString folder = corvalen::testing::render_folder();
  if (folder.isEmpty()) GTEST_SKIP() << corvalen::testing::kRenderSkipNote;
  RecordingDialogs dialogs;
  const Qt::LayoutDirection before = QApplication::layoutDirection();
  QApplication::setLayoutDirection(Qt::RightToLeft);
  WallFootingGUI w;
  w.showMaximized();
  type_first_example(w);
  w.calculate_button()->click();
  QApplication::processEvents();
  w.grab().save(folder + "/wall_footing_fa.png");
  w.result_tabs()->setCurrentIndex(1);
  w.input_tabs()->setCurrentIndex(1);
  QApplication::processEvents();
  w.grab().save(folder + "/wall_footing_fa_ld.png");
  w.language_combo()->setCurrentIndex(1);
  w.result_tabs()->setCurrentIndex(0);
  w.input_tabs()->setCurrentIndex(0);
  QApplication::processEvents();
  w.grab().save(folder + "/wall_footing_en.png");
  QApplication::setLayoutDirection(before);
}
