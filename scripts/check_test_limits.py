#!/usr/bin/env python3
"""Every test of the run has a time limit, so that a hang fails with its name,
and runs with a session bus address that leads nowhere, so that no test can
wake a desktop service (a keyring that asks for a password nobody gives).

Usage: check_test_limits.py <build folder> [<ctest>]
"""
import json
import os
import subprocess
import sys

BUS = 'DBUS_SESSION_BUS_ADDRESS='
UNIX_PATH = 'unix:path='


def listed_tests(build, ctest):
    """Each test of the build's run with its properties, as ctest lists them."""
    shown = subprocess.run([ctest, '--show-only=json-v1'], cwd=build, check=True,
                           capture_output=True, text=True).stdout
    for test in json.loads(shown)['tests']:
        yield test['name'], {p['name']: p['value'] for p in test.get('properties', [])}


def faults(name, properties):
    """What the test lacks, in words."""
    if not properties.get('TIMEOUT'):
        yield f'{name}: no time limit'
    addresses = [e[len(BUS):] for e in properties.get('ENVIRONMENT', []) if e.startswith(BUS)]
    if not addresses:
        yield f'{name}: the session bus is reachable ({BUS.rstrip("=")} not set)'
    elif not addresses[-1].startswith(UNIX_PATH) or os.path.exists(addresses[-1][len(UNIX_PATH):]):
        yield f'{name}: the session bus address {addresses[-1]} may lead to a bus'


def main(build, ctest='ctest'):
    found = []
    for name, properties in listed_tests(build, ctest):
        found.extend(faults(name, properties))
    for fault in found:
        print(fault)
    return 1 if found else 0


if __name__ == '__main__':
    sys.exit(main(*sys.argv[1:]))
