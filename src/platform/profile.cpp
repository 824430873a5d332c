#include "platform/profile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

Profile::Profile(const QString& organisation)
    : m_store(QSettings::IniFormat, QSettings::UserScope, organisation,
              QCoreApplication::applicationName())
{
    // A writable file in a folder we may not write is still saved, in place.
    m_store.setAtomicSyncRequired(false);
}

uint32_t Profile::getInt(const QString& section, const QString& key, int32_t defaultValue) const
{
    const QString text = m_store.value(path(section, key)).toString().trimmed();
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok);
    if (!ok) {
        // Beyond 64 bits: keep the low 32 of what fits, as a cut would.
        const qulonglong big = text.toULongLong(&ok);
        if (!ok)
            return static_cast<uint32_t>(defaultValue);
        return static_cast<uint32_t>(big);
    }
    return static_cast<uint32_t>(static_cast<qulonglong>(value));
}

void Profile::writeInt(const QString& section, const QString& key, int32_t value)
{
    m_store.setValue(path(section, key), QString::number(static_cast<uint32_t>(value)));
}

QString Profile::getString(const QString& section, const QString& key,
                           const QString& defaultValue) const
{
    const QVariant value = m_store.value(path(section, key));
    return value.isValid() ? value.toString() : defaultValue;
}

void Profile::writeString(const QString& section, const QString& key, const QString& text)
{
    m_store.setValue(path(section, key), text);
}

// The store's own lock file, left empty by a process killed while taking it, would hold
// every later save for half a minute before it counts as stale; one that names no process
// and is older than a moment is nobody's.
static void removeUnreadableLock(const QString& settingsFile)
{
    const QString lockPath = settingsFile + QStringLiteral(".lock");
    const QFileInfo lock(lockPath);
    if (!lock.exists())
        return;
    QLockFile probe(lockPath);
    qint64 pid = 0;
    QString host, application;
    if (!probe.getLockInfo(&pid, &host, &application) &&
        lock.lastModified().msecsTo(QDateTime::currentDateTime()) > 1000)
        QFile::remove(lockPath);
}

QString Profile::sync()
{
    removeUnreadableLock(m_store.fileName());
    m_store.sync();
    if (m_store.status() == QSettings::NoError)
        return {};
    const QFileInfo file(m_store.fileName());
    const QFileInfo folder(file.absolutePath());
    if (file.exists() ? !file.isWritable() : !folder.isWritable())
        return QStringLiteral("permission denied");
    return m_store.status() == QSettings::FormatError ? QStringLiteral("the file is not a settings file")
                                                       : QStringLiteral("it could not be written");
}
