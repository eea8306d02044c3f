#pragma once

#include "platform/crisp_painted_item.h"

#include <QColor>
#include <QString>
#include <QtQml/qqmlregistration.h>

// A small Sudoku grid drawn in one colour: its frame, the lines between the boxes and the digits
// of a digit string ("." for an empty cell). The main menu scatters faint copies of it behind
// its buttons; one painted item costs far less to make than ninety text and line items.
class GridPicture : public CrispPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString sprite READ Sprite WRITE SetSprite NOTIFY pictureChanged)
    Q_PROPERTY(QColor color READ Color WRITE SetColor NOTIFY pictureChanged)
    Q_PROPERTY(QString fontFamily READ FontFamily WRITE SetFontFamily NOTIFY pictureChanged)

public:
    explicit GridPicture(QQuickItem* parent = nullptr);

    QString Sprite() const { return sprite; }
    void SetSprite(const QString& value);
    QColor Color() const { return color; }
    void SetColor(const QColor& value);
    QString FontFamily() const { return fontFamily; }
    void SetFontFamily(const QString& value);

    void paint(QPainter* painter) override;

signals:
    void pictureChanged();

private:
    QString sprite;
    QColor color{Qt::white};
    QString fontFamily;
};
