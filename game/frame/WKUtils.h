#pragma once
// Small helpers the whole game shares: objects from resource paths, colours from
// 0xRRGGBB, a little geometry, random picks, file counts. (Shuffles are in
// ShuffleExtensions.h.)

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace stackora {

class SceneObject;
class SpriteRenderer;
class TextLabel;
class Transform;
class WKGameState;

class WKUtils {
public:
    // A new object from "prefabs/" + name, at the world origin, unturned, under the top
    // state's root (or under `state`'s own object, or `parent`), whose render layer its
    // objects take unless they set their own; null with a log line when it can't be made.
    // The scene owns the object: the pointer is good until it is destroyed.
    static SceneObject* CreateResource(const std::string& name);
    static SceneObject* CreateResource(const std::string& name, WKGameState* state);
    static SceneObject* CreateResource(const std::string& name, Transform& parent);
    // A copy of `source` and its subtree (what a copy holds: engine/resources/ObjectCopy.h)
    // under the top state's root, with the source's rotation, local scale and local
    // position; null with a log line when there is no source. The scene owns the copy.
    static SceneObject* CloneObject(const SceneObject* source);
    // The same for "prefabs/sprites/" + name, returning its sprite.
    static SpriteRenderer* CreateSprite(const std::string& name);
    static SpriteRenderer* CreateSprite(const std::string& name, WKGameState* state);
    static SpriteRenderer* CreateSprite(const std::string& name, Transform& parent);
    // Parents `child` and puts it at the parent's world depth (x and y kept).
    static void AddChild(Transform& parent, Transform& child);
    // World depth -GetTopStateZ(); with an offset, GetTopStateZ() + offset.
    static void InitZ(Transform& transform);
    static void InitZ(Transform& transform, float offsetZ);
    static void InitZ(SceneObject& object);
    // Shrinks a label showing a short number: 3 characters to 0.6, 2 to 0.75.
    static void FitText(TextLabel& text);
    // Plays the sounds one after another, `delay` apart, from timers of the top state.
    static void PlaySounds(const std::vector<std::string>& sounds, float delay, float volume);

    // Each byte divided by 256 (so 0xFF gives 0.99609375, not 1).
    static Color ToRgbColor(int color, float alpha = 1.0f);
    static float RadToGrad(float rad) { return rad * 180.0f / 3.1415927f; }
    static float GradToRad(float grad) { return grad * 3.1415927f / 180.0f; }
    static Vec2 Vector2FromAngle(float degrees);
    // The angle at `a` between the directions to `b` and `c`, in radians.
    static float CalcAngle(Vec2 a, Vec2 b, Vec2 c);
    // Whether segment p1-p2 crosses p3-p4; touching end points count, parallel ones never do.
    static bool FasterLineSegmentIntersection(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4);
    static float DistancePointToSegment(Vec3 p, const Vec3 segment[2]);
    static float Distance2D(Vec3 a, Vec3 b) { return Vec2::Distance(a.XY(), b.XY()); }
    static float Sign(float value) { return value < 0 ? -1.0f : 1.0f; }
    static bool IsLongDevice() { return true; }

    template <class T>
    static const T& AnyOf(const std::vector<T>& list) {
        return list[Random::Global().Range(0, static_cast<int>(list.size()) - 1)];
    }

    // Files directly in `path` whose extension is not ".meta".
    static int GetNumberOfFilesInderectory(const std::string& path);

    // Local notifications. The game schedules none of its own (the first does nothing);
    // the other two hand over to the platform's notification service. `fireDate` is
    // in seconds since 1970-01-01 00:00 UTC.
    static void SheduleLocalNotifications() {}
    static void ScheduleNotificationForWithMessage(const std::string& text, long long fireDate);
    static void CancelAllLocalNotifications();

    // Number of characters (not bytes) of a UTF-8 text.
    static int CharacterCount(const std::string& utf8);
};

}  // namespace stackora
