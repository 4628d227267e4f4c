#include "shell/links.hpp"

#include <algorithm>

namespace vestry::shell {
namespace {

bool isLetterOrDigit(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

/// A letter or digit, then only those and the given punctuation.
bool isSpeltWith(std::string_view text, std::string_view punctuation) {
  return !text.empty() && isLetterOrDigit(text.front()) &&
         std::all_of(text.begin(), text.end(), [punctuation](char c) {
           return isLetterOrDigit(c) || punctuation.find(c) != std::string_view::npos;
         });
}

bool isHttps(std::string_view link) {
  constexpr std::string_view scheme = "https://";
  return link.starts_with(scheme) &&
         isSpeltWith(link.substr(scheme.size()), "-._~:/?#[]@!$&'()*+,;=%");
}

/// Without ':', '%' and '\' a name can neither take a scheme nor hide a way up.
bool isOwnFile(std::string_view link) {
  return isSpeltWith(link, "-._/") && link.find("..") == std::string_view::npos;
}

}  // namespace

void Links::open(std::string_view link) const {
  if (isHttps(link) || isOwnFile(link)) {
    host_.links().open(link);
  } else if (!link.empty()) {
    host_.log("link refused, being neither https nor a file of the game: " + std::string(link));
  }
}

}  // namespace vestry::shell
