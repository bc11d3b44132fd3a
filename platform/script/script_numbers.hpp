// Numbers written in script arguments.
#pragma once

#include <string>
#include <string_view>

namespace latchkey {

// The whole word as a number, or ScriptFailure naming what it was meant to be. Infinities,
// not-a-number and numbers beyond a double's range are refused, as are integers beyond an int's.
double scriptNumber(std::string_view word, std::string_view what);
int scriptInteger(std::string_view word, std::string_view what);
bool isScriptInteger(std::string_view word);

// A stage point as "(x, y)", for messages.
std::string describePoint(double x, double y);

}  // namespace latchkey
