/*
 * Checks the section dialog as a real Qt widget: its modality, parent, title and smallest size,
 * and the picture it paints, read back as pixels of a grabbed image. Both tests turn the example
 * inputs into a view through view_of and hand it to the dialog. The second one checks nothing and
 * writes images, for a rectangle and a tee, when a render folder is set.
 */
#include <QAbstractButton>
#include <QMainWindow>
#include <gtest/gtest.h>

#include "Pre-StressConcrete/05-Beam-Bridge/02-Check-Moment/CheckMoment/check_moment_example.h"
#include "Pre-StressConcrete/05-Beam-Bridge/02-Check-Moment/CheckMoment/section_view_dialog_gui.h"
#include "support/qt_printers.h"
#include "support/render_folder.h"

namespace corvalen::CheckMoment {
namespace {

// Takes the value without asking ok(), so use it just with inputs that are known to give a view.
SectionView view_of(const Inputs& in) { return make_section_view(section_view_inputs(in)).value(); }

TEST(SectionViewDialog, PaintsItselfWithoutControls) {
  QMainWindow owner;
  SectionViewDialog dialog(&owner, view_of(check_moment_testing::default_inputs()));
  EXPECT_TRUE(dialog.isModal());
  EXPECT_EQ(dialog.parentWidget(), &owner);
  EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("نمای مقطع / Section View"));
  EXPECT_EQ(dialog.minimumSize(), QSize(500, 600));
  EXPECT_TRUE(dialog.findChildren<QWidget*>().isEmpty());
  dialog.resize(500, 600);
  const QImage image = dialog.grab().toImage();
  // A corner pixel lies in the margin and stays white, while (200, 300) falls on the concrete,
  // clear of the bars.
  EXPECT_EQ(image.pixelColor(3, 3), QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(200, 300), QColor(240, 240, 240));
}

TEST(SectionViewDialog, Render) {
  const QString folder = corvalen::testing::render_folder();
  if (folder.isEmpty()) GTEST_SKIP() << corvalen::testing::kRenderSkipNote;
  Inputs tee = check_moment_testing::default_inputs();
  tee.section = SectionShape::tee;
  tee.b = 600;
  tee.bw = 300;
  tee.Hf = 100;
  const std::pair<const char*, Inputs> cases[] = {{"rect", check_moment_testing::default_inputs()}, {"tee", tee}};
  for (const auto& [name, in] : cases) {
    SectionViewDialog dialog(nullptr, view_of(in));
    // One dialog is grabbed at both sizes, so the second image also shows that the picture is laid
    // out again after a resize.
    for (QSize size : {QSize(500, 600), QSize(900, 700)}) {
      dialog.resize(size);
      dialog.grab().save(folder + "/check_moment_section_" + name + "_" + QString::number(size.width()) + ".png");
    }
  }
}

}  // namespace
}  // namespace corvalen::CheckMoment
