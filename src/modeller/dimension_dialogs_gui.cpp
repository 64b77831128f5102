/*
 * Builds three small forms from labelled spin boxes and lists, and turns their current state into
 * plain size structs. The base class stacks the fields in one vertical layout in the order they
 * are added; each derived constructor adds its own and keeps the pointers. Each dims() call reads
 * the widgets afresh, so nothing is cached between edits.
 */
#include "modeller/dimension_dialogs_gui.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QVBoxLayout>

namespace corvalen::modeller {

DimensionsDialog::DimensionsDialog(QWidget* owner, const QString& title)
    : QDialog(owner), layout_(new QVBoxLayout(this)) {
  setWindowTitle(title);
  // Leaves the owner window usable while the dialog is open, so sizes can be changed between
  // clicks.
  setModal(false);
}

// Returns a pointer that the caller may keep but must not delete: adding the widget to the
// installed layout makes the dialog its parent. The name becomes the object name, by which the
// field can be looked up.
QDoubleSpinBox* DimensionsDialog::add_spin(const QString& label, double low, double high, double value,
                                           const char* name) {
  layout_->addWidget(new QLabel(label));
  auto* spin = new QDoubleSpinBox;
  spin->setObjectName(QLatin1String(name));
  // Two decimals first: the range is then held to two decimals, so 0.001 becomes 0.00.
  spin->setDecimals(2);
  spin->setSingleStep(0.1);
  spin->setRange(low, high);
  // Set after the range, because a spin box clamps a value to the limits in force at that moment.
  spin->setValue(value);
  layout_->addWidget(spin);
  return spin;
}

// A filled combo box selects its first item by itself, so the first entry is the default.
QComboBox* DimensionsDialog::add_list(const QString& label, const QStringList& items, const char* name) {
  layout_->addWidget(new QLabel(label));
  auto* list = new QComboBox;
  list->setObjectName(QLatin1String(name));
  list->addItems(items);
  layout_->addWidget(list);
  return list;
}

BeamDimensionsDialog::BeamDimensionsDialog(QWidget* owner) : DimensionsDialog(owner, QStringLiteral("Beam Dimensions")) {
  b_ = add_spin(QStringLiteral("Beam Width (b) (m):"), 0.001, 1.5, 0.4, "b");
  h_ = add_spin(QStringLiteral("Beam Height (h) (m):"), 0.1, 1.0, 0.6, "h");
  alignment_ = add_list(QStringLiteral("Alignment:"), {QStringLiteral("Center"), QStringLiteral("Left"), QStringLiteral("Right")},
                        "alignment");
}

// The list index is cast straight to the enumeration, so the item order in the constructor must
// follow the enumerators. An index of -1, meaning no selection, is raised to 0.
BeamDims BeamDimensionsDialog::dims() const {
  return {b_->value(), h_->value(), static_cast<BeamAlignment>(std::max(0, alignment_->currentIndex()))};
}

ColumnDimensionsDialog::ColumnDimensionsDialog(QWidget* owner)
    : DimensionsDialog(owner, QStringLiteral("Column Dimensions")) {
  w_ = add_spin(QStringLiteral("Column Width (w):"), 0.1, 1.0, 0.3, "w");
  d_ = add_spin(QStringLiteral("Column Depth (d)(m):"), 0.1, 1.0, 0.4, "d");
  h_ = add_spin(QStringLiteral("Column Height (h)(m):"), 0.1, 10.0, 3.0, "h");
  // In the order of the Alignment enumeration.
  alignment_ = add_list(QStringLiteral("Alignment:"),
                        {QStringLiteral("Center"), QStringLiteral("North"), QStringLiteral("South"), QStringLiteral("East"),
                         QStringLiteral("West")},
                        "alignment");
  slab_position_ = add_list(QStringLiteral("Position relative to Slab:"), {QStringLiteral("Below"), QStringLiteral("Above")},
                            "slab_position");
}

// Any slab position index other than 1, including -1, gives below.
ColumnDims ColumnDimensionsDialog::dims() const {
  return {w_->value(), d_->value(), h_->value(), static_cast<Alignment>(std::max(0, alignment_->currentIndex())),
          slab_position_->currentIndex() == 1 ? SlabPosition::above : SlabPosition::below};
}

CapitalDimensionsDialog::CapitalDimensionsDialog(QWidget* owner)
    : DimensionsDialog(owner, QStringLiteral("Capital Dimensions")) {
  left_ = add_spin(QStringLiteral("Left Offset(m):"), 0, 10.0, 0.5, "left");
  right_ = add_spin(QStringLiteral("Right Offset(m):"), 0, 10.0, 0.5, "right");
  top_ = add_spin(QStringLiteral("Top Offset(m):"), 0, 10.0, 0.5, "top");
  bottom_ = add_spin(QStringLiteral("Bottom Offset(m):"), 0, 10.0, 0.5, "bottom");
  h_ = add_spin(QStringLiteral("Height (h) (m):"), 0.001, 1.0, 0.3, "h");
}

// The values are matched to the struct by position, so this order must follow its fields.
CapitalDims CapitalDimensionsDialog::dims() const {
  return {left_->value(), right_->value(), top_->value(), bottom_->value(), h_->value()};
}

}  // namespace corvalen::modeller
