#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <type_traits>

// Values drawn from a fuzzer's bytes.
namespace corvalen::fuzzing {

// Gated: every field holds what the window's gate lets through to Calculate (a finite number,
// > 0 or >= 0 where the gate says so), as a typed text would; an input the gate refuses is not
// calculated. Raw: any double reaches the computation, NaN, infinities and negatives included.
enum class Mode { gated, raw };

// Reads the bytes in turn. Each number takes a selector byte:
//   0x00-0x7F  near the field's example: example × 2^((s − 64) / 8), or (s − 64) / 16 for a 0;
//   0x80-0xEF  the eight following bytes as a double, any bit pattern;
//   0xF0-0xFE  a value from the edge table (0, −0, subnormal, DBL_MAX, ±inf, NaN, 1e±150, ...);
//   0xFF       a blank field.
// When the bytes run out every further field keeps its example, so short inputs stay designs.
class Draw {
 public:
  Draw(const std::uint8_t* data, std::size_t size, Mode mode) : data_(data), size_(size), mode_(mode) {}

  Mode mode() const { return mode_; }
  // False once a gated field held what its gate refuses: the run stops short of calculating.
  bool admitted() const { return admitted_; }

  // The window's gate refuses the drawn input by a rule across fields (gated mode only).
  void refuse() {
    if (mode_ == Mode::gated) admitted_ = false;
  }

  // Gated fields, by the gate's rule; raw mode takes the drawn value as it is.
  void positive(double& field);       // a number > 0
  void non_negative(double& field);   // a number >= 0
  void number(double& field);         // any number (no gate, or a gate that only wants a number)
  // Several fields of one rule, in order.
  void positive(std::initializer_list<double*> fields);
  void non_negative(std::initializer_list<double*> fields);
  void number(std::initializer_list<double*> fields);
  // A field that may stay blank; when typed, the rule of its kind.
  void optional_positive(std::optional<double>& field);
  void optional_non_negative(std::optional<double>& field);
  // A whole number read from its text (digits only): near the example, any 64-bit value, or an
  // edge (0, ±1, the limits of long long).
  void whole(long long& field);

  // An option list's item by position, in [0, count).
  template <class E>
  void option(E& field, int count) {
    static_assert(std::is_enum_v<E> || std::is_integral_v<E>, "an option is an enum or an index");
    if (const std::optional<int> i = next_index(count)) field = static_cast<E>(*i);
  }
  void flag(bool& field);
  // A count of rows (table rows, layers) in [0, most]; the example count when the bytes ran out.
  int count(int example, int most);

  std::size_t remaining() const { return size_ - pos_; }
  const std::uint8_t* rest() const { return data_ + pos_; }

 private:
  enum class Rule { positive, non_negative, number };
  // The next value for a field whose example is `example`; nullopt for a blank.
  std::optional<double> next(double example);
  std::optional<int> next_index(int count);
  void gate(double& field, std::optional<double> drawn, Rule rule);
  void optional(std::optional<double>& field, Rule rule);
  bool byte(std::uint8_t& b);

  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
  Mode mode_;
  bool admitted_ = true;
};

// The bytes a selector and its payload take for `value` as a raw double: for writing seeds.
std::string raw_value_bytes(double value);

}  // namespace corvalen::fuzzing
