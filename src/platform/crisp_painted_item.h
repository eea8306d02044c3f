#pragma once

#include <QPointer>
#include <QQuickPaintedItem>

class Canvas;

// A QPainter-drawn item whose texture follows the scale of the canvas above it (and of every
// other ancestor) and the screen's pixel ratio, so what it paints in units stays crisp however
// far the canvas scales them. Subclasses paint in item coordinates, 0,0 to width,height.
class CrispPaintedItem : public QQuickPaintedItem {
    Q_OBJECT

public:
    explicit CrispPaintedItem(QQuickItem* parent = nullptr);

    // Looks for its canvas and sizes its texture again: after a view above it moved elsewhere
    // (only the moved view itself hears of its new parent).
    void Refit();
    // Refit for `root` and every painted item drawn under it: the visual tree is walked, since
    // items a Repeater or a loader made are not QObject children of the item they sit in.
    static void RefitAll(QQuickItem* root);

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void updatePolish() override;

private:
    void WatchCanvas();

    QPointer<Canvas> canvas;
    QMetaObject::Connection canvasScaling;
};
