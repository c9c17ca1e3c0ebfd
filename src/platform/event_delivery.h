#pragma once
// Where events reach the program's handlers. A handler that fails throws RuntimeError; here it
// is caught and shown in a box titled "Quillet", the command ends at the step that failed and
// the program goes on. Once the program has ended, no event is delivered.

#include <functional>

namespace platform {

class Application;
class MessageBox;

class EventDelivery {
public:
    EventDelivery(Application& app, MessageBox& messageBox) : app_(app), messageBox_(messageBox) {}

    // False when the handler failed or was not run because the program had ended.
    bool deliver(const std::function<void()>& handler);

private:
    Application& app_;
    MessageBox& messageBox_;
};

} // namespace platform
