"""Independent check of a DXF file with ezdxf: prints one JSON object with the version, the audit
result, the entity kinds per layer of model space, the texts with their justification, the block
inserts with their attribute values and the names of the blocks."""
import json
import sys

import ezdxf
from ezdxf import recover

doc, auditor = recover.readfile(sys.argv[1])
audit = doc.audit()
msp = doc.modelspace()
lagen = {}
for e in msp:
    lagen.setdefault(e.dxf.layer, {}).setdefault(e.dxftype(), 0)
    lagen[e.dxf.layer][e.dxftype()] += 1
teksten = []
for t in msp.query("TEXT"):
    teksten.append({"tekst": t.dxf.text, "h": t.dxf.get("halign", 0), "v": t.dxf.get("valign", 0),
                    "x": round(t.dxf.insert.x, 6), "y": round(t.dxf.insert.y, 6)})
inserts = []
for i in msp.query("INSERT"):
    inserts.append({"blok": i.dxf.name, "x": round(i.dxf.insert.x, 6), "y": round(i.dxf.insert.y, 6),
                    "hoek": round(i.dxf.get("rotation", 0), 6),
                    "attributen": {a.dxf.tag: a.dxf.text for a in i.attribs}})
print(json.dumps({
    "versie": doc.dxfversion,
    "fouten": len(auditor.errors) + len(audit.errors),
    "lagen": lagen,
    "teksten": teksten,
    "inserts": inserts,
    "blokken": sorted(b.name for b in doc.blocks if not b.name.startswith("*")),
    "tabel_lagen": sorted(l.dxf.name for l in doc.layers),
}, sort_keys=True))
