#include "rounded_image.h"

#include <QBrush>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QTransform>

namespace {
// "qrc:/a/b.png" names the resource ":/a/b.png"; local files their path; nothing else is read.
QString PathOf(const QUrl& url) {
    if (url.scheme() == QLatin1String("qrc")) return QLatin1Char(':') + url.path();
    if (url.isLocalFile()) return url.toLocalFile();
    return {};
}
}  // namespace

RoundedImage::RoundedImage(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    connect(this, &QQuickItem::widthChanged, this, [this] { update(); });
    connect(this, &QQuickItem::heightChanged, this, [this] { update(); });
}

void RoundedImage::SetSource(const QUrl& url) {
    if (url == source) return;
    source = url;
    picture = QImage();
    loadedFor = QSize();
    emit sourceChanged();
    update();
}

void RoundedImage::SetRadius(double r) {
    if (r == radius) return;
    radius = r;
    emit radiusChanged();
    update();
}

void RoundedImage::SetTiled(bool on) {
    if (on == tiled) return;
    tiled = on;
    emit tiledChanged();
    update();
}

void RoundedImage::Load() {
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const QSize target = (QSizeF(width(), height()) * ratio).toSize();
    if (!picture.isNull() && (tiled || loadedFor == target)) return;
    QImageReader reader(PathOf(source));
    // Vector pictures are drawn at the size they are shown; bitmaps are scaled when painted.
    const bool vector = reader.format() == "svg" || reader.format() == "svgz";
    if (vector && !tiled && !target.isEmpty()) reader.setScaledSize(target);
    picture = reader.read();
    loadedFor = target;
}

void RoundedImage::paint(QPainter* painter) {
    if (source.isEmpty() || width() <= 0 || height() <= 0) return;
    Load();
    if (picture.isNull()) return;
    const QRectF box(0, 0, width(), height());
    QPainterPath clip;
    clip.addRoundedRect(box, radius, radius);
    // The path filled with the picture as its brush: its rounded edge is smoothed, where a
    // clip would be cut on whole pixels.
    QBrush brush(picture);
    const qreal ratio = picture.devicePixelRatio();
    if (!tiled) {
        brush.setTransform(QTransform::fromScale(box.width() / (picture.width() / ratio), box.height() / (picture.height() / ratio)));
    }
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setPen(Qt::NoPen);
    painter->setBrush(brush);
    painter->drawPath(clip);
}
