#!/usr/bin/env python3
"""Synthesises the game's effects and music into assets/sounds/. The result is the same on every run."""
import array
import functools
import math
import random
import wave
from pathlib import Path

RATE = 22050
FOLDER = Path(__file__).resolve().parent.parent / "assets" / "sounds"
BRIGHT = (0, 2, 5, 7, 9)  # the pentatonic scale of folk songs, in semitones above D
CALM = (0, 2, 3, 7, 8)  # the koto's ordinary tuning
D4 = 293.66


def pitch(step, scale=BRIGHT):
    octave, degree = divmod(step, len(scale))
    return D4 * 2 ** (octave + scale[degree] / 12)


def times(seconds):
    return (n / RATE for n in range(int(seconds * RATE)))


def struck(partials, seconds, attack=0.002):
    """Decaying sines, each given as (hertz, level, decay per second)."""
    audible = [(math.tau * hertz, level, decay) for hertz, level, decay in partials if hertz < RATE / 2]
    return [
        min(t / attack, 1, (seconds - t) * 20) * sum(a * math.exp(-d * t) * math.sin(w * t) for w, a, d in audible)
        for t in times(seconds)
    ]


@functools.cache
def koto(hertz):
    return struck([(hertz * k * (1 + 0.0004 * k * k), math.sin(k * 0.6) / k**1.2, 1.3 + 0.9 * k) for k in range(1, 9)], 2.4)


@functools.cache
def bell(hertz):
    return struck([(hertz, 0.8, 5), (hertz * 2.01, 0.25, 8), (hertz * 2.76, 0.18, 11), (hertz * 5.4, 0.05, 18)], 1.0)


def noise(seconds, decay, brightness):
    source, level = random.Random(1), 0
    return [(level := level + brightness * (source.uniform(-1, 1) - level)) * math.exp(-decay * t) for t in times(seconds)]


def wood(hertz, seconds=0.16):
    modes = [(hertz * 0.24, 0.5, 45), (hertz, 1, 65), (hertz * 1.72, 0.6, 95), (hertz * 2.9, 0.4, 140)]
    return mix([(0, 1, struck(modes, seconds, attack=0.0004)), (0, 1.3, noise(0.03, 220, 0.8))])


def drum(hertz):
    body = [math.exp(-7 * t) * math.sin(math.tau * hertz * (t + 0.02 * (1 - math.exp(-30 * t)))) for t in times(0.8)]
    return mix([(0, 1, body), (0, 0.8, noise(0.1, 50, 0.2))])


def flute(hertz, seconds):
    breath = noise(seconds, 1, 0.25)
    samples = []
    for t, air in zip(times(seconds), breath):
        phase = math.tau * hertz * t + min(t, 1) * 0.55 * math.sin(math.tau * 4.8 * t)
        tone = math.sin(phase) + 0.16 * math.sin(2 * phase) + 0.08 * math.sin(3 * phase)
        samples.append(min(t / 0.25, 1, (seconds - t) / 0.5) * (tone + 0.12 * air))
    return samples


def sweep(start, end, seconds):
    phases = (math.tau * (start * t + (end - start) * t * t / (2 * seconds)) for t in times(seconds))
    return [
        math.sin(math.pi * t / seconds) * (math.sin(phase) + 0.3 * math.sin(2 * phase + 3 * math.sin(190 * t)))
        for t, phase in zip(times(seconds), phases)
    ]


def mix(notes, loop=None):
    """Adds up (start, level, samples). With a `loop` length, what rings past the end sounds at the start."""
    size = int(loop * RATE) if loop else max(int(start * RATE) + len(samples) for start, _, samples in notes)
    track = [0.0] * size
    for start, level, samples in notes:
        for n, sample in enumerate(samples, int(start * RATE)):
            track[n % size] += level * sample
    return track


def run(voice, steps, interval, start=0, scale=BRIGHT):
    return [(start + n * interval, 1, voice(pitch(step, scale))) for n, step in enumerate(steps)]


def piece(bars, beat, scale):
    """Each bar is (bass step, koto melody in eight half beats with "." for a rest, flute step or None)."""
    notes = []
    for number, (bass, melody, held) in enumerate(bars):
        start = number * 4 * beat
        for offset, step, level in ((0, bass, 0.6), (1.5, bass + 3, 0.25), (2, bass + 5, 0.3)):
            notes.append((start + offset * beat, level, koto(pitch(step, scale))))
        for half, step in enumerate(melody.split()):
            if step != ".":
                notes.append((start + half * beat / 2, 0.5 if half % 2 else 0.65, koto(pitch(int(step), scale))))
        if held is not None:
            notes.append((start, 0.12, flute(pitch(held, scale), 3.8 * beat)))
    dry = mix(notes, loop=len(bars) * 4 * beat)
    room = ((0, 1), (0.071, 0.2), (0.163, 0.16), (0.293, 0.11), (0.467, 0.07))
    return mix([(delay, level, dry) for delay, level in room], loop=len(bars) * 4 * beat)


TITLE = [
    (-5, "5 . 3 4 5 . 6 .", None), (-7, "7 6 5 . 3 . . .", None), (-8, "2 . 3 4 5 . 4 3", None),
    (-7, "3 . . 1 3 . . .", None), (-5, "5 . 6 7 8 . 7 6", 5), (-8, "7 . 5 . 4 . 5 .", 7),
    (-7, "3 4 3 . 1 . 2 1", 6), (-5, "0 . . . 3 . 4 .", 5), (-8, "7 . 9 . 7 6 5 .", 4),
    (-6, "4 . 6 . 5 4 3 .", 6), (-7, "1 . 3 4 3 . 1 .", 3), (-5, "0 . . . . . 3 4", None),
]
GAME = [
    (-5, "3 . . . 2 . 1 .", None), (-7, "0 . . . . . . .", None), (-6, "4 . 3 . . . 2 .", None),
    (-7, "1 . . . . . . .", 3), (-5, "5 . . 6 7 . 6 .", None), (-6, "5 . . . 4 . . .", None),
    (-7, "3 . . 2 1 . . .", 6), (-5, "0 . . . . . . .", 5),
]


def clips():
    """Yields each clip's name, peak level and samples."""
    yield "SE_Button", 0.3, wood(760, 0.09)
    yield "SE_Koma", 0.9, wood(1350)
    yield "SE_Win", 0.8, mix(run(koto, [0, 2, 3, 5, 7, 8], 0.09) + run(bell, [10, 13], 0.1, 0.6) + [(0.6, 1, drum(85))])
    yield "SE_Lose", 0.6, mix(run(koto, [4, 3, 1, 0, -5], 0.24, scale=CALM))
    yield "SE_Densho_1", 0.6, mix([(0, 0.5, sweep(180, 1100, 0.7)), (0.62, 1, bell(pitch(10))), (0.62, 1, drum(70))])
    yield "SE_Densho_2", 0.5, mix([(0, 0.4, sweep(700, 1500, 0.15))] + run(bell, [8, 13], 0.07, 0.1))
    yield "SE_Event_Drawer", 0.6, mix([(0, 2, noise(0.35, 3, 0.07)), (0, 0.3, wood(420)), (0.33, 0.7, wood(560))])
    yield "SE_Daily_Stamp", 0.85, mix([(0, 1, drum(110)), (0, 0.5, wood(480))])
    yield "SE_Avatar_Change", 0.45, mix([(0, 1.2, noise(0.2, 16, 0.35))] + run(bell, [7, 10], 0.07, 0.06))
    yield "SE_Item_Get", 0.6, mix(run(bell, [8, 10, 12, 13], 0.065))
    rattle = [(0.22 * shake + 0.03 * n, 0.5, wood(900 + 170 * (n + shake), 0.08)) for shake in range(3) for n in range(4)]
    yield "SE_Omikuji", 0.6, mix(rattle + run(bell, [13, 14, 13, 15], 0.05, 0.75))
    yield "SE_Senkei", 0.8, mix([(0, 0.8, wood(1900)), (0.17, 0.8, wood(1900)), (0.4, 1.5, drum(75))] + run(koto, [0, 3, 5], 0.03, 0.4))
    yield "BGM_Title", 0.42, piece(TITLE, 0.72, BRIGHT)
    yield "BGM_Taikyoku", 0.28, piece(GAME, 1.15, CALM)


for name, peak, samples in clips():
    gain = 32767 * peak / max(map(abs, samples))
    with wave.open(str(FOLDER / f"{name}.wav"), "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(array.array("h", (round(gain * sample) for sample in samples)).tobytes())
