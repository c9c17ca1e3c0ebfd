#pragma once
// One running copy per program directory and user. The running copy listens on a local socket in
// the abstract namespace, named after the user and the directory: it uses no file, and the name
// is gone the moment the process ends, however it ends. A name held by another user's process is
// not taken for a copy of one's own: the holder's user id is checked, and the next name in a
// fixed sequence is tried, which every copy of this user tries in the same order.

#include <QString>

namespace platform::qt {

class SingleInstance {
public:
    SingleInstance() = default;
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;
    ~SingleInstance();

    // True when another copy already runs; otherwise this copy now holds the name.
    bool anotherIsRunning(const QString& programDirectory);

    static QString socketName(const QString& programDirectory, int attempt);

private:
    int listening_ = -1;
};

} // namespace platform::qt
