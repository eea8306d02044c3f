#pragma once

#include "platform/crisp_painted_item.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <QtQml/qqmlregistration.h>

// One line of text centred in the item, painted into the item's texture: for large labels that
// stay as they are for many frames, such as a keypad's digits. Qt's software renderer fills
// glyphs of 64 device pixels and more as outlines at every frame; painted once, they are copied.
class PaintedLabel : public CrispPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY labelChanged)
    Q_PROPERTY(QColor color READ Color WRITE SetColor NOTIFY labelChanged)
    Q_PROPERTY(QFont font READ Font WRITE SetFont NOTIFY labelChanged)

public:
    explicit PaintedLabel(QQuickItem* parent = nullptr);

    QString Text() const { return text; }
    void SetText(const QString& value);
    QColor Color() const { return color; }
    void SetColor(const QColor& value);
    QFont Font() const { return font; }
    void SetFont(const QFont& value);

    void paint(QPainter* painter) override;

signals:
    void labelChanged();

private:
    QString text;
    QColor color{Qt::black};
    QFont font;
};
