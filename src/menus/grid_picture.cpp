#include "menus/grid_picture.h"

#include <QFont>
#include <QPainter>

#include <algorithm>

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
        const QRectF box(margin + (i % 9) * cell, margin + (i / 9) * cell, cell, cell);
        painter->drawText(box, Qt::AlignCenter, QString(digit));
    }
}
