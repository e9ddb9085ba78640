#pragma once
// std::bit_cast where the standard library has it, and the same through memcpy where it
// does not yet (the libc++ of some phone and browser toolchains).

#include <bit>
#include <cstring>
#include <type_traits>

namespace stackora {

template <class To, class From>
To BitCast(const From& from) {
    static_assert(sizeof(To) == sizeof(From), "BitCast needs types of one size");
    static_assert(std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>);
#if defined(__cpp_lib_bit_cast)
    return std::bit_cast<To>(from);
#else
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
#endif
}

}  // namespace stackora
