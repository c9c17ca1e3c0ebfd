#pragma once
// The settings store as one INI file per application in the user's configuration directory:
// <config>/<application>/<application>.ini, with a group per section, in the form QSettings
// reads. It reads and writes that text itself (ini_text.h) and saves it through the atomic save of
// the notes file, not through QSettings: QSettings put a short file in place of the settings when
// the disk filled and did not notice, and served a cached copy of a file replaced meanwhile.
// It keeps every key's value as text and nothing else of the file: comments and blank lines are
// dropped and groups and keys written in the order of their names, a value of @Invalid() is
// dropped, @ByteArray(...) is read as the text inside and any other typed value (@Variant(...))
// as it stands. The file is read as UTF-8. Only an ordinary file of at most maximumFileSize
// bytes is read; any other file at that name (a FIFO, a device, a larger file, one the user may
// not read) reads as holding no values and is never written over, so that a write to it fails
// naming the file.

#include "platform/ini_text.h"
#include "platform/settings_store.h"

#include <QString>
#include <optional>

namespace platform::qt {

class IniFileSettingsStore : public platform::SettingsStore {
public:
    static constexpr qint64 maximumFileSize = 256 * 1024;

    // An empty root means the user's configuration directory: $XDG_CONFIG_HOME where that is an
    // absolute path, ~/.config otherwise.
    explicit IniFileSettingsStore(QString root = QString());

    std::u16string read(const std::u16string& application, const std::u16string& section,
                        const std::u16string& key, const std::u16string& defaultValue) const override;
    void write(const std::u16string& application, const std::u16string& section,
               const std::vector<SettingsEntry>& entries) override;

    QString fileFor(const QString& application) const;

    // While one lives, the file is read at the first read only and its values serve the reads
    // after it, so that a start reads its keys at one moment instead of the file once a key. A
    // write, and the end of the hold, let the next read see the file again.
    class Hold {
    public:
        explicit Hold(IniFileSettingsStore& store) : store_(store) { store_.holding_ = true; }
        ~Hold()
        {
            store_.holding_ = false;
            store_.held_.reset();
        }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        IniFileSettingsStore& store_;
    };

private:
    struct HeldValues {
        QString file;
        IniValues values;
    };

    QString root_;
    bool holding_ = false;
    mutable std::optional<HeldValues> held_;
};

} // namespace platform::qt
