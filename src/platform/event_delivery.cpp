/*
 * Runs one handler per call unless the program has already ended, and shows a RuntimeError's
 * message; exceptions of other types pass through to the caller.
 */
#include "platform/event_delivery.h"

#include "platform/application.h"
#include "platform/message_box.h"
#include "platform/runtime_error.h"

namespace platform {

bool EventDelivery::deliver(const std::function<void()>& handler)
{
    if (app_.ended())
        return false;
    try {
        handler();
        return true;
    } catch (const RuntimeError& error) {
        messageBox_.show(error.message(), u"Quillet");
        return false;
    }
}

} // namespace platform
