#include <QFileDialog>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QTemporaryDir>

#include "Beam/07-Serviceability/Section_I_crack_UnCrack/cracked_section_window_gui.h"
#include "catalog/window_registry_gui.h"
#include "frame/figure_window_gui.h"
#include "launcher/top_bar_gui.h"
#include "launcher_fixture.h"
#include "plot/figure_canvas_gui.h"
#include "support/frame_driver_gui.h"
#include "support/modal_answer_gui.h"

using namespace corvalen;
using namespace corvalen::testing;

// The launcher's theme styles the launcher and its top bar. A calculator, the dialogs and figure
// windows it opens, its message boxes and file dialogs, and the images it saves keep their own look
// whatever theme the launcher shows.

namespace {

// The fills of the dark theme: its window background and its panels, edits and cards.
int dark_theme_pixels(const QImage& image) {
  const QRgb background = QColor("#1A202C").rgb(), panel = QColor("#2D3748").rgb();
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y) | 0xFF000000u;
      if (p == background || p == panel) ++count;
    }
  return count;
}

// A picture of a calculator's content with the launcher's bar, where it lies inside, left blank.
QImage content_picture(QWidget* content) {
  QImage image = content->grab().toImage();
  if (auto* bar = content->findChild<TopBar*>()) {
    QPainter painter(&image);
    painter.fillRect(QRect(bar->mapTo(content, QPoint(0, 0)), bar->size()), Qt::white);
  }
  return image;
}

bool inside_top_bar(const QWidget* widget) {
  for (const QWidget* w = widget; w; w = w->parentWidget())
    if (qobject_cast<const TopBar*>(w)) return true;
  return false;
}

// What the style makes of a widget: its colours and its font (polished first, as when it shows),
// with the widget's place below `root`.
QString look(const QWidget* w, const QWidget* root) {
  w->ensurePolished();
  const QPalette p = w->palette();
  QStringList colours;
  for (QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText, QPalette::Base, QPalette::Text,
                                   QPalette::Button, QPalette::ButtonText, QPalette::Highlight})
    colours << p.color(role).name();
  QString place;
  for (const QWidget* at = w; at && at != root; at = at->parentWidget())
    place = QStringLiteral("/%1#%2").arg(at->metaObject()->className(), at->objectName()) + place;
  return QStringLiteral("%1 %2 %3").arg(place, colours.join(','), w->font().toString());
}

// The looks of a widget and of every widget in it, the launcher's bar left out.
QStringList looks(const QWidget* root) {
  QStringList out{look(root, root->parentWidget())};
  for (const QWidget* w : root->findChildren<QWidget*>())
    if (!inside_top_bar(w)) out << look(w, root);
  return out;
}

// A message box and a file dialog owned by a window, built and shown as the dialog seam shows them.
struct OwnedDialogs {
  explicit OwnedDialogs(QWidget* owner)
      : box(owner), files(owner, QStringLiteral("Save"), QDir::tempPath(), QStringLiteral("Excel Files (*.xlsx)")) {
    box.setWindowTitle(QStringLiteral("Error"));
    box.setIcon(QMessageBox::Critical);
    box.setText(QStringLiteral("خطا در محاسبه"));
    box.show();
    files.setOption(QFileDialog::DontUseNativeDialog);
    files.show();
    QApplication::processEvents();
  }
  QMessageBox box;
  QFileDialog files;
};

struct WindowLooks {
  QStringList window, message_box, file_dialog;
  QImage box_picture, files_picture;
};

// The looks of `seen` that `own` does not have, each as often as it is missing (an empty list when
// the two agree, whatever their order).
QStringList unlike(QStringList seen, const QStringList& own) {
  for (const QString& l : own) seen.removeOne(l);
  return seen;
}

// A calculator window's looks, its content being the central widget it was built with.
WindowLooks looks_of(QMainWindow* window, const QWidget* content) {
  OwnedDialogs owned(window);
  return {QStringList{look(window, nullptr)} + looks(content), looks(&owned.box), looks(&owned.files),
          owned.box.grab().toImage(), owned.files.grab().toImage()};
}

const CatalogProgram* entry_of(const QString& folder_path, const QString& file_name) {
  static const std::vector<CatalogProgram> programs = catalog_programs();
  for (const CatalogProgram& p : programs)
    if (p.folder_path == folder_path && p.file_name == file_name) return &p;
  return nullptr;
}

}  // namespace

using ThemeScope = LauncherTest;

TEST_F(ThemeScope, TheApplicationKeepsNoStyleSheetOfTheLauncher) {
  EXPECT_EQ(menu->styleSheet(), DARK_STYLESHEET);
  EXPECT_TRUE(qApp->styleSheet().isEmpty());
  menu->toggle_theme();
  EXPECT_EQ(menu->styleSheet(), LIGHT_STYLESHEET);
  EXPECT_TRUE(qApp->styleSheet().isEmpty());
}

// Every calculator opened from the launcher, under either theme, looks as it does on its own: the
// same colours and fonts on every widget (the launcher's bar aside), on a message box and on a file
// dialog it owns; and under the dark theme not one pixel of the theme's fills shows in them.
TEST_F(ThemeScope, CalculatorsLookAsOnTheirOwnUnderEitherTheme) {
  QApplication::setLayoutDirection(Qt::RightToLeft);
  for (const bool dark : {true, false}) {
    if (!dark) menu->toggle_theme();
    for (const WindowRegistration& r : registered_windows()) {
      const CatalogProgram* program = entry_of(r.folder_path, r.file_name);
      if (!program) continue;
      SCOPED_TRACE((dark ? "dark: " : "light: ") + r.file_name.toStdString());
      // The window on its own, its content moved below a bar as the launcher moves it.
      ASSERT_TRUE(qApp->styleSheet().isEmpty());
      WindowLooks own;
      {
        std::unique_ptr<QMainWindow> alone(r.factory());
        QWidget* alone_content = alone->centralWidget();
        menu->add_top_back_buttons(alone.get());
        alone->showMaximized();
        QApplication::processEvents();
        own = looks_of(alone.get(), alone_content);
      }
      QPointer<QWidget> content;
      ScopedWindowRegistration watched{r.folder_path, r.file_name, [&] {
                                         QMainWindow* w = r.factory();
                                         content = w->centralWidget();
                                         return w;
                                       }};
      menu->run_program(*program);
      ASSERT_EQ(menu->active_windows().size(), 1u);
      QMainWindow* window = menu->active_windows().front();
      ASSERT_FALSE(content.isNull());
      QApplication::processEvents();
      const WindowLooks opened = looks_of(window, content);
      EXPECT_EQ(opened.window.size(), own.window.size());
      EXPECT_EQ(unlike(opened.window, own.window), QStringList());
      EXPECT_EQ(unlike(opened.message_box, own.message_box), QStringList());
      EXPECT_EQ(unlike(opened.file_dialog, own.file_dialog), QStringList());
      if (dark) {
        EXPECT_EQ(dark_theme_pixels(content_picture(content)), 0);
        EXPECT_EQ(dark_theme_pixels(opened.box_picture), 0);
        EXPECT_EQ(dark_theme_pixels(opened.files_picture), 0);
      }
      window->findChild<TopBar*>()->close_button()->click();
      flush_deletions();
    }
  }
}

// The bar takes the theme the menu shows when the calculator opens (the dark one: see
// LauncherAccessibility.TopBarKeepsTheLauncherLookInsideACalculator).
TEST_F(ThemeScope, TheTopBarTakesTheLightThemeChosenLast) {
  ScopedWindowRegistration plain{"Beam/02-Mn-Simple", "Moment-Simple", [] {
                                   auto* w = new QMainWindow;
                                   w->setCentralWidget(new QWidget);
                                   new QVBoxLayout(w->centralWidget());
                                   return w;
                                 }};
  menu->toggle_theme();
  menu->run_program(*entry_of("Beam/02-Mn-Simple", "Moment-Simple"));
  ASSERT_EQ(menu->active_windows().size(), 1u);
  auto* bar = menu->active_windows().front()->findChild<TopBar*>();
  ASSERT_NE(bar, nullptr);
  QApplication::processEvents();
  const QImage button = bar->previous_button()->grab().toImage();
  EXPECT_EQ(QColor(button.pixel(3, button.height() / 2)).name(), "#e2e8f0");
  EXPECT_EQ(QColor(bar->grab().toImage().pixel(1, 1)).name(), "#f8fafc");
  bar->close_button()->click();
  flush_deletions();
}

// A stand-alone figure window opened while the dark menu is up, and the picture it saves: white
// background, dark texts.
TEST_F(ThemeScope, FigureWindowsAndSavedImagesStayWhiteWithDarkTexts) {
  plot::Figure figure;
  plot::Axes& axes = figure.add_axes();
  axes.set_title(QStringLiteral("Shear diagram"), 14.0, true);
  axes.x.label = QStringLiteral("x (m)");
  axes.y.label = QStringLiteral("V (kN)");
  axes.plot({0, 1, 2}, {3, -1, 2});
  QPointer<FigureWindow> window = FigureWindow::open(figure);
  QApplication::processEvents();
  EXPECT_EQ(dark_theme_pixels(window->grab().toImage()), 0);

  QTemporaryDir folder;
  const QString path = folder.filePath("figure.png");
  ASSERT_TRUE(window->canvas()->save(path).ok());
  const QImage saved(path);
  ASSERT_FALSE(saved.isNull());
  EXPECT_EQ(QColor(saved.pixel(2, 2)).name(), "#ffffff");
  EXPECT_EQ(dark_theme_pixels(saved), 0);
  // The title's letters are dark on the white figure.
  const QRect title_band(0, 0, saved.width(), saved.height() / 10);
  int darkest = 255;
  for (int y = title_band.top(); y <= title_band.bottom(); ++y)
    for (int x = title_band.left(); x <= title_band.right(); ++x)
      darkest = std::min(darkest, QColor(saved.pixel(x, y)).lightness());
  EXPECT_LT(darkest, 60);
  window->close();
  flush_deletions();
}

// The section dialog of a calculator opened from the dark menu keeps its light look.
TEST_F(ThemeScope, ACalculatorsFigureDialogKeepsItsLightLook) {
  menu->run_program(*entry_of("Beam/07-Serviceability", "Section_I_crack_UnCrack"));
  ASSERT_EQ(menu->active_windows().size(), 1u);
  auto* window = dynamic_cast<SectionICrackUnCrack::CrackedMomentGUI*>(menu->active_windows().front());
  ASSERT_NE(window, nullptr);
  type_fields(*window, {{"b", "300"}, {"h", "500"}, {"d", "450"}, {"d_prime", "50"}, {"n_t", "4"},
                        {"ds", "20"}, {"n_prime", "2"}, {"ds_prime", "16"}, {"fc", "25"}, {"fy", "400"}});
  press_calculate(*window);
  int dark_pixels = -1;
  {
    ModalAnswer shown([&](QDialog& dialog) {
      dialog.show();
      QApplication::processEvents();
      dark_pixels = dark_theme_pixels(dialog.grab().toImage());
      return 0;
    });
    QTest::mouseClick(window->view_button("section_button"), Qt::LeftButton);
  }
  EXPECT_EQ(dark_pixels, 0);
  window->findChild<TopBar*>()->close_button()->click();
  flush_deletions();
}
