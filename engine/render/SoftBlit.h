#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine::render::soft {

// Drawing straight into 32-bit ARGB pixels (rows top-down), for offscreen frames. SDL's software
// renderer blends through generic per-pixel code, re-maps a surface whenever its tint changes and
// flips or rotates by making new surfaces per copy; these do each job in place, a few pixels at a
// time. Copies give what the software renderer gives, pixel for pixel: its placement, its sampling
// and its rounding (which differ with the copy's kind, see Copy). Fills blend colour = src * a +
// dst * (1 - a), alpha = a + dst * (1 - a), every product rounded to the nearest of 255 steps.

// The pixels drawn into: the whole area, and the rectangle [x0, x1) x [y0, y1) inside it that
// drawing may touch (the clip). Rows outside [rowFrom, rowTo) are left alone too, but unlike the
// clip they change nothing of how the rest is drawn (a frame is drawn a band of rows at a time).
struct Target {
    uint32_t* pixels = nullptr;
    int stride = 0; // pixels from one row to the next
    int width = 0, height = 0;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int rowFrom = 0, rowTo = 1 << 30;
};

// How a picture's pixels were given to the software renderer, which rounds its blending of the two
// kinds apart: straight ARGB (rendered text), or RGBA bytes (decoded images), held here as ARGB.
enum class Order { Argb, Rgba };

// A picture read from: 32-bit ARGB with straight alpha; optionally, for each row, the columns
// [begin, end) outside which it is clear (drawing skips them).
struct Source {
    const uint32_t* argb = nullptr;
    int stride = 0; // pixels from one row to the next
    int width = 0, height = 0;
    Order order = Order::Argb;
    const uint16_t* spans = nullptr; // begin and end of each row, one after the other
};

// The spans of a picture's rows (see Source); none for a picture wider than they can hold.
std::vector<uint16_t> VisibleSpans(const uint32_t* argb, int stride, int width, int height);

// A colour in 0-255 steps: what a fill is drawn in, or a picture's tint (colour and opacity).
struct Paint {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    bool Plain() const { return (r & g & b & a) == 255; }
};

// Where a picture's (or a fill's) top-left, top-right and bottom-left corners land, in target
// pixels (top-down); the fourth corner follows. Any parallelogram: scaled, mirrored, turned or
// sheared. A pixel is drawn when its centre lies inside.
struct Corners {
    Vector2 topLeft, topRight, bottomLeft;
};

// Integer rectangle, clipped to the target.
void FillRect(const Target& target, int x, int y, int width, int height, const Paint& paint);
// A turned rectangle given by its bottom-left, top-left, top-right and bottom-right corners in
// pixels from the target's bottom-left (y up): the pixels whose centres lie inside.
void FillTurned(const Target& target, const Vector2 (&corners)[4], const Paint& paint);

// The part [sx, sx + sw) x [sy, sy + sh) of the source onto the rectangle (x, y, width, height),
// mirrored across and/or down: what SDL's software renderer draws for that copy, flipped or not.
void Copy(const Target& target, const Source& source, int sx, int sy, int sw, int sh, float x, float y,
          float width, float height, bool flipX, bool flipY, const Paint& paint);

// The same part over any parallelogram (nearest pixel), blended as a flipped copy of it is.
void Draw(const Target& target, const Source& source, int sx, int sy, int sw, int sh, const Corners& corners,
          const Paint& paint);

// Drawing recorded over a frame and carried out when flushed, in the order recorded, a band of rows
// at a time: a band stays in the cache while everything over it is drawn, where drawing each
// widget over the whole frame in turn would fetch the frame from memory again and again. What is
// drawn is the same as drawing each at once. The pixels of every source must stay until the flush.
class Batch {
public:
    // A rectangle [x0, x1) x [y0, y1) of the target drawing is kept to.
    struct Clip {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    };

    // The target of what is recorded next (flush before changing it).
    void SetTarget(uint32_t* pixels, int stride, int width, int height);
    void FillRect(const Clip& clip, int x, int y, int width, int height, const Paint& paint);
    void FillTurned(const Clip& clip, const Vector2 (&corners)[4], const Paint& paint);
    void Copy(const Clip& clip, const Source& source, int sx, int sy, int sw, int sh, float x, float y,
              float width, float height, bool flipX, bool flipY, const Paint& paint);
    void Draw(const Clip& clip, const Source& source, int sx, int sy, int sw, int sh, const Corners& corners,
              const Paint& paint);
    void Flush();
    bool Empty() const { return _ops.empty(); }

private:
    enum class Kind : uint8_t { Fill, Turned, Copy, Draw };
    struct Op {
        Kind kind;
        bool flipX = false, flipY = false;
        Paint paint;
        Clip clip;
        int top = 0, bottom = 0; // the rows it may touch
        int n[4] = {};           // a fill's rectangle, or the part of the source read
        float f[4] = {};         // a copy's rectangle
        Vector2 q[4];            // a turned fill's corners, or a drawing's (three)
        Source source;
    };
    Op& Add(Kind kind, const Clip& clip, const Paint& paint, int top, int bottom);

    Target _target;
    std::vector<Op> _ops;
    std::vector<size_t> _wide; // the opaque fills across the whole target, in order
};

} // namespace engine::render::soft
