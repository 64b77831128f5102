/*
 * Builds a chart window around a placeholder figure, moves its canvas into a scroll area and then
 * draws the real charts on it. The style sheet finds the scroll area and the panel by object name,
 * so those names must match on both sides. The analysis is used only while the window is being
 * constructed.
 */
#include "Pre-StressConcrete/05-Beam-Bridge/03-Check-Shear/Shear-Beam/shear_charts_window_gui.h"

#include <QScrollArea>
#include <QVBoxLayout>

#include "Pre-StressConcrete/05-Beam-Bridge/03-Check-Shear/Shear-Beam/shear_charts.h"
#include "plot/figure_canvas_gui.h"
#include "plot/navigation_toolbar_gui.h"

namespace corvalen::ShearBeam {

namespace {

QString title(Language language) { return texts().text(language, QStringLiteral("charts_window_title")); }

QString charts_style() {
  return QStringLiteral(R"(
QDialog { background-color: #F0F4F8; font-family: Arial; }
QLabel { color: #111827; }
QScrollArea#chartsScroll, QScrollArea#chartsScroll > QWidget > QWidget { background-color: #F0F4F8; border: none; }
QWidget#chartsPanel { background-color: #FFFFFF; border-radius: 8px; }
)");
}

}  // namespace

// The placeholder has the size of the final charts: 10 × 15 inches at 100 dpi is 1000 × 1500
// pixels, against a window 900 high.
ShearChartsWindow::ShearChartsWindow(const ShearAnalysis& analysis, Language language, QWidget* owner)
    : ChartWindow(owner, language, title(Language::fa), title(Language::en), QRect(100, 100, 1000, 900),
                  plot::Figure(10.0, 15.0, 100.0)) {
  setStyleSheet(charts_style());
  toolbar()->setStyleSheet(QStringLiteral("background-color: #E2E8F0; border-bottom: 1px solid #CBD5E1;"));
  // The canvas moves from under the bar into a scrolling panel: the figure is taller than the window.
  content()->removeWidget(canvas());
  scroll_ = new QScrollArea(this);
  scroll_->setObjectName(QStringLiteral("chartsScroll"));
  scroll_->setWidgetResizable(true);
  scroll_->setFrameShape(QFrame::NoFrame);
  auto* panel = new QWidget();
  panel->setObjectName(QStringLiteral("chartsPanel"));
  // Lets the plain panel paint the white, rounded background of its style rule.
  panel->setAttribute(Qt::WA_StyledBackground, true);
  auto* panel_layout = new QVBoxLayout(panel);
  panel_layout->setContentsMargins(8, 8, 8, 8);
  canvas()->setParent(panel);
  // A resizable scroll area fits its content to the viewport, so without this minimum the canvas
  // could be squeezed instead of scrolled.
  canvas()->setMinimumHeight(canvas()->sizeHint().height());
  panel_layout->addWidget(canvas());
  // The scroll area takes ownership of the panel, which was created without a parent.
  scroll_->setWidget(panel);
  content()->addWidget(scroll_, 1);
  draw(shear_charts(analysis, language));
}

ShearChartsWindow* ShearChartsWindow::open(const ShearAnalysis& analysis, Language language, QWidget* owner) {
  auto* window = new ShearChartsWindow(analysis, language, owner);
  window->show();
  return window;
}

}  // namespace corvalen::ShearBeam
