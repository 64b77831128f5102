#pragma once

#include <QStringList>
#include <vector>

#include "Pre-StressConcrete/05-Beam-Bridge/01-Check-Stress/StressBeam-Bridge/stress_beam_bridge.h"
#include "frame/chart_window_gui.h"

class QLabel;
class QSlider;
class QSpinBox;

// The girder's chart windows, each opened by its button on the kept results, owned by the
// calculator window and drawn in the language it had then; a later calculation leaves them as
// they are.
namespace corvalen::StressBeamBridge {

// The cross-section with its centroid line.
ChartWindow* open_section_window(const Geometry& geometry, Language language, QWidget* owner);
// The fibre stresses along half the span, as the station table shows them.
ChartWindow* open_stress_window(const std::vector<QStringList>& station_rows, Language language, QWidget* owner);
// The strand heights along half the span between the beam's bottom and top.
ChartWindow* open_profile_window(const std::vector<QStringList>& station_rows, const Geometry& geometry,
                                 Language language, QWidget* owner);

// The section with the strand centre at a position along the whole span, chosen with a slider and
// a spin box kept in step; each change draws the section once more.
class SectionWithStrandWindow : public ChartWindow {
  Q_OBJECT

 public:
  SectionWithStrandWindow(Geometry geometry, ProfileData profile, Language language, QWidget* owner);

  QSlider* slider() const { return slider_; }
  QSpinBox* spin_box() const { return spin_box_; }
  QLabel* info_label() const { return info_label_; }
  int draws() const { return draws_; }

  // The strand's eccentricity (mm) at a position in mm; beyond mid-span it mirrors the first half.
  Outcome<double> calculate_eccentricity(double x_mm) const;

 public slots:
  void sync_spinbox(int value);
  void sync_slider(int value);
  void update_plot();

 private:
  Geometry geometry_;
  ProfileData profile_;
  QSlider* slider_;
  QSpinBox* spin_box_;
  QLabel* info_label_;
  int draws_ = 0;
};

}  // namespace corvalen::StressBeamBridge
