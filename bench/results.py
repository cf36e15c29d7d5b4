#!/usr/bin/env python3
"""Reads the output of the benchmark programs (`make bench` keeps it in
build/bench/results.log) and prints one table of their RESULT lines and the
count of targets missed. A program whose last line is not a RESULT line is
named too. Exit status: 0 when every target was met, 1 otherwise."""
import re
import sys

LINE = re.compile(
    r"^RESULT (?P<name>\S+): (?P<value>[-+0-9.eE]+|nan|inf)(?P<unit>\S*) "
    r"\((?:target (?P<op><=|<|>=|>) (?P<target>[-+0-9.eE]+)(?P<tunit>\S*)|no target)\)$")
COLOUR = re.compile(r"\x1b\[[0-9;]*m")  # the console reporter's colours
OPS = {"<=": lambda v, t: v <= t, "<": lambda v, t: v < t, ">=": lambda v, t: v >= t, ">": lambda v, t: v > t}


def read(lines):
    """[(program, [matches]), ...] and the programs whose output ends otherwise."""
    programs, program, last = [], None, None
    unfinished = []

    def close():
        if program is not None and (last is None or not LINE.match(last)):
            unfinished.append(program[0])

    for raw in lines:
        line = COLOUR.sub("", raw.rstrip("\n"))
        if line.startswith("== "):
            close()
            program, last = (line[3:].strip(), []), None
            programs.append(program)
            continue
        if program is None:
            program = ("(unnamed)", [])
            programs.append(program)
        if line.strip():
            last = line
        m = LINE.match(line)
        if m:
            program[1].append(m)
    close()
    return programs, unfinished


def main(argv):
    with open(argv[1]) if len(argv) > 1 else sys.stdin as f:
        programs, unfinished = read(f)
    rows, missed, bad = [], 0, []
    for program, results in programs:
        for m in results:
            value = float(m["value"])
            if m["op"] is None:
                verdict, target = "-", "no target"
            else:
                target = f'{m["op"]} {m["target"]}{m["tunit"]}'
                if m["tunit"] != m["unit"]:
                    verdict = "UNITS"
                    bad.append(m["name"])
                elif OPS[m["op"]](value, float(m["target"])):
                    verdict = "met"
                else:
                    verdict = "MISSED"
                    missed += 1
            rows.append((m["name"], f'{m["value"]}{m["unit"]}', target, verdict))
    if rows:
        widths = [max(len(r[i]) for r in rows + [("result", "value", "target", "")]) for i in range(3)]
        print()
        print(f'{"result":<{widths[0]}}  {"value":>{widths[1]}}  {"target":<{widths[2]}}')
        for name, value, target, verdict in rows:
            print(f"{name:<{widths[0]}}  {value:>{widths[1]}}  {target:<{widths[2]}}  {verdict}")
    counted = sum(1 for r in rows if r[3] != "-")
    print(f"\n{len(rows)} results, {counted} with a target: {missed} missed")
    for name in bad:
        print(f"{name}: the value and its target are in different units")
    for program in unfinished:
        print(f"{program}: its last line is not a RESULT line")
    return 1 if missed or bad or unfinished else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
