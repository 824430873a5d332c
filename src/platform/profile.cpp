#include "platform/profile.h"

#include <QCoreApplication>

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

void Profile::sync() { m_store.sync(); }
