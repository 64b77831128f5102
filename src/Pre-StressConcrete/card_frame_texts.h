#pragma once

#include <QString>
#include <optional>

#include "base/frame_inputs.h"
#include "base/text_pairs.h"

// What the strand stress-strain, strand relaxation and girder stress windows say alike: the
// unreadable-input and saved-file messages and the language row. Each window adds its own texts.
namespace corvalen::card_frame {

void add_common_texts(const TextPairs& both);

// A card field read as a number: blanks around it ignored, Western, Persian or Arabic-Indic
// digits; an empty text is as unreadable as one that is no number.
std::optional<double> read_number(const FrameInputs& inputs, const QString& key);

}  // namespace corvalen::card_frame
