// The values a progress store holds. A stored value keeps the type it was written with, and
// so does each element of a list: [true, true, 7, "i7"] reads back as flag, flag, integer, text.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace latchkey {

using StoreElement = std::variant<std::string, std::int64_t, bool>;
using StoreList = std::vector<StoreElement>;

// A store that cannot be opened or written. The message names the file and what failed.
class StoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace latchkey
