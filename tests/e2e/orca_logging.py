#!/usr/bin/env python3
"""Usage: orca_logging.py LOG PREFS_DIR

Runs the screen reader Orca as /usr/bin/orca does with --debug-file=LOG -u PREFS_DIR, with two
differences for a test: the log is written line by line (Orca's own file is block-buffered, so a
test that polls it would wait for kilobytes of later output before it saw what Orca spoke), and no
other running Orca of the same user stops this one (the test runs its own, on private buses)."""

import sys

from orca import debug

debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(sys.argv[1], "w", buffering=1, encoding="utf-8")

from orca import orca  # noqa: E402  (after the log, which Orca's modules write to as they load)

manager = orca.getSettingsManager()
manager.activate(sys.argv[2], {})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
