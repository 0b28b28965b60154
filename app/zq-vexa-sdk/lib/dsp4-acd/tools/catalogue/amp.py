"""Amplifier models. Every variant of one amplifier (plain, with cabinets, with cabinets and reverb, and the
two legacy engines) shares the amplifier's front panel; the framework bases add level, gate and cabinets."""

import re

from common import (DB12, FAMILY_AMP, FAMILY_AMP_CAB, FAMILY_AMP_CAB_REVERB, FAMILY_JVR, FAMILY_WMX, Unit,
                    amp_knob, display_title, knob, multi_discrete, slider, switch, toggle_discrete)
from unit_table import UNITS


def _k(*labels):
    """Amplifier knobs by name: "Gain", "Bass", ... (control id = lower-case name)."""
    return [amp_knob(name.replace(" ", ""), label=name) for name in labels]


def _geq():
    bands = [("LowGEQ", "80"), ("LowMidGEQ", "240"), ("MidGEQ", "750"), ("HighMidGEQ", "2200"),
             ("HighGEQ", "6600")]
    return [slider(name, -12, 12, DB12, label=hz + " Hz", short=hz) for name, hz in bands]


def _mark_two():
    return (_k("Gain") + [switch("Bright"), switch("BassShift", label="Bass Shift", short="Bass Sh")]
            + _k("Bass", "Mid") + [amp_knob("Treb", label="Treble")]
            + [switch("TrebShift", label="Treble Shift", short="Treb Sh"), switch("Deep"),
               switch("LeadBright", label="Lead Bright", short="Lead Brt")]
            + [amp_knob("MasterVolume", label="Master")]
            + _geq()[:1] + _geq()[1:]
            + [switch("EnableGEQ", label="Graphic EQ", short="GEQ"), amp_knob("Presence"),
               toggle_discrete("Sag", 0, 2, ["Tube", "Mid", "Silicon"], label="Rectifier", short="Rect")])


def _three(name, labels, label=None, short=None):
    return toggle_discrete(name, 0, 2, labels, label=label, short=short)


def _blackface(middle=False):
    params = _k("Volume", "Treble")
    if middle:
        params += _k("Middle")
    return params + _k("Bass") + [switch("Bright")]


def _plenn():
    return (_k("Volume", "Bass", "Mid") + [amp_knob("Treb", label="Treble"),
                                           switch("BrightSw", label="Bright", short="Bright")])


def _reverb_section():
    return [amp_knob("Reverb"), switch("ReverbMute", label="Reverb Off", short="Rvb Off"),
            amp_knob("Speed"), amp_knob("Intensity"), switch("TremoloMute", label="Vibrato Off", short="Vib Off")]


def _high_gain(extra=(), deep=True):
    params = _k("Gain", "Bass", "Mid", "Treble", "Presence", "Master") + list(extra)
    if deep:
        params += [amp_knob("Resonance"), switch("Deep")]
    return params


def _with_geq(params):
    return params + _geq() + [switch("EnableGEQ", label="Graphic EQ", short="GEQ")]


# Front panels by amplifier. Variants find theirs by the id without its variant suffix.
PANELS = {
    "AcousticSim": lambda: [knob("Body"), knob("Top"), knob("Mix"),
                            multi_discrete("Model", 0, 3, ["Dreadnought", "Jumbo", "Parlor", "Nylon"])],
    "BluesVzkIV": lambda: _high_gain([switch("Bright")]),
    "BluesVzkIVLTD": lambda: _with_geq(_high_gain([switch("Bright"), switch("Boost")])),
    "BradwynQuorra": lambda: _k("Gain", "Bass", "Middle", "Treble", "Presence", "Depth", "Master"),
    "BrownMorrant61": lambda: _k("Volume", "Tone") + [amp_knob("Speed"), amp_knob("Intensity")],
    "Brunhald": lambda: _high_gain([_three("Voice", ["Tight", "Normal", "Loose"])]),
    "Carbrenn": lambda: _k("Volume", "Treble", "Bass", "Cut"),
    "CorbeckKMZ103CanMod": lambda: _k("Preamp", "Bass", "Middle", "Treble", "Presence", "Master", "Depth")
    + [switch("Tight"), switch("Boost")],
    "DW100": lambda: _k("Gain", "Bass", "Mid", "Treble", "Presence", "Resonance", "Master"),
    "Dalvore65": lambda: _blackface(),
    "Dalvore6R2": lambda: _k("Volume", "Bass", "Treble") + [switch("Bright")],
    "DalvoreReverb65": lambda: _blackface(),
    "DalvoreReverb68": lambda: _blackface(middle=True),
    "Dostrum66R15": lambda: _k("Gain", "Bass") + [amp_knob("LowMid", label="Low Mid"),
                                                  amp_knob("HighMid", label="High Mid")]
    + _k("Treble", "Master", "Blend") + [switch("Ultra")],
    "Dremmelor": lambda: _high_gain([_three("Shift", ["Low", "Mid", "High"])]),
    "DualDornavex": lambda: _high_gain([_three("Mode", ["Raw", "Vintage", "Modern"])]),
    "DualTrevaskBass": lambda: _k("Gain", "Bass", "Mid", "Treble", "Master") + [switch("Deep")],
    "GaddockV2": lambda: _k("Gain", "Bass", "Mid", "Treble", "Presence", "Master"),
    "GaddockV3": lambda: _k("Gain", "Bass", "Mid", "Treble", "Presence", "Resonance", "Master"),
    "GaddockV3Lite": lambda: _k("Gain", "Bass", "Mid", "Treble", "Master"),
    "KLRYoraVel": lambda: _high_gain([switch("Fat")]),
    "KMZ103": lambda: _k("Preamp", "Bass", "Middle", "Treble", "Presence", "Master"),
    "KV30Brilliant": lambda: _k("Volume", "Treble", "Bass", "Cut"),
    "KV30Normal": lambda: _k("Volume", "Treble", "Bass", "Cut"),
    "Kessa57": lambda: _k("Volume", "Tone"),
    "Kessa65": lambda: _blackface(),
    "KessaReverb65": lambda: _blackface(),
    "KessaReverb65Blonde": lambda: _blackface(),
    "KessaReverbCustom15": lambda: _blackface(middle=True),
    "Krellin57": lambda: _k("Volume", "Tone", "Presence"),
    "Kv30Tb": lambda: _k("Volume", "Treble", "Bass", "Cut") + [switch("TopBoost", label="Top Boost",
                                                                      short="Top Bst")],
    "LinearGain": lambda: [knob("Gain"), knob("Level")],
    "Lodrevant": lambda: _k("Gain", "Bass", "Mid", "Treble", "Master", "Presence", "Depth"),
    "MarkIIWClassA": _mark_two,
    "MarkIIWClassAB": _mark_two,
    "Monster": lambda: _high_gain([switch("Bright")]),
    "MonsterLite": lambda: _k("Gain", "Bass", "Mid", "Treble", "Master"),
    "Morrant57": lambda: _k("Volume", "Tone"),
    "Morrant65": lambda: _blackface(),
    "MorrantReverb65": lambda: _blackface(),
    "MorrantReverb65Blonde": lambda: _blackface(),
    "MorrantReverb68Custom": lambda: _blackface(middle=True),
    "Nubbick": lambda: _k("Volume", "Bass", "Treble", "Presence"),
    "Orrick300": lambda: _k("Gain", "Bass", "Mid", "Treble", "Master"),
    "Orrick59": lambda: _k("Volume", "Treble", "Middle", "Bass", "Presence"),
    "OrrickTV": lambda: _k("Volume", "Bass", "Treble"),
    "PLK800ZQV": lambda: _k("Preamp", "Bass", "Middle", "Treble", "Presence", "Master", "Depth")
    + [switch("Sensitivity", labels=["Low", "High"], short="Sens")],
    "PlennReverb": lambda: _plenn(),
    "Plk800": lambda: _k("Preamp", "Bass", "Middle", "Treble", "Presence", "Master"),
    "PramwellQrx4Ch3": lambda: _k("Gain", "Bass", "Mid", "Treble", "Presence", "Depth", "Master"),
    "Qor100SBlue": lambda: _high_gain([switch("Bright")]),
    "Qor100SGreen": lambda: _high_gain([switch("Bright")]),
    "Qor100SRed": lambda: _high_gain([switch("Bright")]),
    "Qor3": lambda: _high_gain(),
    "Quellon": lambda: _high_gain([switch("Gain2", label="Gain Boost", short="Gain Bst")]),
    "Quorra87": lambda: _k("Gain", "Bass", "Middle", "Treble", "Presence", "Master"),
    "SelvinTolmerverb50MKIII": lambda: _with_geq(_high_gain([amp_knob("Contour"),
                                                             _three("Mode", ["Clean", "Crunch", "Lead"])])),
    "StarroKing": lambda: _with_geq(_high_gain([_three("Voice", ["Vintage", "Normal", "Modern"])])),
    "StudioPreamp": lambda: _k("Gain", "Bass", "Mid", "Treble", "Air", "Level"),
    "StudioTubePreamp": lambda: _k("Drive", "Bass", "Mid", "Treble", "Presence", "Air", "Level"),
    "SuperOrrick": lambda: _k("Volume", "Treble", "Middle", "Bass", "Presence", "Master"),
    "SuperOrrickVintage": lambda: _k("Volume", "Treble", "Middle", "Bass", "Presence", "Master"),
    "TRV100": lambda: _high_gain([switch("Bright")]),
    "Tarnwick15": lambda: _k("Volume", "Bass", "Treble", "Cut"),
    "Tarnwick15High": lambda: _k("Volume", "Bass", "Treble", "Cut", "Master"),
    "Tarnwick15Med": lambda: _k("Volume", "Bass", "Treble", "Cut", "Master"),
    "Trevask": lambda: _k("Gain", "Bass", "Mid", "Treble", "Master"),
    "TweedMorrant": lambda: [amp_knob("BrightVolume", label="Bright Volume", short="Brt Vol"),
                             amp_knob("NormalVolume", label="Normal Volume", short="Norm Vol")]
    + _k("Treble", "Bass", "Middle", "Presence"),
    "Ul120": lambda: _high_gain([switch("Bright")]),
    "VJQ800BQK": lambda: _k("Gain", "Bass") + [amp_knob("LowMid", label="Low Mid"),
                                               amp_knob("HighMid", label="High Mid")]
    + _k("Treble", "Master", "Contour", "Drive"),
    "VNQ120": lambda: _k("Volume", "Treble", "Middle", "Bass") + [switch("Bright")],
    "Vantrel": lambda: _high_gain(),
    "VantrelClip": lambda: _high_gain(),
    "VantrelLead": lambda: _high_gain([switch("Boost")]),
    "Velko57": lambda: _k("Volume", "Treble", "Bass"),
    "Vrast2": lambda: _high_gain([_three("Channel", ["Clean", "Crunch", "Lead"])]),
    "WRN45Head": lambda: _k("Volume", "Treble", "Bass", "Presence"),
    "WRN45TremCombo": lambda: _k("Volume", "Treble", "Bass", "Speed", "Intensity"),
    "WendrickDrive": lambda: _k("Drive", "Bass", "Mid", "Treble", "Presence", "Level"),
    "Yq15Rvt": lambda: _k("Volume", "Treble", "Bass", "Reverb"),
    "ZandrelAmp6L6Blue": lambda: _high_gain([switch("Bright"), _three("Mode", ["Tight", "Normal", "Fat"])]),
    "ZandrelAmp6L6Green": lambda: _high_gain([switch("Bright"), _three("Mode", ["Tight", "Normal", "Fat"])]),
    "ZandrelAmp6L6Red": lambda: _high_gain([switch("Bright"), _three("Mode", ["Tight", "Normal", "Fat"])]),
    "ZandrelAmp6L6BlueHalf": lambda: _high_gain([switch("Bright"), amp_knob("Depth")], deep=False),
    "ZandrelAmp6L6GreenHalf": lambda: _high_gain([switch("Bright"), amp_knob("Depth")], deep=False),
    "ZandrelAmp6L6RedHalf": lambda: _high_gain([switch("Bright"), amp_knob("Depth")], deep=False),
    "Zq59Orrick": lambda: _k("Volume", "Treble", "Middle", "Bass", "Presence"),
    "ZqCust59Orrick": lambda: _k("Volume", "Treble", "Middle", "Bass", "Presence") + [switch("Bright")],
    "ZqGaddockV3": lambda: _k("Gain", "Bass", "Mid", "Treble", "Presence", "Resonance", "Master"),
    "ZqOrrickTV": lambda: _k("Volume", "Bass", "Treble", "Presence"),
    "ZqPlennReverb": lambda: _plenn(),
    "ZqVelko57": lambda: _k("Volume", "Treble", "Bass"),
}

# Input load of the amplifiers whose first stage is modelled with it (ohms, picofarads, as text).
IMPEDANCE = {
    "ACD_KV30Brilliant": ("1e6", "0.0"), "ACD_KV30BrilliantCabIR": ("1e6", "0.0"),
    "ACD_KV30Normal": ("1e6", "0.0"), "ACD_KV30NormalCabIR": ("1e6", "0.0"),
    "ACD_Tarnwick15": ("1e6", "47"), "ACD_Tarnwick15CabIR": ("1e6", "47"),
    "ACD_ZqVelko57": ("220000", "100"), "ACD_ZqVelko57CabIR": ("220000", "100"),
}

# The two reduced models of the legacy engine that carry no "JVR" in their id.
LEGACY_LITE = ("ACD_GaddockV3Lite", "ACD_MonsterLite")


def family_of(quarne_id, has_class):
    if "ConvRvb" in quarne_id or "ConRvb" in quarne_id:
        return FAMILY_AMP_CAB_REVERB
    if quarne_id.endswith("CabIR"):
        return FAMILY_AMP_CAB
    if "JVR" in quarne_id or quarne_id in LEGACY_LITE:
        return FAMILY_JVR
    if quarne_id.endswith("WMX"):
        return FAMILY_WMX
    return FAMILY_AMP


def panel_of(stem):
    """The front panel's key and whether the model adds the reverb and vibrato section."""
    reverb = bool(re.search(r"CabIRCon(v)?Rvb$", stem))
    key = stem
    key = key.replace("JVRVintageACD", "Vintage")
    for suffix in ("CabIRConvRvb", "CabIRConRvb", "JVRACD", "CabIR", "JVR", "WMX"):
        if key.endswith(suffix):
            key = key[: -len(suffix)]
            break
    for suffix in ("VibratoNoFx", "NoFx", "Vibrato", "Normal"):
        if key.endswith(suffix) and key[: -len(suffix)] in PANELS:
            key = key[: -len(suffix)]
            break
    if key not in PANELS and key.startswith("Zq") and key[2:] in PANELS:
        key = key[2:]
    return key, reverb


def _title(stem):
    title = stem
    for suffix, words in (("CabIRConvRvb", " Cab Rvb"), ("CabIRConRvb", " Cab Rvb"), ("CabIR", " Cab"),
                          ("JVRACD", " JVR"), ("JVRVintageACD", " Vintage JVR")):
        if title.endswith(suffix):
            title = title[: -len(suffix)] + words
            break
    return display_title(title)


def units():
    with_class, without_class = UNITS["amp"]
    built = []
    for quarne_id in with_class + without_class:
        stem = quarne_id[4:]
        key, reverb = panel_of(stem)
        if key not in PANELS:
            raise KeyError("no front panel for " + quarne_id)
        params = PANELS[key]()
        if reverb:
            params += _reverb_section()
        extra = {}
        if quarne_id in IMPEDANCE:
            extra["impedance"], extra["capacitance"] = IMPEDANCE[quarne_id]
        family = family_of(quarne_id, quarne_id in with_class)
        # The second legacy engine keeps each amplifier's model in a folder of its own.
        root = key + "WMX" if family == FAMILY_WMX else key
        built.append(Unit(quarne_id, "amp", params, family=family, title=_title(stem), root=root,
                          extra_info=extra))
    return built
