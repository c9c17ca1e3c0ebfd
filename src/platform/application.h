#pragma once
// The running program as a whole: where it lives, whether another copy runs, its version, and
// ending it.

#include <cstdint>
#include <string>

namespace platform {

struct Version {
    std::int16_t major;
    std::int16_t minor;
    std::int16_t revision;
};

class Application {
public:
    virtual ~Application() = default;

    // The directory of the running executable, with no final separator, whatever bytes its name
    // holds (see file_name.h).
    virtual std::u16string programDirectory() const = 0;

    // True when another copy of this program, run from the same directory by the same user, is
    // running. Touches neither the notes file nor the settings.
    virtual bool previousInstance() = 0;

    virtual Version version() const = 0;

    // Stops the program: no further event is delivered and nothing is saved.
    virtual void endProgram() = 0;
    virtual bool ended() const = 0;
};

} // namespace platform
