// Every joined calculator's computation on fuzzed inputs: four bytes of the calculator's tag, one
// byte of mode and language, then its fields (calculators/calculator_entry.h).

#include <cstring>

#include "calculators/calculator_entry.h"
#include "support/fuzz_target.h"

namespace corvalen::fuzzing {

std::vector<std::string> builtin_inputs() {
  std::vector<std::string> inputs;
  for (const CalculatorEntry& entry : joined())
    for (Mode mode : {Mode::gated, Mode::raw})
      for (Language language : {Language::fa, Language::en})
        inputs.push_back(example_input(entry.name, mode, language));
  return inputs;
}

}  // namespace corvalen::fuzzing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace corvalen::fuzzing;
  constexpr std::size_t kHeader = 5;
  if (size < kHeader) return 0;
  std::uint32_t tag = 0;
  for (int i = 0; i < 4; ++i) tag |= static_cast<std::uint32_t>(data[i]) << (8 * i);
  const CalculatorEntry* entry = entry_for_tag(tag);
  if (!entry) return 0;
  Draw draw(data + kHeader, size - kHeader, mode_of(data[4]));
  entry->run(draw, language_of(data[4]));
  return 0;
}
