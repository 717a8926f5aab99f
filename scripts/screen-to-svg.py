#!/usr/bin/env python3
"""Turns a terminal screen captured with `tmux capture-pane -e -p` (text
with the SGR escape sequences of its colours) into an SVG picture of the
screen: one cell per character, in the colours of the PC's text screen
(the VGA palette), bold text bright as on an 8-colour terminal.

    screen-to-svg.py COLUMNS ROWS < capture.txt > screen.svg
"""
import re
import sys
from xml.sax.saxutils import escape

# The VGA palette in the terminal's colour order (black, red, green,
# yellow, blue, magenta, cyan, white, then the bright ones).
PALETTE = ["#000000", "#aa0000", "#00aa00", "#aa5500", "#0000aa", "#aa00aa", "#00aaaa", "#aaaaaa",
           "#555555", "#ff5555", "#55ff55", "#ffff55", "#5555ff", "#ff55ff", "#55ffff", "#ffffff"]
DEFAULT_FG, DEFAULT_BG = 7, 0
CELL_W, CELL_H = 9, 18  # pixels of one character cell
SGR = re.compile(r"\x1b\[([0-9;:]*)m")


def colour(number):
    if number < 16:
        return PALETTE[number]
    if number < 232:  # the 6 x 6 x 6 cube
        n = number - 16
        steps = [0, 95, 135, 175, 215, 255]
        return "#%02x%02x%02x" % (steps[n // 36], steps[n // 6 % 6], steps[n % 6])
    grey = 8 + 10 * (number - 232)
    return "#%02x%02x%02x" % (grey, grey, grey)


class Pen:
    def __init__(self):
        self.reset()

    def reset(self):
        self.fg, self.bg, self.bold, self.reverse = None, None, False, False

    def apply(self, params):
        codes = [int(p) if p else 0 for p in params.replace(":", ";").split(";")] if params else [0]
        i = 0
        while i < len(codes):
            c = codes[i]
            if c == 0:
                self.reset()
            elif c == 1:
                self.bold = True
            elif c == 22:
                self.bold = False
            elif c == 7:
                self.reverse = True
            elif c == 27:
                self.reverse = False
            elif 30 <= c <= 37:
                self.fg = c - 30
            elif 90 <= c <= 97:
                self.fg = c - 90 + 8
            elif 40 <= c <= 47:
                self.bg = c - 40
            elif 100 <= c <= 107:
                self.bg = c - 100 + 8
            elif c == 39:
                self.fg = None
            elif c == 49:
                self.bg = None
            elif c in (38, 48) and i + 2 < len(codes) and codes[i + 1] == 5:
                if c == 38:
                    self.fg = codes[i + 2]
                else:
                    self.bg = codes[i + 2]
                i += 2
            i += 1

    def colours(self):
        fg = DEFAULT_FG if self.fg is None else self.fg
        bg = DEFAULT_BG if self.bg is None else self.bg
        if self.bold and fg < 8:
            fg += 8
        if self.reverse:
            fg, bg = bg, fg
        return colour(fg), colour(bg)


def cells_of(capture, columns, rows):
    pen = Pen()
    screen = []
    for line in capture.split("\n")[:rows]:
        row = []
        at = 0
        for match in SGR.finditer(line):
            for ch in line[at:match.start()]:
                row.append((ch, *pen.colours()))
            pen.apply(match.group(1))
            at = match.end()
        for ch in line[at:]:
            row.append((ch, *pen.colours()))
        # tmux leaves out the blanks at a row's end: the row's last colours.
        while len(row) < columns:
            row.append((" ", *pen.colours()))
        screen.append(row[:columns])
    while len(screen) < rows:
        screen.append([(" ", colour(DEFAULT_FG), colour(DEFAULT_BG))] * columns)
    return screen


def svg_of(screen, columns, rows):
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
           % (columns * CELL_W, rows * CELL_H, columns * CELL_W, rows * CELL_H),
           '<rect width="100%%" height="100%%" fill="%s"/>' % colour(DEFAULT_BG)]
    for y, row in enumerate(screen):
        x = 0
        while x < columns:  # runs of one background
            bg = row[x][2]
            end = x
            while end < columns and row[end][2] == bg:
                end += 1
            if bg != colour(DEFAULT_BG):
                out.append('<rect x="%d" y="%d" width="%d" height="%d" fill="%s"/>'
                           % (x * CELL_W, y * CELL_H, (end - x) * CELL_W, CELL_H, bg))
            x = end
    out.append('<g font-family="DejaVu Sans Mono, monospace" font-size="15" xml:space="preserve">')
    for y, row in enumerate(screen):
        for x, (ch, fg, _) in enumerate(row):
            if ch != " ":
                out.append('<text x="%d" y="%d" fill="%s">%s</text>'
                           % (x * CELL_W, y * CELL_H + 14, fg, escape(ch)))
    out.append("</g></svg>")
    return "\n".join(out) + "\n"


def main():
    columns, rows = int(sys.argv[1]), int(sys.argv[2])
    capture = sys.stdin.buffer.read().decode("utf-8")
    sys.stdout.write(svg_of(cells_of(capture, columns, rows), columns, rows))


if __name__ == "__main__":
    main()
