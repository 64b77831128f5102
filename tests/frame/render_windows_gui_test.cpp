#include <QApplication>
#include <QDialog>
#include <QPixmap>
#include <QPushButton>
#include <gtest/gtest.h>

#include "base/modal_gui.h"
#include "support/calculator_screens_gui.h"
#include "support/recording_dialogs_gui.h"
#include "support/render_folder.h"

using namespace corvalen;
using namespace corvalen::testing;

namespace {

QString rendered_dialog_path;

// Shows a modal dialog, renders it and closes it, instead of waiting for the user.
int render_dialog(QDialog& dialog) {
  dialog.show();
  QApplication::processEvents();
  dialog.grab().save(rendered_dialog_path);
  dialog.close();
  return QDialog::Rejected;
}

void save(QWidget& w, const QString& path) {
  QApplication::processEvents();
  w.grab().save(path);
}

}  // namespace

using RenderWindows = CalculatorScreens;

// Every registered window as the launcher shows it maximized on a 1366 x 768 and a 1920 x 1080
// screen, after its worked example's Calculate, in Persian and in English; then every view its
// buttons open (figure windows and dialogs). Into CORVALEN_RENDER_DIR, for looking.
TEST_F(RenderWindows, EveryRegisteredWindowOnBothScreensToPng) {
  const QString folder = render_folder();
  if (folder.isEmpty()) GTEST_SKIP() << kRenderSkipNote;
  RecordingDialogs dialogs;
  set_modal_runner(&render_dialog);
  for (const WindowRegistration& r : registered_windows()) {
    for (const Screen& screen : tested_screens()) {
      ScreenStandIn stand_in(screen.size);
      OpenedWindow opened(*menu, r, screen.size);
      opened.calculate();
      const QString stem = folder + "/" + file_stem(r) + "_" + screen.name;
      save(*opened.window, stem + "_fa.png");
      if (language_count(*opened.window) > 1) {
        opened.choose(1);
        save(*opened.window, stem + "_en.png");
      }
      if (screen.size != kSmallestScreen || !opened.frame()) continue;
      // The views, once per window, in English then in Persian.
      for (int language : {1, 0}) {
        opened.choose(language);
        for (const ViewSpec& view : opened.frame()->road().views()) {
          QPushButton* button = opened.frame()->view_button(view.key);
          if (!button || !button->isEnabled()) continue;
          const QString name = stem + "_" + view.key + (language ? "_en" : "_fa");
          rendered_dialog_path = name + "_dialog.png";
          button->click();
          QApplication::processEvents();
          int n = 0;
          for (FigureWindow* figure : figure_windows()) save(*figure, name + "_figure" + QString::number(n++) + ".png");
          close_figure_windows();
        }
      }
    }
  }
  set_modal_runner(nullptr);
}
