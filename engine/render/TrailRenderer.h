#pragma once
// A fading strip behind a moving object. Every frame it records where its object is
// (a new point once the object has moved `minVertexDistance` from the last one) and
// forgets points older than `time` seconds. The strip is `startWidth` wide at the
// object and `endWidth` at its old end, in the material colour, fading out towards
// the old end. Points stay where they were laid, wherever the object goes.

#include <vector>

#include "engine/render/Renderable.h"

namespace stackora {

class TrailRenderer : public Renderable {
public:
    float GetTime() const { return time_; }
    void SetTime(float seconds) { time_ = seconds; }
    float GetStartWidth() const { return startWidth_; }
    void SetStartWidth(float units) { startWidth_ = units; }
    float GetEndWidth() const { return endWidth_; }
    void SetEndWidth(float units) { endWidth_ = units; }
    float GetMinVertexDistance() const { return minVertexDistance_; }
    void SetMinVertexDistance(float units) { minVertexDistance_ = units; }

    void Clear();
    // Recorded points, the object's current position included.
    int PointCount() const;

    void LateUpdate(float dt) override;
    void Draw(DrawContext& context) override;

protected:
    Rect ComputeBounds() const override;

private:
    struct Point {
        Vec2 position;
        float age = 0;
    };
    // Oldest first, then the head (where the object is now).
    void CollectPoints(std::vector<Point>& out) const;

    float time_ = 1;
    float startWidth_ = 20;
    float endWidth_ = 0;
    float minVertexDistance_ = 5;
    std::vector<Point> points_;
    Vec2 head_;
    bool hasHead_ = false;
    std::vector<Point> scratch_;
};

}  // namespace stackora
