// Loading the resource data: menus, accelerators and toolbars from res/menus.json, the string
// tables from res/strings.json, bitmaps from XPM text. Each JSON file is read once.

#include "ui/resources.h"

#include "platform/system_colours.h"

#include "kestrin_config.h"

#include <QFile>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QPalette>

#include <algorithm>
#include <map>

namespace resources {
namespace {

QJsonObject readJson(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

const QJsonObject& menuData()
{
    static const QJsonObject data = readJson(QStringLiteral(":/res/menus.json"));
    return data;
}

std::vector<MenuItem> parseItems(const QJsonArray& array)
{
    std::vector<MenuItem> items;
    items.reserve(array.size());
    for (const QJsonValue& value : array) {
        MenuItem item;
        if (value.isString()) {  // "-"
            item.separator = true;
        } else {
            const QJsonObject object = value.toObject();
            item.text = object.value(QLatin1String("text")).toString();
            if (object.contains(QLatin1String("items"))) {
                item.popup = true;
                item.children = parseItems(object.value(QLatin1String("items")).toArray());
            } else {
                item.command = object.value(QLatin1String("id")).toInt();
            }
        }
        items.push_back(std::move(item));
    }
    return items;
}

QJsonObject toolbarData(int resource)
{
    for (const QJsonValue& value : menuData().value(QLatin1String("toolbars")).toArray()) {
        const QJsonObject object = value.toObject();
        if (object.value(QLatin1String("resource")).toInt() == resource)
            return object;
    }
    return {};
}

// The bitmap's name in res/bitmaps: a toolbar number names its strip.
QString bitmapName(int id)
{
    switch (id) {
    case 110:
    case 132:
    case 158:
    case 187:
        return QStringLiteral("bmp%1").arg(id);
    default:
        break;
    }
    return toolbarData(id).value(QLatin1String("bitmap")).toString();
}

// Built in rather than read as files: reading the first picture file makes Qt load every image
// plugin, a noticeable part of the start.
#include "../../res/bitmaps/bmp110.xpm"
#include "../../res/bitmaps/bmp132.xpm"
#include "../../res/bitmaps/bmp158.xpm"
#include "../../res/bitmaps/bmp187.xpm"
#include "../../res/bitmaps/toolbar_edit.xpm"
#include "../../res/bitmaps/toolbar_mode.xpm"
#include "../../res/bitmaps/toolbar_numbering.xpm"

struct BuiltInBitmap {
    const char* name;
    const char* const* xpm;
};
constexpr BuiltInBitmap kBitmaps[] = {
    {"bmp110", bmp110_xpm},
    {"bmp132", bmp132_xpm},
    {"bmp158", bmp158_xpm},
    {"bmp187", bmp187_xpm},
    {"toolbar_edit", toolbar_edit_xpm},
    {"toolbar_mode", toolbar_mode_xpm},
    {"toolbar_numbering", toolbar_numbering_xpm},
};

using StringTable = std::map<int, QString>;

struct StringTables {
    StringTable english;
    StringTable japanese;
};

void addEntries(StringTable& table, const QJsonObject& object)
{
    for (auto it = object.begin(); it != object.end(); ++it)
        table[it.key().toInt()] = it.value().toString();
}

const StringTables& stringTables()
{
    static const StringTables tables = [] {
        const QJsonObject data = readJson(QStringLiteral(":/res/strings.json"));
        StringTables t;
        addEntries(t.english, data.value(QLatin1String("English")).toObject());
        addEntries(t.japanese, data.value(QLatin1String("Japanese")).toObject());
        addEntries(t.english, data.value(QLatin1String("Both")).toObject());
        addEntries(t.japanese, data.value(QLatin1String("Both")).toObject());
        return t;
    }();
    return tables;
}

// Groups of 16 numbers: 1-16 is group 0, 17-32 group 1, and so on.
int groupOf(int id) { return id >= 1 ? (id - 1) / 16 : (id - 16) / 16; }

bool hasGroup(const StringTable& table, int group)
{
    const auto it = table.lower_bound(group * 16 + 1);
    return it != table.end() && it->first <= group * 16 + 16;
}

QRgb opaque(const QColor& colour) { return colour.rgb() | 0xFF000000u; }

QRgb mapped(QRgb pixel, const ButtonColours& colours)
{
    switch (pixel) {
    case 0xFF000000u: return opaque(colours.text);
    case 0xFF808080u: return opaque(colours.shadow);
    case 0xFFC0C0C0u: return opaque(colours.face);
    case 0xFFFFFFFFu: return opaque(colours.highlight);
    default: return pixel;
    }
}

}  // namespace

// ---------------------------------------------------------------- menus and accelerators

Menu loadMenu(const QString& name)
{
    const QJsonValue value = menuData().value(QLatin1String("menus")).toObject().value(name);
    if (!value.isArray())
        return {};
    return {name, parseItems(value.toArray())};
}

std::vector<Accelerator> loadAccelerators(const QString& name)
{
    std::vector<Accelerator> table;
    const QJsonArray entries =
        menuData().value(QLatin1String("accelerators")).toObject().value(name).toArray();
    for (const QJsonValue& value : entries) {
        const QJsonObject entry = value.toObject();
        table.push_back({QKeySequence(entry.value(QLatin1String("keys")).toString(),
                                      QKeySequence::PortableText),
                         entry.value(QLatin1String("id")).toInt()});
    }
    return table;
}

// ---------------------------------------------------------------- toolbars

int toolbarResource(ToolbarKind kind, int language)
{
    const bool english = language == 0;
    switch (kind) {
    case ToolbarKind::Numbering: return english ? 162 : 154;
    case ToolbarKind::Edit: return english ? 160 : 156;
    case ToolbarKind::Mode: return english ? 161 : 159;
    }
    return 0;
}

Toolbar loadToolbar(int resource)
{
    const QJsonObject object = toolbarData(resource);
    if (object.isEmpty())
        return {};
    Toolbar toolbar;
    toolbar.resource = resource;
    for (const QJsonValue& value : object.value(QLatin1String("buttons")).toArray())
        toolbar.commands.push_back(value.toInt());
    return toolbar;
}

std::vector<QPixmap> toolbarImages(int resource, const QPalette& palette)
{
    const Toolbar toolbar = loadToolbar(resource);
    const QImage strip = loadMappedBitmap(resource, palette);
    std::vector<QPixmap> images;
    int index = 0;
    for (int command : toolbar.commands) {
        if (command == 0)
            continue;
        const QRect cell(index * toolbar.imageWidth, 0, toolbar.imageWidth, toolbar.imageHeight);
        images.push_back(QPixmap::fromImage(strip.copy(cell)));
        ++index;
    }
    return images;
}

// ---------------------------------------------------------------- bitmaps

QImage loadBitmap(int id)
{
    const QString name = bitmapName(id);
    for (const BuiltInBitmap& bitmap : kBitmaps)
        if (name == QLatin1String(bitmap.name))
            return QImage(bitmap.xpm);
    return {};
}

QImage mapButtonColours(const QImage& image, const ButtonColours& colours)
{
    if (image.isNull())
        return image;
    if (image.format() == QImage::Format_Indexed8) {
        QImage result = image;
        QList<QRgb> table = result.colorTable();
        for (QRgb& entry : table)
            entry = mapped(entry, colours);
        result.setColorTable(table);
        return result;
    }
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x)
            line[x] = mapped(line[x], colours);
    }
    return result;
}

QImage mapButtonColours(const QImage& image, const QPalette& palette)
{
    return mapButtonColours(image, ButtonColours{palette.color(QPalette::ButtonText),
                                                 palette.color(QPalette::Dark),
                                                 palette.color(QPalette::Button),
                                                 palette.color(QPalette::Light)});
}

QImage loadMappedBitmap(int id, const QPalette& palette)
{
    return mapButtonColours(loadBitmap(id), palette);
}

namespace {
// An icon of PNG files, one per size, read only when a size of it is drawn: QIcon reads every
// file it is given at once, and the large sizes cost a noticeable part of the start.
class LazyFileIcon : public QIconEngine {
public:
    void addSize(int size, const QString& file) { m_files[size] = file; }

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        if (m_files.empty() || size.isEmpty())
            return {};
        const int wanted = std::max(size.width(), size.height());
        const auto fitting = m_files.lower_bound(wanted);  // the smallest one as large, else the largest
        const auto& [fileSize, file] = fitting == m_files.end() ? *m_files.rbegin() : *fitting;
        QPixmap& read = m_read[fileSize];
        if (read.isNull())
            read.load(file);
        return fileSize == wanted && size.width() == size.height()
                   ? read
                   : read.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        QPixmap shown = pixmap(rect.size() * ratio, mode, state);
        shown.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, shown);
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const auto& entry : m_files)
            sizes.append(QSize(entry.first, entry.first));
        return sizes;
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    bool isNull() override { return m_files.empty(); }
    QIconEngine* clone() const override { return new LazyFileIcon(*this); }

private:
    std::map<int, QString> m_files;
    std::map<int, QPixmap> m_read;
};
}  // namespace

QIcon applicationIcon()
{
    // The sizes that the build rendered, the same the desktop shows.
    auto* engine = new LazyFileIcon;
    for (int size : {KESTRIN_ICON_SIZES})
        engine->addSize(size, QStringLiteral(":/icon/kestrin%1.png").arg(size));
    return QIcon(engine);
}

// ---------------------------------------------------------------- string table

UiLanguage systemUiLanguage()
{
    const QString first = QLocale::system().uiLanguages().value(0);
    return first.startsWith(QLatin1String("ja")) ? UiLanguage::Japanese : UiLanguage::English;
}

QString loadString(int id, UiLanguage table)
{
    const StringTables& tables = stringTables();
    const StringTable* chosen = table == UiLanguage::Japanese ? &tables.japanese : &tables.english;
    const StringTable* other = table == UiLanguage::Japanese ? &tables.english : &tables.japanese;
    if (!hasGroup(*chosen, groupOf(id)))
        chosen = other;
    const auto it = chosen->find(id);
    return it == chosen->end() ? QString() : it->second;
}

QString stringPrompt(int id, UiLanguage table)
{
    const QString text = loadString(id, table);
    const qsizetype newline = text.indexOf(QLatin1Char('\n'));
    return newline < 0 ? text : text.left(newline);
}

QString stringTip(int id, UiLanguage table)
{
    const QString text = loadString(id, table);
    const qsizetype newline = text.indexOf(QLatin1Char('\n'));
    return newline < 0 ? QString() : text.mid(newline + 1);
}

}  // namespace resources
