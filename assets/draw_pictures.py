#!/usr/bin/python3
"""Draws the window's pictures into this folder.

The background painting, the nine kana button faces, the search button face
and the program icon.  Every random choice comes from fixed seeds, so a rerun
writes byte-identical files.

The painting and the button faces are drawn twice: at their designed size,
and at twice that size ("name@2x") for screens of double pixel density.  The
larger ones are the same drawings made at that size, not enlargements: every
coordinate, width and blur is given in pixels of the design and scaled to the
pixels of the picture being drawn.  The icon comes in the sizes of the icon
theme, 16 to 256 pixels.

Run with Debian's Python and Pillow:  /usr/bin/python3 assets/draw_pictures.py
"""
import math
import random
from pathlib import Path

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont, ImageMath

HERE = Path(__file__).resolve().parent
GOTHIC = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf"

# ---------------------------------------------------------------- painting
#
# The painting is built as one ink-density layer (0 = bare paper, 255 = full
# ink), laid on from the farthest wash to the nearest stroke, and only at the
# end turned into colour on a textured paper.  Layers combine like washes:
# ink on ink darkens without ever reaching past black (screen blending).

W, H = 803, 500
S = 1  # pixels of the picture being drawn per pixel of the design
PAPER = (208, 191, 152)
INK = (30, 26, 23)


def smoothstep(a, b, v):
    t = min(1.0, max(0.0, (v - a) / (b - a)))
    return t * t * (3 - 2 * t)


def device(v):
    """A design coordinate in pixels of the picture: pixel centres stay centres."""
    return v * S + (S - 1) / 2


def design(v):
    """A pixel index of the picture as a design coordinate."""
    return (v + 0.5) / S - 0.5


def sample(values, x):
    """Per-column values of the design at design position x, interpolated."""
    i = min(max(math.floor(x), 0), len(values) - 1)
    f = min(max(x - i, 0.0), 1.0)
    if f == 0:
        return values[i]
    return values[i] * (1 - f) + values[min(i + 1, len(values) - 1)] * f


def blur(radius):
    return ImageFilter.GaussianBlur(radius * S)


class Canvas:
    """ImageDraw in design pixels, scaled to the picture being drawn."""

    def __init__(self, image):
        self.draw = ImageDraw.Draw(image)

    @staticmethod
    def points(xy):
        return [(device(x), device(y)) for x, y in xy]

    def line(self, xy, fill, width=1):
        self.draw.line(self.points(xy), fill=fill, width=width * S)

    def polygon(self, xy, fill):
        self.draw.polygon(self.points(xy), fill=fill)

    def ellipse(self, box, fill):
        self.draw.ellipse(self.points([box[:2], box[2:]]), fill=fill)

    def rectangle(self, box, fill):
        """box holds its corner pixels, as ImageDraw's does."""
        x0, y0, x1, y1 = box
        self.draw.rectangle((x0 * S, y0 * S, x1 * S + S - 1, y1 * S + S - 1), fill=fill)


def blank():
    return Image.new("L", (W * S, H * S), 0)


def lay(ink, wash):
    return ImageChops.screen(ink, wash)


def thin(ink, mist):
    """Lifts ink where the mist mask is strong, as if left unpainted."""
    return ImageChops.multiply(ink, ImageChops.invert(mist))


def from_buffer(buf):
    return Image.frombytes("L", (W * S, H * S), bytes(buf))


def smooth(values, radius):
    """Moving average, shortened at the ends."""
    out = []
    for i in range(len(values)):
        window = values[max(0, i - radius):i + radius + 1]
        out.append(sum(window) / len(window))
    return out


def dab(draw, x, y, r, val, flat=0.7):
    """One touch of the brush tip: a small flattened blot."""
    draw.ellipse((x - r, y - r * flat, x + r, y + r * flat), fill=val)


def veil(top, bottom):
    """Full strength above top, fading to nothing at bottom: mist rising."""
    column = bytes(int(255 * (1 - smoothstep(top, bottom, design(y)))) for y in range(H * S))
    return Image.frombytes("L", (1, H * S), column).resize((W * S, H * S))


def noise(rng, cells, lo, hi, size=None):
    """Smooth value noise between lo and hi: a random grid scaled up to size,
    by default the picture's."""
    size = size or (W * S, H * S)
    cw, ch = cells
    grid = Image.frombytes("L", (cw, ch), rng.randbytes(cw * ch))
    grid = grid.point(lambda v: int(lo + (hi - lo) * v / 255))
    return grid.resize(size, Image.BICUBIC)


def wobble(rng, octaves):
    """Smooth irregular offsets per column: a sum of cosine-interpolated
    random knots, one (wavelength, amplitude) pair per octave."""
    total = [0.0] * W
    for wavelength, amp in octaves:
        knots = [rng.uniform(-amp, amp) for _ in range(W // wavelength + 2)]
        for x in range(W):
            i, f = divmod(x / wavelength, 1)
            t = (1 - math.cos(math.pi * f)) / 2
            total[x] += knots[int(i)] * (1 - t) + knots[int(i) + 1] * t
    return total


def rugged(rough):
    """Octaves for a mountain skyline: large swells down to small knobs."""
    return [(150, rough), (64, rough * 0.5), (28, rough * 0.25), (11, rough * 0.1),
            (5, rough * 0.04)]


def with_shoulders(rng, peaks, base):
    """Adds lower spurs beside each peak, so flanks step down unevenly."""
    spurs = []
    for px, py, left, right in peaks:
        for side, width in ((-1, left), (1, right)):
            if rng.random() < 0.8:
                spurs.append((px + side * width * rng.uniform(0.35, 0.7),
                              py + (base - py) * rng.uniform(0.2, 0.5),
                              width * rng.uniform(0.25, 0.45), width * rng.uniform(0.25, 0.45)))
    return peaks + spurs


def skyline(rng, peaks, base, rough, shape):
    """Ridge height per column: the highest of the peaks' flanks, roughened
    more near the crests than near the foot, tips slightly rounded."""
    jag = wobble(rng, rugged(rough))
    peaks = with_shoulders(rng, peaks, base)
    top = min(py for _, py, _, _ in peaks)
    raw = []
    for x in range(W):
        y = float(base)
        for px, py, left, right in peaks:
            d = (px - x) / left if x < px else (x - px) / right
            y = min(y, py + (base - py) * min(d, 1.0) ** shape)
        raw.append(y + jag[x] * ((base - y) / (base - top)) ** 0.5)
    return smooth(raw, 2)


def flank_light(ridge):
    """Per column, -1 on flanks facing the light (left) to +1 on shaded ones."""
    side = []
    for x in range(W):
        a, b = ridge[max(0, x - 12)], ridge[min(W - 1, x + 12)]
        side.append(max(-1.0, min(1.0, (b - a) / 12)))
    return side


def range_wash(ridge, tone, fade, mist):
    """A mountain range: darkest at the crest and on the shaded flanks,
    paling downwards and lost in the mist below."""
    buf = bytearray(W * S * H * S)
    sides = flank_light(ridge)
    for column in range(W * S):
        crest, side = sample(ridge, design(column)), sample(sides, design(column))
        shade = tone * (1 + 0.3 * side)
        for row in range(max(0, math.ceil(device(crest))), H * S):
            body = 0.35 + 0.65 * math.exp(-(design(row) - crest) / fade)
            buf[row * W * S + column] = min(255, int(255 * shade * body))
    return ImageChops.multiply(from_buffer(buf), veil(*mist))


def crest_stroke(rng, ridge, tone):
    """The brush line along a crest, its ink running wetter and drier."""
    stroke = blank()
    draw = Canvas(stroke)
    wet = wobble(rng, [(40, 0.3), (10, 0.2)])
    for x in range(W - 1):
        ink = tone * min(1.0, max(0.2, 0.75 + wet[x]))
        draw.line([(x, ridge[x]), (x + 1, ridge[x + 1])], fill=int(255 * ink), width=2)
    return stroke.filter(blur(0.7))


def texture_strokes(rng, ridge, tone):
    """Short dry strokes running down the flanks from the crest, the way a
    brush models the folds of a slope."""
    layer = blank()
    draw = Canvas(layer)
    side = flank_light(ridge)
    for _ in range(60):
        x = rng.uniform(0, W - 1)
        y = ridge[int(x)] + rng.uniform(2, 10)
        drift = side[int(x)] * rng.uniform(0.2, 0.6)
        pts = []
        for _ in range(rng.randint(4, 9)):
            if not 0 <= x < W or y < ridge[int(x)] + 2:
                break
            pts.append((x, y))
            x += drift * 4 + rng.uniform(-1, 1)
            y += 4
        if len(pts) > 1:
            draw.line(pts, fill=int(255 * tone * rng.uniform(0.4, 1.0)), width=1)
    return layer.filter(blur(0.8))


def crest_dots(rng, ridge, tone):
    """Moss dots: short dark dabs sitting in clusters on the crest line."""
    layer = blank()
    draw = Canvas(layer)
    for _ in range(14):
        centre = rng.uniform(0, W - 1)
        for _ in range(rng.randint(2, 6)):
            x = min(W - 1.0, max(0.0, centre + rng.uniform(-6, 6)))
            y = ridge[int(x)] + rng.uniform(0, 3)
            dab(draw, x, y, rng.uniform(1.0, 2.0), int(255 * tone * rng.uniform(0.6, 1.0)), 0.6)
    return layer.filter(blur(0.5))


def brushwork(rng, ridge, tone, mist):
    """Crest line, flank strokes and moss dots, fading into the same mist
    as the wash beneath them."""
    layer = lay(crest_stroke(rng, ridge, tone), texture_strokes(rng, ridge, tone * 0.5))
    layer = lay(layer, crest_dots(rng, ridge, tone))
    return ImageChops.multiply(layer, veil(*mist))


def mountains(rng, peaks, base, rough, tone, fade, mist, brush=None, shape=1.4):
    """One range of peaks (x, y, left and right half-widths) standing on base.
    brush, when given, is the strength of the crest brushwork against tone."""
    ridge = skyline(rng, peaks, base, rough, shape)
    wash = range_wash(ridge, tone, fade, mist)
    grain = noise(rng, (200, 18), 195, 255)  # vertical brush texture
    wash = ImageChops.multiply(wash, grain).filter(blur(1.2))
    if brush:
        wash = lay(wash, brushwork(rng, ridge, tone * brush, mist))
    return wash, ridge


def mist_band(boxes, strength, softness):
    """Soft horizontal veils given as ellipse boxes, blurred by softness."""
    mask = blank()
    draw = Canvas(mask)
    for box in boxes:
        draw.ellipse(box, fill=int(255 * strength))
    return mask.filter(blur(softness))


def water(rng):
    """The bay: a calm wash deepening towards the viewer, streaked flat."""
    width = W * S
    buf = bytearray(width * H * S)
    for row in range(H * S):
        y = design(row)
        d = 0.31 * smoothstep(110, 136, y) + 0.1 * smoothstep(126, 200, y) \
            + 0.07 * smoothstep(200, 460, y)
        buf[row * width:(row + 1) * width] = bytes([int(255 * d)]) * width
    streaks = noise(rng, (4, 70), 190, 255)
    ripples = noise(rng, (60, 160), 215, 255)
    wash = ImageChops.multiply(from_buffer(buf), streaks)
    return ImageChops.multiply(wash, ripples).filter(blur(1))


def tree(draw, rng, x, y, h, val):
    """A broadleaf tree: a short trunk under a crown of overlapping dabs."""
    draw.line([(x, y), (x, y - h * 0.4)], fill=val)
    for _ in range(6):
        cx = x + rng.uniform(-0.22, 0.22) * h
        cy = y - h * rng.uniform(0.45, 0.8)
        dab(draw, cx, cy, h * rng.uniform(0.22, 0.34), int(val * rng.uniform(0.75, 1.0)))


def crest_trees(rng, ridge, count, x_range, size, tone, plant=tree):
    """Trees standing along a crest, breaking its line."""
    layer = blank()
    draw = Canvas(layer)
    for _ in range(count):
        x = rng.uniform(*x_range)
        y = ridge[min(W - 1, int(x))] + size * 0.35
        h = size * rng.uniform(0.6, 1.5)
        plant(draw, rng, x, y, h, int(255 * tone * rng.uniform(0.7, 1.0)))
    return layer.filter(blur(0.55))


def foliage(rng, ridge, count, x_range, depth, stop_y, tone):
    """A mass of leaf dabs on a slope, densest and darkest near the crest."""
    layer = blank()
    draw = Canvas(layer)
    clumps = noise(rng, (40, 8), 0, 255, size=(W, H))  # looked up, not drawn
    for _ in range(count):
        x = rng.uniform(*x_range)
        below = depth * rng.random() ** 2
        y = ridge[min(W - 1, int(x))] + below
        if y < stop_y and rng.random() * 255 < clumps.getpixel((int(x), int(min(y, H - 1)))) + 60:
            fade = 1 - 0.7 * below / depth
            radius = rng.uniform(1.5, 3.2)
            dab(draw, x, y, radius, int(255 * tone * fade * rng.uniform(0.5, 1.0)), 0.4)
    return layer.filter(blur(0.8))


def shrine(x, y):
    """A small hall under a sweeping roof."""
    layer = blank()
    draw = Canvas(layer)
    draw.rectangle((x + 4, y - 9, x + 24, y), fill=150)          # walls
    draw.rectangle((x + 11, y - 7, x + 17, y), fill=70)          # open door
    for px in (x + 4, x + 10, x + 18, x + 24):
        draw.line([(px, y - 9), (px, y)], fill=215)              # pillars
    roof = [(x - 2, y - 9), (x + 3, y - 11), (x + 8, y - 16), (x + 20, y - 16),
            (x + 25, y - 11), (x + 30, y - 9), (x + 24, y - 10), (x + 4, y - 10)]
    draw.polygon(roof, fill=225)
    draw.line([(x + 7, y - 17), (x + 21, y - 17)], fill=235)     # ridge beam
    draw.line([(x + 1, y + 1), (x + 27, y + 1)], fill=170, width=2)  # platform
    return layer.filter(blur(0.45))


def cedar(draw, x, y, h, val):
    """A tall sugi beside the shrine: a narrow spire of dabs."""
    draw.line([(x, y), (x, y - h)], fill=val)
    for i in range(9):
        t = i / 8
        dab(draw, x, y - h * (0.25 + 0.75 * t), 1 + h * 0.2 * (1 - t), val, flat=0.5)


def pine(draw, rng, x, y, h, val):
    """A leaning black pine: a thin trunk carrying flat foliage pads."""
    lean = rng.uniform(-0.35, 0.2)
    bend = rng.uniform(-0.12, 0.12) * h
    trunk = [(x + lean * h * t + bend * math.sin(math.pi * t), y - h * t)
             for t in (0, 0.25, 0.5, 0.75, 1)]
    draw.line(trunk, fill=val, width=1 if h < 22 else 2)
    tiers = 2 if h < 14 else 4
    for i in range(tiers):
        t = 0.5 + 0.5 * i / (tiers - 1)
        cx = x + lean * h * t + bend * math.sin(math.pi * t) + rng.uniform(-0.12, 0.12) * h
        cy = y - h * t
        spread = h * (0.45 - 0.22 * t) * rng.uniform(0.8, 1.2)
        for _ in range(6):
            px = cx + rng.uniform(-spread, spread)
            dab(draw, px, cy + rng.uniform(-1, 1), rng.uniform(1.5, 2.6) * h / 24 + 1,
                int(val * rng.uniform(0.75, 1.0)), flat=0.45)


def spit_curve(x):
    """Centre line and breadth of the sand spit at column x."""
    t = max(0.0, (x - 235) / (W - 235))
    return 371 + 30 * t ** 1.4, 1.5 + 17 * t ** 1.1


def spit_sand():
    """Mask of the pale sand, used to lift the water wash off the spit."""
    mask = blank()
    draw = Canvas(mask)
    for x in range(235, W):
        y, b = spit_curve(x)
        draw.line([(x, y - b * 0.3), (x, y + b * 0.7)], fill=190)
    return mask.filter(blur(1.2))


def spit_shore(rng):
    """The wet edge of the sand and its shadow on the water."""
    layer = blank()
    draw = Canvas(layer)
    wet = wobble(rng, [(30, 40), (8, 25)])
    for x in range(235, W - 1):
        y, b = spit_curve(x)
        y2, b2 = spit_curve(x + 1)
        draw.line([(x, y + b * 0.7), (x + 1, y2 + b2 * 0.7)], fill=int(130 + wet[x]))
        draw.line([(x, y + b * 0.7 + 3), (x, y + b * 0.7 + 9)], fill=40)
    return layer.filter(blur(0.8))


def spit_pines(rng):
    """Clumps of pines along the spit, taller towards the near right end."""
    layer = blank()
    draw = Canvas(layer)
    for _ in range(16):
        centre = rng.random() ** 0.7
        for _ in range(rng.randint(4, 9)):
            t = min(1.0, max(0.02, centre + rng.uniform(-0.04, 0.04)))
            x = 245 + (W - 245) * t
            y, b = spit_curve(x)
            h = (9 + 34 * t) * rng.uniform(0.6, 1.3)
            pine(draw, rng, x, y + rng.uniform(-0.2, 0.3) * b, h, int(255 * (0.45 + 0.4 * t)))
    return layer.filter(blur(0.5))


def far_shore(rng):
    """A faint low shore across the back of the bay, tiny trees on it."""
    layer = blank()
    draw = Canvas(layer)
    for x in range(250, 560):
        y = 124 + 3 * math.sin(x / 37)
        edge = smoothstep(250, 290, x) * (1 - smoothstep(520, 560, x))
        draw.line([(x, y - 1), (x, y + 2)], fill=int(70 * edge))
        if rng.random() < 0.25 * edge:
            dab(draw, x, y - 2, rng.uniform(1, 2), int(110 * edge))
    return layer.filter(blur(0.7))


def ripples(rng):
    """Short level strokes on the open water."""
    layer = blank()
    draw = Canvas(layer)
    for _ in range(90):
        x, y = rng.uniform(0, W), rng.uniform(140, 450)
        length = rng.uniform(6, 26) * (0.5 + y / 450)
        draw.line([(x, y), (x + length, y)], fill=int(rng.uniform(20, 50)))
    return layer.filter(blur(0.6))


def boat(draw, x, y, size, sail):
    """A small boat: a crescent hull, a sail or a standing boatman."""
    s = size
    draw.polygon([(x - s, y - s * 0.25), (x + s, y - s * 0.35), (x + s * 0.7, y),
                  (x - s * 0.7, y)], fill=190)
    if sail:
        draw.line([(x, y - s * 0.3), (x, y - s * 1.9)], fill=200)
        draw.polygon([(x - s * 0.1, y - s * 1.85), (x - s * 0.8, y - s * 0.5),
                      (x - s * 0.1, y - s * 0.45)], fill=120)
    else:
        draw.line([(x + s * 0.3, y - s * 0.3), (x + s * 0.3, y - s * 1.0)], fill=200, width=2)
        dab(draw, x + s * 0.3, y - s * 1.1, s * 0.22, 210, flat=0.6)
        draw.line([(x + s * 0.3, y - s * 0.8), (x - s * 1.1, y + s * 0.3)], fill=150)
    draw.line([(x - s * 0.8, y + 2), (x + s * 0.8, y + 2)], fill=60)  # reflection


def boats():
    """Two near boats in the open bay, two far ones by the far shore, one
    off the spit."""
    layer = blank()
    draw = Canvas(layer)
    boat(draw, 458, 178, 9, sail=True)
    boat(draw, 492, 262, 8, sail=False)
    boat(draw, 336, 134, 4, sail=True)
    boat(draw, 392, 138, 3, sail=False)
    boat(draw, 590, 338, 7, sail=True)
    return layer.filter(blur(0.5))


def left_hill(rng):
    """The wooded hill at the left, its shrine on the summit."""
    jag = wobble(rng, [(60, 4), (20, 2)])
    ridge = [190 + 0.06 * abs(x - 30) + 150 * max(0.0, (x - 40) / 250) ** 1.7 + jag[x]
             for x in range(W)]
    ridge = [y if x < 300 else H for x, y in enumerate(ridge)]
    wash = range_wash(ridge, 0.42, 35, (300, 350)).filter(blur(1.0))
    wash = lay(wash, foliage(rng, ridge, 2600, (0, 296), 60, 335, 0.62))
    wash = lay(wash, crest_trees(rng, ridge, 40, (50, 272), 11, 0.8))
    draw = Canvas(wash)
    cedar(draw, 46, 192, 34, 200)
    cedar(draw, 6, 190, 28, 180)
    return lay(wash, shrine(12, 188))


def low_hills(rng):
    """The band of low hills closing the foreground, in two layers."""
    back = [(90, 450, 220, 240), (420, 455, 240, 200), (720, 448, 220, 200)]
    wash, _ = mountains(rng, back, 520, 6, 0.3, 20, (H, H + 1), shape=1.8)
    front = [(10, 462, 120, 220), (250, 474, 200, 180), (450, 468, 160, 240),
             (680, 476, 220, 180), (800, 466, 120, 100)]
    near, ridge = mountains(rng, front, 540, 6, 0.5, 22, (H, H + 1), brush=0.9, shape=1.8)
    near = lay(near, foliage(rng, ridge, 2500, (0, W), 22, H, 0.4))
    return lay(lay(wash, near), crest_trees(rng, ridge, 18, (0, W), 13, 0.6, plant=pine))


def fibres(rng):
    """Short strands pressed into the sheet, a shade off the ground."""
    layer = Image.new("L", (W * S, H * S), 128)
    draw = Canvas(layer)
    for _ in range(900):
        x, y = rng.uniform(0, W), rng.uniform(0, H)
        angle, length = rng.uniform(0, math.pi), rng.uniform(3, 12)
        end = (x + length * math.cos(angle), y + length * math.sin(angle))
        draw.line([(x, y), end], fill=rng.choice((95, 165)))
    return layer.filter(blur(0.4))


def paper(rng):
    """Warm paper: grain and fibres, faint blotches, darker towards the edges."""
    grain = Image.frombytes("L", (W, H), rng.randbytes(W * H))
    if S > 1:
        # Finer grain from a sheet of its own, so that rng goes on to make
        # the same blotches and fibres as in the designed size.
        grain = Image.frombytes("L", (W * S, H * S), random.Random(1869).randbytes(W * S * H * S))
    grain = grain.filter(blur(0.6))
    blotch = noise(rng, (14, 9), 0, 255)
    edge = Image.radial_gradient("L").resize((W * S, H * S)).point(lambda v: max(0, v - 150))
    tone = ImageMath.eval(
        "convert(128 + (float(g) - 128) * 0.5 + (float(b) - 128) * 0.35"
        " + (float(f) - 128) * 0.9 - float(e) * 0.4, 'L')",
        g=grain, b=blotch, f=fibres(rng), e=edge)
    channels = [tone.point(lambda v, c=c: c + (v - 128) * 0.2) for c in PAPER]
    return Image.merge("RGB", channels)


def painting():
    rng = random.Random(1868)
    ink = Image.new("L", (W * S, H * S), 14)  # a faint tint over the whole sheet
    far, _ = mountains(rng, [(40, 48, 120, 90), (190, 26, 110, 130), (330, 50, 80, 100),
                             (470, 18, 120, 110), (600, 36, 90, 120), (720, 10, 110, 100),
                             (800, 30, 60, 60)], 160, 12, 0.22, 40, (60, 125))
    ink = lay(ink, far)
    ink = thin(ink, mist_band([(-100, 85, 600, 140), (350, 60, 900, 120)], 0.55, 18))
    middle, _ = mountains(rng, [(318, 90, 45, 80), (415, 68, 80, 40), (492, 50, 110, 60),
                                (620, 30, 90, 130), (760, 22, 120, 120)], 250, 26,
                          0.38, 30, (90, 150), brush=0.9)
    ink = lay(ink, middle)
    ink = lay(ink, water(rng))
    ink = lay(ink, far_shore(rng))
    ink = thin(ink, mist_band([(500, 150, 1000, 215), (150, 92, 620, 122)], 0.6, 12))
    upper, _ = mountains(rng, [(620, 150, 70, 60), (705, 92, 110, 90), (790, 58, 80, 80)],
                         330, 26, 0.55, 40, (185, 240), brush=1.0)
    ink = lay(ink, upper)
    ink = thin(ink, mist_band([(470, 200, 1000, 250)], 0.55, 12))
    foothills, _ = mountains(rng, [(560, 268, 60, 80), (655, 236, 70, 90), (765, 222, 90, 90)],
                             380, 16, 0.6, 35, (295, 345), brush=1.0)
    ink = lay(ink, foothills)
    ink = thin(ink, mist_band([(480, 305, 1000, 345)], 0.45, 10))
    ink = lay(ink, ripples(rng))
    ink = lay(ink, left_hill(rng))
    ink = lay(ink, boats())
    ink = thin(ink, spit_sand())
    ink = lay(ink, spit_shore(rng))
    ink = lay(ink, spit_pines(rng))
    ink = lay(ink, low_hills(rng))
    return Image.composite(Image.new("RGB", (W * S, H * S), INK), paper(rng), ink)


# ---------------------------------------------------------------- buttons
#
# Button faces are 50 x 50 but the buttons show only their middle, so the
# characters are centred by their ink, not by the font's line box.  The
# grounds are pixel textures, so the larger faces get a texture of their
# own pixels rather than the design's specks enlarged.

FACE = 50
KANA_PAIRS = ["あい", "うお", "かこ", "さそ", "たと", "なひ", "ふほ", "まも", "やわ"]
KANA_GROUND = (0xDC, 0xCD, 0xA7)
KANA_SPECKS = [(0xAE, 0xA5, 0x51), (0xBA, 0xBA, 0x76), (0xAA, 0xAA, 0x00), (0x80, 0x80, 0x80)]
TEAL = (0x3C, 0xC1, 0xB4)
TEAL_PATCHES = [(70, (0x32, 0xA3, 0x97)), (105, (0x37, 0xB5, 0xA8)), (140, (0x3A, 0xBC, 0xAF))]
SPARK = (0x00, 0xFF, 0x80)


def ink_mask(text, size, scale):
    """The text at scale times the font size in solid black pixels, cropped
    to its ink: FreeType's hinted one-bit glyphs, widened by one pixel of the
    design so strokes stand out from the specks."""
    mask = Image.new("1", (2 * FACE * scale, FACE * scale), 0)
    draw = ImageDraw.Draw(mask)
    draw.fontmode = "1"
    draw.text((4 * scale, 4 * scale), text, font=ImageFont.truetype(GOTHIC, size * scale), fill=1)
    wide = mask
    for shift in range(1, scale + 1):
        wide = ImageChops.logical_or(wide, ImageChops.offset(mask, shift, 0))
    return wide.crop(wide.getbbox())


def fitting_size(texts, width, height):
    """The font size whose ink boxes come closest to width x height at the
    designed size."""
    def miss(size):
        masks = [ink_mask(text, size, 1) for text in texts]
        return sum(abs(m.width - width) + abs(m.height - height) for m in masks)
    return min(range(10, 30), key=miss)


def lettered(ground, text, size):
    """A copy of ground with text centred on it by its ink."""
    face = ground.copy()
    mask = ink_mask(text, size, S)
    face.paste((0, 0, 0), ((FACE * S - mask.width) // 2, (FACE * S - mask.height) // 2), mask)
    return face


def speckled_ground():
    """Beige with about one pixel in ten a speck; shared by all nine faces."""
    rng = random.Random(9)
    ground = Image.new("RGB", (FACE * S, FACE * S), KANA_GROUND)
    for y in range(FACE * S):
        for x in range(FACE * S):
            if rng.random() < 0.1:
                ground.putpixel((x, y), rng.choice(KANA_SPECKS))
    return ground


def mottled_ground():
    """Teal broken by darker patches, with a few bright sparks, each one
    pixel of the design, where the button shows (its middle 49 x 33)."""
    rng = random.Random(5)
    patches = noise(rng, (9, 9), 0, 255, size=(FACE * S, FACE * S))
    ground = Image.new("RGB", (FACE * S, FACE * S), TEAL)
    for y in range(FACE * S):
        for x in range(FACE * S):
            v = patches.getpixel((x, y)) + rng.uniform(-35, 35)
            ground.putpixel((x, y), next((c for limit, c in TEAL_PATCHES if v < limit), TEAL))
    for _ in range(6):
        x, y = rng.randint(2, 47), rng.randint(10, 39)
        ground.paste(SPARK, (x * S, y * S, (x + 1) * S, (y + 1) * S))
    return ground


def buttons():
    ground = speckled_ground()
    size = fitting_size(KANA_PAIRS, 30, 14)
    for number, pair in enumerate(KANA_PAIRS, start=1):
        lettered(ground, pair, size).save(named(f"kana{number}", "png"))
    size = fitting_size(["検索"], 33, 15)
    lettered(mottled_ground(), "検索", size).save(named("search", "png"))


# ---------------------------------------------------------------- icon
#
# An open book seen from above at an angle: white pages with grey lines of
# text, a black outline, the silver edge of the page block below.  The 16 and
# 32 pixel icons are palette images with index 0 transparent; the larger ones
# draw the 32 pixel book at their size in full colour with smooth edges.

CLEAR, BLACK, WHITE, GREY, SILVER, RED = range(6)
ICON_PALETTE = [0, 128, 128, 0, 0, 0, 255, 255, 255, 128, 128, 128, 192, 192, 192, 255, 0, 0]
LARGE_ICONS = [48, 64, 128, 256]

# At 16 x 16 every pixel is a choice, so the small icon is drawn by hand.
SMALL_BOOK = """
................
................
.........kkkkk..
..kkkkk.kwwwwwk.
.kwwwwwkwwwwwwk.
.kwgggwkwggggwk.
.kwwwwwkwwwwwwk.
kwggggwkwgggwwwk
kwwwwwwkwwwwwwwk
kwggwwwkwggggwwk
kwwwwwwkwwwwwwwk
kkkkkkwkwkkkkkkk
kssssskkkssssssk
kssssssksssssssk
.kkkkkkkkkkkkkk.
................
"""


def palette_image(size):
    image = Image.new("P", (size, size), CLEAR)
    image.putpalette(ICON_PALETTE)
    return image


def small_book():
    image = palette_image(16)
    inks = {".": CLEAR, "k": BLACK, "w": WHITE, "g": GREY, "s": SILVER}
    for y, row in enumerate(SMALL_BOOK.split()):
        for x, mark in enumerate(row):
            image.putpixel((x, y), inks[mark])
    return image


def on_page(u, v):
    """Pixel position of a point on the open pages of the 32 x 32 book:
    u runs across (-1 left edge, 0 spine, 1 right edge), v from the far
    edge (0) to the near one (1)."""
    half = 12.5 + 2.5 * v                                  # near edge wider
    bow = 3.2 * math.sin(math.pi * min(1.0, abs(u)) ** 0.8) * (1 - 0.3 * v)
    return 15.5 + u * half, 8 + 15 * v - bow - 1.5 * u     # right side higher


def page_edge(u_from, u_to, v):
    return [on_page(u_from + (u_to - u_from) * i / 8, v) for i in range(9)]


def text_lines(side):
    """Six level lines of text; every third is short, ending a paragraph."""
    left, right = (-0.8, -0.2) if side < 0 else (0.2, 0.8)
    for i in range(6):
        v = 0.22 + 0.64 * i / 5
        end = right if i % 3 != 2 else (left + right) / 2
        y = on_page((left + right) / 2, v)[1]
        yield [(on_page(left, v)[0], y), (on_page(end, v)[0], y)]


def draw_book(draw, scale, ink, width):
    """The 32 pixel book at scale times its size; ink gives the fill of each
    icon colour, width the width of its lines."""
    def at(points):
        return [(x * scale + (scale - 1) / 2, y * scale + (scale - 1) / 2) for x, y in points]
    for side in (-1, 1):
        near = page_edge(side, 0, 1)
        draw.polygon(at(near + [(x, y + 3) for x, y in reversed(near)]),
                     fill=ink(SILVER), outline=ink(BLACK), width=width)
    for side in (-1, 1):
        draw.polygon(at(page_edge(side, 0, 0) + page_edge(0, side, 1)),
                     fill=ink(WHITE), outline=ink(BLACK), width=width)
        for line in text_lines(side):
            draw.line(at(line), fill=ink(GREY), width=width)


def bookmark_tip(image):
    """The red pixel, the tip of the bookmark: on the bottom edge of the
    32 pixel book, below the spine."""
    x = round(on_page(0, 1)[0])
    return x, max(y for y in range(32) if image.getpixel((x, y)) == BLACK)


def large_book():
    image = palette_image(32)
    draw_book(ImageDraw.Draw(image), 1, lambda colour: colour, 1)
    image.putpixel(bookmark_tip(image), RED)
    return image


def smooth_book(size):
    """The 32 pixel book at size pixels with transparency: drawn four times
    larger and scaled down, so that its edges are smooth."""
    rgb = [tuple(ICON_PALETTE[i:i + 3]) for i in range(0, len(ICON_PALETTE), 3)]
    scale = 4 * size / 32
    image = Image.new("RGBA", (4 * size, 4 * size), (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)
    # Lines as wide as the 32 pixel book's would be heavy bars at the larger
    # sizes; they grow more slowly than the book.
    width = round(4 * max(1.5, size / 64))
    draw_book(draw, scale, lambda colour: rgb[colour] + (255,), width)
    x, y = bookmark_tip(large_book())
    draw.rectangle((x * scale, y * scale, (x + 1) * scale - 1, (y + 1) * scale - 1), fill=rgb[RED] + (255,))
    return image.resize((size, size), Image.LANCZOS)


def icons():
    large_book().save(HERE / "icon32.png", transparency=CLEAR)
    small_book().save(HERE / "icon16.png", transparency=CLEAR)
    for size in LARGE_ICONS:
        smooth_book(size).save(HERE / f"icon{size}.png")


def named(stem, suffix):
    """The file of a picture drawn at S times its size."""
    return HERE / (f"{stem}.{suffix}" if S == 1 else f"{stem}@{S}x.{suffix}")


def main():
    global S
    for S in (1, 2):
        painting().save(named("painting", "jpg"), quality=92)
        buttons()
    icons()


if __name__ == "__main__":
    main()
