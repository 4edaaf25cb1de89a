"""Sound effects and the two music loops, synthesised with sox and encoded with lame.

Notes and hits are rendered by sox; the music is laid out and mixed here, wrapping what rings past
the end back onto the start, so each piece loops without a seam."""
import array
import os
import subprocess
import tempfile
import wave

RATE = 44100


def sox(*args):
    """Run sox in repeatable mode (its noise and dither use fixed seeds)."""
    subprocess.run(["sox", "-R", "-V1"] + [str(a) for a in args], check=True, stdout=subprocess.DEVNULL)


def tone(path, seconds, *synth):
    sox("-n", "-r", RATE, "-c", 1, "-b", 16, path, "synth", seconds, *synth)


def read(path):
    with wave.open(path) as w:
        data = array.array("h", w.readframes(w.getnframes()))
    return [v / 32768.0 for v in data]


def freq(midi):
    return 440.0 * 2 ** ((midi - 69) / 12.0)


# -- effects -----------------------------------------------------------------------------------------
def _mixdown(tmp, out, parts, gain=-1):
    """Mix (file, delay seconds) parts into one mono file normalised to `gain` dB."""
    inputs = []
    for i, (path, delay) in enumerate(parts):
        padded = os.path.join(tmp, "pad%d.wav" % i)
        sox(path, padded, "pad", delay)
        inputs.append(padded)
    if len(inputs) == 1:
        sox(inputs[0], out, "norm", gain)
    else:
        sox("-m", *inputs, out, "norm", gain)


def effect_click(tmp, out):
    a = os.path.join(tmp, "a.wav")
    tone(a, 0.05, "sine", "2400-1100", "fade", "l", 0.001, 0.05, 0.048)
    _mixdown(tmp, out, [(a, 0)], -3)


def effect_cut(tmp, out):
    a, b, ring = (os.path.join(tmp, n) for n in ("a.wav", "b.wav", "r.wav"))
    tone(a, 0.05, "whitenoise", "highpass", 3500, "fade", "q", 0.001, 0.05, 0.045)
    tone(b, 0.035, "whitenoise", "highpass", 4500, "fade", "q", 0.001, 0.035, 0.03)
    tone(ring, 0.2, "sine", 3300, "fade", "l", 0.001, 0.2, 0.19, "gain", -14)
    _mixdown(tmp, out, [(a, 0), (b, 0.07), (ring, 0.0)])


def effect_failed(tmp, out):
    thud, rumble, sad1, sad2 = (os.path.join(tmp, n) for n in ("t.wav", "u.wav", "s1.wav", "s2.wav"))
    tone(thud, 0.45, "sine", "130-38", "fade", "q", 0.003, 0.45, 0.4)
    tone(rumble, 0.25, "brownnoise", "lowpass", 250, "fade", "q", 0.002, 0.25, 0.22, "gain", -4)
    tone(sad1, 0.25, "triangle", freq(67), "fade", "h", 0.01, 0.25, 0.1, "gain", -10)
    tone(sad2, 0.45, "triangle", "%f-%f" % (freq(63), freq(61)), "fade", "h", 0.01, 0.45, 0.3, "gain", -10)
    _mixdown(tmp, out, [(thud, 0), (rumble, 0), (sad1, 0.25), (sad2, 0.5)])


def effect_open(tmp, out):
    a, b = os.path.join(tmp, "a.wav"), os.path.join(tmp, "b.wav")
    tone(a, 0.7, "sine", "330-990", "tremolo", 14, 35, "fade", "q", 0.02, 0.7, 0.25)
    tone(b, 0.7, "triangle", "660-1980", "fade", "q", 0.02, 0.7, 0.3, "gain", -12)
    _mixdown(tmp, out, [(a, 0), (b, 0)])


def effect_pass(tmp, out):
    parts = []
    for i, note in enumerate((72, 76, 79)):
        p = os.path.join(tmp, "n%d.wav" % i)
        tone(p, 0.2, "triangle", freq(note), "fade", "q", 0.005, 0.2, 0.08)
        parts.append((p, 0.13 * i))
    for i, note in enumerate((72, 76, 79, 84)):
        p = os.path.join(tmp, "c%d.wav" % i)
        tone(p, 1.1, "triangle", freq(note), "tremolo", 6, 20, "fade", "q", 0.01, 1.1, 0.6, "gain", -4)
        parts.append((p, 0.42))
    sparkle = os.path.join(tmp, "s.wav")
    tone(sparkle, 0.5, "sine", freq(96), "fade", "l", 0.002, 0.5, 0.48, "gain", -12)
    parts.append((sparkle, 0.42))
    _mixdown(tmp, out, parts)


def effect_rupture(tmp, out):
    burst, pop, splash = (os.path.join(tmp, n) for n in ("b.wav", "p.wav", "s.wav"))
    tone(burst, 0.3, "whitenoise", "lowpass", 1800, "fade", "q", 0.001, 0.3, 0.27)
    tone(pop, 0.16, "sine", "240-60", "fade", "q", 0.001, 0.16, 0.14)
    tone(splash, 0.35, "pinknoise", "bandpass", 900, "1.2q", "fade", "h", 0.02, 0.35, 0.3, "gain", -3)
    _mixdown(tmp, out, [(burst, 0), (pop, 0), (splash, 0.06)])


def effect_slice(tmp, out):
    parts = []
    for i, centre in enumerate((500, 1000, 2000, 3600)):
        p = os.path.join(tmp, "w%d.wav" % i)
        tone(p, 0.16, "pinknoise", "bandpass", centre, "1.5q", "fade", "h", 0.06, 0.16, 0.09)
        parts.append((p, 0.06 * i))
    _mixdown(tmp, out, parts, -3)


def effect_star(tmp, out):
    parts = []
    for i, (note, delay) in enumerate(((88, 0), (95, 0.07), (100, 0.14))):
        p = os.path.join(tmp, "b%d.wav" % i)
        tone(p, 0.6, "sine", freq(note), "fade", "l", 0.002, 0.6, 0.58)
        q = os.path.join(tmp, "h%d.wav" % i)
        tone(q, 0.3, "sine", freq(note) * 2.76, "fade", "l", 0.001, 0.3, 0.29, "gain", -12)
        parts += [(p, delay), (q, delay)]
    _mixdown(tmp, out, parts, -2)


EFFECTS = {
    "click.mp3": effect_click, "cut.mp3": effect_cut, "failed.mp3": effect_failed, "open.mp3": effect_open,
    "pass.mp3": effect_pass, "rupture.mp3": effect_rupture, "slice.mp3": effect_slice, "star.mp3": effect_star,
}


# -- music -------------------------------------------------------------------------------------------
class Song:
    """A loop of `bars` bars of 4 beats at `bpm`, mixed in stereo."""

    def __init__(self, tmp, bpm, bars):
        self.tmp, self.beat = tmp, 60.0 / bpm
        self.length = int(round(bars * 4 * self.beat * RATE))
        self.left = array.array("d", bytes(8 * self.length))
        self.right = array.array("d", bytes(8 * self.length))
        self.cache = {}

    def _sample(self, key, seconds, synth):
        if key not in self.cache:
            path = os.path.join(self.tmp, "note%d.wav" % len(self.cache))
            tone(path, seconds, *synth)
            self.cache[key] = read(path)
        return self.cache[key]

    def add(self, beat, samples, gain, pan):
        """Lay samples in at `beat`; whatever rings past the loop's end comes in at its start."""
        start = int(round(beat * self.beat * RATE))
        gl, gr = gain * (1 - pan) / 2 ** 0.5, gain * (1 + pan) / 2 ** 0.5
        n, left, right = self.length, self.left, self.right
        for i, v in enumerate(samples):
            j = (start + i) % n
            left[j] += v * gl
            right[j] += v * gr

    def note(self, beat, midi, beats, voice, gain=1.0, pan=0.0):
        seconds = beats * self.beat
        synth = VOICES[voice](midi, seconds)
        self.add(beat, self._sample((voice, midi, round(seconds, 4)), seconds + RELEASE[voice], synth), gain, pan)

    def hit(self, beat, kind, gain=1.0, pan=0.0):
        seconds, synth = DRUMS[kind]
        self.add(beat, self._sample(("drum", kind), seconds, synth), gain, pan)

    def write(self, path):
        peak = max(max(abs(v) for v in self.left), max(abs(v) for v in self.right)) or 1.0
        k = 0.89 / peak
        frames = array.array("h")
        for a, b in zip(self.left, self.right):
            frames.append(int(round(a * k * 32767)))
            frames.append(int(round(b * k * 32767)))
        with wave.open(path, "wb") as w:
            w.setnchannels(2)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(frames.tobytes())


RELEASE = {"lead": 0.25, "bell": 0.6, "bass": 0.1, "pad": 0.6, "pluck": 0.5}
VOICES = {
    "lead": lambda m, s: ["triangle", freq(m), "fade", "q", 0.01, s + 0.25, 0.3],
    "bell": lambda m, s: ["sine", freq(m), "fade", "l", 0.002, s + 0.6, s + 0.55],
    "bass": lambda m, s: ["triangle", freq(m), "lowpass", 700, "fade", "q", 0.01, s + 0.1, 0.15],
    "pad": lambda m, s: ["sine", freq(m), "fade", "h", 0.3, s + 0.6, 0.7],
    "pluck": lambda m, s: ["pluck", freq(m), "fade", "l", 0.002, s + 0.5, s + 0.45],
}
DRUMS = {
    "kick": (0.2, ["sine", "150-45", "fade", "q", 0.001, 0.2, 0.17]),
    "snare": (0.15, ["whitenoise", "bandpass", 1800, "0.7q", "fade", "q", 0.001, 0.15, 0.13]),
    "hat": (0.05, ["whitenoise", "highpass", 7000, "fade", "q", 0.001, 0.05, 0.045]),
    "shaker": (0.08, ["pinknoise", "highpass", 5000, "fade", "h", 0.02, 0.08, 0.05]),
}

C_MAJOR = {"C": (48, [60, 64, 67]), "Am": (45, [57, 60, 64]), "F": (41, [57, 60, 65]), "G": (43, [55, 59, 62]),
           "Dm": (38, [57, 62, 65]), "Em": (40, [55, 59, 64])}


def _menu_song(tmp):
    """Bright and bouncy, 120 bpm, 16 bars (32 s): I-vi-IV-V with a whistle-like tune."""
    song = Song(tmp, 120, 16)
    progression = ["C", "Am", "F", "G"] * 3 + ["C", "Em", "F", "G"]
    tune_a = [(0, 72, 1), (1, 76, 0.5), (1.5, 79, 0.5), (2, 81, 1), (3, 79, 1), (4, 76, 1), (5, 72, 0.5),
              (5.5, 74, 0.5), (6, 76, 1.5), (8, 77, 1), (9, 81, 0.5), (9.5, 79, 0.5), (10, 77, 1), (11, 76, 1),
              (12, 74, 1), (13, 71, 1), (14, 74, 2)]
    tune_b = [(0, 79, 0.5), (0.5, 81, 0.5), (1, 79, 1), (2, 76, 1), (3, 72, 1), (4, 74, 0.5), (4.5, 76, 0.5),
              (5, 77, 1), (6, 76, 2), (8, 72, 0.5), (8.5, 74, 0.5), (9, 76, 1), (10, 77, 1), (11, 79, 1),
              (12, 84, 1.5), (13.5, 83, 0.5), (14, 79, 2)]
    for bar, chord in enumerate(progression):
        root, triad = C_MAJOR[chord]
        at = bar * 4
        for b in range(4):
            song.note(at + b, root if b % 2 == 0 else root + 7, 0.9, "bass", 0.7)
            song.hit(at + b, "kick" if b % 2 == 0 else "snare", 0.6 if b % 2 == 0 else 0.35)
            for half in (0, 0.5):
                song.hit(at + b + half, "hat", 0.12 if half else 0.18, 0.3)
            for n in triad:
                song.note(at + b + 0.5, n, 0.4, "pluck", 0.16, -0.3)
    for phrase, tune in enumerate((tune_a, tune_b, tune_a, tune_b)):
        for beat, midi, length in tune:
            song.note(phrase * 16 + beat, midi, length * 0.9, "lead", 0.45, 0.15)
    return song


def _level_song(tmp):
    """Calm and curious, 96 bpm, 12 bars (30 s): soft pads, marimba-like bells and a shaker."""
    song = Song(tmp, 96, 12)
    progression = ["F", "Dm", "C", "G"] * 3
    chords = {"F": (41, [57, 60, 65]), "Dm": (38, [57, 62, 65]), "C": (36, [55, 60, 64]), "G": (43, [55, 59, 62])}
    arpeggio = [0, 1, 2, 1, 2, 0, 1, 2]
    for bar, chord in enumerate(progression):
        root, triad = chords[chord]
        at = bar * 4
        song.note(at, root, 3.8, "bass", 0.55)
        song.note(at + 2.5, root + 12, 1.3, "bass", 0.3)
        for n in triad:
            song.note(at, n - 12, 3.9, "pad", 0.12, -0.4)
        for i, k in enumerate(arpeggio):
            song.note(at + i * 0.5, triad[k] + 12, 0.45, "bell", 0.22 if i % 2 == 0 else 0.15, 0.35)
        for b in range(8):
            song.hit(at + b * 0.5, "shaker", 0.16 if b % 2 else 0.24, -0.2)
        song.hit(at, "kick", 0.45)
        song.hit(at + 2, "kick", 0.3)
    melody = [(0, 77, 1.5), (2, 76, 0.5), (2.5, 74, 0.5), (3, 72, 1), (4, 74, 2), (6, 69, 2), (8, 72, 1.5),
              (10, 71, 0.5), (10.5, 72, 0.5), (11, 74, 1), (12, 71, 3)]
    for phrase in range(3):
        for beat, midi, length in melody:
            song.note(phrase * 16 + beat, midi + (0 if phrase != 1 else 2), length * 0.9, "pluck", 0.5, 0.1)
    return song


MUSIC = {"menubgaudio.mp3": _menu_song, "bgaudio.mp3": _level_song}


def names():
    return sorted(EFFECTS) + sorted(MUSIC)


def _lame(wav, mp3, music):
    rate = ["-b", "112"] if music else ["-b", "80", "-m", "m"]
    subprocess.run(["lame", "--quiet", "--noreplaygain", "-q", "2"] + rate + [wav, mp3], check=True)


def render(name):
    """(name, MP3 bytes) of one sound."""
    with tempfile.TemporaryDirectory() as tmp:
        wav, mp3 = os.path.join(tmp, "out.wav"), os.path.join(tmp, "out.mp3")
        if name in EFFECTS:
            EFFECTS[name](tmp, wav)
        else:
            MUSIC[name](tmp).write(wav)
        _lame(wav, mp3, name in MUSIC)
        with open(mp3, "rb") as f:
            return name, f.read()
