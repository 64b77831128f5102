#pragma once

#include <QDialog>
#include <QImage>
#include <QSize>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

#include "base/language.h"

class QHBoxLayout;
class QPainter;
class QPushButton;

namespace corvalen {

// A view that paints one drawing from the values it was handed, refitted to its current size at
// every paint (nothing is cached between paints). Members keep copies of their values and their
// display flags and implement paint(); the widget, a saved image and the tests all go through it.
// The drawing is never mirrored: it paints in the widget's own coordinates, x to the right.
class PaintedView : public QWidget {
  Q_OBJECT
 public:
  explicit PaintedView(QWidget* parent = nullptr);

  // What the view shows at its current size, its white background included.
  QImage image() const;
  // Writes image() to `path` as PNG or JPEG after the name's extension. Nothing when written,
  // else the message to show, in `language`, saying why nothing was written.
  std::optional<QString> save_image(const QString& path, Language language) const;

 protected:
  // Paints the drawing over the white background of a view of `size`.
  virtual void paint(QPainter& painter, QSize size) const = 0;
  void paintEvent(QPaintEvent* event) override;
};

// A view of values fixed when it is built, painted by `paint` at every repaint: the members whose
// dialogs have no display options.
class FixedValuesView : public PaintedView {
  Q_OBJECT
 public:
  using Paint = std::function<void(QPainter& painter, QSize size)>;
  FixedValuesView(Paint paint, QSize minimum, QWidget* parent = nullptr);

 protected:
  void paint(QPainter& painter, QSize size) const override;

 private:
  Paint paint_;
};

// The modal dialog of a painted view: owned by its calculator window, titled in the language it
// is handed (which it keeps), the view over a row of controls. It starts at (100, 100) with its
// member's size, moved and shrunk to the screen where the screen is smaller (the view's minimum
// gives way too). Open it with run_modal().
class PaintedViewDialog : public QDialog {
  Q_OBJECT
 public:
  PaintedViewDialog(QWidget* owner, Language language, const QString& title, PaintedView* view, QSize size);

  Language language() const { return language_; }
  PaintedView* view() const { return view_; }
  // The row under the view where a member puts its check boxes and buttons.
  QHBoxLayout* controls() const { return controls_; }
  // A button appended to the row of controls.
  QPushButton* add_button(const QString& text);

  // Full screen when it is not, normal size when it is; the button's text stays.
  void toggle_fullscreen();
  // Asks for a PNG or JPEG file and writes the view as it is shown; a cancelled dialog does
  // nothing, a failed write is reported in a message box with its reason.
  void save_image();

 protected:
  // Applies the dialog's size and position on the screen; members call it once their controls
  // are in place.
  void fit_to_screen();

 private:
  Language language_;
  PaintedView* view_;
  QHBoxLayout* controls_;
  QSize size_;
  QSize view_minimum_;
};

}  // namespace corvalen
