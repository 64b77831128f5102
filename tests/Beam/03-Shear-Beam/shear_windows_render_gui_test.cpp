#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "Beam/03-Shear-Beam/SHearSimple/shear_simple_window_gui.h"
#include "Beam/03-Shear-Beam/Shear-Beam-Station/ShearBeamStation/shear_beam_station_window_gui.h"
#include "Beam/03-Shear-Beam/Shear-Beam-Station/ShearBeamStationPinnedSupport/stirrup_design_window_gui.h"

using namespace corvalen;

namespace {

void fill(StandardFrame& w, const std::vector<std::pair<const char*, const char*>>& inputs) {
  for (const auto& [key, text] : inputs) w.entry(key)->setText(QString::fromUtf8(text));
}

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
  const QString folder = qEnvironmentVariable("CORVALEN_RENDER_DIR");
  if (folder.isEmpty()) GTEST_SKIP() << "set CORVALEN_RENDER_DIR to render";
  QDir().mkpath(folder);
  const Qt::LayoutDirection before = QApplication::layoutDirection();
  QApplication::setLayoutDirection(Qt::RightToLeft);
  const std::vector<std::pair<const char*, const char*>> layout = {
      {"b", "300"}, {"d", "450"}, {"fc", "25"}, {"fy", "400"}, {"n", "2"}, {"ds", "10"}, {"S", "150"}};
  {
    ShearBeamStation::ShearCalcGUI w;
    fill(w, layout);
    fill(w, {{"wu", "60"}, {"L", "6"}, {"B_c", "400"}, {"L_free", "100"}});
    w.calculate_button()->click();
    render(w, folder, "ShearBeamStation");
  }
  {
    SHearSimple::ShearCalcGUI w;
    fill(w, layout);
    fill(w, {{"Vu", "200"}});
    w.calculate_button()->click();
    render(w, folder, "SHearSimple");
  }
  {
    ShearBeamStationPinnedSupport::ShearCalcGUI w;
    fill(w, {{"Wd", "40"}, {"WL", "30"}, {"Ln", "6"}, {"d", "450"}, {"bw", "300"}, {"fc", "25"}, {"n", "2"},
             {"ds", "10"}, {"fyt", "400"}});
    w.calculate_button()->click();
    render(w, folder, "ShearBeamStationPinnedSupport");
  }
  QApplication::setLayoutDirection(before);
}
