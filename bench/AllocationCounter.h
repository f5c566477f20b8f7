// Every benchmark program replaces the global operator new with one that counts, so each
// figure can print how many heap allocations one operation made. The count is process-wide and
// relaxed: the benchmarks run on one thread, and the engine's workers (downloads) stay idle.
#pragma once

#include <cstdint>

namespace lullwick::bench {

// Heap allocations made through operator new since the program started.
uint64_t Allocations();

}  // namespace lullwick::bench
