#!/usr/bin/env python3
"""Works out the smoothed vertices of the five-point stroke of StrokeSmootherTest.cpp from the
rule alone, in double precision, independently of the engine's code. Prints the C++ table
the test keeps; run it again after changing the stroke.

  python3 tests/engine/render/stroke_golden.py
"""
import math

STROKE = [(0.0, 0.0, 0.0), (1.0, 2.0, 0.0), (3.0, 2.5, 0.5), (4.0, 0.5, 0.0), (2.5, -1.0, 0.0)]
SCALE = 0.3


def sub(a, b):
    return tuple(x - y for x, y in zip(a, b))


def add(a, b):
    return tuple(x + y for x, y in zip(a, b))


def mul(a, s):
    return tuple(x * s for x in a)


def length(a):
    return math.sqrt(sum(x * x for x in a))


def unit(a):
    n = length(a)
    return (0.0, 0.0, 0.0) if n == 0 else mul(a, 1 / n)


def controls(p, s):
    n = len(p)
    out = [p[0], add(p[0], mul(sub(p[1], p[0]), s))]
    for i in range(1, n - 1):
        t = unit(sub(p[i + 1], p[i - 1]))
        out += [sub(p[i], mul(t, s * length(sub(p[i], p[i - 1])))), p[i],
                add(p[i], mul(t, s * length(sub(p[i + 1], p[i]))))]
    out += [sub(p[-1], mul(sub(p[-1], p[-2]), s)), p[-1]]
    return out


def bezier(c, t):
    u = 1 - t
    w = [u ** 3, 3 * u * u * t, 3 * u * t * t, t ** 3]
    return tuple(sum(w[k] * c[k][d] for k in range(4)) for d in range(3))


def curve(c):
    verts = [bezier(c, 0), bezier(c, 1)]

    def refine(t0, t1, at):  # inserts after index `at`; returns how many it inserted
        a, b = bezier(c, t0), bezier(c, t1)
        if length(sub(a, b)) ** 2 < 0.01:
            return 0
        tm = (t0 + t1) / 2
        m = bezier(c, tm)
        da, db = unit(sub(a, m)), unit(sub(b, m))
        if sum(x * y for x, y in zip(da, db)) > -0.99 or abs(tm - 0.5) < 0.0001:
            left = refine(t0, tm, at)
            verts.insert(at + left + 1, m)
            right = refine(tm, t1, at + left + 1)
            return left + 1 + right
        return 0

    refine(0.0, 1.0, 0)
    return verts


def smooth(points, s):
    if len(points) < 2:
        return []
    c = controls(points, s)
    out = []
    for k in range((len(c) - 1) // 3):
        v = curve(c[3 * k:3 * k + 4])
        out += v if k == 0 else v[1:]
    return out


if __name__ == "__main__":
    verts = smooth(STROKE, SCALE)
    print(f"// {len(verts)} vertices")
    for v in verts:
        print("    {" + ", ".join(f"{x:.6f}f" for x in v) + "},")
