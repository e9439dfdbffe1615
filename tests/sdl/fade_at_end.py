# SPDX-FileCopyrightText: 2026 The Tolvane maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that the sound written by SDL's disk audio driver (32-bit float, mono) ended with a
fade rather than a step: the tone was loud just before the end and its last half millisecond
is quiet. Prints what it found. Usage: fade_at_end.py FILE RATE_HZ"""
import array, sys

samples = array.array("f")
with open(sys.argv[1], "rb") as raw:
    samples.frombytes(raw.read())
rate = int(sys.argv[2])
last = max((i for i, s in enumerate(samples) if s != 0.0), default=None)
if last is None:
    sys.exit("no sound at all")
half_ms = rate // 2000
tail = max(abs(s) for s in samples[last - half_ms:last + 1])
before = max(abs(s) for s in samples[last - 10 * half_ms:last - 8 * half_ms])
print(f"peak 4-5 ms before the end {before:.3f}, in the last 0.5 ms {tail:.3f}")
if before < 0.2:
    sys.exit("the tone was not sounding when the program ended")
if tail > 0.25 * before:
    sys.exit("the sound stopped with a step")
