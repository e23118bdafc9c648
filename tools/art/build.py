"""The build's step for one sheet: its pictures, their resource list and the list of sources they depend on."""

import argparse
import sys
from pathlib import Path

TOOLS = Path(__file__).resolve().parent
sys.path[0] = str(TOOLS.parent)

from art import sheets


def loaded_tools():
    files = (getattr(module, "__file__", None) for module in list(sys.modules.values()))
    return sorted(file for file in files if file and TOOLS in Path(file).resolve().parents)


def for_make(path):
    return str(path).replace(" ", "\\ ").replace("#", "\\#").replace("$", "$$")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("sheet", type=Path)
    parser.add_argument("output", type=Path)
    parser.add_argument("--prefix", required=True)
    parser.add_argument("--rsvg", required=True)
    options = parser.parse_args()

    pictures = sheets.load(options.sheet)
    sheets.render(pictures, options.output, options.rsvg)
    files = "".join(f"<file>{name}</file>\n" for name in pictures)
    (options.output / "pictures.qrc").write_text(f'<RCC><qresource prefix="{options.prefix}">\n{files}</qresource></RCC>\n')
    sources = " ".join(map(for_make, loaded_tools()))
    (options.output / "pictures.d").write_text(f"{for_make(options.output / 'pictures.rcc')}: {sources}\n")


if __name__ == "__main__":
    main()
