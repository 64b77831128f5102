// The fuzz targets without libFuzzer: every file under the given folders, then the target's
// built-in inputs, run once each. A finding stops the run (and fails the test) with its input named.
// `--write-builtin DIR` writes the built-in inputs as files into DIR instead, to start a fuzzing run.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/fuzz_target.h"

namespace {

std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void run(const std::string& input, const std::string& name) {
  std::fprintf(stderr, "replaying %s\n", name.c_str());
  LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

int write_builtin(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  int n = 0;
  for (const std::string& input : corvalen::fuzzing::builtin_inputs()) {
    std::ofstream out(folder / ("builtin-" + std::to_string(n++)), std::ios::binary);
    out.write(input.data(), static_cast<std::streamsize>(input.size()));
  }
  std::printf("%d built-in inputs written to %s\n", n, folder.c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 2 && args[0] == "--write-builtin") return write_builtin(args[1]);
  int files = 0;
  for (const std::string& arg : args) {
    const std::filesystem::path root(arg);
    if (!std::filesystem::exists(root)) {
      std::fprintf(stderr, "no such corpus: %s\n", arg.c_str());
      return 1;
    }
    std::vector<std::filesystem::path> paths;
    if (std::filesystem::is_directory(root)) {
      for (const auto& e : std::filesystem::recursive_directory_iterator(root))
        if (e.is_regular_file()) paths.push_back(e.path());
    } else {
      paths.push_back(root);
    }
    std::sort(paths.begin(), paths.end());
    for (const auto& p : paths) {
      run(read_file(p), p.string());
      ++files;
    }
  }
  const std::vector<std::string> builtin = corvalen::fuzzing::builtin_inputs();
  for (std::size_t i = 0; i < builtin.size(); ++i) run(builtin[i], "built-in input " + std::to_string(i));
  std::printf("%d corpus files and %zu built-in inputs passed\n", files, builtin.size());
  return 0;
}
