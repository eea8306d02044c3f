#pragma once

#include "platform/view.h"

#include <QSizeF>

// A root view of a scene that lays out its views in reference units. It covers its parent (the
// scene, so the window) and scales its content so that the reference resolution for the
// window's shape, portrait or landscape, fits the window as the scale mode says; children are
// placed in units and drawn scaled. Canvases with a higher sorting order draw on top; dialogs
// and panels go under the top-most canvas. In QML it is UiCanvas: QtQuick has a Canvas of its
// own, and which of two same-named types QML picks depends on the order of the imports.
class Canvas : public View {
    Q_OBJECT
    QML_NAMED_ELEMENT(UiCanvas)
    Q_PROPERTY(int sortingOrder READ SortingOrder WRITE SetSortingOrder NOTIFY sortingOrderChanged)
    Q_PROPERTY(QSizeF referencePortrait READ ReferencePortrait WRITE SetReferencePortrait NOTIFY scalingChanged)
    Q_PROPERTY(QSizeF referenceLandscape READ ReferenceLandscape WRITE SetReferenceLandscape NOTIFY
                   scalingChanged)
    Q_PROPERTY(ScaleMode scaleMode READ GetScaleMode WRITE SetScaleMode NOTIFY scalingChanged)
    Q_PROPERTY(double matchWidthOrHeight READ MatchWidthOrHeight WRITE SetMatchWidthOrHeight NOTIFY
                   scalingChanged)
    Q_PROPERTY(double scaleFactor READ ScaleFactor NOTIFY scalingChanged)
    Q_PROPERTY(bool landscape READ IsLandscape NOTIFY scalingChanged)

public:
    // How the reference resolution is fitted to the window:
    //   MatchWidthOrHeight  the scales of width and height blended on a log scale by the match
    //                       value (0: width only, 1: height only)
    //   Expand              the whole reference fits (the smaller scale): units never run short
    //   Shrink              the reference covers the window (the larger scale)
    enum class ScaleMode { MatchWidthOrHeight, Expand, Shrink };
    Q_ENUM(ScaleMode)

    // The reference resolutions of the game's layouts.
    static constexpr QSizeF REFERENCE_PORTRAIT{480.0, 800.0};
    static constexpr QSizeF REFERENCE_LANDSCAPE{800.0, 480.0};

    explicit Canvas(QQuickItem* parent = nullptr);

    // Window pixels per unit for a window of `windowSize`.
    static double ScaleFor(QSizeF windowSize, QSizeF reference, ScaleMode mode, double match);

    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order);
    QSizeF ReferencePortrait() const { return referencePortrait; }
    void SetReferencePortrait(QSizeF size);
    QSizeF ReferenceLandscape() const { return referenceLandscape; }
    void SetReferenceLandscape(QSizeF size);
    ScaleMode GetScaleMode() const { return scaleMode; }
    void SetScaleMode(ScaleMode mode);
    double MatchWidthOrHeight() const { return match; }
    void SetMatchWidthOrHeight(double value);
    double ScaleFactor() const { return scaleFactor; }
    bool IsLandscape() const { return landscape; }

signals:
    void sortingOrderChanged();
    void scalingChanged();

protected:
    void PlaceInParent(QSizeF parentSize) override;

private:
    void Refit();

    int sortingOrder = 0;
    QSizeF referencePortrait = REFERENCE_PORTRAIT;
    QSizeF referenceLandscape = REFERENCE_LANDSCAPE;
    ScaleMode scaleMode = ScaleMode::Expand;
    double match = 0.5;
    double scaleFactor = 1.0;
    bool landscape = false;
};
