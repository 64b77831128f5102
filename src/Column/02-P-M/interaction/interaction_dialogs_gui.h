#pragma once

#include <QDialog>
#include <QStringList>
#include <array>
#include <vector>

#include "Column/02-P-M/interaction/interaction_plot.h"
#include "Column/02-P-M/interaction/section_view.h"
#include "frame/figure_dialog_gui.h"

class QCheckBox;
class QPushButton;
class QTableWidget;

namespace corvalen::interaction {

// Which window a dialog belongs to: the interaction-diagram window's copies wear the module's
// styles; the slender-column window's copies are unstyled but for their buttons and add a
// full-screen button to the plot and the section.
enum class WindowKind { interaction_diagram, slender_column };

// The P-M diagram of the kept results table (its first five rows are A to E, read back from their
// texts), with the user's eccentricity and load point; check boxes for the labels, Toggle Lines
// and Save Plot (PNG).
class PlotDialog : public FigureDialog {
  Q_OBJECT
 public:
  PlotDialog(std::vector<QStringList> data, Language language, PlotUser user, WindowKind kind, QWidget* parent);

  const PlotOptions& options() const { return options_; }
  QCheckBox* point_labels_check() const { return point_labels_; }
  QCheckBox* line_e_labels_check() const { return line_e_labels_; }
  QCheckBox* user_e_label_check() const { return user_e_label_; }
  QPushButton* toggle_lines_button() const { return toggle_lines_; }
  QPushButton* save_plot_button() const { return save_plot_; }
  QPushButton* fullscreen_button() const { return fullscreen_; }  // nullptr in the P-M copy

 public slots:
  void update_plot();
  void toggle_lines();
  void save_plot();

 protected:
  void describe(plot::Figure& figure) override;

 private:
  PlotPoints points_;
  PlotUser user_;
  PlotOptions options_;
  QCheckBox* point_labels_;
  QCheckBox* line_e_labels_;
  QCheckBox* user_e_label_;
  QPushButton* toggle_lines_;
  QPushButton* save_plot_;
  QPushButton* fullscreen_ = nullptr;
};

// The five point records in a table, with their export.
class CalculationDetailsDialog : public QDialog {
  Q_OBJECT
 public:
  CalculationDetailsDialog(const std::array<PointRecord, point_count>& records, Language language, WindowKind kind,
                           QWidget* parent);

  QTableWidget* table() const { return table_; }
  QPushButton* export_button() const { return export_button_; }

 public slots:
  void export_to_excel();

 private:
  std::array<PointRecord, point_count> records_;
  Language language_;
  QTableWidget* table_;
  QPushButton* export_button_;
};

// The section with its bar layers and side covers, as typed when it opened.
class SectionDialog : public FigureDialog {
  Q_OBJECT
 public:
  SectionDialog(SectionInput section, Language language, WindowKind kind, QWidget* parent);

  const SectionInput& section() const { return section_; }
  QPushButton* fullscreen_button() const { return fullscreen_; }  // nullptr in the P-M copy

 protected:
  void describe(plot::Figure& figure) override;

 private:
  SectionInput section_;
  QPushButton* fullscreen_ = nullptr;
};

}  // namespace corvalen::interaction
