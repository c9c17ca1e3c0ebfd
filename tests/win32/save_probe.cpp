// Saves a text over a file as the notes are saved: the bytes of the second argument, in two
// pieces, replace those of the file named by the first.
// Usage: save_probe FILE TEXT
#include "platform/runtime_error.h"
#include "platform/win32/win32_files.h"

#include <cstdio>
#include <string>
#include <string_view>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: save_probe FILE TEXT\n");
        return 2;
    }
    const std::string name = argv[1];
    const std::string_view text = argv[2];
    try {
        platform::win32::replaceFileAtomically({name.begin(), name.end()},
                                               {text.substr(0, text.size() / 2), text.substr(text.size() / 2)});
    } catch (const platform::RuntimeError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
