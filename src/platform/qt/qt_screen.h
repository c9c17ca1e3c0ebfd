#pragma once

#include "platform/screen.h"

namespace platform::qt {

// The focused widget of the application, when it is one of the program's controls, or else the
// control the active window passes its focus to.
class QtScreen : public platform::Screen {
public:
    platform::Control& activeControl() override;
    void setBusy(bool busy) override;

private:
    bool busy_ = false;
};

} // namespace platform::qt
