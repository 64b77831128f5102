#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QScreen>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "Pre-StressConcrete/03-Ramberg-Osgood/Ramberg-Osgood/ramberg_osgood_window_gui.h"
#include "Pre-StressConcrete/04-Relaxation-of-Prestressing-Steel/StrandRelaxationCalculator/strand_relaxation_calculator_window_gui.h"
#include "Pre-StressConcrete/05-Beam-Bridge/01-Check-Stress/StressBeam-Bridge/stress_beam_bridge_window_gui.h"
#include "frame/chart_window_gui.h"
#include "support/recording_dialogs_gui.h"
#include "support/render_folder.h"

using namespace corvalen;

namespace {

void grab(QWidget& w, const QString& path) {
  QApplication::processEvents();
  EXPECT_TRUE(w.grab().save(path)) << path.toStdString();
}

// The window after its worked example (its defaults) filling the screen as the launcher shows it,
// Persian then English, each further tab too, then every chart window its buttons open. Under
// xvfb-run -s "-screen 0 1366x768x24" (QT_QPA_PLATFORM=xcb) the images show what that screen shows.
void render(CardFrame& w, const QString& folder, const QString& name) {
  corvalen::testing::RecordingDialogs dialogs;
  QApplication::setLayoutDirection(Qt::RightToLeft);
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  const QString at = QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height());
  w.setGeometry(screen);
  w.show();
  QTest::mouseClick(w.calculate_button(), Qt::LeftButton);
  for (const char* item : {"فارسی", "English"}) {
    w.language_combo()->setCurrentIndex(w.language_combo()->findText(QString::fromUtf8(item)));
    const QString prefix = folder + "/" + name + (w.language() == Language::fa ? "_fa_" : "_en_");
    grab(w, prefix + at + ".png");
    for (int t = 1; t < w.tab_widget()->count(); ++t) {
      w.tab_widget()->setCurrentIndex(t);
      grab(w, prefix + "tab" + QString::number(t) + "_" + at + ".png");
      w.tab_widget()->setCurrentIndex(0);
    }
  }
  for (const ViewSpec& view : w.road().views()) {
    w.view_button(view.key)->click();
    for (ChartWindow* c : w.findChildren<ChartWindow*>()) {
      if (!c->isVisible()) continue;
      grab(*c, folder + "/" + name + "_chart_" + view.key + "_" + at + ".png");
      c->close();
    }
  }
  QApplication::setLayoutDirection(Qt::LeftToRight);
}

}  // namespace

// A laptop screen less a panel and a title bar holds every card window in both languages: its
// columns scroll up and down, its minimum never asks for more.
TEST(CardWindows, TheirMinimumFitsA1366By768Screen) {
  const QSize room(1366 - 8, 768 - 40 - 32);
  std::unique_ptr<CardFrame> windows[] = {std::make_unique<RambergOsgood::MainWindow>(),
                                          std::make_unique<StrandRelaxationCalculator::CreepRelaxationApp>(),
                                          std::make_unique<StressBeamBridge::PrestressedBeamApp>()};
  for (auto& w : windows) {
    for (const char* item : {"English", "فارسی"}) {
      w->language_combo()->setCurrentIndex(w->language_combo()->findText(QString::fromUtf8(item)));
      const QSize minimum = w->minimumSizeHint();
      EXPECT_LE(minimum.width(), room.width()) << w->windowTitle().toStdString();
      EXPECT_LE(minimum.height(), room.height()) << w->windowTitle().toStdString();
    }
  }
}

TEST(CardWindowsRender, WorkedExamplesToPng) {
  const QString folder = corvalen::testing::render_folder();
  if (folder.isEmpty()) GTEST_SKIP() << corvalen::testing::kRenderSkipNote;
  {
    RambergOsgood::MainWindow w;
    render(w, folder, "ramberg_osgood");
  }
  {
    StrandRelaxationCalculator::CreepRelaxationApp w;
    render(w, folder, "strand_relaxation");
  }
  {
    StressBeamBridge::PrestressedBeamApp w;
    render(w, folder, "stress_beam_bridge");
  }
}
