#include "platform/windows/pictures.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QResource>
#include <QSvgRenderer>

#include <vector>

using namespace Qt::StringLiterals;

namespace platform {
namespace {

// An XPM file is C source: its quoted strings, in order, are the picture. Qt reads that array
// directly, where a file name would first have every image plugin asked whether it knows it.
QImage readXpm(const QString &path)
{
    const QResource resource(path);
    if (!resource.isValid())
        return {};
    const QByteArray source = resource.uncompressedData();
    QList<QByteArray> rows;
    for (qsizetype open = source.indexOf('"'); open >= 0; open = source.indexOf('"', open + 1)) {
        const qsizetype close = source.indexOf('"', open + 1);
        if (close < 0)
            return {};
        rows << source.mid(open + 1, close - open - 1);
        open = close;
    }
    std::vector<const char *> lines;
    lines.reserve(rows.size() + 1);
    for (const QByteArray &row : std::as_const(rows))
        lines.push_back(row.constData());
    lines.push_back(nullptr);
    return rows.isEmpty() ? QImage() : QImage(lines.data());
}

QPixmap draw(const QString &name, QSize size)
{
    const QString base = u":/icons/"_s + name;
    QImage bitmap = readXpm(base + u".xpm"_s);
    if (bitmap.size() == size)
        return QPixmap::fromImage(std::move(bitmap));
    QSvgRenderer drawing(base + u".svg"_s);
    if (!drawing.isValid() || size.isEmpty())
        return {};
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Qt's raster engine hands a fill of more than about a hundred spans to a pool of threads
    // it starts for the purpose; drawn a few rows at a time, a picture is drawn by this thread.
    constexpr int rows = 8;
    for (int top = 0; top < size.height(); top += rows) {
        painter.setClipRect(0, top, size.width(), rows);
        drawing.render(&painter);
    }
    painter.end();
    return QPixmap::fromImage(std::move(image));
}

} // namespace

QPixmap picture(const QString &name, QSize size)
{
    // Drawn once for each size: the windows that show them come and go (the About window at
    // every opening), and the few pictures at their few sizes are kept for the whole run.
    static QHash<std::pair<QString, QSize>, QPixmap> drawn;
    const std::pair key(name, size);
    auto found = drawn.constFind(key);
    if (found == drawn.cend())
        found = drawn.insert(key, draw(name, size));
    return *found;
}

} // namespace platform
