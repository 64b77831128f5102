#include "Beam/01-ElasticMoment/BeamMoment_Crack/elastic_cracking_moment_window_gui.h"

#include "Beam/01-ElasticMoment/BeamMoment_Crack/elastic_cracking_moment.h"
#include "catalog/window_registry_gui.h"
#include "base/frame_inputs.h"

namespace corvalen::BeamMomentCrack {

namespace {

Outcome<ResultSteps> compute(const FrameInputs& in) {
  const Inputs x{in.number("b"),  in.number("h"),  in.number("d"), in.number("As"),
                 in.number("fc"), in.number("Es"), in.number("Mu")};
  return elastic_moment_steps(x, in.language);
}

FrameSpec make_spec() {
  FrameSpec s;
  s.folder_path = QStringLiteral("Beam/01-ElasticMoment");
  s.texts = texts();
  for (const char* key : {"b", "h", "d", "As", "fc"}) s.inputs.push_back(InputSpec::field(QString::fromLatin1(key)));
  s.inputs.push_back(InputSpec::field(QStringLiteral("Es"), QStringLiteral("200000")));
  s.inputs.push_back(InputSpec::field(QStringLiteral("Mu")));
  s.guide_picture = QStringLiteral("BeamSection.png");
  s.table = {13, {150, 200, 250, 100, 60}, 800};
  s.has_export = false;
  s.min_input_rows = 10;
  s.compute = compute;
  return s;
}

}  // namespace

ElasticMomentCalcGUI::ElasticMomentCalcGUI() : StandardFrame(make_spec()) {}

CORVALEN_REGISTER_WINDOW("Beam/01-ElasticMoment", "BeamMoment_Crack", ElasticMomentCalcGUI)

}  // namespace corvalen::BeamMomentCrack
