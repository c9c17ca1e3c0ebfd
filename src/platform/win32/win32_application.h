#pragma once
// The running program as a whole: its folder, whether another copy runs from it, the version
// numbers of its version resource, and ending it.

#include "platform/application.h"
#include "platform/win32/single_instance.h"

#include <string>

namespace platform::win32 {

// The folder of the running executable, with no final separator, however long its path.
std::u16string executableFolder();

// The file version of the executable's version resource; 0.0.0 when it carries none.
Version executableVersion();

class Win32Application : public Application {
public:
    std::u16string programDirectory() const override { return executableFolder(); }
    bool previousInstance() override;
    Version version() const override { return executableVersion(); }
    // Ends the message loop: no further event is delivered and nothing is saved.
    void endProgram() override;
    bool ended() const override { return ended_; }

private:
    SingleInstance instance_;
    bool ended_ = false;
};

} // namespace platform::win32
