/*
 * Simulates an advert network on a queue of timed events. Loading, showing and closing adverts
 * change the state in Core and queue events; DeliverEvents later passes the due ones to Deliver,
 * which runs the subscribed handlers. The advert objects handed to users hold just an id and a
 * weak reference to Core, so either side may be destroyed first. Tokens tie a queued event to the
 * load or showing that caused it, so an overtaken event is ignored on delivery and need not be
 * removed from the queue. Time comes from a replaceable clock.
 */
#include "house_ad_network.h"

#include "platform/setting_list.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <map>
#include <utility>

// The counters below start at 1, which leaves 0 free to mean no advert and no token.
struct HouseAdNetwork::Core {
    enum class EventKind { InitDone, LoadAnswer, FailedToShow, RewardEarned, AutoClose, Closed };

    struct Event {
        double due = 0.0;
        uint64_t order = 0;  // keeps events of the same time in the order they were queued
        EventKind kind = EventKind::InitDone;
        uint64_t advert = 0;
        uint64_t token = 0;  // the load or the showing the event belongs to
        // Decided when the request is made, so a later change of the fill rate does not affect it.
        bool filled = false;
    };

    struct Advert {
        Format format = Format::Banner;
        std::string unitId;
        AdSize size;
        bool loaded = false;
        uint64_t loadToken = 0;  // the latest load; earlier answers are stale
        // Points into the static HouseAds::ads table, so nobody has to free it; null until a load
        // is first filled.
        const HouseAds::Ad* ad = nullptr;
        Callback loadedHandler, failedToShowHandler, earnedHandler, closedHandler;
    };

    std::function<double()> clock;
    Settings settings;
    double displayScale = 1.0;
    double fillCredit = 0.5;
    uint64_t nextAdvert = 1;
    uint64_t nextOrder = 1;
    uint64_t nextToken = 1;
    std::array<int, NUM_FORMATS> loadRequests{};
    std::array<size_t, NUM_FORMATS> nextAd{};
    std::map<uint64_t, Advert> adverts;
    std::vector<Event> events;
    std::vector<std::string> testDevices;
    Callback initDone, wakeUp, screenChanged;
    // One slot each: a newly filled banner replaces whichever banner was there, while a second
    // full-screen advert is refused by Show.
    std::optional<Shown> banner, fullScreen;
    uint64_t showing = 0;  // token of the current full-screen showing

    double Now() const { return clock(); }

    static void Run(const Callback& handler) {
        // A copy: the handler may destroy the advert that holds it.
        if (Callback copy = handler) copy();
    }

    void ScreenChanged() { Run(screenChanged); }

    // The event is stored before the wake-up runs, so a wake-up handler that asks NextEventTime()
    // already sees it. A negative delay counts as zero, and even then the event waits for a
    // DeliverEvents() call.
    void Queue(double delay, EventKind kind, uint64_t advert = 0, uint64_t token = 0, bool filled = false) {
        events.push_back({Now() + std::max(0.0, delay), nextOrder++, kind, advert, token, filled});
        Run(wakeUp);
    }

    // Null once the advert has been forgotten, and for id 0. Map entries do not move, so the
    // pointer survives the creation of other adverts but not the erasing of its own.
    Advert* Find(uint64_t id) {
        const auto it = adverts.find(id);
        return it == adverts.end() ? nullptr : &it->second;
    }

    uint64_t Create(Format format, const std::string& unitId, AdSize size) {
        const uint64_t id = nextAdvert++;
        Advert& advert = adverts[id];
        advert.format = format;
        advert.unitId = unitId;
        advert.size = size;
        return id;
    }

    // Whether the next request is filled (see the class comment).
    bool DrawFill(const Advert& advert) {
        // At a rate of 0.25 the credit goes from 0.5 to 0.75 and then to 1.0, which fills the
        // second request and leaves 0; the next fill is the sixth request.
        fillCredit += std::clamp(settings.fillRate, 0.0, 1.0);
        if (fillCredit < 1.0) return false;
        fillCredit -= 1.0;
        // An empty unit id gets no advert, yet its request has used up the credit like any other.
        return !advert.unitId.empty();
    }

    void Load(uint64_t id) {
        Advert* advert = Find(id);
        if (!advert) return;
        ++loadRequests[static_cast<size_t>(advert->format)];
        // The old advert is unusable as soon as a new load starts, and the new token makes any
        // answer still queued for an earlier load stale.
        advert->loaded = false;
        advert->loadToken = nextToken++;
        Queue(settings.loadLatency, EventKind::LoadAnswer, id, advert->loadToken, DrawFill(*advert));
    }

    bool IsLoaded(uint64_t id) {
        const Advert* advert = Find(id);
        return advert && advert->loaded;
    }

    const HouseAds::Ad* NextAd(Format format) {
        size_t& next = nextAd[static_cast<size_t>(format)];
        // The count only grows and the remainder picks the advert: with seven adverts, a format's
        // eighth fill finds next at 7 and starts again at index 0.
        const HouseAds::Ad* ad = &HouseAds::ads[next % HouseAds::ads.size()];
        ++next;
        return ad;
    }

    void Show(uint64_t id) {
        Advert* advert = Find(id);
        if (!advert) return;
        // A refused show leaves `loaded` as it was, so an advert turned away because another fills
        // the screen can still be shown later. The failure is queued so that its handler does not
        // run inside the caller's Show().
        if (!advert->loaded || settings.failToShow || fullScreen) {
            Queue(0.0, EventKind::FailedToShow, id);
            return;
        }
        advert->loaded = false;  // an advert is shown once
        fullScreen = Shown{id, advert->format, advert->ad, {}, Now(), false};
        // A new token per showing keeps old timers off later adverts. If closeAfter is 10 and the
        // player closes after 1 second, the queued AutoClose no longer matches when another advert
        // is up.
        showing = nextToken++;
        // Queued before the automatic close, so that the reward is delivered first when both fall
        // due at the same time.
        if (advert->format == Format::Rewarded) Queue(settings.rewardSeconds, EventKind::RewardEarned, id, showing);
        if (settings.closeAfter) Queue(*settings.closeAfter, EventKind::AutoClose, id, showing);
        ScreenChanged();
    }

    void CloseFullScreen() {
        if (!fullScreen) return;
        const uint64_t id = fullScreen->advert;
        fullScreen.reset();
        // No showing has token 0, so timers still queued match nothing; a rewarded advert closed
        // early therefore earns no reward.
        showing = 0;
        ScreenChanged();
        // By the time this event is delivered the screen has already been freed, so a closed
        // handler can show another advert.
        Queue(0.0, EventKind::Closed, id);
    }

    // The advert object is gone: a banner leaves the screen; a full-screen advert being shown
    // stays until the player closes it, but reports nothing more.
    void Forget(uint64_t id) {
        // Events queued for this id stay in the queue, but Find no longer returns the advert and
        // its handlers cannot run. Ids are not reused, so they cannot reach a newer advert either.
        adverts.erase(id);
        if (banner && banner->advert == id) {
            banner.reset();
            ScreenChanged();
        }
    }

    void Deliver(const Event& event) {
        Advert* advert = Find(event.advert);
        switch (event.kind) {
            case EventKind::InitDone:
                Run(initDone);
                return;
            case EventKind::LoadAnswer:
                // A stale or unfilled answer changes nothing and reports nothing: a banner already
                // on screen stays there when its reload is not filled.
                if (!advert || event.token != advert->loadToken || !event.filled) return;
                advert->loaded = true;
                advert->ad = NextAd(advert->format);
                if (advert->format == Format::Banner) {
                    banner = Shown{event.advert, Format::Banner, advert->ad, advert->size, Now(), false};
                    ScreenChanged();
                } else if (advert->format == Format::Rewarded) {
                    // Only rewarded adverts announce a finished load; the user of an interstitial
                    // asks IsLoaded() instead.
                    Run(advert->loadedHandler);
                }
                return;
            case EventKind::FailedToShow:
                if (advert) Run(advert->failedToShowHandler);
                return;
            case EventKind::RewardEarned:
                if (!fullScreen || event.token != showing || fullScreen->rewardEarned) return;
                // Marked even when the advert object has been destroyed, since the showing
                // outlives it; only the handler is skipped then.
                fullScreen->rewardEarned = true;
                ScreenChanged();
                if (advert) Run(advert->earnedHandler);
                return;
            case EventKind::AutoClose:
                if (fullScreen && event.token == showing) CloseFullScreen();
                return;
            case EventKind::Closed:
                if (advert) Run(advert->closedHandler);
                return;
        }
    }
};

namespace {

using Core = HouseAdNetwork::Core;

// What the three formats share: the advert's id in the network, which forgets it when the
// object goes (unless the network went first).
class HouseAdvert {
public:
    HouseAdvert(const std::shared_ptr<Core>& core, uint64_t advertId) : network(core), id(advertId) {}
    ~HouseAdvert() {
        if (const std::shared_ptr<Core> core = network.lock()) core->Forget(id);
    }
    HouseAdvert(const HouseAdvert&) = delete;
    HouseAdvert& operator=(const HouseAdvert&) = delete;

protected:
    template <class Action>
    void With(Action action) const {
        // The locked pointer keeps Core alive until the action ends. Once the network is gone the
        // action is skipped, so calls on a leftover advert do nothing and IsLoaded() answers
        // false.
        if (const std::shared_ptr<Core> core = network.lock()) action(*core);
    }
    // The member pointer selects which handler of the advert's record to set; subscribing again
    // replaces the earlier handler.
    void Subscribe(AdNetwork::Callback Core::Advert::*handler, AdNetwork::Callback callback) const {
        With([&](Core& core) {
            if (Core::Advert* advert = core.Find(id)) advert->*handler = std::move(callback);
        });
    }
    void Load() const {
        With([&](Core& core) { core.Load(id); });
    }
    bool IsLoaded() const {
        bool loaded = false;
        With([&](Core& core) { loaded = core.IsLoaded(id); });
        return loaded;
    }
    void Show() const {
        With([&](Core& core) { core.Show(id); });
    }

private:
    std::weak_ptr<Core> network;
    uint64_t id;
};

class HouseBanner : public AdNetwork::Banner, private HouseAdvert {
public:
    using HouseAdvert::HouseAdvert;
    // The base must be named here, because the plain name would find this override instead.
    void Load(const AdNetwork::Request&) override { HouseAdvert::Load(); }
};

class HouseInterstitial : public AdNetwork::Interstitial, private HouseAdvert {
public:
    using HouseAdvert::HouseAdvert;
    void OnClosed(AdNetwork::Callback handler) override { Subscribe(&Core::Advert::closedHandler, std::move(handler)); }
    void Load(const AdNetwork::Request&) override { HouseAdvert::Load(); }
    bool IsLoaded() const override { return HouseAdvert::IsLoaded(); }
    void Show() override { HouseAdvert::Show(); }
};

class HouseRewarded : public AdNetwork::Rewarded, private HouseAdvert {
public:
    using HouseAdvert::HouseAdvert;
    void OnFailedToShow(AdNetwork::Callback handler) override {
        Subscribe(&Core::Advert::failedToShowHandler, std::move(handler));
    }
    void OnLoaded(AdNetwork::Callback handler) override { Subscribe(&Core::Advert::loadedHandler, std::move(handler)); }
    void OnUserEarnedReward(AdNetwork::Callback handler) override {
        Subscribe(&Core::Advert::earnedHandler, std::move(handler));
    }
    void OnClosed(AdNetwork::Callback handler) override { Subscribe(&Core::Advert::closedHandler, std::move(handler)); }
    void Load(const AdNetwork::Request&) override { HouseAdvert::Load(); }
    bool IsLoaded() const override { return HouseAdvert::IsLoaded(); }
    void Show() override { HouseAdvert::Show(); }
};

std::function<double()> SteadyClock() {
    const auto start = std::chrono::steady_clock::now();
    return [start] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
}

std::optional<double> ParseNumber(std::string_view text) {
    double number = 0.0;
    const char* end = text.data() + text.size();
    const auto [stop, ec] = std::from_chars(text.data(), end, number);
    // from_chars stops at the first character it cannot use and accepts "inf" and "nan". Comparing
    // `stop` with the end turns away text such as "2s", and the last test turns away the
    // non-finite values.
    if (text.empty() || ec != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace

HouseAdNetwork::HouseAdNetwork(std::function<double()> clock) : core(std::make_shared<Core>()) {
    SetClock(std::move(clock));
}

HouseAdNetwork::~HouseAdNetwork() = default;

HouseAdNetwork* HouseAdNetwork::Current() { return dynamic_cast<HouseAdNetwork*>(&AdNetwork::Instance()); }

const HouseAdNetwork::Settings& HouseAdNetwork::GetSettings() const { return core->settings; }

void HouseAdNetwork::SetSettings(const Settings& settings) { core->settings = settings; }

// Due times already queued and the start of a showing are kept as plain numbers, so a new clock
// has to continue from the old one's time if either is still to make sense.
void HouseAdNetwork::SetClock(std::function<double()> clock) { core->clock = clock ? std::move(clock) : SteadyClock(); }

// Zero, negative, infinite and NaN scales are ignored and the previous scale stays.
void HouseAdNetwork::SetDisplayScale(double scale) {
    if (scale > 0.0 && std::isfinite(scale)) core->displayScale = scale;
}

std::optional<HouseAdNetwork::Shown> HouseAdNetwork::ShownBanner() const { return core->banner; }

std::optional<HouseAdNetwork::Shown> HouseAdNetwork::ShownFullScreen() const { return core->fullScreen; }

double HouseAdNetwork::RewardTimeLeft() const {
    const std::optional<Shown>& shown = core->fullScreen;
    if (!shown || shown->format != Format::Rewarded || shown->rewardEarned) return 0.0;
    // Shown at 10 with a reward time of 5, the advert has 3 seconds left at 12. The maximum holds
    // the result at 0 while the due reward event still waits for delivery.
    return std::max(0.0, shown->since + core->settings.rewardSeconds - core->Now());
}

void HouseAdNetwork::CloseFullScreen() { core->CloseFullScreen(); }

void HouseAdNetwork::SetOnScreenChanged(Callback changed) { core->screenChanged = std::move(changed); }

int HouseAdNetwork::LoadRequests(Format format) const { return core->loadRequests[static_cast<size_t>(format)]; }

const std::vector<std::string>& HouseAdNetwork::TestDeviceIds() const { return core->testDevices; }

// The handler is kept outside the event, so a second call before the first is delivered makes both
// events run the newer handler.
void HouseAdNetwork::Initialize(Callback done) {
    core->initDone = std::move(done);
    core->Queue(INIT_SECONDS, Core::EventKind::InitDone);
}

void HouseAdNetwork::SetTestDeviceIds(std::vector<std::string> ids) { core->testDevices = std::move(ids); }

// Creating an advert only records it; nothing is requested until Load(). The position plays no
// part here.
std::unique_ptr<AdNetwork::Banner> HouseAdNetwork::CreateBanner(const std::string& unitId, AdSize size, Position) {
    return std::make_unique<HouseBanner>(core, core->Create(Format::Banner, unitId, size));
}

std::unique_ptr<AdNetwork::Interstitial> HouseAdNetwork::CreateInterstitial(const std::string& unitId) {
    return std::make_unique<HouseInterstitial>(core, core->Create(Format::Interstitial, unitId, {}));
}

std::unique_ptr<AdNetwork::Rewarded> HouseAdNetwork::CreateRewarded(const std::string& unitId) {
    return std::make_unique<HouseRewarded>(core, core->Create(Format::Rewarded, unitId, {}));
}

double HouseAdNetwork::DeviceScale() const { return core->settings.deviceScale.value_or(core->displayScale); }

void HouseAdNetwork::DeliverEvents() {
    // Events queued by the handlers wait for the next delivery, so one delivery always ends.
    const double now = core->Now();
    std::vector<Core::Event>& events = core->events;
    std::stable_sort(events.begin(), events.end(), [](const Core::Event& a, const Core::Event& b) {
        return a.due < b.due || (a.due == b.due && a.order < b.order);
    });
    const auto firstLater =
        std::find_if(events.begin(), events.end(), [now](const Core::Event& e) { return e.due > now; });
    // An event due exactly now is included. The due events are copied out and erased before any
    // handler runs, because handlers may queue more and so reallocate the vector.
    const std::vector<Core::Event> due(events.begin(), firstLater);
    events.erase(events.begin(), firstLater);
    for (const Core::Event& event : due) core->Deliver(event);
}

std::optional<double> HouseAdNetwork::NextEventTime() const {
    const std::vector<Core::Event>& events = core->events;
    if (events.empty()) return std::nullopt;
    // New events are appended unsorted, so the whole vector has to be searched. The result lies in
    // the past when delivery is late.
    return std::min_element(events.begin(), events.end(),
                            [](const Core::Event& a, const Core::Event& b) { return a.due < b.due; })
        ->due;
}

void HouseAdNetwork::SetWakeUp(Callback wakeUp) { core->wakeUp = std::move(wakeUp); }

std::optional<HouseAdNetwork::Settings> HouseAdNetwork::Settings::FromSetting(std::string_view setting,
                                                                              std::string& error) {
    // Fields that are not named keep these defaults: "fill=0.5,latency=3" leaves rewardSeconds at
    // 5. The first bad field ends the parse, and the partly filled settings are dropped.
    Settings settings;
    const auto malformed = [&](const std::string& why) -> std::optional<Settings> {
        error = "advert setting: " + why;
        return std::nullopt;
    };
    std::string why;
    const std::optional<std::vector<SettingList::Item>> items = SettingList::Split(setting, why);
    if (!items) return malformed(why);
    for (const SettingList::Item& item : *items) {
        const std::string field(item.field);
        const std::string_view value = item.value;
        const std::optional<double> number = ParseNumber(value);
        // For fill=2 the error reads: advert setting: fill must be a number from 0 to 1, not "2".
        const auto bad = [&](const char* expected) {
            return malformed(field + " must be " + expected + ", not \"" + std::string(value) + "\"");
        };
        if (field == "fill") {
            if (!number || *number < 0.0 || *number > 1.0) return bad("a number from 0 to 1");
            settings.fillRate = *number;
        } else if (field == "latency" || field == "reward") {
            if (!number || *number < 0.0) return bad("a number of seconds");
            (field == "latency" ? settings.loadLatency : settings.rewardSeconds) = *number;
        } else if (field == "close") {
            if (value == "never") {
                settings.closeAfter.reset();
            } else {
                if (!number || *number < 0.0) return bad("a number of seconds or \"never\"");
                // Zero is allowed: the close is then due at once and happens at a following
                // delivery.
                settings.closeAfter = *number;
            }
        } else if (field == "show") {
            if (value != "ok" && value != "fail") return bad("\"ok\" or \"fail\"");
            settings.failToShow = value == "fail";
        } else if (field == "scale") {
            if (!number || *number <= 0.0) return bad("a number above 0");
            settings.deviceScale = *number;
        } else if (field == "consent") {
            if (value.empty()) return bad("a state such as \"pending\"");
            // Stored as written, without a check against known states.
            settings.consent = std::string(value);
        } else {
            return malformed("unknown field \"" + field + "\"");
        }
    }
    return settings;
}
