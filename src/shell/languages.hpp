#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace vestry::shell {

struct Language {
  std::string_view table;  ///< The XX of languages/Mainclass_XX.txt.
  std::string_view flag;   ///< A frame label of the picker's flag clip.
  std::string_view name;
};

inline constexpr int languageCount = 33;
inline constexpr int english = 1;

/// In the picker's order. The store holds a language by its place here, counted from 1.
inline constexpr std::array<Language, languageCount> languages{{
    {"EN", "en", "english"},      // English
    {"PT", "pt", "português"},    // Portuguese
    {"RU", "ru", "русский"},      // Russian
    {"RO", "ro", "Română"},       // Romanian
    {"RM", "rm", "Deutsche"},     // German
    {"IT", "it", "italiano"},     // Italian
    {"JP", "jb", "日本語"},       // Japanese
    {"FR", "fr", "français"},     // French
    {"CH", "ch", "中文"},         // Chinese
    {"AR", "ar", "العربية"},      // Arabic
    {"IN", "in", "Indonesian"},   // Indonesian
    {"SP", "sp", "Español"},      // Spanish
    {"HI", "hi", "हिंदी"},         // Hindi
    {"NE", "ne", "Nederlands"},   // Dutch
    {"KO", "ko", "한국어"},       // Korean
    {"CZ", "cz", "čeština"},      // Czech
    {"PO", "po", "Polskie"},      // Polish
    {"SV", "sv", "svenska"},      // Swedish
    {"DA", "da", "dansk"},        // Danish
    {"HE", "he", "עִברִית"},        // Hebrew
    {"TR", "tr", "Türk"},         // Turkish
    {"VI", "vi", "Tiếng Việt"},   // Vietnamese
    {"EA", "ea", "eesti"},        // Estonian
    {"FP", "fp", "Pilipino"},     // Filipino
    {"GK", "gk", "Ελληνικά"},     // Greek
    {"KH", "kh", "Kurdî"},        // Kurdish
    {"LA", "la", "Latvijas"},     // Latvian
    {"MY", "my", "Malay"},        // Malay
    {"PN", "pn", "فارسی"},        // Persian
    {"SA", "sa", "Српски"},       // Serbian
    {"SK", "sk", "slovenský"},    // Slovak
    {"TI", "ti", "ไทย"},          // Thai
    {"UN", "un", "український"},  // Ukrainian
}};

constexpr const Language& languageNumbered(int number) {
  return languages.at(static_cast<std::size_t>(number - 1));
}

}  // namespace vestry::shell
