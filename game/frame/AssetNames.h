/*
 * Gives template names as compile-time constants, so a mistyped name fails to build instead of
 * failing at lookup.
 */
#pragma once
// Names of reusable object templates under "prefabs/".

namespace stackora {

// The strings, not the constants' names, must match the templates, and the two can differ:
// COIN_BLINK is "blink_coin" and HAND is "hand_tutorial".
struct AssetNames {
    static constexpr const char* EMPTY_OBJECT = "empty_object";
    static constexpr const char* WHITE = "white";
    static constexpr const char* SPIKE = "spike";
    static constexpr const char* ENEMY = "enemy";
    static constexpr const char* COIN = "coin";
    static constexpr const char* CLOCK_BONUS = "clock_bonus";
    static constexpr const char* STAR = "star";
    static constexpr const char* HAND = "hand_tutorial";
    static constexpr const char* GIFT_BOX = "gift_box";
    static constexpr const char* SHINING = "shining";
    static constexpr const char* COIN_MENU = "coin_menu";
    static constexpr const char* PLUS_LABEL = "plus_label";
    static constexpr const char* CIRCLE = "circle";
    static constexpr const char* RAY = "ray";
    static constexpr const char* COIN_BLINK = "blink_coin";
    // The part before the slash belongs to the name: these templates sit one level deeper, under
    // "prefabs/messages/".
    static constexpr const char* LINE_GIFT = "messages/line_gift";
    static constexpr const char* LINE_GIFT_TIMER = "messages/line_gift_timer";
    static constexpr const char* LINE_TOGO = "messages/line_togo";
    static constexpr const char* LINE_UNLOCK_HERO = "messages/line_unlock_hero";
    static constexpr const char* LINE_REWARDED_VIDEO = "messages/line_rewarded_video";
};

}  // namespace stackora
