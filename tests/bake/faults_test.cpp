/*
 * Feeds the baker a table of broken drawings and checks that each one stops it with a BakeError.
 * The message must tell both where the fault is and what is wrong. Two helper files hold faults
 * that are reached by reference, so that the place named can be in a file other than the root.
 */
#include "bake/sources.hpp"
#include "bake/studio.hpp"

namespace vestry::bake {
namespace {

using Faults = Studio;
using testing::AllOf;
using testing::HasSubstr;

TEST_F(Faults, StopTheBakeNamingFileLineAndElement) {
  draw(
      "props.svg",
      "<filter id='drop'>\n<feDropShadow/></filter><g id='private'/><use id='loop' href='#loop'/>");
  // The closing tag does not match, which makes the whole file malformed.
  draw("torn.svg", "\n<g id='a'></rect>");
  // Rows with a line break put the fault on the second line of art, hence root.svg:3. The clips
  // named `a` have frames 1-2 and 2-3 and so clash on frame 2 alone, though one is nested in a
  // plain group. In the row with `private`, the first reference is good and the second fails, as a
  // bare id is sought in its own file.
  const struct {
    const char* art;
    const char* place;
    const char* complaint;
  } faults[] = {
      {"<use href='torn.svg#a'/>", "torn.svg:3", "malformed SVG"},
      {"<g fill='red' fill='blue'/>", "root.svg:2: <g>", "two attributes"},
      {"<g id='a'/>\n<g id='a'/>", "root.svg:3: <g id=\"a\">", "already taken"},
      {"<g data-clip='a' data-frames='1-2'/>\n<g><g data-clip='a' data-frames='2-3'/></g>",
       "root.svg:3: <g data-clip=\"a\">", "duplicate instance name 'a' on frame 2"},
      {"<g data-label='a'/><g data-label='a'/>", "root.svg:2", "duplicate label"},
      {"<use href='none.svg#a'/>", "root.svg:2: <use href=\"none.svg#a\">", "no such file"},
      {"<use href='props.svg#private'/><use href='#private'/>", "root.svg:2", "no such id"},
      {"<rect style='fill: url(#gone)'/>", "root.svg:2: <rect>", "dangling"},
      {"<image href='flags:xx'/>", "root.svg:2: <image", "dangling"},
      {"<use href='props.svg#loop'/>", "props.svg:3: <use id=\"loop\"", "circular"},
      {"<g filter='url(props.svg#drop)'/>", "props.svg:3: <feDropShadow>", "drops"},
      {"<g filter='url(props.svg#private)'/>", "root.svg:2", "cannot refer to a <g>"},
      {"<g data-frame='1'/>", "root.svg:2", "unknown attribute data-frame"},
      {"<g data-frames='zoom9'/>", "root.svg:2", "neither a frame nor a label"},
      {"<g data-frames='0'/>", "root.svg:2", "neither a frame nor a label"},
      {"<g data-frames='3-2'/>", "root.svg:2", "backwards"},
      {"<g transform='scale(1) rotate(3'/>", "root.svg:2", "malformed transform"},
      {"<g transform='scale(1)' data-to='rotate(3)'/>", "root.svg:2", "same functions"},
      {"<g data-clip='a' data-to='rotate(3)'/>", "root.svg:2", "in-betweens"},
      {"<g data-solid=''/>", "root.svg:2", "needs data-clip"},
      {"<path data-hit='' d='M0 0h9v9z'/>", "root.svg:2: <path>", "data-hit takes"},
      {"<g data-clip='a' data-zoom='2'/>", "root.svg:2", "without a data-camera"},
      {"<style/>", "root.svg:2: <style>", "cannot draw"},
  };
  for (const auto& [art, place, complaint] : faults) {
    // The matcher calls this itself to catch what it throws, so the bake has to be wrapped and not
    // run here.
    const auto attempt = [this, content = art] { bakeRoot(content); };
    EXPECT_THAT(attempt,
                testing::ThrowsMessage<BakeError>(AllOf(HasSubstr(place), HasSubstr(complaint))))
        << art;
  }
}

}  // namespace
}  // namespace vestry::bake
