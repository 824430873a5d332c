#pragma once
// The text of the settings file, made here rather than by QSettings so that it can be written
// safely (platform/safe_file.h). QSettings writes its file itself: it ignores a failed flush to
// disk and renames a cut-short file over the old one, gives no reason for a failure, truncates the
// file in a folder it cannot write, and waits for its lock file without limit. The text is the one
// QSettings writes, so a file it wrote comes back unchanged when no value did, and QSettings reads
// every value back as it was given.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace ini {

// One section's values in the order given: (key, text).
struct Section {
    QString name;
    QList<QPair<QString, QString>> values;
};

// `current` with every given value set: a given section is written with its keys in QSettings'
// order (sorted), keeping the keys of it that were not given; every other section and whatever
// comes before the first one stay as they were; a given section the file lacks goes at the end.
QByteArray merged(const QByteArray& current, const QList<Section>& sections);

// A text as QSettings writes a value: quoted where it holds ; , = or starts or ends with a
// blank, control characters escaped, a leading @ doubled, UTF-8.
QByteArray escapedValue(const QString& text);

}  // namespace ini
