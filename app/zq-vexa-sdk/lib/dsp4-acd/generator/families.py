"""Hand-written adjustments of the generated unit classes.

The generator turns every unit definition into a plain class model (see acd_model.UnitClass) and then
hands it to customise() below before any C++ is written. Behaviour that a family of units adds by hand
(tempo-synchronised parameters, synthesizer voices, linked cabinet or EQ controls) hooks in here, never in
the generated files:

  unit.layer            a hand-written class template between the framework base and the generated class,
                        written with "{base}" for the framework base, e.g. "AcdTapTempoLayer<{base}>"; it is
                        constructed from (unit id, block size, sample rate)
  unit.includes         extra headers for the unit's header (for the layer, timing members, ...)
  unit.extra_public     extra declarations in the class's public section
  unit.extra_private    extra data members, declared after the generated ones
  unit.ctor_tail        statements appended to the constructor body (links, extra registrations)
  param.default         the C++ initialiser of the parameter's member
  param.has_member      False when the accessors below reach the value elsewhere (no member is declared)
  param.getter_body, param.setter_body, param.init_body
                        replacement bodies of the accessor triple ("value" is the argument)
  param.slot_target     accessor names that the property slot binds to instead of the generated triple,
                        as (getter, setter, initialiser); no accessors are generated then
  param.registration    "add" (addParameter, in definition order) or "reserved" (addReservedParameter,
                        after all others)
  param.archive         None to leave the parameter out of load and store, or the C++ expression of the
                        Parameter<T> that is loaded and stored at the parameter's place

Everything set here is checked by the generator's own validation, so a family cannot produce a class that
silently departs from its definition's parameter list.
"""

# Synthesizer models whose integer parameters start at 0 rather than at their range's midpoint.
SYNTH_UNITS = ("ACD_GuitarSynth", "ACD_GuitarSynthLite", "ACD_QuenNitSynth")
# Of those, the models whose "spread" starts at 0.7.
SYNTH_SPREAD_UNITS = ("ACD_GuitarSynth", "ACD_GuitarSynthLite")

TAP_TEMPO_KINDS = ("time", "frequency")


def customise(unit):
    _synth_defaults(unit)
    _tap_time(unit)


def _synth_defaults(unit):
    if unit.unit_id not in SYNTH_UNITS:
        return
    for param in unit.params:
        if param.control_type == "discrete":
            param.default = "0"
        elif param.control_id == "spread" and unit.unit_id in SYNTH_SPREAD_UNITS:
            param.default = "0.7f"


def _tap_time(unit):
    """A tempo-synchronised unit's "tapTime" is the stereo layer's tap time, and its stored form is the
    tempo: the key "tapTimeBPM" takes the place of "tapTime" in load and store."""
    if unit.definition["info"].get("tapTempo") not in TAP_TEMPO_KINDS:
        return
    for param in unit.params:
        if param.control_id != "tapTime":
            continue
        if param.cpp_type != "float":
            raise ValueError(f'{unit.unit_id}: "tapTime" must be continuous')
        param.has_member = False
        param.slot_target = ("getTapTime", "setTapTime", "initTapTime")
        param.registration = "reserved"
        param.archive = "acdTapTimeBpmParameter(*this)"
