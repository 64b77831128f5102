#pragma once

#include <QString>
#include <variant>

namespace corvalen {

// How a real value is written in the Value column.
enum class ValueFormat { two_decimals, scientific, six_decimals, shortest };

// A result value keeps its kind: a real is formatted, a whole number and a text are shown as they are.
class ResultValue {
 public:
  ResultValue(double real, ValueFormat format = ValueFormat::two_decimals)
      : value_(real), format_(format) {}
  static ResultValue whole(long long count) { return ResultValue(Whole{count}); }
  ResultValue(QString text) : value_(std::move(text)) {}
  ResultValue(const char* text) : value_(QString::fromUtf8(text)) {}

  const std::variant<double, long long, QString>& raw() const { return value_; }
  ValueFormat format() const { return format_; }

 private:
  struct Whole {
    long long n;
  };
  explicit ResultValue(Whole w) : value_(w.n) {}
  std::variant<double, long long, QString> value_;
  ValueFormat format_ = ValueFormat::two_decimals;
};

// The Value-column text: 225.0 -> "225.00", whole 4 -> "4", a text unchanged.
QString format_value(const ResultValue& value);

}  // namespace corvalen
