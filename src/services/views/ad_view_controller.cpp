#include "ad_view_controller.h"

#include "dialogs/game_manager_controller.h"

namespace {
QString FromView(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
}  // namespace

AdViewController::AdViewController(QQuickItem* parent) : View(parent) {}

void AdViewController::Start() { Refresh(); }

QString AdViewController::AdId() const { return shown && shown->ad ? FromView(shown->ad->id) : QString(); }

QString AdViewController::Title() const { return shown && shown->ad ? FromView(shown->ad->title) : QString(); }

QString AdViewController::Tagline() const { return shown && shown->ad ? FromView(shown->ad->tagline) : QString(); }

QString AdViewController::Text() const { return shown && shown->ad ? FromView(shown->ad->text) : QString(); }

QString AdViewController::ActionText() const { return shown && shown->ad ? FromView(shown->ad->action) : QString(); }

bool AdViewController::Promotion() const { return shown && shown->ad && shown->ad->IsPromotion(); }

QUrl AdViewController::Picture() const {
    if (!shown || !shown->ad) return {};
    return QUrl(QStringLiteral("qrc:/assets/") + FromView(shown->ad->picture));
}

QColor AdViewController::Accent() const { return shown && shown->ad ? QColor::fromRgb(shown->ad->accent) : QColor(); }

QString AdViewController::Sponsor() const {
    if (!shown) return {};
    return Promotion() ? QStringLiteral("From the makers of Numerella") : QStringLiteral("A tip from Numerella");
}

void AdViewController::Refresh() {
    const HouseAdNetwork* network = HouseAdNetwork::Current();
    shown = network ? Current(*network) : std::nullopt;
    Refreshed();
    emit advertChanged();
}

void AdViewController::ActionPressed() {
    if (Promotion()) GameManagerController::ShowAppStore(FromView(shown->ad->storeId));
}
