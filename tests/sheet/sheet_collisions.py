#!/usr/bin/python3
"""Checks a drawing sheet for texts struck through by lines or set on each
other, as a reader sees it: the texts' boxes come from the written files
themselves, the PDF as poppler's pdftotext sets it and each SVG page as
librsvg sets it (rendered to PDF and read back the same way), never from the
program's own reckoning; the lines are those the SVG draws, each cut to its
clip. Every text must lie inside the drawing frame, clear of every other
text and of every line.

Usage: sheet_collisions.py [--skip PAGE:LEFT,TOP,RIGHT,BOTTOM ...] SHEET.pdf PAGE1.svg [PAGE2.svg ...]
The texts standing in a skipped rectangle of a page (in millimetres) are
not checked. Prints "texts N lines M" and exits 0, or lists each fault and
exits 1.
"""
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

MM_PER_PT = 25.4 / 72.0
FRAME = (20.0, 10.0, 287.0, 200.0)  # the drawing frame: left, top, right, bottom
TOUCH = 0.05                        # millimetres two things may touch by

# The vertical metrics of the types by type size, as their fonts give them:
# the box poppler reports runs from the ascender to the descender; what a
# line must not strike is the band from the capitals' top to the baseline.
# Helvetica: ascender 0.718 (its capitals' height), descender 0.207;
# DejaVu Sans as librsvg sets it: ascender 0.928, descender 0.236,
# capitals 0.729.
TYPES = {"pdf": (0.718, 0.207, 0.718), "svg": (0.928, 0.236, 0.729)}

SVG = "{http://www.w3.org/2000/svg}"


def words_of(pdf_path, kind):
    """The words of each page of a PDF: (text, left, top, right, bottom) in
    millimetres, the box cut to the capitals' band."""
    html = subprocess.run(["/usr/bin/pdftotext", "-bbox", pdf_path, "-"], capture_output=True, check=True).stdout.decode()
    ascender, descender, capitals = TYPES[kind]
    pages = []
    for page in re.findall(r"<page [^>]*>(.*?)</page>", html, re.S):
        words = []
        for x0, y0, x1, y1, text in re.findall(
                r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">(.*?)</word>', page):
            x0, y0, x1, y1 = (float(v) * MM_PER_PT for v in (x0, y0, x1, y1))
            size = (y1 - y0) / (ascender + descender)
            baseline = y1 - descender * size
            words.append((text, x0, baseline - capitals * size, x1, baseline))
        pages.append(words)
    return pages


def numbers(text):
    return [float(v) for v in re.findall(r"-?[\d.]+", text)]


def clip_to(a, b, clip):
    """The piece of the line a-b inside the rectangle, or None (Liang and Barsky)."""
    if clip is None:
        return a, b
    left, top, right, bottom = clip
    t0, t1 = 0.0, 1.0
    dx, dy = b[0] - a[0], b[1] - a[1]
    for p, q in ((-dx, a[0] - left), (dx, right - a[0]), (-dy, a[1] - top), (dy, bottom - a[1])):
        if p == 0:
            if q < 0:
                return None
            continue
        t = q / p
        if p < 0:
            t0 = max(t0, t)
        else:
            t1 = min(t1, t)
        if t0 > t1:
            return None
    return (a[0] + t0 * dx, a[1] + t0 * dy), (a[0] + t1 * dx, a[1] + t1 * dy)


def lines_of(svg_path):
    """The lines an SVG page draws, each cut to its clip: lines, and the
    sides of polygons and rectangles, but not the paper's white ground."""
    root = ET.parse(svg_path).getroot()
    clips = {}
    for clip in root.iter(SVG + "clipPath"):
        r = clip.find(SVG + "rect")
        x, y, w, h = (float(r.get(k)) for k in ("x", "y", "width", "height"))
        clips[clip.get("id")] = (x, y, x + w, y + h)
    lines = []

    def walk(element, clip):
        for child in element:
            tag = child.tag.replace(SVG, "")
            if tag in ("defs", "style", "title", "text"):
                continue
            if tag == "g":
                match = re.match(r"url\(#(.*)\)", child.get("clip-path", ""))
                walk(child, clips.get(match.group(1)) if match else clip)
                continue
            corners = []
            if tag == "line":
                corners = [(float(child.get("x1")), float(child.get("y1"))), (float(child.get("x2")), float(child.get("y2")))]
            elif tag == "polygon":
                v = numbers(child.get("points"))
                corners = list(zip(v[0::2], v[1::2]))
                corners.append(corners[0])
            elif tag == "rect":
                if "fill:#fff" in child.get("style", ""):
                    continue
                x, y, w, h = (float(child.get(k)) for k in ("x", "y", "width", "height"))
                corners = [(x, y), (x + w, y), (x + w, y + h), (x, y + h), (x, y)]
            for a, b in zip(corners, corners[1:]):
                piece = clip_to(a, b, clip)
                if piece is not None:
                    lines.append(piece)

    walk(root, None)
    return lines


def crosses(line, box):
    (ax, ay), (bx, by) = line
    left, top, right, bottom = box[1] + TOUCH, box[2] + TOUCH, box[3] - TOUCH, box[4] - TOUCH
    if left >= right or top >= bottom:
        return False
    return clip_to((ax, ay), (bx, by), (left, top, right, bottom)) is not None


def overlap(a, b):
    return a[1] + TOUCH < b[3] and b[1] + TOUCH < a[3] and a[2] + TOUCH < b[4] and b[2] + TOUCH < a[4]


def faults_of(words, lines, where):
    faults = []
    left, top, right, bottom = FRAME
    for w in words:
        if w[1] < left or w[2] < top or w[3] > right or w[4] > bottom:
            faults.append("%s: \"%s\" leaves the drawing frame" % (where, w[0]))
        for line in lines:
            if crosses(line, w):
                faults.append("%s: \"%s\" at %.2f,%.2f struck by the line %.2f,%.2f-%.2f,%.2f"
                              % (where, w[0], w[1], w[4], line[0][0], line[0][1], line[1][0], line[1][1]))
                break
    for i in range(len(words)):
        for k in range(i + 1, len(words)):
            if overlap(words[i], words[k]):
                faults.append("%s: \"%s\" on \"%s\" at %.2f,%.2f" % (where, words[i][0], words[k][0], words[i][1], words[i][4]))
    return faults


def outside_skipped(words, skipped):
    def skipped_word(w):
        x, y = (w[1] + w[3]) / 2, (w[2] + w[4]) / 2
        return any(left <= x <= right and top <= y <= bottom for left, top, right, bottom in skipped)
    return [w for w in words if not skipped_word(w)]


def main():
    args = sys.argv[1:]
    skips = {}
    while args and args[0] == "--skip":
        page, rect = args[1].split(":")
        skips.setdefault(int(page), []).append(tuple(float(v) for v in rect.split(",")))
        args = args[2:]
    pdf, svgs = args[0], args[1:]
    pdf_pages = words_of(pdf, "pdf")
    if len(pdf_pages) != len(svgs):
        print("the PDF has %d pages, the SVG %d" % (len(pdf_pages), len(svgs)))
        return 1
    faults, texts, line_count = [], 0, 0
    with tempfile.TemporaryDirectory() as scratch:
        for number, svg in enumerate(svgs, 1):
            rendered = "%s/page-%d.pdf" % (scratch, number)
            subprocess.run(["/usr/bin/rsvg-convert", "-f", "pdf", "-o", rendered, svg], check=True)
            svg_words = outside_skipped(words_of(rendered, "svg")[0], skips.get(number, []))
            pdf_words = outside_skipped(pdf_pages[number - 1], skips.get(number, []))
            lines = lines_of(svg)
            line_count += len(lines)
            texts += len(pdf_words) + len(svg_words)
            faults += faults_of(pdf_words, lines, "PDF page %d" % number)
            faults += faults_of(svg_words, lines, "SVG page %d" % number)
    if faults:
        print("\n".join(faults))
        return 1
    print("texts %d lines %d" % (texts, line_count))
    return 0


if __name__ == "__main__":
    sys.exit(main())
