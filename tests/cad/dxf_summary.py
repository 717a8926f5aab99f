"""Reads a DXF file with a DXF reader and prints what the tests compare:
its version, what the reader's audit found, its layers and their colours,
then every entity as its type, layer and corners; the entities of a block
follow the block's INSERT, and a 3DFACE ends with its edge flags and the
block it lies in ("-" for none)."""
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


def describe(entity, block):
    kind = entity.dxftype()
    if kind == "3DFACE":
        corners = [entity.dxf.vtx0, entity.dxf.vtx1, entity.dxf.vtx2, entity.dxf.vtx3]
    elif kind == "LINE":
        corners = [entity.dxf.start, entity.dxf.end]
    else:
        corners = []
    text = " ".join("%.2f,%.2f,%.2f" % (c[0], c[1], c[2]) for c in corners)
    if kind == "3DFACE":
        text += " flags=%d in=%s" % (entity.dxf.invisible, block)
    elif kind == "INSERT":
        text = "%s at %.2f,%.2f,%.2f" % (entity.dxf.name, *entity.dxf.insert)
    print(kind, entity.dxf.layer, text)


for entity in doc.modelspace():
    describe(entity, "-")
    if entity.dxftype() == "INSERT":
        for inner in doc.blocks.get(entity.dxf.name):
            describe(inner, entity.dxf.name)
