/*
 * Sorts renderers into horizontal strips of the world so that a view tests only the strips it
 * touches, plus one list of those that fit no strip. Rebuild sets the strip range and gives each
 * renderer a slot number, which the renderer keeps so that Update can find its slot again. Update
 * moves single renderers within that fixed range through Unfile and File. Query reads the same
 * lists and reports slot numbers, so its results hold only for the list last given to Rebuild.
 */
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
// Renderers crossing this many bands or more are checked by every query instead.
constexpr int MAX_BANDS = 8;
// Multiplying by a power of two's inverse is exact: the same as dividing.
int BandOf(float y) { return static_cast<int>(std::floor(y * (1 / BAND_HEIGHT))); }
// Keeps the float-to-int conversion in BandOf defined: below 1e6 in size, band numbers stay
// between -1954 and 1953.
bool InBandRange(float y) { return std::isfinite(y) && std::fabs(y) < 1e6f; }
// Bounds that go under the bands they cross; others are checked by every query.
bool Banded(const Rect& b) {
    // The difference of band numbers is one less than the bands touched: 0 to 4095 gives 7 - 0 and
    // passes, 0 to 4096 gives 8 and does not.
    return !b.IsEmpty() && InBandRange(b.yMin) && InBandRange(b.yMax) && BandOf(b.yMax) - BandOf(b.yMin) < MAX_BANDS;
}
}  // namespace

void CullingIndex::Rebuild(const std::vector<SceneRenderers::Entry>& renderers, uint32_t drawnLayers) {
    slots_.assign(renderers.size(), Slot{});
    seen_.assign(renderers.size(), 0);
    query_ = 0;
    drawnLayers_ = drawnLayers;
    wide_.clear();
    std::fill(std::begin(layerCounts_), std::end(layerCounts_), 0);
    int lowest = 0, highest = -1;
    for (size_t i = 0; i < renderers.size(); ++i) {
        Renderable* renderable = renderers[i].renderable;
        Slot& slot = slots_[i];
        slot.renderable = renderable;
        renderable->SetCullSlot(static_cast<int>(i));
        renderable->ClearBoundsQueued();
        slot.layerBit = Camera::LayerBit(renderable->Object().Layer()) & drawnLayers;
        if (!slot.layerBit) continue;
        ++layerCounts_[std::countr_zero(slot.layerBit)];
        slot.bounds = renderable->GetBounds();
        if (!Banded(slot.bounds)) {
            // Marks the slot as wide for the second pass, which does the actual filing.
            slot.lastBand = slot.firstBand - 1;
            continue;
        }
        // Absolute bands for now; made relative to the lowest once it is known.
        slot.firstBand = BandOf(slot.bounds.yMin);
        slot.lastBand = BandOf(slot.bounds.yMax);
        // True only for the first banded renderer, whose bands replace the starting values. With
        // none at all the range stays 0 to -1 and bandCount_ becomes 0.
        if (highest < lowest) lowest = slot.firstBand, highest = slot.lastBand;
        lowest = std::min(lowest, slot.firstBand);
        highest = std::max(highest, slot.lastBand);
    }
    firstBand_ = lowest;
    bandCount_ = highest - lowest + 1;
    // The outer vector only grows, so bandCount_, not bands_.size(), is the limit of the bands in
    // use.
    if (static_cast<int>(bands_.size()) < bandCount_) bands_.resize(bandCount_);
    for (auto& list : bands_) list.clear();
    for (size_t i = 0; i < slots_.size(); ++i) {
        Slot& slot = slots_[i];
        if (!slot.layerBit) continue;
        if (slot.lastBand < slot.firstBand) {
            wide_.push_back(static_cast<int>(i));
            continue;
        }
        slot.firstBand -= firstBand_;
        slot.lastBand -= firstBand_;
        for (int band = slot.firstBand; band <= slot.lastBand; ++band) bands_[band].push_back(static_cast<int>(i));
    }
}

void CullingIndex::Update(const std::vector<Renderable*>& moved) {
    for (Renderable* renderable : moved) {
        int i = renderable->CullSlot();
        // Skips a renderer whose remembered slot is out of range or now belongs to another one.
        if (i < 0 || i >= static_cast<int>(slots_.size()) || slots_[i].renderable != renderable) continue;
        renderable->ClearBoundsQueued();
        Slot& slot = slots_[i];
        uint32_t layerBit = Camera::LayerBit(renderable->Object().Layer()) & drawnLayers_;
        // A slot in the wide list never takes this shortcut, so a renderer that has shrunk or come
        // back into range gets filed under bands again.
        if (layerBit && layerBit == slot.layerBit && slot.lastBand >= slot.firstBand) {
            // Still within the same bands: only the bounds the queries test change.
            Rect bounds = renderable->GetBounds();
            if (Banded(bounds) && BandOf(bounds.yMin) - firstBand_ == slot.firstBand &&
                BandOf(bounds.yMax) - firstBand_ == slot.lastBand) {
                slot.bounds = bounds;
                continue;
            }
        }
        if (slot.layerBit) {
            // Must come before File, which overwrites the band numbers that tell where the slot is
            // filed now.
            Unfile(i);
            --layerCounts_[std::countr_zero(slot.layerBit)];
        }
        slot.layerBit = Camera::LayerBit(renderable->Object().Layer()) & drawnLayers_;
        if (!slot.layerBit) continue;
        ++layerCounts_[std::countr_zero(slot.layerBit)];
        slot.bounds = renderable->GetBounds();
        File(i);
    }
}

void CullingIndex::File(int i) {
    Slot& slot = slots_[i];
    const Rect& b = slot.bounds;
    if (Banded(b)) {
        slot.firstBand = BandOf(b.yMin) - firstBand_;
        slot.lastBand = BandOf(b.yMax) - firstBand_;
        // With firstBand_ -1 and bandCount_ 3, absolute bands -1 to 1 exist; bounds reaching y =
        // 1100 give band 2, relative 3, and go to the wide list.
        if (slot.firstBand >= 0 && slot.lastBand < bandCount_) {
            for (int band = slot.firstBand; band <= slot.lastBand; ++band) bands_[band].push_back(i);
            return;
        }
    }
    slot.firstBand = 0;
    slot.lastBand = -1;
    wide_.push_back(i);
}

void CullingIndex::Unfile(int i) {
    const Slot& slot = slots_[i];
    // Fills the gap with the last element instead of shifting the rest, as the order within a list
    // carries no meaning.
    auto drop = [i](std::vector<int>& list) {
        auto it = std::find(list.begin(), list.end(), i);
        if (it == list.end()) return;
        *it = list.back();
        list.pop_back();
    };
    if (slot.lastBand < slot.firstBand) {
        drop(wide_);
        return;
    }
    for (int band = slot.firstBand; band <= slot.lastBand; ++band) drop(bands_[band]);
}

int CullingIndex::Query(const Rect& view, uint32_t mask, std::vector<int>& out) {
    int onLayers = 0;
    for (uint32_t bits = mask; bits; bits &= bits - 1) onLayers += layerCounts_[std::countr_zero(bits)];
    if (onLayers == 0) return 0;
    // A new number makes all marks in seen_ stale at once, without clearing them. Rebuild zeroes
    // both, so the first query is number 1 and matches no fresh mark.
    ++query_;
    auto consider = [&](int i) {
        // A renderer filed under several bands turns up once for each, but may be reported only
        // once.
        if (seen_[i] == query_) return;
        seen_[i] = query_;
        const Slot& slot = slots_[i];
        if ((slot.layerBit & mask) && slot.bounds.Overlaps(view)) out.push_back(i);
    };
    for (int i : wide_) consider(i);
    if (view.IsEmpty()) return onLayers;
    // The limits turn an unbounded view into finite band numbers. With firstBand_ -2, a yMin of
    // -100 falls in absolute band -1, relative 1. A view wholly below the bands makes last
    // negative, and the loop does not run.
    double from = std::floor(std::max(view.yMin, -1e6f) / BAND_HEIGHT) - firstBand_;
    double to = std::floor(std::min(view.yMax, 1e6f) / BAND_HEIGHT) - firstBand_;
    int first = static_cast<int>(std::max(from, 0.0));
    int last = static_cast<int>(std::min(to, static_cast<double>(bandCount_ - 1)));
    for (int band = first; band <= last; ++band)
        for (int i : bands_[band]) consider(i);
    return onLayers;
}

}  // namespace stackora
