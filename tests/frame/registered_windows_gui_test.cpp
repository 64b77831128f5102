/*
 * Builds each registered window through its factory and checks it from outside, without running a
 * calculation. One walk goes through the window's languages and asks the accessibility layer for
 * the names of the visible controls, pairing controls with their labels through the helpers below.
 * Another casts the window to CalculatorFrame, compares its road's texts and entry with the
 * registration and the table, then types into the shown fields to see the Calculate and Export
 * gates close. Counters make a window without checked controls, or a registry with too few frames,
 * fail.
 */
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <gtest/gtest.h>
#include <cstdio>
#include <memory>

#include "Pre-StressConcrete/05-Beam-Bridge/03-Check-Shear/Shear-Beam/shear_beam_window_gui.h"
#include "Slab/02-Shear-PunchSlab-TwoWay/SlabPunchingCalc/slab_punching_window_gui.h"
#include "catalog/window_registry_gui.h"
#include "frame/calculator_frame_gui.h"
#include "frame/card_frame_gui.h"
#include "frame/rebuilding_frame_gui.h"
#include "support/qt_printers.h"
#include "support/recording_dialogs_gui.h"
#include "support/typing_gui.h"
#include "support/window_languages_gui.h"

using namespace corvalen;
using corvalen::testing::choose_language;
using corvalen::testing::language_count;

// Contracts every registered calculator window keeps, walked over the registry.
namespace {

QString entry_name(const WindowRegistration& r) { return r.folder_path + "/" + r.file_name; }

// The labels whose buddy a widget is.
QLabel* buddy_label_of(QMainWindow& window, QWidget* w) {
  // The first label found wins; null means that no label has the widget as its buddy.
  for (QLabel* label : window.findChildren<QLabel*>())
    if (label->buddy() == w) return label;
  return nullptr;
}

// Looks at ancestors only, starting from the parent: a combo box or spin box of its own is not an
// inner part, but the line edit inside it is. Such parts have no label of their own and would fail
// the name checks.
bool is_inner_part(QWidget* w) {
  for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
    if (qobject_cast<QAbstractItemView*>(p) || qobject_cast<QTabBar*>(p) || qobject_cast<QComboBox*>(p) ||
        qobject_cast<QAbstractSpinBox*>(p))
      return true;
  return false;
}

QString accessible_name(QWidget* w) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
  return iface ? iface->text(QAccessible::Name) : QString();
}

// Asks for the label relation that assistive tools see, not for the buddy pointer, so it also
// proves that the link reaches the accessibility interface.
bool labelled_by(QWidget* w, QLabel* label) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
  if (!iface) return false;
  for (const auto& [other, relation] : iface->relations(QAccessible::Label))
    if (other->object() == label) return true;
  return false;
}

}  // namespace

// The walks below pass over whatever the registry holds; this pins one known entry, so an empty
// registry cannot go unnoticed.
TEST(RegisteredWindows, RegistryListsTheReferenceCalculator) {
  bool found = false;
  for (const WindowRegistration& r : registered_windows())
    found = found || (r.folder_path == "Beam/02-Mn-Simple" && r.file_name == "Moment-Simple");
  EXPECT_TRUE(found);
}

TEST(RegisteredWindows, EveryControlHasAnAccessibleNameInEveryLanguage) {
  corvalen::testing::RecordingDialogs dialogs;
  for (const WindowRegistration& r : registered_windows()) {
    std::unique_ptr<QMainWindow> window(r.factory());
    for (int language = 0; language < language_count(*window); ++language) {
      choose_language(*window, language);
      const std::string where = entry_name(r).toStdString() + " language " + std::to_string(language);
      int checked = 0;
      for (QWidget* w : window->findChildren<QWidget*>()) {
        const bool control = qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractButton*>(w);
        // isVisibleTo asks whether the control would appear once the window is shown, so the
        // window need not be on screen. A field hidden by the chosen mode is left out.
        if (!control || !w->isVisibleTo(window.get()) || is_inner_part(w)) continue;
        const QString name = accessible_name(w);
        ++checked;
        // Setting this variable prints the names for reading; the checks run either way.
        if (qEnvironmentVariableIsSet("CORVALEN_PRINT_NAMES"))
          std::printf("%s %s: %s\n", w->metaObject()->className(), qPrintable(w->objectName()), qPrintable(name));
        EXPECT_FALSE(name.trimmed().isEmpty()) << where << ": " << w->metaObject()->className() << " "
                                               << w->objectName().toStdString() << " has no accessible name";
        QLabel* label = buddy_label_of(*window, w);
        // A line edit needs a buddy label, and its name must equal the label's current text, so a
        // name left in the previous language fails. The ASSERT comes first because the next line
        // dereferences the label.
        if (qobject_cast<QLineEdit*>(w)) {
          ASSERT_NE(label, nullptr) << where << ": field " << w->objectName().toStdString() << " has no label buddy";
          EXPECT_EQ(name, label->text()) << where << ": " << w->objectName().toStdString();
        }
        // An option list may do without a label, but then it must carry an accessible name of its
        // own.
        if (qobject_cast<QComboBox*>(w)) {
          if (label) {
            EXPECT_TRUE(labelled_by(w, label)) << where << ": option list " << w->objectName().toStdString();
          } else {
            EXPECT_FALSE(w->accessibleName().isEmpty()) << where << ": option list " << w->objectName().toStdString()
                                                        << " has neither a label nor an accessible name";
          }
        }
      }
      // Without this, a window whose controls were all filtered out would pass unchecked.
      EXPECT_GT(checked, 0) << where;
    }
  }
}

// Every frame layout keeps these over its road: matched texts, a label and (for an option list)
// items for each declared input in both languages, as many headers as columns, a Persian start,
// and, where the layout gates Calculate, "abc" in any shown field closing both Calculate and Export.
TEST(RegisteredWindows, EveryFrameKeepsItsTextsAndGateContracts) {
  corvalen::testing::RecordingDialogs dialogs;
  int frames = 0, gated = 0;
  for (const WindowRegistration& r : registered_windows()) {
    std::unique_ptr<QMainWindow> window(r.factory());
    const std::string where = entry_name(r).toStdString();
    auto* frame = dynamic_cast<CalculatorFrame*>(window.get());
    // Ends the whole test, not just this window's turn, since everything after it goes through the
    // frame pointer.
    ASSERT_NE(frame, nullptr) << where << " is a layout over a calculation road";
    ++frames;
    const CalculationRoad& road = frame->road();
    EXPECT_EQ(road.own_texts().unmatched_keys(), QStringList()) << where;
    EXPECT_TRUE(frame->language() == Language::fa) << where << " starts in Persian";
    EXPECT_EQ(QString::fromUtf8(road.entry().folder_path), r.folder_path) << where << " declares its own entry";
    EXPECT_EQ(QString::fromUtf8(road.entry().file_name), r.file_name) << where << " declares its own entry";
    // Every declared input has its texts in both languages, and the table its headers.
    for (Language language : {Language::fa, Language::en}) {
      for (const InputSpec& input : road.inputs()) {
        EXPECT_TRUE(road.own_texts().contains(language, input.label_text_key()))
            << where << " " << input.key.toStdString();
        if (input.kind == InputSpec::Kind::option) {
          EXPECT_FALSE(road.own_texts().list(language, input.items_text_key()).isEmpty())
              << where << " " << input.key.toStdString();
        }
      }
      // Asked of the frame, not of the road's own texts. The column count is the same in both
      // rounds, so the two languages must have equally long header lists.
      EXPECT_EQ(frame->text_list(language, frame->table_headers_key()).size(), frame->results_table()->columnCount())
          << where;
      for (const ViewSpec& view : road.views())
        EXPECT_TRUE(road.own_texts().contains(language, view.key)) << where << " " << view.key.toStdString();
    }
    if (!frame->gates_calculate()) {
      // Only the rebuilding and the card frame, the punching-shear check and the prestressed shear
      // window leave Calculate open.
      EXPECT_TRUE(dynamic_cast<RebuildingFrame*>(frame) || dynamic_cast<CardFrame*>(frame) ||
                  dynamic_cast<SlabPunchingCalc::PunchingShearApp*>(frame) ||
                  dynamic_cast<ShearBeam::MainWindow*>(frame))
          << where;
      continue;
    }
    // Counted only past the continue above, so this is the number of frames whose gate is really
    // tried.
    ++gated;
    // "abc" in any shown field closes the gate, whatever the others hold.
    for (const auto& [key, edit] : frame->entries()) {
      // A hidden field does not take part in the gate, so "abc" in it would prove nothing.
      if (!frame->input_visible(key)) continue;
      const QString before = edit->text();
      corvalen::testing::retype(edit, "abc");
      EXPECT_FALSE(frame->calculate_button()->isEnabled()) << where << ": abc in " << key.toStdString();
      // A layout can lack the export button, or have one that its fields do not gate.
      if (frame->export_button() && frame->gates_export()) {
        EXPECT_FALSE(frame->export_button()->isEnabled()) << where << ": abc in " << key.toStdString();
      }
      // Puts the old text back, so the next field is tried without an "abc" left over in this one.
      edit->setText(before);
    }
  }
  // Lower bounds: adding windows keeps them true, while losing registrations or gates beyond them
  // fails.
  EXPECT_GE(frames, 34);
  EXPECT_GE(gated, 26);
}
