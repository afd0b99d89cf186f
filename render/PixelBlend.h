#pragma once
// Blending of one solid colour over a 32-bit pixel, for drawing that writes an image's pixels itself.
#include <cstdint>

namespace lumo {

// dst * (255 - a) / 255 + src * a / 255, rounded, for one 8-bit channel.
inline std::uint32_t mixChannel(std::uint32_t dst, std::uint32_t src, std::uint32_t a)
{
    const std::uint32_t t = src * a + dst * (255 - a) + 128;
    return (t + (t >> 8)) >> 8;
}

// src over dst with coverage a (0 .. 255), every channel alike (two channels at a time, rounded as
// mixChannel rounds).
inline std::uint32_t blendPixel(std::uint32_t dst, std::uint32_t src, std::uint32_t a)
{
    const std::uint32_t keep = 255 - a;
    std::uint32_t rb = (src & 0xff00ffu) * a + (dst & 0xff00ffu) * keep + 0x800080u;
    rb = ((rb + ((rb >> 8) & 0xff00ffu)) >> 8) & 0xff00ffu;
    std::uint32_t ag = ((src >> 8) & 0xff00ffu) * a + ((dst >> 8) & 0xff00ffu) * keep + 0x800080u;
    ag = (ag + ((ag >> 8) & 0xff00ffu)) & 0xff00ff00u;
    return rb | ag;
}

} // namespace lumo
