#pragma once

#include <initializer_list>
#include <vector>

#include "frame/standard_frame_gui.h"

// Pieces of a FrameSpec several calculators declare alike.
namespace corvalen {

// Required fields, one per key, in order.
inline std::vector<InputSpec> input_fields(std::initializer_list<const char*> keys) {
  std::vector<InputSpec> fields;
  for (const char* key : keys) fields.push_back(InputSpec::field(QString::fromUtf8(key)));
  return fields;
}

// The wide three-panel window with scrolling inputs and results (1600 x 800, panels 550, 350 and
// 450, labels 300 and editors 250 wide).
inline LayoutSpec wide_scrolling_layout() {
  LayoutSpec layout;
  layout.window_width = 1600;
  layout.window_height = 800;
  layout.panel_min_widths = {550, 350, 450};
  layout.scrolling_panels = true;
  layout.label_min_width = 300;
  layout.editor_min_width = 250;
  return layout;
}

}  // namespace corvalen
