/*
 * Keeps the registry of joined calculators, maps the tag of an input to one of them and turns
 * results into rows for the checks. Entries arrive through join during static initialisation; the
 * first lookup sorts them by name and indexes them by tag, so the order in which entry files
 * initialise does not matter.
 */
#include "calculators/calculator_entry.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace corvalen::fuzzing {

namespace {

// A function-local static is built on first use, so an entry file may join before this file's own
// statics are initialised.
std::vector<CalculatorEntry>& entries() {
  static std::vector<CalculatorEntry> all;
  return all;
}

std::map<std::uint32_t, std::size_t>& tags() {
  static std::map<std::uint32_t, std::size_t> by_tag;
  return by_tag;
}

bool sorted = false;

void sort_once() {
  if (sorted) return;
  std::vector<CalculatorEntry>& all = entries();
  std::sort(all.begin(), all.end(), [](const CalculatorEntry& a, const CalculatorEntry& b) { return a.name < b.name; });
  // Sorting moves entries, so indices from an earlier pass are stale and the map is rebuilt.
  tags().clear();
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (!tags().emplace(name_tag(all[i].name), i).second) {
      std::fprintf(stderr, "fuzz: two calculators share the tag of \"%s\"; rename one\n", all[i].name.c_str());
      std::abort();
    }
  }
  sorted = true;
}

}  // namespace

bool join(CalculatorEntry entry) {
  entries().push_back(std::move(entry));
  // A later join may reallocate the vector, so pointers got from entry_for_tag do not survive it.
  sorted = false;
  return true;
}

const std::vector<CalculatorEntry>& joined() {
  sort_once();
  return entries();
}

std::uint32_t name_tag(const std::string& name) {
  std::uint32_t h = 2166136261u;
  for (unsigned char c : name) h = (h ^ c) * 16777619u;
  return h;
}

const CalculatorEntry* entry_for_tag(std::uint32_t tag) {
  const std::vector<CalculatorEntry>& all = joined();
  if (all.empty()) return nullptr;
  const auto it = tags().find(tag);
  // An unknown tag falls back by remainder: tag 10 among 4 entries picks index 2.
  return &all[it != tags().end() ? it->second : tag % all.size()];
}

std::string example_input(const std::string& name, Mode mode, Language language) {
  const std::uint32_t tag = name_tag(name);
  std::string bytes;
  // Lowest byte first: tag 0x11223344 is written as 44 33 22 11.
  for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>((tag >> shift) & 0xFF);
  bytes += static_cast<char>((mode == Mode::raw ? 1 : 0) | (language == Language::en ? 2 : 0));
  return bytes;
}

Mode mode_of(std::uint8_t b) { return (b & 1) ? Mode::raw : Mode::gated; }
Language language_of(std::uint8_t b) { return (b & 2) ? Language::en : Language::fa; }

ShownRows step_rows(const ResultSteps& steps) {
  ShownRows rows;
  int position = 0;
  for (const ResultRow& row : steps.rows)
    rows.push_back({0, position++,
                    QStringList{row.parameter, row.formula, row.calculation, row.value, row.unit} + row.extra,
                    row.param});
  rows.push_back({-1, 0, steps.warnings + steps.informations});
  return rows;
}

Quantities shown_values(const ResultSteps& steps, std::initializer_list<RowValue> rows) {
  Quantities shown;
  for (const RowValue& row : rows)
    if (row.row >= 0 && static_cast<std::size_t>(row.row) < steps.rows.size())
      shown.push_back({row.name, steps.rows[static_cast<std::size_t>(row.row)].value.toDouble()});
  return shown;
}

ShownRows table_rows(const std::vector<TableRows>& tables) {
  ShownRows rows;
  for (std::size_t t = 0; t < tables.size(); ++t)
    for (std::size_t i = 0; i < tables[t].size(); ++i)
      rows.push_back({static_cast<int>(t), static_cast<int>(i), tables[t][i].cells});
  return rows;
}

ShownRows one_row(QStringList texts) { return {{0, 0, std::move(texts)}}; }

}  // namespace corvalen::fuzzing
