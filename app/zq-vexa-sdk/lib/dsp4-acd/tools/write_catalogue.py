#!/usr/bin/env python3
"""Write the unit catalogue's JSON documents from the authored tables in catalogue/.

Run it after changing a table and commit the JSON it writes together with the change:
    python3 tools/write_catalogue.py            (writes into ../Acds)
    python3 tools/write_catalogue.py --check    (only verifies that the files on disk are up to date)

For every unit model it writes Acds/<algoCategory>/<QuarneId>.acd.json and, where the model has one,
<QuarneId>.cdd.json; beside them unit-classes.txt (the models with a generated unit class), unit-table.json
(one row per model) and PU_ZQ_PRO.json (the processor budget document). Stale documents of removed models
are deleted. The files are pretty-printed for review; the build embeds their compact form.
"""

import argparse
import json
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "catalogue"))

import catalogue  # noqa: E402

DEFAULT_OUT = os.path.normpath(os.path.join(HERE, "..", "Acds"))


def _compact(value):
    return json.dumps(value, ensure_ascii=False, separators=(", ", ": "))


def format_document(document):
    """One member per line at the top level; arrays of objects one element per line."""
    lines = ["{"]
    keys = list(document.keys())
    for index, key in enumerate(keys):
        value = document[key]
        comma = "," if index + 1 < len(keys) else ""
        if isinstance(value, list) and value and all(isinstance(v, dict) for v in value):
            lines.append("  %s: [" % json.dumps(key))
            for n, item in enumerate(value):
                lines.append("    %s%s" % (_compact(item), "," if n + 1 < len(value) else ""))
            lines.append("  ]%s" % comma)
        else:
            lines.append("  %s: %s%s" % (json.dumps(key), _compact(value), comma))
    lines.append("}")
    return "\n".join(lines) + "\n"


def planned_files(units, budget):
    files = {}
    for unit in units:
        folder = unit.category
        files[os.path.join(folder, unit.quarne_id + ".acd.json")] = format_document(unit.acd())
        if unit.has_cdd:
            files[os.path.join(folder, unit.quarne_id + ".cdd.json")] = format_document(unit.cdd())
    classes = sorted(u.quarne_id for u in units if u.has_class and u.listed)
    files["unit-classes.txt"] = "".join(i + "\n" for i in classes)
    rows = [{"quarneId": u.quarne_id, "category": u.category, "acdCategory": u.family, "unitClass": u.has_class,
             "controlDefinition": u.has_cdd, "listed": u.listed} for u in units]
    files["unit-table.json"] = "[\n" + ",\n".join("  " + _compact(r) for r in rows) + "\n]\n"
    files["PU_ZQ_PRO.json"] = format_document(budget)
    return files


def existing_files(out_dir):
    found = set()
    for root, _dirs, names in os.walk(out_dir):
        for name in names:
            if name.endswith(".acd.json") or name.endswith(".cdd.json"):
                found.add(os.path.relpath(os.path.join(root, name), out_dir))
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=DEFAULT_OUT, help="the Acds folder")
    parser.add_argument("--check", action="store_true", help="fail when a file would change")
    args = parser.parse_args()

    units = catalogue.all_units()
    budget = catalogue.budget_document(units)
    problems = catalogue.validate(units, budget)
    if problems:
        for problem in problems:
            print("catalogue: " + problem, file=sys.stderr)
        return 1

    files = planned_files(units, budget)
    stale = existing_files(args.out) - set(files)
    changed = []
    for relative, text in sorted(files.items()):
        path = os.path.join(args.out, relative)
        old = None
        if os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                old = f.read()
        if old != text:
            changed.append(relative)
            if not args.check:
                os.makedirs(os.path.dirname(path), exist_ok=True)
                with open(path, "w", encoding="utf-8") as f:
                    f.write(text)
    if args.check:
        for relative in changed + sorted(stale):
            print("out of date: " + relative, file=sys.stderr)
        return 1 if changed or stale else 0
    for relative in sorted(stale):
        os.remove(os.path.join(args.out, relative))
    print("%d files written, %d unchanged, %d removed" % (len(changed), len(files) - len(changed), len(stale)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
