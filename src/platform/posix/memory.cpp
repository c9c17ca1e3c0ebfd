#include "platform/memory.h"

#include <sys/mman.h>

namespace platform {

bool memoryAvailable(std::int64_t bytes)
{
    if (bytes <= 0)
        return true;
    // A writable private mapping is charged against both limits when it is made, without a
    // page being touched.
    void* block = ::mmap(nullptr, std::size_t(bytes), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED)
        return false;
    ::munmap(block, std::size_t(bytes));
    return true;
}

} // namespace platform
