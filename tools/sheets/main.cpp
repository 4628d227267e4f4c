/*
 * Bakes a drawing into a pack and renders its scenes to PNG files, with one contact sheet per
 * series. `main` reads the arguments into a Request; `run` bakes, warns of small areas, applies
 * the filter and clears old pictures before `shoot` handles the series in parallel. The workers
 * share the pack through a pointer to const, while each call of `shoot` has its own painter,
 * stages and sheet.
 */
#include <iostream>
#include <optional>
#include <span>

#include "bake/bake.hpp"
#include "bake/parallel.hpp"
#include "sheets/contact_sheet.hpp"
#include "sheets/marks.hpp"
#include "sheets/scenes.hpp"

namespace vestry::sheets {
namespace {

// `main` fills this by position, so the order of the fields matters.
struct Request {
  std::filesystem::path drawing;
  std::filesystem::path folder;
  std::string filter;
  bool marks = false;
};

/// Shows through wherever nothing is drawn.
constexpr device::Color backdrop{0x55585E};

std::shared_ptr<const stage::Pack> bakedPack(const Request& request, const bake::Options& options) {
  const std::string file = bake::bake(request.drawing, options).pack;
  const auto bytes = std::as_bytes(std::span{file});
  // The bytes are copied into shared storage because `file` ends with this function.
  return stage::Pack::parse(std::make_shared<const device::Bytes>(bytes.begin(), bytes.end()));
}

std::vector<Series> filtered(std::vector<Series> all, const std::string& filter) {
  const auto lacks = [&](const auto& named) {
    return named.name.find(filter) == std::string::npos;
  };
  for (Series& series : all) {
    // A series whose own name matches keeps all its scenes; any other keeps just the scenes that
    // match. An empty filter is found in every name and so removes none.
    if (lacks(series)) std::erase_if(series.scenes, lacks);
  }
  std::erase_if(all, [](const Series& series) { return series.scenes.empty(); });
  return all;
}

void shoot(const Series& series, const std::shared_ptr<const stage::Pack>& pack,
           const Request& request) {
  hosts::headless::CairoPainter painter;
  std::optional<ContactSheet> sheet;
  for (const Scene& scene : series.scenes) {
    // A fresh stage for each scene keeps one arrangement from leaking into the next. The painter
    // is reused, hence the clear below.
    stage::Stage stage;
    stage::Clip& root = stage.root().add(pack, "");
    const Rect part = scene.arrange(root);
    painter.clear(backdrop);
    stage.paint(painter);
    if (request.marks) paintMarks(root, painter);

    if (series.withSingles) painter.writePng(request.folder / (scene.name + ".png"));
    // The part is known only once a scene is arranged, so the first one sets the cell shape and
    // later ones are scaled to fit.
    if (!sheet) sheet.emplace(series.scenes.size(), part);
    sheet->add(scene.name, painter.bitmap(), part);
  }
  if (sheet) sheet->write(request.folder / ("sheet-" + series.name + ".png"));
}

void removePictures(const std::filesystem::path& folder) {
  for (const auto& entry : std::filesystem::directory_iterator{folder}) {
    if (entry.path().extension() == ".png") std::filesystem::remove(entry.path());
  }
}

void run(const Request& request) {
  const auto options = bake::Options::fromEnvironment();
  const auto pack = bakedPack(request, options);
  warnOfSmallAreas(*pack, std::cerr);
  const std::vector<Series> all = filtered(seriesOf(*pack), request.filter);
  // Comes before the folder is touched, so a mistyped filter costs no pictures.
  if (all.empty()) throw std::runtime_error("nothing has '" + request.filter + "' in its name");

  std::filesystem::create_directories(request.folder);
  // A filtered run redraws only some of the pictures, so the others must stay.
  if (request.filter.empty()) removePictures(request.folder);
  bake::inParallel(all.size(), options.threads,
                   [&](std::size_t index) { shoot(all[index], pack, request); });
  std::cout << "In " << request.folder.string() << ", beside the single pictures:\n";
  for (const Series& series : all) std::cout << "  sheet-" << series.name << ".png\n";
}

}  // namespace
}  // namespace vestry::sheets

int main(int argc, char** argv) try {
  std::vector<std::string> arguments{argv + 1, argv + argc};
  // Taken out before the count is checked, so the flag may stand anywhere among the arguments.
  const bool marks = std::erase(arguments, "--marks") > 0;
  if (arguments.size() != 2 && arguments.size() != 3) {
    std::cerr << "usage: sheet ROOT.svg FOLDER [FILTER] [--marks]\n";
    return EXIT_FAILURE;
  }
  // Pads a missing filter with an empty string.
  arguments.resize(3);
  vestry::sheets::run({arguments[0], arguments[1], arguments[2], marks});
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return EXIT_FAILURE;
}
