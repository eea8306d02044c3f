#pragma once

#include "platform/routine.h"

#include "platform/view.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

class CellController;
class SelectableThumb;
class QQmlComponent;

// The settings panel: the on/off options (the player aids among them), the cells style, the
// table and its effect, with a live preview of nine cells on the chosen table. Every change is
// stored at once.
class SettingsController : public View {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* previewBack MEMBER previewBack NOTIFY viewsChanged)
    Q_PROPERTY(QQmlComponent* cellTemplate MEMBER cellTemplate NOTIFY viewsChanged)
    Q_PROPERTY(QQuickItem* optionsScroll MEMBER optionsScroll NOTIFY viewsChanged)
    // The option toggles, in the order of the options.
    Q_PROPERTY(QList<QQuickItem*> optionToggles MEMBER optionToggles NOTIFY viewsChanged)
    Q_PROPERTY(QQmlComponent* thumbTemplate MEMBER thumbTemplate NOTIFY viewsChanged)
    Q_PROPERTY(QQuickItem* cellsGrid MEMBER cellsGrid NOTIFY viewsChanged)
    Q_PROPERTY(QObject* cellsGroup MEMBER cellsGroup NOTIFY viewsChanged)
    Q_PROPERTY(QQuickItem* tableGrid MEMBER tableGrid NOTIFY viewsChanged)
    Q_PROPERTY(QObject* tableGroup MEMBER tableGroup NOTIFY viewsChanged)
    Q_PROPERTY(QQuickItem* effectGrid MEMBER effectGrid NOTIFY viewsChanged)
    Q_PROPERTY(QObject* effectGroup MEMBER effectGroup NOTIFY viewsChanged)
    Q_PROPERTY(bool landscape READ Landscape NOTIFY layoutChanged)
    Q_PROPERTY(double thumbWidth READ ThumbWidth NOTIFY layoutChanged)
    Q_PROPERTY(double thumbHeight READ ThumbHeight NOTIFY layoutChanged)
    Q_PROPERTY(QColor previewColor READ PreviewColor NOTIFY previewChanged)
    Q_PROPERTY(QString previewPicture READ PreviewPicture NOTIFY previewChanged)
    Q_PROPERTY(bool previewTiled READ PreviewTiled NOTIFY previewChanged)
    Q_PROPERTY(bool effectsShown READ EffectsShown NOTIFY previewChanged)

public:
    static constexpr int NUM_OPTIONS = 15;
    static const QStringList CELLS_NAMES;
    static const std::vector<int> CELLS_ORDER;
    static const QStringList TABLE_NAMES;
    static const std::vector<int> TABLE_ORDER;
    static const QStringList EFFECT_NAMES;
    static const std::vector<int> EFFECT_ORDER;
    // Pictures of the textured tables 9-20 (index table - 9) and of effects 2-8 (index effect - 2).
    static const QStringList tableThumbs;
    static const QStringList effectThumbs;

    // Thumbnail width for a usable width w, four to a row; the height is 1.25 times it.
    static double ThumbWidthFor(double w) { return (w - 36.0) * 0.25; }
    // The option list's scroll value (1 top) that puts a target's top 30 units below the view's
    // top: top is the target's top within the content, c the content's and v the view's height.
    static double ScrollValueFor(double top, double c, double v);

    explicit SettingsController(QQuickItem* parent = nullptr);

    QQuickItem* previewBack = nullptr;
    QQmlComponent* cellTemplate = nullptr;
    QQuickItem* optionsScroll = nullptr;
    QList<QQuickItem*> optionToggles;
    QQmlComponent* thumbTemplate = nullptr;
    QQuickItem* cellsGrid = nullptr;
    QObject* cellsGroup = nullptr;
    QQuickItem* tableGrid = nullptr;
    QObject* tableGroup = nullptr;
    QQuickItem* effectGrid = nullptr;
    QObject* effectGroup = nullptr;

    QList<QPointer<SelectableThumb>> cells;
    QList<QPointer<SelectableThumb>> tables;
    QList<QPointer<SelectableThumb>> effects;
    bool ignoreChanges = false;
    bool settingsChanged = false;
    double settingsWidth = 100.0;
    double settingsHeight = 100.0;
    bool monitorLayout = false;
    std::array<QPointer<CellController>, 9> previewCells;

    Q_INVOKABLE void UpdateOptions();
    // A tap at (x, y) in the preview's local units, its centre at the origin.
    Q_INVOKABLE void PreviewClick(double x, double y);
    Q_INVOKABLE void CloseSettings();
    Q_INVOKABLE void SelectCells(int cellsNum);
    Q_INVOKABLE void SelectTable(int tableNum);
    Q_INVOKABLE void SelectEffect(int effectNum);

    bool Landscape() const { return landscape; }
    double ThumbWidth() const { return thumbWidth; }
    double ThumbHeight() const { return thumbWidth * 1.25; }
    QColor PreviewColor() const { return previewColor; }
    QString PreviewPicture() const { return previewPicture; }
    bool PreviewTiled() const { return previewTiled; }
    bool EffectsShown() const { return effectsShown; }
    // The option list's scroll value, 1 at the top.
    double ScrollValue() const;
    void SetScrollValue(double value);

signals:
    void viewsChanged();
    void layoutChanged();
    void previewChanged();

protected:
    void Awake() override;
    void Update() override;
    void OnRectSizeChanged() override;

private:
    void BuildThumbs(QQuickItem* grid, QObject* group, const std::vector<int>& order, const QStringList& names,
                     const char* msg, QList<QPointer<SelectableThumb>>& into);
    void BuildPreview();
    void OnShown();
    void Layout(bool force);
    void RefreshPreview();
    void ScrollTo(QQuickItem* target);
    static void SwitchOn(const QList<QPointer<SelectableThumb>>& thumbs, int number);

    bool built = false;
    bool landscape = false;
    double thumbWidth = 0.0;
    QColor previewColor;
    QString previewPicture;
    bool previewTiled = false;
    bool effectsShown = true;
};
