#pragma once
// One running copy per program directory and user. The running copy listens on a local socket in
// the abstract namespace, named after the user and the directory: it uses no file, and the name
// is gone the moment the process ends, however it ends.

#include <QLocalServer>
#include <QString>

namespace platform::qt {

class SingleInstance {
public:
    // True when another copy already holds the name; otherwise this copy now holds it.
    bool anotherIsRunning(const QString& programDirectory);

    static QString socketName(const QString& programDirectory);

private:
    QLocalServer server_;
};

} // namespace platform::qt
