/*
 * Draws a QR code either into a Qt Quick item or into a standalone image. Both ways encode the
 * text and then share PaintCode, differing only in how they choose the module size and origin.
 * Text that cannot be encoded leaves the item unpainted and gives a null image.
 */
#include "qr_view.h"

#include "model/qr_code.h"

#include <QPainter>
#include <QQuickWindow>

#include <algorithm>
#include <cmath>

namespace {

void PaintCode(QPainter& painter, const QrCode& code, QPointF origin, double module) {
    const int side = code.Size() + 2 * QrView::QUIET_ZONE;
    painter.fillRect(QRectF(origin, QSizeF(side * module, side * module)), Qt::white);
    for (int y = 0; y < code.Size(); ++y)
        for (int x = 0; x < code.Size(); ++x)
            if (code.Dark(x, y))
                painter.fillRect(QRectF(origin.x() + (x + QrView::QUIET_ZONE) * module,
                                        origin.y() + (y + QrView::QUIET_ZONE) * module, module, module),
                                 Qt::black);
}

}  // namespace

// Without antialiasing, module edges stay hard instead of blending into grey.
QrView::QrView(QQuickItem* parent) : QQuickPaintedItem(parent) { setAntialiasing(false); }

void QrView::SetText(const QString& value) {
    if (value == text) return;
    text = value;
    emit textChanged();
    update();
}

void QrView::paint(QPainter* painter) {
    const auto code = QrCode::Encode(text.toStdString());
    if (!code) return;
    const int side = code->Size() + 2 * QUIET_ZONE;
    // Whole device pixels a module, so every module has the same size on screen.
    const double ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    // The size is floored in device pixels, then divided back to item units. For 29 modules in a
    // 200 by 200 item at ratio 2, 400 / 29 floors to 13 pixels, or 6.5 units. The minimum of one
    // pixel means a very small item can be overrun.
    const double module = std::max(1.0, std::floor(std::min(width(), height()) * ratio / side)) / ratio;
    const QPointF origin(std::round((width() - side * module) / 2 * ratio) / ratio,
                         std::round((height() - side * module) / 2 * ratio) / ratio);
    PaintCode(*painter, *code, origin, module);
}

QImage QrView::Render(const QString& text, int pixelsPerModule) {
    const auto code = QrCode::Encode(text.toStdString());
    if (!code || pixelsPerModule < 1) return {};
    const int side = (code->Size() + 2 * QUIET_ZONE) * pixelsPerModule;
    // A new QImage has undefined pixels; PaintCode's white fill spans the full side and so
    // initialises them all.
    QImage image(side, side, QImage::Format_RGB32);
    QPainter painter(&image);
    PaintCode(painter, *code, QPointF(0, 0), pixelsPerModule);
    return image;
}
