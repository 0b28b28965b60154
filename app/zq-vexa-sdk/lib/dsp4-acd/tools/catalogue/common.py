"""Building blocks of the catalogue: parameters with the control that shows them, and the unit record.

A family module describes a unit by its own parameters, each given once with its wire form (control type,
range or list) and its control (display type, label, display map, choices); the unit record adds the
parameters that the framework bases own and writes both documents from the same list, so that a unit
definition and its control definition cannot drift apart.
"""

import re

NOTE_DIVISIONS = [
    "off", "whole", "half", "dottedHalf", "halfNoteTriplet", "quarter", "dottedQuarter", "quarterNoteTriplet",
    "eighth", "dottedEighth", "eighthNoteTriplet", "sixteenthNote", "dottedSixteenthNote",
    "sixteenthNoteTriplet", "thirtySecondsNote", "dottedThirtySecondsNote", "thirtySecondsNoteTriplet",
    "sixtyFourthsNote", "dottedSixtyFourthsNote", "sixtyFourthsNoteTriplet"]
# The division menu lists each plain value before its dotted form.
NOTE_DIVISION_LABELS = [
    "Off", "1", ".1/2", "1/2", "1/2T", ".1/4", "1/4", "1/4T", ".1/8", "1/8", "1/8T", ".1/16", "1/16", "1/16T",
    ".1/32", "1/32", "1/32T", ".1/64", "1/64", "1/64T"]
NOTE_DIVISION_MAP = [0, 1, 3, 2, 4, 6, 5, 7, 9, 8, 10, 12, 11, 13, 15, 14, 16, 18, 17, 19]

BYPASS_TYPES = ["Pre", "Post", "PostNoPreKill"]
GATE_PRESETS = ["off", "low", "mid", "high", "super"]
MICROPHONES = ["z414", "q23", "bo20", "j121", "tg421", "lu7b", "lu57"]
MIC_POSITIONS = ["cap", "capEdge", "cone", "coneEdge"]
MIC_DISTANCES = ["0inch", "05inch", "1inch", "2inch", "3inch", "4inch", "5inch", "6inch"]
MIC_AXES = ["on_axis", "off_axis"]

# The cabinet impulse responses, in wire order. Each is also a single-cabinet unit "ACD_" + id.
CABINET_IDS = [
    "Dostrum810Y", "OrrickTV115", "BlsVzkIV_WickerantTypeA", "BlsVzkIV_Porrick_Y12Z",
    "Talliver_412GRA_Wickerant_W12K", "Talliver_412GRA_Wickerant_W12_Q30", "British212Hollern", "Pramwell412TZQ",
    "Qor412W12K30", "Qor5150iii_412st", "Qor5150iii_4x12_Wickerant_W12_QOR", "Qrn57Velko",
    "Qrn57CustomMorrant_talbrane", "Qrn57MqtBlue", "Qrn65MqtHLQ", "Qrn65MqtKWAZ120f", "Qrn65KessaKWAZ120f",
    "Qrn68MqtW12N70", "Qrn68DalvoW10L30", "QrnTarnWick412Q30", "QrnOrrick115Neo", "QrnOrrick410Neo",
    "QrnOrrick610Neo", "QrnOrrick810Neo", "QrnOrrickHLQ", "QrnOrrick_Porrick_Special",
    "QrnBluesVzkLTD_PorrickSpecial", "QrnBrownDalvoreVXQ12", "QrnBrownDalvorePorY10Q", "QrnMqtRvbZqCream_w12neo",
    "QrnMqtRvb_y12j", "QrnDalvHLQ", "QrnDalvoreRvb_porrick", "QrnPlennRvb_f10l", "QrnQuellon100_412WPRT_q30",
    "QrnKssRvbZqCream_w12neo", "QrnKssRvb_Porrick_Y12J", "QrnKessaTal15", "QrnSzrrKng_f10lm",
    "QrnStarroKing_2x12_q30", "Qrn_Tarnwick_Wickerant_W12N_70", "WubboTop", "Nostel_DW4x12_Hollern_Q30",
    "Nostel_DW4x12_Q30_Hollern", "VJQPNX410", "Corbeck412Ravik", "Zandrel_112", "Trumbell_PLW_137_7014",
    "Brd1960aQ30", "Brd1960aQ30Alt", "Brd1960tvHLQ", "Brd212Tryx100", "Brd412Tryx100", "Brd412W1265",
    "BrdW12K30TWQ", "Bradwyn_PLK800_1960A", "Hsk412DMMTClosed", "Hsk_MkIIWPlus_OJP12T",
    "Hsk_DornavexTrad_WickerantQ30", "Bdw_Vantrel_Slant_Wickerant_W12Vintage", "SelvinDLW412",
    "Gorrish5150_4x12_Wentmoor_1200", "Nubbick210", "VatTessaChorus_VNQ120", "Ket_4x12_Slant_W12K",
    "Dunnavel2x12Vertical", "RelmKV30_Wickerant_W12_Alinco_Blue", "RelmKV30_Wickerant_Hollern"]

COMMENT = "This file is auto generated"

# Label words that are shortened for the eight-character display.
_SHORT_WORDS = {
    "Volume": "Vol", "Master": "Mstr", "Treble": "Treb", "Presence": "Pres", "Frequency": "Freq",
    "Feedback": "Fdbk", "Resonance": "Res", "Sensitivity": "Sens", "Intensity": "Int", "Level": "Lvl",
    "Depth": "Dpth", "Decay": "Dcy", "Mix": "Mix", "Delay": "Dly", "Time": "Time", "Attack": "Atk",
    "Release": "Rel", "Threshold": "Thrsh", "Ratio": "Ratio", "Output": "Out", "Input": "In", "Drive": "Drv",
    "Gain": "Gain", "Bright": "Brt", "Speed": "Spd", "Modulation": "Mod", "Spread": "Sprd", "Stereo": "St",
    "Filter": "Flt", "Reverb": "Rvb", "Tremolo": "Trem", "Vibrato": "Vib", "Channel": "Ch", "Tone": "Tone",
    "Bass": "Bass", "Middle": "Mid", "Boost": "Bst", "Shift": "Shft", "Switch": "Sw", "Width": "Wdth",
    "Pitch": "Ptch", "Detune": "Detn", "Voice": "Vce", "Shape": "Shp", "Balance": "Bal", "Dwell": "Dwl",
    "Room": "Room", "Size": "Size", "Damping": "Damp", "Diffusion": "Diff", "Predelay": "PreD",
    "Pre": "Pre", "High": "Hi", "Low": "Lo", "Cut": "Cut", "Glide": "Gld", "Sustain": "Sus",
    "Envelope": "Env", "Amount": "Amt", "Blend": "Blnd", "Manual": "Man", "Regen": "Rgn", "Step": "Stp",
    "Range": "Rng", "Octave": "Oct", "Harmony": "Harm", "Character": "Char", "Color": "Clr", "Large": "Lg",
    "Small": "Sm", "Hall": "Hall", "Plate": "Plt", "Spring": "Spr", "Chorus": "Cho", "Flanger": "Flg",
    "Phaser": "Phs", "Stereo": "St", "Mono": "M", "Cab": "C", "Rvb": "R", "Shimmer": "Shim"}


def split_camel(name):
    words = re.findall(r"[A-Z]+(?=[A-Z][a-z]|\d|$)|[A-Z]?[a-z]+|\d+|[A-Z]+", name)
    return " ".join(words) if words else name


def short_label(label):
    if len(label) <= 8:
        return label
    words = label.split(" ")
    short = " ".join(_SHORT_WORDS.get(w, w) for w in words)
    if len(short) > 8:
        short = "".join(_SHORT_WORDS.get(w, w)[:4] for w in words)
    return short[:8]


def names(name32, name8=None):
    return {"name32": name32, "name8": short_label(name32) if name8 is None else name8}


def choices(labels):
    return [{"name32": label, "name8": ""} for label in labels]


def display_map(lo, hi, step=1, units="", precision=0, taper="t50"):
    return {"max": hi, "min": lo, "step": step, "taper": taper, "units": units, "precision": precision}


# Display maps used across the families.
ZERO_TEN = display_map(0, 10, 0.1, "", 1)
DB12 = display_map(-12, 12, 0.1, "dB", 1)
ON_OFF = ["Off", "On"]


class Param:
    """One own parameter of a unit with the control that shows it (control None: not shown)."""

    def __init__(self, name, control_type, lo=None, hi=None, items=None, control_id=None, control=None):
        self.name = name
        self.control_id = control_id if control_id is not None else name.lower()
        self.control_type = control_type
        self.lo = lo
        self.hi = hi
        self.items = items
        self.control = control

    def definition(self):
        entry = {"name": self.name, "controlId": self.control_id, "controlType": self.control_type}
        if self.control_type in ("continuous", "discrete"):
            entry["min"] = self.lo
            entry["max"] = self.hi
        if self.control_type == "list":
            entry["listItems"] = list(self.items)
        return entry

    def ui_element(self):
        if self.control is None:
            return None
        element = {"controlId": self.control_id}
        element.update(self.control)
        return element


def _control(display_type, label, short=None, dmap=None, labels=None, acd_list_map=None, acd_map=None):
    control = {"displayNames": names(label, short), "displayType": display_type}
    if dmap is not None:
        control["displayMap"] = dmap
    if labels is not None:
        control["displayListItems"] = choices(labels)
    if acd_list_map is not None:
        control["acdListMap"] = acd_list_map
    if acd_map is not None:
        control["acdMap"] = acd_map
    return control


def _label(name, label):
    return label if label is not None else split_camel(name)


# --- Parameter kinds (name first; control id defaults to the lower-case name) -------------------------

def knob(name, lo=0, hi=1, dmap=None, label=None, short=None, cid=None, acd_map=None):
    """A continuous parameter on a knob; without a display map it shows 0 to 100 %."""
    return Param(name, "continuous", lo, hi, control_id=cid,
                 control=_control("knob", _label(name, label), short, dmap, acd_map=acd_map))


def slider(name, lo=0, hi=1, dmap=None, label=None, short=None, cid=None):
    return Param(name, "continuous", lo, hi, control_id=cid,
                 control=_control("slider", _label(name, label), short, dmap))


def meter(name, lo, hi, dmap, label=None, short=None, cid=None):
    return Param(name, "continuous", lo, hi, control_id=cid, control=_control("meter", _label(name, label), short, dmap))


def switch(name, label=None, short=None, cid=None, labels=None):
    """A bool parameter on an on/off switch."""
    return Param(name, "bool", control_id=cid,
                 control=_control("2PositionToggle", _label(name, label), short, labels=labels or ON_OFF))


def toggle_discrete(name, lo, hi, labels, label=None, short=None, cid=None):
    """A discrete parameter on a two- or three-position switch (by the number of labels)."""
    kind = {2: "2PositionToggle", 3: "3PositionToggle"}[len(labels)]
    return Param(name, "discrete", lo, hi, control_id=cid,
                 control=_control(kind, _label(name, label), short, labels=labels))


def toggle_list(name, items, labels, label=None, short=None, cid=None, acd_list_map=None):
    kind = {2: "2PositionToggle", 3: "3PositionToggle"}[len(labels)]
    return Param(name, "list", items=items, control_id=cid,
                 control=_control(kind, _label(name, label), short, labels=labels, acd_list_map=acd_list_map))


def multi_discrete(name, lo, hi, labels, label=None, short=None, cid=None, kind="multi"):
    """A discrete parameter on a list or a stepped knob; one label per integer from lo to hi."""
    assert len(labels) == hi - lo + 1, name
    acd_list_map = None if lo == 0 else list(range(lo, hi + 1))
    return Param(name, "discrete", lo, hi, control_id=cid,
                 control=_control(kind, _label(name, label), short, labels=labels, acd_list_map=acd_list_map))


def multi_list(name, items, labels=None, label=None, short=None, cid=None, acd_list_map=None):
    return Param(name, "list", items=items, control_id=cid,
                 control=_control("multi", _label(name, label), short, labels=labels or items,
                                  acd_list_map=acd_list_map))


def hidden(name, control_type, lo=None, hi=None, items=None, cid=None):
    """A parameter that no control shows."""
    return Param(name, control_type, lo, hi, items, control_id=cid)


def note_division(cid="noteDivision", name="NoteDivision", label="Tap Div", short=None):
    return Param(name, "list", items=NOTE_DIVISIONS, control_id=cid,
                 control=_control("multi", label, short, labels=NOTE_DIVISION_LABELS,
                                  acd_list_map=NOTE_DIVISION_MAP))


def tap_time(lo, hi):
    return hidden("TapTime", "continuous", lo, hi, cid="tapTime")


def time_knob(name, lo, hi, label=None, short=None, cid=None, taper="t50"):
    """A time in seconds shown in milliseconds."""
    step = 1 if hi >= 0.1 else 0.1
    dmap = display_map(round(lo * 1000, 3), round(hi * 1000, 3), step, "ms", 0 if step >= 1 else 1, taper)
    return knob(name, lo, hi, dmap, label, short, cid)


def hz_knob(name, lo, hi, label=None, short=None, cid=None, taper="t50", precision=2, step=0.01):
    return knob(name, lo, hi, display_map(lo, hi, step, "Hz", precision, taper), label, short, cid)


def freq_knob(name, lo, hi, label=None, short=None, cid=None, taper="t20"):
    """A filter frequency in Hz over its own range, on a logarithmic-feeling taper."""
    return knob(name, lo, hi, display_map(lo, hi, 1, "Hz", 0, taper), label, short, cid)


def db_knob(name, lo, hi, label=None, short=None, cid=None, step=0.1, precision=1, units="dB"):
    return knob(name, lo, hi, display_map(lo, hi, step, units, precision), label, short, cid)


def amp_knob(name, label=None, short=None, cid=None):
    """An amplifier knob, numbered 0 to 10 like the front panel."""
    return knob(name, 0, 1, ZERO_TEN, label, short, cid)


# --- Controls of the parameters that the framework bases own --------------------------------------------

def bypass_control():
    return {"controlId": "bypass", "displayNames": names("Bypass", "Bypass"), "displayType": "2PositionToggle",
            "displayListItems": choices(ON_OFF)}


def spillover_control():
    """The bypass type shown as spillover: "Off" stands for "Post", "On" for "Pre"."""
    return {"controlId": "bypassType", "displayNames": names("Spillover", "Spillover"),
            "displayType": "2PositionToggle", "displayListItems": choices(ON_OFF), "acdListMap": [1, 0]}


def common_tail(with_bypass=True):
    tail = []
    if with_bypass:
        tail.append({"name": "Bypass", "controlId": "bypass", "controlType": "bool"})
        tail.append({"name": "BypassType", "controlId": "bypassType", "controlType": "list",
                     "listItems": list(BYPASS_TYPES)})
    for name in ("ClipState", "MuteInput", "MuteOutput"):
        tail.append({"name": name, "controlId": name[0].lower() + name[1:], "controlType": "bool"})
    return tail


def amp_tail():
    return [{"name": "OutputLevel", "controlId": "outputLevel", "controlType": "continuous", "min": 0, "max": 1},
            {"name": "GatePreset", "controlId": "gatePreset", "controlType": "list", "listItems": list(GATE_PRESETS)}]


def amp_controls(with_level=True):
    # A plain amplifier head is levelled by the block's own output; only the complete rigs show theirs.
    level = [{"controlId": "outputLevel", "displayNames": names("Level", "Level"), "displayType": "knob",
              "displayMap": ZERO_TEN}]
    return (level if with_level else []) + [
            {"controlId": "gatePreset", "displayNames": names("Noise Gate", "Gate"), "displayType": "multi",
             "displayListItems": choices(["Off", "Low", "Mid", "High", "Super"])}]


def _list(name, cid, items):
    return {"name": name, "controlId": cid, "controlType": "list", "listItems": list(items)}


def _range(name, cid, lo, hi):
    return {"name": name, "controlId": cid, "controlType": "continuous", "min": lo, "max": hi}


def cabinet_pair_parameters():
    """The two miked cabinets of the dual-cabinet unit and of every amplifier with cabinets."""
    return [
        _list("CabSimID", "cabsimid", CABINET_IDS),
        {"name": "CabSim2Enabled", "controlId": "cabsim2enabled", "controlType": "bool"},
        _list("Cab2SimID", "cab2simid", CABINET_IDS),
        _list("Mic", "mic", MICROPHONES),
        _list("MicCab2", "miccab2", MICROPHONES),
        _list("MicPosition", "micposition", MIC_POSITIONS),
        _list("MicPositionCab2", "micpositioncab2", MIC_POSITIONS),
        _list("MicDistance", "micdistance", MIC_DISTANCES),
        _list("MicDistanceCab2", "micdistancecab2", MIC_DISTANCES),
        _list("MicAxis", "micaxis", MIC_AXES),
        _list("MicAxisCab2", "micaxiscab2", MIC_AXES),
        _range("HPF", "hpf", 20, 500),
        _range("HPFCab2", "hpfcab2", 20, 500),
        _range("LPF", "lpf", 1000, 20000),
        _range("LPFCab2", "lpfcab2", 1000, 20000),
        _range("PanCab1", "pancab1", 0, 1),
        _range("PanCab2", "pancab2", 0, 1),
        _range("DualCabBlend", "dualcabblend", 0, 1),
    ]


def single_cabinet_parameters():
    return [
        _list("Mic", "mic", MICROPHONES),
        _list("MicPosition", "micposition", MIC_POSITIONS),
        _list("MicDistance", "micdistance", MIC_DISTANCES),
        _list("MicAxis", "micaxis", MIC_AXES),
        _range("HPF", "hpf", 20, 500),
        _range("LPF", "lpf", 1000, 20000),
    ]


HIGH_CUT_MAP = {"max": 20000.0, "min": 1000.0, "step": 100, "taper": "t50", "units": "Hz", "precision": 0}
LOW_CUT_MAP = {"max": 500.0, "min": 20.0, "step": 1, "taper": "t50", "units": "Hz", "precision": 0}


def _ui(cid, label, short, display_type, **extra):
    element = {"controlId": cid, "displayNames": {"name32": label, "name8": short}, "displayType": display_type}
    element.update(extra)
    return element


def single_cabinet_controls():
    # The reader fills the microphone lists from the shared microphone tables.
    return [
        _ui("mic", "Mic", "Mic", "multi"),
        _ui("micposition", "Mic Position", "Mic Pos", "multi"),
        _ui("micdistance", "Mic Distance", "Mic Dis", "multi"),
        _ui("micaxis", "Mic Axis", "Mic Axis", "multi"),
        _ui("lpf", "High Cut", "High Cut", "knob", displayMap=dict(HIGH_CUT_MAP)),
        _ui("hpf", "Low Cut", "Low Cut", "knob", displayMap=dict(LOW_CUT_MAP)),
    ]


def cabinet_pair_controls():
    return single_cabinet_controls() + [
        _ui("miccab2", "Mic 2", "Mic 2", "multi"),
        _ui("micpositioncab2", "Mic 2 Position", "Mic 2 Position", "multi"),
        _ui("micdistancecab2", "Mic 2 Distance", "Mic 2 Distance", "multi"),
        _ui("micaxiscab2", "Mic 2 Axis", "Mic 2 Axis", "multi"),
        _ui("lpfcab2", "High Cut 2", "High Cut 2", "knob", displayMap=dict(HIGH_CUT_MAP)),
        _ui("hpfcab2", "Low Cut 2", "Low Cut 2", "knob", displayMap=dict(LOW_CUT_MAP)),
        _ui("cabsim2enabled", "Enable Mic 2", "Enable Mic 2", "2PositionToggle",
            displayListItems=choices(ON_OFF)),
        _ui("pancab1", "Pan 1", "Pan 1", "knob"),
        _ui("pancab2", "Pan 2", "Pan 2", "knob"),
        _ui("dualcabblend", "Blend", "Blend", "knob"),
        _ui("cabsimid", "Cabinet", "Cabinet", "cab"),
        _ui("cab2simid", "Cabinet", "Cabinet", "cab"),
    ]


# --- The unit record ------------------------------------------------------------------------------------

FAMILY_AMP = "DspUnitACDAmp"
FAMILY_AMP_CAB = "DspUnitACDAmpCabsim"
FAMILY_AMP_CAB_REVERB = "DspUnitACDAmpCabsimReverb"
FAMILY_JVR = "DspUnitACDAmpJVR"
FAMILY_WMX = "DspUnitACDAmpWMX"
FAMILY_CONV = "DspUnitACDConvEffect"
AMP_FAMILIES = (FAMILY_AMP, FAMILY_AMP_CAB, FAMILY_AMP_CAB_REVERB, FAMILY_JVR, FAMILY_WMX)
CABINET_FAMILIES = (FAMILY_AMP_CAB, FAMILY_AMP_CAB_REVERB)


class Unit:
    """One unit model: its unit definition and, when it has one, its control definition."""

    def __init__(self, quarne_id, category, params, family="", title=None, short_title=None, root=None,
                 algo_name=None, tap=None, extra_info=None, spillover=False, extra_controls=None):
        self.quarne_id = quarne_id
        self.category = category
        self.family = family
        self.params = list(params)
        self.title = title
        self.short_title = short_title
        self.root = root
        self.algo_name = algo_name
        # (kind, param, param2, param3, lo, hi, seamless) or None
        self.tap = tap
        self.extra_info = dict(extra_info or {})
        self.spillover = spillover
        self.extra_controls = list(extra_controls or [])
        # Filled in by the catalogue from the unit table.
        self.has_class = False
        self.has_cdd = False
        self.listed = True

    @property
    def stem(self):
        return self.quarne_id[4:] if self.quarne_id.startswith("ACD_") else self.quarne_id

    def info(self):
        info = {"algoName": self.algo_name if self.algo_name is not None else self.stem,
                "algoCategory": self.category, "acdCategory": self.family}
        if self.tap is None:
            info.update({"tapTempo": "none", "tapTempoParam": "none", "tapTempoParam2": "none",
                         "tapTempoParam3": "none"})
        else:
            kind, p1, p2, p3, lo, hi, seamless = self.tap
            info.update({"tapTempo": kind, "tapTempoParam": p1, "tapTempoParam2": p2 or "none",
                         "tapTempoParam3": p3 or "none"})
        info["algoRootFolder"] = self.root if self.root is not None else self.stem
        if self.tap is not None:
            kind, p1, p2, p3, lo, hi, seamless = self.tap
            if kind == "time":
                info["MINDELAY"], info["MAXDELAY"] = lo, hi
            else:
                info["MIN_HZ"], info["MAX_HZ"] = lo, hi
            if seamless is not None:
                info["seamless"] = seamless
        elif "seamless" in self.extra_info:
            info["seamless"] = self.extra_info["seamless"]
        for key, value in self.extra_info.items():
            if key != "seamless":
                info[key] = value
        info["comments"] = [COMMENT]
        return info

    def tail(self):
        if self.family in AMP_FAMILIES:
            tail = amp_tail()
            if self.family in CABINET_FAMILIES:
                tail += cabinet_pair_parameters()
            return tail + common_tail(with_bypass=self.family != FAMILY_JVR)
        return common_tail()

    def acd(self):
        document = {"QuarneId": self.quarne_id, "info": self.info(),
                    "io": {"hasBypass": True, "inputs": 2, "outputs": 2}}
        if "seamless" in document["info"]:
            document["additionalInfo"] = {"dependentParams": []}
        document["parameters"] = [p.definition() for p in self.params] + self.tail()
        return document

    def cdd(self):
        ui = [bypass_control()]
        ui += [e for e in (p.ui_element() for p in self.params) if e is not None]
        if self.family in AMP_FAMILIES:
            ui += amp_controls(with_level=self.family != FAMILY_AMP)
            if self.family in CABINET_FAMILIES:
                ui += cabinet_pair_controls()
        ui += self.extra_controls
        if self.spillover:
            ui.append(spillover_control())
        title = self.title if self.title is not None else display_title(self.stem)
        short = self.short_title if self.short_title is not None else short_label(title)
        return {"quarneId": self.quarne_id, "info": {"comments": "", "displayNames": names(title, short)},
                "ui": ui}


def display_title(stem):
    """A readable unit name from the id stem: "KessaReverb65NoFx" -> "Kessa Reverb 65 No Fx"."""
    text = stem.replace("_", " ")
    words = []
    for part in text.split(" "):
        words.append(split_camel(part))
    words = " ".join(w for w in words if w).split(" ")
    # The house prefixes of the modelled products say nothing to the player.
    if len(words) > 1 and words[0] in ("Zq", "Qrn"):
        words = words[1:]
    return " ".join(words)[:32].strip()


class FixedUnit:
    """A unit whose documents are written out in full (the built-in units and the fixed texts)."""

    def __init__(self, acd, cdd=None):
        self._acd = acd
        self._cdd = cdd
        self.quarne_id = acd["QuarneId"]
        self.category = acd["info"]["algoCategory"]
        self.family = acd["info"]["acdCategory"]
        self.has_class = False
        self.has_cdd = cdd is not None
        self.listed = True

    def acd(self):
        return self._acd

    def cdd(self):
        return self._cdd
