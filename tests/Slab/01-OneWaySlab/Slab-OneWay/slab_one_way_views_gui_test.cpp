/*
 * Drives the slab and shear dialogs with payloads from the real calculation and checks their
 * controls, their pixels and their full-screen toggle. The helpers read the controls under the
 * view as text, find a check box by its label and look for dark pixels in one image row. Pixel
 * checks take their coordinates from the same geometry function the drawing is based on, so a
 * dialog must be shown and laid out before its view size is used. The last test only writes
 * pictures for viewing, and is skipped when no render folder is set.
 */
#include <QCheckBox>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "Slab/01-OneWaySlab/Slab-OneWay/slab_one_way_example.h"
#include "Slab/01-OneWaySlab/Slab-OneWay/slab_one_way_views_gui.h"
#include "frame/screen_fit_gui.h"
#include "support/qt_printers.h"
#include "support/recording_dialogs_gui.h"
#include "plot/painting.h"
#include "support/render_folder.h"

namespace corvalen::SlabOneWay {
namespace {

// The inputs must be ones that calculate accepts, as the outcome is read right after the check.
// The language matters because the payload itself carries translated text, such as the
// reinforcement summary.
Payload payload_of(const Inputs& in, Language language) {
  const Outcome<Calculated<Payload>> r = calculate(in, language);
  EXPECT_TRUE(r.ok());
  return r->payload;
}

// The texts of the controls under the view, in order.
QStringList control_texts(const PaintedViewDialog& dialog) {
  // Check boxes are listed with their state, so one comparison covers label, order and default.
  // Layout items that hold no widget match neither cast and are left out.
  QStringList texts;
  for (int i = 0; i < dialog.controls()->count(); ++i) {
    QWidget* w = dialog.controls()->itemAt(i)->widget();
    if (auto* box = qobject_cast<QCheckBox*>(w)) texts << box->text() + (box->isChecked() ? " [x]" : " [ ]");
    else if (auto* button = qobject_cast<QPushButton*>(w)) texts << button->text();
  }
  return texts;
}

// The label must be in the language of the dialog; callers use the result at once, without testing
// for nullptr.
QCheckBox* box_named(const PaintedViewDialog& dialog, const QString& text) {
  for (QCheckBox* box : dialog.findChildren<QCheckBox*>())
    if (box->text() == text) return box;
  return nullptr;
}

// Whether a horizontal run of the image holds dark pixels (a line or a text).
bool dark_in_row(const QImage& image, int y, int x0, int x1) {
  // The range is half open, x0 included and x1 not, and dark means a lightness below 128 on the
  // scale of 0 to 255.
  for (int x = x0; x < x1; ++x)
    if (image.pixelColor(x, y).lightness() < 128) return true;
  return false;
}

TEST(SlabDialog, ControlsInBothLanguages) {
  // The owner is declared before the dialogs, so they are destroyed first and detach from it; a
  // parent destroyed earlier would try to delete these stack objects.
  QMainWindow owner;
  const Payload p = payload_of(slab_one_way_testing::one_span(), Language::en);
  SlabDialog en(&owner, p.slab, Language::en);
  EXPECT_EQ(en.windowTitle(), "Slab View");
  EXPECT_EQ(control_texts(en), (QStringList{"Show Main Reinf [x]", "Show Temp Reinf [x]", "Show Dimensions [x]",
                                            "Full Screen", "Save Image"}));
  EXPECT_EQ(SlabView(p.slab, Language::en).minimumSize(), QSize(800, 400));
  EXPECT_EQ(ShearDiagramView(p.shear, Language::en).minimumSize(), QSize(800, 400));
  // The payload is the English one, so the Persian title and labels must come from the language
  // given to the dialog.
  SlabDialog fa(&owner, p.slab, Language::fa);
  EXPECT_EQ(fa.windowTitle(), QString::fromUtf8("نمایش دال"));
  EXPECT_EQ(control_texts(fa),
            (QStringList{QString::fromUtf8("نمایش آرماتور اصلی [x]"), QString::fromUtf8("نمایش آرماتور حرارتی [x]"),
                         QString::fromUtf8("نمایش ابعاد [x]"), QString::fromUtf8("تمام صفحه"),
                         QString::fromUtf8("ذخیره تصویر")}));
  en.show();
  EXPECT_TRUE(available_geometry(&en).contains(en.frameGeometry()));  // on the screen, frame and all
  ShearDialog shear(&owner, p.shear, Language::en);
  EXPECT_EQ(shear.windowTitle(), "Shear Diagram");
  EXPECT_EQ(control_texts(shear), (QStringList{"Full Screen", "Save Image"}));
  EXPECT_EQ(ShearDialog(&owner, p.shear, Language::fa).windowTitle(), QString::fromUtf8("دیاگرام برش"));
}

// Each check box sets its flag and repaints; a saved image shows what is shown, dimensions left
// out once unchecked.
TEST(SlabDialog, CheckBoxesRedrawAndSavedImagesShowWhatIsShown) {
  corvalen::testing::RecordingDialogs dialogs;
  QTemporaryDir dir;
  const Payload p = payload_of(slab_one_way_testing::one_span(), Language::en);
  SlabDialog dialog(nullptr, p.slab, Language::en);
  dialog.show();
  SlabView* view = dialog.slab_view();
  const QImage all = view->image();
  // The geometry is computed for the view's own size and font; with any other, the line positions
  // would not match the pixels of the image.
  const SlabViewGeometry g = slab_view_geometry(p.slab, QSizeF(view->size()), {}, Language::en,
                                                plot::font_measure(plot::painted_view_font()));
  // The first dimension is the horizontal span line, so one y value is enough, and a stretch of
  // 100 pixels around the middle is searched for it.
  const int span_line = static_cast<int>(g.dimensions[0].dimension.line.y1());
  const int x_mid = view->width() / 2;
  EXPECT_TRUE(dark_in_row(all, span_line, x_mid - 50, x_mid + 50));

  box_named(dialog, "Show Dimensions")->setChecked(false);
  EXPECT_FALSE(view->shown().dims);
  EXPECT_TRUE(view->shown().main && view->shown().temp);
  // The answer must be queued before the click, because saving asks for the path while the click
  // is being handled.
  dialogs.save_answers.push_back(dir.filePath("no_dims.png"));
  // Save Image is the last button and Full Screen the first, so changing their order breaks these
  // lookups.
  dialog.findChildren<QPushButton*>().back()->click();
  const QImage saved(dir.filePath("no_dims.png"));
  ASSERT_FALSE(saved.isNull());
  EXPECT_EQ(saved.size(), view->size());
  EXPECT_FALSE(dark_in_row(saved, span_line, x_mid - 50, x_mid + 50));

  box_named(dialog, "Show Main Reinf")->setChecked(false);
  box_named(dialog, "Show Temp Reinf")->setChecked(false);
  EXPECT_FALSE(view->shown().main || view->shown().temp);
  // Only the outline and the supports are left: nothing dark outside them.
  const QImage bare = view->image();
  EXPECT_FALSE(dark_in_row(bare, static_cast<int>(g.outline.top()) - 30, 0, bare.width()));
  // The outline must still be there, otherwise an entirely blank image would satisfy the checks
  // for missing lines.
  EXPECT_TRUE(dark_in_row(bare, static_cast<int>(g.outline.top()), x_mid - 5, x_mid + 5));
  box_named(dialog, "Show Dimensions")->setChecked(true);
  EXPECT_TRUE(dark_in_row(view->image(), span_line, x_mid - 50, x_mid + 50));
}

// The same button enters and leaves full screen and keeps its text, and leaving must give the view
// its earlier size back.
TEST(SlabDialog, FullScreenRefitsTheDrawing) {
  const Payload p = payload_of(slab_one_way_testing::one_span(), Language::en);
  SlabDialog dialog(nullptr, p.slab, Language::en);
  dialog.show();
  const QSize normal = dialog.view()->size();
  dialog.findChildren<QPushButton*>().front()->click();
  EXPECT_TRUE(dialog.isFullScreen());
  EXPECT_EQ(dialog.findChildren<QPushButton*>().front()->text(), "Full Screen");
  dialog.findChildren<QPushButton*>().front()->click();
  EXPECT_FALSE(dialog.isFullScreen());
  EXPECT_EQ(dialog.view()->size(), normal);
}

// The views in both languages, for a look: one span, two spans, the shear diagrams.
TEST(SlabViews, Render) {
  const QString folder = corvalen::testing::render_folder();
  if (folder.isEmpty()) GTEST_SKIP() << corvalen::testing::kRenderSkipNote;
  const std::pair<const char*, Inputs> cases[] = {{"one_span", slab_one_way_testing::one_span()},
                                                  {"two_spans", slab_one_way_testing::two_spans()}};
  for (const auto& [name, in] : cases) {
    for (Language language : {Language::fa, Language::en}) {
      // The payload is calculated anew for each language, so that the texts inside it match those
      // of the dialog.
      const Payload p = payload_of(in, language);
      // The names come out like slab_dialog_one_span_fa.png; with three pictures for each of two
      // cases in two languages, a run writes twelve files.
      const QString suffix = QString("_%1_%2.png").arg(name, language == Language::en ? "en" : "fa");
      SlabDialog slab(nullptr, p.slab, language);
      slab.show();
      slab.grab().save(folder + "/slab_dialog" + suffix);
      ShearDialog shear(nullptr, p.shear, language);
      shear.show();
      shear.grab().save(folder + "/shear_dialog" + suffix);
      const QSize large(1600, 1000);
      // This picture is painted without a dialog, at a size the caller chooses, and shows how the
      // drawing scales beyond the normal view.
      const QImage big = plot::paint_picture(large, [&](QPainter& painter) {
        paint_slab_view(painter, large, p.slab, {}, language);
      });
      big.save(folder + "/slab_view_1600" + suffix);
    }
  }
}

}  // namespace
}  // namespace corvalen::SlabOneWay
