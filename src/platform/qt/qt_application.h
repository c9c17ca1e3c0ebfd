/*
 * Answers for the running process: its folder and version, whether another copy runs, and whether
 * its end was asked for, which endProgram records.
 */
#pragma once

#include "platform/application.h"
#include "platform/qt/single_instance.h"

namespace platform::qt {

class QtApplication : public platform::Application {
public:
    std::u16string programDirectory() const override;
    bool previousInstance() override;
    Version version() const override;
    void endProgram() override;
    bool ended() const override { return ended_; }

private:
    SingleInstance instance_;
    bool ended_ = false;
};

} // namespace platform::qt
