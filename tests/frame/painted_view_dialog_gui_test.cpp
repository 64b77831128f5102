#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QImageReader>
#include <QMainWindow>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "base/modal_gui.h"
#include "frame/painted_view_dialog_gui.h"
#include "frame/screen_fit_gui.h"
#include "support/qt_printers.h"
#include "support/recording_dialogs_gui.h"

using namespace corvalen;
using corvalen::testing::RecordingDialogs;

namespace {

// A member of the shell: a black square in the middle of a white view, and a count of paints.
class SquareView : public PaintedView {
 public:
  SquareView() { setMinimumSize(400, 300); }
  mutable int paints = 0;

 protected:
  void paint(QPainter& p, QSize size) const override {
    ++paints;
    p.fillRect(QRect(size.width() / 2 - 20, size.height() / 2 - 20, 40, 40), Qt::black);
  }
};

class SquareDialog : public PaintedViewDialog {
 public:
  SquareDialog(QWidget* owner, Language language)
      : PaintedViewDialog(owner, language, language == Language::en ? "Square" : "مربع", new SquareView, {600, 450}) {
    fullscreen = add_button("Full Screen");
    connect(fullscreen, &QPushButton::clicked, this, [this] { toggle_fullscreen(); });
    save = add_button("Save Image");
    connect(save, &QPushButton::clicked, this, [this] { save_image(); });
    fit_to_screen();
  }
  QPushButton* fullscreen;
  QPushButton* save;
};

}  // namespace

TEST(PaintedViewDialog, ModalOwnedTitledAndTheViewOverItsControls) {
  QMainWindow owner;
  SquareDialog dialog(&owner, Language::en);
  EXPECT_TRUE(dialog.isModal());
  EXPECT_EQ(dialog.parentWidget(), &owner);
  EXPECT_EQ(dialog.windowTitle(), "Square");
  EXPECT_EQ(SquareDialog(&owner, Language::fa).windowTitle(), "مربع");
  dialog.show();
  EXPECT_LT(dialog.view()->geometry().bottom(), dialog.save->geometry().top());
  EXPECT_EQ(dialog.geometry().topLeft(), QPoint(100, 100));
  // The view takes what the dialog gains.
  const QSize before = dialog.view()->size();
  dialog.resize(dialog.size() + QSize(100, 80));
  EXPECT_EQ(dialog.view()->size(), before + QSize(100, 80));
}

TEST(PaintedViewDialog, FullScreenFollowsTheWindowStateAndKeepsTheButtonText) {
  SquareDialog dialog(nullptr, Language::en);
  dialog.show();
  const QSize normal = dialog.view()->size();
  dialog.fullscreen->click();
  EXPECT_TRUE(dialog.isFullScreen());
  EXPECT_EQ(dialog.fullscreen->text(), "Full Screen");
  // The drawing is refitted to the new size at once: the saved image takes it.
  EXPECT_EQ(dialog.view()->image().size(), dialog.view()->size());
  dialog.fullscreen->click();
  EXPECT_FALSE(dialog.isFullScreen());
  EXPECT_EQ(dialog.view()->size(), normal);
}

TEST(PaintedViewDialog, SavesWhatIsShownAsPngOrJpeg) {
  RecordingDialogs dialogs;
  QTemporaryDir dir;
  SquareDialog dialog(nullptr, Language::en);
  dialog.show();
  const QSize shown = dialog.view()->size();
  for (const char* name : {"view.png", "view.JPG", "view.jpeg"}) {
    const QString path = dir.filePath(name);
    dialogs.save_answers.push_back(path);
    dialog.save->click();
    QImageReader reader(path);
    EXPECT_EQ(reader.format(), QString(name).endsWith("png") ? "png" : "jpeg") << name;
    const QImage image = reader.read();
    ASSERT_FALSE(image.isNull()) << name;
    EXPECT_EQ(image.size(), shown) << name;
    EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::white)) << name;  // the background is part of the image
    EXPECT_LT(image.pixelColor(shown.width() / 2, shown.height() / 2).lightness(), 30) << name;
  }
  EXPECT_TRUE(dialogs.messages.empty());
  ASSERT_EQ(dialogs.save_requests.size(), 3u);
  EXPECT_EQ(dialogs.save_requests[0].title, "Save Image");
  EXPECT_EQ(dialogs.save_requests[0].directory, "");
  EXPECT_EQ(dialogs.save_requests[0].filter, "PNG Files (*.png);;JPEG Files (*.jpg)");
  EXPECT_TRUE(dialog.isVisible());
}

TEST(PaintedViewDialog, CancellingWritesNothingAndSaysNothing) {
  RecordingDialogs dialogs;  // no answer: cancelled
  QTemporaryDir dir;
  SquareDialog dialog(nullptr, Language::fa);
  dialog.save->click();
  ASSERT_EQ(dialogs.save_requests.size(), 1u);
  EXPECT_EQ(dialogs.save_requests[0].title, "ذخیره تصویر");
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

// A failed save was silent; it is reported in the dialog's language with its reason, and the
// dialog stays open.
TEST(PaintedViewDialog, AFailedSaveIsReportedWithItsReason) {
  QTemporaryDir dir;
  const struct Case {
    Language language;
    QString path;
    QString message;
  } cases[] = {
      {Language::en, dir.filePath("view.bmp"), "Could not save the image: the file name must end in .png or .jpg"},
      {Language::en, dir.filePath("missing/view.png"),
       "Could not save the image: the file could not be written; check the folder and the permission to write "
       "there: " + dir.filePath("missing/view.png")},
      {Language::fa, dir.filePath("view"),
       QString::fromUtf8("خطا در ذخیره تصویر: نام فایل باید به \u200e.png یا \u200e.jpg ختم شود")},
      {Language::fa, dir.filePath("missing/view.jpg"),
       QString::fromUtf8("خطا در ذخیره تصویر: فایل نوشته نشد؛ پوشه و اجازهٔ نوشتن در آن را بررسی کنید: ") +
           dir.filePath("missing/view.jpg")},
  };
  for (const Case& c : cases) {
    RecordingDialogs dialogs;
    dialogs.save_answers.push_back(c.path);
    SquareDialog dialog(nullptr, c.language);
    dialog.show();
    dialog.save->click();
    ASSERT_EQ(dialogs.messages.size(), 1u) << c.path.toStdString();
    EXPECT_EQ(dialogs.messages[0].kind, MessageKind::critical);
    EXPECT_EQ(dialogs.messages[0].title, c.language == Language::en ? "Error" : "خطا");
    EXPECT_EQ(dialogs.messages[0].text, c.message);
    EXPECT_FALSE(QFile::exists(c.path));
    EXPECT_TRUE(dialog.isVisible());
  }
}

TEST(PaintedViewDialog, RunsModallyThroughTheSeam) {
  static SquareDialog* seen = nullptr;
  set_modal_runner([](QDialog& d) {
    seen = dynamic_cast<SquareDialog*>(&d);
    return 0;
  });
  SquareDialog dialog(nullptr, Language::en);
  run_modal(dialog);
  set_modal_runner(nullptr);
  EXPECT_EQ(seen, &dialog);
}

// A dialog keeps its place and size where the screen holds it, and moves and shrinks to stay on
// a smaller one with its title bar.
TEST(ScreenFit, DialogsStayOnTheScreen) {
  const QRect laptop(0, 0, 1366, 728);  // 1366 × 768 less a 40 px panel
  EXPECT_EQ(fitted_geometry(QRect(100, 100, 900, 500), laptop), QRect(100, 100, 900, 500));
  // 900 × 700 at (100, 100) would end at 800, below the screen: it moves up, its title bar kept on.
  EXPECT_EQ(fitted_geometry(QRect(100, 100, 900, 700), laptop), QRect(100, 32, 900, 692));
  EXPECT_EQ(fitted_geometry(QRect(100, 100, 900, 700), QRect(0, 0, 1920, 1040)), QRect(100, 100, 900, 700));
  EXPECT_EQ(fitted_geometry(QRect(100, 100, 900, 500), QRect(0, 0, 800, 600)), QRect(4, 96, 792, 500));
  const QRect tiny(0, 0, 640, 480);
  const QRect fitted = fitted_geometry(QRect(100, 100, 900, 700), tiny);
  EXPECT_TRUE(tiny.contains(fitted.marginsAdded(kWindowFrame)));
}

// Where the screen cannot hold the view's minimum (the offscreen screen is 800 × 600), the minimum
// gives way and the whole dialog stays on the screen.
TEST(ScreenFit, TheViewMinimumGivesWayToASmallScreen) {
  class WideView : public SquareView {
   public:
    WideView() { setMinimumSize(1000, 700); }
  };
  class WideDialog : public PaintedViewDialog {
   public:
    WideDialog() : PaintedViewDialog(nullptr, Language::en, "Wide", new WideView, {1100, 800}) {
      add_button("Save Image");
      fit_to_screen();
    }
  };
  WideDialog dialog;
  dialog.show();
  const QRect screen = available_geometry(&dialog);
  EXPECT_TRUE(screen.contains(dialog.frameGeometry())) << dialog.frameGeometry().width();
  EXPECT_LE(dialog.minimumSizeHint().width(), screen.width());
}
