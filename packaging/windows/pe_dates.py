#!/usr/bin/env python3
"""Dates Windows programs and libraries at one given time, in place, so that a file the game ships
tells nothing of when it or the Qt it links was built.

A linker writes the time of the link into the file's header and into its table of exported
functions, and binutils' strip writes the current time into the header again. Every such date is
set here: the header's, the export table's, each folder of the resources' and each debug entry's;
then the header's checksum is computed anew, as Windows checks it for drivers and some tools do.

Usage: pe_dates.py EPOCH FILE...
"""

import array
import struct
import sys

EXPORT, RESOURCE, DEBUG = 0, 2, 6


class PeFile:
    """A Windows program or library as bytes, with what it takes to find its tables."""

    def __init__(self, data, name):
        self.data = data
        if data[:2] != b"MZ" or data[self.pe_offset():self.pe_offset() + 4] != b"PE\0\0":
            raise ValueError(f"{name} is not a Windows program or library")
        self.coff = self.pe_offset() + 4
        self.optional = self.coff + 20
        magic = self.u16(self.optional)
        if magic not in (0x10B, 0x20B):
            raise ValueError(f"{name} has an optional header of an unknown kind ({magic:#x})")
        self.directories = self.optional + (96 if magic == 0x10B else 112)
        self.directory_count = self.u32(self.directories - 4)

    def pe_offset(self):
        return struct.unpack_from("<I", self.data, 0x3C)[0]

    def u16(self, offset):
        return struct.unpack_from("<H", self.data, offset)[0]

    def u32(self, offset):
        return struct.unpack_from("<I", self.data, offset)[0]

    def put32(self, offset, value):
        struct.pack_into("<I", self.data, offset, value)

    def directory(self, index):
        """A data directory as (file offset, size), or None where the file has none."""
        if index >= self.directory_count:
            return None
        rva, size = struct.unpack_from("<II", self.data, self.directories + 8 * index)
        return (self.file_offset(rva), size) if rva and size else None

    def file_offset(self, rva):
        sections = self.optional + self.u16(self.coff + 16)
        for section in range(self.u16(self.coff + 2)):
            entry = sections + 40 * section
            size, address, raw_size, raw = struct.unpack_from("<IIII", self.data, entry + 8)
            if address <= rva < address + max(size, raw_size):
                return raw + rva - address
        raise ValueError(f"address {rva:#x} lies in no section")

    def resource_folders(self, base, folder):
        """The file offsets of a folder of the resources and of every folder below it."""
        yield folder
        named, numbered = struct.unpack_from("<HH", self.data, folder + 12)
        for entry in range(named + numbered):
            target = self.u32(folder + 16 + 8 * entry + 4)
            if target & 0x80000000:
                yield from self.resource_folders(base, base + (target & 0x7FFFFFFF))

    def date_offsets(self):
        yield self.coff + 4
        export = self.directory(EXPORT)
        if export:
            yield export[0] + 4
        resource = self.directory(RESOURCE)
        if resource:
            yield from (folder + 4 for folder in self.resource_folders(resource[0], resource[0]))
        debug = self.directory(DEBUG)
        if debug:
            yield from (debug[0] + 28 * entry + 4 for entry in range(debug[1] // 28))

    def checksum(self):
        """The header's checksum: the file's 16-bit words summed with their carries folded in,
        the checksum itself taken as 0, plus the file's length."""
        field = self.optional + 64
        padded = bytes(self.data[:field]) + b"\0\0\0\0" + bytes(self.data[field + 4:])
        words = array.array("H")
        words.frombytes(padded + b"\0" * (len(padded) % 2))
        if sys.byteorder != "little":
            words.byteswap()
        total = sum(words)
        while total > 0xFFFF:
            total = (total & 0xFFFF) + (total >> 16)
        return total + len(self.data)

    def set_dates(self, epoch):
        for offset in self.date_offsets():
            self.put32(offset, epoch)
        self.put32(self.optional + 64, self.checksum())


def set_dates(path, epoch):
    with open(path, "rb") as file:
        pe = PeFile(bytearray(file.read()), path)
    pe.set_dates(epoch)
    with open(path, "wb") as file:
        file.write(pe.data)


if __name__ == "__main__":
    if len(sys.argv) < 3 or not sys.argv[1].isdigit() or int(sys.argv[1]) > 0xFFFFFFFF:
        sys.exit("usage: pe_dates.py EPOCH FILE... (seconds since 1970, then Windows programs or libraries)")
    for name in sys.argv[2:]:
        set_dates(name, int(sys.argv[1]))
