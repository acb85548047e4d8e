#!/usr/bin/python3
"""Draws every picture of Bandix 7 and writes them as JPEGs beside this script.

Run with Debian's Python and python3-pil:   /usr/bin/python3 artwork/draw.py

Everything is drawn from code (gradients, seeded cloud noise, DejaVu/Liberation fonts), so a
redraw gives the same bytes every time. Shapes are drawn four times larger and scaled down for
smooth edges; lettering is drawn at its final size so that it stays sharp. After writing, the
pictures are read back and the places where the windows lay their own controls are checked to
be still black, so that a change here cannot silently spoil a window.
"""

import math
import os
import random
import sys

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
SS = 4  # supersampling factor for shapes

FONT_FILES = {
    "sans-bold": [
        "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    ],
    "sans-bold-italic": [
        "/usr/share/fonts/truetype/liberation2/LiberationSans-BoldItalic.ttf",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans-BoldOblique.ttf",
    ],
    "sans": [
        "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    ],
    "sans-italic": [
        "/usr/share/fonts/truetype/liberation2/LiberationSans-Italic.ttf",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans-Oblique.ttf",
    ],
}

# The one palette every window shares: black, navy, blue, bright blue, ice.
BLACK = (0, 0, 0)
NAVY = (4, 12, 38)
DEEP = (10, 34, 96)
BLUE = (28, 84, 196)
BRIGHT = (78, 150, 255)
ICE = (196, 222, 255)
WHITE = (255, 255, 255)
TEAL = (0, 128, 128)


def font(kind, size):
    for path in FONT_FILES[kind]:
        if os.path.exists(path):
            return ImageFont.truetype(path, size)
    sys.exit(f"draw.py: no font for {kind}; install fonts-liberation2 or fonts-dejavu-core")


# ---------------------------------------------------------------- colours and gradients


def mix(a, b, t):
    t = max(0.0, min(1.0, t))
    return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(3))


def ramp(stops, t):
    """Colour at t (0..1) along a list of (position, colour) stops."""
    if t <= stops[0][0]:
        return stops[0][1]
    for (p0, c0), (p1, c1) in zip(stops, stops[1:]):
        if t <= p1:
            return mix(c0, c1, (t - p0) / (p1 - p0) if p1 > p0 else 1.0)
    return stops[-1][1]


def vgradient(w, h, stops):
    col = Image.new("RGB", (1, h))
    for y in range(h):
        col.putpixel((0, y), ramp(stops, y / max(1, h - 1)))
    return col.resize((w, h), Image.NEAREST)


def hgradient(w, h, stops):
    row = Image.new("RGB", (w, 1))
    for x in range(w):
        row.putpixel((x, 0), ramp(stops, x / max(1, w - 1)))
    return row.resize((w, h), Image.NEAREST)


def vramp_mask(w, h, top, bottom):
    """Grey-level mask that runs from `top` to `bottom` down the rows."""
    col = Image.new("L", (1, h))
    for y in range(h):
        col.putpixel((0, y), round(top + (bottom - top) * y / max(1, h - 1)))
    return col.resize((w, h), Image.NEAREST)


def clouds(w, h, seed, stops, scales=(3, 6, 12, 24, 48), weights=(8, 5, 3, 2, 1)):
    """Soft value-noise clouds coloured through `stops`; the same seed gives the same sky."""
    rnd = random.Random(seed)
    acc = None
    total = 0
    for cells, weight in zip(scales, weights):
        cw = max(2, round(cells * w / max(w, h)) + 2)
        ch = max(2, round(cells * h / max(w, h)) + 2)
        grid = Image.frombytes("L", (cw, ch), bytes(rnd.randrange(256) for _ in range(cw * ch)))
        layer = grid.resize((w, h), Image.BICUBIC)
        if acc is None:
            acc = layer
        else:
            acc = Image.blend(acc, layer, weight / (total + weight))
        total += weight
    acc = acc.filter(ImageFilter.GaussianBlur(1.2))
    # Stretch the contrast so that the sky shows both deep and bright patches.
    lo, hi = acc.getextrema()
    acc = acc.point(lambda v: round(255 * (v - lo) / max(1, hi - lo)))
    lut = [ramp(stops, v / 255) for v in range(256)]
    out = Image.new("RGB", (w, h))
    out.putdata([lut[v] for v in acc.getdata()])
    return out


SKY = [(0.0, (1, 4, 18)), (0.35, (6, 24, 74)), (0.65, (22, 72, 170)), (0.88, (86, 146, 235)),
       (1.0, (170, 205, 255))]


# ---------------------------------------------------------------- lettering


def text_mask(size, text, fnt, box=None, ink_centre=False):
    """A grey mask of `size` holding `text` centred in `box` (x, y, w, h).

    Vertically the capitals are centred (descenders hang below), so words of one family sit on
    the same line; with ink_centre the whole ink is centred instead.
    """
    w, h = size
    bx, by, bw, bh = box or (0, 0, w, h)
    left, top, right, bottom = fnt.getbbox(text, anchor="ls")
    cap_top = fnt.getbbox("H", anchor="ls")[1]
    x = bx + (bw - (right - left)) / 2 - left
    if ink_centre:
        y = by + (bh - (bottom - top)) / 2 - top
    else:
        y = by + (bh + (-cap_top)) / 2
    mask = Image.new("L", size, 0)
    pos = (math.floor(x + 0.5), math.floor(y + 0.5))
    ImageDraw.Draw(mask).text(pos, text, font=fnt, fill=255, anchor="ls")
    return mask


def upward_mask(size, text, fnt, centre_y=None):
    """Mask of `size` (w, h) with `text` written from bottom to top, centred across the width.

    centre_y puts the middle of the word on that row instead of the middle of the picture.
    """
    w, h = size
    if centre_y is None:
        centre_y = h / 2
    # Lay the word out horizontally in a (h, w) canvas, then turn it a quarter left: the start
    # of the word ends at the bottom. Row y of the result is column (h - 1 - y) of the canvas.
    cx = h - centre_y
    half = h  # wide enough box around the centre
    flat = text_mask((h, w), text, fnt, box=(cx - half, 0, 2 * half, w))
    return flat.transpose(Image.ROTATE_90)


def paint(base, mask, fill):
    """Paint `fill` (a colour or a picture of base's size) onto base through mask."""
    if isinstance(fill, tuple):
        base.paste(fill, (0, 0, base.width, base.height), mask)
    else:
        base.paste(fill, (0, 0), mask)


def scale_mask(mask, k):
    return mask.point(lambda v: round(v * k))


def shadow(base, mask, dx=1, dy=1, strength=0.8, blur=0.6):
    sh = ImageChops.offset(mask, dx, dy)
    if blur:
        sh = sh.filter(ImageFilter.GaussianBlur(blur))
    paint(base, scale_mask(sh, strength), BLACK)


def glow(base, mask, colour, radius, strength, grow=3):
    halo = mask.filter(ImageFilter.MaxFilter(grow)).filter(ImageFilter.GaussianBlur(radius))
    paint(base, scale_mask(halo, strength), colour)


def lettering(base, mask, top=WHITE, bottom=None):
    """White (optionally shaded towards `bottom` down the ink) lettering through mask."""
    if bottom is None:
        paint(base, mask, top)
        return
    bbox = mask.getbbox()
    y0, y1 = bbox[1], bbox[3]
    fill = Image.new("RGB", base.size, top)
    band = vgradient(base.width, max(1, y1 - y0), [(0.0, top), (1.0, bottom)])
    fill.paste(band, (0, y0))
    fill.paste(bottom, (0, y1, base.width, base.height))
    paint(base, mask, fill)


# ---------------------------------------------------------------- shapes (supersampled)


def shape_mask(size, draw_fn):
    """Draws with draw_fn(ImageDraw, scale) on a big mask and returns it at `size`."""
    w, h = size
    big = Image.new("L", (w * SS, h * SS), 0)
    draw_fn(ImageDraw.Draw(big), SS)
    return big.resize((w, h), Image.LANCZOS)


def rounded(x0, y0, x1, y1, r):
    """Rounded rectangle covering pixels x0..x1, y0..y1 inclusive."""

    def fn(d, s):
        d.rounded_rectangle((x0 * s, y0 * s, (x1 + 1) * s - 1, (y1 + 1) * s - 1), r * s, fill=255)

    return fn


def ring(x0, y0, x1, y1, r, width=1):
    """Outline of a rounded rectangle, `width` pixels thick, inside pixels x0..x1, y0..y1."""

    def fn(d, s):
        d.rounded_rectangle((x0 * s, y0 * s, (x1 + 1) * s - 1, (y1 + 1) * s - 1), r * s,
                            outline=255, width=width * s)

    return fn


# ---------------------------------------------------------------- pictures


def menu_word(word, with_glow=False):
    img = Image.new("RGB", (142, 28), BLACK)
    mask = text_mask(img.size, word, font("sans-bold", 18))
    if with_glow:
        glow(img, mask, (70, 130, 255), 3.0, 0.75, grow=5)
        glow(img, mask, ICE, 1.5, 0.25)
        # A dark rim keeps the letters apart from their halo.
        paint(img, scale_mask(mask.filter(ImageFilter.MaxFilter(3)), 0.6), BLACK)
    lettering(img, mask, WHITE, (140, 146, 160))
    return img


def page_key(word):
    w, h = 142, 28
    img = Image.new("RGB", (w, h), BLACK)
    body = shape_mask((w, h), rounded(0, 0, w - 1, h - 1, 6))
    paint(img, body, vgradient(w, h, [(0.0, (52, 108, 206)), (0.48, (20, 62, 150)),
                                      (0.52, (12, 44, 118)), (1.0, (6, 22, 70))]))
    # Gloss on the upper half and a thin light edge give the raised look.
    gloss = shape_mask((w, h), rounded(2, 1, w - 3, h // 2 - 1, 5))
    paint(img, ImageChops.multiply(gloss, vramp_mask(w, h, 70, 0)), WHITE)
    edge = shape_mask((w, h), ring(0, 0, w - 1, h - 1, 6))
    paint(img, ImageChops.multiply(edge, vramp_mask(w, h, 230, 120)), (120, 170, 250))
    mask = text_mask(img.size, word, font("sans-bold", 15))
    shadow(img, mask, 1, 1, 0.9, 0.5)
    lettering(img, mask, WHITE, (214, 226, 245))
    return img


def title_bar(w, h, rows_shown=None):
    """Vertical side bar of the pages: blue gradient, title upwards, light inner edge."""
    img = vgradient(w, h, [(0.0, (3, 10, 40)), (0.5, (14, 50, 140)), (1.0, (36, 96, 214))])
    # Rounded tube across the width: darker at both sides.
    tube = hgradient(w, h, [(0.0, (0, 0, 0)), (0.45, (255, 255, 255)), (1.0, (0, 0, 0))])
    img = ImageChops.multiply(img, ImageChops.add(tube.point(lambda v: v // 2), Image.new(
        "RGB", (w, h), (128, 128, 128))))
    ImageDraw.Draw(img).line((w - 1, 0, w - 1, h - 1), fill=(70, 130, 230))
    mask = upward_mask((w, h), "BANDIX 7", font("sans-bold", 14))
    shadow(img, mask, 1, 0, 0.8, 0.6)
    lettering(img, mask, WHITE)
    return img


def menu_strip():
    w, h = 28, 227
    img = vgradient(w, h, [(0.0, BLACK), (0.35, (4, 16, 56)), (1.0, (30, 90, 220))])
    ImageDraw.Draw(img).line((w - 1, 0, w - 1, h - 1), fill=(30, 60, 120))
    mask = upward_mask((w, h), "BANDIX 7", font("sans-bold", 16), centre_y=h * 0.55)
    glow(img, mask, (60, 120, 255), 2.0, 0.5)
    lettering(img, mask, WHITE)
    return img


def resistor():
    w, h = 173, 80
    img = Image.new("RGB", (w, h), BLACK)
    mid = 27.5  # body runs over rows 4..51

    def leads(d, s):
        t = 3 * s
        r = 7
        for x_end, x_bend, sign in ((36, 8, -1), (136, 164, 1)):
            # horizontal part, quarter turn, then straight down to the edge
            y = mid * s
            xa, xb = sorted((x_end * s, (x_bend - sign * r) * s))
            d.line((xa, y, xb, y), fill=255, width=t)
            cx = (x_bend - sign * r) * s
            cy = (mid + r) * s
            box = (cx - r * s, cy - r * s, cx + r * s, cy + r * s)
            d.arc(box, 270 if sign > 0 else 180, 360 if sign > 0 else 270, fill=255, width=t)
            xl = x_bend * s
            d.line((xl, cy, xl, h * s), fill=255, width=t)
            d.ellipse((xl - t / 2, cy - t / 2 - 1, xl + t / 2, cy + t / 2 + 1), fill=255)

    lead = shape_mask((w, h), leads)
    paint(img, lead, (150, 156, 160))
    # A light line along the wires makes them read as metal.
    paint(img, scale_mask(lead.filter(ImageFilter.MinFilter(3)), 0.8), (225, 230, 235))

    def body(d, s):
        # shoulders at both ends, slightly thinner between them
        rounded(36, 4, 62, 51, 13)(d, s)
        rounded(108, 4, 134, 51, 13)(d, s)
        d.rectangle((50 * s, 6 * s, 121 * s - 1, 50 * s - 1), fill=255)

    bmask = shape_mask((w, h), body)
    # Cylinder shading: dark rims, a bright band above the middle.
    shade = vgradient(w, h, [(0.0, (0, 40, 42)), (0.06, (0, 70, 72)), (0.17, (60, 190, 184)),
                             (0.3, (8, 140, 138)), (0.5, TEAL), (0.62, (0, 96, 98)),
                             (0.68, (0, 40, 42)), (1.0, (0, 40, 42))])
    paint(img, bmask, shade)
    outline = ImageChops.subtract(bmask, bmask.filter(ImageFilter.MinFilter(3)))
    paint(img, scale_mask(outline, 0.5), (0, 30, 32))
    mask = text_mask(img.size, "Résistance", font("sans", 12), box=(30, 56, 113, 22))
    lettering(img, mask, (200, 204, 210))
    return img


def message():
    w, h = 454, 113
    img = Image.new("RGB", (w, h), BLACK)
    strip = hgradient(w, 22, [(0.0, (4, 14, 56)), (0.55, (20, 70, 180)), (1.0, (90, 160, 255))])
    strip = ImageChops.multiply(strip, vgradient(w, 22, [(0.0, (255, 255, 255)),
                                                        (1.0, (150, 150, 160))]))
    img.paste(strip, (0, 0))
    d = ImageDraw.Draw(img)
    d.line((0, 22, w - 1, 22), fill=(110, 170, 255))
    d.rectangle((0, 0, w - 1, h - 1), outline=(60, 130, 240))
    d.rectangle((1, 23, w - 2, h - 2), outline=(16, 44, 110))
    mask = text_mask(img.size, "Bandix 7", font("sans-bold-italic", 14), box=(10, 0, 72, 22))
    shadow(img, mask, 1, 1, 0.8, 0.6)
    lettering(img, mask, WHITE)
    return img


def message_ok():
    w, h = 113, 23
    img = Image.new("RGB", (w, h), BLACK)
    paint(img, shape_mask((w, h), ring(0, 0, w - 1, h - 1, 3)), (255, 214, 0))
    lettering(img, text_mask(img.size, "Ok", font("sans-bold", 14)), WHITE)
    return img


def left_strip(img, word, width=26):
    """Black strip along the left edge with `word` written upwards, edged in blue."""
    h = img.height
    d = ImageDraw.Draw(img)
    d.rectangle((0, 0, width - 1, h - 1), fill=BLACK)
    edge = vgradient(1, h, [(0.0, (20, 50, 120)), (0.5, (80, 150, 255)), (1.0, (20, 50, 120))])
    img.paste(edge, (width - 1, 0))
    mask = upward_mask((width, h), word, font("sans-bold", 14))
    full = Image.new("L", img.size, 0)
    full.paste(mask, (0, 0))
    glow(img, full, (50, 110, 255), 2.0, 0.45)
    lettering(img, full, WHITE)


def black_window(img, x0, y0, x1, y1, r=0, edge=(90, 150, 250), shade=5):
    """A black area framed by a thin light line just outside it, with a soft shade around.

    One black pixel separates the line from the area, so JPEG ringing stays outside it.
    """
    w, h = img.size
    around = shape_mask((w, h), rounded(x0 - 2, y0 - 2, x1 + 2, y1 + 2, r + 2 if r else 0))
    paint(img, scale_mask(around.filter(ImageFilter.GaussianBlur(shade)), 0.8), BLACK)
    paint(img, around, edge)
    paint(img, shape_mask((w, h), rounded(x0 - 1, y0 - 1, x1 + 1, y1 + 1, r + 1 if r else 0)),
          BLACK)


def credits():
    w, h = 425, 283
    img = clouds(w, h, 7, SKY)
    left_strip(img, "A propos...")
    black_window(img, 94, 48, 366, 232)
    return img


def options():
    w, h = 425, 227
    img = clouds(w, h, 11, SKY)
    left_strip(img, "Options...")
    black_window(img, 44, 18, 406, 221, r=8, shade=2.5)
    # A faint rule between the settings and the buttons.
    rule = hgradient(316, 1, [(0.0, BLACK), (0.5, (40, 90, 190)), (1.0, BLACK)])
    img.paste(rule, (64, 158))
    return img


def option_key(word, lit):
    w, h = 142, 28
    img = Image.new("RGB", (w, h), BLACK)
    # The button shows this picture in 121 x 25, centred: the frame stays inside that part.
    x0, y0, x1, y1 = 11, 2, 130, 25
    inner = shape_mask((w, h), rounded(x0, y0, x1, y1, 4))
    tint = vgradient(w, h, [(0.0, (10, 30, 80) if lit else (6, 20, 56)), (0.55, BLACK)])
    paint(img, inner, tint)
    frame = shape_mask((w, h), ring(x0, y0, x1, y1, 4))
    paint(img, frame, (110, 180, 255) if lit else (44, 110, 230))
    mask = text_mask(img.size, word, font("sans-bold", 14), box=(x0, y0, x1 - x0 + 1, y1 - y0 + 1))
    if lit:
        glow(img, mask, (80, 140, 255), 1.5, 0.5)
    lettering(img, mask, WHITE)
    return img


def splash():
    w, h = 425, 227
    # Night-blue ground: a light source behind the big figure, black towards the corners.
    img = Image.radial_gradient("L").resize((w * 2, h * 2), Image.BICUBIC)
    img = img.crop((w - 330, h - 100, 2 * w - 330, 2 * h - 100))  # centre near (330, 100)
    ground = Image.new("RGB", (w, h))
    lut = [ramp([(0.0, (12, 40, 118)), (0.35, (4, 16, 58)), (0.75, (1, 4, 18)), (1.0, BLACK)],
                 v / 255) for v in range(256)]
    ground.putdata([lut[v] for v in img.getdata()])
    sky = clouds(w, h, 3, [(0.0, BLACK), (1.0, (40, 90, 200))])
    img = ImageChops.add(ground, ImageChops.multiply(sky, Image.new("RGB", (w, h), (64, 64, 64))))

    # The large version figure, filled with a blue-to-ice gradient and haloed.
    seven = text_mask((w, h), "7", font("sans-bold-italic", 210), box=(276, 0, 150, 190),
                      ink_centre=True)
    glow(img, seven, (40, 110, 255), 8, 0.8, grow=7)
    shadow(img, seven, 4, 4, 0.9, 3)
    lettering(img, seven, (230, 242, 255), (30, 90, 220))
    edge = ImageChops.subtract(seven, seven.filter(ImageFilter.MinFilter(3)))
    paint(img, scale_mask(edge, 0.6), WHITE)

    title = text_mask((w, h), "Bandix", font("sans-bold-italic", 54), box=(70, 22, 230, 60))
    glow(img, title, (50, 110, 255), 4, 0.6, grow=5)
    shadow(img, title, 2, 2, 0.9, 1.2)
    lettering(img, title, WHITE, (176, 196, 230))

    # A line of resistor colours under the title, the program's own motif.
    d = ImageDraw.Draw(img)
    bands = [(255, 214, 0), (150, 60, 200), (220, 30, 30), (212, 175, 55)]
    left = 185 - (len(bands) * 22 - 6) // 2  # centred under the title, over the status box
    for i, colour in enumerate(bands):
        d.rectangle((left + i * 22, 95, left + i * 22 + 15, 98), fill=colour)
    rule = hgradient(200, 1, [(0.0, BLACK), (0.5, (60, 110, 210)), (1.0, BLACK)])
    img.paste(rule, (85, 102))

    sub = text_mask((w, h), "par l'équipe Bandix", font("sans-italic", 14), box=(70, 108, 230, 20))
    shadow(img, sub, 1, 1, 0.8, 0.5)
    lettering(img, sub, (214, 226, 245))
    ver = text_mask((w, h), "Version 7.5", font("sans", 11),
                    box=(70, 132, 230, 16))
    lettering(img, ver, (130, 160, 210))

    left_strip(img, "Chargement...")
    # The status line's box: plain black inside, a thin grey-blue frame on its border pixels.
    d = ImageDraw.Draw(img)
    d.rectangle((70, 170, 299, 189), fill=BLACK, outline=(64, 80, 116))
    return img


PICTURES = {
    "splash.jpg": splash,
    "menu_strip.jpg": menu_strip,
    "menu_cv.jpg": lambda: menu_word("C => V"),
    "menu_vc.jpg": lambda: menu_word("V => C"),
    "menu_options.jpg": lambda: menu_word("Options"),
    "menu_credits.jpg": lambda: menu_word("Credits"),
    "menu_quitter.jpg": lambda: menu_word("Quitter"),
    "menu_credits_glow.jpg": lambda: menu_word("Credits", with_glow=True),
    "key_calculer.jpg": lambda: page_key("Calculer"),
    "key_effacer.jpg": lambda: page_key("Effacer"),
    "key_fermer.jpg": lambda: page_key("Fermer"),
    "sidebar_cv.jpg": lambda: title_bar(25, 369),
    "sidebar_vc.jpg": lambda: title_bar(25, 375),
    "resistor.jpg": resistor,
    "message.jpg": message,
    "message_ok.jpg": message_ok,
    "credits.jpg": credits,
    "options.jpg": options,
    "opt_appliquer.jpg": lambda: option_key("Appliquer", False),
    "opt_annuler.jpg": lambda: option_key("Annuler", False),
    "opt_appliquer_i.jpg": lambda: option_key("Appliquer", True),
    "opt_annuler_i.jpg": lambda: option_key("Annuler", True),
}

SIZES = {
    "splash.jpg": (425, 227), "menu_strip.jpg": (28, 227), "sidebar_cv.jpg": (25, 369),
    "sidebar_vc.jpg": (25, 375), "resistor.jpg": (173, 80), "message.jpg": (454, 113),
    "message_ok.jpg": (113, 23), "credits.jpg": (425, 283), "options.jpg": (425, 227),
}

# Areas (x0, y0, x1, y1, inclusive) where a window lays its own controls or text on a picture:
# they must stay black after JPEG coding.
BLACK_AREAS = {
    "splash.jpg": [(71, 171, 298, 188)],
    "credits.jpg": [(94, 48, 366, 232)],
    "options.jpg": [(64, 60, 380, 125), (136, 188, 393, 220)],
    "message.jpg": [(16, 36, 440, 60), (333, 78, 445, 100)],
}

# Ring shapes of both pages fall on these pixels of the resistor drawing; all must be body.
RING_AREA = (48, 8, 121, 47)


def save(img, path):
    # Baseline JPEG, full colour resolution (no chroma subsampling) so lettering stays crisp.
    img.convert("RGB").save(path, "JPEG", quality=92, subsampling=0, progressive=False,
                            optimize=False)


def check(name, path):
    img = Image.open(path)
    problems = []
    if img.format != "JPEG" or img.mode != "RGB" or img.info.get("progressive"):
        problems.append("not a baseline RGB JPEG")
    if "exif" in img.info:
        problems.append("carries EXIF")
    if img.size != SIZES.get(name, (142, 28)):
        problems.append(f"size {img.size}")
    for x0, y0, x1, y1 in BLACK_AREAS.get(name, []):
        brightest = max(hi for _, hi in img.crop((x0, y0, x1 + 1, y1 + 1)).getextrema())
        if brightest > 24:
            problems.append(f"area {x0},{y0}-{x1},{y1} not black (level {brightest})")
    if name == "resistor.jpg":
        x0, y0, x1, y1 = RING_AREA
        for x in range(x0, x1 + 1):
            for y in range(y0, y1 + 1):
                r, g, b = img.getpixel((x, y))
                if not (g > r + 20 and b > r + 20):
                    problems.append(f"ring area pixel {x},{y} is not teal body")
                    break
            else:
                continue
            break
    return problems


def main():
    failures = []
    for name, draw in PICTURES.items():
        path = os.path.join(HERE, name)
        img = draw()
        expected = SIZES.get(name, (142, 28))
        if img.size != expected:
            sys.exit(f"draw.py: {name} drawn at {img.size}, expected {expected}")
        save(img, path)
        failures += [f"{name}: {p}" for p in check(name, path)]
        print(f"wrote {name} {img.width}x{img.height}")
    if failures:
        print("\n".join(failures), file=sys.stderr)
        sys.exit(1)


if __name__ == "__main__":
    main()
