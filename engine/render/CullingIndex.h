#pragma once
// The renderer's index of where its renderers are, so a camera meets only the ones that
// can show: each renderer on a drawn layer is filed under the horizontal bands of the
// world its bounds cross (a tall tower's pieces spread over many bands, a view covers a
// few), and re-filed only when the scene says its bounds moved. Renderers as wide as
// many bands (backgrounds, shades) are checked by every query.

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/SceneRenderers.h"

namespace stackora {

class Renderable;

class CullingIndex {
public:
    // Files every renderer anew: after the renderers were gathered again or the drawn
    // layers changed. Renderers on layers outside `drawnLayers` are left out. The
    // renderers are the caller's and must stay alive until the next Rebuild.
    void Rebuild(const std::vector<SceneRenderers::Entry>& renderers, uint32_t drawnLayers);
    // Re-files renderers whose bounds or layer changed; ones this index does not hold are skipped.
    void Update(const std::vector<Renderable*>& moved);

    // Slots (positions in the rebuilt list) of the renderers on `mask`'s layers whose
    // bounds meet `view`, in no particular order, appended to `out`. Returns how many
    // renderers are on those layers, seen or not.
    int Query(const Rect& view, uint32_t mask, std::vector<int>& out);

private:
    struct Slot {
        Renderable* renderable = nullptr;
        Rect bounds;
        uint32_t layerBit = 0;  // 0: on no drawn layer, filed nowhere
        int firstBand = 0, lastBand = -1;  // lastBand < firstBand: in the wide list
    };
    void File(int slot);
    void Unfile(int slot);

    std::vector<Slot> slots_;
    // Bands from firstBand_ up; a renderer that moves outside them goes to the wide list
    // until the next Rebuild. Their lists keep their memory from one Rebuild to the next.
    std::vector<std::vector<int>> bands_;
    int firstBand_ = 0, bandCount_ = 0;
    std::vector<int> wide_;
    std::vector<uint64_t> seen_;  // per slot, the query that last met it
    uint64_t query_ = 0;
    uint32_t drawnLayers_ = 0;
    int layerCounts_[32] = {};
};

}  // namespace stackora
