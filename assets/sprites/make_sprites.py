#!/usr/bin/env python3
"""Draws the content records' simple sprites (tiers, tags, charm rarities, score ranks, rewards) as PNG files
beside this script. Run it again after changing a colour or a size; the files are committed."""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))

# A 5x7 font for the letters and digits the sprites carry.
FONT = {
    'A': ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    'B': ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
    'C': ["01111", "10000", "10000", "10000", "10000", "10000", "01111"],
    'D': ["11110", "10001", "10001", "10001", "10001", "10001", "11110"],
    'E': ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    'F': ["11111", "10000", "10000", "11110", "10000", "10000", "10000"],
    'G': ["01111", "10000", "10000", "10011", "10001", "10001", "01111"],
    'H': ["10001", "10001", "10001", "11111", "10001", "10001", "10001"],
    'L': ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    'P': ["11110", "10001", "10001", "11110", "10000", "10000", "10000"],
    'R': ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    'S': ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    'U': ["10001", "10001", "10001", "10001", "10001", "10001", "01110"],
    '1': ["00100", "01100", "00100", "00100", "00100", "00100", "01110"],
    '2': ["01110", "10001", "00001", "00110", "01000", "10000", "11111"],
    '3': ["11110", "00001", "00001", "01110", "00001", "00001", "11110"],
    '4': ["00010", "00110", "01010", "10010", "11111", "00010", "00010"],
    '5': ["11111", "10000", "11110", "00001", "00001", "10001", "01110"],
    '6': ["00110", "01000", "10000", "11110", "10001", "10001", "01110"],
}


class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [[(0, 0, 0, 0)] * w for _ in range(h)]

    def put(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def rounded(self, x0, y0, x1, y1, r, c):
        for y in range(y0, y1):
            for x in range(x0, x1):
                dx = max(x0 + r - x - 0.5, 0, x - (x1 - r) + 0.5)
                dy = max(y0 + r - y - 0.5, 0, y - (y1 - r) + 0.5)
                if dx * dx + dy * dy <= r * r:
                    self.put(x, y, c)

    def circle(self, cx, cy, r, c):
        for y in range(int(cy - r), int(cy + r) + 1):
            for x in range(int(cx - r), int(cx + r) + 1):
                if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r:
                    self.put(x, y, c)

    def diamond(self, cx, cy, r, c):
        for y in range(int(cy - r), int(cy + r) + 1):
            for x in range(int(cx - r), int(cx + r) + 1):
                if abs(x + 0.5 - cx) + abs(y + 0.5 - cy) <= r:
                    self.put(x, y, c)

    def text(self, s, cx, cy, scale, c):
        width = len(s) * 6 * scale - scale
        x0 = int(cx - width / 2)
        y0 = int(cy - 7 * scale / 2)
        for i, ch in enumerate(s):
            for row, bits in enumerate(FONT[ch]):
                for col, bit in enumerate(bits):
                    if bit == '1':
                        for yy in range(scale):
                            for xx in range(scale):
                                self.put(x0 + i * 6 * scale + col * scale + xx, y0 + row * scale + yy, c)

    def save(self, name):
        path = os.path.join(HERE, name + '.png')
        os.makedirs(os.path.dirname(path), exist_ok=True)
        raw = b''.join(b'\x00' + b''.join(struct.pack('4B', *p) for p in row) for row in self.px)

        def chunk(kind, data):
            return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff)

        png = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', self.w, self.h, 8, 6, 0, 0, 0))
        png += chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b'')
        with open(path, 'wb') as f:
            f.write(png)


def shade(c, f):
    return tuple(min(255, int(v * f)) for v in c[:3])


WHITE = (255, 255, 255, 255)
TIERS = {1: (120, 130, 150), 2: (80, 160, 90), 3: (70, 130, 210), 4: (150, 90, 200), 5: (220, 150, 40), 6: (210, 70, 70)}
RARITIES = {'common': (150, 155, 165), 'uncommon': (80, 170, 90), 'rare': (70, 130, 220), 'epic': (160, 80, 210),
            'legendary': (235, 165, 40)}
TAGS = {'rodent': ((170, 130, 90), 'R'), 'hound': ((200, 120, 60), 'H'), 'feline': ((220, 170, 60), 'F'),
        'bird': ((80, 160, 210), 'B'), 'beast': ((150, 80, 60), 'B')}
RANKS = {'bronze': (190, 120, 70), 'silver': (190, 195, 205), 'gold': (240, 190, 50), 'platinum': (120, 210, 210),
         'diamond': (140, 170, 255)}


def main():
    for tier, col in TIERS.items():
        c = Canvas(64, 64)  # the tier's badge
        c.circle(32, 32, 30, shade(col, 0.6) + (255,))
        c.circle(32, 32, 25, col + (255,))
        c.text(str(tier), 32, 32, 5, WHITE)
        c.save('tiers/tier_%d' % tier)
        c = Canvas(120, 144)  # the card and library background
        c.rounded(0, 0, 120, 144, 14, shade(col, 0.55) + (255,))
        c.rounded(5, 5, 115, 139, 10, shade(col, 0.85) + (255,))
        c.rounded(10, 10, 110, 100, 8, shade(col, 0.45) + (255,))
        c.save('tiers/tier_%d_bg' % tier)
    for rarity, col in RARITIES.items():
        for name, size, border in (('frame_%s' % rarity, 96, 8), ('frame_%s_large' % rarity, 192, 14)):
            c = Canvas(size, size)
            c.rounded(0, 0, size, size, size // 6, col + (255,))
            c.rounded(border, border, size - border, size - border, size // 8, shade(col, 0.35) + (255,))
            c.save('charms/' + name)
    for tag, (col, letter) in TAGS.items():
        c = Canvas(96, 96)  # the badge of cards and tooltips
        c.circle(48, 48, 46, shade(col, 0.6) + (255,))
        c.circle(48, 48, 40, col + (255,))
        c.text(letter, 48, 48, 8, WHITE)
        c.save('tags/%s_icon' % tag)
        c = Canvas(96, 96)  # the tag strip's icon
        c.rounded(2, 2, 94, 94, 20, col + (255,))
        c.text(letter, 48, 48, 8, WHITE)
        c.save('tags/%s_other' % tag)
        c = Canvas(96, 96)  # the page title's faint picture
        c.circle(48, 48, 44, col + (110,))
        c.text(letter, 48, 48, 8, (255, 255, 255, 150))
        c.save('tags/%s_opacity' % tag)
        c = Canvas(96, 96)  # the page's decoration
        c.diamond(48, 48, 44, shade(col, 0.8) + (255,))
        c.diamond(48, 48, 30, col + (255,))
        c.save('tags/%s_representative' % tag)
    for rank, col in RANKS.items():
        c = Canvas(96, 96)
        c.diamond(48, 48, 46, shade(col, 0.6) + (255,))
        c.diamond(48, 48, 38, col + (255,))
        c.text(rank[0].upper(), 48, 48, 6, WHITE)
        c.save('ranks/' + rank)
    for name, body, flap in (('unread', (240, 190, 60), (200, 140, 30)), ('read', (120, 128, 150), (90, 96, 115))):
        c = Canvas(96, 72)  # a mail's mark: a closed envelope, gold while unread
        c.rounded(2, 2, 94, 70, 8, body + (255,))
        for y in range(4, 40):
            half = (y - 4) * 46 // 36
            for x in range(48 - (46 - half), 48 + (46 - half)):
                c.put(x, y, flap + (255,))
        c.save('mail/' + name)
    c = Canvas(128, 128)  # a pet or charm picture that has not arrived: a paw print
    c.rounded(0, 0, 128, 128, 18, (70, 78, 100, 255))
    c.circle(64, 78, 24, (150, 158, 180, 255))
    for x, y in ((34, 48), (52, 32), (76, 32), (94, 48)):
        c.circle(x, y, 10, (150, 158, 180, 255))
    c.save('pets/default')
    c = Canvas(96, 96)
    c.circle(48, 48, 44, (180, 130, 20, 255))
    c.circle(48, 48, 37, (245, 200, 60, 255))
    c.text('G', 48, 48, 6, (180, 130, 20, 255))
    c.save('rewards/gold')
    c = Canvas(96, 96)
    c.diamond(48, 48, 44, (110, 60, 160, 255))
    c.diamond(48, 48, 34, (180, 120, 230, 255))
    c.circle(48, 48, 10, WHITE)
    c.save('rewards/charm')


if __name__ == '__main__':
    main()
