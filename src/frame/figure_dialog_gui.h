#pragma once

#include <QDialog>

#include "base/language.h"
#include "plot/figure.h"

class QHBoxLayout;
class QVBoxLayout;

namespace corvalen {

namespace plot {
class FigureCanvas;
}

// A modal dialog owned by its calculator holding one figure canvas (no navigation bar), with the
// member's own controls in a row below it. The member keeps the values handed over, describes its
// drawing in describe(), and calls redraw() at opening and whenever one of its display options
// changes; it never reads the calculator afterwards. Open it with run_modal().
class FigureDialog : public QDialog {
  Q_OBJECT
 public:
  FigureDialog(QWidget* owner, Language language, const QString& title_fa, const QString& title_en,
               plot::Figure size = plot::Figure{});

  Language language() const { return language_; }
  plot::FigureCanvas* canvas() const { return canvas_; }
  // The row below the canvas where a member puts its check boxes and buttons.
  QHBoxLayout* controls() const { return controls_; }
  // Describes the figure afresh from the values held and draws it.
  void redraw();

 protected:
  // At its first showing the dialog is kept inside its screen's room, whatever size its member
  // gave it.
  void showEvent(QShowEvent* event) override;

  // Fills `figure` (empty, of the dialog's figure size) from the values the member holds.
  virtual void describe(plot::Figure& figure) = 0;

 private:
  Language language_;
  plot::Figure size_;
  plot::FigureCanvas* canvas_;
  QHBoxLayout* controls_;
  bool placed_ = false;
};

}  // namespace corvalen
