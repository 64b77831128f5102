#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <ostream>

// Readable gtest failure messages for Qt texts.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) {
  *os << '[';
  for (int i = 0; i < l.size(); ++i) *os << (i ? ", \"" : "\"") << l[i].toStdString() << '"';
  *os << ']';
}

// Points and rectangles, also inside failure messages streamed with <<.
inline std::ostream& operator<<(std::ostream& os, const QPointF& p) {
  return os << '(' << p.x() << ", " << p.y() << ')';
}
inline std::ostream& operator<<(std::ostream& os, const QRectF& r) {
  return os << '[' << r.left() << ", " << r.top() << " to " << r.right() << ", " << r.bottom() << ']';
}
