#include "game/frame/ScrollReveal.h"

namespace stackora {

float ScrollToReveal(float itemBottom, float itemTop, float windowBottom, float windowTop) {
    if (itemTop > windowTop || itemTop - itemBottom > windowTop - windowBottom) return windowTop - itemTop;
    if (itemBottom < windowBottom) return windowBottom - itemBottom;
    return 0;
}

}  // namespace stackora
