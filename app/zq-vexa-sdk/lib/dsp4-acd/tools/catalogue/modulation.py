"""Choruses, flangers, phasers, tremolos, vibratos, rotaries and panners. Units that follow the tempo keep
their rate first and "tapTime" and "noteDivision" last."""

from common import (Unit, db_knob, display_map, hz_knob, knob, multi_discrete, multi_list, note_division,
                    slider, switch, tap_time, time_knob, toggle_discrete, toggle_list)


def _tap_bounds(lo_hz, hi_hz):
    """The tap time's range for a rate range: the reciprocal bounds, cut at 10 s."""
    return round(1 / hi_hz, 4), (10 if lo_hz <= 0 else min(10, round(1 / lo_hz, 4)))


def lfo(quarne_id, rate_name, lo, hi, params, load=None, root=None, title=None, seamless=None, rate_label="Rate"):
    tlo, thi = _tap_bounds(lo, hi)
    body = [hz_knob(rate_name, lo, hi, label=rate_label, taper="t20")] + params + [tap_time(tlo, thi),
                                                                                   note_division()]
    extra = {}
    if load is not None:
        extra["impedance"], extra["capacitance"] = load
    return Unit(quarne_id, "modulation", body, tap=("frequency", rate_name, None, None, lo, hi, seamless),
                extra_info=extra, root=root, title=title)


def plain(quarne_id, params, root=None, title=None):
    return Unit(quarne_id, "modulation", params, root=root, title=title)


def WAVEFORM():
    return multi_list("Waveform", ["sine", "triangle", "square"], ["Sine", "Triangle", "Square"])


def CABINET():
    return multi_list("Cabinet", ["122", "147", "open"], ["Closed 122", "Closed 147", "Open"])


def _chorus():
    return [knob("Depth"), knob("Mix")]


def _tremolo():
    return [knob("Depth"), knob("Level")]


def _step_tremolo():
    steps = [slider("Step%dGainDB" % n, -100, 0, display_map(-100, 0, 1, "dB", 0), label="Gain %d" % n,
                    short="Gain %d" % n) for n in range(1, 9)]
    return ([time_knob("DelayTime", 0.02, 2, label="Step Time", short="StepTime"), knob("Depth"),
             knob("StepSmoothness", label="Step Smooth", short="Smooth"),
             multi_discrete("NumSteps", 1, 8, [str(n) for n in range(1, 9)], label="Num Steps", short="Steps",
                            kind="multiPositionKnob"),
             knob("Stereo", label="Spread", short="Spread"),
             knob("RandomizeOrder", label="Randomize", short="Random"),
             switch("RestartSequence", label="Restart Seq", short="Restart"), knob("Mix"),
             knob("SpeedGlitch", label="Glitch", short="Glitch")]
            + steps + [tap_time(0.02, 2), note_division()])


def _rotary():
    return [toggle_list("Speed", ["slow", "fast"], ["Slow", "Fast"]),
            time_knob("Ramp", 0.1, 5, label="Ramp Time", short="Ramp"), knob("Drive"),
            knob("Balance", label="Horn/Drum", short="Horn/Dr"), knob("Distance", label="Mic Distance",
                                                                      short="Mic Dist"),
            knob("Mix")]


def units():
    built = [
        lfo("ACD_ChorusRJX2", "RateHz", 0.3, 4, _chorus() + [knob("Tone")], root="ChorusRJX2"),
        lfo("ACD_ChorusRJX2B", "RateHz", 0.3, 4, _chorus() + [switch("Bass", label="Bass Filter",
                                                                     short="Bass Flt"), knob("Tone")],
            root="ChorusRJX2"),
        lfo("ACD_ChorusRJX3", "RateHz", 0.3, 4, _chorus() + [knob("Tone"), WAVEFORM()]),
        lfo("ACD_Chorus_RJX5Mono", "Rate", 0.257, 8.747,
            _chorus() + [knob("EQ", label="Tone", short="Tone"),
                         toggle_list("Mode", ["chorus", "vibrato"], ["Chorus", "Vibrato"])],
            root="Chorus_RJX5"),
        lfo("ACD_Chorus_RJX5Stereo", "Rate", 0.257, 8.747,
            _chorus() + [knob("EQ", label="Tone", short="Tone"),
                         toggle_list("Mode", ["chorus", "vibrato"], ["Chorus", "Vibrato"]),
                         knob("Width", dmap=display_map(0, 180, 1, "degrees", 0))],
            root="Chorus_RJX5"),
        plain("ACD_DimensionChorus", [multi_discrete("Mode", 1, 4, ["1", "2", "3", "4"]), knob("Mix")]),
        lfo("ACD_ElectricFallory", "RateHz", 0.0455, 11.5,
            [knob("Range"), knob("Color"), knob("Mix"),
             multi_discrete("Filter", 0, 2, ["Off", "Low", "High"], label="Filter Matrix", short="Filter")]),
        lfo("ACD_Flanger2p0Mono", "RateHz", 0.1, 12,
            [knob("Depth"), knob("Manual"), knob("Feedback"), knob("Mix"), WAVEFORM()], root="Flanger2p0"),
        lfo("ACD_Flanger2p0Stereo", "RateHz", 0.1, 12,
            [knob("Depth"), knob("Manual"), knob("Feedback"), knob("Mix"), knob("Width"), WAVEFORM()],
            root="Flanger2p0"),
        lfo("ACD_LurreVerbTremolo", "RateHz", 0.975, 10.8, [knob("Intensity"), knob("Level"), WAVEFORM()]),
        lfo("ACD_OssaVibe", "Speed", 0, 8.3,
            [knob("Intensity"), knob("Volume"), toggle_list("Mode", ["chorus", "vibrato"], ["Chorus", "Vibrato"])],
            load=("44800", "0.0"), rate_label="Speed"),
        lfo("ACD_PhaserJ90", "RateHz", 0.1, 10, [switch("Script"), knob("Mix"), knob("Level")],
            load=("480000", "0.0")),
        lfo("ACD_PhaserTQJ3", "Rate", 0.1, 22,
            [knob("Depth"), knob("Feedback"),
             toggle_discrete("Stages", 0, 2, ["4", "6", "8"]), knob("Mix")]),
        lfo("ACD_QorFlanger", "Speed", 0.078, 8.26,
            [knob("Width"), knob("Regen", label="Regeneration", short="Regen"), knob("Manual")],
            load=("480000", "0.0"), rate_label="Speed"),
        lfo("ACD_SmallQuerrit", "RateHz", 0.15, 16, [knob("Depth"), switch("Color"), knob("Level")],
            load=("1e6", "0.0")),
        plain("ACD_SorrackOrvanne122", _rotary() + [CABINET()], root="SorrackOrvanne"),
        plain("ACD_SorrackOrvanne147", _rotary() + [CABINET()], root="SorrackOrvanne"),
        Unit("ACD_StepTremolo", "modulation", _step_tremolo(),
             tap=("time", "DelayTime", None, None, 0.02, 2, None)),
        lfo("ACD_StereoPanner", "Rate", 0.5, 10,
            [knob("Depth"), multi_list("Shape", ["sine", "triangle", "square"], ["Sine", "Triangle", "Square"])]),
        lfo("ACD_TremoloBias", "RateHz", 0.75, 12, _tremolo() + [WAVEFORM()], root="Tremolo"),
        lfo("ACD_TremoloHarmonic", "RateHz", 1.75, 8.5, _tremolo() + [knob("Tone")], root="Tremolo"),
        lfo("ACD_TremoloSine", "RateHz", 1.3, 10, _tremolo(), root="Tremolo"),
        plain("ACD_TriStereoChorus", [hz_knob("RateHz", 0.1, 5, label="Rate", taper="t20"), knob("Depth"),
                                      knob("Width"), knob("Mix"), WAVEFORM()], root="TriStereoChorus"),
        plain("ACD_VNQ120ChorusEffect", [knob("Depth"), knob("Mix")], root="VNQ120"),
        lfo("ACD_VNQ120VibratoEffect", "Speed", 0.958, 8.26, [knob("Depth"), knob("Level")], root="VNQ120",
            rate_label="Speed"),
        lfo("ACD_VibratoKPJ2", "RateHz", 2.4, 15, [knob("Depth"), toggle_list("Mode", ["vibrato", "chorus"],
                                                                            ["Vibrato", "Chorus"]),
                                                   knob("Level")]),
        plain("ACD_ZqKMZ65Tremolo", [knob("Speed"), knob("Intensity", dmap=display_map(0, 100, 1, "", 0, "t20r")),
                                     knob("Level")]),
        plain("ACD_ZqSorrackTullavo", [toggle_list("Speed", ["slow", "fast"], ["Slow", "Fast"]), knob("Drive"),
                                       knob("Mix")], root="SorrackTullavo"),
    ]
    # Earlier models without a unit class.
    built += [
        lfo("ACD_ChorusSine", "RateHz", 0.1, 10, _chorus(), root="ModulationLegacy"),
        lfo("ACD_ChorusTriangle", "RateHz", 0.1, 10, _chorus(), root="ModulationLegacy"),
        lfo("ACD_FlangerSine", "RateHz", 0.1, 10, [knob("Depth"), knob("Feedback"), knob("Mix")],
            root="ModulationLegacy"),
        lfo("ACD_FlangerTriangle", "RateHz", 0.1, 10, [knob("Depth"), knob("Feedback"), knob("Mix")],
            root="ModulationLegacy"),
        lfo("ACD_PhaserQuarne", "RateHz", 0.1, 10, [knob("Depth"), knob("Feedback"), knob("Mix")]),
        plain("ACD_RingModulator", [hz_knob("Frequency", 20, 2000, taper="t20", precision=0, step=1),
                                    knob("Mix")]),
        plain("ACD_SorrackTullavo", [toggle_list("Speed", ["slow", "fast"], ["Slow", "Fast"]), knob("Mix")],
              root="SorrackTullavo"),
        lfo("ACD_TremoloVintage", "RateHz", 1, 10, _tremolo(), root="Tremolo"),
        lfo("ACD_TriStereoChorusLite", "RateHz", 0.1, 5, [knob("Depth"), knob("Mix")], root="TriStereoChorus",
            seamless=False),
        lfo("ACD_Tullavo", "Speed", 0.5, 8, [knob("Intensity"), knob("Mix")], rate_label="Speed"),
    ]
    return built
