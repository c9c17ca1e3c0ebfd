#include "support/temporary_folder.h"

#include <atomic>
#include <chrono>
#include <random>
#include <stdexcept>
#include <string>
#include <system_error>

namespace {
// A name no other test, run or process is likely to hold; create_directory refuses one that exists.
std::string uniqueName()
{
    static std::atomic<unsigned> made{0};
    static std::mt19937_64 random{std::random_device{}() ^
                                  std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count())};
    return "quillet-test-" + std::to_string(random()) + "-" + std::to_string(made++);
}
} // namespace

TemporaryFolder::TemporaryFolder()
{
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::filesystem::path candidate = base / uniqueName();
        if (std::filesystem::create_directory(candidate)) {
            path_ = std::move(candidate);
            return;
        }
    }
    throw std::runtime_error("cannot make a temporary folder in " + base.string());
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored; // a test may have left a folder it cannot remove; nothing more to do then
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}
