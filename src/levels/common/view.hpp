#pragma once

#include <string>
#include <utility>

#include "levels/common/script.hpp"

namespace vestry::levels {

/// A view's entry script, and where its back button leads. A view is always left for the same one,
/// so the chain of these is the whole back stack.
class View : public Script {
 public:
  explicit View(std::string parent) : parent_(std::move(parent)) {}

  View& from(std::string parent) {
    parent_ = std::move(parent);
    return *this;
  }
  /// A whole room, or an ending: it has no back button.
  View& withoutBack() { return from(""); }

  const std::string& parent() const { return parent_; }

 private:
  std::string parent_;
};

}  // namespace vestry::levels
