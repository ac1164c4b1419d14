#!/usr/bin/env python3
"""Static check of the released ORVANTE.exe, with the Python standard library only.

    check_pe.py EXE --name NAME --version VERSION --file-name FILE_NAME
    check_pe.py INSTALLER --name NAME --version VERSION --installer

Checks that EXE is a PE32 i386 GUI program that imports no MinGW runtime DLL, that its
version record carries NAME, VERSION and FILE_NAME (the build passes them) in block
040904B0 with Translation 0x409, 1200, that its icon group holds exactly the three images
(32x32 16 colours, 16x16 16 colours, 32x32 2 colours) and that it has its manifest.
For the installer, only that it is a PE32 i386 GUI program whose version record names NAME
and VERSION (block 040904b0, as makensis writes it).
Prints one line per fault and exits 1 when there is any.
"""

import argparse
import re
import struct
import sys

MACHINE_I386 = 0x14C
MAGIC_PE32 = 0x10B
SUBSYSTEM_WINDOWS_GUI = 2
RT_ICON, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST = 3, 14, 16, 24
MINGW_RUNTIME_DLL = re.compile(r"^(libgcc_s|libstdc\+\+|libwinpthread)", re.IGNORECASE)
VOS__WINDOWS32, VFT_APP = 0x4, 0x1
EXPECTED_ICONS = [(32, 32, 16, 4), (16, 16, 16, 4), (32, 32, 2, 1)]


class PeFile:
    def __init__(self, data):
        self.data = data
        if data[:2] != b"MZ":
            raise ValueError("no MZ header")
        pe = struct.unpack_from("<I", data, 0x3C)[0]
        if data[pe:pe + 4] != b"PE\0\0":
            raise ValueError("no PE signature")
        (self.machine, sections, _, _, _, optional_size,
         _) = struct.unpack_from("<HHIIIHH", data, pe + 4)
        optional = pe + 24
        self.magic = struct.unpack_from("<H", data, optional)[0]
        self.subsystem = struct.unpack_from("<H", data, optional + 68)[0]
        directories = optional + (96 if self.magic == MAGIC_PE32 else 112)
        self.directories = [struct.unpack_from("<II", data, directories + 8 * i)
                            for i in range(16)]
        self.sections = []
        table = optional + optional_size
        for i in range(sections):
            _, virtual_size, address, raw_size, raw_offset = struct.unpack_from(
                "<8sIIII", data, table + 40 * i)
            self.sections.append((address, max(virtual_size, raw_size), raw_offset))

    def offset(self, rva):
        for address, size, raw_offset in self.sections:
            if address <= rva < address + size:
                return rva - address + raw_offset
        raise ValueError(f"RVA {rva:#x} lies in no section")

    def c_string(self, rva):
        start = self.offset(rva)
        return self.data[start:self.data.index(b"\0", start)].decode("ascii", "replace")

    def imported_dlls(self):
        rva, size = self.directories[1]
        names = []
        if rva == 0:
            return names
        position = self.offset(rva)
        while True:
            descriptor = struct.unpack_from("<IIIII", self.data, position)
            if not any(descriptor):
                return names
            names.append(self.c_string(descriptor[3]))
            position += 20

    def resources(self):
        """{(type, name): [data, ...]} with integer ids (named entries as strings)."""
        rva, _ = self.directories[2]
        found = {}
        if rva == 0:
            return found
        base = self.offset(rva)

        def entries(directory):
            named, ids = struct.unpack_from("<HH", self.data, base + directory + 12)
            for i in range(named + ids):
                name, target = struct.unpack_from("<II", self.data, base + directory + 16 + 8 * i)
                if name & 0x80000000:
                    at = base + (name & 0x7FFFFFFF)
                    length = struct.unpack_from("<H", self.data, at)[0]
                    name = self.data[at + 2:at + 2 + 2 * length].decode("utf-16-le")
                yield name, target

        for kind, kind_target in entries(0):
            for name, name_target in entries(kind_target & 0x7FFFFFFF):
                for _, leaf in entries(name_target & 0x7FFFFFFF):
                    data_rva, size = struct.unpack_from("<II", self.data, base + leaf)
                    start = self.offset(data_rva)
                    found.setdefault((kind, name), []).append(self.data[start:start + size])
        return found


def version_node(data, position=0):
    """One node of a VS_VERSIONINFO tree: (key, value bytes, is text, children, end)."""
    length, value_length, is_text = struct.unpack_from("<HHH", data, position)
    end = position + length
    key_start = position + 6
    key_end = key_start
    while data[key_end:key_end + 2] != b"\0\0":
        key_end += 2
    key = data[key_start:key_end].decode("utf-16-le")
    value_start = (key_end + 2 + 3) & ~3
    value_size = value_length * 2 if is_text else value_length
    value = data[value_start:value_start + value_size]
    children = []
    child = (value_start + value_size + 3) & ~3
    while child < end:
        node = version_node(data, child)
        children.append(node)
        child = (node[4] + 3) & ~3
    return key, value, is_text, children, end


def check_version(resources, identity, faults):
    records = resources.get((RT_VERSION, 1), [])
    if len(records) != 1:
        faults.append(f"expected one version record, found {len(records)}")
        return
    key, fixed, _, children, _ = version_node(records[0])
    if key != "VS_VERSION_INFO":
        faults.append(f"version record is named {key!r}")
    signature, _, file_ms, file_ls, product_ms, product_ls, _, _, file_os, file_type = (
        struct.unpack_from("<10I", fixed))
    major, minor = (int(part) for part in identity["version"].split("."))
    binary = (major << 16, minor << 16)
    if signature != 0xFEEF04BD:
        faults.append("VS_FIXEDFILEINFO signature missing")
    if (file_ms, file_ls) != binary or (product_ms, product_ls) != binary:
        faults.append(f"binary versions {file_ms:#x},{file_ls:#x} / {product_ms:#x},"
                      f"{product_ls:#x}, expected {major},{minor},0,0")
    if file_os != VOS__WINDOWS32 or file_type != VFT_APP:
        faults.append(f"FILEOS {file_os:#x} / FILETYPE {file_type:#x}, expected VOS__WINDOWS32 / VFT_APP")

    blocks = {child[0]: child for child in children}
    tables = {table[0]: table for table in blocks.get("StringFileInfo", ("",) * 4)[3]}
    # Windows reads the block's name as a number; makensis writes it in lower case.
    block = identity["block"]
    if list(tables) != [block]:
        faults.append(f"string blocks {list(tables)}, expected exactly [{block!r}]")
    strings = {}
    for entry in tables.get(block, ("",) * 4)[3]:
        strings[entry[0]] = entry[1].decode("utf-16-le").rstrip("\0")
    expected = {
        "FileVersion": identity["version"],
        "ProductVersion": identity["version"],
        "ProductName": identity["name"],
    }
    if identity["file"] is not None:
        expected.update({"InternalName": identity["name"], "OriginalFilename": identity["file"]})
    for name, value in expected.items():
        if strings.get(name) != value:
            faults.append(f"{name} is {strings.get(name)!r}, expected {value!r}")

    variables = {var[0]: var[1] for var in blocks.get("VarFileInfo", ("",) * 4)[3]}
    translation = variables.get("Translation", b"")
    if translation != struct.pack("<HH", 0x409, 1200):
        faults.append(f"Translation is {translation.hex()}, expected 0x409, 1200")


def check_icon(resources, faults):
    groups = [data for (kind, _), datas in resources.items() if kind == RT_GROUP_ICON
              for data in datas]
    if len(groups) != 1:
        faults.append(f"expected one icon group, found {len(groups)}")
        return
    group = groups[0]
    _, kind, count = struct.unpack_from("<HHH", group)
    entries = [struct.unpack_from("<BBBBHHIH", group, 6 + 14 * i) for i in range(count)]
    found = [(width or 256, height or 256, colours, bits)
             for width, height, colours, _, _, bits, _, _ in entries]
    if kind != 1 or found != EXPECTED_ICONS:
        faults.append(f"icon group holds {found}, expected {EXPECTED_ICONS}")
    for width, height, _, _, _, bits, _, icon_id in entries:
        images = resources.get((RT_ICON, icon_id), [])
        if len(images) != 1:
            faults.append(f"icon image {icon_id} is missing")
            continue
        _, dib_width, dib_height, _, dib_bits = struct.unpack_from("<IiiHH", images[0])
        if (dib_width, dib_height, dib_bits) != (width, 2 * height, bits):
            faults.append(f"icon image {icon_id} is {dib_width}x{dib_height // 2} at "
                          f"{dib_bits} bpp, its group entry says {width}x{height} at {bits} bpp")


def check_manifest(resources, faults):
    manifests = resources.get((RT_MANIFEST, 1), [])
    text = manifests[0].decode("utf-8", "replace") if manifests else ""
    for needed in ("Microsoft.Windows.Common-Controls", "PerMonitorV2"):
        if needed not in text:
            faults.append(f"manifest lacks {needed}")


def check(path, identity):
    faults = []
    pe = PeFile(open(path, "rb").read())
    if pe.magic != MAGIC_PE32:
        faults.append(f"optional header magic {pe.magic:#x}, expected PE32 (0x10b)")
    if pe.machine != MACHINE_I386:
        faults.append(f"machine {pe.machine:#x}, expected i386 (0x14c)")
    if pe.subsystem != SUBSYSTEM_WINDOWS_GUI:
        faults.append(f"subsystem {pe.subsystem}, expected Windows GUI (2)")
    runtime = [dll for dll in pe.imported_dlls() if MINGW_RUNTIME_DLL.match(dll)]
    if runtime:
        faults.append(f"imports MinGW runtime DLLs: {', '.join(runtime)}")
    resources = pe.resources()
    check_version(resources, identity, faults)
    if identity["file"] is not None:
        check_icon(resources, faults)
        check_manifest(resources, faults)
    return faults


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.strip().splitlines()[0])
    parser.add_argument("exe")
    parser.add_argument("--name", required=True, help="ProductName and InternalName")
    parser.add_argument("--version", required=True, help="FileVersion and ProductVersion")
    kind = parser.add_mutually_exclusive_group(required=True)
    kind.add_argument("--file-name", help="OriginalFilename of the program")
    kind.add_argument("--installer", action="store_true",
                      help="EXE is the NSIS installer: its version record names the product only")
    arguments = parser.parse_args(argv)
    identity = {"name": arguments.name, "version": arguments.version,
                "file": arguments.file_name, "block": "040904b0" if arguments.installer else "040904B0"}
    try:
        faults = check(arguments.exe, identity)
    except (OSError, ValueError, struct.error) as error:
        faults = [f"cannot read: {error}"]
    for fault in faults:
        print(f"{arguments.exe}: {fault}")
    if not faults and arguments.installer:
        print(f"{arguments.exe}: PE32 i386 GUI installer, version record")
    elif not faults:
        print(f"{arguments.exe}: PE32 i386 GUI, no MinGW runtime DLL, version record, three icons, manifest")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
