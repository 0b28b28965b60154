"""Pitch shifters, harmonisers, freezes, sequencers and guitar synthesizers."""

from common import (Unit, display_map, hz_knob, knob, multi_discrete, multi_list, note_division, slider, switch,
                    tap_time, time_knob, toggle_discrete, toggle_list)

KEYS = ["C", "Db", "D", "Eb", "E", "F", "Gb", "G", "Ab", "A", "Bb", "B"]
KEY_LABELS = ["C", "C#/Db", "D", "D#/Eb", "E", "F", "F#/Gb", "G", "G#/Ab", "A", "A#/Bb", "B"]
SCALES = ["major", "minor", "dorian", "mixolydian", "lydian", "phrygian", "locrian", "harmonicMinor"]
SCALE_LABELS = ["Major", "Minor", "Dorian", "Mixolydian", "Lydian", "Phrygian", "Locrian", "Harmonic Minor"]
INTERVALS = ["-octave", "-6th", "-5th", "-4th", "-3rd", "unison", "+3rd", "+4th", "+5th", "+6th", "+octave"]
INTERVAL_LABELS = ["-Oct", "-6th", "-5th", "-4th", "-3rd", "Unison", "+3rd", "+4th", "+5th", "+6th", "+Oct"]
WAVEFORMS = ["Sine", "Triangle", "Saw", "Square", "Pulse 25", "Pulse 10", "Super Saw", "Organ", "Flute",
             "Strings", "Brass", "Noise"]
LFO_SHAPES = ["Sine", "Triangle", "Saw Up", "Saw Down", "Square"]
VOICES = ["Custom", "Brakkon Walker", "Massive Bass", "Glide Synth", "Corrupt Transmission", "Wub", "Vibraphone",
          "8-Bit Bell", "Shark Tooth", "Mello Flute", "Mello Cello", "Broken Computer", "Organ", "Synth Bass",
          "Marble Spill", "Soaring Lead"]
QUENNIT_VOICES = ["Custom", "Amplify", "Dubstep", "Sprechel", "Pimmeral", "Grunge"]

SEMI = display_map(-24, 12, 1, "semi", 0)


def _semi(name, lo, hi, label=None, short=None):
    return knob(name, lo, hi, display_map(lo, hi, 1, "semi", 0), label=label, short=short)


def _cents(name, lo, hi, label=None, short=None):
    return knob(name, lo, hi, display_map(lo, hi, 1, "cents", 0), label=label, short=short)


def _unit(quarne_id, params, **kw):
    return Unit(quarne_id, "pitch", params, **kw)


def _filter_section():
    return [knob("MasterVolume", label="Volume", short="Volume"), knob("Mix"), knob("Spread"), knob("Attack"),
            knob("LPFFc", 100, 20000, display_map(100, 20000, 1, "Hz", 0, "t20"), label="Filter Cutoff",
                 short="Cutoff"),
            knob("LPFQ", 0.1, 10, display_map(0.1, 10, 0.01, "Q", 2), label="Filter Q", short="Flt Q")]


def _freeze_section():
    return [toggle_discrete("SynthFreeze", 0, 1, ["Off", "On"], label="Freeze", short="Freeze"),
            knob("SynthFreezeGlissando", label="Glissando", short="Gliss"),
            toggle_discrete("SynthFreezeMode", 0, 1, ["Hold", "Latch"], label="Freeze Mode", short="FrzMode")]


def _rate(name, lo, label):
    return hz_knob(name, lo, 20, label=label, short=label[:8], taper="t20")


def _lfo_shape(name, label):
    return multi_discrete(name, 0, 4, LFO_SHAPES, label=label, short=label[:8])


def _guitar_synth():
    params = _filter_section() + [
        knob("LPFEnvAmount", label="Env Amount", short="Env Amt"),
        knob("LPFEnvSensitivity", label="Env Sensitivity", short="Env Sens")]
    params += [multi_discrete("Osc%dWaveform" % n, 0, 11, WAVEFORMS, label="Osc %d Wave" % n, short="Osc%d Wav" % n)
               for n in (1, 2, 3)]
    params += [knob("Osc%dLevel" % n, label="Osc %d Level" % n, short="Osc%d Lvl" % n) for n in (1, 2, 3)]
    params += [_semi("Osc%dPitch" % n, -24, 12, label="Osc %d Pitch" % n, short="Osc%d Pit" % n) for n in (1, 2, 3)]
    params += [knob("Detune"), knob("PitchWheel", label="Pitch Bend", short="Bend"),
               _lfo_shape("FilterLFOShape", "Filter LFO"), knob("FilterLFODepth", label="Filter LFO Depth",
                                                                 short="FLFO Dp"),
               _rate("RateHz1", 0, "Filter LFO Rate"),
               _lfo_shape("PitchLFOShape", "Pitch LFO"), knob("PitchLFODepth", label="Pitch LFO Depth",
                                                               short="PLFO Dp"),
               _rate("RateHz2", 0, "Pitch LFO Rate"),
               _lfo_shape("VolumeLFOShape", "Volume LFO"), knob("VolumeLFODepth", label="Volume LFO Depth",
                                                                 short="VLFO Dp"),
               _rate("RateHz3", 0, "Volume LFO Rate")]
    params += _freeze_section()
    params.append(multi_discrete("Preset", 0, 15, VOICES, label="Voice", short="Voice"))
    params.append(tap_time(0.05, 10))
    params += [note_division("noteDivision%d" % n, "NoteDivision%d" % n, "LFO %d Div" % n, "LFO%d Div" % n)
               for n in (1, 2, 3)]
    return params


def _guitar_synth_lite():
    return (_filter_section()
            + [knob("LPFEnvAmount", label="Env Amount", short="Env Amt"),
               knob("LPFEnvSensitivity", label="Env Sensitivity", short="Env Sens"),
               multi_discrete("OscWaveform", 0, 11, WAVEFORMS, label="Waveform", short="Wave"),
               _semi("OscPitch", -24, 12, label="Pitch", short="Pitch"),
               knob("PitchWheel", label="Pitch Bend", short="Bend"),
               toggle_discrete("LFODestination", 0, 2, ["Pitch", "Filter", "Volume"], label="LFO Target",
                               short="LFO Dst"),
               _lfo_shape("LFOShape", "LFO Shape"), knob("LFODepth", label="LFO Depth", short="LFO Dpth"),
               _rate("RateHz", 0, "LFO Rate")]
            + _freeze_section()
            + [multi_discrete("Preset", 0, 15, VOICES, label="Voice", short="Voice"), tap_time(0.05, 10),
               note_division(label="LFO Div", short="LFO Div")])


def _quennit_synth():
    return ([knob("Quennit", 0, 255, display_map(0, 100, 1, "Percent", 0), label="Morph", short="Morph"),
             knob("Spread"), knob("Attack"),
             knob("LPFFc", 100, 20000, display_map(100, 20000, 1, "Hz", 0, "t20"), label="Filter Cutoff",
                  short="Cutoff"),
             knob("LPFQ", 0.1, 10, display_map(0.1, 10, 0.01, "Q", 2), label="Filter Q", short="Flt Q"),
             knob("EnvAmount", label="Env Amount", short="Env Amt"),
             knob("EnvSensitivity", label="Env Sensitivity", short="Env Sens"),
             toggle_discrete("EnvDestination", 0, 1, ["Filter", "Pitch"], label="Env Target", short="Env Dst"),
             multi_discrete("Osc1Waveform", 0, 5, WAVEFORMS[:6], label="Waveform", short="Wave"),
             _semi("Osc1Pitch", -36, 0, label="Pitch", short="Pitch"),
             knob("PitchWheel", label="Pitch Bend", short="Bend"),
             _lfo_shape("LFOShape", "LFO Shape"), knob("LFODepth", label="LFO Depth", short="LFO Dpth"),
             _rate("RateHz", 0.01, "LFO Rate"),
             toggle_discrete("LFODestination", 0, 2, ["Pitch", "Filter", "Volume"], label="LFO Target",
                             short="LFO Dst")]
            + _freeze_section()
            + [knob("MasterVolume", label="Volume", short="Volume"), knob("Mix"),
               multi_discrete("Preset", 0, 5, QUENNIT_VOICES, label="Voice", short="Voice"), tap_time(0.05, 10),
               note_division(label="LFO Div", short="LFO Div")])


def _pitch_sequencer():
    steps = [slider("Step%dPitch" % n, -12, 12, display_map(-12, 12, 1, "semi", 0), label="Step %d" % n,
                    short="Step %d" % n) for n in range(1, 9)]
    return ([time_knob("DelayTime", 0.001, 3, label="Step Time", short="StepTime"), knob("Glide"),
             multi_discrete("NumSteps", 1, 8, [str(n) for n in range(1, 9)], label="Num Steps", short="Steps",
                            kind="multiPositionKnob"),
             knob("SpeedGlitch", label="Speed Glitch", short="SpdGlit"),
             knob("PitchGlitch", label="Pitch Glitch", short="PitGlit"),
             knob("Stereo", label="Spread", short="Spread"),
             knob("RandomizeOrder", label="Randomize", short="Random"),
             switch("RestartSequence", label="Restart Seq", short="Restart"), knob("Mix"),
             toggle_discrete("Freeze", 0, 2, ["Off", "Trigger A", "Trigger B"]),
             toggle_discrete("FreezeMode", 0, 2, ["Standard", "Auto", "Layer"], label="Freeze Mode",
                             short="FrzMode")]
            + steps + [tap_time(0.001, 3), note_division(label="Tap Division", short="Tap Div")])


def _shifter(tail):
    return ([time_knob("Delay", 0, 0.5, label="Delay"), knob("Feedback"), knob("Mix")] + tail
            + [tap_time(0, 0.5), note_division()])


def units():
    return [
        _unit("ACD_ChromaticPitchShifter",
              [_semi("Shift", -24, 24), _cents("Fine", -50, 50)] + _shifter([]),
              tap=("time", "Delay", None, None, 0, 0.5, True), root="PitchShifter"),
        _unit("ACD_DiatonicPitchShifter",
              [multi_list("Key", KEYS, KEY_LABELS), multi_list("Scale", SCALES, SCALE_LABELS),
               multi_list("Interval", INTERVALS, INTERVAL_LABELS)] + _shifter([]),
              tap=("time", "Delay", None, None, 0, 0.5, True), root="PitchShifter"),
        _unit("ACD_DeepFreeze", [switch("Freeze"), knob("Sustain"), knob("Attack"), _semi("Octave", -12, 12),
                                 knob("Mix")], root="Freeze"),
        _unit("ACD_Freeze", [switch("Freeze"), knob("Decay"), knob("Mix")], root="Freeze"),
        _unit("ACD_GranularArp",
              [time_knob("Time", 0, 1),
               multi_list("Pattern", ["up", "down", "upDown", "random"], ["Up", "Down", "Up/Down", "Random"]),
               multi_discrete("Octaves", 1, 3, ["1", "2", "3"]),
               knob("GrainSize", label="Grain Size", short="Grain"), knob("Feedback"), knob("Mix"),
               tap_time(0, 1), note_division()],
              tap=("time", "Time", None, None, 0, 1, False)),
        _unit("ACD_GuitarSynth", _guitar_synth(),
              tap=("frequency", "RateHz1", "RateHz2", "RateHz3", 0.01, 20, None), root="GuitarSynth"),
        _unit("ACD_GuitarSynthLite", _guitar_synth_lite(),
              tap=("frequency", "RateHz", None, None, 0.01, 20, None), root="GuitarSynth"),
        _unit("ACD_KestrowV5Classic",
              [knob("Position", label="Pedal", short="Pedal"),
               multi_list("Mode", ["oct2Up", "octUp", "5thUp", "4thUp", "2ndDown", "4thDown", "5thDown",
                                   "octDown", "oct2Down", "diveBomb"],
                          ["2 Oct Up", "Oct Up", "5th Up", "4th Up", "2nd Down", "4th Down", "5th Down",
                           "Oct Down", "2 Oct Down", "Dive Bomb"]),
               knob("Mix")], root="KestrowV5"),
        _unit("ACD_KestrowV5Detune",
              [_cents("Detune", 0, 50), toggle_list("Mode", ["shallow", "deep"], ["Shallow", "Deep"]), knob("Mix")],
              root="KestrowV5"),
        _unit("ACD_MicroPitch", [_cents("Detune", -50, 50), time_knob("Delay", 0, 0.05, label="Delay"), knob("Tone"),
                                 knob("Mix")]),
        _unit("ACD_PitchSequencer", _pitch_sequencer(),
              tap=("time", "DelayTime", None, None, 0.001, 3, None)),
        _unit("ACD_PolyChord", [multi_list("Key", KEYS, KEY_LABELS),
                                multi_list("Chord", ["major", "minor", "power", "sus2", "sus4", "maj7", "min7"],
                                           ["Major", "Minor", "Power", "Sus2", "Sus4", "Maj7", "Min7"]),
                                knob("Mix"), knob("Level")]),
        _unit("ACD_PolyPitchShifter", [_semi("Shift", -24, 24), _cents("Fine", -50, 50), knob("Tone"),
                                       knob("Mix")], root="PitchShifter"),
        _unit("ACD_QuenNitSynth", _quennit_synth(),
              tap=("frequency", "RateHz", None, None, 0.01, 20, None)),
        _unit("ACD_Yelvane", [knob("OctaveUp", label="Octave Up", short="Oct Up"),
                              knob("OctaveDown", label="Octave Down", short="Oct Down"),
                              knob("Dry", label="Dry Level", short="Dry")]),
        _unit("ACD_ZUT", [knob("Sub", label="Sub Octave", short="Sub"), knob("Fuzz"), knob("Tone"), knob("Mix")]),
        _unit("ACD_Zilvot", [multi_list("Interval", INTERVALS, INTERVAL_LABELS), _cents("Detune", -50, 50),
                             knob("Mix")]),
        # Without a unit class.
        _unit("ACD_KestrowV5Harmony",
              [multi_list("Interval", INTERVALS, INTERVAL_LABELS), knob("Mix")], root="KestrowV5"),
    ]
