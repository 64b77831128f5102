/*
 * Drives the punching shear window the way a user would: fill entries, press the calculate button,
 * then read the results table, the plan view and the recorded messages. Each test builds its own
 * window, so the prefilled inputs are the starting point and only the entries a test changes
 * differ from them. The recorded messages tell a refusal from a result. A successful run fills 9
 * table rows without the drop panel and 16 with it. Rows are addressed by position, so a row added
 * to or moved in the table shifts the indexes used here.
 */
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <gtest/gtest.h>

#include "Slab/02-Shear-PunchSlab-TwoWay/SlabPunchingCalc/punching_shear_view_gui.h"
#include "Slab/02-Shear-PunchSlab-TwoWay/SlabPunchingCalc/slab_punching_plan.h"
#include "Slab/02-Shear-PunchSlab-TwoWay/SlabPunchingCalc/slab_punching_window_gui.h"
#include "catalog/window_registry_gui.h"
#include "support/frame_driver_gui.h"
#include "support/qt_printers.h"
#include "support/render_folder.h"

using namespace corvalen;
using namespace corvalen::SlabPunchingCalc;
using namespace corvalen::testing;

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

const char* const kCapKeys[] = {"h_cap", "cap_l", "cap_r", "cap_t", "cap_b"};

// Needs a filled row, since item() returns null for a cell that was never set. An unset brush
// still reports a colour, so a cell that should have no background has to be tested by its brush
// style instead.
QColor value_background(const PunchingShearApp& w, int row) { return w.results_table()->item(row, 1)->background().color(); }

const QColor kRed(255, 200, 200), kGreen(200, 255, 200);
// Text is measured with fixed sizes and not with an installed font, so the expected geometry does
// not depend on the machine.
const plot::TextMeasure kMeasure = plot::fixed_pitch_measure(7, 12);

}  // namespace

TEST(PunchingShearWindow, StartsWithThePrefilledInputsAndAnEmptyPlan) {
  PunchingShearApp w;
  EXPECT_EQ(w.windowTitle(), u("محاسبه دقیق برش پانچ دال (با جزئیات محاسباتی)"));
  EXPECT_EQ(w.font().family(), "Tahoma");
  EXPECT_EQ(w.geometry(), QRect(100, 100, 1300, 800));
  EXPECT_EQ(w.entry("cx")->text(), "0.5");
  EXPECT_EQ(w.entry("cover")->text(), "50");
  EXPECT_EQ(w.entry("pu")->text(), "1500");
  EXPECT_EQ(w.entry("slab_b")->text(), "5.0");
  EXPECT_EQ(w.entry("h_cap")->text(), "0.2");
  EXPECT_EQ(w.calculate_button()->text(), u("محاسبه دقیق"));
  EXPECT_TRUE(w.calculate_button()->isEnabled());
  EXPECT_EQ(w.export_button(), nullptr);
  EXPECT_EQ(w.results_table()->rowCount(), 0);
  EXPECT_EQ(header_texts(w), (QStringList{u("پارامتر"), u("مقدار"), u("شرح محاسبات / فرمول")}));
  EXPECT_FALSE(w.results_table()->verticalHeader()->isVisible());
  EXPECT_FALSE(w.plan_view()->data().has_value());
  EXPECT_FALSE(w.cap_check()->isChecked());
  EXPECT_EQ(w.findChild<QScrollArea*>()->parentWidget()->width(), 500);
  // The window must also be found through the registry, by its folder and its name.
  EXPECT_NE(find_window("Slab/02-Shear-PunchSlab-TwoWay", "SlabPunchingCalc"), nullptr);
}

// The drop panel's entries are enabled only while its box is checked, and read only then: an
// unreadable drop-panel entry matters only with the panel.
TEST(PunchingShearWindow, TheCapitalToggleEnablesAndReadsTheDropPanel) {
  RecordingDialogs dialogs;
  PunchingShearApp w;
  for (const char* key : kCapKeys) EXPECT_FALSE(w.entry(key)->isEnabled()) << key;
  // setText is used because the entry is disabled here, and a disabled widget takes no key input.
  // The bad text stays in place for the second half of the test.
  w.entry("cap_l")->setText("x");
  press_calculate(w);
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(w.results_table()->rowCount(), 9);
  EXPECT_EQ(cell(w, 0, 0), u("ناحیه بحرانی (بدون کتیبه)"));

  // A click goes through the same signal as a user's toggle. From here on the "x" left in cap_l is
  // read, so the next calculation has to be refused.
  w.cap_check()->click();
  ASSERT_TRUE(w.cap_check()->isChecked());
  for (const char* key : kCapKeys) EXPECT_TRUE(w.entry(key)->isEnabled()) << key;
  press_calculate(w);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].title, u("خطا"));
  EXPECT_TRUE(dialogs.messages[0].text.startsWith(u("ورودی نامعتبر: "))) << dialogs.messages[0].text.toStdString();
  EXPECT_EQ(w.results_table()->rowCount(), 9) << "a failure leaves the last result";

  type_field(w, "cap_l", "0.5");
  press_calculate(w);
  // Nine rows for zone 1 (0 to 8) and seven for zone 2 (9 to 15).
  ASSERT_EQ(w.results_table()->rowCount(), 16);
  EXPECT_EQ(cell(w, 0, 0), u("ناحیه 1 (داخل کتیبه)"));
  // The drop panel adds its 200 mm to the 250 mm that slab thickness less cover gives.
  EXPECT_EQ(row_texts(w.results_table(), 1), (QStringList{"  Effective d", "450.0 mm", "h - cover + h_cap"}));
  // The size factor under its root: 1788.45 kN and "OK" (the squared factor gave 1079.66, "FAIL").
  EXPECT_EQ(cell(w, 5, 1), "1788.45 kN");
  // Worked through for zone 1: with d = 450 the size factor is √(2 / (1 + 0.004 × 450)) = 0.845,
  // so vc = 1.65 × 0.845 = 1.394. The perimeter is 4 × (500 + 450) = 3800, and 0.75 × 1.394 × 3800
  // × 450 / 1000 gives the capacity above. The ratio is 1500 / 1788.45 = 0.839.
  EXPECT_EQ(cell(w, 7, 1), "0.839");
  EXPECT_EQ(cell(w, 8, 1), "OK");
  EXPECT_EQ(value_background(w, 8), kGreen);
  EXPECT_EQ(cell(w, 9, 0), u("ناحیه 2 (خارج کتیبه)"));
  EXPECT_EQ(cell(w, 13, 1), "1867.50 kN");
  EXPECT_EQ(cell(w, 14, 1), "0.803");
  EXPECT_EQ(cell(w, 15, 1), "OK");
  EXPECT_EQ(value_background(w, 15), kGreen);
  ASSERT_TRUE(w.plan_view()->data().has_value());
  EXPECT_TRUE(w.plan_view()->data()->has_cap);

  w.cap_check()->click();
  for (const char* key : kCapKeys) EXPECT_FALSE(w.entry(key)->isEnabled()) << key;
}

// The critical section lies d/2 outside each column face, so its side is 500 + 250 = 750 mm and b0
// = 4 × 750 = 3000 mm. The ratio 1500 / 928.1 is above 1, which turns the verdict to "FAIL" and
// its cell red.
TEST(PunchingShearWindow, PrefilledInteriorColumnFailsOnARedCell) {
  RecordingDialogs dialogs;
  PunchingShearApp w;
  press_calculate(w);
  EXPECT_TRUE(dialogs.messages.empty());
  ASSERT_EQ(w.results_table()->rowCount(), 9);
  EXPECT_EQ(row_texts(w.results_table(), 2), (QStringList{"  Column Type", "Interior", "Free Edges: 0 (None)"}));
  EXPECT_EQ(row_texts(w.results_table(), 5),
            (QStringList{"  Phi*Vc", "928.12 kN",
                         u("0.75 (φ) × 1.65 (vc) × 3000 (b0) × 250 (d) ÷ 1000 = 928.12 kN\n"
                           "vc_min from: 0.33×λ×λs×√fc' = 0.33×1.0×1.00×5.0")}));
  EXPECT_EQ(row_texts(w.results_table(), 7), (QStringList{"  Ratio", "1.616", "1500.0 / 928.1"}));
  EXPECT_EQ(cell(w, 8, 1), "FAIL");
  EXPECT_EQ(value_background(w, 8), kRed);
  // The ratio row stays uncoloured; the colour belongs to the verdict row.
  EXPECT_EQ(w.results_table()->item(7, 1)->background().style(), Qt::NoBrush);
  EXPECT_GT(w.results_table()->rowHeight(5), w.results_table()->rowHeight(4)) << "the two-line text fits its row";
}

// A column on a free edge all round has no capacity: never "OK".
TEST(PunchingShearWindow, NoCapacityReadsFail) {
  RecordingDialogs dialogs;
  PunchingShearApp w;
  // With each distance at 0 no side of the critical section is left to carry shear. The load is
  // only 1 kN, so a verdict that came from a small load and not from the capacity would show up as
  // a pass.
  type_fields(w, {{"slab_l", "0"}, {"slab_r", "0"}, {"slab_t", "0"}, {"slab_b", "0"}, {"pu", "1"}});
  press_calculate(w);
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(cell(w, 2, 1), "Corner");
  EXPECT_EQ(row_texts(w.results_table(), 5), (QStringList{"  Phi*Vc", "0.00 kN", "Error"}));
  EXPECT_EQ(row_texts(w.results_table(), 7), (QStringList{"  Ratio", "N/A", "No capacity (Phi*Vc = 0)"}));
  EXPECT_EQ(cell(w, 8, 1), "FAIL");
  EXPECT_EQ(value_background(w, 8), kRed);
}

// Refusals name the field; the table and the plan keep the last result.
TEST(PunchingShearWindow, RefusalsKeepTheLastResult) {
  RecordingDialogs dialogs;
  PunchingShearApp w;
  press_calculate(w);
  // A copy, so that it still holds the first result after the refused calculations below.
  const PlanData plan = *w.plan_view()->data();
  struct Case {
    const char* key;
    const char* text;
    const char* message;
  } cases[] = {
      {"cover", "300", "ورودی نامعتبر: عمق موثر نامعتبر"},
      {"cx", "", "ورودی نامعتبر: مقدار «عرض ستون (Cx) [m]» عدد معتبری نیست"},
      {"fc", "0", "ورودی نامعتبر: مقدار «مقاومت فشاری بتن (fc') [MPa]» باید بزرگ\u200cتر از صفر باشد"},
      {"slab_l", "-1", "ورودی نامعتبر: مقدار «فاصله دال در سمت چپ (Left) [m]» نباید منفی باشد"},
  };
  for (const Case& c : cases) {
    dialogs.messages.clear();
    // The old text is put back at the end of the pass, so that each case has just one bad field
    // and its message cannot come from an earlier case.
    const QString before = w.entry(c.key)->text();
    type_field(w, c.key, u(c.text));
    press_calculate(w);
    ASSERT_EQ(dialogs.messages.size(), 1u) << c.key;
    EXPECT_EQ(dialogs.messages[0].kind, MessageKind::critical);
    EXPECT_EQ(dialogs.messages[0].title, u("خطا"));
    EXPECT_EQ(dialogs.messages[0].text, u(c.message));
    EXPECT_EQ(w.results_table()->rowCount(), 9);
    EXPECT_EQ(cell(w, 5, 1), "928.12 kN");
    EXPECT_EQ(value_background(w, 8), kRed);
    EXPECT_DOUBLE_EQ(w.plan_view()->data()->crit_rect1.width, plan.crit_rect1.width);
    type_field(w, c.key, before);
  }
}

// The plan beside the table: the view's geometry at its size, and the zoom button.
TEST(PunchingShearWindow, ThePlanShowsTheLastCalculationAndZooms) {
  RecordingDialogs dialogs;
  PunchingShearApp w;
  w.show();
  w.plan_view()->resize(500, 500);
  press_calculate(w);
  ASSERT_TRUE(w.plan_view()->data().has_value());
  // The geometry is computed here from the view's own data and zoom state, at the size the view
  // was given. The 3000 mm extent at 0.15 px/mm takes 450 of the 500 px.
  const PlanGeometry fit_punch = plan_geometry(w.plan_view()->data(), QSizeF(500, 500), w.plan_view()->fit_to_slab(), kMeasure);
  EXPECT_EQ(fit_punch.extent, QSizeF(3000, 3000));
  EXPECT_DOUBLE_EQ(fit_punch.scale, 0.15);
  ASSERT_EQ(fit_punch.sections.size(), 1u);
  ASSERT_EQ(fit_punch.sections[0].sides.size(), 4u);
  EXPECT_DOUBLE_EQ(fit_punch.sections[0].sides[0].length(), 112.5);  // 750 mm at 0.15 px/mm
  EXPECT_EQ(fit_punch.column.center(), QPointF(250, 250));

  QTest::mouseClick(w.zoom_button(), Qt::LeftButton);
  EXPECT_TRUE(w.plan_view()->fit_to_slab());
  // Zoomed out, the extent has to take in the whole slab and not just the surroundings of the
  // column.
  EXPECT_EQ(plan_geometry(w.plan_view()->data(), QSizeF(500, 500), true, kMeasure).extent, QSizeF(11500, 11500));

  // A left distance of 0: the left side of section 1 is not drawn, the zoom stays as chosen.
  type_field(w, "slab_l", "0");
  press_calculate(w);
  EXPECT_TRUE(w.plan_view()->fit_to_slab());
  const PlanGeometry edge = plan_geometry(w.plan_view()->data(), QSizeF(500, 500), true, kMeasure);
  EXPECT_EQ(edge.sections[0].sides.size(), 3u);
  // With no slab to the left, the slab edge and the column face coincide.
  EXPECT_DOUBLE_EQ(edge.slab.left(), edge.column.left());
}

TEST(PunchingShearWindow, RenderWithTheDropPanel) {
  const QString folder = render_folder();
  if (folder.isEmpty()) GTEST_SKIP() << kRenderSkipNote;
  RecordingDialogs dialogs;
  const Qt::LayoutDirection before = QApplication::layoutDirection();
  // The direction is application-wide, so it is set before the window is built and put back after
  // the block has destroyed it. Otherwise it would carry over into later tests.
  QApplication::setLayoutDirection(Qt::RightToLeft);
  {
    PunchingShearApp w;
    w.resize(1366, 720);
    w.show();
    w.cap_check()->click();
    type_fields(w, {{"cap_l", "0.5"}, {"cap_r", "1.0"}});
    press_calculate(w);
    // Lets pending layout and paint events run, so that the grabbed image shows the new result.
    QApplication::processEvents();
    w.grab().save(folder + "/punching_window_fa.png");
    QTest::mouseClick(w.zoom_button(), Qt::LeftButton);
    QApplication::processEvents();
    w.grab().save(folder + "/punching_window_fit_slab.png");
  }
  QApplication::setLayoutDirection(before);
}
