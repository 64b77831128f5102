#pragma once

#include <QLineEdit>
#include <QString>
#include <QTest>

namespace corvalen::testing {

// Types a text key by key, any Unicode character included (QTest::keyClicks takes ASCII only).
inline void type_text(QWidget* widget, const QString& text) {
  for (const QChar ch : text) {
    if (ch.unicode() < 128) {
      QTest::keyClick(widget, ch.toLatin1());
    } else {
      QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
      QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
  }
}

// Replaces a field's text by typing.
inline void retype(QLineEdit* edit, const QString& text) {
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Delete);
  type_text(edit, text);
}

}  // namespace corvalen::testing
