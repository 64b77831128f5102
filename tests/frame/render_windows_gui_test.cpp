#include <QApplication>
#include <QComboBox>
#include <QMainWindow>
#include <QPixmap>
#include <gtest/gtest.h>
#include <memory>

#include "catalog/window_registry_gui.h"
#include "support/render_folder.h"

using namespace corvalen;

// Renders every registered window, Persian right to left as the launcher shows it, then English,
// into the folder named by CORVALEN_RENDER_DIR (skipped without it): for looking, not asserting.
TEST(RenderWindows, EveryRegisteredWindowToPng) {
  const QString folder = corvalen::testing::render_folder();
  if (folder.isEmpty()) GTEST_SKIP() << corvalen::testing::kRenderSkipNote;
  const Qt::LayoutDirection before = QApplication::layoutDirection();
  QApplication::setLayoutDirection(Qt::RightToLeft);
  for (const WindowRegistration& r : registered_windows()) {
    std::unique_ptr<QMainWindow> w(r.factory());
    w->show();
    QApplication::processEvents();
    const QString name = QString(r.folder_path + "_" + r.file_name).replace('/', '_');
    w->grab().save(folder + "/" + name + "_fa.png");
    if (auto* language = w->findChild<QComboBox*>(QStringLiteral("language_combo"))) {
      language->setCurrentIndex(1);
      QApplication::processEvents();
      w->grab().save(folder + "/" + name + "_en.png");
    }
  }
  QApplication::setLayoutDirection(before);
}
