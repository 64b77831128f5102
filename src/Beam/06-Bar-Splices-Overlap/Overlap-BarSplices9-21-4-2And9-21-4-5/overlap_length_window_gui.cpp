#include "Beam/06-Bar-Splices-Overlap/Overlap-BarSplices9-21-4-2And9-21-4-5/overlap_length_window_gui.h"

#include "Beam/06-Bar-Splices-Overlap/Overlap-BarSplices9-21-4-2And9-21-4-5/overlap_length.h"
#include "catalog/window_registry_gui.h"

namespace corvalen::OverlapBarSplices {

namespace {
const QStringList kDiameterInputs = {"db_large", "db_small"};
}

OverlapLengthGUI::OverlapLengthGUI()
    : AnchorageFrame(anchorage::two_panel_spec(
          "Beam/06-Bar Splices-Overlap", texts(),
          {InputSpec::field("fy"), InputSpec::field("db"), InputSpec::field("fc"), InputSpec::field("Ld"),
           InputSpec::field("Lcd"), InputSpec::option("class"), InputSpec::option("length_type"),
           InputSpec::field("db_large"), InputSpec::field("db_small")},
          row_count),
                     {"length_type", kDiameterInputs}) {}

void OverlapLengthGUI::toggle_length_inputs(int index) { show_for_second_item(kDiameterInputs, index); }

Outcome<ResultSteps> OverlapLengthGUI::compute(const FrameInputs& in) {
  OverlapInputs calc;
  calc.length_type = in.option_index("length_type") == 1 ? LengthType::different : LengthType::equal;
  calc.splice_class = in.option_index("class") == 1 ? SpliceClass::B : SpliceClass::A;
  const bool different = calc.length_type == LengthType::different;
  const Outcome<std::vector<double>> numbers = read_shown_numbers(in, {"fy", "db", "fc", "Ld", "Lcd"});
  if (!numbers) return numbers.failure();
  const std::vector<double>& v = numbers.value();
  calc.fy = v[0];
  calc.db = v[1];
  calc.fc = v[2];
  calc.Ld = v[3];
  calc.Lcd = v[4];
  calc.db_large = different ? v[5] : calc.db;
  calc.db_small = different ? v[6] : calc.db;
  return overlap_length_steps(calc, in.language);
}

CORVALEN_REGISTER_WINDOW("Beam/06-Bar Splices-Overlap", "Overlap-BarSplices9-21-4-2And9-21-4-5", OverlapLengthGUI)

}  // namespace corvalen::OverlapBarSplices
