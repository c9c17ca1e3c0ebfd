#include "support/fakes.h"

#include "platform/runtime_error.h"

#include <QDir>
#include <QFile>

namespace fakes {

void Menus::setChecked(const std::u16string& name, bool on)
{
    const QString item = platform::qt::toQString(name);
    writes.append(item);
    if (on)
        checked.insert(item);
    else
        checked.remove(item);
}

namespace {
QString storeKey(const std::u16string& application, const std::u16string& section, const std::u16string& key)
{
    return platform::qt::toQString(application + u'/' + section + u'/' + key);
}
} // namespace

std::u16string SettingsStore::read(const std::u16string& application, const std::u16string& section,
                                   const std::u16string& key, const std::u16string& defaultValue) const
{
    using platform::qt::toQString;
    reads.append(toQString(key));
    return platform::qt::toStdText(values.value(storeKey(application, section, key), toQString(defaultValue)));
}

void SettingsStore::write(const std::u16string& application, const std::u16string& section,
                          const std::vector<platform::SettingsEntry>& entries)
{
    if (beforeWrite)
        beforeWrite();
    if (failWrites)
        throw platform::RuntimeError(u"Cannot save the settings: disk full");
    ++writeCalls;
    for (const platform::SettingsEntry& entry : entries) {
        writes.append(platform::qt::toQString(entry.key));
        values.insert(storeKey(application, section, entry.key), platform::qt::toQString(entry.value));
    }
}

platform::Control& Screen::activeControl()
{
    if (!focused_)
        throw platform::RuntimeError(u"No text box has the keyboard focus.");
    return *focused_;
}

Desktop::Desktop()
{
    app.directory = directory.path();
}

std::u16string TextCase::toLower(std::u16string_view text) const
{
    std::u16string lower(text);
    for (char16_t& c : lower) {
        if (c >= u'A' && c <= u'Z')
            c = char16_t(c - u'A' + u'a');
    }
    return lower;
}

platform::Runtime Desktop::runtime()
{
    return {app, window, text1, menus, messageBox, settings, user32, printer, clock, clipboard, screen, textCase};
}

QString Desktop::notesPath() const
{
    return QDir(directory.path()).filePath(QStringLiteral("quillet.txt"));
}

void Desktop::writeNotes(const QByteArray& bytes) const
{
    QFile file(notesPath());
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write the test's notes file");
}

QByteArray Desktop::notes() const
{
    QFile file(notesPath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void Desktop::storeSetting(const QString& key, const QString& value)
{
    settings.values.insert(QStringLiteral("Quillet/Screen Layout/") + key, value);
}

QString Desktop::storedSetting(const QString& key) const
{
    return settings.values.value(QStringLiteral("Quillet/Screen Layout/") + key);
}

} // namespace fakes
