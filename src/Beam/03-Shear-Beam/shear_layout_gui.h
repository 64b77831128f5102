#pragma once

#include <QString>
#include <utility>

#include "frame/standard_frame_gui.h"

namespace corvalen {

// The window of a shear calculator: its guide picture and an 800 px results table whose last
// column, the messages, is the wide one.
inline StandardLayout shear_window_layout(QString picture, int rows) {
  return StandardLayout(std::move(picture), TableSpec{rows, {150, 200, 250, 100, 60, 200}, 800});
}

}  // namespace corvalen
