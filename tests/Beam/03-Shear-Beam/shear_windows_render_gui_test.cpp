/*
 * Takes a Persian and an English picture of each of the three shear windows after a worked
 * calculation. Each window lives in its own block, so it is destroyed before the next one is built
 * and before the application's layout direction is put back.
 */
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "Beam/03-Shear-Beam/SHearSimple/shear_simple_window_gui.h"
#include "Beam/03-Shear-Beam/Shear-Beam-Station/ShearBeamStation/shear_beam_station_window_gui.h"
#include "Beam/03-Shear-Beam/Shear-Beam-Station/ShearBeamStationPinnedSupport/stirrup_design_window_gui.h"
#include "Beam/03-Shear-Beam/shear_check_example.h"
#include "support/frame_driver_gui.h"
#include "support/render_folder.h"

using namespace corvalen;
using corvalen::testing::type_fields;

namespace {

// Takes the Persian picture first, since the window is expected to start in that language, then
// switches to English without calculating again. Events are processed before each grab so that
// pending layout and repaint work is in the picture.
void render(StandardFrame& w, const QString& folder, const QString& name) {
  w.show();
  QApplication::processEvents();
  w.grab().save(folder + "/" + name + "_fa.png");
  w.language_combo()->setCurrentIndex(1);
  QApplication::processEvents();
  w.grab().save(folder + "/" + name + "_en.png");
}

}  // namespace

// The three shear windows after a calculation, right to left as under the launcher, into
// CORVALEN_RENDER_DIR (skipped without it): for looking, not asserting.
TEST(ShearWindowsRender, AfterCalculation) {
  // The skip comes before the layout direction is changed, so nothing has to be restored.
  const QString folder = corvalen::testing::render_folder();
  if (folder.isEmpty()) GTEST_SKIP() << corvalen::testing::kRenderSkipNote;
  // The direction is global to the application and would otherwise carry over into later tests.
  const Qt::LayoutDirection before = QApplication::layoutDirection();
  QApplication::setLayoutDirection(Qt::RightToLeft);
  const corvalen::testing::FieldTexts layout = shear_check_testing::worked_layout_fields();
  {
    ShearBeamStation::ShearCalcGUI w;
    type_fields(w, layout);
    type_fields(w, {{"wu", "60"}, {"L", "6"}, {"B_c", "400"}, {"L_free", "100"}});
    w.calculate_button()->click();
    render(w, folder, "ShearBeamStation");
  }
  {
    SHearSimple::ShearCalcGUI w;
    type_fields(w, layout);
    type_fields(w, {{"Vu", "200"}});
    w.calculate_button()->click();
    render(w, folder, "SHearSimple");
  }
  {
    ShearBeamStationPinnedSupport::ShearCalcGUI w;
    // This window has its own keys bw and fyt and takes no S, so the shared layout does not fit
    // it.
    type_fields(w, {{"Wd", "40"}, {"WL", "30"}, {"Ln", "6"}, {"d", "450"}, {"bw", "300"}, {"fc", "25"}, {"n", "2"},
             {"ds", "10"}, {"fyt", "400"}});
    w.calculate_button()->click();
    render(w, folder, "ShearBeamStationPinnedSupport");
  }
  QApplication::setLayoutDirection(before);
}
