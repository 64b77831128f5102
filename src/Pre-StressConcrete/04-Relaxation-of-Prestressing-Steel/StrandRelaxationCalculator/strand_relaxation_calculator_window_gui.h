#pragma once

#include "frame/card_frame_gui.h"

namespace corvalen::StrandRelaxationCalculator {

// The strand relaxation window: the strand and the study's length on one card, one row a year of
// relaxed stresses and effective moduli, and chart windows of the low-relaxation strand, the
// stress-relieved strand or both compared.
class CreepRelaxationApp : public CardFrame {
  Q_OBJECT

 public:
  explicit CreepRelaxationApp(QWidget* parent = nullptr);
};

}  // namespace corvalen::StrandRelaxationCalculator
