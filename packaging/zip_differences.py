#!/usr/bin/env python3
"""Names what differs between two zips: each entry found in only one, or whose contents, date,
permissions or compression differ, and the order of the entries; one line each.

Usage: zip_differences.py FIRST SECOND
"""

import sys
import zipfile


def records(path):
    """Each entry by name, with what a player's unzip takes from it; and the names in order."""
    with zipfile.ZipFile(path) as archive:
        infos = archive.infolist()
    by_name = {
        info.filename: {
            "contents": (info.CRC, info.file_size),
            "date": info.date_time,
            "permissions": (info.create_system, info.external_attr),
            "compression": (info.compress_type, info.compress_size, info.extra),
        }
        for info in infos
    }
    return by_name, [info.filename for info in infos]


def differences(first, second):
    (one, one_order), (two, two_order) = records(first), records(second)
    found = []
    for name in sorted(one.keys() | two.keys()):
        if name not in two:
            found.append(f"{name}: only in the first")
        elif name not in one:
            found.append(f"{name}: only in the second")
        else:
            kinds = [kind for kind in one[name] if one[name][kind] != two[name][kind]]
            if "contents" in kinds and "compression" in kinds:
                kinds.remove("compression")  # other contents compress to another size
            if kinds:
                found.append(f"{name}: {', '.join(kinds)}")
    if not found and one_order != two_order:
        found.append("the entries are the same, in another order")
    return found


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: zip_differences.py FIRST SECOND")
    lines = differences(sys.argv[1], sys.argv[2])
    print("\n".join(lines) if lines else "every entry is the same; the zips differ in their own records")
