#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// What every fuzz target defines beside LLVMFuzzerTestOneInput: the inputs it always checks (its
// examples and the edges it was written for). The replay runs them with the kept corpus, and a
// fuzzing run starts from them too (fuzz/run.sh writes them beside the corpus).
namespace corvalen::fuzzing {
std::vector<std::string> builtin_inputs();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
