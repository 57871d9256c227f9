#!/usr/bin/env python3
"""Draws the program's own pictures: the button pictures and backgrounds of
the picture library (resources/pictures/*.png) and the sample folder's
province logo (resources/sample/TO.gif). Plain shapes in flat colours, made
here from nothing; run again after changing a drawing:

    python3 tools/draw-pictures/draw_pictures.py
"""
import math
import os
import struct
import zlib

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))


class Canvas:
    def __init__(self, w, h, colour):
        self.w, self.h = w, h
        self.px = [[colour] * w for _ in range(h)]

    def rect(self, x0, y0, x1, y1, colour):
        for y in range(max(0, y0), min(self.h, y1)):
            for x in range(max(0, x0), min(self.w, x1)):
                self.px[y][x] = colour

    def disc(self, cx, cy, r, colour):
        for y in range(max(0, cy - r), min(self.h, cy + r + 1)):
            for x in range(max(0, cx - r), min(self.w, cx + r + 1)):
                if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                    self.px[y][x] = colour

    def gradient(self, top, bottom):
        for y in range(self.h):
            t = y / max(1, self.h - 1)
            c = tuple(int(a + (b - a) * t) for a, b in zip(top, bottom))
            self.px[y] = [c] * self.w

    def png(self, path):
        raw = b"".join(b"\0" + bytes(v for p in row for v in p) for row in self.px)

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

        data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 2, 0, 0, 0))
        data += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
        with open(path, "wb") as f:
            f.write(data)

    def gif(self, path):
        palette = sorted({p for row in self.px for p in row})
        assert len(palette) <= 256
        index = {c: i for i, c in enumerate(palette)}
        palette += [(0, 0, 0)] * (256 - len(palette))
        # LZW with 8-bit literals only: a clear code before the code table
        # would grow keeps every code 9 bits wide.
        clear, end = 256, 257
        codes, bits, nbits = [], 0, 0
        pixels = [index[p] for row in self.px for p in row]
        for i, v in enumerate(pixels):
            if i % 254 == 0:
                codes.append(clear)
            codes.append(v)
        codes.append(end)
        out = bytearray()
        for c in codes:
            bits |= c << nbits
            nbits += 9
            while nbits >= 8:
                out.append(bits & 0xFF)
                bits >>= 8
                nbits -= 8
        if nbits:
            out.append(bits & 0xFF)
        blocks = b"".join(bytes([len(out[i:i + 255])]) + bytes(out[i:i + 255]) for i in range(0, len(out), 255))
        data = b"GIF89a" + struct.pack("<HHBBB", self.w, self.h, 0xF7, 0, 0)
        data += bytes(v for c in palette for v in c)
        data += b"," + struct.pack("<HHHHB", 0, 0, self.w, self.h, 0) + b"\x08" + blocks + b"\x00;"
        with open(path, "wb") as f:
            f.write(data)


WHITE = (255, 255, 255)
GREY = (160, 160, 160)


def button(colour, shape):
    c = Canvas(36, 36, colour)
    c.rect(0, 0, 36, 2, WHITE)
    c.rect(0, 0, 2, 36, WHITE)
    shape(c)
    return c


def bars(c):
    for y in (9, 16, 23):
        c.rect(8, y, 28, y + 3, WHITE)


def arrow_in(c):
    c.rect(16, 6, 20, 24, WHITE)
    for i in range(7):
        c.rect(10 + i, 20 + i, 26 - i, 21 + i, WHITE)


def arrow_out(c):
    c.rect(16, 12, 20, 30, WHITE)
    for i in range(7):
        c.rect(10 + i, 13 - i, 26 - i, 14 - i, WHITE)


def page(c):
    c.rect(10, 6, 26, 30, WHITE)
    for y in (11, 16, 21):
        c.rect(13, y, 23, y + 2, c.px[0][35])


def envelope(c):
    c.rect(6, 10, 30, 27, WHITE)
    for i in range(9):
        c.rect(6 + i, 10 + i, 30 - i, 11 + i, c.px[0][35])


def disk(c):
    c.rect(7, 7, 29, 29, WHITE)
    c.rect(11, 7, 25, 15, c.px[0][35])
    c.rect(12, 19, 24, 29, (200, 200, 200))


def question(c):
    c.disc(18, 18, 12, WHITE)
    c.rect(16, 20, 20, 24, c.px[0][35])
    c.rect(16, 25, 20, 28, c.px[0][35])
    c.rect(13, 10, 23, 13, c.px[0][35])
    c.rect(20, 13, 23, 19, c.px[0][35])


def door(c):
    c.rect(10, 5, 26, 31, WHITE)
    c.disc(22, 18, 2, c.px[0][35])


def receipts(c):
    for i, y in enumerate((7, 13, 19)):
        c.rect(9 + 2 * i, y, 25 + 2 * i, y + 10, WHITE)
        c.rect(9 + 2 * i, y, 25 + 2 * i, y + 1, c.px[0][35])


def tick(c):
    for i in range(6):
        c.rect(8 + i, 17 + i, 11 + i, 20 + i, WHITE)
    for i in range(12):
        c.rect(14 + i, 22 - i, 17 + i, 25 - i, WHITE)


def arrow_head(c, left, x0):
    for i in range(11):
        h = i if left else 10 - i
        c.rect(x0 + i, 18 - h, x0 + i + 1, 19 + h, WHITE)


def first(c):
    c.rect(8, 7, 11, 30, WHITE)
    arrow_head(c, True, 13)


def previous(c):
    arrow_head(c, True, 12)


def next_(c):
    arrow_head(c, False, 13)


def last(c):
    arrow_head(c, False, 12)
    c.rect(25, 7, 28, 30, WHITE)


def goto(c):
    c.rect(8, 16, 20, 20, WHITE)
    arrow_head(c, False, 18)


def plus(c):
    c.rect(16, 7, 20, 29, WHITE)
    c.rect(7, 16, 29, 20, WHITE)


def cross(c):
    for i in range(18):
        c.rect(9 + i, 9 + i, 12 + i, 12 + i, WHITE)
        c.rect(24 - i, 9 + i, 27 - i, 12 + i, WHITE)


def bin_(c):
    c.rect(9, 8, 27, 11, WHITE)
    c.rect(15, 5, 21, 8, WHITE)
    c.rect(11, 12, 25, 31, WHITE)
    for x in (14, 17, 20):
        c.rect(x, 14, x + 2, 29, c.px[0][35])


def folder(c):
    c.rect(6, 10, 16, 14, WHITE)
    c.rect(6, 13, 30, 28, WHITE)


def gear(c):
    c.disc(18, 18, 11, WHITE)
    c.disc(18, 18, 4, c.px[0][35])


def banknote(frame):
    """One of the ten frames of the splash window's animation: a banknote
    turning on itself, seen narrower as it turns."""
    c = Canvas(120, 80, WHITE)
    wide = int(90 * abs(math.cos(frame * math.pi / 10))) + 10
    x0 = 60 - wide // 2
    c.rect(x0, 18, x0 + wide, 62, (20, 70, 40))
    c.rect(x0 + 2, 20, x0 + wide - 2, 60, (70, 140, 90))
    radius = min(12, wide // 2 - 3)
    if radius > 1:
        c.disc(60, 40, radius, (200, 230, 200))
    return c


def banknotes(pictures):
    for frame in range(10):
        banknote(frame).png(os.path.join(pictures, "Banconota%d.png" % (frame + 1)))


def main():
    pictures = os.path.join(ROOT, "resources", "pictures")
    os.makedirs(pictures, exist_ok=True)
    drawings = {
        "imgSelezion": ((40, 90, 160), bars),
        "imgImporta": ((30, 130, 90), arrow_in),
        "ImgDichiar": ((150, 80, 30), page),
        "imgStampa": ((90, 90, 110), page),
        "imgMail": ((40, 120, 170), envelope),
        "imgBackup": ((120, 60, 140), disk),
        "imgHelp": ((30, 110, 60), question),
        "imgExit": ((170, 40, 40), door),
        "ImgVX7310": ((180, 130, 20), receipts),
        "imgScarica": ((40, 90, 160), arrow_in),
        "imgRendiconto": ((100, 60, 30), page),
        "imgOpzioni": ((80, 80, 80), gear),
        "imgMailHelp": ((40, 120, 170), question),
        "imgInfo": ((30, 110, 60), arrow_out),
        "ImgConferma": ((30, 130, 90), tick),
        "imgRecupero": ((180, 130, 20), folder),
        "imgSend": ((40, 120, 170), arrow_out),
        "imgSalva": ((120, 60, 140), disk),
        "imgSalvaD": (GREY, disk),
        "imgSendD": (GREY, arrow_out),
        # Navigation, deletion and cancel buttons; the "D" pictures are the
        # disabled look of the same drawing.
        "imgPrimo": ((40, 90, 160), first),
        "imgDietro": ((40, 90, 160), previous),
        "imgAvanti": ((40, 90, 160), next_),
        "imgUltimo": ((40, 90, 160), last),
        "imgVai": ((40, 90, 160), goto),
        "imgCance": ((170, 40, 40), bin_),
        "ImgAnnulla": ((170, 40, 40), cross),
        "imgPrimoD": (GREY, first),
        "imgDietroD": (GREY, previous),
        "imgAvantiD": (GREY, next_),
        "imgUltimoD": (GREY, last),
        "imgVaiD": (GREY, goto),
        "imgCanceD": (GREY, bin_),
        # The final-report window's certification, auditor-request and
        # client-company commands, each with its disabled look.
        "imgAutocertificato": ((30, 130, 90), tick),
        "imgAutocertificatoD": (GREY, tick),
        "RichRevisore": ((40, 120, 170), envelope),
        "RichRevisoreD": (GREY, envelope),
        "imgCommittenti": ((150, 80, 30), bars),
        "imgCommittentiDis": (GREY, bars),
        # The auditor-phase menu's check-list command, with its
        # black-and-white look for a directive without check lists.
        "ImgCheckList": ((30, 130, 90), page),
        "ImgCheckListBN": (GREY, page),
        # The section-1 flat-rate CIF commands' disabled look.
        "ImgConfermaDis": (GREY, tick),
        "ImgAnnullaDis": (GREY, cross),
        # The exit command's look while a quote share is being edited.
        "imgExitD": (GREY, door),
        # The print-and-send window's draft print.
        "imgStBozza": ((150, 110, 40), page),
        # The register cards' insert command (its disabled look is the
        # larger imgViduvD drawn below).
        "imgViduv": ((40, 90, 160), plus),
        # The per-course windows' enrol and remove commands, one or all.
        "ImgAggUno": ((30, 130, 90), previous),
        "ImgAggTutti": ((30, 130, 90), first),
        "ImgRimUno": ((170, 40, 40), next_),
        "ImgRimTutti": ((170, 40, 40), last),
        "ImgAggUnoD": (GREY, previous),
        "ImgAggTuttiD": (GREY, first),
        "ImgRimUnoD": (GREY, next_),
        "ImgRimTuttiD": (GREY, last),
    }
    for name, (colour, shape) in drawings.items():
        button(colour, shape).png(os.path.join(pictures, name + ".png"))
    banknotes(pictures)

    back = Canvas(619, 505, WHITE)
    back.gradient((236, 240, 248), (206, 214, 230))
    back.png(os.path.join(pictures, "imgSfondoMain.png"))
    form = Canvas(64, 64, WHITE)
    form.gradient((232, 232, 232), (214, 214, 214))
    form.png(os.path.join(pictures, "imgSfondoForm.png"))
    banner = Canvas(602, 74, WHITE)
    banner.gradient((30, 60, 140), (70, 110, 190))
    for x in range(0, 602, 40):
        banner.rect(x, 66, x + 20, 70, (250, 200, 60))
    banner.png(os.path.join(pictures, "Image1.png"))
    icon = Canvas(64, 56, WHITE)
    icon.disc(32, 28, 24, (40, 90, 160))
    icon.rect(29, 12, 35, 16, WHITE)
    icon.rect(29, 20, 35, 44, WHITE)
    icon.png(os.path.join(pictures, "imgViduvD.png"))

    # The logo row of the final report's front page: the fund's, the
    # ministry's and the region's marks, our own plain drawings.
    fund = Canvas(150, 90, WHITE)
    fund.rect(0, 0, 150, 90, (20, 50, 150))
    for k in range(12):
        a = 2 * math.pi * k / 12
        fund.disc(75 + int(30 * math.cos(a)), 45 + int(30 * math.sin(a)), 4, (250, 210, 40))
    fund.png(os.path.join(pictures, "imgFse.png"))
    ministry = Canvas(240, 90, WHITE)
    ministry.rect(0, 0, 240, 90, (235, 238, 235))
    ministry.disc(45, 45, 36, (40, 110, 70))
    ministry.disc(45, 45, 26, (235, 238, 235))
    for y in (24, 42, 60):
        ministry.rect(95, y, 225, y + 8, (40, 110, 70))
    ministry.png(os.path.join(pictures, "imgMinlav2012.png"))
    region = Canvas(200, 90, WHITE)
    region.rect(0, 0, 200, 90, (245, 240, 230))
    region.rect(15, 10, 65, 55, (160, 30, 40))
    for i in range(25):
        region.rect(15 + i, 55 + i, 65 - i, 56 + i, (160, 30, 40))
    region.rect(37, 18, 43, 50, WHITE)
    region.rect(25, 28, 55, 34, WHITE)
    for y in (28, 46, 64):
        region.rect(80, y, 185, y + 7, (160, 30, 40))
    region.png(os.path.join(pictures, "imgRegione.png"))

    # The sample dossier's province: a shield of our own, wider than high.
    sample = os.path.join(ROOT, "resources", "sample")
    os.makedirs(sample, exist_ok=True)
    logo = Canvas(90, 60, WHITE)
    logo.rect(20, 5, 70, 40, (30, 70, 150))
    for i in range(15):
        logo.rect(20 + i + i // 2, 40 + i, 70 - i - i // 2, 41 + i, (30, 70, 150))
    logo.rect(42, 12, 48, 34, (250, 200, 60))
    logo.rect(33, 20, 57, 26, (250, 200, 60))
    logo.gif(os.path.join(sample, "TO.gif"))


if __name__ == "__main__":
    main()
