/*
 * Stateless helpers for colour, geometry, file counts and text length; the notification calls go
 * straight to the engine's service.
 */
#include "game/frame/WKUtils.h"

#include <chrono>
#include <cmath>
#include <filesystem>

#include "engine/app/Engine.h"
#include "engine/services/Services.h"

namespace stackora {

Color WKUtils::ToRgbColor(int color, float alpha) {
    return {((color >> 16) & 0xFF) / 256.0f, ((color >> 8) & 0xFF) / 256.0f, (color & 0xFF) / 256.0f, alpha};
}

Vec2 WKUtils::Vector2FromAngle(float degrees) {
    float rad = degrees * 0.017453292f;
    return {std::cos(rad), std::sin(rad)};
}

float WKUtils::CalcAngle(Vec2 a, Vec2 b, Vec2 c) {
    Vec2 ab = b - a, ac = c - a;
    return std::acos(Vec2::Dot(ab, ac) / (ab.Length() * ac.Length()));
}

bool WKUtils::FasterLineSegmentIntersection(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4) {
    Vec2 A = p2 - p1, B = p3 - p4, C = p1 - p3;
    float f = A.y * B.x - A.x * B.y;
    if (f == 0) return false;
    // d / f and e / f are how far along p1-p2 and p3-p4 the lines meet, tested against 0 to 1
    // without dividing, hence the mirrored tests for a negative f. For (0,0)-(2,2) and
    // (0,2)-(2,0), f is -8 and d and e are -4: halfway along both, so they cross.
    float d = B.y * C.x - B.x * C.y;
    float e = A.x * C.y - A.y * C.x;
    if (f > 0) return d >= 0 && d <= f && e >= 0 && e <= f;
    return d <= 0 && d >= f && e <= 0 && e >= f;
}

float WKUtils::DistancePointToSegment(Vec3 p, const Vec3 segment[2]) {
    Vec3 v = segment[1] - segment[0];
    Vec3 w = p - segment[0];
    float c1 = Vec3::Dot(w, v);
    // A segment of zero length leaves here with c1 = 0, so the division by c2 below never meets a
    // zero.
    if (c1 <= 0) return Vec3::Distance(p, segment[0]);
    float c2 = Vec3::Dot(v, v);
    if (c2 <= c1) return Vec3::Distance(p, segment[1]);
    return Vec3::Distance(p, segment[0] + v * (c1 / c2));
}

int WKUtils::GetNumberOfFilesInderectory(const std::string& path) {
    int count = 0;
    std::error_code ec;
    // A folder that can't be opened gives 0, as the error code keeps the iterator from throwing.
    for (auto it = std::filesystem::directory_iterator(path, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec))
        if (it->is_regular_file(ec) && it->path().extension() != ".meta") ++count;
    return count;
}

void WKUtils::ScheduleNotificationForWithMessage(const std::string& text, long long fireDate) {
    std::chrono::system_clock::time_point at{std::chrono::seconds(fireDate)};
    Engine::Current().GetServices().notifications->Schedule(text, at);
}

void WKUtils::CancelAllLocalNotifications() { Engine::Current().GetServices().notifications->CancelAll(); }

// Skips UTF-8 continuation bytes (10xxxxxx), so a two-byte letter counts once.
int WKUtils::CharacterCount(const std::string& utf8) {
    int count = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

}  // namespace stackora
