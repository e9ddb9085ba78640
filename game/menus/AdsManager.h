#pragma once
// Rewarded videos. The ad service comes with the shops and the second-chance screen;
// until then no video is ever ready.

namespace stackora {

class AdsManager {
public:
    static AdsManager& GetInstance() {
        static AdsManager instance;
        return instance;
    }
    bool CanShowRewardedVideoAds() const { return false; }
};

}  // namespace stackora
