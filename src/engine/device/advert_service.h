#pragma once

#include "engine/core/object.h"
#include "engine/core/service.h"
#include "engine/device/advert.h"
#include "engine/draw/text.h"

#include <mutex>
#include <optional>

namespace engine {

struct AdvertState {
    std::string unit;
    std::vector<std::function<void()>> onEarned;
    std::vector<std::function<void()>> onClosed;
    /// The real seconds of reachable network that the load still needs; nothing unless it has been asked for.
    std::optional<double> loadLeft;
    bool loaded = false;
};

/// The local advert service: it "loads" a house card, and shows it over the held game.
class AdvertService : public Service<AdvertService> {
public:
    explicit AdvertService(std::string card) : card_(std::move(card)) {}

    void load(const std::shared_ptr<AdvertState>& advert);
    void show(const std::shared_ptr<AdvertState>& advert);
    bool showing() const { return shown_ != nullptr; }

    void advanceLoads(double realSeconds);
    /// A frame of the card, in place of one of the game's.
    void runCard(double realSeconds);

    void post(std::function<void()> work);
    void runPosted();

private:
    void buildCard();
    void close(bool earned);

    std::string card_;
    std::vector<std::weak_ptr<AdvertState>> loading_;
    std::shared_ptr<AdvertState> shown_;
    double secondsLeft_ = 0;
    Ref<Object> cardObject_;
    Ref<OverlayText> countdown_;

    std::mutex postMutex_;
    std::vector<std::function<void()>> posted_;
};

} // namespace engine
