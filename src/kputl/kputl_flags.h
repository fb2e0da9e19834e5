// Operators of the library's flag enumerations: stepping (++, --, +=, -=, +, -) and the bit
// operators (|, &, ^, ~ and their assignments), each on the enumeration's underlying integer.
#pragma once

#include <type_traits>

#define KPUTL_FLAG_OPERATORS(E)                                                                              \
    inline E& operator++(E& e) { return e = static_cast<E>(static_cast<std::underlying_type_t<E>>(e) + 1); } \
    inline E& operator--(E& e) { return e = static_cast<E>(static_cast<std::underlying_type_t<E>>(e) - 1); } \
    inline E operator++(E& e, int) { E old = e; ++e; return old; }                                           \
    inline E operator--(E& e, int) { E old = e; --e; return old; }                                           \
    inline E operator+(E a, int n) { return static_cast<E>(static_cast<std::underlying_type_t<E>>(a) + n); } \
    inline E operator-(E a, int n) { return static_cast<E>(static_cast<std::underlying_type_t<E>>(a) - n); } \
    inline E& operator+=(E& a, int n) { return a = a + n; }                                                  \
    inline E& operator-=(E& a, int n) { return a = a - n; }                                                  \
    inline E operator|(E a, E b)                                                                             \
    {                                                                                                        \
        return static_cast<E>(static_cast<std::underlying_type_t<E>>(a) | static_cast<std::underlying_type_t<E>>(b)); \
    }                                                                                                        \
    inline E operator&(E a, E b)                                                                             \
    {                                                                                                        \
        return static_cast<E>(static_cast<std::underlying_type_t<E>>(a) & static_cast<std::underlying_type_t<E>>(b)); \
    }                                                                                                        \
    inline E operator^(E a, E b)                                                                             \
    {                                                                                                        \
        return static_cast<E>(static_cast<std::underlying_type_t<E>>(a) ^ static_cast<std::underlying_type_t<E>>(b)); \
    }                                                                                                        \
    inline E operator~(E a) { return static_cast<E>(~static_cast<std::underlying_type_t<E>>(a)); }           \
    inline E& operator|=(E& a, E b) { return a = a | b; }                                                    \
    inline E& operator&=(E& a, E b) { return a = a & b; }                                                    \
    inline E& operator^=(E& a, E b) { return a = a ^ b; }
