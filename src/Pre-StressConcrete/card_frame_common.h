#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "base/frame_inputs.h"
#include "base/language.h"
#include "base/result_row.h"
#include "base/text_pairs.h"
#include "base/texts_table.h"
#include "base/workbook.h"

// What the strand stress-strain, strand relaxation and girder stress calculators share: the texts
// they say alike (the unreadable-input and saved-file messages, the language row), the reading of
// their card fields, and the heads of their tables and workbook sheets.
namespace corvalen::card_frame {

// A window's texts table: the common texts, then the window's own written by `own`.
TextsTable texts_table(void (*own)(const TextPairs& both));

// A card field read as a number: blanks around it ignored, Western, Persian or Arabic-Indic
// digits; an empty text is as unreadable as one that is no number.
std::optional<double> read_number(const FrameInputs& inputs, const QString& key);

// Reads fields into numbers in turn; ok() tells whether every one so far was readable.
class FieldReader {
 public:
  explicit FieldReader(const FrameInputs& fields) : fields_(fields) {}
  void operator()(const char* key, double& into);
  bool ok() const { return readable_; }

 private:
  const FrameInputs& fields_;
  bool readable_ = true;
};

// An empty results table under the given headers, room made for `rows` rows.
ResultsTableData table_head(const QStringList& headers, std::size_t rows);

// An empty workbook sheet under the given headers, read right to left in Persian.
WorkbookSheet sheet_head(const QStringList& headers, Language language, std::size_t rows);

}  // namespace corvalen::card_frame
