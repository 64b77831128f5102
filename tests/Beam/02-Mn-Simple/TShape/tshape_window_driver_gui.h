#pragma once

#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <initializer_list>
#include <utility>

#include "frame/standard_frame_gui.h"
#include "support/recording_dialogs_gui.h"

// Drives a standard-frame window as a user would: types into fields, picks items, presses buttons.
namespace corvalen::testing {

inline void type_into(StandardFrame& w, const char* key, const QString& text) {
  QLineEdit* e = w.entry(key);
  e->clear();
  // QTest spells only ASCII characters as keys; other digits arrive as the text of a key event.
  for (const QChar ch : text) {
    if (ch.unicode() < 128)
      QTest::keyClick(e, ch.toLatin1());
    else
      QTest::sendKeyEvent(QTest::Click, e, Qt::Key_unknown, QString(ch), Qt::NoModifier);
  }
}

inline void type_all(StandardFrame& w, std::initializer_list<std::pair<const char*, const char*>> fields) {
  for (const auto& [key, text] : fields) type_into(w, key, QString::fromUtf8(text));
}

inline void choose(StandardFrame& w, const char* key, int index) { w.option(key)->setCurrentIndex(index); }

inline void press_calculate(StandardFrame& w) { QTest::mouseClick(w.calculate_button(), Qt::LeftButton); }

inline QString cell(const StandardFrame& w, int row, int column) {
  const QTableWidgetItem* item = w.results_table()->item(row, column);
  return item ? item->text() : QString();
}

// The row whose Parameter cell is `parameter` (the first one), or -1.
inline int row_of(const StandardFrame& w, const QString& parameter) {
  for (int r = 0; r < w.results_table()->rowCount(); ++r)
    if (cell(w, r, 0) == parameter) return r;
  return -1;
}

// Records, with every message, how many rows the results table showed when it appeared.
class TableWatchingDialogs : public RecordingDialogs {
 public:
  explicit TableWatchingDialogs(const QTableWidget* table) : table_(table) {}
  void message(QWidget* owner, MessageKind kind, const QString& title, const QString& text,
               Qt::TextFormat format) override {
    rows_at_message.push_back(table_->rowCount());
    RecordingDialogs::message(owner, kind, title, text, format);
  }
  std::vector<int> rows_at_message;

 private:
  const QTableWidget* table_;
};

// Every sheet row of a workbook as lists of cell texts, read with the system's python3-openpyxl.
inline QJsonArray read_workbook_rows(const QString& path) {
  QProcess python;
  python.start(QFile::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3", {"-c",
                           "import json,sys,openpyxl\n"
                           "ws=openpyxl.load_workbook(sys.argv[1]).active\n"
                           "print(json.dumps([[('' if c is None else str(c)) for c in r] for r in "
                           "ws.iter_rows(values_only=True)]))",
                           path});
  python.waitForFinished(30000);
  return QJsonDocument::fromJson(python.readAllStandardOutput()).array();
}

}  // namespace corvalen::testing
