#pragma once
// Haptic feedback of a few kinds. While inactive (the player switched vibration off)
// requests are ignored, so play code never tests the setting itself.

#include <string_view>
#include <vector>

namespace stackora {

enum class HapticKind { Selection, Success, Failure, MediumImpact, HeavyImpact };

std::string_view HapticKindName(HapticKind kind);

class IHaptics {
public:
    virtual ~IHaptics() = default;
    virtual void SetActive(bool active) = 0;
    virtual bool IsActive() const = 0;
    virtual void Request(HapticKind kind) = 0;
};

// The desktop has no motor: delivered feedback is recorded and logged at debug level.
class DesktopHaptics : public IHaptics {
public:
    void SetActive(bool active) override { active_ = active; }
    bool IsActive() const override { return active_; }
    void Request(HapticKind kind) override;
    const std::vector<HapticKind>& Delivered() const { return delivered_; }
    void ClearDelivered() { delivered_.clear(); }

private:
    bool active_ = true;
    std::vector<HapticKind> delivered_;
};

}  // namespace stackora
