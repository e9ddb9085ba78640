#!/usr/bin/env python3
"""Lays out the web page beside the program and its data: the page's own files, the
scripts that a page address may name (?script=scripts/NAME.txt), the service worker
with the list of files to keep and a version that changes whenever one of them does,
and brotli and gzip copies of the large files for a host to send as they are."""

import argparse
import hashlib
import json
import shutil
import subprocess
from pathlib import Path

# What a visit needs, kept by the service worker on the first visit. The Chinese and
# Japanese fonts are kept when a page first fetches them.
KEPT = ["./", "index.html", "stackora-page.js", "manifest.webmanifest", "icon.svg",
        "stackora.js", "stackora.wasm", "stackora-data.js", "stackora-data.data"]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--page", required=True, help="the folder of the page's own files")
    parser.add_argument("--out", required=True, help="the page's folder in the build")
    parser.add_argument("--scripts", nargs="*", default=[], help="script files a page address may name")
    args = parser.parse_args()
    page, out = Path(args.page), Path(args.out)

    for source in sorted(page.iterdir()):
        if source.name != "sw.js":
            shutil.copyfile(source, out / source.name)
    scripts = out / "scripts"
    scripts.mkdir(exist_ok=True)
    for script in args.scripts:
        shutil.copyfile(script, scripts / Path(script).name)

    digest = hashlib.sha256()
    for name in KEPT[1:] + ["cjk-fonts.js", "cjk-fonts.data"]:
        if (out / name).is_file():
            digest.update(name.encode() + b"\0" + (out / name).read_bytes())
    # The strongest compression takes seconds for the program: made once per version.
    for name in ["stackora.js", "stackora.wasm", "stackora-data.data", "cjk-fonts.data"]:
        file = out / name
        if not file.is_file():
            continue
        for suffix, command in ((".br", ["brotli", "-q", "11", "-n", "-f", "-o"]), (".gz", ["gzip", "-9", "-n", "-c"])):
            packed = out / (name + suffix)
            if packed.is_file() and packed.stat().st_mtime >= file.stat().st_mtime:
                continue
            if suffix == ".br":
                subprocess.run(command + [str(packed), str(file)], check=True)
            else:
                packed.write_bytes(subprocess.run(command + [str(file)], check=True, capture_output=True).stdout)
            packed.chmod(0o644)  # brotli writes its file for its owner alone; a web host reads it as another user

    worker = (page / "sw.js").read_text()
    worker = worker.replace("'__VERSION__'", json.dumps(digest.hexdigest()[:16]))
    worker = worker.replace("__FILES__", json.dumps(KEPT))
    (out / "sw.js").write_text(worker)


if __name__ == "__main__":
    main()
