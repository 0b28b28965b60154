"""Drives, fuzzes, boosts and preamps. Pedals with a modelled input stage carry their input load."""

from common import (ZERO_TEN, Param, Unit, choices, db_knob, freq_knob, knob, multi_list, names, switch,
                    toggle_discrete, toggle_list)


def _k(*names):
    return [knob(name.replace(" ", ""), label=name) for name in names]


def _z(*names):
    """Knobs numbered 0 to 10 like the pedal's own scale."""
    return [knob(name.replace(" ", ""), dmap=ZERO_TEN, label=name) for name in names]


def _pedal(quarne_id, params, load=None, root=None, title=None):
    extra = {}
    if load is not None:
        extra["impedance"], extra["capacitance"] = load
    return Unit(quarne_id, "dist", params, extra_info=extra, root=root, title=title)


def _three(name, labels, label=None, short=None):
    return toggle_discrete(name, 0, 2, labels, label=label, short=short)


def _with_glyph(param, glyph):
    """The three-character label that the device's smallest display uses for the control."""
    param.control["displayNames"]["name3"] = glyph
    return param


def _voice_switch():
    """The voicing is a continuous blend on the device; the pedal's switch shows its two ends, with the
    "Modern" end at the top of the blend."""
    control = {"displayNames": names("Voice", "Voice"), "displayType": "2PositionToggle",
               "displayListItems": choices(["Modern", "Vintage"]), "acdListMap": [1, 0]}
    return Param("Voice", "continuous", 0, 1, control=control)


def CHANNEL():
    return multi_list("Channel", ["clean", "crunch", "lead"], ["Clean", "Crunch", "Lead"])


def _cremmont():
    return ([knob("MidFreq", label="Mid Freq", short="Mid Freq"), knob("MidGain", label="Mid", short="Mid"),
             knob("BassGain", label="Bass", short="Bass"), knob("TrebGain", label="Treble", short="Treble")]
            + _k("Presence", "Level", "Gain", "Resonance", "Boost")
            + [switch("BoostEnable", label="Boost On", short="Boost On")])


def units():
    built = [
        _pedal("ACD_Arbolite", _z("Drive", "Tone", "Level"), ("1e6", "0.0")),
        _pedal("ACD_BigFuzz", _k("Sustain", "Tone", "Volume", "Bias"), root="BigFuzz"),
        _pedal("ACD_BluesHobbert", _z("Gain", "Tone", "Level"), ("687500", "0.0")),
        _pedal("ACD_BluesNorrin", _z("Gain", "Tone", "Level", "Presence")),
        _pedal("ACD_Boost", [_with_glyph(db_knob("Gain", 0, 20, step=0.5), "GN"), switch("Bright"),
                             multi_list("Mode", ["clean", "treble", "mid"], ["Clean", "Treble", "Mid"])]),
        _pedal("ACD_Brennet", _z("Drive", "Bass", "Treble", "Presence", "Level")),
        _pedal("ACD_Cremmont", _cremmont(), ("993400", "220")),
        _pedal("ACD_DistortionTrine", _z("Distortion", "Filter", "Volume"), ("1e6", "60")),
        _pedal("ACD_DolkHeadVrk", _z("Drive", "Tone", "Level"), ("36000", "0.0")),
        _pedal("ACD_DraskWimbrel", _z("Gain", "Treble", "Output"), ("1e6", "0.0")),
        _pedal("ACD_GarreckWux1", _z("Drive", "Bass", "Tone", "Level") + [switch("Boost")]),
        _pedal("ACD_GeFuzzDrell", _k("Gain", "Level"), ("12000", "0.0")),
        _pedal("ACD_GreenTernishVrk", _z("Drive", "Tone", "Level"), ("45000", "0.0")),
        _pedal("ACD_Halverd", _z("Gain", "Tone", "Level"), ("14000", "60")),
        _pedal("ACD_JDorrowSabbet", _z("Gain", "Bass", "Tone", "Level") + [_three("Mode", ["Low", "Mid", "High"])]),
        _pedal("ACD_JorrelV3", _z("Drive", "Bass", "Mid", "Treble", "Level"), ("580000", "110")),
        _pedal("ACD_Korvle", _z("Drive", "Tone", "Level")
               + [toggle_list("Clipping", ["silicon", "open", "led"], ["Silicon", "Open", "LED"], short="Clip")],
               ("1e6", "0.0")),
        _pedal("ACD_LQZ1", _z("Gain", "Treble", "Level"), ("401000", "3.5")),
        _pedal("ACD_MVJIntegratedPre", _z("Gain", "Bass", "Mid", "Treble", "Presence", "Master", "Level")
               + [CHANNEL()], root="MVJIntegratedPre"),
        _pedal("ACD_MVJIntegratedPreStatic", _z("Gain", "Bass", "Mid", "Treble", "Presence", "Master", "Level")
               + [CHANNEL()], root="MVJIntegratedPre"),
        _pedal("ACD_Marrowin", _z("Gain", "Tone", "Level"), ("824500", "0.0")),
        _pedal("ACD_ModernBassOverdrive", _k("Drive", "Blend", "Bass", "Treble", "Level")
               + [multi_list("Mode", ["vintage", "modern", "fuzz"], ["Vintage", "Modern", "Fuzz"])]),
        _pedal("ACD_Mulvane10", _z("Drive", "Tone", "Level"), ("420000", "0.0"), root="Mulvane"),
        _pedal("ACD_NWQ1", _z("Gain", "Tone", "Level"), ("322000", "47000")),
        _pedal("ACD_Pewtrel", _z("Drive", "Bass", "Tone", "Presence", "Level")),
        _pedal("ACD_RackPreamp", _z("Gain", "Bass", "Mid", "Treble", "Presence", "Level")
               + [multi_list("Voicing", ["flat", "scoop", "push"], ["Flat", "Scoop", "Push"])]),
        _pedal("ACD_RoundFuzz", _k("Fuzz", "Volume"), ("12000", "0.0")),
        _pedal("ACD_SoravalDrive", _z("Drive", "Tone", "Level"), ("1e6", "0.0")),
        _pedal("ACD_Tavvle", _k("Level", "Gain", "Tone") + [_three("Mode", ["Low", "Mid", "High"])],
               ("1e6", "0.0")),
        _pedal("ACD_Tib", _z("Gain", "Bass", "Treble", "Volume"), ("540000", "1000")),
        _pedal("ACD_TubeGallorn", _z("Drive", "Tone", "Level"), ("287000", "2.5")),
        _pedal("ACD_TubeNorrin", _z("Drive", "Bass", "Treble", "Level"), ("1e6", "47")),
        _pedal("ACD_VariFuzz", _k("Fuzz", "Tone", "Volume", "Bias")),
        _pedal("ACD_VokDrive", _z("Drive", "Tone", "Level"), ("1e6", "0.0")),
        _pedal("ACD_Vossemar", _z("Gain", "Tone", "Level") + [_voice_switch()], ("500000", "2")),
        _pedal("ACD_WDQBooster", [db_knob("Boost", 0, 20, step=0.5),
                                  freq_knob("Tone", 500, 8000, taper="t10")]),
        _pedal("ACD_WendrakeDrive", _z("Drive", "Bass", "Tone", "Level") + [switch("Bright")]),
    ]
    # Earlier models without a unit class.
    built += [
        _pedal("ACD_BigFuzzJVR", _k("Sustain", "Tone", "Volume"), root="BigFuzz"),
        _pedal("ACD_BrakkonFuzz", _k("Fuzz", "Tone", "Volume") + [switch("Octave")]),
        _pedal("ACD_Fuzz", _k("Fuzz", "Volume")),
        _pedal("ACD_Halvo", _z("Gain", "Tone", "Level")),
        _pedal("ACD_LargeOverdrive", _z("Drive", "Tone", "Level")),
        _pedal("ACD_Mulvane", _z("Drive", "Tone", "Level"), root="Mulvane"),
        _pedal("ACD_Pazzlet", _k("Gain", "Tone", "Level")),
        _pedal("ACD_Trosset", _z("Drive", "Bass", "Treble", "Level")),
        _pedal("ACD_Urdello", _k("Fuzz", "Tone", "Level")),
    ]
    return built
