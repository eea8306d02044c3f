#pragma once

#include "platform/routine.h"

#include "engine/sudoku_utils.h"
#include "model/game_manager.h"
#include "platform/view.h"

#include <QPointer>
#include <QQmlComponent>
#include <QString>

#include <array>
#include <utility>

class MessageBoxController;
class NumberInputController;
class PasteInputController;
class SharePanelController;
class SlotInputController;

// The game manager's live instance: the one view, kept across scenes, that holds the templates
// of the dialogs, panels and banners, creates them, switches scenes, runs the game manager's
// timed routines and forwards store links, the review prompt and auto-rotation to the platform.
// The first scene declares it; a second one, brought by a reloaded scene, removes itself.
class GameManagerController : public View, public GameManager::Instance {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* settingsTemplate MEMBER settingsTemplate NOTIFY templatesChanged)
    Q_PROPERTY(QQmlComponent* msgBoxTemplate MEMBER msgBoxTemplate NOTIFY templatesChanged)
    Q_PROPERTY(QQmlComponent* privacyTemplate MEMBER privacyTemplate NOTIFY templatesChanged)
    Q_PROPERTY(QQmlComponent* numInputTemplate MEMBER numInputTemplate NOTIFY templatesChanged)
    Q_PROPERTY(QQmlComponent* slotInputTemplate MEMBER slotInputTemplate NOTIFY templatesChanged)
    Q_PROPERTY(QQmlComponent* helpTemplate MEMBER helpTemplate NOTIFY templatesChanged)
    Q_PROPERTY(QQmlComponent* achBannerTemplate MEMBER achBannerTemplate NOTIFY templatesChanged)
    Q_PROPERTY(QQmlComponent* shareTemplate MEMBER shareTemplate NOTIFY templatesChanged)
    Q_PROPERTY(QQmlComponent* pasteTemplate MEMBER pasteTemplate NOTIFY templatesChanged)

public:
    // Store pages, by platform: each prefix is followed by the app's id (its Android package
    // name), or on iOS by its App Store path.
    static constexpr const char* GOOGLE_STORE_LINK = "market://details?id=";
    static constexpr const char* AMAZON_STORE_LINK = "https://www.amazon.com/gp/mas/dl/android?p=";
    static constexpr const char* APPLE_STORE_LINK = "itms-apps://apps.apple.com/app/";
    static constexpr const char* WEB_STORE_LINK = "https://play.google.com/store/apps/details?id=";
    // App Store paths of our apps by package name (build constants); other ids are used as they are.
    static const std::array<std::pair<const char*, const char*>, 1> APP_STORE_PATHS;
    // Seconds each achievement banner stays.
    static constexpr double BANNER_SECONDS = 2.0;
    // Seconds between tries to save while saving fails.
    static constexpr double SAVE_RETRY_SECONDS = 5.0;
    // The notice shown once when the player's progress cannot be saved.
    static constexpr const char* SAVE_FAILED_MESSAGE =
        "<b>Can't save right now</b>\nThe device may be out of space. Keep playing: your progress "
        "will be saved as soon as there is room.";

    // The notice shown once a run when a stored record could not be read.
    static constexpr const char* KEPT_ASIDE_MESSAGE =
        "<b>Some progress could not be read</b>\nA copy of it was kept in the game's data folder, "
        "so nothing was thrown away.";

    // The notice shown when the data file was damaged and replaced; %1 is the copy's name.
    static constexpr const char* MOVED_ASIDE_MESSAGE =
        "<b>Saved progress was damaged</b>\nEverything that could still be read was kept. The damaged "
        "file is kept as %1 in the game's data folder.";

    QQmlComponent* settingsTemplate = nullptr;
    QQmlComponent* msgBoxTemplate = nullptr;
    QQmlComponent* privacyTemplate = nullptr;
    QQmlComponent* numInputTemplate = nullptr;
    QQmlComponent* slotInputTemplate = nullptr;
    QQmlComponent* helpTemplate = nullptr;
    QQmlComponent* achBannerTemplate = nullptr;
    QQmlComponent* shareTemplate = nullptr;
    QQmlComponent* pasteTemplate = nullptr;

    // The panels and the last message box, all of the current scene: they count as absent once
    // their scene is gone.
    static inline QPointer<QQuickItem> settingsPanel;
    static inline QPointer<QQuickItem> helpPanel;
    static inline QPointer<MessageBoxController> msgBox;
    static inline QPointer<QQuickItem> sharePanel;

    explicit GameManagerController(QQuickItem* parent = nullptr);
    ~GameManagerController() override;

    // The live instance, or nullptr.
    static GameManagerController* Live();

    // Replaces the current scene by `sceneName` after the current frame.
    static void LoadScene(const QString& sceneName);
    // Plays a new puzzle of `level` in the puzzle scene; level 0 resumes the slot's stored one.
    static void StartPuzzle(int level);
    // Types in a puzzle in the puzzle scene.
    static void EditPuzzle();
    // Opens these givens in the editor of the current mode, as if they had been typed in.
    static void EditGivens(const Grid& givens);

    // The dialogs, made under the top-most canvas of the current scene; none without a canvas.
    static MessageBoxController* ShowMessage(const QString& msg);
    static NumberInputController* ShowNumberInput(const QString& msg, QObject* msgObj, const QString& method);
    static SlotInputController* ShowSlotInput(const QString& msg, QObject* msgObj, const QString& method);
    // The share panel of the stored puzzle of the current slot (none when there is none).
    static SharePanelController* ShowShare();
    // The paste dialog; a puzzle read from it is answered as `method` on `msgObj`.
    static PasteInputController* ShowPaste(QObject* msgObj);
    // The settings panel, made once and then brought back; an open help panel closes.
    static void ShowSettings();
    // A new help panel.
    static void ShowHelp();

    // The puzzle's clock must stand still: a manual pause, or settings, a message box, the share
    // panel or a full-screen advert showing.
    static bool IsPaused();
    // Settings, help, the share panel or a message box is on screen: the keys are theirs, not the
    // screen's below.
    static bool DialogShowing();
    // Allows every orientation exactly when the device rotates its screen, then rotates
    // automatically.
    static void SetAutoRotation();
    // Whether the device rotates its screen with its position; true when that cannot be told.
    static bool DeviceAutoRotationIsOn();

    // Asks for a store review where the platform has an in-app review prompt (Google).
    static void ShowRateMe();
    // Opens the store page of the app whose package name is `storeId`.
    static void ShowAppStore(const QString& storeId);

    // Shows the queued achievement banners one after another, then drops the queue.
    Routine ShowAchBanners();
    // The in-app review flow.
    Routine ShowReviewAsync();
    // While saving fails: tells the player once, then tries to save again every
    // SAVE_RETRY_SECONDS until it works.
    Routine RetrySaves();
    Routine ShowKeptAside();
    Routine ShowMovedAside();

    void StartAchBanners() override;
    void StartSaveRetries() override;
    void StartKeptAsideNotice() override;
    void StartMovedAsideNotice() override;
    // The in-app review flow.
    void StartReview();

signals:
    void templatesChanged();

protected:
    void Awake() override;
    void Start() override;
};
