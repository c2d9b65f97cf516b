"""Writes a CSV or TSV file of zoridivod-convert without one column, named
by its header: the records parsed as RFC 4180 (a field that starts with a
quote runs to its closing quote), every other byte kept as it is.
   drop-column.py NAME < IN > OUT
The separator is the byte before NAME in the header."""
import sys


def records(data, sep):
    """Yields each record as a list of its fields' raw bytes, and its end."""
    i, n = 0, len(data)
    while i < n:
        fields = []
        while True:
            start = i
            if i < n and data[i] == 0x22:  # a quoted field
                i += 1
                while i < n:
                    if data[i] == 0x22:
                        if i + 1 < n and data[i + 1] == 0x22:
                            i += 2
                            continue
                        i += 1
                        break
                    i += 1
            while i < n and data[i] != sep and data[i] != 0x0A:
                i += 1
            fields.append(data[start:i])
            if i < n and data[i] == sep:
                i += 1
                continue
            break
        end = data[i:i + 1]
        i += 1
        yield fields, end


def main():
    name = sys.argv[1].encode()
    data = sys.stdin.buffer.read()
    header = data[:data.find(b"\n")]
    sep = header[header.rfind(name) - 1]
    out = sys.stdout.buffer
    drop = None
    for fields, end in records(data, sep):
        if drop is None:
            drop = fields.index(name)
        if drop < len(fields):
            del fields[drop]
        out.write(bytes([sep]).join(fields) + end)


main()
