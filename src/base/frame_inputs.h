#pragma once

#include <QString>
#include <map>

#include "base/input_number.h"
#include "base/language.h"

namespace corvalen {

// What the frame hands a calculator's computation: the shown fields read as numbers, the chosen
// items of the option lists and the window's language. Hidden fields are not read.
class FrameInputs {
 public:
  Language language = Language::fa;

  void set_field(const QString& key, const QString& text);
  void set_option(const QString& key, int index, const QString& text);

  // The field's value; 0 when the field is missing, hidden or not a number.
  double number(const QString& key) const;
  InputNumber input(const QString& key) const;
  bool has_field(const QString& key) const { return fields_.count(key) > 0; }
  QString field_text(const QString& key) const;

  // The chosen item of an option list (-1 and an empty text when there is none).
  int option_index(const QString& key) const;
  QString option_text(const QString& key) const;

 private:
  struct Field {
    QString text;
    InputNumber number;
  };
  struct Option {
    int index = -1;
    QString text;
  };
  std::map<QString, Field> fields_;
  std::map<QString, Option> options_;
};

}  // namespace corvalen
