#include "engine/render/SoftBlit.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace engine::render::soft {
namespace {

// The software renderer's three ways of blending a picture's pixel over the target: tinted (or
// stretched inside the target), in 255ths rounded down; plain ARGB and plain RGBA copies, in
// 256ths, which keep the target where the picture is clear and copy it where it is opaque.
enum class Rule { Tinted, Argb, Rgba };

// x / 255 rounded down, exact for x up to 255 * 255.
inline uint32_t Div255Down(uint32_t x) {
    return (x + 1 + (x >> 8)) >> 8;
}

// x / 255 rounded to nearest, exact for x up to 255 * 255.
inline uint32_t Div255(uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

inline uint32_t Channel(uint32_t v, int shift) {
    return (v >> shift) & 0xFF;
}

// One pixel: colour (sr, sg, sb) at opacity a over d, rounded to nearest (fills). Red and blue
// share one multiply, green another; a + inv = 255 keeps each lane in 16 bits.
inline uint32_t BlendPixel(uint32_t d, uint32_t sr, uint32_t sg, uint32_t sb, uint32_t a) {
    const uint32_t inv = 255 - a;
    uint32_t rb = (d & 0x00FF00FFu) * inv + ((sr << 16) | sb) * a;
    uint32_t g = (d & 0x0000FF00u) * inv + (sg << 8) * a;
    uint32_t al = (d >> 24) * inv + 255 * a;
    rb = ((rb + 0x00800080u + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    g = ((g + 0x00008000u + ((g >> 8) & 0x0000FF00u)) >> 8) & 0x0000FF00u;
    al = Div255(al);
    return (al << 24) | rb | g;
}

// One picture pixel s over d by a rule.
inline uint32_t CopyPixel(uint32_t s, uint32_t d, Rule rule, const Paint& p) {
    if (rule == Rule::Tinted) {
        const uint32_t a = Div255Down((s >> 24) * p.a), inv = 255 - a;
        const uint32_t tint[3] = {p.b, p.g, p.r};
        uint32_t out = (a + Div255Down(inv * (d >> 24))) << 24;
        for (int i = 0; i < 3; ++i) {
            uint32_t c = Div255Down(Div255Down(Channel(s, 8 * i) * tint[i]) * a);
            out |= (c + Div255Down(inv * Channel(d, 8 * i))) << (8 * i);
        }
        return out;
    }
    const uint32_t a = s >> 24, inv = 255 - a;
    if (a == 0) {
        return d;
    }
    if (a == 255) {
        return s;
    }
    uint32_t out = 0;
    for (int i = 0; i < 3; ++i) {
        uint32_t sc = Channel(s, 8 * i), dc = Channel(d, 8 * i);
        uint32_t c =
            rule == Rule::Argb ? ((sc * a) >> 8) + ((dc * inv) >> 8) : (sc * a + dc * (inv + 1)) >> 8;
        out |= c << (8 * i);
    }
    uint32_t da = d >> 24;
    uint32_t oa = rule == Rule::Argb ? ((255 * a) >> 8) + ((da * inv) >> 8) : a + ((da * inv) >> 8);
    return out | (oa << 24);
}

#ifdef __SSE2__
inline __m128i Div255x8(__m128i x) {
    x = _mm_add_epi16(x, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}
inline __m128i Div255Downx8(__m128i x) {
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)), 8);
}
// (src * a + dst * (255 - a)) / 255 in 16-bit lanes.
inline __m128i Mix(__m128i src, __m128i dst, __m128i a) {
    const __m128i inv = _mm_sub_epi16(_mm_set1_epi16(255), a);
    return Div255x8(_mm_add_epi16(_mm_mullo_epi16(src, a), _mm_mullo_epi16(dst, inv)));
}
// Lanes of two pixels (B, G, R, A each) from a 16-bit vector of the paint's channels.
inline __m128i PaintLanes(const Paint& p, uint8_t alphaLane) {
    return _mm_set_epi16(alphaLane, p.r, p.g, p.b, alphaLane, p.r, p.g, p.b);
}
// Each pixel's alpha in all four of its lanes.
inline __m128i AlphaLanes(__m128i px) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(px, 0xFF), 0xFF);
}
inline __m128i ColourLanes() {
    return _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
}
inline __m128i AlphaLane(short v) {
    return _mm_set_epi16(v, 0, 0, 0, v, 0, 0, 0);
}

// Two picture pixels s over two target pixels d (16-bit lanes) by a rule.
inline __m128i CopyLanes(__m128i s, __m128i d, Rule rule, bool tinted, __m128i tint) {
    if (rule == Rule::Tinted) {
        if (tinted) {
            s = Div255Downx8(_mm_mullo_epi16(s, tint));
        }
        const __m128i a = AlphaLanes(s);
        const __m128i premultiply = _mm_or_si128(_mm_and_si128(a, ColourLanes()), AlphaLane(255));
        const __m128i src = Div255Downx8(_mm_mullo_epi16(s, premultiply));
        const __m128i dst = Div255Downx8(_mm_mullo_epi16(d, _mm_sub_epi16(_mm_set1_epi16(255), a)));
        return _mm_add_epi16(src, dst);
    }
    const __m128i a = AlphaLanes(s);
    if (rule == Rule::Argb) {
        const __m128i full = _mm_or_si128(_mm_and_si128(s, ColourLanes()), AlphaLane(255));
        return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(full, a), 8),
                             _mm_srli_epi16(_mm_mullo_epi16(d, _mm_sub_epi16(_mm_set1_epi16(255), a)), 8));
    }
    // Colour: (s * a + d * (256 - a)) / 256; alpha: a + d * (255 - a) / 256.
    const __m128i srcWeight = _mm_and_si128(a, ColourLanes());
    const __m128i dstWeight = _mm_sub_epi16(_mm_set_epi16(255, 256, 256, 256, 255, 256, 256, 256), a);
    const __m128i sum = _mm_add_epi16(_mm_mullo_epi16(s, srcWeight), _mm_mullo_epi16(d, dstWeight));
    return _mm_add_epi16(_mm_srli_epi16(sum, 8), _mm_and_si128(a, AlphaLane(-1)));
}
#endif

// A row of picture pixels over a row of the target, by a rule (and with a tint or not) fixed at
// compile time so that the loop holds no branch on them.
template <Rule rule, bool tinted> void CopyRowBy(uint32_t* d, const uint32_t* s, int n, const Paint& p) {
    int x = 0;
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128(), alphas = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128i tint = PaintLanes(p, p.a);
    for (; x + 4 <= n; x += 4) {
        __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + x));
        __m128i va = _mm_and_si128(v, alphas);
        __m128i clear = _mm_cmpeq_epi32(va, zero);
        if (_mm_movemask_epi8(clear) == 0xFFFF) {
            continue; // four clear pixels
        }
        __m128i opaque = _mm_cmpeq_epi32(va, alphas);
        if (!(rule == Rule::Tinted && tinted) && _mm_movemask_epi8(opaque) == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), v);
            continue;
        }
        __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + x));
        __m128i lo = CopyLanes(_mm_unpacklo_epi8(v, zero), _mm_unpacklo_epi8(dv, zero), rule, tinted, tint);
        __m128i hi = CopyLanes(_mm_unpackhi_epi8(v, zero), _mm_unpackhi_epi8(dv, zero), rule, tinted, tint);
        __m128i out = _mm_packus_epi16(lo, hi);
        if (rule != Rule::Tinted) {
            // Clear pixels keep the target and opaque ones are copied, exactly.
            out = _mm_or_si128(_mm_andnot_si128(_mm_or_si128(clear, opaque), out),
                               _mm_or_si128(_mm_and_si128(clear, dv), _mm_and_si128(opaque, v)));
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), out);
    }
#endif
    for (; x < n; ++x) {
        d[x] = CopyPixel(s[x], d[x], rule, p);
    }
}

void CopyRow(uint32_t* d, const uint32_t* s, int n, Rule rule, const Paint& p) {
    switch (rule) {
    case Rule::Tinted:
        return p.Plain() ? CopyRowBy<Rule::Tinted, false>(d, s, n, p)
                         : CopyRowBy<Rule::Tinted, true>(d, s, n, p);
    case Rule::Argb:
        return CopyRowBy<Rule::Argb, false>(d, s, n, p);
    case Rule::Rgba:
        return CopyRowBy<Rule::Rgba, false>(d, s, n, p);
    }
}

void FillOpaqueRow(uint32_t* d, int n, uint32_t value) {
    int x = 0;
#ifdef __SSE2__
    const __m128i v = _mm_set1_epi32(static_cast<int>(value));
    for (; x + 4 <= n; x += 4) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), v);
    }
#endif
    for (; x < n; ++x) {
        d[x] = value;
    }
}

void FillBlendRow(uint32_t* d, int n, const Paint& p) {
    int x = 0;
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128(), src = PaintLanes(p, 255), a = _mm_set1_epi16(p.a);
    for (; x + 4 <= n; x += 4) {
        __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + x));
        __m128i lo = Mix(src, _mm_unpacklo_epi8(v, zero), a), hi = Mix(src, _mm_unpackhi_epi8(v, zero), a);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; x < n; ++x) {
        d[x] = BlendPixel(d[x], p.r, p.g, p.b, p.a);
    }
}

// Keeps the steps i in [lo, hi] at which f0 + df * i lies within [0, limit].
void Narrow(float f0, float df, float limit, float& lo, float& hi) {
    if (std::fabs(df) < 1e-12f) {
        if (f0 < 0 || f0 > limit) {
            hi = lo - 1;
        }
        return;
    }
    float a = -f0 / df, z = (limit - f0) / df;
    lo = std::max(lo, std::min(a, z));
    hi = std::min(hi, std::max(a, z));
}

// The inverse of a parallelogram placement: source coordinates (u across, v down, in units of the
// given size) of a target point.
struct Inverse {
    float ux, uy, vx, vy, ox, oy;
    float U(float x, float y) const { return ux * (x - ox) + uy * (y - oy); }
    float V(float x, float y) const { return vx * (x - ox) + vy * (y - oy); }
};

bool Invert(const Corners& c, float w, float h, Inverse& inv) {
    Vector2 e1 = c.topRight - c.topLeft, e2 = c.bottomLeft - c.topLeft;
    float det = e1.x * e2.y - e1.y * e2.x;
    if (!(std::fabs(det) > 1e-6f)) {
        return false; // seen edge-on, or not a number
    }
    inv = {w * e2.y / det, -w * e2.x / det, -h * e1.y / det, h * e1.x / det, c.topLeft.x, c.topLeft.y};
    return true;
}

// The target rows and columns a parallelogram may touch.
bool Bounds(const Target& t, const Corners& c, int& x0, int& y0, int& x1, int& y1) {
    Vector2 far = c.topRight + c.bottomLeft - c.topLeft;
    float minX = std::min({c.topLeft.x, c.topRight.x, c.bottomLeft.x, far.x});
    float maxX = std::max({c.topLeft.x, c.topRight.x, c.bottomLeft.x, far.x});
    float minY = std::min({c.topLeft.y, c.topRight.y, c.bottomLeft.y, far.y});
    float maxY = std::max({c.topLeft.y, c.topRight.y, c.bottomLeft.y, far.y});
    if (!(minX < maxX && minY < maxY)) {
        return false;
    }
    x0 = static_cast<int>(std::max(static_cast<float>(t.x0), std::floor(minX)));
    x1 = static_cast<int>(std::min(static_cast<float>(t.x1), std::ceil(maxX)));
    y0 = static_cast<int>(std::max(static_cast<float>(t.y0), std::floor(minY)));
    y1 = static_cast<int>(std::min(static_cast<float>(t.y1), std::ceil(maxY)));
    return x0 < x1 && y0 < y1;
}

// Scratch rows for sampled pixels, kept between calls.
template <class T> T* Scratch(std::vector<T>& v, int n) {
    if (static_cast<int>(v.size()) < n) {
        v.resize(static_cast<size_t>(n));
    }
    return v.data();
}
thread_local std::vector<uint32_t> tRow;
thread_local std::vector<int> tColumns;

const uint32_t* SourceRow(const Source& s, int x, int y) {
    return s.argb + static_cast<ptrdiff_t>(y) * s.stride + x;
}
uint32_t* TargetRow(const Target& t, int x, int y) {
    return t.pixels + static_cast<ptrdiff_t>(y) * t.stride + x;
}

// The source from (sx, sy) at its own size with its top-left at (dx, dy).
void CopyUnscaled(const Target& t, const Source& s, int sx, int sy, int dx, int dy, int w, int h, Rule rule,
                  const Paint& p) {
    int x0 = std::max(dx, t.x0), x1 = std::min(dx + w, t.x1);
    int y0 = std::max({dy, t.y0, t.rowFrom}), y1 = std::min({dy + h, t.y1, t.rowTo});
    for (int y = y0; y < y1 && x0 < x1; ++y) {
        int from = x0, to = x1, row = sy + y - dy;
        if (s.spans) {
            // Clear pixels change nothing, whatever the rule.
            from = std::max(from, s.spans[2 * row] + dx - sx);
            to = std::min(to, s.spans[2 * row + 1] + dx - sx);
        }
        if (from < to) {
            CopyRow(TargetRow(t, from, y), SourceRow(s, sx + from - dx, row), to - from, rule, p);
        }
    }
}

// The part [sx, sx + sw) x [sy, sy + sh) stretched over [dx, dx + dw) x [dy, dy + dh), within the
// clip: each target pixel takes the source pixel under its centre, stepped in 16.16 fixed point.
void CopyStretched(const Target& t, const Source& s, int sx, int sy, int sw, int sh, int dx, int dy, int dw,
                   int dh, bool flipX, bool flipY, Rule rule, const Paint& p) {
    int x0 = std::max(dx, t.x0), x1 = std::min(dx + dw, t.x1);
    int y0 = std::max({dy, t.y0, t.rowFrom}), y1 = std::min({dy + dh, t.y1, t.rowTo});
    if (x0 >= x1 || y0 >= y1) {
        return;
    }
    const int64_t stepX = (static_cast<int64_t>(sw) << 16) / dw,
                  stepY = (static_cast<int64_t>(sh) << 16) / dh;
    const int n = x1 - x0;
    int* cols = Scratch(tColumns, n);
    bool straight = true; // one source pixel per target pixel, left to right
    for (int x = x0; x < x1; ++x) {
        int64_t i = flipX ? dx + dw - 1 - x : x - dx;
        cols[x - x0] = sx + static_cast<int>((stepX / 2 + i * stepX) >> 16);
        straight = straight && cols[x - x0] == cols[0] + (x - x0);
    }
    uint32_t* buffer = straight ? nullptr : Scratch(tRow, n);
    int sampled = -1; // the source row the buffer holds: stretched taller, rows repeat
    for (int y = y0; y < y1; ++y) {
        int64_t j = flipY ? dy + dh - 1 - y : y - dy;
        const int row = sy + static_cast<int>((stepY / 2 + j * stepY) >> 16);
        if (s.spans && s.spans[2 * row] >= s.spans[2 * row + 1]) {
            continue; // a clear row
        }
        const uint32_t* src = SourceRow(s, 0, row);
        if (straight) {
            CopyRow(TargetRow(t, x0, y), src + cols[0], n, rule, p);
            continue;
        }
        if (row != sampled) {
            for (int i = 0; i < n; ++i) {
                buffer[i] = src[cols[i]];
            }
            sampled = row;
        }
        CopyRow(TargetRow(t, x0, y), buffer, n, rule, p);
    }
}

// A target coordinate as the software renderer takes it: cut to a whole pixel towards zero.
int Whole(float v) {
    return static_cast<int>(std::clamp(v, -16777216.0f, 16777216.0f));
}

// Keeps the part [sx, sx + sw) x [sy, sy + sh) inside the source; false when nothing is left.
bool InsideSource(const Source& s, int& sx, int& sy, int& sw, int& sh) {
    int ex = std::min(sx + sw, s.width), ey = std::min(sy + sh, s.height);
    sx = std::max(sx, 0);
    sy = std::max(sy, 0);
    sw = ex - sx;
    sh = ey - sy;
    return sw > 0 && sh > 0 && s.argb;
}

// The plain rule of the source's own pixels.
Rule OwnRule(const Source& s) {
    return s.order == Order::Argb ? Rule::Argb : Rule::Rgba;
}

void DrawTurned(const Target& t, const Source& s, int sx, int sy, int sw, int sh, const Inverse& inv, int x0,
                int y0, int x1, int y1, Rule rule, const Paint& p) {
    uint32_t* buffer = Scratch(tRow, x1 - x0);
    for (int y = std::max(y0, t.rowFrom); y < std::min(y1, t.rowTo); ++y) {
        // Source coordinates of the row's first pixel centre, and their steps along the row.
        float cx = x0 + 0.5f, cy = y + 0.5f;
        float u0 = inv.U(cx, cy), v0 = inv.V(cx, cy);
        float lo = 0, hi = static_cast<float>(x1 - x0 - 1);
        Narrow(u0, inv.ux, static_cast<float>(sw), lo, hi);
        Narrow(v0, inv.vx, static_cast<float>(sh), lo, hi);
        int from = static_cast<int>(std::ceil(lo)), to = static_cast<int>(std::floor(hi));
        if (from > to) {
            continue;
        }
        for (int i = from; i <= to; ++i) {
            // Cut towards zero rather than down: the same once clamped, and no call per pixel.
            int u = std::clamp(static_cast<int>(u0 + inv.ux * i), 0, sw - 1);
            int v = std::clamp(static_cast<int>(v0 + inv.vx * i), 0, sh - 1);
            buffer[i - from] = *SourceRow(s, sx + u, sy + v);
        }
        CopyRow(TargetRow(t, x0 + from, y), buffer, to - from + 1, rule, p);
    }
}

} // namespace

std::vector<uint16_t> VisibleSpans(const uint32_t* argb, int stride, int width, int height) {
    std::vector<uint16_t> spans;
    if (width <= 0 || height <= 0 || width > 65535) {
        return spans;
    }
    spans.resize(static_cast<size_t>(height) * 2);
    for (int y = 0; y < height; ++y) {
        const uint32_t* row = argb + static_cast<ptrdiff_t>(y) * stride;
        int begin = 0, end = width;
        while (begin < end && (row[begin] >> 24) == 0) {
            ++begin;
        }
        while (end > begin && (row[end - 1] >> 24) == 0) {
            --end;
        }
        spans[2 * y] = static_cast<uint16_t>(begin);
        spans[2 * y + 1] = static_cast<uint16_t>(end);
    }
    return spans;
}

void FillRect(const Target& t, int x, int y, int w, int h, const Paint& p) {
    int x0 = std::max(x, t.x0), y0 = std::max({y, t.y0, t.rowFrom});
    int x1 = std::min(x + w, t.x1), y1 = std::min({y + h, t.y1, t.rowTo});
    if (x0 >= x1 || y0 >= y1 || p.a == 0) {
        return;
    }
    const uint32_t value = 0xFF000000u | (uint32_t(p.r) << 16) | (uint32_t(p.g) << 8) | p.b;
    for (int row = y0; row < y1; ++row) {
        uint32_t* d = TargetRow(t, x0, row);
        if (p.a == 255) {
            FillOpaqueRow(d, x1 - x0, value);
        } else {
            FillBlendRow(d, x1 - x0, p);
        }
    }
}

void FillTurned(const Target& t, const Vector2 (&q)[4], const Paint& p) {
    const Vector2 origin = q[0], across = q[3] - q[0], up = q[1] - q[0];
    const float det = across.x * up.y - across.y * up.x;
    if (p.a == 0 || std::fabs(det) < 1e-6f) {
        return;
    }
    // The bounding box, top-down.
    float minX = q[0].x, maxX = minX, minY = q[0].y, maxY = minY;
    for (int i = 1; i < 4; ++i) {
        minX = std::min(minX, q[i].x);
        maxX = std::max(maxX, q[i].x);
        minY = std::min(minY, q[i].y);
        maxY = std::max(maxY, q[i].y);
    }
    const float width = maxX - minX, height = maxY - minY;
    int bx0 = static_cast<int>(std::floor(minX)),
        by0 = static_cast<int>(std::floor(t.height - minY - height));
    int bx1 = static_cast<int>(std::ceil(minX + width)), by1 = static_cast<int>(std::ceil(t.height - minY));
    int x0 = std::max({bx0, 0, t.x0}), x1 = std::min({bx1, t.width, t.x1});
    int y0 = std::max({by0, 0, t.y0, t.rowFrom}), y1 = std::min({by1, t.height, t.y1, t.rowTo});
    if (x0 >= x1) {
        return;
    }
    const uint32_t value = 0xFF000000u | (uint32_t(p.r) << 16) | (uint32_t(p.g) << 8) | p.b;
    const float dsx = up.y / det, dtx = -across.y / det;
    for (int y = y0; y < y1; ++y) {
        // Coordinates of the pixel centre (x0, y), and their steps along the row.
        Vector2 d(x0 + 0.5f - origin.x, t.height - (y + 0.5f) - origin.y);
        float s0 = (d.x * up.y - d.y * up.x) / det, t0 = (across.x * d.y - across.y * d.x) / det;
        float lo = 0, hi = static_cast<float>(x1 - x0 - 1);
        Narrow(s0, dsx, 1, lo, hi);
        Narrow(t0, dtx, 1, lo, hi);
        int from = x0 + static_cast<int>(std::ceil(lo)), to = x0 + static_cast<int>(std::floor(hi)) + 1;
        if (from >= to) {
            continue;
        }
        uint32_t* row = TargetRow(t, from, y);
        if (p.a == 255) {
            FillOpaqueRow(row, to - from, value);
        } else {
            FillBlendRow(row, to - from, p);
        }
    }
}

void Copy(const Target& t, const Source& s, int sx, int sy, int sw, int sh, float x, float y, float width,
          float height, bool flipX, bool flipY, const Paint& p) {
    const int dx = Whole(x), dy = Whole(y), dw = Whole(width), dh = Whole(height);
    if (p.a == 0 || dw <= 0 || dh <= 0 || t.x0 >= t.x1 || t.y0 >= t.y1 || !InsideSource(s, sx, sy, sw, sh)) {
        return;
    }
    const bool sameSize = dw == sw && dh == sh;
    const Rule plain = p.Plain() ? OwnRule(s) : Rule::Tinted;
    if (flipX || flipY) {
        // Flipped, the part is first copied out at its drawn size (as ARGB) unless it is the whole
        // source at its own size; then blended like a copy at its own size.
        bool whole = sx == 0 && sy == 0 && sw == s.width && sh == s.height;
        Rule rule = !p.Plain() ? Rule::Tinted : whole && sameSize ? plain : Rule::Argb;
        CopyStretched(t, s, sx, sy, sw, sh, dx, dy, dw, dh, flipX, flipY, rule, p);
        return;
    }
    if (sameSize) {
        CopyUnscaled(t, s, sx, sy, dx, dy, dw, dh, plain, p);
        return;
    }
    if (dx < 0 || dy < 0 || dx + dw > t.width || dy + dh > t.height) {
        // Stretched past the target's edge: stretched whole first, then copied at that size.
        CopyStretched(t, s, sx, sy, sw, sh, dx, dy, dw, dh, false, false, plain, p);
        return;
    }
    // Stretched inside the target: the part read is narrowed to what the clip leaves (rounded to
    // whole source pixels), and stretched over the clipped rectangle.
    const double kx = static_cast<double>(dw) / sw, ky = static_cast<double>(dh) / sh;
    double sx0 = sx, sx1 = sx + sw, sy0 = sy, sy1 = sy + sh;
    int x0 = dx, x1 = dx + dw, y0 = dy, y1 = dy + dh;
    if (x0 < t.x0) {
        sx0 += (t.x0 - x0) / kx;
        x0 = t.x0;
    }
    if (x1 > t.x1) {
        sx1 -= (x1 - t.x1) / kx;
        x1 = t.x1;
    }
    if (y0 < t.y0) {
        sy0 += (t.y0 - y0) / ky;
        y0 = t.y0;
    }
    if (y1 > t.y1) {
        sy1 -= (y1 - t.y1) / ky;
        y1 = t.y1;
    }
    int fx = static_cast<int>(std::floor(sx0 + 0.5)), fy = static_cast<int>(std::floor(sy0 + 0.5));
    int fw = std::min(static_cast<int>(std::floor(sx1 - sx0 + 0.5)), s.width - fx);
    int fh = std::min(static_cast<int>(std::floor(sy1 - sy0 + 0.5)), s.height - fy);
    if (x0 >= x1 || y0 >= y1 || fw <= 0 || fh <= 0) {
        return;
    }
    CopyStretched(t, s, fx, fy, fw, fh, x0, y0, x1 - x0, y1 - y0, false, false, Rule::Tinted, p);
}

void Draw(const Target& t, const Source& s, int sx, int sy, int sw, int sh, const Corners& c,
          const Paint& p) {
    int x0, y0, x1, y1;
    Inverse inv;
    if (p.a == 0 || !InsideSource(s, sx, sy, sw, sh) || !Bounds(t, c, x0, y0, x1, y1) ||
        !Invert(c, static_cast<float>(sw), static_cast<float>(sh), inv)) {
        return;
    }
    Rule rule = p.Plain() ? Rule::Argb : Rule::Tinted;
    DrawTurned(t, s, sx, sy, sw, sh, inv, x0, y0, x1, y1, rule, p);
}

namespace {
// Rows drawn at a time: a band of a 1920-pixel frame is 240 KiB, which leaves room in a core's
// cache for what is drawn over it.
constexpr int kBandRows = 32;
} // namespace

void Batch::SetTarget(uint32_t* pixels, int stride, int width, int height) {
    _target = Target{pixels, stride, width, height, 0, 0, width, height};
}

Batch::Op& Batch::Add(Kind kind, const Clip& clip, const Paint& paint, int top, int bottom) {
    Op& op = _ops.emplace_back();
    op.kind = kind;
    op.clip = clip;
    op.paint = paint;
    op.top = std::max(top, clip.y0);
    op.bottom = std::min(bottom, clip.y1);
    return op;
}

void Batch::FillRect(const Clip& clip, int x, int y, int width, int height, const Paint& paint) {
    if (paint.a == 0 || width <= 0 || height <= 0) {
        return;
    }
    if (paint.a == 255 && std::max(x, clip.x0) <= 0 && std::min(x + width, clip.x1) >= _target.width) {
        _wide.push_back(_ops.size()); // opaque across the whole target
    }
    Op& op = Add(Kind::Fill, clip, paint, y, y + height);
    op.n[0] = x;
    op.n[1] = y;
    op.n[2] = width;
    op.n[3] = height;
}

void Batch::FillTurned(const Clip& clip, const Vector2 (&corners)[4], const Paint& paint) {
    if (paint.a == 0) {
        return;
    }
    float minY = corners[0].y, maxY = minY;
    for (const Vector2& c : corners) {
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    Op& op = Add(Kind::Turned, clip, paint, Whole(std::floor(_target.height - maxY)) - 1,
                 Whole(std::ceil(_target.height - minY)) + 1);
    std::copy(std::begin(corners), std::end(corners), op.q);
}

void Batch::Copy(const Clip& clip, const Source& source, int sx, int sy, int sw, int sh, float x, float y,
                 float width, float height, bool flipX, bool flipY, const Paint& paint) {
    if (paint.a == 0) {
        return;
    }
    int top = Whole(y), bottom = top + std::max(0, Whole(height));
    Op& op = Add(Kind::Copy, clip, paint, top, bottom);
    op.source = source;
    op.n[0] = sx;
    op.n[1] = sy;
    op.n[2] = sw;
    op.n[3] = sh;
    op.f[0] = x;
    op.f[1] = y;
    op.f[2] = width;
    op.f[3] = height;
    op.flipX = flipX;
    op.flipY = flipY;
}

void Batch::Draw(const Clip& clip, const Source& source, int sx, int sy, int sw, int sh,
                 const Corners& corners, const Paint& paint) {
    if (paint.a == 0) {
        return;
    }
    Vector2 far = corners.topRight + corners.bottomLeft - corners.topLeft;
    float minY = std::min({corners.topLeft.y, corners.topRight.y, corners.bottomLeft.y, far.y});
    float maxY = std::max({corners.topLeft.y, corners.topRight.y, corners.bottomLeft.y, far.y});
    Op& op = Add(Kind::Draw, clip, paint, Whole(std::floor(minY)) - 1, Whole(std::ceil(maxY)) + 1);
    op.source = source;
    op.n[0] = sx;
    op.n[1] = sy;
    op.n[2] = sw;
    op.n[3] = sh;
    op.q[0] = corners.topLeft;
    op.q[1] = corners.topRight;
    op.q[2] = corners.bottomLeft;
}

void Batch::Flush() {
    if (_ops.empty()) {
        return;
    }
    for (int band = 0; band < _target.height; band += kBandRows) {
        Target t = _target;
        t.rowFrom = band;
        t.rowTo = band + kBandRows;
        // An opaque fill over the whole band hides everything drawn on it before.
        const int bandEnd = std::min(t.rowTo, _target.height);
        size_t first = 0;
        for (size_t k = _wide.size(); k-- > 0;) {
            const Op& op = _ops[_wide[k]];
            if (std::max(op.n[1], op.clip.y0) <= band && std::min(op.n[1] + op.n[3], op.clip.y1) >= bandEnd) {
                first = _wide[k];
                break;
            }
        }
        for (size_t i = first; i < _ops.size(); ++i) {
            const Op& op = _ops[i];
            if (op.bottom <= t.rowFrom || op.top >= t.rowTo) {
                continue;
            }
            t.x0 = op.clip.x0;
            t.y0 = op.clip.y0;
            t.x1 = op.clip.x1;
            t.y1 = op.clip.y1;
            switch (op.kind) {
            case Kind::Fill:
                soft::FillRect(t, op.n[0], op.n[1], op.n[2], op.n[3], op.paint);
                break;
            case Kind::Turned:
                soft::FillTurned(t, op.q, op.paint);
                break;
            case Kind::Copy:
                soft::Copy(t, op.source, op.n[0], op.n[1], op.n[2], op.n[3], op.f[0], op.f[1], op.f[2],
                           op.f[3], op.flipX, op.flipY, op.paint);
                break;
            case Kind::Draw:
                soft::Draw(t, op.source, op.n[0], op.n[1], op.n[2], op.n[3],
                           Corners{op.q[0], op.q[1], op.q[2]}, op.paint);
                break;
            }
        }
    }
    _ops.clear();
    _wide.clear();
}

} // namespace engine::render::soft
