/*
 * Holds sample inputs in one table keyed by catalog path and plays a chosen one into an open
 * calculator window. calculate_worked_example builds the key from the window's own catalog entry,
 * so the caller passes nothing but the frame. It then works through the window's widgets in a
 * fixed order: option lists, fields, Calculate button. The results therefore come from the
 * window's own code, and the table holds inputs only, with no expected values. The table is shared
 * and read-only, while the frame is changed in place and keeps the example's inputs afterwards.
 */
#pragma once

#include <QString>
#include <map>
#include <utility>
#include <vector>

#include "frame/calculator_frame_gui.h"
#include "support/frame_driver_gui.h"

// A worked example of every registered calculator window, by catalog entry, as typed into its
// fields: for the tests that walk the registry and want real results in the table (fitting,
// rendering). A calculator added later adds its example here; one without falls back to its fresh
// window.
namespace corvalen::testing {

// Either list may be empty. An entry with both empty, such as
// "Pre-StressConcrete/05-Beam-Bridge/03-Check Shear/Shear-Beam", still counts as an example:
// Calculate is then pressed on the values the window already holds.
struct WorkedExample {
  // The number is a zero-based position, so {"beam_type", 1} picks the second item. It depends on
  // the order of the items in the window: reordering them there makes the example run another
  // case.
  std::vector<std::pair<const char*, int>> choices;  // option lists first: they switch fields
  // Numbers are kept as text because they go into the fields unparsed, in whatever unit the field
  // expects. A field not named here keeps its present text: the ColumnFooting example sets only
  // two.
  FieldTexts fields;
};

// A key is the folder path, a slash and the file name, and must match the catalog letter for
// letter, spaces and odd capitals included ("Beam/03-Shear Beam/SHearSimple"). A misspelt key
// raises no error; its window is just treated as one without an example. Keys must also be unique,
// as the map keeps one entry per key.
inline const std::map<QString, WorkedExample>& worked_examples() {
  // Built on the first call and kept until the program ends, so returned references and iterators
  // stay valid. As the function is inline, the test files that include this header share one map.
  static const std::map<QString, WorkedExample> examples{
      {"Beam/01-ElasticMoment/BeamMoment_Crack",
       {{}, {{"b", "300"}, {"h", "500"}, {"d", "450"}, {"As", "1500"}, {"fc", "25"}, {"Mu", "50"}}}},
      {"Beam/02-Mn-Simple/Moment-Simple",
       {{}, {{"b", "300"}, {"d", "500"}, {"d_bar", "20"}, {"n_bar", "4"}, {"fc", "25"}, {"fy", "400"}}}},
      {"Beam/02-Mn-Simple/Beam-As_req",
       {{}, {{"b", "250"}, {"d", "450"}, {"fc", "25"}, {"fy", "400"}, {"db", "16"}, {"L", "5"}, {"wu", "40"}}}},
      {"Beam/02-Mn-Simple/Moment-topBotBars",
       {{},
        {{"b", "300"},
         {"d", "500"},
         {"d_prime", "60"},
         {"d_bar", "25"},
         {"n_bar", "4"},
         {"d_bar_prime", "16"},
         {"n_bar_prime", "2"},
         {"fc", "25"},
         {"fy", "400"}}}},
      {"Beam/02-Mn-Simple/TShape/Moment-TShape",
       {{{"beam_type", 1}},
        {{"d", "500"}, {"fy", "400"}, {"fc", "25"}, {"Es", "200000"}, {"bw", "300"}, {"Sw", "3000"},
         {"Ln", "6000"}, {"hf", "100"}, {"n", "4"}, {"db", "20"}}}},
      {"Beam/02-Mn-Simple/TShape/TShape-As-req",
       {{},
        {{"bw", "250"}, {"Sw", "2000"}, {"Ln", "5000"}, {"hf", "100"}, {"d", "400"}, {"fy", "400"}, {"fc", "25"},
         {"Es", "200000"}, {"db", "16"}, {"Mu", "100"}}}},
      {"Beam/02-Mn-Simple/TShape/TShape-ControlSection",
       {{{"beam_type", 1}}, {{"bw", "300"}, {"Sw", "3000"}, {"Ln", "6000"}, {"hf", "100"}}}},
      {"Beam/03-Shear Beam/SHearSimple",
       {{},
        {{"b", "300"}, {"d", "450"}, {"fc", "25"}, {"fy", "400"}, {"n", "2"}, {"ds", "10"}, {"S", "150"},
         {"Vu", "200"}}}},
      {"Beam/03-Shear Beam/Shear-Beam Station/ShearBeamStation",
       {{},
        {{"b", "300"}, {"d", "450"}, {"fc", "25"}, {"fy", "400"}, {"n", "2"}, {"ds", "10"}, {"S", "150"},
         {"wu", "60"}, {"L", "6"}, {"B_c", "400"}, {"L_free", "100"}}}},
      {"Beam/03-Shear Beam/Shear-Beam Station/ShearBeamStationPinnedSupport",
       {{},
        {{"Wd", "40"}, {"WL", "30"}, {"Ln", "6"}, {"d", "450"}, {"bw", "300"}, {"fc", "25"}, {"n", "2"},
         {"ds", "10"}, {"fyt", "400"}}}},
      {"Beam/04-Torsion/Torsion-Simple",
       {{},
        {{"b", "300"}, {"h", "500"}, {"S", "100"}, {"fyt", "400"}, {"Cover", "40"}, {"ds", "10"}, {"fy", "400"},
         {"fc", "25"}, {"db", "16"}, {"n", "4"}, {"Tu", "20"}, {"d", "450"}, {"Vu", "100"}}}},
      {"Beam/04-Torsion/TorsionShear-CantileverBeam/TorsionShearBeam-Cantilever",
       {{},
        {{"Ln", "6"}, {"L", "1.5"}, {"hf", "150"}, {"gamma_c", "25"}, {"qu_L", "3"}, {"Wd_Wall", "5"},
         {"b", "300"}, {"h", "500"}, {"d", "450"}, {"Cover", "40"}, {"ds", "10"}, {"fc", "25"}, {"fyt", "400"},
         {"fy", "400"}, {"db", "16"}}}},
      {"Beam/04-Torsion/TorsionShear-SideBeam/TorsionShearBeam-Side",
       {{},
        {{"Ln", "6"}, {"L", "3"}, {"hf", "150"}, {"gamma_c", "25"}, {"qu_L", "3"}, {"Wd_Wall", "5"}, {"b", "300"},
         {"h", "500"}, {"d", "450"}, {"Cover", "40"}, {"ds", "10"}, {"fc", "25"}, {"fyt", "400"}, {"fy", "400"},
         {"db", "16"}}}},
      {"Beam/05-development length/development length(Ld)/development length-9-21-3-2",
       {{}, {{"fy", "400"}, {"db", "20"}, {"fc", "25"}, {"db_space", "100"}, {"db_cover", "40"}}}},
      {"Beam/05-development length/development length(Ldc)/development length(Ldc)-9-21-3-8-1",
       {{}, {{"fy", "300"}, {"db", "8"}, {"fc", "30"}}}},
      {"Beam/05-development length/development length(Ldh-Hook)/development length(Ldh-Hook)-9-21-3-3",
       {{}, {{"fy", "420"}, {"db", "20"}, {"fc", "25"}}}},
      {"Beam/06-Bar Splices-Overlap/Overlap-BarSplices9-21-4-2And9-21-4-5",
       {{}, {{"fy", "420"}, {"db", "20"}, {"fc", "25"}, {"Ld", "800"}, {"Lcd", "400"}}}},
      {"Beam/07-Serviceability/Section_I_crack_UnCrack",
       {{},
        {{"b", "300"}, {"h", "500"}, {"d", "450"}, {"d_prime", "50"}, {"n_t", "4"}, {"ds", "20"}, {"n_prime", "2"},
         {"ds_prime", "16"}, {"fc", "25"}, {"fy", "400"}}}},
      {"Pre-StressConcrete/05-Beam-Bridge/02-Check Moment/CheckMoment",
       {{{"section", 1}}, {{"b", "600"}, {"bw", "300"}, {"Hf", "100"}}}},
      {"Pre-StressConcrete/05-Beam-Bridge/03-Check Shear/Shear-Beam", {{}, {}}},
      // Strengthened and widened: both tables full, the longest messages.
      {"Fundation/01-Wall Footings/WallFoothing",
       {{},
        {{"a", "300"}, {"D_L", "200"}, {"L_L", "150"}, {"qa", "150"}, {"gamma_soil", "18"}, {"fc", "25"},
         {"fy", "400"}, {"te", "0.5"}, {"S_f", "1.0"}, {"d", "300"}, {"db", "16"}, {"db_cover", "75"}}}},
      {"Fundation/02-Column Footing/ColumnFooting",
       {{{"col_type", 1}}, {{"footing_l_m", "3.0"}, {"qa_kn_m2", "250"}}}},
      {"Wall/01-Bearing Wall/BearingWall",
       {{},
        {{"Lc", "3000"}, {"Lw", "4000"}, {"t", "200"}, {"fc", "25"}, {"fy", "400"}, {"P_d", "200"}, {"P_L", "100"},
         {"db", "12"}, {"ds", "10"}}}},
      {"Pre-StressConcrete/01-Creep/Creep-Col",
       {{}, {{"f_prime_c", "30"}, {"fc_stress", "12"}, {"b_width", "300"}, {"h_height", "300"}, {"L_length", "3000"}}}},
      {"Pre-StressConcrete/02-Shirnkage/Shirnkage", {{}, {{"b_width", "300"}, {"h_height", "500"}, {"L_length", "3000"}}}},
  };
  return examples;
}

// Types the worked example of a window's entry and presses Calculate; false when the entry has
// none (the window stays as it is).
inline bool calculate_worked_example(CalculatorFrame& frame) {
  const CatalogEntry& entry = frame.road().entry();
  // Folder "Beam/02-Mn-Simple" and file "Moment-Simple" give "Beam/02-Mn-Simple/Moment-Simple",
  // the form used for the table's keys.
  const QString key = QString::fromUtf8(entry.folder_path) + "/" + QString::fromUtf8(entry.file_name);
  const auto found = worked_examples().find(key);
  // Leaves before any widget is touched. Comparing with end() from a second call is valid because
  // both calls return the same map.
  if (found == worked_examples().end()) return false;
  // Slots connected directly to the list run before setCurrentIndex returns, so the fields have
  // been switched by the time the texts go in. Each name must be one the window knows, since the
  // returned pointer is used at once.
  for (const auto& [option, index] : found->second.choices) frame.option(QString::fromUtf8(option))->setCurrentIndex(index);
  // setText replaces the field's whole text in one go and sends no key events.
  for (const auto& [field, text] : found->second.fields) frame.entry(QString::fromUtf8(field))->setText(QString::fromUtf8(text));
  // click() runs directly connected handlers before it returns, so the caller can look at the
  // results straight away. The true below says that an example was found and entered, not that the
  // calculation accepted it.
  frame.calculate_button()->click();
  return true;
}

}  // namespace corvalen::testing
