/*
 * Ties mouse tools and buttons to the views of a canvas. A pan, a zoom or Home produces a full set
 * of ranges, one per axes, which is appended to the history and handed to the canvas; position_
 * marks the entry on show. A new view drops the entries after that mark, while Back and Forward
 * only move it. When the canvas reports that it was drawn, the tools are made anew for its plots
 * and the history starts over.
 */
#include "plot/navigation_toolbar_gui.h"

#include <QAction>
#include <QStyle>
#include <qwt_picker_machine.h>
#include <qwt_plot.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_panner.h>
#include <qwt_plot_picker.h>

#include "base/dialogs_gui.h"
#include "plot/figure_canvas_gui.h"

namespace corvalen::plot {

NavigationToolbar::NavigationToolbar(FigureCanvas* canvas, QWidget* parent)
    : QToolBar(parent), canvas_(canvas) {
  setMovable(false);
  setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  QStyle* s = style();
  home_ = addAction(s->standardIcon(QStyle::SP_DirHomeIcon), QStringLiteral("Home"), this,
                    &NavigationToolbar::home);
  // The views run left to right as the plot does, so Back points left and Forward right in a
  // right-to-left window too (the style's Back and Forward icons would turn round there).
  back_ = addAction(s->standardIcon(QStyle::SP_ArrowLeft), QStringLiteral("Back"), this,
                    &NavigationToolbar::back);
  forward_ = addAction(s->standardIcon(QStyle::SP_ArrowRight), QStringLiteral("Forward"), this,
                       &NavigationToolbar::forward);
  addSeparator();
  pan_ = addAction(QStringLiteral("Pan"));
  pan_->setCheckable(true);
  zoom_ = addAction(QStringLiteral("Zoom"));
  zoom_->setCheckable(true);
  // triggered comes from the user's click, whereas setChecked() emits only toggled, so set_mode()
  // can uncheck the other action without being called again.
  connect(pan_, &QAction::triggered, this, [this] { set_mode(pan_); });
  connect(zoom_, &QAction::triggered, this, [this] { set_mode(zoom_); });
  addSeparator();
  save_ = addAction(s->standardIcon(QStyle::SP_DialogSaveButton), QStringLiteral("Save"), this,
                    &NavigationToolbar::save_figure);
  home_->setToolTip(QStringLiteral("Reset original view"));
  back_->setToolTip(QStringLiteral("Back to previous view"));
  forward_->setToolTip(QStringLiteral("Forward to next view"));
  pan_->setToolTip(QStringLiteral("Pan axes with the mouse"));
  zoom_->setToolTip(QStringLiteral("Zoom to rectangle"));
  save_->setToolTip(QStringLiteral("Save the figure"));
  connect(canvas_, &FigureCanvas::drawn, this, &NavigationToolbar::rebuild_tools);
  // Must come after the actions are created: it reads the checked state of pan_ and zoom_ and sets
  // back_ and forward_. It also equips plots that were drawn before the signal was connected.
  rebuild_tools();
}

void NavigationToolbar::rebuild_tools() {
  // A tool that went with its plot has left a null pointer, which delete ignores; one still alive
  // is removed here so that no plot answers a drag twice.
  for (auto& p : panners_) delete p.data();
  for (auto& p : pickers_) delete p.data();
  panners_.clear();
  pickers_.clear();
  // The history is never empty after this, so position_ is a valid index for the other methods.
  history_ = {canvas_->view()};
  position_ = 0;
  for (int i = 0; i < canvas_->plot_count(); ++i) {
    QwtPlot* plot = canvas_->plot(i);
    auto* panner = new QwtPlotPanner(plot->canvas());
    panner->setEnabled(pan_->isChecked());
    // QwtPlotPanner connects its own move to panned when constructed, so this later connection
    // runs once the scales have moved and push_view() reads the new ones.
    connect(panner, &QwtPanner::panned, this, [this] { push_view(); });
    panners_.push_back(panner);
    auto* picker = new QwtPlotPicker(QwtPlot::xBottom, QwtPlot::yLeft, QwtPicker::RectRubberBand,
                                     QwtPicker::AlwaysOff, plot->canvas());
    picker->setStateMachine(new QwtPickerDragRectMachine());
    picker->setEnabled(zoom_->isChecked());
    connect(picker, qOverload<const QRectF&>(&QwtPlotPicker::selected), this,
            [this, i](const QRectF& r) { zoom_to(i, r); });
    pickers_.push_back(picker);
  }
  update_actions();
}

// The clicked action has already changed its state here. Turning one mode on turns the other off,
// since a single drag would otherwise pan and zoom together; clicking the active mode again leaves
// both off.
void NavigationToolbar::set_mode(QAction* active) {
  if (active == pan_ && pan_->isChecked()) zoom_->setChecked(false);
  if (active == zoom_ && zoom_->isChecked()) pan_->setChecked(false);
  for (auto& p : panners_)
    if (p) p->setEnabled(pan_->isChecked());
  for (auto& p : pickers_)
    if (p) p->setEnabled(zoom_->isChecked());
}

void NavigationToolbar::push_view() {
  // A pan moved the scales of one plot: read what is on show now.
  const std::vector<Ranges> now = canvas_->view_on_scales();
  // Cuts off what Forward could have reached: with four entries and position_ 1, two stay and the
  // new view becomes the third.
  history_.resize(position_ + 1);
  history_.push_back(now);
  position_ = history_.size() - 1;
  canvas_->set_view(now);
  update_actions();
}

void NavigationToolbar::zoom_to(int index, const QRectF& rect) {
  const QRectF r = rect.normalized();
  // A click without a drag has no area and must not become a view or a history entry.
  if (r.width() <= 0 || r.height() <= 0) return;
  std::vector<Ranges> now = canvas_->view();
  // In a normalized rectangle top() is the smaller y, hence y_min, although the plot's y grows
  // upwards: a drag from (2, 30) to (5, 10) shows x 2..5 and y 10..30.
  now[static_cast<std::size_t>(index)] = {r.left(), r.right(), r.top(), r.bottom()};
  if (canvas_->figure().share_x)
    for (Ranges& other : now) {
      other.x_min = r.left();
      other.x_max = r.right();
    }
  history_.resize(position_ + 1);
  history_.push_back(now);
  position_ = history_.size() - 1;
  canvas_->set_view(now);
  update_actions();
}

// Home is a new entry rather than a jump to the first one, so Back returns to the view that was
// left.
void NavigationToolbar::home() {
  history_.resize(position_ + 1);
  history_.push_back(canvas_->home_view());
  position_ = history_.size() - 1;
  canvas_->set_view(canvas_->home_view());
  update_actions();
}

void NavigationToolbar::back() {
  // The method is public and can be called while its button is disabled; stepping below 0 would
  // wrap the unsigned position.
  if (position_ == 0) return;
  --position_;
  canvas_->set_view(history_[position_]);
  update_actions();
}

void NavigationToolbar::forward() {
  if (position_ + 1 >= history_.size()) return;
  ++position_;
  canvas_->set_view(history_[position_]);
  update_actions();
}

void NavigationToolbar::update_actions() {
  back_->setEnabled(position_ > 0);
  forward_->setEnabled(position_ + 1 < history_.size());
}

void NavigationToolbar::save_figure() {
  const QString path = dialogs().save_file_name(
      this, QStringLiteral("Save the figure"), QString(),
      QStringLiteral("PNG Files (*.png);;JPEG Files (*.jpg *.jpeg)"));
  // An empty path means the dialog was cancelled, which ends quietly; only a failed write is
  // reported.
  if (path.isEmpty()) return;
  const Outcome<QString> written = canvas_->save(path);
  if (!written)
    dialogs().message(this, MessageKind::critical, QStringLiteral("Error saving file"),
                      written.message());
}

}  // namespace corvalen::plot
