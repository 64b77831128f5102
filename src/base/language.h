#pragma once

namespace corvalen {

// The language a window shows; every window starts in Persian.
enum class Language { fa, en };

inline Language language_from_index(int index) { return index == 1 ? Language::en : Language::fa; }

}  // namespace corvalen
