/*
 * Turns the fuzzer's bytes into field values. For a number, `next` reads a selector byte that
 * scales the example, takes eight raw bytes, picks an edge value or leaves a blank; `gate` then
 * stores the result, in gated mode applying the field's rule first. All draws share one read
 * position, so their order defines the input format. When the bytes run out, fields keep their
 * examples, so short inputs still work.
 */
#include "support/fuzz_draw.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#include <limits>

namespace corvalen::fuzzing {

namespace {

constexpr std::uint8_t kFirstRaw = 0x80, kFirstEdge = 0xF0, kBlank = 0xFF;

const double kEdges[] = {
    0.0, -0.0, std::numeric_limits<double>::denorm_min(), DBL_MIN, DBL_MAX, -DBL_MAX,
    std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
    std::numeric_limits<double>::quiet_NaN(), 1e-150, 1e150, -1.0, 1.0, 9223372036854775808.0, 1e-300,
};
// Selectors 0xF0 to 0xFE index the table directly, so it must hold exactly 15 values; 0xFF is the
// blank.
static_assert(sizeof(kEdges) / sizeof(kEdges[0]) == kBlank - kFirstEdge, "one edge per selector");

}  // namespace

bool Draw::byte(std::uint8_t& b) {
  if (pos_ >= size_) return false;
  b = data_[pos_++];
  return true;
}

std::optional<double> Draw::next(double example) {
  std::uint8_t s = 0;
  if (!byte(s)) return example;
  if (s < kFirstRaw) {
    // Steps of an eighth of a power of two: selector 64 keeps the example, 72 doubles it and 0
    // divides it by 256. An example of zero cannot be scaled, so it gets a value from -4 to 3.9375
    // instead.
    const double step = (static_cast<int>(s) - 64) / 8.0;
    return example == 0.0 ? (static_cast<int>(s) - 64) / 16.0 : example * std::exp2(step);
  }
  if (s < kFirstEdge) {
    std::uint8_t bytes[8] = {};
    // Bytes past the end of the input stay zero, since `byte` leaves its argument untouched on
    // failure.
    for (std::uint8_t& b : bytes) byte(b);
    double value = 0;
    std::memcpy(&value, bytes, sizeof value);
    return value;
  }
  if (s == kBlank) return std::nullopt;
  return kEdges[s - kFirstEdge];
}

std::optional<int> Draw::next_index(int count) {
  std::uint8_t b = 0;
  if (count <= 0 || !byte(b)) return std::nullopt;
  return b % count;
}

// A refusal only clears `admitted_`; drawing goes on, and no later draw sets it again. For a
// positive field, -3 is stored as 3, while 0 is stored but refused.
void Draw::gate(double& field, std::optional<double> drawn, Rule rule) {
  if (mode_ == Mode::raw) {
    if (drawn) field = *drawn;
    return;
  }
  if (!drawn || !std::isfinite(*drawn)) {
    admitted_ = false;  // a blank or a text that reads as no number
    return;
  }
  // A drawn sign the rule refuses is dropped, so the fuzzer's values mostly pass the gate.
  const double value = rule == Rule::number ? *drawn : std::fabs(*drawn);
  if (rule == Rule::positive && !(value > 0.0)) admitted_ = false;
  field = value;
}

void Draw::positive(double& field) { gate(field, next(field), Rule::positive); }
void Draw::non_negative(double& field) { gate(field, next(field), Rule::non_negative); }
void Draw::number(double& field) { gate(field, next(field), Rule::number); }

void Draw::positive(std::initializer_list<double*> fields) {
  for (double* field : fields) positive(*field);
}
void Draw::non_negative(std::initializer_list<double*> fields) {
  for (double* field : fields) non_negative(*field);
}
void Draw::number(std::initializer_list<double*> fields) {
  for (double* field : fields) number(*field);
}

void Draw::optional(std::optional<double>& field, Rule rule) {
  const std::optional<double> drawn = next(field.value_or(0.0));
  // A blank is a valid answer here, so it empties the field in both modes without reaching `gate`,
  // which would refuse it in gated mode.
  if (!drawn) {
    field.reset();
    return;
  }
  double value = field.value_or(0.0);
  gate(value, drawn, rule);
  field = value;
}

void Draw::optional_positive(std::optional<double>& field) { optional(field, Rule::positive); }
void Draw::optional_non_negative(std::optional<double>& field) { optional(field, Rule::non_negative); }

void Draw::whole(long long& field) {
  std::uint8_t s = 0;
  if (!byte(s)) return;
  if (s < kFirstRaw) {
    const double scaled = std::round(static_cast<double>(field) * std::exp2((static_cast<int>(s) - 64) / 8.0));
    // Clamped before the cast, because converting a double outside the range of long long is
    // undefined.
    field = static_cast<long long>(std::fmin(std::fmax(scaled, -9.0e18), 9.0e18));
  } else if (s < kFirstEdge) {
    std::uint8_t bytes[8] = {};
    for (std::uint8_t& b : bytes) byte(b);
    std::memcpy(&field, bytes, sizeof field);
  } else {
    const long long edges[] = {0, 1, -1, LLONG_MAX, LLONG_MIN, 10000, 10001, 100001};
    field = edges[(s - kFirstEdge) % (sizeof(edges) / sizeof(edges[0]))];
  }
}

void Draw::flag(bool& field) {
  std::uint8_t b = 0;
  if (byte(b)) field = (b & 1) != 0;
}

int Draw::count(int example, int most) {
  std::uint8_t b = 0;
  if (!byte(b)) return example;
  // `most` is included, and 0 is possible too.
  return b % (most + 1);
}

// The inverse of the raw branch of `next`: the selector 0x80, then the value's eight bytes in
// memory order, so even a NaN's bits survive.
std::string raw_value_bytes(double value) {
  std::string bytes(1, static_cast<char>(kFirstRaw));
  char payload[8];
  std::memcpy(payload, &value, sizeof value);
  bytes.append(payload, sizeof payload);
  return bytes;
}

}  // namespace corvalen::fuzzing
