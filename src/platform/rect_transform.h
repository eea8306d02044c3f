#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

// Where a view sits inside its parent, in the convention of the game's layout numbers: x grows
// to the right and y grows upward.
//   anchorMin, anchorMax  the anchors, fractions of the parent's rectangle measured from its
//                         bottom-left corner; equal anchors pin a point, unequal ones stretch
//   pivot                 a fraction of the view's own rectangle from its bottom-left corner
//   anchoredPosition      the pivot's offset from the anchors' reference point (the point
//                         between the anchors at the pivot's fractions)
//   sizeDelta             the view's size minus the span between its anchors
// The default stretches over the whole parent.
class RectTransform {
public:
    QPointF anchorMin{0.0, 0.0};
    QPointF anchorMax{1.0, 1.0};
    QPointF anchoredPosition{0.0, 0.0};
    QPointF sizeDelta{0.0, 0.0};
    QPointF pivot{0.5, 0.5};

    // The view's rectangle in its parent's item coordinates (origin top-left, y down) for a
    // parent of `parentSize`. Width and height may come out negative.
    QRectF Place(QSizeF parentSize) const;
    // The pivot inside a rectangle of `size`, in item coordinates (origin top-left, y down).
    QPointF PivotPoint(QSizeF size) const;

    bool operator==(const RectTransform&) const = default;
};
