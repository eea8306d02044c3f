/*
 * Keeps a copy of what the network shows for this view and derives the template's properties from
 * it. Refresh() is the one place here that replaces the copy; the subclass picks the advert in
 * Current(). The getters return empty values while nothing is shown or no house advert is
 * attached.
 */
#include "ad_view_controller.h"

#include "dialogs/game_manager_controller.h"

#include <QCoreApplication>

#include <string>

namespace {
QString FromView(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
// A text of the house adverts in the player's language.
QString Translated(std::string_view text) {
    // The copy into a std::string adds the terminating null that translate() needs and a
    // string_view does not promise.
    return QCoreApplication::translate("HouseAds", std::string(text).c_str());
}
}  // namespace

AdViewController::AdViewController(QQuickItem* parent) : View(parent) {}

// Picks up an advert that was already on screen before this view existed.
void AdViewController::Start() { Refresh(); }

QString AdViewController::AdId() const { return shown && shown->ad ? FromView(shown->ad->id) : QString(); }

QString AdViewController::Title() const { return shown && shown->ad ? Translated(shown->ad->title) : QString(); }

QString AdViewController::Tagline() const { return shown && shown->ad ? Translated(shown->ad->tagline) : QString(); }

QString AdViewController::Text() const { return shown && shown->ad ? Translated(shown->ad->text) : QString(); }

QString AdViewController::ActionText() const { return shown && shown->ad ? Translated(shown->ad->action) : QString(); }

bool AdViewController::Promotion() const { return shown && shown->ad && shown->ad->IsPromotion(); }

QUrl AdViewController::Picture() const {
    if (!shown || !shown->ad) return {};
    return QUrl(QStringLiteral("qrc:/assets/") + FromView(shown->ad->picture));
}

// fromRgb() ignores the alpha bits, so the colour is opaque.
QColor AdViewController::Accent() const { return shown && shown->ad ? QColor::fromRgb(shown->ad->accent) : QColor(); }

QString AdViewController::Sponsor() const {
    if (!shown) return {};
    return Promotion() ? tr("From the makers of Numerella") : tr("A tip from Numerella");
}

void AdViewController::Refresh() {
    const HouseAdNetwork* network = HouseAdNetwork::Current();
    shown = network ? Current(*network) : std::nullopt;
    // The order matters: the subclass adapts to the new advert first, then the signal makes the
    // bindings read values that are already up to date.
    Refreshed();
    emit advertChanged();
}

void AdViewController::ActionPressed() {
    // Promotion() is true only with an advert present, which makes the dereference valid.
    if (Promotion()) GameManagerController::ShowAppStore(FromView(shown->ad->storeId));
}
