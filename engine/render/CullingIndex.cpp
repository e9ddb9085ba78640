#include "engine/render/CullingIndex.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Renderable.h"
#include "engine/scene/SceneObject.h"

namespace stackora {

namespace {
// About a third of a screen's height in world units.
constexpr float BAND_HEIGHT = 512;
// Multiplying by a power of two's inverse is exact: the same as dividing.
int BandOf(float y) { return static_cast<int>(std::floor(y * (1 / BAND_HEIGHT))); }
bool InBandRange(float y) { return std::isfinite(y) && std::fabs(y) < 1e6f; }
// Bounds that go under the bands they cross; others are checked by every query.
bool Banded(const Rect& b, int maxBands) {
    return !b.IsEmpty() && InBandRange(b.yMin) && InBandRange(b.yMax) && BandOf(b.yMax) - BandOf(b.yMin) < maxBands;
}
}  // namespace

void CullingIndex::Rebuild(const std::vector<SceneRenderers::Entry>& renderers, uint32_t drawnLayers) {
    slots_.clear();
    freeSlots_.clear();
    kept_.clear();
    seen_.clear();
    query_ = 0;
    drawnLayers_ = drawnLayers;
    wide_.clear();
    std::fill(std::begin(layerCounts_), std::end(layerCounts_), 0);
    for (auto& list : bands_) list.clear();
    bandCount_ = 0;
    Sync(renderers);
}

void CullingIndex::Sync(const std::vector<SceneRenderers::Entry>& renderers) {
    ++sync_;
    for (size_t i = 0; i < renderers.size(); ++i) {
        Renderable* renderable = renderers[i].renderable;
        int s = renderable->CullSlot();
        if (s >= 0 && s < static_cast<int>(slots_.size()) && slots_[s].renderable == renderable) {
            kept_[s] = sync_;
            slots_[s].order = static_cast<int>(i);
            if (renderable->BoundsQueued()) {
                Remove(s);
                Place(s);
            }
            continue;
        }
        if (freeSlots_.empty()) {
            s = static_cast<int>(slots_.size());
            slots_.emplace_back();
            kept_.push_back(0);
            seen_.push_back(0);
        } else {
            s = freeSlots_.back();
            freeSlots_.pop_back();
        }
        slots_[s] = Slot{};
        slots_[s].renderable = renderable;
        slots_[s].order = static_cast<int>(i);
        kept_[s] = sync_;
        renderable->SetCullSlot(s);
        Place(s);
    }
    // What left the list is dropped without a look at the renderer itself.
    for (size_t s = 0; s < slots_.size(); ++s) {
        if (!slots_[s].renderable || kept_[s] == sync_) continue;
        Remove(static_cast<int>(s));
        slots_[s].renderable = nullptr;
        freeSlots_.push_back(static_cast<int>(s));
    }
}

void CullingIndex::Update(const std::vector<Renderable*>& moved) {
    for (Renderable* renderable : moved) {
        int i = renderable->CullSlot();
        if (i < 0 || i >= static_cast<int>(slots_.size()) || slots_[i].renderable != renderable) continue;
        Remove(i);
        Place(i);
    }
}

void CullingIndex::Place(int i) {
    Slot& slot = slots_[i];
    slot.renderable->ClearBoundsQueued();
    slot.layerBit = Camera::LayerBit(slot.renderable->Object().Layer()) & drawnLayers_;
    if (!slot.layerBit) return;
    ++layerCounts_[std::countr_zero(slot.layerBit)];
    slot.bounds = slot.renderable->GetBounds();
    File(i);
}

void CullingIndex::Remove(int i) {
    Slot& slot = slots_[i];
    if (!slot.layerBit) return;
    Unfile(i);
    --layerCounts_[std::countr_zero(slot.layerBit)];
    slot.layerBit = 0;
}

void CullingIndex::Cover(int first, int last) {
    if (bandCount_ == 0) firstBand_ = first;
    int lowest = std::min(firstBand_, first);
    int highest = std::max(firstBand_ + bandCount_ - 1, last);
    // Bands past bandCount_ are empty, so the ones below can be put in front of them.
    if (lowest < firstBand_) bands_.insert(bands_.begin(), firstBand_ - lowest, std::vector<int>{});
    firstBand_ = lowest;
    bandCount_ = highest - lowest + 1;
    if (static_cast<int>(bands_.size()) < bandCount_) bands_.resize(bandCount_);
}

void CullingIndex::File(int i) {
    Slot& slot = slots_[i];
    const Rect& b = slot.bounds;
    if (Banded(b, MAX_BANDS)) {
        int first = BandOf(b.yMin), last = BandOf(b.yMax);
        if (bandCount_ == 0 || first < firstBand_ || last >= firstBand_ + bandCount_) Cover(first, last);
        slot.firstBand = first;
        slot.lastBand = last;
        for (int band = first; band <= last; ++band) {
            std::vector<int>& list = bands_[band - firstBand_];
            slot.at[band - first] = static_cast<int>(list.size());
            list.push_back(i);
        }
        return;
    }
    slot.firstBand = 0;
    slot.lastBand = -1;
    slot.at[0] = static_cast<int>(wide_.size());
    wide_.push_back(i);
}

void CullingIndex::Unfile(int i) {
    const Slot& slot = slots_[i];
    // The list's last entry takes the place of the one going, and learns where it is now.
    // A wide renderer's place is at[0]; a banded one's in band b is at[b - firstBand].
    auto drop = [this](std::vector<int>& list, int at, bool wide, int band) {
        int last = list.back();
        list[at] = last;
        Slot& moved = slots_[last];
        moved.at[wide ? 0 : band - moved.firstBand] = at;
        list.pop_back();
    };
    if (slot.lastBand < slot.firstBand) {
        drop(wide_, slot.at[0], true, 0);
        return;
    }
    for (int band = slot.firstBand; band <= slot.lastBand; ++band)
        drop(bands_[band - firstBand_], slot.at[band - slot.firstBand], false, band);
}

int CullingIndex::Query(const Rect& view, uint32_t mask, std::vector<int>& out) {
    int onLayers = 0;
    for (uint32_t bits = mask; bits; bits &= bits - 1) onLayers += layerCounts_[std::countr_zero(bits)];
    if (onLayers == 0) return 0;
    ++query_;
    auto consider = [&](int i) {
        if (seen_[i] == query_) return;
        seen_[i] = query_;
        const Slot& slot = slots_[i];
        if ((slot.layerBit & mask) && slot.bounds.Overlaps(view)) out.push_back(slot.order);
    };
    for (int i : wide_) consider(i);
    if (view.IsEmpty()) return onLayers;
    double from = std::floor(std::max(view.yMin, -1e6f) / BAND_HEIGHT) - firstBand_;
    double to = std::floor(std::min(view.yMax, 1e6f) / BAND_HEIGHT) - firstBand_;
    int first = static_cast<int>(std::max(from, 0.0));
    int last = static_cast<int>(std::min(to, static_cast<double>(bandCount_ - 1)));
    for (int band = first; band <= last; ++band)
        for (int i : bands_[band]) consider(i);
    return onLayers;
}

}  // namespace stackora
