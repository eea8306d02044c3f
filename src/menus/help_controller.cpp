#include "help_controller.h"

#include "model/game_manager.h"
#include "platform/app.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/notifications.h"
#include "platform/text_resource.h"
#include "services/views/privacy_controller.h"
#include "menus/help_item.h"
#include "dialogs/ui_utils.h"

#include <QMetaObject>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {
QString TouchWords(const QString& text) {
    return QString::fromStdString(GameManager::PlatformClickStr(text.toStdString()));
}

// One piece of the help text between separators: its first line is the header.
HelpController::Entry ParseEntry(const QString& piece) {
    const qsizetype lineEnd = piece.indexOf(QLatin1Char('\n'));
    const QString header = (lineEnd < 0 ? piece : piece.left(lineEnd)).trimmed();
    QString desc = lineEnd < 0 ? QString() : piece.mid(lineEnd + 1).trimmed();
    desc += QLatin1Char('\n');
    desc.replace(QStringLiteral("\n*"), QStringLiteral("\n\u2022"));
    return {TouchWords(header), TouchWords(desc)};
}

// How far the list's content can move, in its own units.
double ScrollRange(const QQuickItem* scroll) {
    return scroll->property("contentHeight").toDouble() - scroll->height();
}
}  // namespace

QList<HelpController::Entry> HelpController::ParseHelp(const QString& text) {
    QString rest = text;
    rest.remove(QLatin1Char('\r'));
    const qsizetype first = rest.indexOf(QLatin1Char('+'));
    if (first < 0) return {};
    rest = rest.mid(first + 1);

    QList<Entry> entries;
    // Each line that begins with "+" starts the next entry.
    for (const QString& piece : rest.split(QStringLiteral("\n+"))) {
        if (!piece.isEmpty()) entries.append(ParseEntry(piece));
    }
    return entries;
}

QString HelpController::OpeningTitle(int mode) {
    return mode >= 0 && mode < static_cast<int>(modeHelp.size()) ? QString::fromLatin1(modeHelp[mode]) : QString();
}

double HelpController::ScrollPositionOf(int index) { return std::clamp(1.0 - 0.1 * index, 0.0, 1.0); }

HelpController::HelpController(QQuickItem* parent) : View(parent) {}

double HelpController::VerticalPosition() const {
    if (!scrollRect) return 1.0;
    const double range = ScrollRange(scrollRect);
    if (range <= 0.0) return 1.0;
    const double offset = scrollRect->property("contentY").toDouble() - scrollRect->property("originY").toDouble();
    return std::clamp(1.0 - offset / range, 0.0, 1.0);
}

void HelpController::SetVerticalPosition(double position) {
    if (!scrollRect) return;
    // A positioner lays out its children when it is next drawn; the range needs them placed.
    if (listContainer && listContainer->metaObject()->indexOfMethod("forceLayout()") >= 0) {
        QMetaObject::invokeMethod(listContainer, "forceLayout");
    }
    const double range = std::max(0.0, ScrollRange(scrollRect));
    const double origin = scrollRect->property("originY").toDouble();
    scrollRect->setProperty("contentY", origin + (1.0 - std::clamp(position, 0.0, 1.0)) * range);
}

void HelpController::Start() {
    UIUtils::AdjustThreshold();
    const double position = BuildItems(OpeningTitle(static_cast<int>(GameManager::mode)));
    if (position < 1.0) StartRoutine("ScrollAfterLayout", ScrollAfterLayout(position));
}

QString HelpController::TranslatedAsset(const QString& asset, const QString& language) {
    if (language.isEmpty() || !asset.endsWith(QLatin1String(".txt"))) return {};
    return asset.chopped(4) + u'.' + language + QLatin1String(".txt");
}

double HelpController::BuildItems(const QString& title) {
    double position = 1.0;
    const QList<Entry> english = ParseHelp(TextResource::Load(helpAsset));
    // The player's language has a help text of its own, entry for entry as the English one; the
    // entry to open is found by its English title.
    QList<Entry> entries = english;
    const QString translated = TranslatedAsset(helpAsset, App::Current() ? App::Current()->Language() : QString());
    if (!translated.isEmpty() && TextResource::Exists(translated)) {
        QList<Entry> own = ParseHelp(TextResource::Load(translated));
        if (own.size() == english.size()) {
            entries = std::move(own);
        } else {
            Log::Warning("The help text " + translated.toStdString() + " does not match the English entries");
        }
    }
    for (qsizetype i = 0; i < entries.size(); ++i) {
        auto* item = View::InstantiateAs<HelpItem>(itemTemplate, listContainer);
        if (!item) continue;
        item->setObjectName(QStringLiteral("HelpItem%1").arg(i));
        item->SetLocalScale(1.0);
        item->SetupText(entries[i].header, entries[i].desc);
        if (!title.isEmpty() && english[i].header == title) {
            item->ShowDesc(true);
            position = ScrollPositionOf(static_cast<int>(i));
            openedItem = item;
        }
        allItems.append(item);
    }
    if (!allItems.isEmpty() && allItems.last()) allItems.last()->SetLast();
    return position;
}

Routine HelpController::ScrollAfterLayout(double position) {
    co_await NextFrame();
    SetVerticalPosition(position);
    KeepTopInView(openedItem);
}

void HelpController::KeepTopInView(QQuickItem* item) {
    if (!scrollRect || !listContainer || !item) return;
    if (auto* header = item->findChild<QQuickItem*>(item->objectName() + QLatin1String("Header"))) item = header;
    // The list starts under the top bar: its top padding is the bar and one spacing. Both tops
    // are compared in the list's own units.
    const double barHeight =
        listContainer->property("topPadding").toDouble() - listContainer->property("spacing").toDouble();
    const double itemTop = scrollRect->mapFromItem(item, QPointF(0, 0)).y();
    if (itemTop >= barHeight) return;
    const double origin = scrollRect->property("originY").toDouble();
    const double contentY = scrollRect->property("contentY").toDouble() - (barHeight - itemTop);
    // Down to a whole unit, so the header never sits a fraction under the bar.
    scrollRect->setProperty("contentY", std::max(origin, std::floor(contentY)));
}

void HelpController::Update() {
    if (Input::GetKeyDown(Input::KeyCode::Escape)) {
        Input::Use(Input::KeyCode::Escape);
        ExitHelp();
    }
}

void HelpController::ExitHelp() {
    if (IsDestroyed()) return;
    // Destroying takes the panel out of the view tree; the news goes up from where it was.
    const QPointer<QQuickItem> parent = parentItem();
    View::Destroy(this);
    if (parent) Notifications::SendUp(parent, "WindowClosed");
}

void HelpController::ShowPolicy() { PrivacyController::ShowPolicy(); }
