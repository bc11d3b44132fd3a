/*
 * Reads whole words as numbers with std::from_chars and formats points for messages. The throwing
 * readers and the yes-or-no test share one parser, so a word that passes the test is one
 * scriptInteger accepts.
 */
#include "platform/script/script_numbers.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "platform/script/script_line.hpp"

namespace latchkey {
namespace {

template <class T>
std::errc parseWhole(std::string_view word, T& value) {
  const char* end = word.data() + word.size();
  auto [ptr, ec] = std::from_chars(word.data(), end, value);
  // from_chars stops at the first character it cannot use: "12px" yields 12 and success, so the
  // leftover text has to turn that into an error.
  if (ec == std::errc{} && ptr != end) return std::errc::invalid_argument;
  return ec;
}

[[noreturn]] void notA(std::string_view kind, std::string_view word, std::string_view what) {
  throw ScriptFailure(std::string(what) + " must be " + std::string(kind) + ", not \"" +
                      std::string(word) + "\"");
}

}  // namespace

double scriptNumber(std::string_view word, std::string_view what) {
  double value = 0;
  std::errc error = parseWhole(word, value);
  // Kept apart from the next check so that 1e999 is reported as too large, not as something other
  // than a number.
  if (error == std::errc::result_out_of_range) notA("a finite number", word, what);
  if (error != std::errc{}) notA("a number", word, what);
  // "inf" and "nan" parse, but no step of a walkthrough means them.
  if (!std::isfinite(value)) notA("a finite number", word, what);
  return value;
}

int scriptInteger(std::string_view word, std::string_view what) {
  int value = 0;
  std::errc error = parseWhole(word, value);
  if (error == std::errc::result_out_of_range)
    notA("a whole number from -2147483648 to 2147483647", word, what);
  if (error != std::errc{}) notA("a whole number", word, what);
  return value;
}

// False also for a whole number that does not fit an int, such as 3000000000.
bool isScriptInteger(std::string_view word) {
  int value = 0;
  return parseWhole(word, value) == std::errc{};
}

std::string describePoint(double x, double y) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "(%g, %g)", x, y);
  return buffer;
}

}  // namespace latchkey
