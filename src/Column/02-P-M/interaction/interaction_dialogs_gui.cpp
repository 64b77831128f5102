/*
 * Implements the modal plot, calculation details and section dialogs, each holding its own copy of
 * the data it shows. The two figure dialogs build their controls, then call redraw; their describe
 * methods supply a fresh figure from the stored data. In the plot, a check box or the lines button
 * changes the options and redraws. Saving follows one path in both places that offer it: ask for a
 * file name, stop if there is none, write, and report a failure. The window kind chooses the
 * styles and whether a full-screen button is added.
 */
#include "Column/02-P-M/interaction/interaction_dialogs_gui.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

#include "Column/02-P-M/interaction/dialog_texts.h"
#include "Column/02-P-M/interaction/interaction_styles.h"
#include "Column/02-P-M/interaction/point_details.h"
#include "base/dialogs_gui.h"
#include "base/workbook.h"
#include "frame/frame_texts.h"
#include "frame/fullscreen_toggle_gui.h"
#include "frame/results_table_gui.h"
#include "plot/figure_canvas_gui.h"

namespace corvalen::interaction {

namespace {

QString text(Language language, const char* key) { return dialog_texts().text(language, QString::fromLatin1(key)); }

// A dialog opens at its preferred size, or smaller where the screen is smaller (a title bar's
// height left free).
void fit_to_screen(QWidget* dialog) {
  const QScreen* screen = dialog->screen() ? dialog->screen() : QGuiApplication::primaryScreen();
  QSize size = dialog->sizeHint();
  // Width and height are limited separately: with 1366 by 728 available, a hint of 1000 by 900
  // opens at 1000 by 688. With no screen at all the hint is used as it is.
  if (screen) size = size.boundedTo(screen->availableGeometry().size() - QSize(0, 40));
  dialog->resize(size);
}

void report_failed_save(QWidget* dialog, Language language, const QString& reason) {
  dialogs().message(dialog, MessageKind::critical, text(language, "error_title"),
                    fill_placeholder(text(language, "save_failed"), reason));
}

// The slender-column copies: a row above the canvas with the full-screen button at its end.
QPushButton* add_fullscreen_row(QDialog* dialog, Language language) {
  auto* row = new QHBoxLayout();
  row->addStretch();
  auto* button = new QPushButton(text(language, "fullscreen_button"), dialog);
  button->setObjectName(QStringLiteral("fullscreen_button"));
  button->setStyleSheet(styles::fullscreen_button());
  row->addWidget(button);
  // The cast is unchecked, so the dialog must already have a layout and it must be a QVBoxLayout.
  // Index 0 puts the row above what is there.
  static_cast<QVBoxLayout*>(dialog->layout())->insertLayout(0, row);
  QObject::connect(button, &QPushButton::clicked, dialog, [dialog] { toggle_fullscreen(dialog); });
  return button;
}

}  // namespace

// The table rows are turned into points once, here; later redraws reuse them and do not go back to
// the results table.
PlotDialog::PlotDialog(std::vector<QStringList> data, Language language, PlotUser user, WindowKind kind,
                       QWidget* parent)
    : FigureDialog(parent, language, text(Language::fa, "plot_title"), text(Language::en, "plot_title"),
                   plot::Figure(10, 8)),
      points_(plot_points_from_rows(data)),
      user_(user) {
  const bool slender = kind == WindowKind::slender_column;
  if (slender) fullscreen_ = add_fullscreen_row(this, language);

  auto* checks = new QWidget(this);
  checks->setObjectName(QStringLiteral("interactionPanel"));
  auto* check_row = new QHBoxLayout(checks);
  auto make_check = [&](const char* key) {
    auto* box = new QCheckBox(text(language, key), checks);
    box->setObjectName(QString::fromLatin1(key));
    // Ticked before the signal is connected: otherwise building the first box would run
    // update_plot, which reads all three box pointers while the later ones are still unset.
    box->setChecked(true);
    check_row->addWidget(box);
    connect(box, &QCheckBox::stateChanged, this, &PlotDialog::update_plot);
    return box;
  };
  point_labels_ = make_check("point_labels_check");
  line_e_labels_ = make_check("line_e_labels_check");
  user_e_label_ = make_check("user_e_label_check");
  controls()->addWidget(checks);

  auto* column = static_cast<QVBoxLayout*>(layout());
  toggle_lines_ = new QPushButton(text(language, "toggle_lines_button"), this);
  toggle_lines_->setObjectName(QStringLiteral("toggle_lines_button"));
  save_plot_ = new QPushButton(text(language, "save_plot_button"), this);
  save_plot_->setObjectName(QStringLiteral("save_plot_button"));
  column->addWidget(toggle_lines_);
  column->addWidget(save_plot_);
  connect(toggle_lines_, &QPushButton::clicked, this, &PlotDialog::toggle_lines);
  connect(save_plot_, &QPushButton::clicked, this, &PlotDialog::save_plot);

  // The slender copy styles just these two buttons; the other copy sets its styles on the dialog,
  // from where they reach the child widgets.
  if (slender) {
    toggle_lines_->setStyleSheet(styles::bold_button());
    save_plot_->setStyleSheet(styles::bold_button());
  } else {
    setStyleSheet(styles::dialog() + styles::check_box() + styles::panel() + styles::button());
  }
  // The first drawing is made here because a base constructor cannot reach this class's describe.
  // It uses the default options, not the boxes, so those defaults and the ticked start state have
  // to agree.
  redraw();
  // Comes last because the size hint depends on the widgets added above.
  fit_to_screen(this);
}

// Reads all three boxes whichever one changed, and leaves draw_lines as toggle_lines last set it.
void PlotDialog::update_plot() {
  options_.point_labels = point_labels_->isChecked();
  options_.line_e_labels = line_e_labels_->isChecked();
  options_.user_e_label = user_e_label_->isChecked();
  redraw();
}

void PlotDialog::toggle_lines() {
  options_.draw_lines = !options_.draw_lines;
  redraw();
}

void PlotDialog::save_plot() {
  const QString path =
      dialogs().save_file_name(this, text(language(), "save_plot_title"), QString(), text(language(), "save_plot_filter"));
  // An empty path means the user cancelled, which is not an error.
  if (path.isEmpty()) return;
  const Outcome<QString> saved = canvas()->save(path);
  // Success is silent; a message appears only on failure.
  if (!saved.ok()) report_failed_save(this, language(), saved.message());
}

// Replaces the whole figure, so nothing from the earlier drawing carries over and every visible
// setting must come from the three members.
void PlotDialog::describe(plot::Figure& figure) { figure = interaction_figure(points_, user_, options_); }

// Keeps the records and the language because the export builds its sheet from them later, when the
// button is pressed.
CalculationDetailsDialog::CalculationDetailsDialog(const std::array<PointRecord, point_count>& records,
                                                   Language language, WindowKind kind, QWidget* parent)
    : QDialog(parent), records_(records), language_(language) {
  setModal(true);
  setWindowTitle(text(language, "details_title"));
  auto* column = new QVBoxLayout(this);
  const QStringList headers = details_headers(language);
  table_ = new QTableWidget(0, headers.size(), this);
  table_->setObjectName(QStringLiteral("details_table"));
  export_button_ = new QPushButton(text(language, "export_button"), this);
  export_button_->setObjectName(QStringLiteral("export_button"));
  // The styles must be set before the columns and rows are measured below, since fonts and padding
  // change the sizes.
  if (kind == WindowKind::interaction_diagram) {
    table_->setAlternatingRowColors(true);
    setStyleSheet(styles::dialog() + styles::table() + styles::button());
  }
  table_->setHorizontalHeaderLabels(headers);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  show_rows(table_, details_rows(records_));
  // Measured in the dialog's own style: every row and column shows without scrolling.
  ensurePolished();
  table_->ensurePolished();
  table_->resizeColumnsToContents();
  table_->resizeRowsToContents();
  // The table's frame on both sides plus 2 spare pixels: a frame 1 wide gives 4.
  const int frame = 2 * table_->frameWidth() + 2;
  // Width is the row header plus all columns, height the column header plus all rows, each with
  // the frame added. Filling the table after this point would leave the minimum out of date.
  table_->setMinimumSize(table_->verticalHeader()->sizeHint().width() + table_->horizontalHeader()->length() + frame,
                         table_->horizontalHeader()->sizeHint().height() + table_->verticalHeader()->length() + frame);
  column->addWidget(table_);
  column->addWidget(export_button_);
  connect(export_button_, &QPushButton::clicked, this, &CalculationDetailsDialog::export_to_excel);
  fit_to_screen(this);
}

void CalculationDetailsDialog::export_to_excel() {
  const QString path = dialogs().save_file_name(this, text(language_, "save_excel_title"), QString(),
                                                text(language_, "save_excel_filter"));
  if (path.isEmpty()) return;
  // The sheet is made from the stored records, not read back from the table cells, and uses the
  // language the dialog was opened in.
  const Outcome<WorkbookWritten> written = write_workbook(path, {details_sheet(records_, language_)});
  if (!written.ok()) report_failed_save(this, language_, written.message());
}

// The section is taken by value and moved into the member, so edits in the window do not reach an
// open dialog.
SectionDialog::SectionDialog(SectionInput section, Language language, WindowKind kind, QWidget* parent)
    : FigureDialog(parent, language, text(Language::fa, "section_title"), text(Language::en, "section_title"),
                   plot::Figure(8, 8)),
      section_(std::move(section)) {
  if (kind == WindowKind::slender_column)
    fullscreen_ = add_fullscreen_row(this, language);
  else
    setStyleSheet(styles::dialog());
  // As in the plot, the drawing waits until section_ is set and this class's describe can be
  // reached.
  redraw();
  fit_to_screen(this);
}

void SectionDialog::describe(plot::Figure& figure) { figure = section_figure(section_, language()); }

}  // namespace corvalen::interaction
