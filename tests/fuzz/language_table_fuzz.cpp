// Language tables are plain files that translators edit by hand.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_host.hpp"
#include "shell/language_table.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = vestry::fuzz::textOf(data, size);
  const vestry::shell::LanguageTable table(text);
  // Every key that the text could hold must be found or not, without reading past the text.
  for (std::size_t end = text.find('='); end != std::string_view::npos;
       end = text.find('=', end + 1)) {
    const std::size_t start = text.rfind('\n', end);
    const std::size_t first = start == std::string_view::npos ? 0 : start + 1;
    (void)table.find(text.substr(first, end + 1 - first));
  }
  return 0;
}
