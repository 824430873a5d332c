#include "platform/profile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>

#include <cerrno>
#include <csignal>

namespace {
// QSettings writes under its own lock file beside the store and waits for it: without end when
// something it cannot open stands there (a folder), and half a minute when a fresh one names
// no live owner (empty, garbage, another host). The program would hang at exit still holding
// its single-instance lock, so no new copy could start. Only a live writer on this host is
// waited for.
void clearDeadWriteLock(const QString& storeFile)
{
    const QString path = storeFile + ".lock";
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return;
    if (info.isFile() && !info.isSymLink()) {
        QLockFile lock(path);
        qint64 pid = 0;
        QString host, application;
        if (lock.getLockInfo(&pid, &host, &application) && host == QSysInfo::machineHostName() &&
            pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno == EPERM))
            return;
        QFile::remove(path);
        return;
    }
    if (!QDir().rmdir(path) && !QFile::remove(path))
        QFile::rename(path, path + '-' + QString::number(QDateTime::currentMSecsSinceEpoch()));
}
}  // namespace

Profile::Profile(const QString& organisation)
    : m_store(QSettings::IniFormat, QSettings::UserScope, organisation,
              QCoreApplication::applicationName())
{
    // A writable file in a folder we may not write is still saved, in place.
    m_store.setAtomicSyncRequired(false);
}

uint32_t Profile::getInt(const QString& section, const QString& key, int32_t defaultValue) const
{
    const QString text = getString(section, key, QString()).trimmed();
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
    if (!value.isValid())
        return defaultValue;
    // An unquoted text with commas (5,2874310, as written by hand or by other programs) comes
    // back split into a list; the text is what it was split from.
    if (value.metaType() == QMetaType::fromType<QStringList>())
        return value.toStringList().join(',');
    return value.toString();
}

void Profile::writeString(const QString& section, const QString& key, const QString& text)
{
    m_store.setValue(path(section, key), text);
}

QString Profile::sync()
{
    clearDeadWriteLock(m_store.fileName());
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
