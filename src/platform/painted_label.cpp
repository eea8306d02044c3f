/*
 * A setter that changes a value signals it and schedules a repaint; paint() then lays the text out
 * anew and draws it.
 */
#include "platform/painted_label.h"

#include <QPainter>
#include <QTextLayout>

PaintedLabel::PaintedLabel(QQuickItem* parent) : CrispPaintedItem(parent) {}

void PaintedLabel::SetText(const QString& value) {
    if (text == value) return;
    text = value;
    emit labelChanged();
    update();
}

void PaintedLabel::SetColor(const QColor& value) {
    if (color == value) return;
    color = value;
    emit labelChanged();
    update();
}

void PaintedLabel::SetFont(const QFont& value) {
    if (font == value) return;
    font = value;
    emit labelChanged();
    update();
}

void PaintedLabel::paint(QPainter* painter) {
    if (text.isEmpty() || width() <= 0.0 || height() <= 0.0) return;
    // Where a centred Text item puts its line: the line's box centred in the item.
    QTextLayout layout(text, font, painter->device());
    layout.beginLayout();
    // Just one line is created and it gets no width, so long text is not wrapped at the item's
    // edge.
    QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid()) return;
    painter->setRenderHint(QPainter::TextAntialiasing, true);
    painter->setPen(color);
    // Text wider than the item sticks out equally on both sides: 120 in a width of 100 starts at
    // -10.
    layout.draw(painter, QPointF((width() - line.naturalTextWidth()) / 2.0, (height() - line.height()) / 2.0));
}
