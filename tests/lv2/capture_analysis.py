#!/usr/bin/env python3
"""Judges the capture of the jalv run: a 16-bit WAV whose channels are the low tone and the high
tone that were fed together into both plug-in inputs, then the plug-in's left and right outputs.

It passes when sound comes out and the low tone, measured against the high one, lost at least
MIN_LOW_DROP_DB on its way through, as a phone band does. The plug-in's default place (through
the wall) favours the low tone instead, and a plug-in passing its input through keeps the balance.

Usage: capture_analysis.py CAPTURE.wav LOW_HZ HIGH_HZ
"""

import array
import math
import sys
import wave

# The first part of the capture is left out: the recorder connects its ports one by one, and the
# place's filters and codec settle.
SETTLE_SECONDS = 0.5
MIN_OUTPUT_RMS_DBFS = -40.0
MIN_LOW_DROP_DB = 20.0


def read_channels(path):
    """Returns the sample rate and one list of samples (full scale 1.0) per channel."""
    with wave.open(path, "rb") as capture:
        if capture.getsampwidth() != 2:
            bits = 8 * capture.getsampwidth()
            raise SystemExit(f"{path}: expected 16-bit samples, found {bits}-bit")
        channels = capture.getnchannels()
        rate = capture.getframerate()
        samples = array.array("h")
        samples.frombytes(capture.readframes(capture.getnframes()))
    if sys.byteorder == "big":
        samples.byteswap()
    return rate, [[s / 32768.0 for s in samples[c::channels]] for c in range(channels)]


def db(value):
    """Returns value (an amplitude) in decibels, with a floor far below 16-bit noise."""
    return 20.0 * math.log10(max(value, 1e-9))


def rms_dbfs(samples):
    """Returns the RMS level of samples in dB relative to full scale."""
    return db(math.sqrt(sum(s * s for s in samples) / len(samples)))


def tone_dbfs(samples, frequency, rate):
    """Returns the amplitude of the sine at frequency (Hz) in samples, in dBFS (Goertzel)."""
    coefficient = 2.0 * math.cos(2.0 * math.pi * frequency / rate)
    previous = before = 0.0
    for s in samples:
        previous, before = s + coefficient * previous - before, previous
    power = previous * previous + before * before - coefficient * previous * before
    return db(2.0 * math.sqrt(max(power, 0.0)) / len(samples))


def main():
    if len(sys.argv) != 4:
        raise SystemExit(__doc__.strip().splitlines()[-1])
    path, low_hz, high_hz = sys.argv[1], float(sys.argv[2]), float(sys.argv[3])
    rate, channels = read_channels(path)
    if len(channels) != 4:
        raise SystemExit(f"{path}: expected 4 channels, found {len(channels)}")
    start = int(SETTLE_SECONDS * rate)
    low_in, high_in, left_out, right_out = (c[start:] for c in channels)
    if len(low_in) < rate // 2:
        raise SystemExit(f"{path}: only {len(low_in) / rate:.2f} s after the settling time")
    mid_out = [0.5 * (left + right) for left, right in zip(left_out, right_out)]

    input_low = tone_dbfs(low_in, low_hz, rate)
    input_high = tone_dbfs(high_in, high_hz, rate)
    output_rms = rms_dbfs(mid_out)
    output_low = tone_dbfs(mid_out, low_hz, rate)
    output_high = tone_dbfs(mid_out, high_hz, rate)
    low_drop = (input_low - input_high) - (output_low - output_high)

    print(f"input:  {low_hz:g} Hz tone {input_low:.1f} dBFS, "
          f"{high_hz:g} Hz tone {input_high:.1f} dBFS")
    print(f"output: RMS {output_rms:.1f} dBFS (left {rms_dbfs(left_out):.1f}, right "
          f"{rms_dbfs(right_out):.1f}), {low_hz:g} Hz {output_low:.1f} dBFS, "
          f"{high_hz:g} Hz {output_high:.1f} dBFS")
    print(f"the {low_hz:g} Hz tone lost {low_drop:.1f} dB against the {high_hz:g} Hz tone")

    failures = []
    if output_rms < MIN_OUTPUT_RMS_DBFS:
        failures.append(f"output RMS {output_rms:.1f} dBFS is below {MIN_OUTPUT_RMS_DBFS:g} dBFS: "
                        "no sound came through")
    if low_drop < MIN_LOW_DROP_DB:
        failures.append(f"the low tone lost only {low_drop:.1f} dB against the high one "
                        f"(at least {MIN_LOW_DROP_DB:g} dB expected of a phone band)")
    for failure in failures:
        print(f"FAIL: {failure}", file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
