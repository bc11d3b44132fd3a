// The installed program: the shipped games behind the launcher.
#include "app/program.hpp"

int main(int argc, char** argv) {
  return latchkey::runProgram(argc, argv, latchkey::shippedGames());
}
