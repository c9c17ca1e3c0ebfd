#include "platform/runtime_error.h"

#include <QStringList>

namespace platform {

void runEveryStep(std::initializer_list<std::function<void()>> steps)
{
    QStringList failures;
    for (const auto& step : steps) {
        try {
            step();
        } catch (const RuntimeError& error) {
            failures.append(error.message());
        }
    }
    if (!failures.isEmpty())
        throw RuntimeError(failures.join(QLatin1String("\r\n\r\n")));
}

} // namespace platform
