#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

// A QR code of `text`, black on white with its quiet zone, each module a whole number of pixels,
// centred in the item.
class QrView : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY textChanged)

public:
    // Modules of white around the symbol, as readers expect.
    static constexpr int QUIET_ZONE = 4;

    explicit QrView(QQuickItem* parent = nullptr);

    QString Text() const { return text; }
    void SetText(const QString& value);
    void paint(QPainter* painter) override;

    // The code as an image of `pixelsPerModule` pixels a module, quiet zone included; a null
    // image when the text cannot be encoded.
    static QImage Render(const QString& text, int pixelsPerModule);

signals:
    void textChanged();

private:
    QString text;
};
