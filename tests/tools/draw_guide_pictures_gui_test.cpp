#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

#include "base/data_folder.h"
#include "catalog/catalog.h"
#include "catalog/window_registry_gui.h"
#include "support/qt_printers.h"
#include "support/recording_dialogs_gui.h"
#include "support/render_folder.h"
#include "support/window_languages_gui.h"

using namespace corvalen;
using corvalen::testing::choose_language;
using corvalen::testing::language_count;

// The guide-picture tool writes every picture the calculators look for, where they look for it.
namespace {

const QString kNotFound[] = {QString::fromUtf8("تصویر یافت نشد یا خطا در بارگذاری تصویر."),
                             QStringLiteral("Image not found or error loading image.")};

// The tool's pictures, painted once into a folder of their own.
class GuidePictureTool : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = new QTemporaryDir;
    QProcess tool;
    tool.start(QCoreApplication::applicationDirPath() + "/corvalen-guide-pictures", {folder_->path()});
    ASSERT_TRUE(tool.waitForFinished(60000));
    exit_code_ = tool.exitCode();
    copy_to_render_folder();
  }
  static void TearDownTestSuite() {
    delete folder_;
    folder_ = nullptr;
  }
  void SetUp() override {
    ASSERT_EQ(exit_code_, 0);
    set_app_data_folder(folder_->path());
  }
  void TearDown() override { set_app_data_folder(QString()); }

  // Every picture written, by its path below the data folder.
  static QStringList written() {
    QStringList paths;
    QDirIterator it(folder_->path(), {"*.png"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) paths << QDir(folder_->path()).relativeFilePath(it.next());
    paths.sort();
    return paths;
  }

  static void copy_to_render_folder() {
    const QString render = corvalen::testing::render_folder();
    if (render.isEmpty()) return;
    for (const QString& path : written())
      QFile::copy(QDir(folder_->path()).filePath(path),
                  QDir(render).filePath("guide_" + QString(path).replace('/', '_').replace(' ', '_')));
  }

  static inline QTemporaryDir* folder_ = nullptr;
  static inline int exit_code_ = -1;
};

}  // namespace

// Walks every registered calculator, in each language it offers: none shows the not-found text
// in place of its guide picture, so a calculator registered later fails here until its picture
// is drawn.
TEST_F(GuidePictureTool, NoRegisteredCalculatorMissesItsGuidePicture) {
  corvalen::testing::RecordingDialogs dialogs;
  int pictures_shown = 0;
  for (const WindowRegistration& r : registered_windows()) {
    std::unique_ptr<QMainWindow> window(r.factory());
    for (int language = 0; language < language_count(*window); ++language) {
      choose_language(*window, language);
      for (QLabel* label : window->findChildren<QLabel*>()) {
        for (const QString& not_found : kNotFound)
          EXPECT_NE(label->text(), not_found) << (r.folder_path + "/" + r.file_name).toStdString() << " language "
                                              << language;
        if (!label->pixmap(Qt::ReturnByValue).isNull()) ++pictures_shown;
      }
    }
  }
  EXPECT_GT(pictures_shown, 0);
}

// The girder stress calculator opens the strand table from its own folder on a button.
TEST_F(GuidePictureTool, TheStrandTableLiesBesideTheGirderStressCalculator) {
  QString folder;
  for (const CatalogProgram& p : catalog_programs())
    if (p.name == "StressBeam Bridge") folder = p.folder_path;
  ASSERT_FALSE(folder.isEmpty());
  const QImage table(resource_path(folder, "Guide-Pic/Table-Strand.png"));
  ASSERT_FALSE(table.isNull());
  EXPECT_GT(table.width(), table.height());
}

// Each picture lies in the Guide-Pic folder of a catalog folder (a misspelt folder would leave
// its calculator without it), and the pictures shown in a calculator's picture panel share one
// canvas of the panel's proportions.
TEST_F(GuidePictureTool, EveryPictureLiesInACatalogFolder) {
  QSet<QString> folders;
  for (const CatalogProgram& p : catalog_programs()) folders.insert(p.folder_path + "/Guide-Pic");
  const QStringList paths = written();
  EXPECT_GE(paths.size(), 14);
  for (const QString& path : paths) {
    EXPECT_TRUE(folders.contains(QFileInfo(path).path())) << path.toStdString();
    const QImage image(QDir(folder_->path()).filePath(path));
    ASSERT_FALSE(image.isNull()) << path.toStdString();
    if (!path.endsWith("Table-Strand.png")) {
      EXPECT_EQ(image.size(), QSize(700, 500)) << path.toStdString();
    }
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::white)) << path.toStdString();
  }
}
