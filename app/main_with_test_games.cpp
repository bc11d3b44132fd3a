// The build tree's test program: the installed program with the test games registered too,
// so that tests can open a test game with --game. It is never installed.
#include "app/program.hpp"

int main(int argc, char** argv) {
  return latchkey::runProgram(argc, argv, latchkey::withTestGames());
}
