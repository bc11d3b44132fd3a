// How the process's heap holds memory over a long session. glibc gives each thread that
// allocates while others do an arena of its own and keeps what is freed in it for reuse, so
// the worker and loading threads that come and go with each game opened leave freed memory
// spread over many arenas, where it counts as resident for good.
#pragma once

namespace latchkey {

// Few arenas, shared by every thread: call first thing, before any thread starts.
void limitHeapArenas();
// Gives the memory freed so far back to the system: after a large release, such as a
// game closed.
void returnFreedMemory();

}  // namespace latchkey
