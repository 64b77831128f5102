#pragma once

#include <QRectF>
#include <QSizeF>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "plot/painting_labels.h"

// Checks of a drawing's labels as data: inside the view, off the outlines they must not cross,
// and apart from one another.
namespace corvalen::testing {

inline std::string describe(const QRectF& r) {
  return "(" + std::to_string(r.left()) + ", " + std::to_string(r.top()) + ", " + std::to_string(r.width()) + " x " +
         std::to_string(r.height()) + ")";
}

inline ::testing::AssertionResult labels_clear(const std::vector<plot::PlacedLabel>& labels, QSizeF view,
                                               const std::vector<QRectF>& outlines) {
  const QRectF area(QPointF(0, 0), view);
  for (size_t i = 0; i < labels.size(); ++i) {
    const plot::PlacedLabel& l = labels[i];
    if (l.text.isEmpty()) continue;
    if (!area.contains(l.box))
      return ::testing::AssertionFailure() << "'" << l.text.toStdString() << "' " << describe(l.box) << " leaves the view";
    for (const QRectF& o : outlines)
      if (l.box.intersects(o))
        return ::testing::AssertionFailure() << "'" << l.text.toStdString() << "' " << describe(l.box)
                                             << " crosses the outline " << describe(o);
    for (size_t j = i + 1; j < labels.size(); ++j)
      if (!labels[j].text.isEmpty() && l.box.intersects(labels[j].box))
        return ::testing::AssertionFailure() << "'" << l.text.toStdString() << "' overlaps '"
                                             << labels[j].text.toStdString() << "'";
  }
  return ::testing::AssertionSuccess();
}

// Inside the view, or, for a text longer than the view (a number of hundreds of digits), from
// the view's edge.
inline bool in_view(const QRectF& box, QSizeF view) {
  const auto within = [](double from, double extent, double room) {
    return extent > room ? from >= 0 : from >= 0 && from + extent <= room;
  };
  return within(box.left(), box.width(), view.width()) && within(box.top(), box.height(), view.height());
}

// A measure that needs no fonts: 7 px a character, 15 px a line.
inline plot::TextMeasure test_measure() { return plot::fixed_pitch_measure(7, 15); }

}  // namespace corvalen::testing
