"""Class models of the generated unit classes, built from unit definitions."""

import re
import struct

# Framework base by the definition's "acdCategory": (class, header, process, load, store, base-owned ids).
_COMMON_IDS = ("bypass", "bypassType", "clipState", "muteInput", "muteOutput")
_AMP_IDS = _COMMON_IDS + ("outputLevel", "gatePreset")
_CABSIM_IDS = _AMP_IDS + (
    "cabsimid", "cab2simid", "mic", "miccab2", "micposition", "micpositioncab2", "micdistance",
    "micdistancecab2", "micaxis", "micaxiscab2", "hpf", "hpfcab2", "lpf", "lpfcab2", "cabsim2enabled",
    "pancab1", "pancab2", "dualcabblend")


class Base:
    def __init__(self, name, header, hooks, owned_ids, impedance, accessors):
        self.name = name
        self.header = header
        self.process, self.load, self.store = hooks
        self.owned_ids = owned_ids
        # Whether the unit's definition may give its input impedance.
        self.impedance = impedance
        # Accessor names (without get/set/init) that the base's layers already use.
        self.accessors = accessors


_STEREO_HOOKS = ("processDspUnitStereo", "loadDspUnitStereo", "storeDspUnitStereo")
BASES = {
    "": Base("DspUnitBypassStereo", "dsp4-core/DspUnitBypassStereo/DspUnitBypassStereo.h", _STEREO_HOOKS,
             _COMMON_IDS, True, "unit"),
    "DspUnitACDConvEffect": Base("DspUnitACDConvolutionEffect",
                                 "dsp4-core/DspUnitBypassStereo/DspUnitACDConvolutionEffect.h", _STEREO_HOOKS,
                                 _COMMON_IDS, False, "unit"),
    "DspUnitACDAmp": Base("DspUnitACDAmp", "dsp4-core/DspUnitBypassStereo/amp/DspUnitACDAmp.h",
                          ("processAmp", "loadAmpParameters", "storeAmpParameters"), _AMP_IDS, False, "amp"),
    "DspUnitACDAmpCabsim": Base("DspUnitACDAmpCabsim", "dsp4-core/DspUnitBypassStereo/amp/DspUnitACDAmpCabsim.h",
                                ("processAmpCabsim", "loadAmpCabsimParameters", "storeAmpCabsimParameters"),
                                _CABSIM_IDS, False, "cabsim"),
    "DspUnitACDAmpCabsimReverb": Base(
        "DspUnitACDAmpCabsimReverb", "dsp4-core/DspUnitBypassStereo/amp/DspUnitACDAmpCabsimReverb.h",
        ("processAmpCabsimReverb", "loadAmpCabsimReverbParameters", "storeAmpCabsimReverbParameters"),
        _CABSIM_IDS, False, "cabsim"),
}

# Ids that only the framework may register (DspUnit's reserved ids).
RESERVED_IDS = {"bypass", "bypassType", "clipState", "muteInput", "muteOutput", "tapTime", "tapTimeBPM",
                "tapTimeBPMSeamless"}

# controlType -> (C++ type, printf conversion, C++ argument expression for the value).
VALUE_TYPES = {
    "continuous": ("float", "%f", "static_cast<double>(value)"),
    "bool": ("bool", "%d", "static_cast<int>(value)"),
    "discrete": ("int", "%i", "value"),
    "list": ("std::string", "%s", "value.c_str()"),
    "string": ("std::string", "%s", "value.c_str()"),
}

_IDENTIFIER = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*$")
# Accessor names that a generated accessor must not take over from the framework layers below it.
_UNIT_ACCESSORS = {
    "ClipState", "MuteInput", "MuteOutput", "Bypass", "BypassType", "TapTime", "TapTimeBPM",
    "TapTimeBPMSeamless", "DspUnitResistanceOhms", "DspUnitCapacitancePf", "Parameter", "ParameterIds",
    "QuarneId", "NodeId", "NodeType", "GlobalFxBypass", "NumInputs", "NumOutputs", "InputBuffer", "OutputBuffer",
    "InputConnectionIdList", "InputConnectionIdLists", "OutputConnectionIdList", "OutputConnectionIdLists"}
_AMP_ACCESSORS = _UNIT_ACCESSORS | {"OutputLevel", "GatePreset"}
_CABSIM_ACCESSORS = _AMP_ACCESSORS | {
    "CabSimID", "Mic", "MicPosition", "MicDistance", "MicAxis", "Cab2SimID", "MicCab2", "MicPositionCab2",
    "MicDistanceCab2", "MicAxisCab2", "CabSim2Enabled", "HPF", "HPFCab2", "LPF", "LPFCab2", "PanCab1", "PanCab2",
    "DualCabBlend"}


_ACCESSORS = {"unit": _UNIT_ACCESSORS, "amp": _AMP_ACCESSORS, "cabsim": _CABSIM_ACCESSORS}


class DefinitionError(ValueError):
    pass


def f32(value):
    """The value as a 32-bit float reads it."""
    return struct.unpack("<f", struct.pack("<f", float(value)))[0]


def float_literal(value):
    text = "%.9g" % value
    if not any(c in text for c in ".en"):
        text += ".0"
    return text + "f"


def c_string(text):
    out = []
    for ch in text:
        if ch in "\\\"":
            out.append("\\" + ch)
        elif " " <= ch <= "~":
            out.append(ch)
        else:
            out.extend("\\%03o" % b for b in ch.encode("utf-8"))
    return '"' + "".join(out) + '"'


def _number(value, what):
    # A boolean reads as 0 or 1, as the definition reader takes it.
    if isinstance(value, bool):
        return 1.0 if value else 0.0
    if isinstance(value, (int, float)):
        return float(value)
    raise DefinitionError(f"{what} is not a number")


class Param:
    def __init__(self, unit_id, raw):
        where = f"{unit_id}: parameter {raw.get('controlId', '?')!r}"
        try:
            self.name = raw["name"]
            self.control_id = raw["controlId"]
            self.control_type = raw["controlType"]
        except KeyError as missing:
            raise DefinitionError(f"{where} lacks {missing}") from None
        if self.control_type not in VALUE_TYPES:
            raise DefinitionError(f"{where} has the unknown control type {self.control_type!r}")
        if not isinstance(self.name, str) or not _IDENTIFIER.match(self.name):
            raise DefinitionError(f"{where} has a name that cannot name accessors: {self.name!r}")
        self.cpp_type, self.format, self.log_argument = VALUE_TYPES[self.control_type]
        self.default = self._default(raw, where)
        self.has_member = True
        self.getter_body = None
        self.setter_body = None
        self.init_body = None
        self.setter_tail = []
        self.init_tail = []
        self.slot_target = None
        self.registration = "add"
        self.archive = self.member_parameter
        self.archive_first = False

    @property
    def member_value(self):
        return "m" + self.name

    @property
    def member_parameter(self):
        return "m" + self.name + "Parameter"

    def _default(self, raw, where):
        kind = self.control_type
        if kind in ("continuous", "discrete"):
            if "min" not in raw or "max" not in raw:
                raise DefinitionError(f"{where} has no range")
            low = f32(_number(raw["min"], f"{where} min"))
            high = f32(_number(raw["max"], f"{where} max"))
            middle = f32((low + high) / 2.0)
            return float_literal(middle) if kind == "continuous" else str(int(middle))
        if kind == "bool":
            return "false"
        if kind == "list":
            items = raw.get("listItems")
            if not isinstance(items, list) or not items or not all(isinstance(i, str) for i in items):
                raise DefinitionError(f"{where} has no list items")
            return c_string(items[0])
        return '""'


class UnitClass:
    def __init__(self, definition):
        self.definition = definition
        self.unit_id = definition["QuarneId"]
        if not _IDENTIFIER.match(self.unit_id):
            raise DefinitionError(f"{self.unit_id!r} cannot name a class")
        info = definition["info"]
        category = info.get("acdCategory", "")
        if category not in BASES:
            raise DefinitionError(f"{self.unit_id}: no unit class for the family {category!r}")
        self.base = BASES[category]
        self.category = info.get("algoCategory") or "other"
        if not _IDENTIFIER.match(self.category):
            raise DefinitionError(f"{self.unit_id}: category {self.category!r} cannot name a folder")
        owned = set(self.base.owned_ids)
        self.params = [Param(self.unit_id, raw) for raw in definition["parameters"]
                       if raw.get("controlId") not in owned]
        self.layer = None
        self.layer_args = []
        self.includes = []
        self.extra_public = []
        self.extra_private = []
        self.extra_source = []
        self.ctor_tail = []
        self.load_tail = []
        # Filled by the tempo binding: the tapped parameters and their note divisions, in order.
        self.tap_rates = []
        self.tap_divisions = []
        self.resistance = None
        self.capacitance = None
        if self.base.impedance and "impedance" in info:
            self.resistance = _impedance(info["impedance"], f"{self.unit_id} impedance")
            if "capacitance" in info:
                self.capacitance = _impedance(info["capacitance"], f"{self.unit_id} capacitance")

    @property
    def parent(self):
        return self.layer.replace("{base}", self.base.name) if self.layer else self.base.name

    def archive_params(self):
        """The parameters that load and store handle, in their order."""
        first = [p for p in self.params if p.archive is not None and p.archive_first]
        return first + [p for p in self.params if p.archive is not None and not p.archive_first]

    def param(self, control_id):
        for p in self.params:
            if p.control_id == control_id:
                return p
        raise DefinitionError(f"{self.unit_id} has no parameter {control_id!r}")

    def validate(self):
        seen_ids, seen_names = set(), set()
        for param in self.params:
            where = f"{self.unit_id}: parameter {param.control_id!r}"
            if param.control_id in seen_ids:
                raise DefinitionError(f"{where} is listed twice")
            seen_ids.add(param.control_id)
            if param.control_id in RESERVED_IDS and param.registration != "reserved":
                raise DefinitionError(f"{where} is reserved to the framework and no family takes it over")
            if param.slot_target is None:
                if param.name in seen_names:
                    raise DefinitionError(f"{where}: the name {param.name!r} is used twice")
                if param.name in _ACCESSORS[self.base.accessors]:
                    raise DefinitionError(f"{where}: the name {param.name!r} would hide a framework accessor")
                seen_names.add(param.name)
            if not param.has_member and param.slot_target is None and param.getter_body is None:
                raise DefinitionError(f"{where} has neither a member nor accessors")


def _impedance(text, what):
    try:
        return f32(float(text))
    except (TypeError, ValueError):
        raise DefinitionError(f"{what} is not a number: {text!r}") from None
