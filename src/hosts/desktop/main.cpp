/*
 * Reads the one option, runs the game until it ends, and turns a standard exception into a line on
 * the error stream and a failing exit status.
 */
#include <cstdlib>
#include <iostream>
#include <string_view>
#include <vector>

#include "hosts/desktop/app.hpp"

namespace {

using namespace vestry::hosts::desktop;

Window::Mode modeFrom(const std::vector<std::string_view>& arguments) {
  if (arguments.empty()) return Window::Mode::FullScreen;
  if (arguments.size() == 1 && arguments.front() == "--windowed") return Window::Mode::Windowed;
  throw std::invalid_argument("the only option is --windowed");
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const Window::Mode mode = modeFrom({argv + 1, argv + argc});
    // The App is a temporary, so its destructors have run before success is returned.
    App(findData(), mode).run();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::cerr << "vestry: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
