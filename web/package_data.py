#!/usr/bin/env python3
"""Packs the game's data for the web page, in two packages that the page fetches:

  stackora-data.js/.data  every asset, the sounds as Ogg Vorbis, and the fonts the
                          game needs for Latin and Cyrillic text;
  cjk-fonts.js/.data      the fonts only Chinese and Japanese text needs, fetched only
                          when the game shows one of those languages.

Each file keeps the path the program was built to read it from (the asset folders, the
font files that assets/fonts.json names), so the engine finds it where a native build
would. Fonts are cut down to the characters the game's texts use, plus the common
Latin and Cyrillic ranges for anything written at run time.
"""

import argparse
import json
import logging
import shutil
import subprocess
import sys
from pathlib import Path

from fontTools import subset, ttLib

logging.getLogger("fontTools").setLevel(logging.ERROR)

# Always kept in the Latin and Cyrillic fonts: what numbers, names and dates may need.
COMMON_RANGES = [(0x20, 0x7E), (0xA0, 0x24F), (0x400, 0x45F), (0x2010, 0x2044), (0x20AC, 0x20AC)]


def is_cjk(ch):
    code = ord(ch)
    return 0x2E80 <= code <= 0x9FFF or 0xF900 <= code <= 0xFAFF or 0xFF00 <= code <= 0xFFEF


def texts_of(strings_dir):
    """The characters of each language's string table."""
    tables = {}
    for path in sorted(Path(strings_dir).glob("*.json")):
        tables[path.stem] = set(path.read_text(encoding="utf-8"))
    return tables


def font_chains(fonts_json):
    """Each role's fallback chain, as (file, the faces taken from it or None for all)."""
    roles = json.loads(Path(fonts_json).read_text(encoding="utf-8"))["roles"]
    chains = []
    for chain in roles.values():
        entries = []
        for entry in chain:
            if isinstance(entry, str):
                entries.append((entry, None))
            else:
                entries.append((entry["file"], sorted(set(entry["faces"].values()))))
        chains.append(entries)
    return chains


def is_collection(path):
    return path.endswith((".ttc", ".otc"))


def open_faces(path, faces):
    """The fonts of a file, by face number: a collection's named faces, or the single font."""
    if not is_collection(path):
        return {-1: ttLib.TTFont(path, lazy=True)}
    count = len(ttLib.TTCollection(path, lazy=True).fonts)
    fonts = {i: ttLib.TTFont(path, fontNumber=i, lazy=True) for i in range(count)}
    return {i: f for i, f in fonts.items() if faces is None or f["name"].getBestFamilyName() in faces}


def covers(fonts, ch):
    return any(ord(ch) in (f.getBestCmap() or {}) for f in fonts.values())


def write_subset(path, faces, chars, out, keep_hinting):
    options = subset.Options()
    options.name_IDs = ["*"]  # the family names the engine picks faces by
    options.name_languages = ["*"]
    # The web's text engine lays text out without a shaper: layout tables go unread.
    options.layout_features = []
    options.drop_tables += ["GSUB", "GPOS", "GDEF", "vhea", "vmtx", "VORG"]
    options.hinting = keep_hinting
    fonts = []
    for number in open_faces(path, faces):
        font = ttLib.TTFont(path, fontNumber=number, recalcTimestamp=False)  # the same bytes every build
        subsetter = subset.Subsetter(options)
        subsetter.populate(unicodes=[ord(c) for c in chars])
        subsetter.subset(font)
        fonts.append(font)
    out.parent.mkdir(parents=True, exist_ok=True)
    if is_collection(path):
        collection = ttLib.TTCollection()
        collection.fonts = fonts
        collection.save(str(out))
    else:
        fonts[0].save(str(out))


def pack(file_packager, name, out_dir, mappings):
    command = [sys.executable, file_packager, str(out_dir / f"{name}.data"), f"--js-output={out_dir / f'{name}.js'}",
               "--preload"] + [f"{src}@{dst}" for src, dst in mappings]
    done = subprocess.run(command, capture_output=True, text=True)
    if done.returncode != 0:
        sys.exit(f"package_data: {name} could not be packed:\n{done.stderr}")


def pack_fonts(assets, work, tables):
    """The cut-down fonts as (file, path the program reads) for each package: the first
    package has every font that is, in some role, the first of its chain able to draw a
    character of a Latin or Cyrillic text; the rest only Chinese and Japanese need."""
    every_text = set().union(*tables.values())
    western_text = set().union(*(t for t in tables.values() if not any(is_cjk(c) for c in t)))
    western_text |= {chr(c) for c in range(0x20, 0x7F)}
    common = {chr(c) for lo, hi in COMMON_RANGES for c in range(lo, hi + 1)}

    faces_of, needed_for_western = {}, set()
    for chain in font_chains(assets / "fonts.json"):
        opened = []
        for path, faces in chain:
            if not Path(path).is_file():
                print(f"package_data: font {path} is missing; the page goes without it", file=sys.stderr)
                continue
            # A file used whole anywhere is packed whole.
            known = faces_of.get(path, [])
            faces_of[path] = None if faces is None or known is None else sorted(set(known) | set(faces))
            opened.append((path, open_faces(path, faces)))
        for ch in western_text:
            first = next((path for path, fonts in opened if covers(fonts, ch)), None)
            if first:
                needed_for_western.add(first)

    western_fonts, cjk_fonts = [], []
    for path, faces in sorted(faces_of.items()):
        western = path in needed_for_western
        subset_path = work / "fonts" / Path(path).name
        # Latin fonts keep their hinting, so small text looks as it does natively.
        write_subset(path, faces, (every_text | common) if western else (every_text | western_text), subset_path,
                     keep_hinting=western)
        (western_fonts if western else cjk_fonts).append((subset_path, path))
    return western_fonts, cjk_fonts


def encode_sounds(sounds, work):
    """Ogg Vorbis copies of the WAV sounds: a tenth of their size, and every browser plays them."""
    ogg_dir = work / "sound"
    if ogg_dir.exists():
        shutil.rmtree(ogg_dir)
    ogg_dir.mkdir(parents=True)
    for wav in sorted(sounds.glob("*.wav")):
        subprocess.run(["oggenc", "-Q", "-q", "3", "--serial", "1", "-o", str(ogg_dir / (wav.stem + ".ogg")), str(wav)], check=True)
    return ogg_dir


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--assets", required=True, help="the committed asset folder")
    parser.add_argument("--sounds", required=True, help="the folder of the synthesised WAV sounds")
    parser.add_argument("--work", required=True, help="a folder for the subset fonts and Ogg sounds")
    parser.add_argument("--out", required=True, help="the page's folder")
    parser.add_argument("--file-packager", required=True)
    args = parser.parse_args()
    assets, sounds, work, out = Path(args.assets), Path(args.sounds), Path(args.work), Path(args.out)
    out.mkdir(parents=True, exist_ok=True)

    western_fonts, cjk_fonts = pack_fonts(assets, work, texts_of(assets / "strings"))
    ogg_dir = encode_sounds(sounds, work)
    pack(args.file_packager, "stackora-data", out, [(assets, assets), (ogg_dir, sounds)] + western_fonts)
    if cjk_fonts:
        pack(args.file_packager, "cjk-fonts", out, cjk_fonts)
    else:
        for suffix in (".js", ".data"):
            (out / f"cjk-fonts{suffix}").unlink(missing_ok=True)


if __name__ == "__main__":
    main()
