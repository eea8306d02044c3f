#pragma once

#include "platform/view.h"

#include "model/color.h"

#include <QColor>
#include <QPointF>
#include <QString>
#include <QRectF>
#include <QUrl>
#include <QVariantList>

#include <array>
#include <optional>

// The puzzle screen's toolbar: a press anywhere on it picks one of five tools by where it
// lands ("ToolClicked"); it shows whether Undo and Clear can be used and the hint-point or
// solve-ticket count on the Assist tool.
class ToolbarController : public View {
    Q_OBJECT
    QML_ELEMENT
    // The enabled and disabled pictures of Undo and Clear, and the Assist tool's own picture.
    Q_PROPERTY(QUrl canUndo MEMBER canUndo NOTIFY buttonsChanged)
    Q_PROPERTY(QUrl noUndo MEMBER noUndo NOTIFY buttonsChanged)
    Q_PROPERTY(QUrl canClear MEMBER canClear NOTIFY buttonsChanged)
    Q_PROPERTY(QUrl noClear MEMBER noClear NOTIFY buttonsChanged)
    Q_PROPERTY(QUrl hintSprite MEMBER hintSprite NOTIFY assistChanged)
    // What the tools show.
    Q_PROPERTY(QUrl undoImage READ UndoImage NOTIFY buttonsChanged)
    Q_PROPERTY(QUrl clearImage READ ClearImage NOTIFY buttonsChanged)
    Q_PROPERTY(QUrl assistImage READ AssistImage NOTIFY assistChanged)
    Q_PROPERTY(bool undoEnabled READ UndoEnabled NOTIFY buttonsChanged)
    Q_PROPERTY(bool clearEnabled READ ClearEnabled NOTIFY buttonsChanged)
    Q_PROPERTY(QColor undoTextColor READ UndoTextColor NOTIFY buttonsChanged)
    Q_PROPERTY(QColor clearTextColor READ ClearTextColor NOTIFY buttonsChanged)
    // Hint (or solve) does nothing while the game is paused, and looks it.
    Q_PROPERTY(bool assistEnabled READ AssistEnabled NOTIFY buttonsChanged)
    Q_PROPERTY(QColor assistTextColor READ AssistTextColor NOTIFY buttonsChanged)
    // The colour of the Assist, Settings and Exit labels.
    Q_PROPERTY(QColor textColor READ TextColor NOTIFY buttonsChanged)
    Q_PROPERTY(QString assistText READ AssistText NOTIFY assistChanged)
    Q_PROPERTY(QString hintText READ HintText NOTIFY assistChanged)
    // The tool under a press that is still held, -1 for none.
    Q_PROPERTY(int pressedTool READ PressedTool NOTIFY pressedToolChanged)
    // The tools' zones in item coordinates (QRectF each, Undo first): the places the tools are
    // drawn in and the places presses are read by.
    Q_PROPERTY(QVariantList zones READ Zones NOTIFY zonesChanged)

public:
    enum class Tool : int { Undo = 0, Clear = 1, Assist = 2, Settings = 3, Exit = 4, LAST = 5 };
    Q_ENUM(Tool)

    // Label colour of a disabled tool.
    static constexpr Color disabledText{0.5f, 0.5f, 0.5f, 1.0f};
    // Counts from this on are shown as "Lots".
    static constexpr int LOTS = 1000;

    explicit ToolbarController(QQuickItem* parent = nullptr);

    // The colour of texts on the current table (tool labels, the keypad's status line).
    static QColor ToolTextColor();

    void UpdateButtons(bool allowUndo, bool allowClear);
    void ShowHintPoints();
    void ShowSolveTickets();
    // Shows `sprite` on the Assist tool in place of its own picture (an empty one restores it)
    // and `label` under it.
    void SetAssistSprite(const QUrl& sprite, const QString& label);
    // Back to how a new toolbar starts, for a toolbar kept from a screen that closed.
    void Renew();

    // The toolbar is cut into five equal zones along its longer side, counted from its pivot's
    // edge. The zone of `tool` in item coordinates (origin top-left, y down).
    QRectF ZoneRect(Tool tool) const;
    QVariantList Zones() const;
    // The tool under `point` (item coordinates); a point beyond either end counts to the zone at
    // that end.
    Tool ToolAt(QPointF point) const;
    // Bound to a press on the toolbar: sends "ToolClicked" with the tool under the point.
    Q_INVOKABLE void Press(QPointF point);
    Q_INVOKABLE void Release();
    // A tool used by other means than a press on its zone (a screen reader): "ToolClicked".
    Q_INVOKABLE void Activate(int tool);

    QUrl UndoImage() const { return UndoEnabled() ? canUndo : noUndo; }
    QUrl ClearImage() const { return ClearEnabled() ? canClear : noClear; }
    QUrl AssistImage() const { return assistSprite.isEmpty() ? hintSprite : assistSprite; }
    bool UndoEnabled() const { return allowUndo && !paused; }
    bool ClearEnabled() const { return allowClear && !paused; }
    bool AssistEnabled() const { return !paused; }
    QColor AssistTextColor() const { return AssistEnabled() ? textColor : DisabledColor(); }
    QColor UndoTextColor() const { return UndoEnabled() ? textColor : DisabledColor(); }
    QColor ClearTextColor() const { return ClearEnabled() ? textColor : DisabledColor(); }
    QColor TextColor() const { return textColor; }
    QString AssistText() const { return assistText; }
    QString HintText() const { return hintText; }
    int PressedTool() const { return pressedTool; }
    // The label colour of a tool that does nothing now.
    static QColor DisabledColor();

signals:
    void buttonsChanged();
    void assistChanged();
    void pressedToolChanged();
    void zonesChanged();

private:
    static QString CountText(int count);
    // The toolbar's longer side is its height.
    bool Tall() const { return height() > width(); }
    // Zones are counted from the far end of the item's axis (the pivot sits at its end).
    bool FromFarEnd() const;
    void SetPressedTool(int tool);
    static constexpr int NUM_TOOLS = static_cast<int>(Tool::LAST);
    std::array<QRectF, NUM_TOOLS> ZoneRects() const;
    // zonesChanged, unless the zones are those last read.
    void TellZonesIfMoved();

    QUrl canUndo;
    QUrl noUndo;
    QUrl canClear;
    QUrl noClear;
    QUrl hintSprite;
    QUrl assistSprite;
    bool allowUndo = false;
    bool allowClear = false;
    // The game is paused: Undo, Clear and the assist tool show disabled.
    bool paused = false;
    QColor textColor;
    QString assistText = tr("Hint");
    QString hintText;
    int pressedTool = -1;
    // The zones as Zones() last gave them; none before it was first read.
    mutable std::optional<std::array<QRectF, NUM_TOOLS>> zonesRead;
};
