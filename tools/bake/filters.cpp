/*
 * Judges filters by their primitives: which ones the renderer can take, and how far beyond the
 * shapes they may paint. Distances in user units add up as reach, while whatever fills the
 * filter's region counts as spill, a share of the shapes' size.
 */
#include "bake/filters.hpp"

#include <array>

#include "bake/numbers.hpp"

namespace vestry::bake {
namespace {

/// These paint all of the filter's region, whatever comes in.
constexpr auto flooding = std::to_array<std::string_view>(
    {"feFlood", "feTurbulence", "feImage", "feTile", "feDiffuseLighting", "feSpecularLighting"});
constexpr auto reworking = std::to_array<std::string_view>(
    {"feBlend", "feColorMatrix", "feComponentTransfer", "feComposite", "feConvolveMatrix",
     "feDisplacementMap", "feGaussianBlur", "feMerge", "feMorphology", "feOffset"});

bool isOneOf(const auto& tags, const Element& element) {
  return std::find(tags.begin(), tags.end(), element.tag) != tags.end();
}

bool says(const Element& element, std::string_view name, std::string_view value) {
  const auto found = element.attributes.find(name);
  return found != element.attributes.end() && found->second == value;
}

// Goes by magnitude, so "-8 3" gives 8. A missing attribute counts as 0.
double largest(const Element& primitive, const std::string& name) {
  const auto found = primitive.attributes.find(name);
  if (found == primitive.attributes.end()) return 0;
  const auto numbers = parseNumbers(found->second);
  if (!numbers) primitive.origin.fail(name + " must be numbers");
  double most = 0;
  for (const double number : *numbers) most = std::max(most, std::abs(number));
  return most;
}

// Only the larger offset counts, because reach is measured along one axis. A displacement moves a
// pixel by at most half its scale, to either side.
double reachOf(const Element& primitive) {
  constexpr double deviationsThatShow = 3;
  return deviationsThatShow * largest(primitive, "stdDeviation") +
         std::max(largest(primitive, "dx"), largest(primitive, "dy")) +
         largest(primitive, "radius") + largest(primitive, "scale") / 2;
}

/// Whether it keeps what has been made so far within the shapes, as a texture does.
bool confines(const Element& primitive) {
  return (says(primitive, "operator", "atop") || says(primitive, "operator", "in")) &&
         (says(primitive, "in2", "SourceGraphic") || says(primitive, "in2", "SourceAlpha"));
}

double overhangOfRegion(const Element& filter) {
  // Such a region is not given in shares of the shapes, so their full size is assumed on each
  // side.
  if (says(filter, "filterUnits", "userSpaceOnUse")) return 1;
  constexpr double usual = 0.1;
  const double x = filter.number("x", -usual);
  const double y = filter.number("y", -usual);
  // The largest overhang of the four sides. An x of -0.2 with a width of 1.5 sticks out by 0.2 on
  // the left and 0.3 on the right, so with the usual y and height the result is 0.3.
  return std::max({0.0, -x, -y, x + filter.number("width", 1 + 2 * usual) - 1,
                   y + filter.number("height", 1 + 2 * usual) - 1});
}

}  // namespace

void checkFilter(const Element& filter) {
  if (filter.children.empty()) filter.origin.fail("an empty filter hides what it is put on");
  for (const Element& primitive : filter.children) {
    if (!isOneOf(flooding, primitive) && !isOneOf(reworking, primitive)) {
      primitive.origin.fail(
          "the renderer drops whatever has this in its filter" +
          std::string{primitive.tag == "feDropShadow" ? "; use kit.svg#cast" : ""});
    }
  }
}

Bleed bleedOfFilter(const Element& filter) {
  Bleed bleed;
  for (const Element& primitive : filter.children) {
    // A blur with deviation 2 followed by an offset of 3 and -5 reaches 6 + 5 = 11.
    bleed.reach += reachOf(primitive);
    if (isOneOf(flooding, primitive)) bleed.spill = overhangOfRegion(filter);
    // The order of the primitives matters: noise that is then composited into the source spills
    // nothing, but a flood after that spills again.
    if (confines(primitive)) bleed.spill = 0;
  }
  // Lengths are shares of the shapes here and would be wrong as user units, so the region alone
  // sets the limit.
  if (says(filter, "primitiveUnits", "objectBoundingBox")) return {0, overhangOfRegion(filter)};
  return bleed;
}

}  // namespace vestry::bake
