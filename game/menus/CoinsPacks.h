#pragma once
// The four packs of coins sold through the store: product identifier, the coins a
// purchase gives and the price text shown until the store has answered.

#include <array>
#include <string>

#include "game/frame/WKConstants.h"

namespace stackora {

struct CoinsPack {
    const std::string& id;
    int coins;
    const char* defaultPrice;
};

inline const std::array<CoinsPack, 4>& CoinsPacks() {
    static const std::array<CoinsPack, 4> packs{{{WKConstants::COINS_PACK_1, WKConstants::PACK_VALUE_1, "$0.99"},
                                                 {WKConstants::COINS_PACK_2, WKConstants::PACK_VALUE_2, "$2.99"},
                                                 {WKConstants::COINS_PACK_3, WKConstants::PACK_VALUE_3, "$4.99"},
                                                 {WKConstants::COINS_PACK_4, WKConstants::PACK_VALUE_4, "$9.99"}}};
    return packs;
}

}  // namespace stackora
