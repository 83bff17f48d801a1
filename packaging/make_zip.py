#!/usr/bin/env python3
"""Zips a folder so that the same files give the same bytes, whoever zips them and whenever.

Entries go in sorted order under the folder's own name, every one dated at the given time (a
commit's, as seconds since 1970; zip can only date from 1980, so earlier times are taken as
1980-01-01 in UTC), with fixed permissions (folders and programs 0755, other files 0644), no
owner and no extra fields; the same compression level every time.

Usage: make_zip.py FOLDER ZIP EPOCH
"""

import os
import stat
import sys
import time
import zipfile


def entries(folder):
    """The folder's folders and files, each as (path inside the zip, path on disk), sorted."""
    parent = os.path.dirname(os.path.abspath(folder))
    found = []
    for root, dirs, files in os.walk(folder):
        dirs.sort()
        for name in [root] + [os.path.join(root, file) for file in files]:
            inside = os.path.relpath(os.path.abspath(name), parent).replace(os.sep, "/")
            found.append((inside + "/" if name == root else inside, name))
    return sorted(found)


def zip_folder(folder, zip_path, epoch):
    date = time.gmtime(max(epoch, 315532800))[:6]
    temporary = zip_path + ".partial"
    with zipfile.ZipFile(temporary, "w") as archive:
        for inside, path in entries(folder):
            info = zipfile.ZipInfo(inside, date_time=date)
            info.create_system = 3  # Unix, so that the permissions below are read
            if inside.endswith("/"):
                info.external_attr = (stat.S_IFDIR | 0o755) << 16 | 0x10
                archive.writestr(info, b"")
                continue
            executable = os.stat(path).st_mode & stat.S_IXUSR
            info.external_attr = (stat.S_IFREG | (0o755 if executable else 0o644)) << 16
            info.compress_type = zipfile.ZIP_DEFLATED
            with open(path, "rb") as source:
                archive.writestr(info, source.read(), compresslevel=9)
    os.replace(temporary, zip_path)


if __name__ == "__main__":
    if len(sys.argv) != 4 or not sys.argv[3].isdigit() or not os.path.isdir(sys.argv[1]):
        sys.exit("usage: make_zip.py FOLDER ZIP EPOCH (a folder, the zip to write, seconds since 1970)")
    zip_folder(sys.argv[1], sys.argv[2], int(sys.argv[3]))
