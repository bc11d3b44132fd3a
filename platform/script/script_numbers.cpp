#include "platform/script/script_numbers.hpp"

#include <charconv>
#include <cstdio>

#include "platform/script/script_line.hpp"

namespace latchkey {
namespace {

template <class T>
bool parseWhole(std::string_view word, T& value) {
  const char* end = word.data() + word.size();
  auto [ptr, ec] = std::from_chars(word.data(), end, value);
  return ec == std::errc{} && ptr == end;
}

[[noreturn]] void notA(std::string_view kind, std::string_view word, std::string_view what) {
  throw ScriptFailure(std::string(what) + " must be " + std::string(kind) + ", not \"" +
                      std::string(word) + "\"");
}

}  // namespace

double scriptNumber(std::string_view word, std::string_view what) {
  double value = 0;
  if (!parseWhole(word, value)) notA("a number", word, what);
  return value;
}

int scriptInteger(std::string_view word, std::string_view what) {
  int value = 0;
  if (!parseWhole(word, value)) notA("a whole number", word, what);
  return value;
}

bool isScriptInteger(std::string_view word) {
  int value = 0;
  return parseWhole(word, value);
}

std::string describePoint(double x, double y) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "(%g, %g)", x, y);
  return buffer;
}

}  // namespace latchkey
