#!/usr/bin/env python3
"""Critical moments of lateral-torsional buckling by shooting on the differential equation.

An independent check of the finite-element solver of the tests (tests/kpstl_kip_fe.h): the same beam is
solved here from its differential equation, without finite elements, in plain Python.

Units: E I_z = G I_t = L = 1. The warping stiffness is c = E I_w / (G I_t L^2) = K^2 / pi^2, the load height
z above the shear centre is measured in L sqrt(G I_t / (E I_z)) (Trahair's epsilon = pi z). With the lateral
bending eliminated (E I_z u'' = -M phi) the twist satisfies
    c phi'''' - phi'' - (m(x)^2 + q z_q) phi = 0
with m the in-plane moment; a point load F at height z makes the torque T = phi' - c phi''' jump by -F z phi.
Supports: fork phi = phi'' = 0; built-in phi = phi' = 0; free phi'' = 0 and T = F z phi (tip load).
With c = 0 the equation is of second order (no warping).

Run: python3 kip_exact.py   (prints the reference values the tests quote)
"""
import math

STAPPEN = 4000


def rk4(f, y, x0, x1, n):
    h = (x1 - x0) / n
    x = x0
    for _ in range(n):
        k1 = f(x, y)
        k2 = f(x + h / 2, [a + h / 2 * b for a, b in zip(y, k1)])
        k3 = f(x + h / 2, [a + h / 2 * b for a, b in zip(y, k2)])
        k4 = f(x + h, [a + h * b for a, b in zip(y, k3)])
        y = [a + h / 6 * (b + 2 * c + 2 * d + e) for a, b, c, d, e in zip(y, k1, k2, k3, k4)]
        x += h
    return y


def schiet(lam, geval):
    """Determinant of the end conditions for load factor lam (zero at a critical load)."""
    c, m, qz, steun, F, zF, xF = (geval[k] for k in ("c", "m", "qz", "steun", "F", "zF", "xF"))

    def f(x, y):
        g = (lam * m(x)) ** 2 + lam * qz
        if c == 0:
            return [y[1], -g * y[0]]
        return [y[1], y[2], y[3], (y[2] + g * y[0]) / c]

    def tak(y0):
        # integrate over [0, 1] with the jump of a point load inside
        if F != 0 and 0 < xF < 1:
            y = rk4(f, y0, 0.0, xF, max(1, int(STAPPEN * xF)))
            sprong = -lam * F * zF * y[0]
            y = list(y)
            if c == 0:
                y[1] += sprong
            else:
                y[3] -= sprong / c  # T = phi' - c phi''' jumps by sprong
            return rk4(f, y, xF, 1.0, max(1, int(STAPPEN * (1 - xF))))
        return rk4(f, y0, 0.0, 1.0, STAPPEN)

    if c == 0:
        y = tak([0.0, 1.0])  # phi(0) = 0 for both supports
        if steun == "vork":
            return y[0]
        # cantilever: T(1) = F z phi(1) with a tip load
        return y[1] - (lam * F * zF * y[0] if xF >= 1 else 0.0)
    if steun == "vork":
        a, b = tak([0.0, 1.0, 0.0, 0.0]), tak([0.0, 0.0, 0.0, 1.0])
        return a[0] * b[2] - a[2] * b[0]
    a, b = tak([0.0, 0.0, 1.0, 0.0]), tak([0.0, 0.0, 0.0, 1.0])
    tip = lam * F * zF if xF >= 1 else 0.0
    ra = (a[2], a[1] - c * a[3] - tip * a[0])
    rb = (b[2], b[1] - c * b[3] - tip * b[0])
    return ra[0] * rb[1] - ra[1] * rb[0]


def kritiek(geval, start=0.05, stap=1.03):
    """The smallest positive load factor at which the determinant changes sign."""
    lam, d = start, schiet(start, geval)
    while lam < 1e4:
        l2 = lam * stap
        d2 = schiet(l2, geval)
        if (d > 0) != (d2 > 0):
            a, b, da = lam, l2, d
            for _ in range(60):
                mid = 0.5 * (a + b)
                dm = schiet(mid, geval)
                if (dm > 0) == (da > 0):
                    a, da = mid, dm
                else:
                    b = mid
            return 0.5 * (a + b)
        lam, d = l2, d2
    return float("inf")


def geval(**k):
    g = dict(c=0.0, m=lambda x: 0.0, qz=0.0, steun="vork", F=0.0, zF=0.0, xF=0.0)
    g.update(k)
    return g


if __name__ == "__main__":
    pi = math.pi
    # simply supported (fork), no warping: uniform load q: M = q x (1 - x) / 2, largest q / 8
    lq = kritiek(geval(m=lambda x: x * (1 - x) / 2))
    print("fork, uniform load, K = 0:  q_cr L^3 / sqrt(EI GJ) = %.4f  C1 = %.4f" % (lq, lq / 8 / pi))
    # central point load F: M = F x / 2 (x < 1/2), largest F / 4
    lf = kritiek(geval(m=lambda x: (x if x < 0.5 else 1 - x) / 2))
    print("fork, central point load, K = 0:  F_cr L^2 / sqrt(EI GJ) = %.4f  C1 = %.4f" % (lf, lf / 4 / pi))
    # with warping K = 1 (c = 1 / pi^2), uniform moment: exact pi sqrt(1 + K^2)
    lm = kritiek(geval(c=1 / pi ** 2, m=lambda x: 1.0))
    print("fork, uniform moment, K = 1:  M_cr L / sqrt(EI GJ) = %.5f  (pi sqrt 2 = %.5f)" % (lm, pi * math.sqrt(2)))
    for K in (0.5, 1.0, 2.0):
        c = K * K / pi ** 2
        lq = kritiek(geval(c=c, m=lambda x: x * (1 - x) / 2))
        lf = kritiek(geval(c=c, m=lambda x: (x if x < 0.5 else 1 - x) / 2))
        print("fork, K = %.1f: C1 uniform load %.4f, central point load %.4f"
              % (K, lq / 8 / (pi * math.sqrt(1 + K * K)), lf / 4 / (pi * math.sqrt(1 + K * K))))
    # cantilever, tip point load at the shear centre, K = 0: M = F (1 - x)
    lt = kritiek(geval(steun="uitkraging", m=lambda x: 1 - x, F=1.0, xF=1.0))
    print("cantilever, tip load, K = 0:  F_cr L^2 / sqrt(EI GJ) = %.4f" % lt)
    # cantilever, uniform load at the shear centre, K = 0: M = q (1 - x)^2 / 2
    lu = kritiek(geval(steun="uitkraging", m=lambda x: (1 - x) ** 2 / 2))
    print("cantilever, uniform load, K = 0:  q_cr L^3 / sqrt(EI GJ) = %.4f" % lu)
    # cantilever with warping and load height (epsilon = pi z): root moment M_cr L / sqrt(EI GJ)
    for K in (0.5, 1.0, 2.0):
        c = K * K / pi ** 2
        for eps in (-1.0, 0.0, 1.0):
            z = eps / pi
            lt = kritiek(geval(c=c, steun="uitkraging", m=lambda x: 1 - x, F=1.0, zF=z, xF=1.0))
            lu = kritiek(geval(c=c, steun="uitkraging", m=lambda x: (1 - x) ** 2 / 2, qz=z))
            print("cantilever K = %.1f eps = %+.1f: tip load %.4f, uniform load %.4f"
                  " (root moments M_cr L / sqrt(EI GJ))" % (K, eps, lt, lu / 2))
    # IPE 300 (profile store values) as a cantilever of 2.5 m, point load at the free end on the top flange
    E, G, Iz, It, Iw, h, L = 210000.0, 210000.0 / 2.6, 6.0379e6, 199187.0, 1.25934e11, 300.0, 2500.0
    K = pi / L * math.sqrt(E * Iw / (G * It))
    eps = pi * (h / 2) / L * math.sqrt(E * Iz / (G * It))
    g = kritiek(geval(c=K * K / pi ** 2, steun="uitkraging", m=lambda x: 1 - x, F=1.0, zF=eps / pi, xF=1.0))
    print("IPE 300 cantilever 2.5 m, tip load on the top flange: K %.4f eps %.4f gamma %.4f M_cr %.2f kNm"
          % (K, eps, g, g * math.sqrt(E * Iz * G * It) / L / 1e6))
