#include "menus/grid_picture.h"

#include <QFont>
#include <QMutex>
#include <QMutexLocker>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <array>
#include <memory>

namespace {

// The nine digits laid out once for one font, each as a single line at 0,0: every grid of the
// main menu draws its digits in the same font, so shaping each of them once is enough.
struct DigitLayouts {
    QFont font;
    std::array<std::unique_ptr<QTextLayout>, 9> digits;
};

const QTextLayout& DigitLayout(const QFont& font, const QPaintDevice* device, int digit) {
    // Painted items may paint on the render thread; one window paints one item at a time, but
    // two windows would not.
    static QMutex guard;
    static DigitLayouts cache;
    QMutexLocker lock(&guard);
    if (cache.font != font || cache.digits[0] == nullptr) {
        cache.font = font;
        for (int d = 0; d < 9; ++d) {
            auto layout = std::make_unique<QTextLayout>(QString(QChar(u'1' + d)), font, device);
            layout->setCacheEnabled(true);
            layout->beginLayout();
            layout->createLine().setPosition(QPointF(0.0, 0.0));
            layout->endLayout();
            cache.digits[d] = std::move(layout);
        }
    }
    return *cache.digits[digit - 1];
}

}  // namespace

GridPicture::GridPicture(QQuickItem* parent) : CrispPaintedItem(parent) {}

void GridPicture::SetSprite(const QString& value) {
    if (sprite == value) return;
    sprite = value;
    emit pictureChanged();
    update();
}

void GridPicture::SetColor(const QColor& value) {
    if (color == value) return;
    color = value;
    emit pictureChanged();
    update();
}

void GridPicture::SetFontFamily(const QString& value) {
    if (fontFamily == value) return;
    fontFamily = value;
    emit pictureChanged();
    update();
}

void GridPicture::paint(QPainter* painter) {
    // The frame is as thick as a sixth of a cell, the box lines a ninth; the nine cells fill what
    // is inside a margin of two ninths of a cell on each side.
    const double side = std::min(width(), height());
    if (side <= 0.0) return;
    const double margin = side * 4.0 / 170.0;
    const double cell = (side - 2.0 * margin) / 9.0;
    const double frame = cell / 6.0;
    const double line = cell / 9.0;
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setRenderHint(QPainter::TextAntialiasing, true);

    painter->setPen(QPen(color, frame));
    painter->setBrush(Qt::NoBrush);
    const double inset = frame / 2.0;
    const double corner = cell * 0.44;
    painter->drawRoundedRect(QRectF(inset, inset, side - frame, side - frame), corner, corner);

    painter->setPen(Qt::NoPen);
    painter->setBrush(color);
    for (int k = 1; k <= 2; ++k) {
        const double at = margin + k * 3 * cell - line / 2.0;
        painter->drawRect(QRectF(at, margin, line, 9.0 * cell));
        painter->drawRect(QRectF(margin, at, 9.0 * cell, line));
    }

    QFont font(fontFamily);
    font.setPixelSize(std::max(1, static_cast<int>(cell * 0.72)));
    font.setBold(true);
    painter->setFont(font);
    painter->setPen(color);
    const int cells = std::min<int>(81, static_cast<int>(sprite.size()));
    for (int i = 0; i < cells; ++i) {
        const QChar digit = sprite.at(i);
        if (digit < QLatin1Char('1') || digit > QLatin1Char('9')) continue;
        // Centred in its cell as drawText(cell, Qt::AlignCenter) would put it.
        const QTextLine text = DigitLayout(font, painter->device(), digit.unicode() - u'0').lineAt(0);
        const QPointF at(margin + (i % 9) * cell + (cell - text.horizontalAdvance()) / 2.0,
                         margin + (i / 9) * cell + (cell - text.ascent() - text.descent()) / 2.0);
        text.draw(painter, at);
    }
}
