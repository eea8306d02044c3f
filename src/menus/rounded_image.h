#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QSize>
#include <QUrl>

// A picture drawn inside a rectangle with rounded corners, so that a square texture laid on a
// rounded tile leaves nothing outside the tile's corners. Painted in software, as the game's
// renderer has no shader effects to mask with.
class RoundedImage : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ Source WRITE SetSource NOTIFY sourceChanged)
    Q_PROPERTY(double radius READ Radius WRITE SetRadius NOTIFY radiusChanged)
    // Repeat the picture at its own size instead of stretching it over the item.
    Q_PROPERTY(bool tiled READ Tiled WRITE SetTiled NOTIFY tiledChanged)

public:
    explicit RoundedImage(QQuickItem* parent = nullptr);

    QUrl Source() const { return source; }
    void SetSource(const QUrl& url);
    double Radius() const { return radius; }
    void SetRadius(double r);
    bool Tiled() const { return tiled; }
    void SetTiled(bool on);
    // The picture read from the source, empty when it could not be read.
    const QImage& Picture() const { return picture; }

    void paint(QPainter* painter) override;

signals:
    void sourceChanged();
    void radiusChanged();
    void tiledChanged();

private:
    // Reads the source again; vector pictures at the item's size in device pixels.
    void Load();

    QUrl source;
    double radius = 0.0;
    bool tiled = false;
    QImage picture;
    QSize loadedFor;
};
