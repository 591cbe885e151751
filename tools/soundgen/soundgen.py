#!/usr/bin/env python3
"""Synthesizes the characters' sound cues as 16-bit PCM mono WAV files at 22 050 Hz.

    python3 tools/soundgen/soundgen.py [resources-dir]

writes <resources-dir>/nuonuo/sounds/nn_<key>.wav, <resources-dir>/duoduo/sounds/dd_<key>.wav
and the shared <resources-dir>/shared/sounds/{crunch,music,zap}.wav (default: the repository's
resources/). Only the Python standard library is used, and every random choice comes from a
generator seeded with the file name, so the same script always writes the same files.

Each cue is a list of sound events (pitched notes with glides, bells, filtered noise) in one of
two voices: 糯糯's is low and round, 朵朵's high and bright. Every file is high-passed below the
lowest note, faded in and out, freed of any DC offset, and brought to one loudness (measured as
ITU-R BS.1770 prescribes: K-weighted, in gated 400 ms blocks), the music a few LU under the
cues; a look-ahead limiter keeps the peaks of crackly cues below the peak limit instead of
letting them hold the whole cue down.
"""

import math
import os
import random
import sys
import wave
from collections import deque
from dataclasses import dataclass, field

RATE = 22050
NYQUIST = RATE * 0.45           # usable top of the band, Hz
PEAK = 10 ** (-3.5 / 20)        # peak limit, −3.5 dBFS
TARGET_LUFS = -18.0             # loudness of every cue, LUFS (see loudness())
MUSIC_LUFS = -23.0              # the music plays under other cues
HIGHPASS = 40.0                 # Hz: under the lowest note (131 Hz), over DC and rumble
FADE_IN = 0.004                 # seconds
FADE_OUT = 0.012
LIMITER_WINDOW = 0.003          # seconds either side of a peak over which the limiter eases

TAU = 2 * math.pi


@dataclass(frozen=True)
class Voice:
    prefix: str
    base: float          # Hz of semitone 0
    partials: tuple      # (harmonic, amplitude) pairs
    fm_ratio: float      # modulator frequency / carrier frequency
    fm_index: float      # modulation depth, radians
    vib_rate: float      # Hz
    vib_depth: float     # semitones


NUONUO = Voice("nn_", 392.0, ((1, 1.0), (2, 0.22), (3, 0.06)), 1.0, 0.45, 5.0, 0.12)
DUODUO = Voice("dd_", 784.0, ((1, 1.0), (2, 0.12), (3, 0.16), (4, 0.05)), 2.0, 0.7, 6.5, 0.18)


@dataclass
class Note:
    """A pitched note: pitch breakpoints (fraction of the note, semitones above the voice's base)
    joined by cosine-smoothed glides."""
    at: float
    dur: float
    pitch: list
    gain: float = 1.0
    attack: float = 0.015
    release: float = 0.06
    decay: float = 0.0      # seconds of exponential decay; 0: none
    vib: float = 1.0        # vibrato amount, times the voice's depth
    bright: float = 1.0     # times the voice's FM index
    tremolo: float = 0.0    # 0..1 amplitude wobble at 18 Hz


@dataclass
class Bell:
    """A struck bell: inharmonic partials with their own decays."""
    at: float
    semis: float
    gain: float = 1.0
    decay: float = 0.5


@dataclass
class Noise:
    """Band-limited noise: a two-pole resonant filter at `center` Hz (sweeping to `center_end`)."""
    at: float
    dur: float
    center: float
    center_end: float = 0.0
    q: float = 2.0
    gain: float = 1.0
    attack: float = 0.003
    release: float = 0.03
    grains: int = 0         # > 0: crackle made of this many short bursts instead of a steady hiss
    grain_len: float = 0.006  # seconds, decay of one burst


@dataclass
class Cue:
    events: list = field(default_factory=list)
    lufs: float = TARGET_LUFS
    length: float = 0.0     # seconds; 0: until the last event ends


def smooth(u):
    u = min(max(u, 0.0), 1.0)
    return u * u * (3 - 2 * u)


def pitch_at(points, u):
    if u <= points[0][0]:
        return points[0][1]
    for (u0, p0), (u1, p1) in zip(points, points[1:]):
        if u <= u1:
            return p0 + (p1 - p0) * smooth((u - u0) / (u1 - u0))
    return points[-1][1]


def envelope(t, dur, attack, release, decay):
    a = smooth(t / attack) if attack > 0 else 1.0
    r = smooth((dur - t) / release) if release > 0 else 1.0
    d = math.exp(-t / decay) if decay > 0 else 1.0
    return a * r * d


def render_note(n, voice, buf):
    start = int(n.at * RATE)
    count = int(n.dur * RATE)
    pts = n.pitch if isinstance(n.pitch, list) else [(0.0, n.pitch), (1.0, n.pitch)]
    phase = 0.0
    vib_phase = 0.0
    for i in range(count):
        t = i / RATE
        semis = pitch_at(pts, t / n.dur)
        # Vibrato grows in after the first 0.12 s, so short notes stay clean.
        vib = n.vib * voice.vib_depth * smooth(t / 0.12) * math.sin(vib_phase)
        freq = voice.base * 2 ** ((semis + vib) / 12)
        phase += TAU * freq / RATE
        vib_phase += TAU * voice.vib_rate / RATE
        env = envelope(t, n.dur, n.attack, n.release, n.decay)
        if n.tremolo:
            env *= 1 - n.tremolo * (0.5 + 0.5 * math.sin(TAU * 18 * t))
        # The FM index follows the envelope (brighter at the onset, rounder as it fades) and
        # falls to 0 for notes whose second sidebands would pass the top of the band.
        headroom = (NYQUIST - freq * (1 + 2 * voice.fm_ratio)) / (0.2 * RATE)
        index = voice.fm_index * n.bright * (0.4 + 0.6 * env) * min(max(headroom, 0.0), 1.0)
        mod = index * math.sin(voice.fm_ratio * phase)
        s = 0.0
        for k, amp in voice.partials:
            # Upper partials fade out smoothly as a glide carries them towards the band's top.
            room = (NYQUIST - (k + 2 * voice.fm_ratio) * freq) / (0.05 * RATE)
            if room > 0:
                s += amp * smooth(room) * math.sin(k * phase + mod)
        buf[start + i] += n.gain * env * s


def render_bell(b, voice, buf):
    start = int(b.at * RATE)
    f = voice.base * 2 ** (b.semis / 12)
    dur = b.decay * 5
    count = int(dur * RATE)
    partials = ((1.0, 1.0, 1.0), (2.0, 0.35, 0.6), (2.76, 0.25, 0.45), (5.4, 0.08, 0.25))
    for i in range(count):
        t = i / RATE
        a = smooth(t / 0.004) * smooth((dur - t) / (0.3 * dur))
        s = 0.0
        for ratio, amp, life in partials:
            if ratio * f < NYQUIST:
                s += amp * math.exp(-t / (b.decay * life)) * math.sin(TAU * ratio * f * t)
        buf[start + i] += b.gain * a * s


def render_noise(n, rng, buf):
    start = int(n.at * RATE)
    count = int(n.dur * RATE)
    y1 = y2 = 0.0
    grains = sorted(rng.uniform(0, n.dur) for _ in range(n.grains))
    for i in range(count):
        t = i / RATE
        center = n.center + ((n.center_end or n.center) - n.center) * (t / n.dur)
        # Resonator coefficients (constant-peak band-pass).
        w = TAU * center / RATE
        r = math.exp(-w / (2 * n.q))
        x = rng.uniform(-1, 1)
        y = (1 - r) * x + 2 * r * math.cos(w) * y1 - r * r * y2
        y2, y1 = y1, y
        env = envelope(t, n.dur, n.attack, n.release, 0)
        if n.grains:
            env *= sum(math.exp(-abs(t - g) / n.grain_len) for g in grains
                       if abs(t - g) < 8 * n.grain_len)
        buf[start + i] += n.gain * env * y * 3


def mix(cue, voice, rng):
    length = cue.length
    for e in cue.events:
        end = e.at + (e.decay * 5 if isinstance(e, Bell) else e.dur)
        length = max(length, end)
    buf = [0.0] * (int(length * RATE) + 2)
    for e in cue.events:
        if isinstance(e, Note):
            render_note(e, voice, buf)
        elif isinstance(e, Bell):
            render_bell(e, voice, buf)
        else:
            render_noise(e, rng, buf)
    return buf


def biquad(samples, b, a):
    """Direct form I; a[0] is 1."""
    out = []
    x1 = x2 = y1 = y2 = 0.0
    for x in samples:
        y = b[0] * x + b[1] * x1 + b[2] * x2 - a[1] * y1 - a[2] * y2
        x2, x1, y2, y1 = x1, x, y1, y
        out.append(y)
    return out


def highpass(samples, f0, q):
    """Second-order high-pass, from the bilinear transform with a pre-warped f0."""
    k = math.tan(math.pi * f0 / RATE)
    a0 = 1 + k / q + k * k
    return biquad(samples, [1 / a0, -2 / a0, 1 / a0],
                  [1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0])


def k_weighted(samples):
    """The BS.1770 K-weighting at RATE: a +4 dB shelf over about 1.7 kHz, then a high-pass at
    38 Hz (the standard's analog prototypes, as its 48 kHz coefficients are derived)."""
    k = math.tan(math.pi * 1681.974450955533 / RATE)
    q = 0.7071752369554196
    vh = 10 ** (3.999843853973347 / 20)
    vb = vh ** 0.4996667741545416
    a0 = 1 + k / q + k * k
    shelf = biquad(samples, [(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0,
                             (vh - vb * k / q + k * k) / a0],
                   [1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0])
    k = math.tan(math.pi * 38.13547087602444 / RATE)
    q = 0.5003270373238773
    a0 = 1 + k / q + k * k
    return biquad(shelf, [1, -2, 1], [1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0])


def loudness(samples):
    """Integrated loudness in LUFS (BS.1770-4): the K-weighted mean square over 400 ms blocks
    every 100 ms (one block over the whole cue when it is shorter), blocks under −70 LUFS
    dropped, then those more than 10 LU under the rest."""
    y = k_weighted(samples)
    sums = [0.0]
    for v in y:
        sums.append(sums[-1] + v * v)
    block = min(int(0.4 * RATE), len(y))
    hop = int(0.1 * RATE)
    powers = [(sums[i + block] - sums[i]) / block for i in range(0, len(y) - block + 1, hop)]

    def lufs(p):
        return -0.691 + 10 * math.log10(p) if p > 0 else -math.inf

    gated = [p for p in powers if lufs(p) > -70]
    if not gated:
        return -math.inf
    relative = lufs(sum(gated) / len(gated)) - 10
    gated = [p for p in gated if lufs(p) > relative]
    return lufs(sum(gated) / len(gated))


def sliding_min(values, half):
    """The minimum of values[i − half … i + half] for every i."""
    out = []
    window = deque()
    n = len(values)
    for i in range(n + half):
        if i < n:
            while window and values[window[-1]] >= values[i]:
                window.pop()
            window.append(i)
        centre = i - half
        if centre < 0:
            continue
        while window[0] < centre - half:
            window.popleft()
        out.append(values[window[0]])
    return out


def limit(samples, peak):
    """A look-ahead peak limiter: the gain each sample needs to stay under `peak`, taken as
    the least over a window around it and then averaged over the same window, so the gain
    eases in and out around a peak and still holds every sample under the limit."""
    need = [min(1.0, peak / abs(x)) if x else 1.0 for x in samples]
    if min(need) >= 1.0:
        return list(samples)
    half = int(LIMITER_WINDOW * RATE)
    floor = sliding_min(need, half)
    sums = [0.0]
    for v in floor:
        sums.append(sums[-1] + v)
    n = len(samples)
    out = []
    for i, x in enumerate(samples):
        lo, hi = max(i - half, 0), min(i + half + 1, n)
        out.append(x * (sums[hi] - sums[lo]) / (hi - lo))
    return out


def without_dc(samples, window):
    """Takes out the mean along the fade window, so the ends stay silent."""
    offset = sum(samples) / sum(window)
    return [x - offset * w for x, w in zip(samples, window)]


def finish(samples, lufs_target):
    n = len(samples)
    window = [smooth(i / RATE / FADE_IN) * smooth((n - 1 - i) / RATE / FADE_OUT)
              for i in range(n)]
    faded = [x * w for x, w in zip(highpass(samples, HIGHPASS, 0.7071), window)]
    faded = without_dc(faded, window)
    gain = 10 ** ((lufs_target - loudness(faded)) / 20)
    for _ in range(8):
        out = limit([x * gain for x in faded], PEAK)
        error = lufs_target - loudness(out)
        if abs(error) < 0.05:
            break
        gain *= 10 ** (error / 20)
    return without_dc(out, window)


def write_wav(path, samples):
    frames = bytearray()
    for x in samples:
        v = int(round(x * 32767))
        frames += max(-32768, min(32767, v)).to_bytes(2, "little", signed=True)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(bytes(frames))


# ---- The cues. Pitches are semitones above the voice's base; times are seconds. ----

def cue_table(v):
    hi = v is DUODUO   # 朵朵 gets a little more sparkle and lift
    lift = 2 if hi else 0
    return {
        "annoyed": Cue([
            Note(0.0, 0.16, [(0, 3), (1, 1)], bright=2.2, vib=0),
            Note(0.17, 0.3, [(0, 2), (0.3, 2.5), (1, -4)], bright=2.4, tremolo=0.35)]),
        "ball": Cue([
            Note(0.0, 0.14, [(0, -3), (0.5, 7), (1, 4)], vib=0),
            Note(0.16, 0.12, [(0, -1), (0.5, 9), (1, 6)], gain=0.8, vib=0),
            Note(0.3, 0.12, [(0, 2), (0.5, 11), (1, 9)], gain=0.6, vib=0)]),
        "blanket": Cue([
            Note(0.0, 0.7, [(0, -2), (0.4, 2), (1, 0)], attack=0.08, release=0.3, gain=0.8),
            Note(0.05, 0.65, [(0, 2), (0.4, 5), (1, 4)], attack=0.1, release=0.3, gain=0.3)]),
        "bubble": Cue([
            Note(0.0, 0.07, [(0, 5), (1, 14)], vib=0, release=0.03, bright=0.5),
            Note(0.12, 0.07, [(0, 8), (1, 17)], vib=0, release=0.03, bright=0.5, gain=0.9),
            Note(0.26, 0.08, [(0, 10), (1, 20)], vib=0, release=0.03, bright=0.5, gain=0.8)]),
        "butterfly": Cue([Note(0.05 * i, 0.06, [(0, 12 + (i % 2) * 3), (1, 13 + (i % 2) * 3)],
                               vib=0, attack=0.008, release=0.03, gain=0.55 + 0.05 * (i % 3))
                          for i in range(9)]),
        "call": Cue([
            Note(0.0, 0.2, [(0, 2), (1, 4)], vib=0.3),
            Note(0.22, 0.42, [(0, 9), (0.2, 11), (1, 10)], release=0.18)]),
        "click_1": Cue([Note(0.0, 0.15, [(0, 4), (1, 10)], vib=0, release=0.06)]),
        "click_2": Cue([Note(0.0, 0.17, [(0, 11), (1, 5)], vib=0, release=0.07)]),
        "click_3": Cue([Note(0.0, 0.2, [(0, 5), (0.45, 12), (1, 8)], vib=0, release=0.07)]),
        "click_4": Cue([
            Note(0.0, 0.08, [(0, 7), (1, 9)], vib=0, release=0.03),
            Note(0.1, 0.1, [(0, 9), (1, 12)], vib=0, release=0.05)]),
        "confetti": Cue([Note(0.07 * i, 0.22 if i < 4 else 0.4, float([0, 4, 7, 12, 16][i]) + lift,
                              decay=0.25, vib=0, gain=0.7) for i in range(5)]
                        + [Bell(0.32, 24 + lift, gain=0.25, decay=0.16)]),
        "dance": Cue([
            Note(0.0, 0.12, 0, vib=0), Note(0.15, 0.12, 4, vib=0),
            Note(0.3, 0.12, 7, vib=0), Note(0.45, 0.3, [(0, 12), (1, 11)], release=0.12)]),
        "doze": Cue([
            Note(0.0, 0.9, [(0, 2), (0.3, 3), (1, -5)], attack=0.12, release=0.4, gain=0.7,
                 bright=0.4, vib=1.5),
            Noise(0.1, 0.8, 900, 500, q=1.2, gain=0.08, attack=0.2, release=0.4)]),
        "drop": Cue([
            Note(0.0, 0.3, [(0, 14), (1, 2)], vib=0, release=0.05, gain=0.7),
            Note(0.3, 0.12, [(0, -5), (1, -12)], vib=0, bright=0.3, release=0.08)]),
        "eat": Cue([
            Note(0.0, 0.14, [(0, 0), (1, 2)], vib=0), Note(0.2, 0.14, [(0, 2), (1, 4)], vib=0),
            Noise(0.06, 0.1, 2500, q=1.5, gain=0.35, grains=6),
            Noise(0.27, 0.1, 2500, q=1.5, gain=0.35, grains=6)]),
        "flutter": Cue([Noise(0.0, 0.5, 1200, q=0.8, gain=0.5, attack=0.05, release=0.15,
                              grains=14)]
                       + [Note(0.1 * i, 0.07, 12 + i, vib=0, gain=0.35, release=0.03)
                          for i in range(5)]),
        "happy": Cue([
            Note(0.0, 0.12, 0 + lift, vib=0), Note(0.12, 0.12, 4 + lift, vib=0),
            Note(0.24, 0.45, [(0, 7 + lift), (0.15, 12 + lift), (1, 12 + lift)],
                 release=0.2)]),
        "hop": Cue([Note(0.0, 0.26, [(0, -5), (0.7, 9), (1, 10)], vib=0, release=0.08)]),
        "hug": Cue([
            Note(0.0, 0.75, [(0, 0), (0.3, 5), (1, 4)], attack=0.05, release=0.3, vib=1.3),
            Note(0.02, 0.7, [(0, 4), (0.3, 9), (1, 7)], attack=0.06, release=0.3, gain=0.35)]),
        "kiss": Cue([
            Noise(0.0, 0.05, 1800, q=3, gain=0.6, release=0.02),
            Note(0.06, 0.4, [(0, 12), (0.3, 16), (1, 14)], release=0.18, bright=0.7)]),
        "look": Cue([Note(0.0, 0.38, [(0, 0), (0.6, 0.5), (1, 6)], release=0.1)]),
        "love": Cue([
            Note(0.0, 0.22, [(0, 4), (1, 5)], vib=0.3),
            Note(0.22, 0.6, [(0, 9), (0.2, 12), (1, 11)], release=0.28, vib=1.4)]),
        "naughty": Cue([
            Note(0.0, 0.1, 7, vib=0), Note(0.13, 0.1, 4, vib=0),
            Note(0.26, 0.1, 7, vib=0), Note(0.39, 0.2, [(0, 4), (1, 9)], vib=0, release=0.08)]),
        "nod": Cue([Note(0.0, 0.14, 2, vib=0), Note(0.18, 0.22, [(0, 5), (1, 7)], vib=0)]),
        "petted": Cue([
            Note(0.0, 0.9, [(0, -3), (0.5, -1), (1, -2)], attack=0.1, release=0.35, tremolo=0.4,
                 bright=0.5, gain=0.8),
            Note(0.3, 0.55, [(0, 9), (1, 12)], attack=0.06, release=0.25, gain=0.35)]),
        "pickup": Cue([Note(0.0, 0.4, [(0, -2), (0.8, 12), (1, 12.5)], release=0.12, vib=0.6)]),
        "remindHour": Cue([Bell(0.0, 12 + lift, decay=0.2), Bell(0.3, 7 + lift, decay=0.17)]),
        "remindRest": Cue([
            Note(0.0, 0.25, 7, release=0.08), Note(0.28, 0.25, 4, release=0.08),
            Note(0.56, 0.55, [(0, 0), (1, -1)], release=0.3)]),
        "roll": Cue([Note(0.0, 0.8, [(0, 7), (0.5, -3), (1, 9)], vib=2.5, release=0.15)]),
        "scared": Cue([Note(0.0, 0.55, [(0, 14), (0.15, 15), (1, 6)], vib=4, release=0.15,
                            tremolo=0.3)]),
        "shake": Cue([Note(0.0, 0.14, [(0, 7), (1, 5)], vib=0), Note(0.17, 0.18, [(0, 5), (1, 2)],
                                                                      vib=0)]),
        "shy": Cue([
            Note(0.0, 0.35, [(0, 5), (0.4, 8), (1, 4)], gain=0.8, bright=0.4, release=0.15),
            Noise(0.0, 0.3, 3000, q=1, gain=0.05, attack=0.05, release=0.15)]),
        "sing": Cue([Note(at, dur, float(p) + lift, release=min(0.08, dur / 2), vib=0.8)
                     for at, dur, p in [(0.0, 0.14, 0), (0.15, 0.14, 2), (0.3, 0.14, 4),
                                        (0.45, 0.14, 7), (0.6, 0.14, 4), (0.75, 0.4, 9)]]),
        "sleep": Cue([
            Note(0.0, 1.1, [(0, 4), (0.25, 5), (1, -7)], attack=0.1, release=0.5, bright=0.3,
                 gain=0.7, vib=1.2),
            Noise(0.2, 0.9, 700, 400, q=1, gain=0.07, attack=0.3, release=0.4)]),
        "spin": Cue([Note(0.0, 0.6, [(0, 0), (1, 14)], vib=3, release=0.15)]),
        "stretch": Cue([
            Note(0.0, 0.8, [(0, -2), (0.75, 7), (1, 5)], attack=0.08, release=0.25, tremolo=0.15),
            Note(0.78, 0.3, [(0, 9), (1, 4)], release=0.2, gain=0.6)]),
        "surprise": Cue([Note(0.0, 0.09, 0, vib=0, release=0.03),
                         Note(0.1, 0.32, [(0, 10), (0.3, 14), (1, 13)], release=0.12)]),
        "tailwag": Cue([Note(0.11 * i, 0.1, [(0, 5 + 3 * (i % 2)), (1, 7 + 3 * (i % 2))], vib=0,
                             release=0.04, gain=0.8) for i in range(4)]),
        "think": Cue([Note(0.0, 0.6, [(0, 2), (0.35, 0), (0.7, 1), (1, -1)], vib=1.6,
                           release=0.2, bright=0.6)]),
        "wake": Cue([Note(0.0, 0.5, [(0, -3), (0.7, 7), (1, 9)], attack=0.06, release=0.15),
                     Note(0.45, 0.15, 12, vib=0, release=0.06, gain=0.6)]),
        "walk": Cue([Note(0.12 * i, 0.06, [(0, 3 - i), (1, 1 - i)], vib=0, bright=0.3,
                          release=0.03, gain=0.8) for i in range(3)]),
        "wiggle": Cue([Note(0.0, 0.45, [(0, 4), (0.25, 8), (0.5, 4), (0.75, 8), (1, 5)],
                            vib=0, release=0.1)]),
        "yawn": Cue([
            Note(0.0, 1.05, [(0, 0), (0.3, 7), (1, -5)], attack=0.1, release=0.45, bright=0.5,
                 vib=0.8),
            Noise(0.05, 0.9, 1100, 600, q=2, gain=0.05, attack=0.2, release=0.4)]),
        "halo": Cue([Bell(0.0, 12, gain=0.7, decay=0.2), Bell(0.08, 16, gain=0.6, decay=0.2),
                     Bell(0.16, 19, gain=0.6, decay=0.2), Bell(0.24, 24, gain=0.5, decay=0.18),
                     Note(0.0, 0.9, [(0, 12), (1, 12)], attack=0.15, release=0.4, gain=0.3,
                          vib=1.5)]),
    }


NUONUO_KEYS = ["annoyed", "ball", "blanket", "bubble", "butterfly", "call", "click_1",
               "click_2", "click_3", "click_4", "confetti", "dance", "doze", "drop", "eat",
               "flutter", "happy", "hop", "hug", "kiss", "look", "love", "naughty", "nod",
               "petted", "pickup", "remindHour", "remindRest", "roll", "scared", "shake", "shy",
               "sing", "sleep", "spin", "stretch", "surprise", "tailwag", "think", "wake", "walk",
               "wiggle", "yawn"]
DUODUO_KEYS = [k for k in NUONUO_KEYS if k not in ("naughty", "tailwag")] + ["halo"]


# ---- Shared files ----

def crunch():
    """Two crisp bites: clusters of sharp crackles over a short low thump."""
    return Cue([Noise(0.0, 0.08, 3400, 2400, q=2, gain=1.0, grains=7, grain_len=0.0025),
                Noise(0.0, 0.06, 260, 180, q=3, gain=0.5, release=0.04),
                Noise(0.12, 0.09, 3000, 2000, q=2, gain=0.9, grains=7, grain_len=0.0025),
                Noise(0.12, 0.06, 240, 170, q=3, gain=0.45, release=0.04)])


def zap():
    events = [Note(0.0, 0.75, [(0, 0), (0.2, 3), (0.6, -2), (1, -9)], vib=6, bright=6,
                   release=0.2, gain=0.5)]
    events += [Noise(0.0, 0.75, 4200, 2500, q=3, gain=0.9, grains=40, release=0.2)]
    return Cue(events)


def music():
    """Four bars of 4/4 at 100 beats per minute (9.6 s), built to loop: a bouncy bass, a
    melody on top and a soft shaker on the off-beats."""
    beat = 0.6
    events = []
    chords = [0, 5, 7, 0]            # I, IV, V, I, semitones above C
    bass_pattern = [0, 7, 12, 7]
    for bar, root in enumerate(chords):
        for b, step in enumerate(bass_pattern):
            at = (bar * 4 + b) * beat
            events.append(Note(at, 0.42, float(root + step - 12), attack=0.01, release=0.2,
                               decay=0.35, vib=0, gain=0.55))
            events.append(Noise(at + beat / 2, 0.06, 6000, q=1.5, gain=0.12, release=0.04))
    melody = [  # (beat, length in beats, semitones)
        (0, 1, 4), (1, 1, 7), (2, 0.5, 9), (2.5, 0.5, 7), (3, 1, 4),
        (4, 1, 5), (5, 1, 9), (6, 1, 12), (7, 1, 9),
        (8, 0.5, 7), (8.5, 0.5, 9), (9, 1, 11), (10, 1, 14), (11, 1, 11),
        (12, 1, 12), (13, 0.5, 11), (13.5, 0.5, 9), (14, 1.5, 7), (15.5, 0.5, 4)]
    for at, length, semis in melody:
        events.append(Note(at * beat, length * beat * 0.9, float(semis), attack=0.012,
                           release=0.12, decay=0.6, vib=0.5, gain=0.5))
    return Cue(events, lufs=MUSIC_LUFS, length=16 * beat)


MUSIC_VOICE = Voice("", 261.63, ((1, 1.0), (2, 0.3), (3, 0.1)), 2.0, 0.5, 5.5, 0.1)


def generate(root):
    jobs = []
    for voice, folder, keys in ((NUONUO, "nuonuo", NUONUO_KEYS), (DUODUO, "duoduo", DUODUO_KEYS)):
        table = cue_table(voice)
        for key in keys:
            jobs.append((os.path.join(root, folder, "sounds", voice.prefix + key + ".wav"),
                         table[key], voice))
    shared = os.path.join(root, "shared", "sounds")
    jobs += [(os.path.join(shared, "crunch.wav"), crunch(), NUONUO),
             (os.path.join(shared, "zap.wav"), zap(), NUONUO),
             (os.path.join(shared, "music.wav"), music(), MUSIC_VOICE)]
    for path, cue, voice in jobs:
        name = os.path.basename(path)
        rng = random.Random(name)
        samples = mix(cue, voice, rng)
        if cue.length:
            samples = samples[:int(round(cue.length * RATE))]
        samples = finish(samples, cue.lufs)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        write_wav(path, samples)
    return len(jobs)


if __name__ == "__main__":
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "resources")
    print(f"wrote {generate(os.path.normpath(out))} files")
