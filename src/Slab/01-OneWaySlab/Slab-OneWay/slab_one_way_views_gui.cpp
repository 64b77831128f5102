/*
 * Shows the one-way slab's elevation and shear diagram, each as a painted view inside a dialog of
 * its own. A dialog creates its view, adds its controls and then fits itself to the screen. In the
 * slab dialog a check box changes one flag of the view's SlabViewShown, and set_shown() stores it
 * and asks for a repaint, which hands the flags to paint_slab_view(). The shear view has no such
 * state and draws the same values each time.
 */
#include "Slab/01-OneWaySlab/Slab-OneWay/slab_one_way_views_gui.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>

namespace corvalen::SlabOneWay {

namespace {

constexpr QSize kViewMinimum(800, 400);
constexpr QSize kDialogSize(900, 500);

QString text(Language language, const char* key) { return texts().text(language, QString::fromUtf8(key)); }

// Full Screen and Save Image, the last controls of both dialogs.
void add_fullscreen_and_save(PaintedViewDialog* dialog) {
  // The dialog is also the context object of both connections, so Qt drops them when it is
  // destroyed and the captured pointer is not used afterwards.
  const Language language = dialog->language();
  QObject::connect(dialog->add_button(text(language, "full_screen")), &QPushButton::clicked, dialog,
                   [dialog] { dialog->toggle_fullscreen(); });
  QObject::connect(dialog->add_button(text(language, "save_image")), &QPushButton::clicked, dialog,
                   [dialog] { dialog->save_image(); });
}

}  // namespace

// The drawing is copied into the view, so later repaints do not depend on the caller's object.
SlabView::SlabView(const SlabDrawing& slab, Language language, QWidget* parent)
    : PaintedView(parent), slab_(slab), language_(language) {
  setMinimumSize(kViewMinimum);
}

void SlabView::set_shown(SlabViewShown shown) {
  shown_ = shown;
  // update() only schedules a paint, so several changes in a row can end in a single repaint.
  update();
}

void SlabView::paint(QPainter& painter, QSize size) const { paint_slab_view(painter, size, slab_, shown_, language_); }

SlabDialog::SlabDialog(QWidget* owner, const SlabDrawing& slab, Language language)
    : PaintedViewDialog(owner, language, text(language, "slab_dialog_title"), new SlabView(slab, language),
                        kDialogSize) {
  const std::pair<const char*, void (SlabDialog::*)(bool)> boxes[] = {
      {"show_main", &SlabDialog::toggle_main}, {"show_temp", &SlabDialog::toggle_temp},
      {"show_dims", &SlabDialog::toggle_dims}};
  for (const auto& [key, toggle] : boxes) {
    auto* box = new QCheckBox(text(language, key), this);
    // Checked before the signal is connected, so this does not call the toggle; until the first
    // click the view keeps the default flags of SlabViewShown.
    box->setChecked(true);
    controls()->addWidget(box);
    connect(box, &QCheckBox::toggled, this, toggle);
  }
  add_fullscreen_and_save(this);
  fit_to_screen();
}

// Reads the current flags, changes one and writes them all back, so the other two boxes keep their
// effect.
void SlabDialog::toggle_main(bool checked) {
  SlabViewShown shown = slab_view()->shown();
  shown.main = checked;
  slab_view()->set_shown(shown);
}

void SlabDialog::toggle_temp(bool checked) {
  SlabViewShown shown = slab_view()->shown();
  shown.temp = checked;
  slab_view()->set_shown(shown);
}

void SlabDialog::toggle_dims(bool checked) {
  SlabViewShown shown = slab_view()->shown();
  shown.dims = checked;
  slab_view()->set_shown(shown);
}

// The lambda captures the drawing and the language by value because it is called for painting
// after the constructor's arguments may be gone.
ShearDiagramView::ShearDiagramView(const ShearDrawing& shear, Language language, QWidget* parent)
    : FixedValuesView([shear, language](QPainter& p, QSize size) { paint_shear_diagram(p, size, shear, language); },
                      kViewMinimum, parent) {}

ShearDialog::ShearDialog(QWidget* owner, const ShearDrawing& shear, Language language)
    : PaintedViewDialog(owner, language, text(language, "shear_dialog_title"), new ShearDiagramView(shear, language),
                        kDialogSize) {
  add_fullscreen_and_save(this);
  fit_to_screen();
}

}  // namespace corvalen::SlabOneWay
