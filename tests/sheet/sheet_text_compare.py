"""Compares the texts of a sheet's PDF with those of its SVG pages, text by
text in drawing order: content, type size, bold and monospaced, colour,
baseline and anchor point. Arguments: the PDF file, then the SVG file of
each page in page order. Prints "texts N" when every text agrees, else one
line per difference, and exits 1.

The SVG side follows the style rules as a viewer does: an inline style
outweighs a rule of the style sheet, which outweighs a presentation
attribute; of two rules, the later in the sheet wins. The PDF side reads
the content streams (the sheet's PDF is uncompressed) and takes where each
text ends from poppler's word boxes (pdftotext -raw -bbox), which come from
the metrics poppler knows of the standard fonts."""
import html
import re
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

MM_PER_PT = 25.4 / 72
PAGE_HEIGHT_PT = 595.28
SVG = "{http://www.w3.org/2000/svg}"
XML_SPACE = "{http://www.w3.org/XML/1998/namespace}space"
FONTS = {"/F1": (False, False), "/F2": (True, False), "/F3": (False, True), "/F4": (True, True)}
POSITION_TOLERANCE = 0.02  # mm: both writers round to hundredths, the PDF of points
TEXT_PATTERN = re.compile(
    rb"(?:([\d.]+) ([\d.]+) ([\d.]+) rg\n)?BT (/F\d) ([\d.]+) Tf ([-\d.]+) ([-\d.]+) Td \(((?:\\.|[^\\)])*)\) Tj ET")


def colour_of(text):
    digits = text.strip().lstrip("#")
    if len(digits) == 3:
        digits = "".join(d * 2 for d in digits)
    return tuple(int(digits[i:i + 2], 16) / 255 for i in (0, 2, 4))


def pdf_pages(path):
    data = open(path, "rb").read()
    pages = []
    for stream in re.findall(rb"stream\n(.*?)endstream", data, re.S):
        texts, colour = [], (0.0, 0.0, 0.0)
        for line in stream.split(b"\n"):
            match = re.fullmatch(rb"([\d.]+) ([\d.]+) ([\d.]+) rg", line)
            if match:
                colour = tuple(float(v) for v in match.groups())
            match = TEXT_PATTERN.fullmatch(line)
            if match:
                _, _, _, font, size, x, y, literal = match.groups()
                content = re.sub(rb"\\(.)", rb"\1", literal).decode("cp1252")
                bold, mono = FONTS[font.decode()]
                texts.append({"text": content, "size": float(size) * MM_PER_PT, "bold": bold, "mono": mono,
                              "colour": colour, "x": float(x) * MM_PER_PT,
                              "y": (PAGE_HEIGHT_PT - float(y)) * MM_PER_PT})
        pages.append(texts)
    return pages


def poppler_words(path):
    """Each page's words as poppler reads them, in content order: the text
    and the right end of its box."""
    out = subprocess.run(["/usr/bin/pdftotext", "-raw", "-bbox", path, "-"], capture_output=True, check=True,
                         text=True).stdout
    pages = []
    for page in out.split("<page ")[1:]:
        words = re.findall(r'<word xMin="[\d.]+" yMin="[\d.]+" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>', page)
        pages.append([(html.unescape(text), float(x) * MM_PER_PT) for x, text in words])
    return pages


def add_ends(texts, words):
    """Each text's right end from the box of its last word. Poppler splits
    a word where its letters crowd another text, so a text takes as many
    words as make up its letters."""
    at = 0
    for text in texts:
        letters, taken = "".join(text["text"].split()), ""
        text["end"] = text["x"]
        while len(taken) < len(letters) and at < len(words):
            taken += words[at][0]
            text["end"] = words[at][1]
            at += 1
        if taken != letters:
            return False
    return at == len(words)


def style_rules(root):
    rules = []
    for style in root.iter(SVG + "style"):
        for name, body in re.findall(r"\.([\w-]+)\{([^}]*)\}", style.text or ""):
            rules.append((name, dict(declaration(d) for d in body.split(";") if ":" in d)))
    return rules


def declaration(text):
    name, value = text.split(":", 1)
    return name.strip(), value.strip()


def svg_texts(path):
    root = ElementTree.parse(path).getroot()
    rules = style_rules(root)
    texts = []

    def visit(element, space):
        space = element.get(XML_SPACE, space)
        if element.tag == SVG + "text":
            texts.append(svg_text(element, space, rules))
        for child in element:
            visit(child, space)

    visit(root, "default")
    return texts


def svg_text(element, space, rules):
    classes = (element.get("class") or "").split()
    inline = dict(declaration(d) for d in (element.get("style") or "").split(";") if ":" in d)

    def value(name, default):
        found = element.get(name, default)
        for rule_class, declarations in rules:
            if rule_class in classes and name in declarations:
                found = declarations[name]
        return inline.get(name, found)

    content = element.text or ""
    if space != "preserve":
        content = re.sub(r"\s+", " ", content).strip()
    return {"text": content, "size": float(value("font-size", "16px").rstrip("px")),
            "bold": value("font-weight", "normal") == "bold", "mono": value("font-family", "") == "monospace",
            "colour": colour_of(value("fill", "#000")), "anchor": value("text-anchor", "start"),
            "x": float(element.get("x")), "y": float(element.get("y"))}


def differences(page, pdf, svg):
    if len(pdf) != len(svg):
        yield "page %d: %d texts in the PDF, %d in the SVG" % (page, len(pdf), len(svg))
        return
    for p, s in zip(pdf, svg):
        where = "page %d %r" % (page, s["text"])
        if p["text"] != s["text"]:
            yield "%s: the PDF has %r" % (where, p["text"])
            continue
        if abs(p["size"] - s["size"]) > 0.01:
            yield "%s: size %.2f mm in the PDF, %.2f in the SVG" % (where, p["size"], s["size"])
        if (p["bold"], p["mono"]) != (s["bold"], s["mono"]):
            yield "%s: bold, monospaced %s in the PDF, %s in the SVG" % (where, (p["bold"], p["mono"]),
                                                                        (s["bold"], s["mono"]))
        if max(abs(a - b) for a, b in zip(p["colour"], s["colour"])) > 0.01:
            yield "%s: colour %s in the PDF, %s in the SVG" % (where, p["colour"], s["colour"])
        if abs(p["y"] - s["y"]) > POSITION_TOLERANCE:
            yield "%s: baseline %.2f mm in the PDF, %.2f in the SVG" % (where, p["y"], s["y"])
        anchor = {"start": p["x"], "middle": (p["x"] + p["end"]) / 2, "end": p["end"]}[s["anchor"]]
        if abs(anchor - s["x"]) > POSITION_TOLERANCE:
            yield "%s: %s at %.2f mm in the PDF, %.2f in the SVG" % (where, s["anchor"], anchor, s["x"])


def main():
    pdf = pdf_pages(sys.argv[1])
    words = poppler_words(sys.argv[1])
    svg_paths = sys.argv[2:]
    problems = []
    if len(pdf) != len(svg_paths) or len(words) != len(pdf):
        problems.append("%d pages in the PDF, %d SVG files" % (len(pdf), len(svg_paths)))
    compared = 0
    for page, (texts, ends, svg_path) in enumerate(zip(pdf, words, svg_paths), 1):
        if not add_ends(texts, ends):
            problems.append("page %d: poppler's words do not match the texts" % page)
            continue
        svg = svg_texts(svg_path)
        problems.extend(differences(page, texts, svg))
        compared += len(svg)
    for problem in problems:
        print(problem)
    if not problems:
        print("texts", compared)
    return 1 if problems else 0


sys.exit(main())
