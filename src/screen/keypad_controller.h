#pragma once

#include "platform/view.h"

#include "model/color.h"

#include <QColor>
#include <QString>
#include <QUrl>
#include <QVariantList>

#include <array>
#include <optional>

class Puzzle;

// The puzzle screen's keypad: digit, erase and note-mode keys (and the hardware keyboard's
// digits) as "KeyPressed" notifications, the pause button ("PauseChanged"), the status line and
// the puzzle's identity. Keys are coloured by the cells style.
class KeypadController : public View {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString status READ Status NOTIFY statusChanged)
    Q_PROPERTY(QString puzzleId READ PuzzleId NOTIFY puzzleIdChanged)
    // The colour of the status and identity texts on the current table.
    Q_PROPERTY(QColor textColor READ TextColor NOTIFY statusChanged)
    Q_PROPERTY(bool noteMode READ NoteMode NOTIFY noteModeChanged)
    Q_PROPERTY(VisibleKeys visibles READ Visibles NOTIFY keysChanged)
    // Per key, [0] erase, [1]-[9] digits, [10] the note-mode toggle.
    Q_PROPERTY(QVariantList keyVisibles READ KeyVisibles NOTIFY keysChanged)
    Q_PROPERTY(QVariantList keyColors READ KeyColors NOTIFY keysChanged)
    // Per key, the small count of digits still to place ("" for none), and the digit chosen
    // to place on tapped cells (-1: none).
    Q_PROPERTY(QVariantList keyCounts READ KeyCounts NOTIFY keysChanged)
    Q_PROPERTY(int chosenKey READ ChosenKey NOTIFY keysChanged)
    // Per digit key [1]-[9], how many of the digit are still to be placed.
    Q_PROPERTY(QVariantList keyLeft READ KeyLeft NOTIFY keysChanged)
    // Colour and size of the digit keys' labels.
    Q_PROPERTY(QColor keyLabelColor READ KeyLabelColor NOTIFY keysChanged)
    Q_PROPERTY(int keyLabelSize READ KeyLabelSize NOTIFY noteModeChanged)
    Q_PROPERTY(bool pauseVisible READ PauseVisible NOTIFY pauseButtonChanged)
    Q_PROPERTY(bool paused READ PausedShown NOTIFY pauseButtonChanged)
    // The pause button's picture: pauseSprite while running, resumeSprite while paused.
    Q_PROPERTY(QUrl pauseImage READ PauseImage NOTIFY pauseButtonChanged)
    Q_PROPERTY(QUrl pauseSprite MEMBER pauseSprite NOTIFY pauseButtonChanged)
    Q_PROPERTY(QUrl resumeSprite MEMBER resumeSprite NOTIFY pauseButtonChanged)

public:
    enum class VisibleKeys : int { All = 0, WithoutNote = 1, None = 2 };
    Q_ENUM(VisibleKeys)

    static constexpr int NUM_CELLS = 81;
    static constexpr int NUM_KEYS = 11;
    static constexpr int ERASE_KEY = 0;
    static constexpr int NOTE_KEY = 10;
    static constexpr int LABEL_SIZE = 40;
    static constexpr int NOTE_LABEL_SIZE = 24;
    // A noted digit's key in note mode on styles whose filled cells look like empty ones.
    static constexpr Color NOTED_KEY{0.4f, 0.4f, 1.0f, 1.0f};

    explicit KeypadController(QQuickItem* parent = nullptr);

    // Digit keys toggle notes instead of entering digits.
    // Both start as ResetKeys() sets them, with the keys below.
    bool noteMode;
    VisibleKeys visibles;

    // Recolours and shows or hides the digit keys for the puzzle's digits and the selected
    // cell's notes (-1: none selected).
    void UpdateKeys(const Puzzle* puzzle, int selected);
    void UpdateKeys(const std::optional<Puzzle>& puzzle, int selected);
    void ShowKeys(VisibleKeys vis);
    // The player aids on the digit keys: the counts of digits still to place (when
    // `counts` holds them) and the chosen digit (-1: none).
    void ShowAids(const std::optional<std::array<int, 10>>& counts, int chosen);
    // UpdateKeys and ShowAids at once, told to the keys once.
    void ShowKeysAndAids(const Puzzle* puzzle, int selected, const std::optional<std::array<int, 10>>& counts,
                         int chosen);
    // Tells the keys what a Renew left untold, when no ShowKeysAndAids follows it.
    void TellKeys();
    void ShowStatus(const Puzzle* puzzle);
    void ShowStatus(const std::optional<Puzzle>& puzzle);
    void ShowPuzzleId(const Puzzle* puzzle);
    void ShowPuzzleId(const std::optional<Puzzle>& puzzle);
    // Back to how a new keypad starts, for a keypad kept from a screen that closed. The keys
    // hear of it with the next change of theirs, ShowKeysAndAids or TellKeys: each telling
    // re-evaluates every key's bindings.
    void Renew();

    // Bound to the keys: key k passes k.
    Q_INVOKABLE void KeySelected(int keyNum);
    Q_INVOKABLE void PausePressed();
    // A tap on the puzzle's name: the share panel.
    Q_INVOKABLE void SharePressed();

    QString Status() const { return status; }
    QString PuzzleId() const { return puzzleId; }
    QColor TextColor() const { return textColor; }
    bool NoteMode() const { return noteMode; }
    VisibleKeys Visibles() const { return visibles; }
    bool KeyVisible(int key) const { return keyVisible[key]; }
    QColor KeyColor(int key) const { return keyColor[key]; }
    QVariantList KeyVisibles() const;
    QVariantList KeyColors() const;
    QVariantList KeyCounts() const;
    int ChosenKey() const { return chosenKey; }
    QString KeyCount(int key) const { return keyCount[key]; }
    QVariantList KeyLeft() const;
    QColor KeyLabelColor() const { return keyLabelColor; }
    int KeyLabelSize() const { return keyLabelSize; }
    bool PauseVisible() const { return pauseVisible; }
    bool PausedShown() const { return pausedShown; }
    QUrl PauseImage() const { return pausedShown ? resumeSprite : pauseSprite; }

signals:
    void statusChanged();
    void puzzleIdChanged();
    void noteModeChanged();
    void keysChanged();
    void pauseButtonChanged();

protected:
    void Start() override;
    // Reads the hardware keyboard.
    void Update() override;

private:
    // The keys as a new keypad shows them.
    void ResetKeys();
    // Sets the digit keys' looks for the puzzle, or the aids; true when a list changed.
    bool SetKeys(const Puzzle* puzzle, int selected);
    bool SetAids(const std::optional<std::array<int, 10>>& counts, int chosen);
    // keysChanged when a list changed or a Renew is still untold.
    void TellKeysIf(bool changed);
    void SetKeyLabelSize();
    void UpdatePauseButton();

    bool keysUntold = false;
    QString status;
    QString puzzleId;
    QColor textColor;
    // The keys' looks, as ResetKeys() starts them.
    std::array<bool, NUM_KEYS> keyVisible;
    std::array<QColor, NUM_KEYS> keyColor;
    std::array<QString, NUM_KEYS> keyCount;
    int chosenKey;
    // Index 1-9: digits still to be placed (all nine before the first refresh).
    std::array<int, NUM_KEYS> keyLeft;
    QColor keyLabelColor;
    int keyLabelSize = LABEL_SIZE;
    bool pauseVisible = true;
    bool pausedShown = false;
    QUrl pauseSprite;
    QUrl resumeSprite;
};
