#include "platform/profile.h"

#include "platform/safe_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

Profile::Profile(const QString& organisation)
    : m_store(QSettings::IniFormat, QSettings::UserScope, organisation,
              QCoreApplication::applicationName())
{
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
    writeString(section, key, QString::number(static_cast<uint32_t>(value)));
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
    auto it = std::find_if(m_written.begin(), m_written.end(), [&](const ini::Section& s) { return s.name == section; });
    if (it == m_written.end())
        it = m_written.insert(m_written.end(), ini::Section{section, {}});
    it->values.append({key, text});
}

QString Profile::sync(std::chrono::milliseconds lockWait)
{
    QFile file(fileName());
    QByteArray current;
    if (file.open(QIODevice::ReadOnly)) {
        current = file.readAll();
        file.close();
    } else if (QFileInfo::exists(fileName())) {
        return QStringLiteral("it could not be read: %1").arg(file.errorString());
    }
    // Missing, or a link to a file not made yet: the write makes it.
    const QByteArray text = ini::merged(current, m_written);
    if (text == current)
        return {};
    return safefile::replace(fileName(), text, lockWait);
}
