#pragma once
// SQLite's memory, kept. Every save steps a few cached statements, and each
// step allocates its registers and cursors anew and frees them again at the
// reset; the system's SQLite is built without its own lookaside to absorb
// that. Blocks SQLite frees here are kept by size and handed back to it, so
// a save in steady play asks the heap for nothing.
//
// Owns: the kept blocks, for the life of the process (SQLite may use them
// until exit). Installed once, before SQLite starts; where SQLite has
// started already it keeps the system allocator.
#include <cstddef>

namespace Platform {

// True when SQLite allocates through the kept blocks. Safe to call from any
// thread and any number of times; only the first call installs.
bool KeepSqliteMemory();

// How often the kept blocks had to come from the heap, for tests and
// benchmarks: a steady state adds none.
size_t SqliteHeapAllocations();

}  // namespace Platform
