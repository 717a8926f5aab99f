"""Reads a DXF file with a DXF reader and prints what the tests compare:
its version, what the reader's audit found, its layers and their colours,
then every entity as its type, layer and corners."""
import sys

import ezdxf

doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
print("version", doc.dxfversion)
print("audit", len(auditor.errors), "errors", len(auditor.fixes), "fixes")
# The reader adds the layers "0" and "Defpoints" of its own.
layers = sorted((layer.dxf.name, layer.color) for layer in doc.layers if layer.dxf.name not in ("0", "Defpoints"))
print("layers", " ".join(name for name, _ in layers))
print("colours", " ".join("%s=%d" % (name, colour) for name, colour in layers))
for entity in doc.modelspace():
    kind = entity.dxftype()
    if kind == "3DFACE":
        corners = [entity.dxf.vtx0, entity.dxf.vtx1, entity.dxf.vtx2, entity.dxf.vtx3]
    elif kind == "LINE":
        corners = [entity.dxf.start, entity.dxf.end]
    else:
        corners = []
    text = " ".join("%.2f,%.2f,%.2f" % (c[0], c[1], c[2]) for c in corners)
    print(kind, entity.dxf.layer, text)
