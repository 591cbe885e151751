#!/usr/bin/env python3
"""Writes an SVG whose <image> elements show other SVG files as one self-contained SVG.

    inline_svg.py <source.svg> <output.svg>

Each <image xlink:href="<file>.svg" x y width height/> becomes a nested <svg> of the same
box holding that file's drawing, with its ids prefixed by the file's folder name so that
drawings of two characters never share an id. Desktop icon themes want such files: they load
an icon on its own, without the files beside it. Same input, same output.
"""
import pathlib
import re
import sys

IMAGE = re.compile(r'<image\s+xlink:href="([^"#]+\.svg)"\s+x="([^"]*)"\s+y="([^"]*)"'
                   r'\s+width="([^"]*)"\s+height="([^"]*)"\s*/>')
ROOT = re.compile(r'<svg\b[^>]*\bviewBox="([^"]*)"[^>]*>(.*)</svg>\s*$', re.S)


def drawing(path: pathlib.Path, prefix: str) -> tuple[str, str]:
    """The viewBox and the inner markup of the SVG at `path`, its ids prefixed."""
    match = ROOT.search(path.read_text(encoding="utf-8"))
    if not match:
        sys.exit(f"{path}: no <svg> root with a viewBox")
    inner = match.group(2)
    inner = re.sub(r'\bid="([^"]+)"', rf'id="{prefix}-\1"', inner)
    inner = re.sub(r'url\(#([^)]+)\)', rf'url(#{prefix}-\1)', inner)
    inner = re.sub(r'href="#([^"]+)"', rf'href="#{prefix}-\1"', inner)
    return match.group(1), inner


def inline(source: pathlib.Path) -> str:
    def nested(m: re.Match) -> str:
        file = (source.parent / m.group(1)).resolve()
        view_box, inner = drawing(file, file.parent.name)
        x, y, w, h = m.group(2, 3, 4, 5)
        return (f'<svg x="{x}" y="{y}" width="{w}" height="{h}" viewBox="{view_box}">'
                f'{inner}</svg>')

    return IMAGE.sub(nested, source.read_text(encoding="utf-8"))


def main() -> None:
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    source, output = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    text = inline(source)
    if "<image" in text:
        sys.exit(f"{source}: an <image> that is not an SVG file is left")
    output.parent.mkdir(parents=True, exist_ok=True)
    output.write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
