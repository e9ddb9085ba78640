#pragma once
// The renderer's index of where its renderers are, so a camera meets only the ones that
// can show: each renderer on a drawn layer is filed under the horizontal bands of the
// world its bounds cross (a tall tower's pieces spread over many bands, a view covers a
// few), and re-filed only when the scene says its bounds moved. Renderers as wide as
// many bands (backgrounds, shades) are checked by every query. A renderer keeps its
// slot while it stays in the gathered list, so a new gathering files only the
// renderers that came, went or moved.

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/SceneRenderers.h"

namespace stackora {

class Renderable;

class CullingIndex {
public:
    // Files every renderer anew: after the drawn layers changed. Renderers on layers
    // outside `drawnLayers` are left out. The renderers are the caller's and must stay
    // alive until the next Rebuild or Sync.
    void Rebuild(const std::vector<SceneRenderers::Entry>& renderers, uint32_t drawnLayers);
    // After the renderers were gathered again: keeps the slots of the renderers still in
    // the list (re-filing those the scene marked as moved), files the new ones and
    // drops the ones gone. Touches no renderer that left the list: it may be freed.
    void Sync(const std::vector<SceneRenderers::Entry>& renderers);
    // Re-files renderers whose bounds or layer changed; ones this index does not hold are skipped.
    void Update(const std::vector<Renderable*>& moved);

    // Positions in the last gathered list of the renderers on `mask`'s layers whose
    // bounds meet `view`, in no particular order, appended to `out`. Returns how many
    // renderers are on those layers, seen or not.
    int Query(const Rect& view, uint32_t mask, std::vector<int>& out);

private:
    // Renderers crossing this many bands or more are checked by every query instead.
    static constexpr int MAX_BANDS = 8;
    struct Slot {
        Renderable* renderable = nullptr;  // null: a free slot
        int order = 0;  // position in the gathered list
        Rect bounds;
        uint32_t layerBit = 0;  // 0: on no drawn layer, filed nowhere
        int firstBand = 0, lastBand = -1;  // world bands; lastBand < firstBand: in the wide list
        // Where it stands in the list of each of its bands (from firstBand up), or in the
        // wide list, so taking it out needs no search.
        int at[MAX_BANDS] = {};
    };
    // Reads the renderer's layer and bounds and files it (its mark cleared).
    void Place(int slot);
    // Takes the slot out of the bands and the layer counts.
    void Remove(int slot);
    void File(int slot);
    void Unfile(int slot);
    // Widens the bands to hold bands first..last, keeping what is filed.
    void Cover(int first, int last);

    std::vector<Slot> slots_;
    // Bands from firstBand_ up, widened as renderers are filed beyond them. Their lists
    // keep their memory from one Rebuild to the next.
    std::vector<std::vector<int>> bands_;
    int firstBand_ = 0, bandCount_ = 0;
    std::vector<int> wide_;
    std::vector<int> freeSlots_;
    std::vector<uint64_t> kept_;  // per slot, the Sync that last met it
    uint64_t sync_ = 0;
    std::vector<uint64_t> seen_;  // per slot, the query that last met it
    uint64_t query_ = 0;
    uint32_t drawnLayers_ = 0;
    int layerCounts_[32] = {};
};

}  // namespace stackora
