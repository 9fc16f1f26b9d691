#!/usr/bin/python3
# Remakes the drawings written by an outside DXF library (python3-ezdxf):
# the same plate in R12 and R2000, in millimetres. Run from this folder.
import ezdxf

for version, nom in (("R12", "ezdxf_r12.dxf"), ("R2000", "ezdxf_r2000.dxf")):
    doc = ezdxf.new(version, setup=True)
    doc.layers.add("CONTOUR", linetype="Continuous")
    doc.layers.add("AXES", linetype="DASHED")
    msp = doc.modelspace()
    # A 200 x 100 plate with a hole of radius 20 about (60, 50).
    # R12 has only the older POLYLINE.
    polyligne = msp.add_lwpolyline if version == "R2000" else msp.add_polyline2d
    polyligne([(0, 0), (200, 0), (200, 100), (0, 100)], close=True, dxfattribs={"layer": "CONTOUR"})
    msp.add_circle((60, 50), 20, dxfattribs={"layer": "CONTOUR", "linetype": "BYLAYER"})
    msp.add_line((60, -10), (60, 110), dxfattribs={"layer": "AXES"})
    # A rounded tab: straight, a quarter-circle bulge (tan(22.5 deg)), straight.
    polyligne([(300, 0, 0.41421356237), (320, 20, 0), (320, 50, 0)], format="xyb",
              dxfattribs={"layer": "CONTOUR"})
    msp.add_arc((400, 0), 10, 0, 90, dxfattribs={"layer": "CONTOUR"})
    blk = doc.blocks.new("REPERE")
    blk.add_line((0, 0), (5, 5))
    msp.add_blockref("REPERE", (500, 500))
    doc.saveas(nom)
