#include "platform/ini_text.h"

#include <QMap>

#include <algorithm>

namespace ini {
namespace {
// A section as the file has it: its header line ("[Velmo]") and its lines, each a logical line
// (one that ends in a backslash goes on on the next, as QSettings reads it). The part before the
// first header has no header.
struct Block {
    QByteArray header;
    QString name;
    QList<QByteArray> lines;
};

QList<QByteArray> logicalLines(const QByteArray& text)
{
    QList<QByteArray> lines;
    QList<QByteArray> physical = text.split('\n');
    if (!physical.isEmpty() && physical.last().isEmpty())
        physical.removeLast();
    bool continuing = false;
    for (QByteArray& line : physical) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (continuing)
            lines.last() += '\n' + line;
        else
            lines.append(line);
        continuing = line.endsWith('\\');
    }
    return lines;
}

QList<Block> blocksOf(const QByteArray& text)
{
    QList<Block> blocks{Block{}};
    for (const QByteArray& line : logicalLines(text)) {
        const QByteArray trimmed = line.trimmed();
        if (trimmed.startsWith('[')) {
            const qsizetype close = trimmed.indexOf(']');
            blocks.append(Block{line, QString::fromUtf8(trimmed.mid(1, close < 0 ? -1 : close - 1)), {}});
        } else {
            blocks.last().lines.append(line);
        }
    }
    return blocks;
}

// The key of a line "key=value"; empty for a comment, a blank line or a line without '='.
QString keyOf(const QByteArray& line)
{
    const QByteArray trimmed = line.trimmed();
    const qsizetype equals = trimmed.indexOf('=');
    if (trimmed.startsWith(';') || equals <= 0)
        return {};
    return QString::fromUtf8(trimmed.left(equals).trimmed());
}

void append(QByteArray& out, const QByteArray& header, QList<QByteArray> lines)
{
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    if (header.isEmpty() && lines.isEmpty())
        return;
    if (!out.isEmpty())
        out += '\n';  // one blank line between sections, as QSettings writes them
    if (!header.isEmpty())
        out += header + '\n';
    for (const QByteArray& line : lines)
        out += line + '\n';
}

bool isHexDigit(char16_t c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
}  // namespace

QByteArray escapedValue(const QString& text)
{
    // QSettings reads a value that starts with @ as a typed one (@Variant(...)); a doubled @ is a text.
    const QString value = text.startsWith('@') ? '@' + text : text;
    QByteArray out;
    bool quoted = value.startsWith(' ') || value.endsWith(' ');
    // After \x.. or \0, a hex digit would be read as part of the escape: it is escaped too.
    bool escapeHexDigit = false;
    QString plain;  // characters written as they are, encoded together (a surrogate pair stays whole)
    const auto flush = [&] {
        out += plain.toUtf8();
        plain.clear();
    };
    for (const QChar qc : value) {
        const char16_t c = qc.unicode();
        if (c == ';' || c == ',' || c == '=')
            quoted = true;
        if (escapeHexDigit && isHexDigit(c)) {
            flush();
            out += "\\x" + QByteArray::number(c, 16);
            continue;
        }
        escapeHexDigit = false;
        const char* named = nullptr;
        switch (c) {
        case '\a': named = "\\a"; break;
        case '\b': named = "\\b"; break;
        case '\f': named = "\\f"; break;
        case '\n': named = "\\n"; break;
        case '\r': named = "\\r"; break;
        case '\t': named = "\\t"; break;
        case '\v': named = "\\v"; break;
        case '"': named = "\\\""; break;
        case '\\': named = "\\\\"; break;
        default: break;
        }
        if (named) {
            flush();
            out += named;
        } else if (c == 0) {
            flush();
            out += "\\0";
            escapeHexDigit = true;
        } else if (c <= 0x1F) {
            flush();
            out += "\\x" + QByteArray::number(c, 16);
            escapeHexDigit = true;
        } else {
            plain += qc;
        }
    }
    flush();
    return quoted ? '"' + out + '"' : out;
}

QByteArray merged(const QByteArray& current, const QList<Section>& sections)
{
    const QList<Block> blocks = blocksOf(current);
    QByteArray out;
    append(out, {}, blocks.first().lines);
    QList<QString> written;
    for (qsizetype b = 1; b < blocks.size(); ++b) {
        const Block& block = blocks[b];
        const auto given = std::find_if(sections.begin(), sections.end(),
                                        [&](const Section& s) { return s.name == block.name; });
        if (given == sections.end()) {
            append(out, block.header, block.lines);
            continue;
        }
        if (written.contains(block.name))
            continue;  // a section that comes twice is written once, where it first came
        written.append(block.name);
        // Its lines from every place it comes, by key, then the given values over them.
        QMap<QString, QByteArray> lines;
        for (qsizetype other = b; other < blocks.size(); ++other) {
            if (blocks[other].name != block.name)
                continue;
            for (const QByteArray& line : blocks[other].lines) {
                if (const QString key = keyOf(line); !key.isEmpty())
                    lines.insert(key, line.trimmed());
            }
        }
        for (const auto& [key, text] : given->values)
            lines.insert(key, key.toUtf8() + '=' + escapedValue(text));
        append(out, block.header, lines.values());
    }
    // The sections the file lacks, by name, as QSettings adds new ones.
    QMap<QString, const Section*> missing;
    for (const Section& section : sections) {
        if (!written.contains(section.name))
            missing.insert(section.name, &section);
    }
    for (const Section* section : missing) {
        QMap<QString, QByteArray> lines;
        for (const auto& [key, text] : section->values)
            lines.insert(key, key.toUtf8() + '=' + escapedValue(text));
        append(out, '[' + section->name.toUtf8() + ']', lines.values());
    }
    return out;
}

}  // namespace ini
