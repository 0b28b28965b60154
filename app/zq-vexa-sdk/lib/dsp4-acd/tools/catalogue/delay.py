"""Delays. Tempo-synchronised delays keep their time parameters, "tapTime" and the note division(s) last."""

import json

from common import (FixedUnit, Unit, db_knob, display_map, freq_knob, hz_knob, knob, multi_discrete, multi_list,
                    note_division, switch, tap_time, time_knob)
from reference_texts import ECHO_MACHINE_ACD, ECHO_MACHINE_CDD


def _tap(kind_params, lo, hi, seamless):
    """(tapped names...) -> the unit's tap description."""
    names = list(kind_params) + [None, None]
    return ("time", names[0], names[1], names[2], lo, hi, seamless)


def mono(quarne_id, time_name, lo, hi, seamless, params, time_cid=None, time_label="Time", extra=None,
         title=None, root=None, time_range=None):
    """A delay with one time parameter first, its own controls, then "tapTime" and "noteDivision"."""
    tlo, thi = time_range or (lo, hi)
    body = [time_knob(time_name, tlo, thi, label=time_label, cid=time_cid)] + params
    body += [tap_time(lo, hi), note_division()]
    return Unit(quarne_id, "delay", body, tap=_tap([time_name], lo, hi, seamless), spillover=True,
                extra_info=extra, title=title, root=root)


def stereo(quarne_id, left, right, lo, hi, seamless, params, extra=None, title=None, root=None,
           right_range=None):
    """A delay with a left and a right time, each with its own note division."""
    (lname, lcid), (rname, rcid) = left, right
    rlo, rhi = right_range or (lo, hi)
    body = [time_knob(lname, lo, hi, label="Time L", short="Time L", cid=lcid),
            time_knob(rname, rlo, rhi, label="Time R", short="Time R", cid=rcid)] + params
    body += [tap_time(lo, hi),
             note_division("noteDivisionLeft", "NoteDivisionLeft", "Tap Div L", "Tap Div L"),
             note_division("noteDivisionRight", "NoteDivisionRight", "Tap Div R", "Tap Div R")]
    return Unit(quarne_id, "delay", body, tap=_tap([lname, rname], lo, hi, seamless), spillover=True,
                extra_info=extra, title=title, root=root)


def _fmx():
    return [knob("Feedback"), knob("Mix")]


def _tone():
    return [freq_knob("LowCut", 20, 1000, label="Low Cut"), freq_knob("HighCut", 1000, 20000, label="High Cut")]


def _mod():
    return [hz_knob("ModRate", 0.1, 10, label="Mod Rate", short="Mod Rate"),
            knob("ModDepth", label="Mod Depth", short="Mod Dpth")]


def _type(items, labels, name="Type"):
    return multi_list(name, items, labels)


TAPE_TYPES = (["digital", "analog", "tape", "lofi"], ["Digital", "Analog", "Tape", "Lo-Fi"])


def _echo_machine():
    return FixedUnit(json.loads(ECHO_MACHINE_ACD), json.loads(ECHO_MACHINE_CDD))


def _orven(quarne_id, stereo_heads):
    params = [knob("Sustain"), knob("RecordLevel", label="Record Level", short="Rec Lvl"), knob("Mix"),
              knob("Bass"), knob("Treble"),
              multi_discrete("Mode", 0, 6, ["1", "2", "3", "4", "5", "6", "7"], kind="multiPositionKnob"),
              knob("NoiseLevel", label="Noise", short="Noise"),
              knob("WowFlutter", label="Wow & Flutter", short="Wow/Flt"),
              switch("Bypassed", label="Tape Bypass", short="Tape Byp")]
    if stereo_heads:
        params += [knob("PanHead%d" % n, label="Pan Head %d" % n, short="Pan H%d" % n) for n in (1, 2, 3)]
    return mono(quarne_id, "DelayTime", 0.03, 1.5, True, params,
                extra={"impedance": "1e6", "capacitance": "0.0"}, root="OrvenEcho")


def units():
    built = [
        mono("ACD_AutoSwellDelay", "DelayTime", 0.03, 1.5, True,
             _fmx() + [knob("SwellTime", label="Swell Time", short="Swell"),
                       knob("Sensitivity", dmap=display_map(0, 10, 0.1, "", 1, "t30")), knob("Tone")]),
        mono("ACD_BoilerPlateMono", "DelayTime", 0.001, 2, True,
             _fmx() + _tone() + [knob("Modulation"), _type(*TAPE_TYPES)], root="BoilerPlate"),
        stereo("ACD_BoilerPlateStereo", ("DelayTimeLeft", None), ("DelayTimeRight", None), 0.001, 2, True,
               _fmx() + _tone() + [knob("Width"), knob("Modulation"), _type(*TAPE_TYPES)], root="BoilerPlate"),
        mono("ACD_DynamicDelay", "DelayTime", 0.03, 2, True,
             _fmx() + [db_knob("Threshold", -60, 0, step=1, precision=0), knob("Duck"), knob("Tone"),
                       _type(["duck", "swell"], ["Duck", "Swell"], "Mode")]),
        _echo_machine(),
        mono("ACD_FTX2", "DelayTime", 0.03, 1.5, True,
             _fmx() + [knob("Tone")] + _mod() + [knob("Age"), multi_discrete("Heads", 1, 4, ["1", "2", "3", "4"])]),
        mono("ACD_Hevlinor", "Delay", 0.03, 1, True, _fmx() + [knob("Tone"), knob("Modulation"), knob("Level")],
             root="Hevlinor"),
        stereo("ACD_HevlinorStereo", ("DelayLeft", None), ("DelayRight", None), 0.03, 1, True,
               _fmx() + [knob("Tone"), knob("Modulation"), knob("Level")], root="Hevlinor"),
        mono("ACD_HoldDelay", "Time", 0.005, 2, False,
             _fmx() + [switch("Hold"), knob("Tone"), knob("Level"),
                       _type(["normal", "reverse", "octave"], ["Normal", "Reverse", "Octave"], "Mode")],
             root="HoldDelay"),
        stereo("ACD_HoldDelayStereo", ("DelayLeft", None), ("DelayRight", None), 0.005, 2, False,
               _fmx() + [switch("Hold"), knob("Tone"), knob("Level")], root="HoldDelay"),
        mono("ACD_MarvollWDQ3", "DelayTime", 0.03, 1.5, True,
             _fmx() + [knob("Tone"), knob("Warmth"), knob("Modulation"),
                       _type(["bright", "warm", "dark"], ["Bright", "Warm", "Dark"], "Voice")], root="MarvollWDQ3"),
        stereo("ACD_MarvollWDQ3Stereo", ("DelayTimeLeft", None), ("DelayTimeRight", None), 0.03, 1.5, True,
               _fmx() + [knob("Tone"), knob("Warmth"), knob("Modulation"),
                         _type(["bright", "warm", "dark"], ["Bright", "Warm", "Dark"], "Voice")], root="MarvollWDQ3"),
        mono("ACD_ModDelay", "DlyTime", 0.03, 2, True,
             _fmx() + _mod() + [knob("Tone"), _type(["sine", "triangle", "random"], ["Sine", "Triangle", "Random"],
                                                    "Waveform")], root="ModDelay"),
        stereo("ACD_MultiplyDelay", ("DelayLeft", None), ("DelayRight", None), 0.005, 2, False,
               _fmx() + [multi_discrete("Taps", 1, 4, ["1", "2", "3", "4"]), knob("Spread"), knob("Tone")],
               root="MultiplyDelay"),
        mono("ACD_MultiplyDelayMono", "Delay", 0.005, 2, False,
             _fmx() + [multi_discrete("Taps", 1, 4, ["1", "2", "3", "4"], kind="multiPositionKnob"), knob("Tone")],
             root="MultiplyDelay"),
        _orven("ACD_OrvenEcho", False),
        _orven("ACD_OrvenEchoStereo", True),
        mono("ACD_PruvDelay", "Time", 0.001, 2, True,
             _fmx() + [knob("Tone"), knob("Drive"), _type(*TAPE_TYPES)], root="PruvDelay"),
        mono("ACD_PruvDelayStereo", "Time", 0.001, 2, True,
             _fmx() + [knob("Tone"), knob("Drive"), knob("Width"), _type(*TAPE_TYPES)], root="PruvDelay"),
        stereo("ACD_Quaddrel", ("DelayLeft", None), ("DelayRight", None), 0.001, 2, True,
               _fmx() + [knob("CrossFeed", label="Cross Feed", short="X Feed")] + _tone()
               + [knob("Level"), switch("PingPong", label="Ping Pong", short="PingPong")]),
        mono("ACD_RackDelay", "Time", 0.005, 5, False, _fmx() + _tone() + [knob("Modulation"), _type(*TAPE_TYPES)],
             root="RackDelay"),
        stereo("ACD_RackDelayStereo", ("DelayLeft", None), ("DelayRight", None), 0.005, 5, False,
               _fmx() + _tone() + [knob("Modulation"), _type(*TAPE_TYPES)], root="RackDelay"),
        mono("ACD_Snevvel", "Time", 0, 3, False, _fmx() + [knob("Decay"), knob("Tone"), knob("Level")]),
        mono("ACD_SpectralDelay", "DelayTime", 0, 1.5, False,
             _fmx() + [knob("Shift"), knob("Smear"), knob("Tilt"),
                       _type(["up", "down", "freeze"], ["Shift Up", "Shift Down", "Freeze"], "Mode")]),
        stereo("ACD_StepFilterDelay", ("DelayTimeLeft", None), ("DelayTimeRight", None), 0.001, 2, True,
               _fmx() + [knob("FilterDepth", label="Filter Depth", short="Flt Dpth"),
                         knob("Resonance", 0.1, 20, display_map(0.1, 20, 0.1, "Q", 1))],
               right_range=(0.02, 2)),
        mono("ACD_ZqDelayFilter", "DelayTime", 0.001, 2, True,
             _fmx() + [freq_knob("FilterFreq", 100, 10000, label="Filter Freq", short="Flt Freq"),
                       knob("Resonance", 0.1, 20, display_map(0.1, 20, 0.1, "Q", 1))], root="ZqDelayFilter"),
        mono("ACD_ZqDelayFilterStereo", "DelayTime", 0.001, 2, True,
             _fmx() + [freq_knob("FilterFreq", 100, 10000, label="Filter Freq", short="Flt Freq"),
                       knob("Resonance", 0.1, 20, display_map(0.1, 20, 0.1, "Q", 1)), knob("Width")],
             root="ZqDelayFilter"),
        mono("ACD_ZqPingPong", "DelayTime", 0.001, 2, True,
             _fmx() + [knob("Width")] + _tone() + [knob("Tone"), switch("Invert"),
                                                   _type(["lr", "rl", "wide"], ["L > R", "R > L", "Wide"],
                                                         "Pattern")]),
        mono("ACD_ZqReverse", "DlyTime", 0.03, 1.5, True,
             _fmx() + [knob("Tone"), _type(["reverse", "forward"], ["Reverse", "Reverse + Dry"], "Mode")]),
        Unit("ACD_Doubler", "delay",
             [time_knob("Delay", 0.005, 0.05, label="Time"), knob("Detune"), knob("Width"), knob("Mix")]),
    ]
    # Legacy delays without a unit class.
    built += [
        mono("ACD_BoilerPlateDelayFilter", "DelayTime", 0.001, 2, False,
             _fmx() + [freq_knob("FilterFreq", 100, 10000, label="Filter Freq", short="Flt Freq")],
             root="BoilerPlate"),
        mono("ACD_BoilerPlateMonoLTX", "DelayTime", 0.001, 2, True, _fmx() + _tone(), root="BoilerPlate"),
        mono("ACD_BoilerPlatePingPong", "DelayTime", 0.001, 2, False, _fmx() + [knob("Width")],
             root="BoilerPlate"),
        mono("ACD_BoilerPlateReverse", "DelayTime", 0.03, 1.5, False, _fmx(), root="BoilerPlate"),
        mono("ACD_BoilerPlateStereoFilter", "DelayTime", 0.001, 2, False, _fmx() + _tone() + [knob("Width")],
             root="BoilerPlate"),
        mono("ACD_BoilerPlateTapeLite", "DelayTime", 0.03, 1.5, True,
             _fmx() + [knob("WowFlutter", label="Wow & Flutter")], root="BoilerPlate"),
        mono("ACD_DuckingDelay", "DelayTime", 0.03, 2, False,
             _fmx() + [db_knob("Threshold", -60, 0, step=1, precision=0)]),
        mono("ACD_ModDelayLTX", "DlyTime", 0.03, 2, False, _fmx() + _mod(), root="ModDelay"),
        mono("ACD_MultitapDelay", "DelayTime", 0.005, 2, False,
             _fmx() + [multi_discrete("Taps", 1, 8, [str(n) for n in range(1, 9)])], root="MultiplyDelay"),
    ]
    return built
