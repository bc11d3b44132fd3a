// The process's resident memory, as the benchmarks of long sessions report it.
#pragma once

#include <unistd.h>

#include <fstream>

namespace latchkey::bench {

inline double residentMegabytes() {
  long pages = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace latchkey::bench
