/*
 * Paints a drawing the same way on screen and into an image, and frames it in a modal dialog that
 * can save it. paintEvent() and image() both lay a white ground and then call the virtual paint()
 * with the widget's current size, so a saved file matches the view. The dialog asks for a path,
 * passes it to the view, and shows the message that comes back if the write fails.
 */
#include "frame/painted_view_dialog_gui.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/dialogs_gui.h"
#include "frame/fullscreen_toggle_gui.h"
#include "frame/image_saving.h"
#include "frame/screen_fit_gui.h"

namespace corvalen {

PaintedView::PaintedView(QWidget* parent) : QWidget(parent) {
  // The view paints every pixel itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

QImage PaintedView::image() const {
  QImage image(size(), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  // A painter on an image does not start with the widget's font; without this the saved texts
  // could differ from those on screen.
  painter.setFont(font());
  paint(painter, size());
  painter.end();
  return image;
}

std::optional<QString> PaintedView::save_image(const QString& path, Language language) const {
  return write_image_file(image(), path, language);
}

void PaintedView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  paint(painter, size());
}

FixedValuesView::FixedValuesView(Paint paint, QSize minimum, QWidget* parent)
    : PaintedView(parent), paint_(std::move(paint)) {
  setMinimumSize(minimum);
}

void FixedValuesView::paint(QPainter& painter, QSize size) const { paint_(painter, size); }

PaintedViewDialog::PaintedViewDialog(QWidget* owner, Language language, const QString& title, PaintedView* view,
                                     QSize size)
    : QDialog(owner), language_(language), view_(view), size_(size) {
  setModal(true);
  setWindowTitle(title);
  auto* layout = new QVBoxLayout(this);
  view_->setParent(this);
  layout->addWidget(view_, 1);
  controls_ = new QHBoxLayout();
  layout->addLayout(controls_);
  view_minimum_ = view_->minimumSize();
  fit_to_screen();
}

QPushButton* PaintedViewDialog::add_button(const QString& text) {
  auto* button = new QPushButton(text, this);
  // Keeps Enter from pressing the button, which a dialog's push buttons otherwise allow.
  button->setAutoDefault(false);
  controls_->addWidget(button);
  return button;
}

void PaintedViewDialog::toggle_fullscreen() { corvalen::toggle_fullscreen(this); }

void PaintedViewDialog::save_image() {
  const TextsTable& t = image_saving_texts();
  const QString path = dialogs().save_file_name(this, t.text(language_, image_key::dialog_title), QString(),
                                                t.text(language_, image_key::filter));
  if (path.isEmpty()) return;
  if (const std::optional<QString> failure = view_->save_image(path, language_))
    dialogs().message(this, MessageKind::critical, t.text(language_, image_key::error_title), *failure);
}

void PaintedViewDialog::fit_to_screen() {
  const QRect wanted(QPoint(100, 100), size_);
  const QRect available = available_geometry(parentWidget());
  const QRect fitted = available.isEmpty() ? wanted : fitted_geometry(wanted, available);
  // Where the screen cannot hold the view's minimum with the controls under it, the minimum gives
  // way, so that the whole dialog stays on the screen.
  view_->setMinimumSize(view_minimum_);
  // The room the layout needs beyond the view: margins, spacing and controls. It is measured with
  // the view's full minimum restored, so a repeated call does not build on an already reduced one.
  const QSize chrome = layout()->minimumSize() - view_minimum_;
  // With a view minimum of 600x400, a layout minimum of 620x460 and a fitted size of 500x400, the
  // chrome is 20x60 and the view's minimum drops to 480x340. It never falls below 1x1.
  view_->setMinimumSize(view_minimum_.boundedTo((fitted.size() - chrome).expandedTo(QSize(1, 1))));
  setGeometry(fitted);
}

}  // namespace corvalen
