#!/usr/bin/python3
"""Makes the DXF fixtures of the reader and writer tests with ezdxf (python3-ezdxf), an
independent DXF writer. Run from anywhere: /usr/bin/python3 maak_dxf_fixtures.py

lijnen_r12.dxf (R12, cp1252, CR LF) and lijnen_r2018.dxf (R2018, UTF-8) hold the same plan:
  layer STRAMIEN: grid lines 1 (x = 0), 2 (x = 6000) and A (y = 0, drawn from right to left),
                  named by TEXT on layer STRTEKST;
  layer BALKEN:   B1 by extended data (application KPLMT), B2 by the attribute NAAM of block BNAAM,
                  "BØ" by TEXT on BLKTEKST (R2018: written as B\\U+00D8), B4 by a group BLK_B4
                  (R12: a TEXT), B5 by MTEXT (R12: a TEXT), and one line without a name;
  layer BALKPOLY: one line and a polyline; layer HOOG: one line at z = 5.
userpaal_r2018.dxf: a user pile-block file with block EIGEN_PAAL (closed LWPOLYLINE, CIRCLE, ATTDEF).
"""
import os

import ezdxf

HIER = os.path.dirname(os.path.abspath(__file__))


def plan(versie):
    r12 = versie == "R12"
    doc = ezdxf.new(versie)
    if r12:
        doc.encoding = "cp1252"
    for laag in ("STRAMIEN", "STRTEKST", "BALKEN", "BLKTEKST", "BALKPOLY", "HOOG"):
        doc.layers.add(laag)
    doc.appids.add("KPLMT")
    msp = doc.modelspace()
    t = {"layer": "STRTEKST", "height": 250}
    msp.add_line((0, 0), (0, 20000), dxfattribs={"layer": "STRAMIEN"})
    msp.add_text("1", dxfattribs=t).set_placement((0, -500))
    msp.add_line((6000, 0), (6000, 20000), dxfattribs={"layer": "STRAMIEN"})
    msp.add_text("2", dxfattribs=t).set_placement((6000, 20600))
    msp.add_line((12000, 0), (0, 0), dxfattribs={"layer": "STRAMIEN"})
    msp.add_text("A", dxfattribs=t).set_placement((3000, 300))

    b = {"layer": "BALKEN"}
    bt = {"layer": "BLKTEKST", "height": 200}
    l1 = msp.add_line((0, 0), (6000, 0), dxfattribs=b)
    l1.set_xdata("KPLMT", [(1000, "B1"), (1000, "tweede")])
    blok = doc.blocks.new("BNAAM")
    blok.add_circle((0, 0), 50)
    blok.add_attdef("NAAM", (0, 0), dxfattribs={"height": 200})
    msp.add_line((6000, 0), (12000, 0), dxfattribs=b)
    ins = msp.add_blockref("BNAAM", (9000, 200), dxfattribs={"layer": "BLKTEKST"})
    ins.add_auto_attribs({"NAAM": "B2"})
    msp.add_line((0, 20000), (6000, 20000), dxfattribs=b)
    msp.add_text("BØ" if r12 else "B\\U+00D8", dxfattribs=bt).set_placement((3000, 20300))
    l4 = msp.add_line((6000, 20000), (12000, 20000), dxfattribs=b)
    if r12:
        msp.add_text("B4", dxfattribs=bt).set_placement((9000, 19700))
    else:
        doc.groups.new("BLK_B4").extend([l4])
    msp.add_line((0, 10000), (6000, 10000), dxfattribs=b)
    if r12:
        msp.add_text("B5", dxfattribs=bt).set_placement((3000, 10250))
    else:
        msp.add_mtext("B5", dxfattribs={"layer": "BLKTEKST", "char_height": 200, "insert": (3000, 10250)})
    msp.add_line((6000, 10000), (12000, 10000), dxfattribs=b)

    msp.add_line((0, 30000), (5000, 30000), dxfattribs={"layer": "BALKPOLY"})
    if r12:
        msp.add_polyline2d([(0, 31000), (5000, 31000), (5000, 32000)], dxfattribs={"layer": "BALKPOLY"})
    else:
        msp.add_lwpolyline([(0, 31000), (5000, 31000), (5000, 32000)], dxfattribs={"layer": "BALKPOLY"})
    msp.add_line((0, 0, 5), (1000, 0, 5), dxfattribs={"layer": "HOOG"})
    return doc


def main():
    doc = plan("R12")
    pad = os.path.join(HIER, "lijnen_r12.dxf")
    doc.saveas(pad)
    with open(pad, "rb") as f:
        data = f.read().replace(b"\r\n", b"\n").replace(b"\n", b"\r\n")
    with open(pad, "wb") as f:
        f.write(data)
    plan("R2018").saveas(os.path.join(HIER, "lijnen_r2018.dxf"))

    doc = ezdxf.new("R2018")
    blok = doc.blocks.new("EIGEN_PAAL")
    blok.add_lwpolyline([(-200, -200), (200, -200), (200, 200), (-200, 200)], close=True)
    blok.add_circle((0, 0), 150)
    blok.add_attdef("PAALNR", (250, 0), dxfattribs={"height": 100})
    doc.saveas(os.path.join(HIER, "userpaal_r2018.dxf"))


if __name__ == "__main__":
    main()
