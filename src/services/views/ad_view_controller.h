#pragma once

#include "platform/routine.h"

#include "platform/view.h"
#include "services/house_ad_network.h"

#include <QColor>
#include <QString>
#include <QUrl>

#include <optional>

// The common part of the house network's advert views: which house advert is on screen and its
// texts, picture and colour, for the template to bind to. Refresh() reads them from the network
// whenever what it shows changes; the advert's button opens the promoted game's store page.
class AdViewController : public View {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool shown READ Shown NOTIFY advertChanged)
    Q_PROPERTY(QString adId READ AdId NOTIFY advertChanged)
    Q_PROPERTY(QString title READ Title NOTIFY advertChanged)
    Q_PROPERTY(QString tagline READ Tagline NOTIFY advertChanged)
    Q_PROPERTY(QString text READ Text NOTIFY advertChanged)
    Q_PROPERTY(QString actionText READ ActionText NOTIFY advertChanged)
    Q_PROPERTY(bool promotion READ Promotion NOTIFY advertChanged)
    Q_PROPERTY(QUrl picture READ Picture NOTIFY advertChanged)
    Q_PROPERTY(QColor accent READ Accent NOTIFY advertChanged)
    // Who the advert is from.
    Q_PROPERTY(QString sponsor READ Sponsor NOTIFY advertChanged)

public:
    explicit AdViewController(QQuickItem* parent = nullptr);

    bool Shown() const { return shown.has_value(); }
    QString AdId() const;
    QString Title() const;
    QString Tagline() const;
    QString Text() const;
    QString ActionText() const;
    bool Promotion() const;
    QUrl Picture() const;
    QColor Accent() const;
    QString Sponsor() const;

    // Reads what the network shows in this view's place (nothing without a house network).
    void Refresh();

    // Bound to the advert's button: a promoted game's store page.
    Q_INVOKABLE virtual void ActionPressed();

signals:
    void advertChanged();

protected:
    // What this view shows, from the network.
    virtual std::optional<HouseAdNetwork::Shown> Current(const HouseAdNetwork& network) const = 0;
    // After Refresh(), for what depends on the advert.
    virtual void Refreshed() {}
    void Start() override;

    std::optional<HouseAdNetwork::Shown> shown;
};
