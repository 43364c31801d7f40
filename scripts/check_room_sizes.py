#!/usr/bin/env python3
"""Fails, naming them, on source folders that hold more than thirty C++ files:
past that a folder is split into rooms by command (docs/architecture.md,
"Folders and layers").

    check_room_sizes.py ROOT
"""
import sys
from collections import Counter
from pathlib import Path

MOST_FILES = 30


def main():
    root = Path(sys.argv[1]).resolve()
    sizes = Counter(path.parent for path in (root / 'src').rglob('*')
                    if path.suffix in ('.cpp', '.h'))
    crowded = sorted(folder for folder, count in sizes.items() if count > MOST_FILES)
    for folder in crowded:
        print(f'{folder.relative_to(root)}: {sizes[folder]} files, more than {MOST_FILES}; '
              f'split it into rooms')
    print(f'room size check: {len(crowded)} folder(s) past {MOST_FILES} files')
    return 1 if crowded else 0


if __name__ == '__main__':
    sys.exit(main())
