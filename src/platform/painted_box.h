#pragma once

#include "platform/crisp_painted_item.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

// A filled rounded rectangle with an optional border, painted antialiased: one cheap item on
// every renderer (a rounded box built of path elements costs a dozen QML objects), crisp and
// without seams at fractional scales.
class PaintedBox : public CrispPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ Color WRITE SetColor NOTIFY colorChanged)
    Q_PROPERTY(double radius READ Radius WRITE SetRadius NOTIFY radiusChanged)
    Q_PROPERTY(QColor borderColor READ BorderColor WRITE SetBorderColor NOTIFY borderChanged)
    Q_PROPERTY(double borderWidth READ BorderWidth WRITE SetBorderWidth NOTIFY borderChanged)

public:
    explicit PaintedBox(QQuickItem* parent = nullptr);

    QColor Color() const { return color; }
    void SetColor(const QColor& value);
    double Radius() const { return radius; }
    void SetRadius(double value);
    QColor BorderColor() const { return borderColor; }
    void SetBorderColor(const QColor& value);
    double BorderWidth() const { return borderWidth; }
    void SetBorderWidth(double value);

    void paint(QPainter* painter) override;

signals:
    void colorChanged();
    void radiusChanged();
    void borderChanged();

private:
    QColor color{Qt::white};
    double radius = 0.0;
    QColor borderColor{Qt::transparent};
    double borderWidth = 0.0;
};
