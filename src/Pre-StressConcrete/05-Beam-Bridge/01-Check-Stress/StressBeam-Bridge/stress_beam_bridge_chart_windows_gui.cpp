/*
 * Wraps the girder's figures in chart windows owned by the calling window. Three of them are fixed
 * drawings: the opener builds a figure from the geometry or the station texts and passes it to
 * open_chart. The strand window starts with an empty figure and redraws itself: a change of the
 * slider or the spin box is copied to the other control, then update_plot works out the strand
 * position and replaces the drawing. The slider holds the position that is drawn, so it must be up
 * to date before update_plot runs.
 */
#include "Pre-StressConcrete/05-Beam-Bridge/01-Check-Stress/StressBeam-Bridge/stress_beam_bridge_chart_windows_gui.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "Pre-StressConcrete/05-Beam-Bridge/01-Check-Stress/StressBeam-Bridge/stress_beam_bridge_charts.h"
#include "base/dialogs_gui.h"
#include "frame/frame_texts.h"

namespace corvalen::StressBeamBridge {

namespace {

QString title(ChartKind kind, Language language) { return chart_window_title(kind, language); }

// The window receives its title in both languages, Persian first, besides the language the figure
// was drawn in. The figure is taken by value so that it can be moved on.
ChartWindow* open_chart(ChartKind kind, Language language, QWidget* owner, QRect geometry, plot::Figure figure) {
  return ChartWindow::open(owner, language, title(kind, Language::fa), title(kind, Language::en), geometry,
                           std::move(figure));
}

}  // namespace

ChartWindow* open_section_window(const Geometry& geometry, Language language, QWidget* owner) {
  return open_chart(ChartKind::section, language, owner, QRect(150, 150, 700, 700),
                    section_figure(geometry, language));
}

ChartWindow* open_stress_window(const std::vector<QStringList>& station_rows, Language language, QWidget* owner) {
  return open_chart(ChartKind::stresses, language, owner, QRect(150, 150, 900, 800),
                    stress_figure(station_rows, language));
}

ChartWindow* open_profile_window(const std::vector<QStringList>& station_rows, const Geometry& geometry,
                                 Language language, QWidget* owner) {
  return open_chart(ChartKind::strand_profile, language, owner, QRect(150, 150, 1000, 600),
                    strand_profile_figure(station_rows, geometry, language));
}

SectionWithStrandWindow::SectionWithStrandWindow(Geometry geometry, ProfileData profile, Language language,
                                                 QWidget* owner)
    : ChartWindow(owner, language, title(ChartKind::strand_section, Language::fa),
                  title(ChartKind::strand_section, Language::en), QRect(150, 150, 750, 850),
                  plot::Figure(8.0, 8.0, 100.0)),
      geometry_(geometry),
      profile_(profile) {
  auto* controls = new QHBoxLayout();
  auto* position = new QLabel(texts().text(language, QStringLiteral("position_label")), this);
  slider_ = new QSlider(Qt::Horizontal, this);
  slider_->setObjectName(QStringLiteral("position_slider"));
  spin_box_ = new QSpinBox(this);
  spin_box_->setObjectName(QStringLiteral("position_spin_box"));
  position->setBuddy(spin_box_);
  slider_->setAccessibleName(position->text());
  // A span that is no positive length leaves a single position, 0.
  const int span_mm = std::max(position_maximum(profile_), 0);
  // Both controls share one range, 0 to 20000 for a 20 m span, so neither clamps a value copied
  // from the other.
  slider_->setRange(0, span_mm);
  slider_->setTickPosition(QSlider::TicksBelow);
  slider_->setTickInterval(500);
  spin_box_->setRange(0, span_mm);
  spin_box_->setSingleStep(100);
  spin_box_->setSuffix(QStringLiteral(" mm"));
  controls->addWidget(position);
  controls->addWidget(slider_, 1);
  controls->addWidget(spin_box_);
  info_label_ = new QLabel(this);
  info_label_->setObjectName(QStringLiteral("info_label"));
  info_label_->setAlignment(Qt::AlignCenter);
  info_label_->setStyleSheet(QStringLiteral("QLabel { color: #2563EB; font-weight: bold; margin: 5px; }"));
  content()->insertLayout(0, controls);
  content()->insertWidget(1, info_label_);
  // Connected last, so no slot can run before both controls and info_label_ exist; update_plot
  // uses the slider and the label.
  connect(slider_, &QSlider::valueChanged, this, &SectionWithStrandWindow::sync_spinbox);
  connect(spin_box_, qOverload<int>(&QSpinBox::valueChanged), this, &SectionWithStrandWindow::sync_slider);
  // Both controls already stand at 0 and send no change for it, so the first drawing, at the
  // support, has to be asked for here.
  update_plot();
}

Outcome<double> SectionWithStrandWindow::calculate_eccentricity(double x_mm) const {
  return StressBeamBridge::calculate_eccentricity(x_mm, profile_);
}

void SectionWithStrandWindow::sync_spinbox(int value) {
  {
    // Without the blocker, setValue would emit valueChanged, sync_slider would run, and one move
    // of the slider would draw twice.
    const QSignalBlocker quiet(spin_box_);
    spin_box_->setValue(value);
  }
  update_plot();
}

void SectionWithStrandWindow::sync_slider(int value) {
  {
    const QSignalBlocker quiet(slider_);
    // update_plot takes the position from the slider, not from an argument, so the typed value
    // must be stored here first.
    slider_->setValue(value);
  }
  update_plot();
}

void SectionWithStrandWindow::update_plot() {
  const Outcome<StrandPosition> at = strand_position(geometry_, profile_, slider_->value());
  if (!at) {
    // A position whose eccentricity is no number is drawn nowhere; the last drawing stays.
    dialogs().message(this, MessageKind::critical, texts().text(language(), frame_key::error_title), at.message());
    return;
  }
  draw(strand_position_figure(geometry_, at.value()));
  info_label_->setText(strand_position_info(at.value()));
  // Counts completed drawings; a failed position returns above and also leaves the info label as
  // it was.
  ++draws_;
}

}  // namespace corvalen::StressBeamBridge
