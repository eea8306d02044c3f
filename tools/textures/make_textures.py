#!/usr/bin/env python3
"""Generates the puzzle screen's background pictures into assets/.

  assets/tables/<name>.png   the twelve textured tables (Pine ... Candy), seamless tiles
  assets/effects/<name>.png  the four tiled effects (Silver, Gold, Green, Purple), translucent
  assets/effects/<name>.svg  the three stretched effects (Down, Up, Radial), gradients

Every tile wraps around at its edges: noise lattices, Voronoi seeds and stamped shapes are all
periodic, so tiles join without seams. Output is deterministic (fixed seeds), so running it
again gives the same files; they are committed and the build never runs this.

Standard library only.  Usage: python3 tools/textures/make_textures.py [name ...]
"""
import math
import os
import random
import struct
import sys
import zlib

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
N = 512  # tile size in pixels


# ---------------------------------------------------------------------------------------------
# Grids: a picture channel is a flat list of N * N floats, row-major.

def blank(value=0.0):
    return [value] * (N * N)


def fade(t):
    return t * t * t * (t * (t * 6 - 15) + 10)


def octave(px, py, rnd):
    """Periodic value noise with px x py lattice cells across the tile, values in 0-1."""
    lattice = [[rnd.random() for _ in range(px)] for _ in range(py)]
    xs = []
    for x in range(N):
        u = x * px / N
        i = int(u)
        xs.append((i % px, (i + 1) % px, fade(u - i)))
    rows = [[r[i0] + (r[i1] - r[i0]) * f for (i0, i1, f) in xs] for r in lattice]
    out = []
    for y in range(N):
        v = y * py / N
        j = int(v)
        a, b = rows[j % py], rows[(j + 1) % py]
        f = fade(v - j)
        out.extend([p + (q - p) * f for p, q in zip(a, b)])
    return out


def fbm(px, py, seed, octaves=5, gain=0.5, lacunarity=2, ridged=False):
    """Sum of octaves from px x py cells up, normalised to 0-1. Ridged: 1 - |2n - 1| per octave."""
    rnd = random.Random(seed)
    total = blank()
    amp, norm = 1.0, 0.0
    for _ in range(octaves):
        o = octave(px, py, rnd)
        if ridged:
            o = [1.0 - abs(2.0 * v - 1.0) for v in o]
        total = [t + v * amp for t, v in zip(total, o)]
        norm += amp
        amp *= gain
        px *= lacunarity
        py *= lacunarity
    return normalise([t / norm for t in total])


def normalise(g, lo=0.0, hi=1.0):
    mn, mx = min(g), max(g)
    s = (hi - lo) / (mx - mn) if mx > mn else 0.0
    return [lo + (v - mn) * s for v in g]


def sample(g, x, y):
    """Bilinear lookup with wrap-around at fractional pixel coordinates."""
    x0 = math.floor(x)
    y0 = math.floor(y)
    fx, fy = x - x0, y - y0
    x0 %= N
    y0 %= N
    x1, y1 = (x0 + 1) % N, (y0 + 1) % N
    r0, r1 = y0 * N, y1 * N
    a = g[r0 + x0] + (g[r0 + x1] - g[r0 + x0]) * fx
    b = g[r1 + x0] + (g[r1 + x1] - g[r1 + x0]) * fx
    return a + (b - a) * fy


def warp(g, dx, dy, amount_x, amount_y=None):
    """g looked up at each pixel displaced by (dx, dy) - 0.5 times the amounts (in pixels)."""
    if amount_y is None:
        amount_y = amount_x
    out = []
    for y in range(N):
        row = y * N
        for x in range(N):
            i = row + x
            out.append(sample(g, x + (dx[i] - 0.5) * amount_x, y + (dy[i] - 0.5) * amount_y))
    return out


def voronoi(cells, seed, jitter=0.9):
    """For one jittered seed per cell of a cells x cells grid: the distance to the nearest seed,
    the distance to the edge of its region (to the bisector with the second-nearest seed), both
    in units of a cell, and the nearest seed's index."""
    rnd = random.Random(seed)
    size = N / cells
    pts = [[((i + 0.5 + (rnd.random() - 0.5) * jitter) * size, (j + 0.5 + (rnd.random() - 0.5) * jitter) * size)
            for i in range(cells)] for j in range(cells)]
    f1, edge, owner = blank(), blank(), [0] * (N * N)
    for y in range(N):
        cj = int(y / size)
        for x in range(N):
            ci = int(x / size)
            d1 = d2 = 1e18
            best = 0
            p1 = p2 = (0.0, 0.0)
            for oj in (-2, -1, 0, 1, 2):
                jj = cj + oj
                wy = (jj // cells) * N
                row = pts[jj % cells]
                for oi in (-2, -1, 0, 1, 2):
                    ii = ci + oi
                    px, py = row[ii % cells]
                    px += (ii // cells) * N
                    py += wy
                    ddx, ddy = x - px, y - py
                    d = ddx * ddx + ddy * ddy
                    if d < d1:
                        d2, p2 = d1, p1
                        d1, p1, best = d, (px, py), (jj % cells) * cells + ii % cells
                    elif d < d2:
                        d2, p2 = d, (px, py)
            i = y * N + x
            f1[i] = math.sqrt(d1) / size
            gap = math.hypot(p2[0] - p1[0], p2[1] - p1[1])
            edge[i] = (d2 - d1) / (2 * gap) / size if gap > 0 else 0.0
            owner[i] = best
    return f1, edge, owner


def clamp01(v):
    return 0.0 if v < 0.0 else 1.0 if v > 1.0 else v


def smoothstep(e0, e1, v):
    t = clamp01((v - e0) / (e1 - e0))
    return t * t * (3 - 2 * t)


def mix(a, b, t):
    return tuple(p + (q - p) * t for p, q in zip(a, b))


def ramp(stops, t):
    """Colour at t on a list of (position, (r, g, b)) stops."""
    t = clamp01(t)
    for (p0, c0), (p1, c1) in zip(stops, stops[1:]):
        if t <= p1:
            return mix(c0, c1, (t - p0) / (p1 - p0) if p1 > p0 else 0.0)
    return stops[-1][1]


class Picture:
    """An RGB(A) picture of N x N float channels in 0-1."""

    def __init__(self, rgb=(0, 0, 0), alpha=None):
        self.r, self.g, self.b = blank(rgb[0]), blank(rgb[1]), blank(rgb[2])
        self.a = None if alpha is None else blank(alpha)

    def set(self, i, c):
        self.r[i], self.g[i], self.b[i] = c

    def add_light(self, i, c, amount):
        """Adds light of colour c (screen blend), amount 0-1."""
        self.r[i] = 1 - (1 - self.r[i]) * (1 - c[0] * amount)
        self.g[i] = 1 - (1 - self.g[i]) * (1 - c[1] * amount)
        self.b[i] = 1 - (1 - self.b[i]) * (1 - c[2] * amount)

    def blend(self, i, c, amount):
        self.r[i] += (c[0] - self.r[i]) * amount
        self.g[i] += (c[1] - self.g[i]) * amount
        self.b[i] += (c[2] - self.b[i]) * amount

    def write_png(self, path):
        channels = 3 if self.a is None else 4
        planes = [self.r, self.g, self.b] + ([] if self.a is None else [self.a])
        # Ordered dither before quantising, so soft gradients do not band.
        bayer = [0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5]
        raw = []
        for y in range(N):
            row = bytearray()
            for x in range(N):
                i = y * N + x
                d = (bayer[(y % 4) * 4 + x % 4] + 0.5) / 16.0
                for plane in planes:
                    row.append(int(clamp01(plane[i]) * 255.0 + d) if plane[i] < 1 else 255)
            raw.append(bytes(row))
        write_png(path, raw, channels)


def write_png(path, rows, channels):
    """A PNG of 8-bit rows, each filtered by whichever of the five filters gives the smallest
    sum of absolute bytes."""
    bpp = channels
    out = bytearray()
    prev = bytes(len(rows[0]))
    for row in rows:
        candidates = []
        n = len(row)
        sub = bytes((row[i] - (row[i - bpp] if i >= bpp else 0)) & 255 for i in range(n))
        up = bytes((row[i] - prev[i]) & 255 for i in range(n))
        avg = bytes((row[i] - (((row[i - bpp] if i >= bpp else 0) + prev[i]) >> 1)) & 255 for i in range(n))

        def paeth(i):
            a = row[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            pred = a if pa <= pb and pa <= pc else b if pb <= pc else c
            return (row[i] - pred) & 255

        pae = bytes(paeth(i) for i in range(n))
        for kind, data in ((0, row), (1, sub), (2, up), (3, avg), (4, pae)):
            candidates.append((sum(v if v < 128 else 256 - v for v in data), kind, data))
        _, kind, data = min(candidates)
        out.append(kind)
        out.extend(data)
        prev = row

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    colour_type = 2 if channels == 3 else 6
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", N, N, 8, colour_type, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(out), 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


# ---------------------------------------------------------------------------------------------
# Shapes stamped with wrap-around.

def stamp_star(pic, x, y, radius, colour, brightness, rays=False):
    """A soft round star, with faint cross rays for the bright ones."""
    reach = int(radius * (6 if rays else 3)) + 2
    for oy in range(-reach, reach + 1):
        for ox in range(-reach, reach + 1):
            dx, dy = ox + 0.5 - (x % 1), oy + 0.5 - (y % 1)
            d2 = dx * dx + dy * dy
            v = math.exp(-d2 / (2 * radius * radius))
            if rays:
                v += 0.35 * math.exp(-abs(dx) / (radius * 0.5)) * math.exp(-abs(dy) / (radius * 5))
                v += 0.35 * math.exp(-abs(dy) / (radius * 0.5)) * math.exp(-abs(dx) / (radius * 5))
            if v < 0.004:
                continue
            i = ((int(y) + oy) % N) * N + (int(x) + ox) % N
            pic.add_light(i, colour, clamp01(v * brightness))


def starfield(pic, seed, count, bright_count, tints):
    rnd = random.Random(seed)
    for k in range(count):
        bright = k < bright_count
        radius = rnd.uniform(0.9, 1.5) if bright else rnd.uniform(0.45, 0.8)
        level = rnd.uniform(0.8, 1.0) if bright else rnd.uniform(0.25, 0.85)
        stamp_star(pic, rnd.uniform(0, N), rnd.uniform(0, N), radius, rnd.choice(tints), level, rays=bright)


def stamp_capsule(pic, cx, cy, length, width, angle, colour, shade=0.18):
    """A rounded stick (a sprinkle), antialiased, lit from the top left."""
    ux, uy = math.cos(angle), math.sin(angle)
    half = length / 2
    reach = int(half + width) + 2
    r = width / 2
    for oy in range(-reach, reach + 1):
        for ox in range(-reach, reach + 1):
            px, py = ox + 0.5 - (cx % 1), oy + 0.5 - (cy % 1)
            t = max(-half, min(half, px * ux + py * uy))
            qx, qy = px - t * ux, py - t * uy
            d = math.sqrt(qx * qx + qy * qy)
            cover = clamp01(r + 0.5 - d)
            if cover <= 0:
                continue
            i = ((int(cy) + oy) % N) * N + (int(cx) + ox) % N
            # Shading across the stick: lighter on its upper side.
            side = (qx * -uy + qy * ux) / r if r > 0 else 0
            lit = 1 + shade * (-side) - shade * 0.5 * (d / r) ** 2
            c = tuple(clamp01(v * lit) for v in colour)
            pic.blend(i, c, cover)


def shadow_capsule(pic, cx, cy, length, width, angle, strength):
    ux, uy = math.cos(angle), math.sin(angle)
    half = length / 2
    r = width / 2 + 1.2
    reach = int(half + r) + 3
    for oy in range(-reach, reach + 1):
        for ox in range(-reach, reach + 1):
            px, py = ox + 0.5 - (cx % 1), oy + 0.5 - (cy % 1)
            t = max(-half, min(half, px * ux + py * uy))
            qx, qy = px - t * ux, py - t * uy
            d = math.sqrt(qx * qx + qy * qy)
            v = clamp01((r + 1.5 - d) / 2.5)
            if v <= 0:
                continue
            i = ((int(cy) + oy) % N) * N + (int(cx) + ox) % N
            pic.blend(i, (0, 0, 0), v * strength)


# ---------------------------------------------------------------------------------------------
# Tables

def wood(seed, light, dark, rings=10.0, planks=4, knots=2, ray_flecks=0.0, figure=2.5):
    """Planks running top to bottom with their growth rings (`rings` lines across a plank, bent
    by up to `figure` lines), fibres and a few knots."""
    pic = Picture()
    rnd = random.Random(seed)
    plank_w = N // planks
    # Long, gently wandering grain: coarse across, very coarse along the plank.
    wander = fbm(2, 2, seed + 1, octaves=4)
    wander2 = fbm(3, 5, seed + 2, octaves=3)
    pores = fbm(128, 12, seed + 6, octaves=2, gain=0.5)
    # Each growth line has its own weight and width.
    line_rnd = random.Random(seed + 7)
    line_dark = [line_rnd.uniform(0.35, 1.0) for _ in range(997)]
    line_width = [line_rnd.uniform(0.0, 0.18) for _ in range(997)]
    fibres = fbm(96, 4, seed + 3, octaves=2, gain=0.6)
    blotch = fbm(4, 4, seed + 4, octaves=4)
    flecks = fbm(48, 6, seed + 5, octaves=2) if ray_flecks else None
    # Each plank: its own ring offset, tone and the place of its end joint.
    plank_info = [(rnd.uniform(0, 50), rnd.uniform(-0.06, 0.06), rnd.randrange(N)) for _ in range(planks)]
    knot_list = []
    for _ in range(knots):
        knot_list.append((rnd.randrange(planks), rnd.uniform(0.3, 0.7), rnd.uniform(0, N), rnd.uniform(7, 13)))
    for y in range(N):
        for x in range(N):
            i = y * N + x
            p = x // plank_w
            offset, tone, joint = plank_info[p]
            local = (x % plank_w) / plank_w
            # Growth rings: distance across the plank, bent by the wander fields.
            t = local * rings + offset + wander[i] * figure + wander2[i] * figure * 0.12
            # Knots bend the rings around them.
            for kp, kx, ky, kr in knot_list:
                if kp != p:
                    continue
                dx = (local - kx) * plank_w
                dy = ((y - ky + N / 2) % N) - N / 2
                d = math.sqrt(dx * dx + (dy * 0.55) ** 2)
                t += 9.0 * math.exp(-d / (kr * 2.2))
                if d < kr:
                    t += (kr - d) * 0.7
            line = math.floor(t)
            ring = t - line
            k = (int(line) + p * 131) % 997
            # Late wood: a dark band with a soft edge on one side, its own weight and width.
            w = line_width[k]
            band = smoothstep(0.62 - w, 0.8 - w * 0.5, ring) * (1 - smoothstep(0.86, 0.995, ring))
            shade = 0.7 * band * line_dark[k] + 0.2 * (fibres[i] - 0.5) + 0.28 * (blotch[i] - 0.5)
            shade += 0.25 * smoothstep(0.78, 0.95, pores[i]) * (0.4 + band)
            if flecks is not None:
                shade -= ray_flecks * smoothstep(0.72, 0.9, flecks[i])
            c = mix(light, dark, clamp01(shade + 0.25 + tone))
            # Plank edges: a dark groove with a light bevel; end joints likewise.
            edge = min(x % plank_w, plank_w - 1 - x % plank_w)
            dy_joint = min((y - joint) % N, (joint - y) % N)
            groove = 0.0
            if edge < 1:
                groove = 0.55
            elif edge < 2:
                groove = 0.25
            if dy_joint < 1:
                groove = max(groove, 0.5)
            elif dy_joint < 2:
                groove = max(groove, 0.2)
            c = tuple(v * (1 - groove) for v in c)
            if edge == 2 and x % plank_w == 2:
                c = tuple(min(1.0, v * 1.08) for v in c)
            pic.set(i, c)
    return pic


def pine():
    return wood(11, light=(0.80, 0.60, 0.36), dark=(0.56, 0.36, 0.17), rings=8, planks=4, knots=3, figure=3.0)


def oak():
    return wood(23, light=(0.62, 0.42, 0.22), dark=(0.40, 0.24, 0.11), rings=12, planks=4, knots=1,
                ray_flecks=0.12, figure=2.0)


def walnut():
    return wood(37, light=(0.42, 0.27, 0.16), dark=(0.21, 0.11, 0.07), rings=9, planks=4, knots=2, figure=3.5)


def metal():
    """Brushed steel: fine horizontal streaks over a soft sheen."""
    pic = Picture()
    streaks = fbm(2, 192, 51, octaves=2, gain=0.6)
    fine = fbm(4, 384, 52, octaves=1)
    sheen = fbm(2, 2, 53, octaves=3)
    scratches = fbm(1, 96, 54, octaves=1)
    for i in range(N * N):
        v = 0.44 + 0.10 * (streaks[i] - 0.5) + 0.05 * (fine[i] - 0.5) + 0.10 * (sheen[i] - 0.5)
        v += 0.06 * smoothstep(0.93, 1.0, scratches[i])
        pic.set(i, (v * 0.97, v * 0.99, v * 1.04))
    return pic


def nebula():
    """Deep space with glowing clouds in rose, violet and teal, and stars."""
    pic = Picture((0.015, 0.02, 0.05))
    base = fbm(2, 2, 61, octaves=7, gain=0.55)
    wx, wy = fbm(2, 2, 62, octaves=4), fbm(2, 2, 63, octaves=4)
    clouds = normalise(warp(base, wx, wy, 200))
    tint = normalise(warp(fbm(2, 2, 64, octaves=3), wy, wx, 120))
    dust = normalise(warp(fbm(4, 4, 65, octaves=5, ridged=True), wx, wy, 120))
    haze = fbm(1, 1, 67, octaves=4)
    second = normalise(warp(fbm(2, 2, 68, octaves=6, gain=0.55), wy, wx, 220))
    palette = [(0.0, (0.05, 0.60, 0.70)), (0.35, (0.20, 0.35, 0.85)), (0.6, (0.55, 0.22, 0.80)),
               (1.0, (0.95, 0.28, 0.50))]
    for i in range(N * N):
        c = clouds[i]
        colour = ramp(palette, tint[i])
        # A wide faint glow, the bright body of the clouds, and dark dust lanes across them.
        pic.add_light(i, ramp(palette, 1 - tint[i]), smoothstep(0.2, 1.0, haze[i]) * 0.22)
        glow = smoothstep(0.25, 0.95, c) ** 1.6
        lane = 1 - 0.6 * smoothstep(0.55, 0.85, dust[i]) * glow
        pic.add_light(i, colour, glow * 0.95 * lane)
        pic.add_light(i, (1.0, 0.88, 0.92), smoothstep(0.78, 1.0, c) ** 2 * 0.5 * lane)
        rose = smoothstep(0.45, 1.0, second[i]) ** 1.5
        pic.add_light(i, (0.95, 0.25, 0.55), rose * 0.8 * lane)
    starfield(pic, 66, 650, 16, [(1, 1, 1), (0.8, 0.9, 1), (1, 0.9, 0.8)])
    return pic


def cosmic():
    """A violet starfield laced with fine glowing filaments of gas."""
    pic = Picture((0.05, 0.01, 0.09))
    wx, wy = fbm(2, 2, 72, octaves=3), fbm(2, 2, 73, octaves=3)
    fil = normalise(warp(fbm(4, 4, 71, octaves=5, ridged=True), wx, wy, 140))
    fine = normalise(warp(fbm(8, 8, 76, octaves=4, ridged=True), wy, wx, 90))
    haze = fbm(2, 2, 74, octaves=5)
    for i in range(N * N):
        h = smoothstep(0.25, 1.0, haze[i])
        pic.add_light(i, (0.45, 0.15, 0.65), h * 0.55)
        pic.add_light(i, (0.65, 0.40, 1.0), smoothstep(0.62, 1.0, fil[i]) ** 2 * (0.4 + 0.6 * h))
        pic.add_light(i, (0.85, 0.55, 1.0), smoothstep(0.75, 1.0, fine[i]) ** 2 * 0.35 * h)
        pic.add_light(i, (0.55, 0.85, 1.0), smoothstep(0.9, 1.0, fil[i]) * 0.4)
    starfield(pic, 75, 1500, 20, [(1, 1, 1), (0.85, 0.8, 1), (1, 0.85, 1)])
    return pic


def night():
    """A clear night sky: deep navy, faint high clouds, crisp stars."""
    pic = Picture((0.01, 0.03, 0.14))
    clouds = fbm(3, 2, 81, octaves=5)
    for i in range(N * N):
        pic.add_light(i, (0.25, 0.35, 0.65), smoothstep(0.45, 1.0, clouds[i]) * 0.35)
    starfield(pic, 82, 700, 10, [(1, 1, 1), (0.85, 0.9, 1), (1, 0.95, 0.8)])
    return pic


def hot():
    """Swirling heat: dark red with tongues of orange and yellow."""
    pic = Picture()
    turb = fbm(3, 3, 91, octaves=6, ridged=True)
    wx, wy = fbm(2, 2, 92, octaves=3), fbm(2, 2, 93, octaves=3)
    t = normalise(warp(turb, wx, wy, 200))
    stops = [(0.0, (0.16, 0.0, 0.02)), (0.45, (0.45, 0.03, 0.02)), (0.72, (0.85, 0.25, 0.02)),
             (0.9, (1.0, 0.62, 0.1)), (1.0, (1.0, 0.9, 0.45))]
    for i in range(N * N):
        pic.set(i, ramp(stops, t[i] ** 1.5))
    return pic


def lava():
    """Black crust plates floating on glowing lava: wide hot rifts, thin cool cracks."""
    pic = Picture()
    f1, edge, owner = voronoi(6, 101, jitter=1.0)
    wx, wy = fbm(4, 4, 104, octaves=3), fbm(4, 4, 105, octaves=3)
    gap = warp([2 * e for e in edge], wx, wy, 34)
    centre = warp(f1, wx, wy, 34)
    rough = fbm(24, 24, 102, octaves=4)
    heat = fbm(2, 2, 103, octaves=4)
    crust = fbm(6, 6, 106, octaves=5, ridged=True)
    for i in range(N * N):
        h = heat[i]
        width = 0.03 + 0.2 * h * h
        glow = 1 - smoothstep(0.0, width, gap[i])
        halo = 1 - smoothstep(0.0, width * 3.5 + 0.05, gap[i])
        # Crust: rough basalt, a little lighter on the ridges and darker near the rifts.
        rock = 0.06 + 0.08 * rough[i] + 0.07 * smoothstep(0.55, 1.0, crust[i]) + 0.03 * (1 - centre[i])
        rock *= 0.55 + 0.45 * smoothstep(0.0, 0.25, gap[i])
        pic.set(i, (rock * 1.15, rock * 0.9, rock * 0.8))
        pic.add_light(i, (0.75, 0.08, 0.02), halo * (0.25 + 0.45 * h))
        pic.add_light(i, (1.0, 0.35, 0.03), glow * (0.75 + 0.25 * h))
        pic.add_light(i, (1.0, 0.8, 0.35), (glow ** 4) * h * 0.9)
    return pic


def algae():
    """Light teal water with drifting strands of green algae."""
    pic = Picture()
    strands = fbm(4, 2, 111, octaves=6, ridged=True)
    wx, wy = fbm(2, 2, 112, octaves=4), fbm(2, 2, 113, octaves=4)
    s = normalise(warp(strands, wx, wy, 260, 160))
    water = fbm(3, 3, 114, octaves=4)
    speck = fbm(64, 64, 115, octaves=2)
    for i in range(N * N):
        base = mix((0.55, 0.85, 0.80), (0.72, 0.93, 0.88), water[i])
        pic.set(i, base)
        pic.blend(i, (0.30, 0.68, 0.40), smoothstep(0.45, 0.85, s[i]) * 0.75)
        pic.blend(i, (0.18, 0.52, 0.30), smoothstep(0.82, 0.97, s[i]) * 0.7)
        pic.blend(i, (0.9, 1.0, 0.95), smoothstep(0.85, 1.0, speck[i]) * 0.25)
    return pic


def cells():
    """Living cells under the microscope: green cells with pale walls and dark nuclei."""
    pic = Picture()
    f1, edge, owner = voronoi(8, 121, jitter=0.85)
    grain = fbm(12, 12, 122, octaves=4)
    rnd = random.Random(123)
    tones = [rnd.uniform(-0.06, 0.06) for _ in range(64)]
    # Each cell has its own shade, a dark nucleus at its centre and a pale wall.
    for i in range(N * N):
        wall = edge[i] * 2
        inside = smoothstep(0.03, 0.14, wall)
        t = tones[owner[i]]
        body = (0.10 + t + 0.10 * grain[i], 0.42 + t + 0.14 * grain[i], 0.16 + 0.06 * grain[i])
        # A soft shadow just inside the pale wall.
        c = mix(body, (0.06, 0.28, 0.10), (1 - smoothstep(0.03, 0.2, wall)) * 0.5)
        c = mix((0.72, 0.90, 0.55), c, inside)
        nucleus = 1 - smoothstep(0.16, 0.24, f1[i])
        c = mix(c, (0.05, 0.22, 0.10), nucleus * 0.85)
        c = mix(c, (0.25, 0.45, 0.2), (1 - smoothstep(0.0, 0.07, f1[i])) * 0.6)
        pic.set(i, c)
    return pic


def candy():
    """Pink frosting with scattered sprinkles."""
    pic = Picture()
    frosting = fbm(6, 6, 131, octaves=4)
    swirl = fbm(3, 3, 132, octaves=4)
    for i in range(N * N):
        v = frosting[i]
        pic.set(i, mix((0.93, 0.62, 0.76), (0.99, 0.80, 0.88), 0.6 * v + 0.4 * swirl[i]))
    rnd = random.Random(133)
    colours = [(1.0, 1.0, 1.0), (0.99, 0.85, 0.25), (0.35, 0.75, 0.98), (0.55, 0.85, 0.45),
               (0.98, 0.45, 0.35), (0.68, 0.48, 0.92), (1.0, 0.62, 0.2)]
    sprinkles = []
    # Spread them evenly: one per cell of a jittered grid, in a random order of drawing.
    cells_across = 15
    size = N / cells_across
    for j in range(cells_across):
        for k in range(cells_across):
            sprinkles.append(((k + rnd.uniform(0.1, 0.9)) * size, (j + rnd.uniform(0.1, 0.9)) * size,
                              rnd.uniform(13, 19), rnd.uniform(4.6, 5.6), rnd.uniform(0, math.pi),
                              rnd.choice(colours)))
    rnd.shuffle(sprinkles)
    for x, y, length, width, angle, colour in sprinkles:
        shadow_capsule(pic, x + 1.2, y + 1.8, length, width, angle, 0.22)
        stamp_capsule(pic, x, y, length, width, angle, colour)
    return pic


# ---------------------------------------------------------------------------------------------
# Tiled effects: translucent swirls of light laid over a plain table colour.

def swirl(seed, colour, shine):
    """Broad ribbons of metallic light along the contours of a slowly warped field, like
    swirls of silk: a soft sheen with a brighter crest in each ribbon."""
    pic = Picture(colour, alpha=0.0)
    base = fbm(2, 2, seed, octaves=3, gain=0.45)
    wx, wy = fbm(1, 1, seed + 1, octaves=3), fbm(1, 1, seed + 2, octaves=3)
    field = normalise(warp(base, wx, wy, 420))
    field = normalise(warp(field, wy, wx, 160))
    for i in range(N * N):
        band = 0.5 + 0.5 * math.cos(2 * math.pi * field[i] * 5.0)
        sheen = band ** 3
        crest = band ** 24
        pic.set(i, mix(colour, shine, crest))
        pic.a[i] = 0.05 + 0.30 * sheen + 0.25 * crest
    return pic


TABLES = {
    "pine": pine, "oak": oak, "walnut": walnut, "metal": metal, "nebula": nebula, "cosmic": cosmic,
    "night": night, "hot": hot, "lava": lava, "algae": algae, "cells": cells, "candy": candy,
}

SWIRLS = {
    "silver": (201, (0.80, 0.82, 0.88), (1.0, 1.0, 1.0)),
    "gold": (211, (0.92, 0.70, 0.25), (1.0, 0.95, 0.70)),
    "green": (221, (0.35, 0.85, 0.40), (0.85, 1.0, 0.80)),
    "purple": (231, (0.70, 0.40, 0.95), (0.95, 0.85, 1.0)),
}

GRADIENTS = {
    # Light falling from the top: bright above, shaded below.
    "down": """<linearGradient id="g" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#ffffff" stop-opacity="0.42"/>
      <stop offset="0.45" stop-color="#ffffff" stop-opacity="0.06"/>
      <stop offset="0.7" stop-color="#000000" stop-opacity="0.08"/>
      <stop offset="1" stop-color="#000000" stop-opacity="0.45"/>
    </linearGradient>""",
    "up": """<linearGradient id="g" x1="0" y1="1" x2="0" y2="0">
      <stop offset="0" stop-color="#ffffff" stop-opacity="0.42"/>
      <stop offset="0.45" stop-color="#ffffff" stop-opacity="0.06"/>
      <stop offset="0.7" stop-color="#000000" stop-opacity="0.08"/>
      <stop offset="1" stop-color="#000000" stop-opacity="0.45"/>
    </linearGradient>""",
    # A glow in the middle fading to dark corners.
    "radial": """<radialGradient id="g" cx="0.5" cy="0.5" r="0.72">
      <stop offset="0" stop-color="#ffffff" stop-opacity="0.40"/>
      <stop offset="0.45" stop-color="#ffffff" stop-opacity="0.10"/>
      <stop offset="0.75" stop-color="#000000" stop-opacity="0.18"/>
      <stop offset="1" stop-color="#000000" stop-opacity="0.55"/>
    </radialGradient>""",
}


def main(names):
    os.makedirs(os.path.join(ROOT, "tables"), exist_ok=True)
    os.makedirs(os.path.join(ROOT, "effects"), exist_ok=True)
    for name, make in TABLES.items():
        if names and name not in names:
            continue
        print("table", name, flush=True)
        make().write_png(os.path.join(ROOT, "tables", name + ".png"))
    for name, (seed, colour, shine) in SWIRLS.items():
        if names and name not in names:
            continue
        print("effect", name, flush=True)
        swirl(seed, colour, shine).write_png(os.path.join(ROOT, "effects", name + ".png"))
    for name, gradient in GRADIENTS.items():
        if names and name not in names:
            continue
        svg = f"""<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 512 512" width="512" height="512" preserveAspectRatio="none">
  <defs>
    {gradient}
  </defs>
  <rect width="512" height="512" fill="url(#g)"/>
</svg>
"""
        with open(os.path.join(ROOT, "effects", name + ".svg"), "w", encoding="utf-8") as f:
            f.write(svg)


if __name__ == "__main__":
    main(set(sys.argv[1:]))
