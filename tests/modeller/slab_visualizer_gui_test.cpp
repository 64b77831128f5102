/*
 * Exercises the modeller window from outside: tests type into fields, tick boxes, press buttons by
 * name or pick points in 3D, then read the records, the plan items, the scenes handed to the 3D
 * view and the collected messages. Field and check box changes wait for a refresh, which repairs
 * the inputs, builds the records, computes the areas, and redraws the plan and then the 3D view. A
 * modal dialog is answered by a callback that has to be in place before the press or pick that
 * opens it. Each test has its own window, so no state passes between them.
 */
#include <gtest/gtest.h>

#include <QGraphicsSimpleTextItem>
#include <QLabel>
#include <QMessageBox>
#include <QSplitter>
#include <QVBoxLayout>

#include "modeller/fullscreen_window_gui.h"
#include "modeller/selection_dialog_gui.h"
#include "modeller/table_dialogs_gui.h"
#include "modeller/window_driver_gui.h"
#include "support/qt_printers.h"
#include "support/recording_dialogs_gui.h"
#include "support/render_folder.h"

using namespace corvalen::modeller;
using namespace corvalen::modeller::testing;
using corvalen::MessageKind;
using corvalen::testing::RecordingDialogs;

namespace {

int count_kind(const Scene3D& scene, BoxKind kind) {
  return static_cast<int>(std::count_if(scene.boxes.begin(), scene.boxes.end(), [&](const SceneBox& b) { return b.kind == kind; }));
}

// Collects the texts of one kind from bottom to top of the stacking order. Items without a tag are
// skipped. The cast is unchecked, so pass only kinds whose items are simple text items; a shape's
// kind would be undefined behaviour.
QStringList plan_texts(InteractiveGraphicsView& view, PlanItemKind kind) {
  QStringList texts;
  for (QGraphicsItem* item : view.scene()->items(Qt::AscendingOrder))
    if (const PlanTag* tag = plan_tag(item); tag && tag->kind == kind)
      texts << static_cast<QGraphicsSimpleTextItem*>(item)->text();
  return texts;
}

// Ticks only the boxes named and accepts; keeps what it saw.
struct SelectionAnswer {
  explicit SelectionAnswer(QStringList ticked, bool accepted = true) : tick(std::move(ticked)), accept(accepted) {}
  QStringList tick;
  bool accept;
  QString title;
  QStringList offered;
  // Runs in place of the user while the dialog is open, and returns the dialog's result code. The
  // cast to a reference throws if some other dialog opens, so a wrong dialog cannot pass
  // unnoticed.
  int operator()(QDialog& d) {
    auto& dialog = dynamic_cast<SelectionDialog&>(d);
    title = dialog.windowTitle();
    for (QCheckBox* box : dialog.checkboxes()) {
      EXPECT_TRUE(box->isChecked()) << "every box starts ticked";
      offered << box->text();
    }
    // Every box starts ticked, so all are cleared first; otherwise boxes that were not named would
    // stay in the selection.
    dialog.set_all_checkboxes(false);
    for (QCheckBox* box : dialog.checkboxes())
      if (tick.contains(box->text())) box->setChecked(true);
    return accept ? QDialog::Accepted : QDialog::Rejected;
  }
};

}  // namespace

TEST(SlabVisualizer, StartsWithTheDefaultGridAndNothingElse) {
  // Declared before the window so that messages raised while the window is being built are
  // collected too.
  RecordingDialogs dialogs;
  Modeller m;
  EXPECT_EQ(m.window.windowTitle(), "Slab Visualizer with Recorder");
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(m.plan().slab_items.size(), 6);
  EXPECT_TRUE(m.plan().column_items.isEmpty());
  EXPECT_EQ(m.plan().x_positions, (std::vector<double>{0, 5, 10, 15}));
  EXPECT_EQ(plan_texts(m.plan(), PlanItemKind::slab_label), (QStringList{"S1", "S2", "S3", "S4", "S5", "S6"}));
  ASSERT_EQ(m.view3d->scenes.size(), 1u) << "one refresh at start";
  EXPECT_EQ(count_kind(m.last_scene(), BoxKind::slab), 6);
  const auto labels = m.window.findChildren<QLabel*>();
  EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [](QLabel* l) {
    return l->text() == "3D View (Recorder) (Click on a beam or column or capital to delete)";
  }));
}

TEST(SlabVisualizer, TheBeamsFieldOnlyMirrorsTheBeamList) {
  RecordingDialogs dialogs;
  Modeller m;
  QLineEdit* beams = m.field("beams");
  EXPECT_TRUE(beams->isReadOnly());
  m.window.show();
  QTest::keyClicks(beams, "1,1,2,0.4,0.4,0.6");
  EXPECT_EQ(beams->text(), "") << "typing changes nothing";
  // The beam goes straight into the records, past the field, so the field can show it only after
  // the refresh copies the list back. The text holds six numbers, without the id and the label.
  m.window.model().records().add_beam({0, {}, 1, 1, 2, 0.4, 0.4, 0.6});
  m.press("update_visualization");
  EXPECT_EQ(beams->text(), "1.0,1.0,2.0,0.4,0.4,0.6");
  EXPECT_EQ(m.plan().beam_items.size(), 1);
}

TEST(SlabVisualizer, RefreshRepairsBuildsComputesThenRedrawsPlanBefore3D) {
  RecordingDialogs dialogs;
  Modeller m;
  QStringList order;
  // This handler and the one set on the 3D view append to the same list, so the list gives the
  // order in which they ran.
  QObject::connect(&m.window.model(), &SlabModel::changed, [&] { order << "after the views"; });
  m.view3d->on_show = [&] {
    // The plan scene is already rebuilt, from areas computed after the repairs.
    order << QString("3D with %1 plan columns, %2 punch sections, %3 boxes shown")
                 .arg(m.plan().column_items.size())
                 .arg(m.plan().punch_items.size())
                 .arg(dialogs.messages.size());
  };
  // Set in the model rather than by its button, because a button press would run a refresh of its
  // own and add entries to the order list.
  m.window.model().view().overlays.punch_areas = true;
  m.type("thickness", "-0.1");
  // One length for two Y spans: the repair repeats it, giving 4.0,4.0 and a warning on standard
  // output instead of a message box.
  m.type("lengths_y", "4");
  m.check("auto_columns")->setChecked(true);
  ::testing::internal::CaptureStdout();
  m.press("update_visualization");
  const std::string out = ::testing::internal::GetCapturedStdout();

  EXPECT_EQ(out, "Warning: Y spans mismatch. Adjusting lengths to match 2 spans.\n");
  EXPECT_EQ(message_lines(dialogs), QStringList{"Invalid Input: Slab thickness set to 0.2."});
  EXPECT_EQ(m.field("thickness")->text(), "0.2");
  EXPECT_EQ(m.field("lengths_y")->text(), "4.0,4.0");
  // 12 columns stand on the 4 x 3 grid crossings. The one message already counted when the 3D view
  // is shown proves that the thickness repair came earlier.
  EXPECT_EQ(order, (QStringList{"3D with 12 plan columns, 12 punch sections, 1 boxes shown", "after the views"}));
  ASSERT_EQ(m.window.model().areas().size(), 12u);
  EXPECT_EQ(m.window.model().areas()[4].hf_mm, 200.0) << "the areas read the repaired thickness";
  EXPECT_EQ(count_kind(m.last_scene(), BoxKind::punch_area), 12);
}

TEST(SlabVisualizer, SwitchesActOnlyAtTheNextRefresh) {
  RecordingDialogs dialogs;
  Modeller m;
  m.check("auto_beams")->setChecked(true);
  m.check("show_grid_labels")->setChecked(false);
  EXPECT_TRUE(m.plan().beam_items.isEmpty());
  m.press("update_visualization");
  // 3 spans on each of 3 Y lines give 9 beams along X, and 2 spans on each of 4 X lines give 8
  // along Y: 17 in all.
  EXPECT_EQ(m.plan().beam_items.size(), 17);
  EXPECT_EQ(plan_texts(m.plan(), PlanItemKind::beam_label).size(), 17);
  EXPECT_TRUE(plan_texts(m.plan(), PlanItemKind::grid_label).isEmpty());
  // The 3 + 2 span lengths are a kind of their own and stay when the grid names are switched off.
  EXPECT_EQ(plan_texts(m.plan(), PlanItemKind::span_length).size(), 5);

  m.check("show_beam_labels")->setChecked(false);
  EXPECT_EQ(plan_texts(m.plan(), PlanItemKind::beam_label).size(), 17) << "nothing changes on screen yet";
  m.press("update_visualization");
  EXPECT_TRUE(plan_texts(m.plan(), PlanItemKind::beam_label).isEmpty());
}

TEST(SlabVisualizer, OverlayButtonsNameTheirNextAction) {
  RecordingDialogs dialogs;
  Modeller m;
  m.check("auto_columns")->setChecked(true);
  m.press("update_visualization");

  m.press("show_punch_areas");
  EXPECT_EQ(m.button("show_punch_areas")->text(), "Hide Punch Areas");
  EXPECT_EQ(m.plan().punch_items.size(), 12);
  EXPECT_EQ(count_kind(m.last_scene(), BoxKind::punch_area), 12);
  m.press("show_punch_areas");
  EXPECT_EQ(m.button("show_punch_areas")->text(), "Show Punch Areas");
  EXPECT_TRUE(m.plan().punch_items.isEmpty());

  m.press("show_loads");
  EXPECT_EQ(m.button("show_loads")->text(), "Hide Loads");
  // The button flips even though there is nothing to draw: load texts need a tributary selection,
  // and none has been made yet.
  EXPECT_TRUE(m.plan().load_texts.isEmpty()) << "no tributary selection, no loads";

  m.press("show_wd_wl");
  EXPECT_EQ(m.button("show_wd_wl")->text(), "Hide Wd and WL on Slabs");
  ASSERT_EQ(m.last_scene().arrows.size(), 1u);
  // Six slabs with 25 x 20 arrows each make 3000.
  EXPECT_EQ(m.last_scene().arrows[0].starts.size(), 3000u);
  // Only WL is made unreadable, yet Wd falls to 0 as well, because the pair is read together.
  m.type("wl", "x");
  m.press("update_visualization");
  const auto& sets = m.last_scene().labels;
  const auto loads = std::find_if(sets.begin(), sets.end(), [](const SceneLabels& l) { return l.kind == LabelKind::surface_loads; });
  ASSERT_NE(loads, sets.end());
  EXPECT_EQ(loads->texts[0], "Wd = 0.00\nWL = 0.00") << "both 0 when either is not a number";
  m.press("show_wd_wl");
  EXPECT_TRUE(m.last_scene().arrows.empty());
}

TEST(SlabVisualizer, TributaryAreasWithoutColumnsAreRefused) {
  RecordingDialogs dialogs;
  Modeller m;
  // Counted just before the press, so the check at the end measures this press alone and not the
  // refresh at start.
  const std::size_t before = m.view3d->scenes.size();
  m.press("show_trib_areas");
  EXPECT_EQ(message_lines(dialogs), QStringList{"No Columns: No columns available to select."});
  EXPECT_EQ(dialogs.messages[0].kind, MessageKind::warning);
  EXPECT_EQ(m.button("show_trib_areas")->text(), "Show Tributary Areas");
  EXPECT_FALSE(m.window.model().view().overlays.trib_areas);
  EXPECT_EQ(m.view3d->scenes.size(), before + 1) << "a refresh still runs";
}

TEST(SlabVisualizer, SelectedColumnsShowTheirTributaryAreasAndLoads) {
  RecordingDialogs dialogs;
  Modeller m;
  m.check("auto_columns")->setChecked(true);
  m.press("update_visualization");

  SelectionAnswer answer({"C5-B"});
  {
    // The lambda captures the answer by reference, so the title and labels it stores can be read
    // after the press. The block ends this handler's life before the next dialog needs another
    // one.
    ModalAnswer modal([&](QDialog& d) { return answer(d); });
    m.press("show_trib_areas");
  }
  EXPECT_EQ(answer.title, "Select Grids for Tributary Areas");
  ASSERT_EQ(answer.offered.size(), 12);
  EXPECT_EQ(answer.offered.front(), "C1-B");
  EXPECT_EQ(m.button("show_trib_areas")->text(), "Hide Tributary Areas");
  EXPECT_EQ(m.labels_of(m.window.model().view().overlays.selected_trib_grids), QStringList{"C5-B"});
  ASSERT_EQ(m.plan().trib_items.size(), 1);
  // The plan uses 50 units per metre, so the column at (5 m, 4 m) has its area centred on (250,
  // 200).
  EXPECT_EQ(m.plan().trib_items[0]->boundingRect().center(), QPointF(250, 200));
  EXPECT_EQ(count_kind(m.last_scene(), BoxKind::trib_area), 1);

  m.press("show_loads");
  ASSERT_EQ(m.plan().load_texts.size(), 1);
  // 181.72 / 9.20 is about 19.75 m², slightly less than the full tributary area of 5 m x 4 m = 20
  // m². Unlike the 3D label, the plan text carries units.
  EXPECT_EQ(static_cast<QGraphicsSimpleTextItem*>(m.plan().load_texts[0])->text(), "Wu = 9.20 kN/m²\nVu = 181.72 kN");

  m.press("show_trib_areas");  // hide
  EXPECT_EQ(m.button("show_trib_areas")->text(), "Show Tributary Areas");
  EXPECT_TRUE(m.plan().trib_items.isEmpty());
  EXPECT_EQ(m.plan().load_texts.size(), 1) << "loads follow the selection, not the shown areas";

  // Refused: the flag stays off, the selection and the text unchanged.
  SelectionAnswer cancel({"C1-B"}, false);
  {
    ModalAnswer modal([&](QDialog& d) { return cancel(d); });
    m.press("show_trib_areas");
  }
  EXPECT_EQ(m.button("show_trib_areas")->text(), "Show Tributary Areas");
  EXPECT_EQ(m.labels_of(m.window.model().view().overlays.selected_trib_grids), QStringList{"C5-B"});
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST(SlabVisualizer, ControlAreasHaveTheirOwnSelection) {
  RecordingDialogs dialogs;
  Modeller m;
  m.check("auto_columns")->setChecked(true);
  m.press("update_visualization");
  // First and last of the 12 columns; the tributary selection must stay empty although both kinds
  // are picked in the same sort of dialog.
  SelectionAnswer answer({"C1-B", "C12-B"});
  ModalAnswer modal([&](QDialog& d) { return answer(d); });
  m.press("show_control_areas");
  EXPECT_EQ(answer.title, "Select Grids for Punch Control Areas");
  EXPECT_EQ(m.button("show_control_areas")->text(), "Hide Punch Control Areas");
  EXPECT_EQ(m.labels_of(m.window.model().view().overlays.selected_control_grids), (QStringList{"C1-B", "C12-B"}));
  EXPECT_TRUE(m.window.model().view().overlays.selected_trib_grids.isEmpty());
  EXPECT_EQ(m.plan().control_items.size(), 2);
  EXPECT_EQ(count_kind(m.last_scene(), BoxKind::control_area), 2);
}

TEST(SlabVisualizer, RefusedShearInputsKeepTheLastAreas) {
  RecordingDialogs dialogs;
  Modeller m;
  m.check("auto_columns")->setChecked(true);
  // This press refreshes as well, so the columns ticked just before are built and their 12 areas
  // computed without a separate update.
  m.press("show_punch_areas");
  ASSERT_EQ(m.window.model().areas().size(), 12u);
  const double vu = m.window.model().areas()[4].vu_kn;
  // One depth that is not a number and one that is, but is zero: both are refused with the same
  // message.
  for (const char* depth : {"abc", "0"}) {
    SCOPED_TRACE(depth);
    dialogs.messages.clear();
    m.type("deff", depth);
    // A tenfold or otherwise changed load would alter the shear if the areas were computed again,
    // so an unchanged value shows that the old ones were kept.
    m.type("wd", "50");
    m.press("update_visualization");
    EXPECT_EQ(message_lines(dialogs),
              QStringList{"Invalid Input: Please enter valid numbers for d (mm), Wd, WL, fc' (MPa), and slab thickness (m)."});
    EXPECT_EQ(m.window.model().areas()[4].vu_kn, vu);
    EXPECT_EQ(m.plan().punch_items.size(), 12) << "the previous areas are drawn";
  }
}

TEST(SlabVisualizer, AFailedRefreshIsReportedAndStopsThere) {
  RecordingDialogs dialogs;
  Modeller m;
  m.check("auto_columns")->setChecked(true);
  m.press("update_visualization");
  m.press("show_punch_areas");
  // Taken after both earlier refreshes, so any scene added by the failing one would show as a
  // difference.
  const std::size_t shown = m.view3d->scenes.size();
  // The number itself fits a double, whose limit is about 1.8e308, so it is read without
  // complaint; multiplied by some 20 m² of floor it no longer fits.
  m.type("wd", "1e308");  // a load whose shear no double holds
  m.check("auto_beams")->setChecked(true);
  ::testing::internal::CaptureStdout();
  m.press("update_visualization");
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Error in update_visualization: math range error\n");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].kind, MessageKind::critical);
  EXPECT_EQ(message_lines(dialogs), QStringList{"Error: Failed to update visualization: math range error"});
  EXPECT_EQ(m.view3d->scenes.size(), shown) << "the views are not rebuilt";
  EXPECT_TRUE(m.plan().beam_items.isEmpty());
  EXPECT_EQ(m.window.model().records().beams.size(), 17u) << "the records built so far stay";
  // 16 separators mean 17 beams: the field is filled before the shear is computed, so it agrees
  // with the records although the plan still shows no beams.
  EXPECT_EQ(m.field("beams")->text().count(';'), 16);
}

TEST(SlabVisualizer, ThePlanFitsTheGridAndTheSplitterKeepsItsShares) {
  RecordingDialogs dialogs;
  Modeller m;
  m.window.resize(1366, 768);
  m.window.show();
  // The view must have its real size first, since the fit depends on the viewport.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&m.window));
  m.press("update_visualization");
  InteractiveGraphicsView& plan = m.plan();
  const QRectF visible = plan.mapToScene(plan.viewport()->rect()).boundingRect();
  // 15 m x 8 m at 50 units per metre is 750 x 400, and 50 more on each side makes 850 x 500
  // starting at -50.
  const QRectF grid(-50, -50, 850, 500);
  EXPECT_TRUE(visible.adjusted(-1, -1, 1, 1).contains(grid)) << "the grid with 50 units around it";
  const double sx = visible.width() / grid.width(), sy = visible.height() / grid.height();
  // The tighter side fills the view, so its ratio is about 1 while the other may be larger. Equal
  // m11 and m22 mean that both axes are scaled alike.
  EXPECT_NEAR(std::min(sx, sy), 1.0, 0.02) << "fitted along one side, the aspect kept";
  EXPECT_NEAR(plan.transform().m11(), plan.transform().m22(), 1e-9);

  plan.scale(2, 2);
  m.press("update_visualization");
  EXPECT_NEAR(plan.mapToScene(plan.viewport()->rect()).boundingRect().width(), visible.width(), 2)
      << "a refresh shows the whole grid again";

  // Moves the splitter to 60 : 40 by hand. The resize that follows must bring back one fifth for
  // the left side, so a hand-set position does not survive a resize.
  m.window.splitter()->setSizes({600, 400});
  m.window.resize(1200, 700);
  QApplication::processEvents();
  const QList<int> sizes = m.window.splitter()->sizes();
  EXPECT_NEAR(double(sizes[0]) / (sizes[0] + sizes[1]), 0.2, 0.01);
}

TEST(SlabVisualizer, ViewsGoFullScreenAndComeBackUnderTheirCaptions) {
  RecordingDialogs dialogs;
  Modeller m;
  m.window.show();
  QWidget* plan = m.window.plan_view();
  QWidget* view3d = m.view3d;
  QVBoxLayout* panel = qobject_cast<QVBoxLayout*>(plan->parentWidget()->layout());
  ASSERT_TRUE(panel);
  // Places in the layout are noted before the views leave it, because each view must return to its
  // own place and not to the end of the panel.
  const int plan_place = panel->indexOf(plan);
  const int view3d_place = panel->indexOf(view3d);

  // Both views are out at once and come back in either order, so neither may rely on the other
  // being in the panel when it returns.
  for (bool plan_first : {true, false}) {
    SCOPED_TRACE(plan_first);
    m.press("toggle_fullscreen_2d");
    m.press("toggle_fullscreen_3d");
    ASSERT_TRUE(m.window.is_2d_fullscreen && m.window.is_3d_fullscreen);
    auto* holder_2d = qobject_cast<FullscreenWindow*>(plan->window());
    auto* holder_3d = qobject_cast<FullscreenWindow*>(view3d->window());
    ASSERT_TRUE(holder_2d && holder_3d);
    EXPECT_NE(holder_2d, holder_3d);
    EXPECT_TRUE(holder_2d->windowState() & Qt::WindowFullScreen);
    EXPECT_EQ(holder_2d->parentWidget(), nullptr) << "no owner";
    EXPECT_EQ(holder_2d->return_button()->text(), "Return to Main");
    // The view already sits in its holder; a second holder would take it away from the first, so
    // the press must leave window() as it was.
    m.press("toggle_fullscreen_2d");
    EXPECT_EQ(plan->window(), holder_2d) << "a second press does nothing";

    if (plan_first) {
      QTest::mouseClick(holder_2d->return_button(), Qt::LeftButton);
      QTest::mouseClick(holder_3d->return_button(), Qt::LeftButton);
    } else {
      holder_3d->close();  // by the window system: the view comes back all the same
      QTest::mouseClick(holder_2d->return_button(), Qt::LeftButton);
    }
    EXPECT_FALSE(m.window.is_2d_fullscreen || m.window.is_3d_fullscreen);
    EXPECT_EQ(plan->window(), &m.window);
    EXPECT_EQ(panel->indexOf(plan), plan_place);
    EXPECT_EQ(panel->indexOf(view3d), view3d_place);
    QApplication::processEvents();
  }
}

TEST(SlabVisualizer, RendersToAPicture) {
  const QString folder = corvalen::testing::render_folder();
  // Without a folder to write to the test is skipped, not failed. The picture is not compared with
  // anything; only saving it is checked.
  if (folder.isEmpty()) GTEST_SKIP() << corvalen::testing::kRenderSkipNote;
  RecordingDialogs dialogs;
  Modeller m;
  m.check("auto_columns")->setChecked(true);
  m.check("auto_beams")->setChecked(true);
  m.window.model().records().add_capital({0, {}, 5, 4, 1, 1, 1, 1, 0.3});
  m.window.resize(1366, 768);
  m.window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&m.window));
  // This one press both switches the overlay on and runs the refresh that brings the columns, the
  // beams and the capital into the views.
  m.press("show_punch_areas");
  EXPECT_TRUE(m.window.grab().save(folder + "/modeller_window_offscreen.png"));
}

namespace {

// Answers the question a pick asks, and keeps what it asked.
struct QuestionAnswer {
  explicit QuestionAnswer(int button) : answer(button) {}
  int answer;
  QStringList asked;
  bool no_is_default = false;
  bool yes_and_no = false;
  // Records the wording and the buttons, then returns the standard button value as the answer.
  // Both pointers compared for the default are null when the box has neither a No button nor a
  // default, so no_is_default means something only together with yes_and_no.
  int operator()(QDialog& d) {
    auto& box = dynamic_cast<QMessageBox&>(d);
    asked << box.windowTitle() + ": " + box.text();
    no_is_default = box.defaultButton() == box.button(QMessageBox::No);
    yes_and_no = box.standardButtons() == (QMessageBox::Yes | QMessageBox::No);
    return answer;
  }
};

// A window with 12 columns and 17 beams already refreshed, ready to be picked in. The dialogs
// member comes first because members are built in order, and the window must find it in place.
struct Picking {
  RecordingDialogs dialogs;
  Modeller m;
  Picking() {
    m.check("auto_columns")->setChecked(true);
    m.check("auto_beams")->setChecked(true);
    m.press("update_visualization");
  }
  // Calls the view's pick callback as a click at p would. The handler lives for this one pick, so
  // every pick can bring its own answer.
  void pick(const Point3& p, QuestionAnswer& answer) {
    ModalAnswer modal([&](QDialog& d) { return answer(d); });
    m.view3d->pick(p);
  }
};

}  // namespace

TEST(SlabVisualizer, PickingIsSetUpOnceWithItsInstruction) {
  RecordingDialogs dialogs;
  Modeller m;
  EXPECT_TRUE(m.view3d->pick);
  EXPECT_FALSE(m.view3d->instruction.isEmpty());
  EXPECT_EQ(m.view3d->instruction_size, 18);
}

TEST(SlabVisualizer, APickedBeamIsDeletedWhenTheAnswerIsYes) {
  Picking p;
  // The table is opened before the pick, so the row count further down shows that an open table
  // follows the deletion.
  p.m.press("show_beam_table");
  const std::size_t before = p.m.view3d->scenes.size();
  QuestionAnswer yes(QMessageBox::Yes);
  p.pick({2.5, 4.1, 0.2}, yes);  // the top face of the beam along X on Y line 2, first span
  EXPECT_EQ(yes.asked, QStringList{"Delete Beam: Delete beam B4 at (0.00, 3.80)?"});
  EXPECT_TRUE(yes.no_is_default && yes.yes_and_no);
  const ModelRecords& records = p.m.window.model().records();
  ASSERT_EQ(records.beams.size(), 16u);
  // Labels are numbered again after a deletion: the record now called B4 starts at x = 5, where B5
  // did.
  EXPECT_EQ(records.beams[3].label, "B4");
  EXPECT_EQ(records.beams[3].x_start, 5.0) << "the former B5";
  EXPECT_EQ(p.m.field("beams")->text().count(';'), 15);
  EXPECT_EQ(p.m.view3d->scenes.size(), before + 1) << "refreshed once";
  EXPECT_EQ(p.m.window.beam_table_dialog()->model()->rowCount(), 16);
  ASSERT_TRUE(p.m.view3d->transient) << "shown after the refresh, so it stays";
  EXPECT_EQ(p.m.view3d->transient->text, "Beam deleted. Click on another beam to delete.");
  EXPECT_EQ(p.m.view3d->transient->color, QColor(0, 128, 0));
  EXPECT_EQ(p.m.view3d->transient->font_size, 18);
  EXPECT_FALSE(p.m.view3d->transient->at) << "at the upper edge";
  EXPECT_TRUE(p.m.window.transient_timer().isActive());
  EXPECT_EQ(p.m.window.transient_timer().interval(), 3000);
  EXPECT_TRUE(p.m.window.transient_timer().isSingleShot());
}

TEST(SlabVisualizer, AnsweringNoOrMissingChangesNothing) {
  Picking p;
  const std::size_t before = p.m.view3d->scenes.size();
  QuestionAnswer no(QMessageBox::No);
  // 0.1 m off the column's axis and below the slab. C5-B is the fifth column, as columns run along
  // Y first: three at x = 0, then (5, 0) and (5, 4).
  p.pick({5.1, 4.0, -1.0}, no);  // on the column under B2
  EXPECT_EQ(no.asked, QStringList{"Delete Column: Delete column C5-B at (5.00, 4.00)?"});
  EXPECT_EQ(p.m.window.model().records().columns.size(), 12u);
  EXPECT_FALSE(p.m.view3d->transient) << "no message";
  EXPECT_EQ(p.m.view3d->scenes.size(), before);

  // The prepared Yes must never be used: a miss opens no question and only puts up a red text,
  // without a refresh.
  QuestionAnswer unasked(QMessageBox::Yes);
  p.pick({2.5, 2.0, 0.2}, unasked);  // a slab's top face away from every beam
  EXPECT_TRUE(unasked.asked.isEmpty());
  ASSERT_TRUE(p.m.view3d->transient);
  EXPECT_EQ(p.m.view3d->transient->text,
            "No beam or column or capital selected. Click on a beam or column or capital to delete.");
  EXPECT_EQ(p.m.view3d->transient->color, QColor(255, 0, 0));
  EXPECT_EQ(p.m.view3d->scenes.size(), before);
  EXPECT_TRUE(p.dialogs.messages.empty());
}

TEST(SlabVisualizer, APickedCapitalAndColumnGoFromTheirTables) {
  Picking p;
  // Added through the window instead of the records, and no update is pressed afterwards, yet the
  // pick has to find it.
  p.m.window.add_capital({0, {}, 5, 4, 0.5, 0.5, 0.5, 0.5, 0.3});
  p.m.press("show_capital_table");
  p.m.press("show_column_table");
  QuestionAnswer yes(QMessageBox::Yes);
  // On the underside of the capital, which spans 4.5 to 5.5 and 3.5 to 4.5, near a corner and away
  // from the column at its centre.
  p.pick({5.4, 3.6, -0.3}, yes);
  EXPECT_EQ(yes.asked, QStringList{"Delete Capital: Delete capital CP1 at (5.00, 4.00)?"});
  EXPECT_TRUE(p.m.window.model().records().capitals.empty());
  EXPECT_EQ(p.m.window.capital_table_dialog()->model()->rowCount(), 0);
  EXPECT_EQ(p.m.view3d->transient->text, "Capital deleted. Click on another capital to delete.");

  p.pick({0.0, 0.0, 1.0 - 3.0}, yes);  // the foot of C1-B
  // The same answer object serves both picks and keeps both questions, so the newest one is the
  // last.
  EXPECT_EQ(yes.asked.last(), "Delete Column: Delete column C1-B at (0.00, 0.00)?");
  EXPECT_EQ(p.m.window.model().records().columns.size(), 11u);
  EXPECT_EQ(p.m.window.column_table_dialog()->model()->rowCount(), 11);
  // The deleted column was C1-B itself; the next one has moved up and taken over its label.
  EXPECT_EQ(p.m.window.model().records().columns[0].label, "C1-B");
  EXPECT_EQ(p.m.view3d->transient->text, "Column deleted. Click on another column to delete.");
}
