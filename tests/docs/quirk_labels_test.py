#!/usr/bin/env python3
# docs/quirks.md's Kept, Mended and Decided lines and the code's label comments, held to each other file by file.
import collections
import pathlib
import re
import sys

# The folders whose files carry the label comments, and the one whose files cannot: a console
# script has no comment, and its lines are what the game runs.
COMMENTED = ("src", "tools", "packaging", "fuzz", "bench")
UNCOMMENTED = ("data",)

ENTRY = re.compile(r"^- (Kept|Mended|Decided)\b[^:]*:")
PLACE = re.compile(r"\(`([^`]+)`\)\s*$")
COMMENT = re.compile(rb"(//|#|<!--)\s*(Kept|Mended|Decided)(\s*\([^)\n]*\))?:")


def resolve(top, named):
    """The file an entry names, from the repository's top: a path under src/, else one from the top."""
    candidates = [p for p in (f"src/{named}", named) if (top / p).is_file()]
    if len(candidates) == 2:
        return None, f"`{named}` is both src/{named} and {named}: name the one meant"
    if not candidates:
        return None, f"`{named}` is no file, neither under src/ nor from the top"
    return candidates[0], None


def read_entries(top, problems):
    entries = collections.Counter()
    for number, line in enumerate((top / "docs/quirks.md").read_text(encoding="utf-8").splitlines(), 1):
        entry = ENTRY.match(line)
        if not entry:
            continue
        at = f"docs/quirks.md:{number}"
        place = PLACE.search(line)
        if not place:
            problems.append(f"{at}: the entry does not end with its place, (`path`)")
            continue
        path, problem = resolve(top, place.group(1))
        if problem:
            problems.append(f"{at}: {problem}")
            continue
        root = path.split("/", 1)[0]
        if root in UNCOMMENTED:
            continue
        if root not in COMMENTED:
            problems.append(f"{at}: {path} lies outside the folders whose comments are read ({', '.join(COMMENTED)})")
            continue
        entries[(path, entry.group(1))] += 1
    return entries


def read_comments(top):
    comments = collections.defaultdict(list)
    for folder in COMMENTED:
        for file in sorted((top / folder).rglob("*")):
            if not file.is_file():
                continue
            path = file.relative_to(top).as_posix()
            for number, line in enumerate(file.read_bytes().splitlines(), 1):
                for comment in COMMENT.finditer(line):
                    comments[(path, comment.group(2).decode())].append(number)
    return comments


def count(n, what):
    return f"{n} {what}" + ("" if n == 1 else "s")


def main():
    top = pathlib.Path(sys.argv[1])
    problems = []
    entries = read_entries(top, problems)
    comments = read_comments(top)
    named = {path for path, _ in entries}
    for key in sorted(set(entries) | set(comments)):
        path, label = key
        lines = comments.get(key, [])
        if path not in named:
            for number in lines:
                problems.append(f"{path}:{number}: a {label} comment, but no entry of docs/quirks.md names {path}")
            continue
        if entries[key] != len(lines):
            where = f" (lines {', '.join(map(str, lines))})" if lines else ""
            problems.append(f"{path}: {count(entries[key], label + ' line')} of docs/quirks.md name it, "
                            f"the file has {count(len(lines), label + ' comment')}{where}")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
