// For checks that walk a whole table or scene list and gather every fault they find, so
// that one run shows them all: the faults as a message, one to a line.
#pragma once

#include <string>
#include <vector>

namespace latchkey::testing {

inline std::string listed(const std::vector<std::string>& faults) {
  std::string text;
  for (const std::string& f : faults) text += "\n  " + f;
  return text;
}

}  // namespace latchkey::testing
