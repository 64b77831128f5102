#pragma once

#include <QStringList>
#include <vector>

#include "Pre-StressConcrete/05-Beam-Bridge/01-Check-Stress/StressBeam-Bridge/stress_beam_bridge.h"
#include "frame/card_frame_gui.h"

namespace corvalen::StressBeamBridge {

// What the window keeps of its last success: the results and the station rows as the station
// table shows them (the stress and profile charts read those texts back).
struct KeptAnalysis {
  Result result;
  std::vector<QStringList> stations;
};

// The girder stress window: section, materials, loads and prestress on four cards; the general
// results beside them and the stations along half the span on a second tab; the strand selection
// guide and four chart windows (section, strand at a position, stresses, strand profile).
class PrestressedBeamApp : public CardFrame {
  Q_OBJECT

 public:
  explicit PrestressedBeamApp(QWidget* parent = nullptr);

  QPushButton* strand_guide_button() const { return strand_guide_button_; }

 public slots:
  // Writes zeros into the fields a T-section or a rectangle does not have.
  void update_geom_inputs(int index);
  void show_strand_guide();
  void update_ui_texts() override;

 private:
  QPushButton* strand_guide_button_ = nullptr;
};

}  // namespace corvalen::StressBeamBridge
