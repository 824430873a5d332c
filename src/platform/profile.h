#pragma once
// Per-user settings store: integers and texts by section and key, like a registry profile.
// Integers are kept as the registry's unsigned 32-bit words (-3 is stored as 4294967293).
// Read through QSettings (INI); written safely: the file holds its old content or the new, whole.

#include "platform/ini_text.h"

#include <QSettings>
#include <QString>

#include <chrono>
#include <cstdint>

class Profile {
public:
    // organisation "Orbane"; application = the executable's base name.
    explicit Profile(const QString& organisation);

    // The stored word, or defaultValue when the key is missing or does not parse.
    uint32_t getInt(const QString& section, const QString& key, int32_t defaultValue) const;
    QString getString(const QString& section, const QString& key, const QString& defaultValue) const;
    // Kept until sync(); the reads above still give the stored values.
    void writeInt(const QString& section, const QString& key, int32_t value);
    void writeString(const QString& section, const QString& key, const QString& text);
    // Writes what was given, keeping the file's other keys and sections; nothing when the file
    // already says it all. The lock file beside it is waited for at most lockWait. Empty when
    // saved; otherwise why not, and the file is as it was (platform/safe_file.h).
    QString sync(std::chrono::milliseconds lockWait);

    QString fileName() const { return m_store.fileName(); }

private:
    static QString path(const QString& section, const QString& key) { return section + '/' + key; }
    mutable QSettings m_store;
    QList<ini::Section> m_written;
};
