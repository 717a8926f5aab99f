#!/usr/bin/env python3
"""Reads a take-off CSV as a spreadsheet would: Python's csv reader with
semicolons, the byte-order mark taken off, decimal commas turned into
numbers. Prints one line per file and figure: FILE|ROW|KIND|VALUE, the value
as Python reads it, or an error line starting with "ERROR"."""
import csv
import sys

NUMERIC = ["Länge m", "Fläche m2", "Grundriss m2", "Neigung Grad", "Neigung %",
           "Fall Grad", "Sparren m", "Volumen m3"]

def main(path):
    raw = open(path, "rb").read()
    if not raw.startswith(b"\xef\xbb\xbf"):
        print("ERROR no byte-order mark")
        return
    with open(path, encoding="utf-8-sig", newline="") as f:
        rows = list(csv.DictReader(f, delimiter=";"))
    for row in rows:
        if None in row or len(row) != 16:
            print("ERROR row of the wrong width:", row)
            continue
        for column in NUMERIC:
            if row[column] == "":
                continue
            value = float(row[column].replace(",", "."))
            if row["Zeile"] in ("Summe", "Fläche", "Volumen") or (row["Zeile"] == "Ebene" and column == "Sparren m"):
                name = row["Nummer"] or row["Art"]
                print(f"{row['Datei']}|{row['Zeile']}|{name}|{column}|{value:.2f}")

main(sys.argv[1])
