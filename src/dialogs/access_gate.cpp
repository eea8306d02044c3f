#include "access_gate.h"

#include <algorithm>

void AccessGate::AddShade(QQuickItem* shade) {
    if (shade) shades.emplace_back(shade);
}

void AccessGate::RemoveShade(QQuickItem* shade) {
    std::erase_if(shades, [shade](const QPointer<QQuickItem>& s) { return s.isNull() || s == shade; });
}

bool AccessGate::Reaches(QQuickItem* item) const {
    if (!item) return false;
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    return std::none_of(shades.begin(), shades.end(), [&](const QPointer<QQuickItem>& shade) {
        return shade && shade->isVisible() && shade->window() == item->window()
               && shade->contains(shade->mapFromScene(centre)) && DrawnOver(shade, item);
    });
}

bool AccessGate::DrawnOver(const QQuickItem* top, const QQuickItem* below) {
    // Each item's line of ancestors, from the item up to the root.
    std::vector<const QQuickItem*> upFromTop;
    std::vector<const QQuickItem*> upFromBelow;
    for (const QQuickItem* p = top; p; p = p->parentItem()) upFromTop.push_back(p);
    for (const QQuickItem* p = below; p; p = p->parentItem()) upFromBelow.push_back(p);
    if (upFromTop.back() != upFromBelow.back()) return false;
    // Down from the root to where the lines part.
    size_t i = upFromTop.size();
    size_t j = upFromBelow.size();
    while (i > 0 && j > 0 && upFromTop[i - 1] == upFromBelow[j - 1]) {
        --i;
        --j;
    }
    if (i == 0) return false;  // `top` is `below` or one of its ancestors
    if (j == 0) return true;   // `below` is one of `top`'s ancestors
    const QQuickItem* topSide = upFromTop[i - 1];
    const QQuickItem* belowSide = upFromBelow[j - 1];
    if (topSide->z() != belowSide->z()) return topSide->z() > belowSide->z();
    const QList<QQuickItem*> siblings = topSide->parentItem()->childItems();
    return siblings.indexOf(topSide) > siblings.indexOf(belowSide);
}
