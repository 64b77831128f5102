#pragma once

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTableWidget>
#include <QTableWidgetItem>
#include <QTest>
#include <QVariant>
#include <utility>
#include <vector>

#include "base/language.h"
#include "frame/figure_window_gui.h"
#include "support/recording_dialogs_gui.h"
#include "support/typing_gui.h"
#include "support/xlsx_reader.h"

// Driving a calculator window in tests the way a user does: typing into its fields by key, pressing
// Calculate, reading its table, exporting and reading the workbook back. A window is any frame with
// entry(key), calculate_button(), results_table() and export_button() (every CalculatorFrame).
namespace corvalen::testing {

using FieldTexts = std::vector<std::pair<const char*, const char*>>;

// Replaces a field's text by typing it key by key.
template <class Window>
void type_field(Window& w, const char* key, const QString& text) {
  retype(w.entry(QString::fromUtf8(key)), text);
}

template <class Window>
void type_fields(Window& w, const FieldTexts& values) {
  for (const auto& [key, text] : values) type_field(w, key, QString::fromUtf8(text));
}

template <class Window>
void choose(Window& w, const char* key, int index) { w.option(key)->setCurrentIndex(index); }

template <class Window>
void press_calculate(Window& w) { QTest::mouseClick(w.calculate_button(), Qt::LeftButton); }

// Chooses a language by its item in the window's language list, "فارسی" or "English", wherever
// the list holds it.
template <class Window>
void switch_language(Window& w, Language language) {
  const QString item = language == Language::fa ? QStringLiteral("فارسی") : QStringLiteral("English");
  w.language_combo()->setCurrentIndex(w.language_combo()->findText(item));
}

inline QStringList combo_items(const QComboBox* combo) {
  QStringList items;
  for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
  return items;
}

// A results-table cell; a cell the table does not hold reads "<no item>".
template <class Window>
QString cell(const Window& w, int row, int column) {
  const QTableWidgetItem* item = w.results_table()->item(row, column);
  return item ? item->text() : QStringLiteral("<no item>");
}

// Every cell of a table row, an empty text where a cell holds no item.
inline QStringList row_texts(const QTableWidget* table, int row) {
  QStringList cells;
  for (int c = 0; c < table->columnCount(); ++c) cells << (table->item(row, c) ? table->item(row, c)->text() : "");
  return cells;
}

template <class Window>
QStringList column(const Window& w, int column) {
  QStringList out;
  for (int r = 0; r < w.results_table()->rowCount(); ++r) out << cell(w, r, column);
  return out;
}

template <class Window>
QStringList header_texts(const Window& w) {
  QStringList out;
  for (int c = 0; c < w.results_table()->columnCount(); ++c) out << w.results_table()->horizontalHeaderItem(c)->text();
  return out;
}

// The row whose Parameter cell reads `parameter` (-1 when none).
template <class Window>
int row_of(const Window& w, const QString& parameter) {
  for (int r = 0; r < w.results_table()->rowCount(); ++r)
    if (cell(w, r, 0) == parameter) return r;
  return -1;
}

// The Value cell of the row named `parameter`.
template <class Window>
QString value_of(const Window& w, const char* parameter) {
  const int row = row_of(w, QString::fromUtf8(parameter));
  return row < 0 ? QStringLiteral("<no row>") : cell(w, row, 3);
}

// Presses Export, answers the save dialog with `path` and reads the written workbook back.
template <class Window>
XlsxBook export_workbook(Window& w, RecordingDialogs& dialogs, const QString& path) {
  dialogs.save_answers.push_back(path);
  QTest::mouseClick(w.export_button(), Qt::LeftButton);
  return read_xlsx(path);
}

// A workbook row's cells as texts (an empty cell reads as an empty text).
inline QStringList cell_texts(const std::vector<QVariant>& row) {
  QStringList texts;
  for (const QVariant& v : row) texts << v.toString();
  return texts;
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

enum class FigureWindows { shown, all };

// The stand-alone figure windows there are (by default those on screen).
inline std::vector<FigureWindow*> figure_windows(FigureWindows which = FigureWindows::shown) {
  std::vector<FigureWindow*> out;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* f = qobject_cast<FigureWindow*>(w))
      if (which == FigureWindows::all || f->isVisible()) out.push_back(f);
  return out;
}

// Closes and deletes the figure windows on screen.
inline void close_figure_windows() {
  for (FigureWindow* f : figure_windows()) {
    f->close();
    f->deleteLater();
  }
  QApplication::processEvents();
}

}  // namespace corvalen::testing
