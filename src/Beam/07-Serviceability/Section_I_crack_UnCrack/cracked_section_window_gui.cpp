#include "cracked_section_window_gui.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "catalog/window_registry_gui.h"
#include "cracked_section.h"
#include "frame/fullscreen_toggle_gui.h"
#include "base/input_number.h"
#include "base/modal_gui.h"

namespace corvalen::SectionICrackUnCrack {

namespace {

RebuildingFrameSpec cracked_spec() {
  RebuildingFrameSpec spec;
  spec.texts = texts();
  spec.inputs = {{"b", {}},       {"h", {}},  {"d", {}},  {"d_prime", {}},     {"n_t", {}},
                 {"ds", {}},      {"n_prime", {}},        {"ds_prime", {}},    {"fc", {}},
                 {"fy", {}},      {"Es", "200000"},       {"cover", "40"}};
  spec.view_buttons = QStringList{QStringLiteral("section_button")};
  spec.compute = [](const InputTexts& in, Language language) -> Outcome<std::vector<ResultRow>> {
    auto at = [&](const char* key) { return in.at(QString::fromLatin1(key)); };
    const SectionTexts t{at("b"),        at("h"),  at("d"),  at("d_prime"), at("n_t"), at("ds"),
                         at("n_prime"),  at("ds_prime"),     at("fc"),      at("fy"),  at("Es")};
    Outcome<CrackedDesign> design = calculate_design(t, language);
    if (!design) return design.failure();
    return design.value().rows;
  };
  return spec;
}

}  // namespace

SectionDialog::SectionDialog(const SectionGeometry& section, Language language, QWidget* parent)
    : FigureDialog(parent, language, texts().text(Language::fa, "section_title"),
                   texts().text(Language::en, "section_title")),
      section_(section) {
  setGeometry(200, 200, 600, 600);
  setStyleSheet(QStringLiteral("QDialog { background-color: #F0F4F8; }"));
  fullscreen_button_ = new QPushButton(QStringLiteral("Full Screen"), this);
  fullscreen_button_->setStyleSheet(rebuilding_frame_styles().at("button"));
  controls()->addWidget(fullscreen_button_);
  connect(fullscreen_button_, &QPushButton::clicked, this, &SectionDialog::toggle_fullscreen);
  redraw();
}

void SectionDialog::toggle_fullscreen() {
  corvalen::toggle_fullscreen(this, is_fullscreen_, fullscreen_button_);
}

void SectionDialog::describe(plot::Figure& figure) { plot_section(figure, section_); }

CrackedMomentGUI::CrackedMomentGUI() : RebuildingFrame(cracked_spec()) {}

void CrackedMomentGUI::on_view_button(const QString& key) {
  if (key == "section_button") show_section();
}

void CrackedMomentGUI::show_section() {
  const char* keys[] = {"b", "h", "d", "d_prime", "n_t", "ds", "n_prime", "ds_prime", "cover"};
  double v[9];
  for (int i = 0; i < 9; ++i) {
    const InputNumber n = parse_input_number(entry(QString::fromLatin1(keys[i]))->text());
    if (!n.is_number()) {
      show_error(text("error_invalid_input"));
      return;
    }
    v[i] = n.value;
  }
  SectionDialog dialog({v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]}, language(), this);
  run_modal(dialog);
}

}  // namespace corvalen::SectionICrackUnCrack

namespace corvalen::SectionICrackUnCrack {
CORVALEN_REGISTER_WINDOW("Beam/07-Serviceability", "Section_I_crack_UnCrack", CrackedMomentGUI)
}
