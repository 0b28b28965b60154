"""Hand-written adjustments of the generated unit classes.

The generator turns every unit definition into a plain class model (see acd_model.UnitClass) and then
hands it to customise() below before any C++ is written. Behaviour that a family of units adds by hand
(tempo-synchronised parameters, synthesizer voices, linked cabinet or EQ controls) hooks in here, never in
the generated files:

  unit.layer            a hand-written class template between the framework base and the generated class,
                        written with "{base}" for the framework base where it takes one; it is
                        constructed from (unit id, block size, sample rate) and then unit.layer_args
  unit.layer_args       C++ expressions appended to the layer's constructor arguments
  unit.includes         extra headers for the unit's header (for the layer, timing members, ...)
  unit.extra_public     extra declarations in the class's public section
  unit.extra_private    extra data members, declared after the generated ones
  unit.extra_source     extra definitions, written after the class's generated ones
  unit.ctor_tail        statements appended to the constructor body (links, extra registrations)
  unit.load_tail        statements run after every parameter has been loaded
  param.default         the C++ initialiser of the parameter's member
  param.has_member      False when the accessors below reach the value elsewhere (no member is declared)
  param.getter_body, param.setter_body, param.init_body
                        replacement bodies of the accessor triple ("value" is the argument)
  param.setter_tail, param.init_tail
                        statements appended to the setter or the initialiser
  param.slot_target     accessor names that the property slot binds to instead of the generated triple,
                        as (getter, setter, initialiser); no accessors are generated then
  param.registration    "add" (addParameter, in definition order) or "reserved" (addReservedParameter,
                        after all others)
  param.archive         None to leave the parameter out of load and store, or the C++ expression of the
                        Parameter<T> that is loaded and stored at the parameter's place
  param.archive_first   True to load and store the parameter before all others

Everything set here is checked by the generator's own validation, so a family cannot produce a class that
silently departs from its definition's parameter list.
"""

from acd_model import DefinitionError, c_string, f32, float_literal
from synth_voices import VOICES

# Synthesizer models whose integer parameters start at 0 rather than at their range's midpoint.
SYNTH_UNITS = ("ACD_GuitarSynth", "ACD_GuitarSynthLite", "ACD_QuenNitSynth")
# Of those, the models whose "spread" starts at 0.7.
SYNTH_SPREAD_UNITS = ("ACD_GuitarSynth", "ACD_GuitarSynthLite")

TAP_TEMPO_KINDS = ("time", "frequency")
# Per kind: the info keys of the timing members' bounds, and the timing class.
_TAP_BOUNDS = {"time": ("MINDELAY", "MAXDELAY", "NoteDivisionAndBPM"),
               "frequency": ("MIN_HZ", "MAX_HZ", "NoteDivisionAndBpmHz")}
# The note-division parameters of one, two or three tapped parameters.
_DIVISION_IDS = {1: ("noteDivision",), 2: ("noteDivisionLeft", "noteDivisionRight"),
                 3: ("noteDivision1", "noteDivision2", "noteDivision3")}
NOTE_DIVISIONS = ("off", "whole", "half", "dottedHalf", "halfNoteTriplet", "quarter", "dottedQuarter",
                  "quarterNoteTriplet", "eighth", "dottedEighth", "eighthNoteTriplet", "sixteenthNote",
                  "dottedSixteenthNote", "sixteenthNoteTriplet", "thirtySecondsNote", "dottedThirtySecondsNote",
                  "thirtySecondsNoteTriplet", "sixtyFourthsNote", "dottedSixtyFourthsNote", "sixtyFourthsNoteTriplet")

# The dual-cabinet unit: what its second-cabinet switch renotifies, in this order.
_SECOND_CABINET = ("miccab2", "dualcabblend", "pancab1", "pancab2", "hpfcab2", "lpfcab2", "micpositioncab2",
                   "micdistancecab2", "micaxiscab2", "cab2simid")
_BAND_EQ_UNIT = "ACD_FiveBandParamEQ"
_BAND_COUNT = 5


def customise(unit):
    _synth_defaults(unit)
    _tap_tempo(unit)
    _synth_voices(unit)
    _second_cabinet_links(unit)
    _band_links(unit)


def _link(source, target):
    """source: a parameter member's name, or a pointer expression ending in "->"."""
    access = "" if source.endswith("->") else "."
    return f"{source}{access}addLinkedParameter(&{target.member_parameter});"


def _synth_defaults(unit):
    if unit.unit_id not in SYNTH_UNITS:
        return
    for param in unit.params:
        if param.control_type == "discrete":
            param.default = "0"
        elif param.control_id == "spread" and unit.unit_id in SYNTH_SPREAD_UNITS:
            param.default = "0.7f"


def _number(info, key, where):
    value = info.get(key)
    if isinstance(value, bool) or not isinstance(value, (int, float)):
        raise DefinitionError(f"{where}: the info {key!r} is not a number")
    return f32(value)


def _tap_tempo(unit):
    """Each tapped parameter and its note division live in a timing member of the layer beneath the class;
    "tapTime" is the layer's tap time, and its stored form is the tempo: the key "tapTimeBPM" takes the place
    of "tapTime" in load and store. Links make the observers of every value that a change moves hear of it."""
    info = unit.definition["info"]
    kind = info.get("tapTempo")
    if kind not in TAP_TEMPO_KINDS:
        return
    where = unit.unit_id
    if unit.base.name != "DspUnitBypassStereo":
        raise DefinitionError(f"{where}: a tempo binding needs the plain stereo base")
    names = [info.get(key) for key in ("tapTempoParam", "tapTempoParam2", "tapTempoParam3")]
    names = [name for name in names if name not in (None, "none")]
    if not names:
        raise DefinitionError(f"{where}: tempo-synchronised without a tapped parameter")
    by_name = {p.name: p for p in unit.params}
    tapped = []
    for name in names:
        param = by_name.get(name)
        if param is None or param.control_type != "continuous":
            raise DefinitionError(f"{where}: the tapped parameter {name!r} is not a continuous parameter")
        tapped.append(param)
    divisions = [unit.param(cid) for cid in _DIVISION_IDS[len(tapped)]]
    for division in divisions:
        items = next(raw.get("listItems") for raw in unit.definition["parameters"]
                     if raw.get("controlId") == division.control_id)
        if division.control_type != "list" or tuple(items) != NOTE_DIVISIONS:
            raise DefinitionError(f"{where}: {division.control_id!r} does not list the note divisions")
    tap_time = unit.param("tapTime")
    if tap_time.cpp_type != "float":
        raise DefinitionError(f'{where}: "tapTime" must be continuous')
    low_key, high_key, timing = _TAP_BOUNDS[kind]
    low, high = _number(info, low_key, where), _number(info, high_key, where)

    unit.layer = f"AcdTapTempoUnit<{timing}>"
    unit.layer_args = [str(len(tapped)), float_literal(low), float_literal(high)]
    unit.includes.append("dsp4-acd/generator/AcdTapTempo.h")
    unit.tap_rates = tapped
    unit.tap_divisions = divisions
    for k, (rate, division) in enumerate(zip(tapped, divisions)):
        rate.has_member = False
        rate.getter_body = f"return getTapped({k});"
        rate.setter_body = rate.init_body = f"setTapped({k}, value);"
        division.has_member = False
        division.getter_body = f"return getTapDivision({k});"
        division.setter_body = division.init_body = f"setTapDivision({k}, value);"
    tap_time.has_member = False
    tap_time.slot_target = ("getTapTime", "setTapTime", "initTapTime")
    tap_time.registration = "reserved"
    tap_time.archive = "acdTapTimeBpmParameter(*this)"

    if info.get("seamless") is True:
        unit.extra_public += [
            "void setTapTimeBPMSeamless(const float& bpm) override { setTapTimeBPM(bpm); }",
            "void initTapTimeBPMSeamless(const float& bpm) override { initTapTimeBPM(bpm); }",
            "float getTapTimeBPMSeamless() override { return getTapTimeBPM(); }"]

    # Group by group, each over every tapped parameter.
    tempo = 'getParameter("tapTimeBPM")->'
    seamless = 'getParameter("tapTimeBPMSeamless")->'
    pairs = list(zip(tapped, divisions))
    unit.ctor_tail += [_link(tempo, rate) for rate in tapped]
    unit.ctor_tail += [_link(division.member_parameter, rate) for rate, division in pairs]
    unit.ctor_tail += [_link(rate.member_parameter, division) for rate, division in pairs]
    unit.ctor_tail += [_link(rate.member_parameter, tap_time) for rate in tapped]
    unit.ctor_tail += [_link(tap_time.member_parameter, rate) for rate in tapped]
    if unit.unit_id not in SYNTH_UNITS:
        unit.ctor_tail += [_link(seamless, rate) for rate in tapped]


def _voice_value(param, value, where):
    if param.cpp_type == "float":
        if isinstance(value, bool) or not isinstance(value, (int, float)):
            raise DefinitionError(f"{where}: {param.control_id!r} needs a number")
        return float_literal(f32(value))
    if param.cpp_type == "int":
        if isinstance(value, bool) or not isinstance(value, int):
            raise DefinitionError(f"{where}: {param.control_id!r} needs a whole number")
        return str(value)
    raise DefinitionError(f"{where}: {param.control_id!r} cannot take part in a voice")


def _synth_voices(unit):
    """The "preset" parameter chooses a voice and writes it into every other parameter; any other edit goes
    back to "Custom", which holds the values of the last load."""
    if unit.unit_id not in SYNTH_UNITS:
        return
    cls = unit.unit_id
    if unit.unit_id not in VOICES or not unit.tap_rates:
        raise DefinitionError(f"{cls}: a synthesizer needs its voices and its tapped rates")
    preset = unit.param("preset")
    if preset.cpp_type != "int":
        raise DefinitionError(f'{cls}: "preset" must be discrete')
    rates, divisions = unit.tap_rates, unit.tap_divisions
    members = [p for p in unit.params if p.registration == "add" and p is not preset]
    plain = [p for p in members if p not in rates and p not in divisions]

    rows = {}
    for row in VOICES[cls]:
        control_id, custom, voices = row
        if control_id in rows:
            raise DefinitionError(f"{cls}: the voices list {control_id!r} twice")
        rows[control_id] = [custom] + list(voices)
    if set(rows) != {p.control_id for p in members}:
        raise DefinitionError(f"{cls}: the voices must give every parameter but \"preset\" and \"tapTime\"")
    counts = {len(values) for values in rows.values()}
    voice_count = counts.pop() - 1
    top = next(raw.get("max") for raw in unit.definition["parameters"] if raw.get("controlId") == "preset")
    if counts or voice_count < 1 or top != voice_count:
        raise DefinitionError(f'{cls}: every voice needs every value, one voice per "preset" number')

    def record(number):
        where = f"{cls} voice {number}"
        fields = [_voice_value(p, rows[p.control_id][number], where) for p in plain]
        rate_fields = []
        for rate, division in zip(rates, divisions):
            name, hz = rows[division.control_id][number], rows[rate.control_id][number]
            if name not in NOTE_DIVISIONS:
                raise DefinitionError(f"{where}: {name!r} is not a note division")
            if name == NOTE_DIVISIONS[0] and hz is None:
                raise DefinitionError(f"{where}: {rate.control_id!r} needs a rate or a division")
            rate_fields.append(f"{{{c_string(name)}, {_voice_value(rate, 0.0 if hz is None else hz, where)}}}")
        return "{" + ", ".join(fields + ["{" + ", ".join(rate_fields) + "}"]) + "}"

    for p in plain:
        if not p.control_id.isidentifier():
            raise DefinitionError(f"{cls}: {p.control_id!r} cannot name a voice field")
    unit.extra_public.append("void setTapTime(const float& seconds) override;")
    unit.extra_private += (
        ["// One value per parameter that a voice sets, then the tapped rates.", "struct Voice", "{"]
        + [f"    {p.cpp_type} {p.control_id};" for p in plain]
        + [f"    AcdVoiceRate rates[{len(rates)}];", "};", "",
           f"static constexpr int kVoiceCount = {voice_count};",
           '// The "Custom" record that a new unit starts with, then the voices 1 to kVoiceCount.',
           "static const Voice* voiceTable();",
           "void applyPreset(int number);",
           "void writeVoice(const Voice& voice);",
           "void keepCustomVoice();",
           "Voice mCustomVoice = voiceTable()[0];"])

    table = [f"        {record(n)}, // {'Custom' if n == 0 else n}" for n in range(voice_count + 1)]
    writes = [f"    {p.member_value} = voice.{p.control_id};" for p in plain]
    writes += [f"    setVoiceRate({k}, voice.rates[{k}]);" for k in range(len(rates))]
    current = ", ".join([p.member_value for p in plain]
                        + ["{" + ", ".join(f"getVoiceRate({k})" for k in range(len(rates))) + "}"])
    unit.extra_source += [
        f"void {cls}::setTapTime(const float& seconds)", "{",
        "    if (applyTapTime(seconds)) {", f"        {preset.member_value} = 0;", "    }", "}", "",
        f"const {cls}::Voice* {cls}::voiceTable()", "{",
        "    // Built on first use, not during static initialisation.",
        "    static const Voice kVoices[kVoiceCount + 1] = {"] + table + ["    };", "    return kVoices;", "}", "",
        f"void {cls}::applyPreset(int number)", "{",
        "    // Another number is kept as the preset and changes nothing else.",
        "    if (number >= 0 && number <= kVoiceCount) {",
        "        writeVoice(number == 0 ? mCustomVoice : voiceTable()[number]);", "    }", "}", "",
        "// Plain writes: the preset parameter's own notification reaches every parameter through its links.",
        f"void {cls}::writeVoice(const Voice& voice)", "{"] + writes + ["}", "",
        f"void {cls}::keepCustomVoice()", "{", f"    mCustomVoice = Voice{{{current}}};", "}", ""]

    preset.setter_tail = ["applyPreset(value);"]
    preset.init_tail = ["applyPreset(value);"]
    preset.archive_first = True
    for p in members:
        p.setter_tail = p.setter_tail + [f"{preset.member_value} = 0;"]
    unit.load_tail.append("keepCustomVoice();")
    unit.ctor_tail += [_link(preset.member_parameter, p) for p in members]


def _second_cabinet_links(unit):
    if unit.unit_id != "ACD_CabSimZQV":
        return
    switch = unit.param("cabsim2enabled")
    unit.ctor_tail += [_link(switch.member_parameter, unit.param(cid)) for cid in _SECOND_CABINET]


def _band_links(unit):
    """A band's type decides what its gain and Q mean, so each renotifies the others."""
    if unit.unit_id != _BAND_EQ_UNIT:
        return
    for band in range(1, _BAND_COUNT + 1):
        kind = unit.param(f"filter{band}type")
        gain = unit.param(f"filter{band}gaindb")
        q = unit.param(f"filter{band}q")
        unit.ctor_tail += [_link(kind.member_parameter, gain), _link(kind.member_parameter, q),
                           _link(gain.member_parameter, kind), _link(q.member_parameter, kind)]
