#pragma once

#include <QString>
#include <utility>
#include <variant>

namespace corvalen {

// A computation's failure, with the description shown to the user. A failure in the calculator's
// own words (a refusal such as "the cover leaves no room for the stirrup") is the whole text of its
// error box; any other is a description the window puts inside its error_calculation template.
struct Failure {
  QString message;
  bool own_words = false;
  QString persian{};  // the description in a Persian window, where it has words of its own
};

// Either a value or a Failure: the return of every computation that may fail.
template <class T>
class Outcome {
 public:
  Outcome(const T& value) : state_(value) {}
  Outcome(T&& value) : state_(std::move(value)) {}
  Outcome(Failure failure) : state_(std::move(failure)) {}

  bool ok() const { return std::holds_alternative<T>(state_); }
  explicit operator bool() const { return ok(); }
  const T& value() const { return std::get<T>(state_); }
  T& value() { return std::get<T>(state_); }
  const T* operator->() const { return &value(); }
  T* operator->() { return &value(); }
  const Failure& failure() const { return std::get<Failure>(state_); }
  const QString& message() const { return failure().message; }

 private:
  std::variant<T, Failure> state_;
};

inline Failure fail(QString message) { return Failure{std::move(message)}; }
inline Failure refusal(QString message) { return Failure{std::move(message), true}; }

}  // namespace corvalen
