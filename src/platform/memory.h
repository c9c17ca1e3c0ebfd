#pragma once
// Whether the program could still get a block of memory, asked before a large load so that one
// that cannot be held is refused with a message rather than ending in a failed allocation.

#include <cstdint>

namespace platform {

// True when the system would give the process that many bytes more now (the process's address
// space limit and the system's commit limit both count); nothing stays reserved.
bool memoryAvailable(std::int64_t bytes);

} // namespace platform
