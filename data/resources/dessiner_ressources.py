#!/usr/bin/env python3
"""Draws the cursors and icons of the resource catalogue reskelm6 as small
PNG files beside this script. Run it again after changing a drawing; the
PNG files are kept in the tree so a build needs no Python."""
import os
import struct
import zlib

ICI = os.path.dirname(os.path.abspath(__file__))


def ecrire_png(nom, pixels):
    hauteur, largeur = len(pixels), len(pixels[0])
    brut = b"".join(b"\0" + bytes(c for p in ligne for c in p) for ligne in pixels)

    def bloc(genre, donnees):
        return (struct.pack(">I", len(donnees)) + genre + donnees
                + struct.pack(">I", zlib.crc32(genre + donnees) & 0xFFFFFFFF))

    png = (b"\x89PNG\r\n\x1a\n"
           + bloc(b"IHDR", struct.pack(">IIBBBBB", largeur, hauteur, 8, 6, 0, 0, 0))
           + bloc(b"IDAT", zlib.compress(brut, 9)) + bloc(b"IEND", b""))
    with open(os.path.join(ICI, nom), "wb") as f:
        f.write(png)


def toile(taille, fond=(0, 0, 0, 0)):
    return [[fond] * taille for _ in range(taille)]


def rectangle(t, x0, y0, x1, y1, c):
    for y in range(max(0, y0), min(len(t), y1 + 1)):
        for x in range(max(0, x0), min(len(t), x1 + 1)):
            t[y][x] = c


def segment(t, x0, y0, x1, y1, c, epaisseur=1):
    n = max(abs(x1 - x0), abs(y1 - y0), 1)
    for i in range(n + 1):
        x = round(x0 + (x1 - x0) * i / n)
        y = round(y0 + (y1 - y0) * i / n)
        rectangle(t, x - epaisseur // 2, y - epaisseur // 2,
                  x + (epaisseur - 1) // 2, y + (epaisseur - 1) // 2, c)


NOIR, BLANC = (0, 0, 0, 255), (255, 255, 255, 255)

# "saisir": the pick cursor, a cross with a small open square at its centre
# (hot spot 15,15), white outlined in black so it shows on any background.
c = toile(32)
for couleur, e in ((NOIR, 3), (BLANC, 1)):
    segment(c, 15, 2, 15, 10, couleur, e)
    segment(c, 15, 20, 15, 28, couleur, e)
    segment(c, 2, 15, 10, 15, couleur, e)
    segment(c, 20, 15, 28, 15, couleur, e)
for couleur, d in ((NOIR, 5), (BLANC, 4)):
    for x0, y0, x1, y1 in ((15 - d, 15 - d, 15 + d, 15 - d), (15 - d, 15 + d, 15 + d, 15 + d),
                           (15 - d, 15 - d, 15 - d, 15 + d), (15 + d, 15 - d, 15 + d, 15 + d)):
        segment(c, x0, y0, x1, y1, couleur)
ecrire_png("saisir.png", c)

# "mainicon": a truss on a blue ground.
i = toile(32, (24, 64, 160, 255))
noeuds = [(4, 24), (14, 24), (24, 24), (9, 10), (19, 10), (28, 24)]
for a, b in ((0, 1), (1, 2), (2, 5), (3, 4), (0, 3), (3, 1), (1, 4), (4, 2), (4, 5)):
    segment(i, *noeuds[a], *noeuds[b], BLANC, 2)
rectangle(i, 2, 26, 6, 28, (255, 210, 0, 255))
rectangle(i, 26, 26, 30, 28, (255, 210, 0, 255))
ecrire_png("mainicon.png", i)

# "profile": an I section in steel grey.
p = toile(32, (235, 235, 235, 255))
acier = (90, 100, 115, 255)
rectangle(p, 5, 4, 26, 8, acier)
rectangle(p, 5, 23, 26, 27, acier)
rectangle(p, 14, 8, 17, 23, acier)
ecrire_png("profile.png", p)

# "isoval": value bands from blue to red.
v = toile(32)
bandes = [(0, 0, 255), (0, 128, 255), (0, 220, 220), (0, 200, 0), (180, 230, 0),
          (255, 230, 0), (255, 150, 0), (255, 60, 0)]
for y in range(32):
    for x in range(32):
        k = min(len(bandes) - 1, (x + y) * len(bandes) // 63)
        v[y][x] = bandes[k] + (255,)
ecrire_png("isoval.png", v)
